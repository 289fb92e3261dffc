// The browser build's smoke test: serves build/web on the loopback address, opens the page in
// headless Chromium with the autoplay demo, and checks that
//   - the run starts: the game's report line says state "run", with the hero and enemies on it;
//   - a hidden page reaches the game as going to the background;
//   - the console shows no errors and the page throws none;
//   - a screenshot of the run shows a picture (written to build/web-smoke/autoplay.png);
//   - the save folder in the browser's storage survives a reload.
//
//   node web/smoke/smoke.mjs            (CHROMIUM=/path/to/chromium to use another browser)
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
// Chromium's display runs at 60; a loaded machine's software GPU misses a frame now and then.
const RATE_AT_SECONDS = 8;
const RATE_SECONDS = 3;
const MIN_FRAME_RATE = 55;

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

// Runs in the page: animation frames a second over the next `seconds`.
function framesPerSecond(seconds) {
  return new Promise((resolve) => {
    let frames = 0;
    let start = null;
    const count = (now) => {
      if (start === null) start = now;
      else ++frames;
      if (now - start < seconds * 1000) requestAnimationFrame(count);
      else resolve(frames / ((now - start) / 1000));
    };
    requestAnimationFrame(count);
  });
}

fs.mkdirSync(outDir, { recursive: true });
const server = await serve({ host: '127.0.0.1', port: 0, root: path.join(repo, 'build', 'web') });
const address = `http://127.0.0.1:${server.address().port}/index.html`;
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
  // The game's frames run in the display's animation frames: their rate is the game's.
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
  const mark = `smoke ${Date.now()}`;
  await page.evaluate((text) => new Promise((resolve) => {
    const folder = Module.dataHome + '/gemfield-vigil';
    Module.FS.mkdirTree(folder);
    Module.FS.writeFile(folder + '/smoke-mark.txt', text);
    Module.FS.syncfs(false, resolve);
  }), mark);
  const before = await page.evaluate(readSaveFolder);
  await page.reload();
  await started(page);
  const after = await page.evaluate(readSaveFolder);
  check(after['smoke-mark.txt'] === mark, 'the save folder survives a reload');
  check(Object.keys(before).every((name) => after[name] === before[name]), 'every saved file is kept as it was');
  check(seen.errors.length === 0, `no errors on the console${seen.errors.length ? ': ' + seen.errors.join(' | ') : ''}`);
} finally {
  await browser.close();
  server.close();
}
if (failures.length) {
  console.log(`web smoke test: ${failures.length} check(s) failed`);
  process.exit(1);
}
console.log('web smoke test: all checks passed');
