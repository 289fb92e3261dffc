// The browser build's smoke test: serves build/web on the loopback address, opens the page in
// headless Chromium with the autoplay demo, and checks that
//   - the run starts: the game's report line says state "run", with the hero and enemies on it;
//   - a hidden page reaches the game as going to the background;
//   - the console shows no errors and the page throws none;
//   - a screenshot of the run shows a picture (written to build/web-smoke/autoplay.png);
//   - the frames come at the display's rate (60 a second);
//   - the service worker keeps every file of the build, and the page loads and plays offline;
//   - the save folder in the browser's storage survives that reload;
//   - on a phone (pixel ratio 3): a damaged save is kept aside, the canvas draws at twice the
//     game's 540x960, the first tap goes full screen, and held sideways the page asks to be turned
//     (a desktop window does not);
//   - a recording of a 30 s run with each character made by the native game (GAME=path, else
//     build/release/game or build/debug/game) plays in the page, from ?replay=URL and dropped onto
//     the page, to the native state hash (a screenshot of its run: build/web-smoke/replay.png).
//
//   node web/smoke/smoke.mjs            (CHROMIUM=/path/to/chromium to use another browser)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
const outDir = path.join(repo, 'build', 'web-smoke');
const RUN_SECONDS = 20;
const SHOT_AT_SECONDS = 14;
// The frame rate is measured over RATE_SECONDS from RATE_AT_SECONDS, in the run. Headless
// Chromium's display runs at 60; a loaded machine's software GPU misses frames (46-60 were seen
// with the studio machine at a load of 40 on 15 cores).
const RATE_AT_SECONDS = 8;
const RATE_SECONDS = 3;
const MIN_FRAME_RATE = 50;
const OFFLINE_SECONDS = 5;
// The native recordings the page replays: long enough for a run of MIN_RUN_SECONDS on the
// battle clock after the title and the character's choice.
const RECORD_SECONDS = 38;
const MIN_RUN_SECONDS = 30;
// At 8x, 2 s after the page starts are 16 s of the recording: in the run.
const REPLAY_SHOT_SECONDS = 2;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// Collects the page's console: error lines, and the report the game prints at the end of its run.
function watchConsole(page) {
  const seen = { errors: [], warnings: [], lines: [] };
  page.on('console', (message) => {
    const text = message.text();
    if (message.type() === 'error') seen.errors.push(text);
    else if (message.type() === 'warning') seen.warnings.push(text);
    else seen.lines.push(text);
  });
  page.on('pageerror', (error) => seen.errors.push(`page error: ${error.message}`));
  return seen;
}

function reportIn(lines) {
  const start = lines.indexOf('{');
  if (start < 0) return null;
  const end = lines.indexOf('}', start);
  if (end < 0) return null;
  try {
    return JSON.parse(lines.slice(start, end + 1).join('\n'));
  } catch {
    return null;
  }
}

async function waitFor(what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

const started = (page) => waitFor('the game to start', () => page.evaluate(() => !!Module.calledRun), 60);

// Runs in the page: the files of the save folder, by name.
function readSaveFolder() {
  const folder = Module.dataHome + '/gemfield-vigil';
  const files = {};
  if (!Module.FS.analyzePath(folder).exists) return files;
  for (const name of Module.FS.readdir(folder))
    if (name !== '.' && name !== '..') files[name] = Module.FS.readFile(folder + '/' + name, { encoding: 'utf8' });
  return files;
}

// Runs in the page: writes a file into the save folder and the browser's storage.
function writeSaveFile([name, text]) {
  return new Promise((resolve) => {
    const folder = Module.dataHome + '/gemfield-vigil';
    Module.FS.mkdirTree(folder);
    Module.FS.writeFile(folder + '/' + name, text);
    Module.FS.syncfs(false, resolve);
  });
}

// Runs in the page: the game's frames a second over the next `seconds` (the page's main loop
// calls Module.preMainLoop before each).
function framesPerSecond(seconds) {
  return new Promise((resolve) => {
    let frames = 0;
    Module.preMainLoop = () => { ++frames; };
    setTimeout(() => {
      delete Module.preMainLoop;
      resolve(frames / seconds);
    }, seconds * 1000);
  });
}

// A phone at a pixel ratio of 3 (PHONE_PIXEL_RATIO=2 for 2; the field 540x960 CSS pixels): the
// backing store at twice the game's size, not the display's 1620x2880; full screen from the
// first tap; the notice sideways.
async function checkPhone() {
  const ratio = Number(process.env.PHONE_PIXEL_RATIO || 3);
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: ratio,
                                             isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const seen = watchConsole(page);
  await page.goto(`${address}?seed=7`);
  await started(page);
  // A damaged save: the loader's error (an exception inside the game) is caught, the file is kept
  // aside and the game starts.
  const damage = '{"Coin": 12, "PowerUp": [1, 2';
  await page.evaluate(writeSaveFile, ['save.json', damage]);
  await page.reload();
  await started(page);
  await page.waitForTimeout(2000);
  const kept = await page.evaluate(readSaveFolder);
  check(Object.entries(kept).some(([name, text]) => name.startsWith('save.json.broken-') && text === damage),
        `a damaged save is kept aside and the game starts (${Object.keys(kept).join(', ')})`);
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(canvas[0] === 1080 && canvas[1] === 1920, `at a pixel ratio of ${ratio} the canvas draws 1080x1920 (${canvas.join('x')})`);
  console.log(`     (frame rate there: ${(await page.evaluate(framesPerSecond, RATE_SECONDS)).toFixed(1)} a second)`);
  await page.touchscreen.tap(270, 200);
  check(await waitFor('full screen', () => page.evaluate(() => !!document.fullscreenElement), 5).catch(() => false),
        'the first tap on a phone goes full screen');
  const notice = () => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  check(!(await notice()), 'upright, there is no notice');
  await page.setViewportSize({ width: 960, height: 540 });
  check(await notice() && (await page.evaluate(framesPerSecond, 1)) === 0,
        'held sideways, the phone is asked to be turned and the game waits');
  await page.setViewportSize({ width: 540, height: 960 });
  check(!(await notice()) && (await page.evaluate(framesPerSecond, 1)) > 0, 'turned upright again, the game goes on');
  check(seen.errors.length === 0, `no errors on the phone's console${seen.errors.length ? ': ' + seen.errors.join(' | ') : ''}`);
  await context.close();
}

// A common phone, 412x915 CSS pixels at 2.625: the field, 412 wide, covers 1081 display pixels,
// so twice the game's width, exactly.
async function checkPhoneCanvas() {
  const context = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625,
                                             isMobile: true, hasTouch: true });
  const page = await context.newPage();
  await page.goto(address);
  await started(page);
  const width = await page.evaluate(() => Module.canvas.width);
  check(width === 1080, `on a 412 px wide phone at 2.625 the canvas is 1080 wide (${width})`);
  await context.close();
}

// A desktop window wider than tall keeps the letterbox: no notice.
async function checkDesktopSideways() {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.goto(address);
  check(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'none'),
        'a wide desktop window shows the letterboxed field, no notice');
  await context.close();
}

// The manifest as a phone reads it: installable upright and standalone, with its icons at the
// sizes it names.
function checkManifest() {
  const manifest = JSON.parse(fs.readFileSync(path.join(webDir, 'manifest.webmanifest'), 'utf8'));
  check(manifest.name === 'Gemfield Vigil' && manifest.display === 'standalone' && manifest.orientation === 'portrait' &&
        /^#[0-9a-f]{6}$/.test(manifest.theme_color), 'the manifest names the game, upright and standalone');
  const icons = manifest.icons.map((icon) => {
    const png = fs.readFileSync(path.join(webDir, icon.src));
    const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
    return { ...icon, size, ok: size === icon.sizes };
  });
  const sizes = (purpose) => icons.filter((icon) => icon.purpose === purpose && icon.ok).map((icon) => icon.sizes).sort();
  check(icons.every((icon) => icon.ok) && ['any', 'maskable'].every((p) => sizes(p).join() === '192x192,512x512'),
        `icons at 192 and 512 px, plain and maskable (${icons.map((icon) => `${icon.src} ${icon.size}`).join(', ')})`);
}

// The native game's recording of an autoplay session with `character` that goes RECORD_SECONDS
// into a run, and the report it ended with; null without a native build.
function nativeRecording(file, character) {
  const game = [process.env.GAME, path.join(repo, 'build/release/game'), path.join(repo, 'build/debug/game')]
    .find((candidate) => candidate && fs.existsSync(candidate));
  if (!game) return null;
  const report = execFileSync(game, ['--headless', '--seconds', String(RECORD_SECONDS), '--seed', '4',
                                     '--autoplay', character, '--record', file, '--report', '-'],
                              { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' },
                                stdio: ['ignore', 'pipe', 'ignore'] });
  return JSON.parse(report.toString());
}

// The page plays a native recording of a run with each character to its hash: from the address
// at 8x, and (the first) dropped onto the page.
async function checkReplay() {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await context.newPage();
  const seen = watchConsole(page);
  const ended = () => waitFor('the replay\'s end', () => [...seen.lines, ...seen.warnings]
    .find((line) => line.includes('the replay ended')), RECORD_SECONDS + 60);
  const files = [];
  try {
    for (const [index, character] of ['battle-priest', 'shaman'].entries()) {
      const name = `smoke-replay-${character}.rec`;
      const file = path.join(webDir, name);
      files.push(file);
      const recorded = nativeRecording(file, character);
      if (!recorded) {
        console.log('skip the replay check: no native build of the game');
        return;
      }
      const clock = recorded.battle?.clock ?? {};
      const ran = (clock.minute ?? 0) * 60 + (clock.seconds ?? 0);
      check(recorded.state === 'run' && recorded.character === character && ran >= MIN_RUN_SECONDS,
            `the native recording goes ${ran.toFixed(1)} s into a run with the ${character}`);
      const hash = recorded.stateHash;
      seen.lines.length = 0;
      seen.warnings.length = 0;
      await page.goto(`${address}?replay=${name}&replay-speed=8`);
      if (index === 0) {
        // The run on the recorded 1080x1920 screen, drawn on the page's 540x960.
        await started(page);
        await page.waitForTimeout(REPLAY_SHOT_SECONDS * 1000);
        const shot = path.join(outDir, 'replay.png');
        await page.screenshot({ path: shot });
        check(fs.statSync(shot).size > 20000, `the replay shows a picture (${shot})`);
      }
      let said = await ended();
      check(said.includes(`recorded state ${hash}`), `it plays in the page to its hash ${hash} (${said})`);
      if (index > 0) continue;
      seen.lines.length = 0;
      seen.warnings.length = 0;
      const bytes = fs.readFileSync(file).toString('base64');
      await page.evaluate((bytes) => {
        const dropped = new DataTransfer();
        dropped.items.add(new File([Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0))], 'run.rec'));
        window.dispatchEvent(new DragEvent('drop', { dataTransfer: dropped, cancelable: true }));
      }, bytes);
      await page.waitForURL(/replay-dropped=1/);
      await page.keyboard.press('4');
      said = await ended();
      check(said.includes(`recorded state ${hash}`), `dropped onto the page, it plays to the same hash (${said})`);
    }
    const elsewhere = await browser.newPage();
    const warned = watchConsole(elsewhere);
    await elsewhere.goto(`${address}?replay=http://example.invalid/run.rec`);
    await waitFor('the refusal', () => warned.warnings.some((line) => line.includes('on this site')), 30);
    check(true, 'a recording from another site is refused');
    await elsewhere.close();
  } finally {
    for (const file of files) fs.rmSync(file, { force: true });
    await context.close();
  }
}

fs.mkdirSync(outDir, { recursive: true });
const webDir = path.join(repo, 'build', 'web');
const server = await serve({ host: '127.0.0.1', port: 0, root: webDir });
const address = `http://127.0.0.1:${server.address().port}/index.html`;
checkManifest();
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
});
try {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true });
  const page = await context.newPage();
  const seen = watchConsole(page);
  // Address options become the command line's; a folder of the page's file system is not one of
  // them, nor is a value with a path in it.
  await page.goto(`${address}?autoplay=shaman&seed=7&no-damage=1&seconds=${RUN_SECONDS}&report=-` +
                  '&save-dir=/tmp&ads=../x');
  await started(page);
  check(['save-dir', 'ads'].every((name) => seen.warnings.some((w) => w.includes(`address option ignored: ${name}`))),
        'address options other than the game\'s plain ones are ignored with a warning');
  check(await page.title() === 'Gemfield Vigil', 'the page is titled with the game\'s name');
  check(await page.evaluate(() => document.getElementById('loading').hidden), 'the loading bar is gone');

  await page.waitForTimeout(RATE_AT_SECONDS * 1000);
  const rate = await page.evaluate(framesPerSecond, RATE_SECONDS);
  check(rate >= MIN_FRAME_RATE, `frames come with the display's, ${rate.toFixed(1)} a second`);
  await page.waitForTimeout((SHOT_AT_SECONDS - RATE_AT_SECONDS - RATE_SECONDS) * 1000);
  const shot = path.join(outDir, 'autoplay.png');
  await page.screenshot({ path: shot });
  // A frame of the field with its sprites compresses far worse than a plain or nearly plain page.
  check(fs.statSync(shot).size > 20000, `the screenshot shows a picture (${shot})`);

  // Another tab, or the phone locked: the page says it is hidden, and shown again.
  const visibility = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await visibility(true);
  await visibility(false);
  const logged = (text) => [...seen.lines, ...seen.warnings].some((line) => line.includes(text));
  check(logged('page hidden') && logged('page shown'),
        'a hidden page sends the game to the background and back');

  const report = await waitFor('the report', () => reportIn(seen.lines), RUN_SECONDS + 30);
  check(report.state === 'run', `the autoplay got into a run (state ${report.state})`);
  check(report.character === 'shaman', 'with the character asked for in the address');
  check(report.tags?.Player === 1 && (report.battle?.enemyTotal ?? 0) > 0, 'the hero and the enemies are on the field');
  check(report.frames > RUN_SECONDS * 30, `frames keep coming (${report.frames} in ${report.seconds.toFixed(1)} s)`);

  // The save folder: whatever the game has saved, plus a mark of our own, must be there after a
  // reload.
  // Every file of the build is in the worker's cache once it is active.
  const builtFiles = fs.readdirSync(webDir, { recursive: true })
    .filter((name) => fs.statSync(path.join(webDir, name)).isFile() && name !== 'sw.js');
  const missing = await page.evaluate(async (files) => {
    await navigator.serviceWorker.ready;
    const names = (await caches.keys()).filter((name) => name.startsWith('gemfield-vigil-'));
    if (names.length !== 1) return [`${names.length} caches`];
    const cache = await caches.open(names[0]);
    const absent = [];
    for (const file of files) if (!(await cache.match(file))) absent.push(file);
    return absent;
  }, builtFiles);
  check(missing.length === 0, `the service worker keeps every file of the build (${builtFiles.length})` +
        (missing.length ? `; missing: ${missing.join(', ')}` : ''));

  const mark = `smoke ${Date.now()}`;
  await page.evaluate(writeSaveFile, ['smoke-mark.txt', mark]);
  const before = await page.evaluate(readSaveFolder);
  // Offline from here: the page comes from the worker's cache, and plays.
  await context.setOffline(true);
  const fromNetwork = [];
  page.on('response', (response) => { if (!response.fromServiceWorker()) fromNetwork.push(response.url()); });
  seen.lines.length = 0;
  await page.goto(`${address}?autoplay=shaman&seed=7&no-damage=1&seconds=${OFFLINE_SECONDS}&report=-`);
  await started(page);
  const offline = await waitFor('the report offline', () => reportIn(seen.lines), OFFLINE_SECONDS + 30);
  check(offline.frames > OFFLINE_SECONDS * 30 && fromNetwork.length === 0,
        `offline, the page loads from the worker and plays (${offline.frames} frames)` +
        (fromNetwork.length ? `; from the network: ${fromNetwork.join(', ')}` : ''));
  const after = await page.evaluate(readSaveFolder);
  check(after['smoke-mark.txt'] === mark, 'the save folder survives a reload');
  check(Object.keys(before).every((name) => after[name] === before[name]), 'every saved file is kept as it was');
  check(seen.errors.length === 0, `no errors on the console${seen.errors.length ? ': ' + seen.errors.join(' | ') : ''}`);
  await context.close();

  await checkPhone();
  await checkPhoneCanvas();
  await checkDesktopSideways();
  await checkReplay();
} finally {
  await browser.close();
  server.close();
}
if (failures.length) {
  console.log(`web smoke test: ${failures.length} check(s) failed`);
  process.exit(1);
}
console.log('web smoke test: all checks passed');
