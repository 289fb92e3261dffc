// The browser's update speed against the native game's, on the same seed and the same crowd: the
// same headless autoplay session (fixed 1/60 s steps, logic, physics and the UI's layout, no
// drawing) runs natively and in headless Chromium, twice each, a short one and a long one; the
// difference between the two is the time of the long one's extra frames, without the start-up.
// The script says whether both ended in the same state hash.
//
//   node web/smoke/update-speed.mjs [NATIVE_GAME]   (default build/release/game; the page: build/web)
//   SEED=7 SHORT=30 LONG=630 ROUNDS=3 PAGE=other/page node web/smoke/update-speed.mjs
//   PROFILE=30 ... also prints the 30 functions with the most time of their own in the browser's
//   last long session (a page linked with --profiling-funcs names them).
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const nativeGame = process.argv[2] || path.join(repo, 'build', 'release', 'game');
const seed = Number(process.env.SEED || 7);
const short = Number(process.env.SHORT || 30);
const long = Number(process.env.LONG || 630);
const rounds = Number(process.env.ROUNDS || 3);
const session = (seconds) => ['--headless', '--autoplay', 'battle-priest', '--no-damage', '--seed', String(seed),
                              '--seconds', String(seconds), '--report', '-'];

function nativeRun(seconds) {
  const start = process.hrtime.bigint();
  const out = execFileSync(nativeGame, session(seconds), {
    encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' },
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const seconds_ = Number(process.hrtime.bigint() - start) / 1e9;
  return { seconds: seconds_, report: JSON.parse(out.slice(out.indexOf('{'))) };
}

// Chromium's sampling profile of a page's session: the functions with the most samples of their own.
async function startProfile(page) {
  const profiler = await page.context().newCDPSession(page);
  await profiler.send('Profiler.enable');
  await profiler.send('Profiler.setSamplingInterval', { interval: 200 });
  await profiler.send('Profiler.start');
  return async (count) => {
    const { profile } = await profiler.send('Profiler.stop');
    const samples = new Map();
    for (const id of profile.samples) samples.set(id, (samples.get(id) || 0) + 1);
    const own = new Map();
    for (const node of profile.nodes) {
      const name = node.callFrame.functionName || '(anonymous)';
      own.set(name, (own.get(name) || 0) + (samples.get(node.id) || 0));
    }
    const total = profile.samples.length;
    for (const [name, n] of [...own].sort((a, b) => b[1] - a[1]).slice(0, count))
      console.log(`${(100 * n / total).toFixed(1).padStart(6)} %  ${name.slice(0, 140)}`);
  };
}

async function browserRun(browser, address, seconds, profileCount = 0) {
  const page = await browser.newPage();
  const printProfile = profileCount ? await startProfile(page) : null;
  const lines = [];
  let ended = null;
  page.on('console', (message) => {
    lines.push(message.text());
    if (message.text() === '}') ended = Date.now();
  });
  await page.goto(`${address}?headless=1&autoplay=battle-priest&no-damage=1&seed=${seed}&seconds=${seconds}&report=-`);
  // From main's start (the files loaded, the wasm compiled) to the report's last line.
  await page.waitForFunction(() => Module.calledRun, null, { timeout: 600000 });
  while (ended === null) await new Promise((resolve) => setTimeout(resolve, 50));
  const elapsed = (ended - await page.evaluate(() => Module.mainStartedAt)) / 1000;
  if (printProfile) await printProfile(profileCount);
  await page.close();
  const text = lines.join('\n');
  return { seconds: elapsed, report: JSON.parse(text.slice(text.indexOf('{'), text.lastIndexOf('}') + 1)) };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const server = await serve({ host: '127.0.0.1', port: 0, root: process.env.PAGE || path.join(repo, 'build', 'web') });
const address = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                        args: ['--no-sandbox'] });
const figures = { native: [], browser: [] };
let hashes = new Set();
try {
  for (let round = 0; round < rounds; ++round) {
    const n = [nativeRun(short), nativeRun(long)];
    const profileCount = round === rounds - 1 ? Number(process.env.PROFILE || 0) : 0;
    const b = [await browserRun(browser, address, short), await browserRun(browser, address, long, profileCount)];
    figures.native.push(n[1].seconds - n[0].seconds);
    figures.browser.push(b[1].seconds - b[0].seconds);
    hashes = new Set([...hashes, n[1].report.stateHash, b[1].report.stateHash]);
    const crowd = (run) => `${run.report.tags?.Enemy ?? 0} enemies on the field, level ${run.report.hero?.level ?? '?'}`;
    console.log(`round ${round + 1}: native ${figures.native.at(-1).toFixed(2)} s, browser ${figures.browser.at(-1).toFixed(2)} s ` +
                `for ${long - short} s of play (at the end, native: ${crowd(n[1])}; browser: ${crowd(b[1])})`);
  }
} finally {
  await browser.close();
  server.close();
}
const frames = (long - short) * 60;
const nativeMs = median(figures.native) / frames * 1000;
const browserMs = median(figures.browser) / frames * 1000;
console.log(`update per frame: native ${nativeMs.toFixed(3)} ms, browser ${browserMs.toFixed(3)} ms: ` +
            `browser / native ${(browserMs / nativeMs).toFixed(2)} (medians of ${rounds})`);
// The two builds' maths libraries round a few functions differently, so a long session can part
// from the native one; the crowds above show how far.
console.log(hashes.size === 1 ? 'both ended in the same state' : `the sessions ended in different states (${[...hashes].join(', ')})`);
