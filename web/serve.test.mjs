// The local server against bad requests and bad command lines: each gets its answer or its
// message, and the server keeps answering.
//
//   node --test web/serve.test.mjs
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const serveScript = path.join(path.dirname(fileURLToPath(import.meta.url)), 'serve.mjs');
// As root every file opens; the server then runs as nobody so that a locked file is refused.
const asRoot = process.getuid?.() === 0;
const runAs = asRoot ? { uid: 65534, gid: 65534 } : {};

let dir, root, server, port;

function request(method, target, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, method, path: target, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'serve-test-'));
  root = path.join(dir, 'root');
  fs.mkdirSync(path.join(root, 'sub'), { recursive: true });
  fs.writeFileSync(path.join(root, 'index.html'), '<!doctype html><title>t</title>\n'.repeat(200));
  fs.writeFileSync(path.join(root, 'sub', 'a.txt'), 'inside');
  fs.writeFileSync(path.join(root, 'manifest.webmanifest'), '{"name": "t"}');
  fs.writeFileSync(path.join(root, 'sw.js'), 'self.addEventListener("fetch", () => {});');
  fs.writeFileSync(path.join(root, 'icon.png'), Buffer.alloc(3000, 7));
  fs.writeFileSync(path.join(dir, 'secret.txt'), 'outside the root');
  fs.symlinkSync(path.join(dir, 'secret.txt'), path.join(root, 'out-link'));
  fs.symlinkSync(dir, path.join(root, 'out-folder'));
  fs.symlinkSync(path.join(root, 'sub', 'a.txt'), path.join(root, 'in-link'));
  fs.writeFileSync(path.join(root, 'locked.txt'), 'nobody may read this');
  fs.chmodSync(path.join(root, 'locked.txt'), 0);
  spawnSync('mkfifo', [path.join(root, 'fifo')]);
  for (const d of [dir, root, path.join(root, 'sub')]) fs.chmodSync(d, 0o755);
  if (asRoot) fs.chownSync(path.join(root, 'locked.txt'), 0, 0);

  // A copy beside the root, so that nobody can read it wherever the clone lies.
  const script = path.join(dir, 'serve.mjs');
  fs.copyFileSync(serveScript, script);
  fs.chmodSync(script, 0o644);
  server = spawn(process.execPath, [script, '--port', '0', '--root', root], { ...runAs, stdio: ['ignore', 'pipe', 'pipe'] });
  port = await new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
      if (m) resolve(Number(m[1]));
    });
    server.on('exit', (code) => reject(new Error(`the server exited with ${code}`)));
  });
});

after(() => {
  server?.kill();
  fs.rmSync(dir, { recursive: true, force: true });
});

test('serves the files under the root', async () => {
  for (const [target, body] of [['/', null], ['/index.html', null], ['/sub/a.txt', 'inside'], ['/in-link', 'inside']]) {
    const res = await request('GET', target);
    assert.equal(res.status, 200, target);
    if (body) assert.equal(res.body.toString(), body, target);
  }
  assert.match((await request('GET', '/index.html')).headers['content-type'], /^text\/html/);
});

test('bad requests get their status and the server answers the next one', async () => {
  const cases = [
    ['GET', '/index.html%00', 404],
    ['GET', '/%00', 404],
    ['GET', '/%E0%A4%A', 400],
    ['GET', '/locked.txt', 403],
    ['GET', '/fifo', 404],
    ['GET', '/sub', 404],
    ['GET', '/missing', 404],
    ['GET', '/../secret.txt', 404],
    ['GET', '/%2e%2e/secret.txt', 404],
    ['GET', '/out-link', 404],
    ['GET', '/out-folder/secret.txt', 404],
    ['POST', '/index.html', 405],
    ['PUT', '/index.html', 405],
    ['OPTIONS', '/index.html', 405],
    ['DELETE', '/index.html', 405],
  ];
  for (const [method, target, status] of cases) {
    const res = await request(method, target);
    assert.equal(res.status, status, `${method} ${target}`);
    if (status === 405) assert.equal(res.headers.allow, 'GET, HEAD');
    assert.equal((await request('GET', '/sub/a.txt')).status, 200, `the server still answers after ${method} ${target}`);
  }
});

test('HEAD answers as GET does, without the body', async () => {
  const get = await request('GET', '/index.html');
  const head = await request('HEAD', '/index.html');
  assert.equal(head.status, 200);
  assert.equal(head.body.length, 0);
  for (const name of ['content-type', 'content-length', 'cache-control'])
    assert.equal(head.headers[name], get.headers[name], name);
  assert.equal((await request('HEAD', '/missing')).status, 404);
});

test('a bad command line is refused with a message', () => {
  const cases = [
    [['--port', ''], /--port "": not a port number/],
    [['--port', '1e4'], /--port "1e4": not a port number/],
    [['--port', '0x4e21'], /--port "0x4e21": not a port number/],
    [['--port', '-1'], /not a port number/],
    [['--port', '65536'], /not a port number/],
    [['--port'], /--port needs a value/],
    [['--root', '/nonexistent'], /--root \/nonexistent: no such folder/],
    [['--root', path.join(root, 'index.html')], /no such folder/],
    [['--verbose'], /unknown argument: --verbose/],
    [['8080'], /unknown argument: 8080/],
  ];
  for (const [args, message] of cases) {
    const run = spawnSync(process.execPath, [serveScript, ...args], { encoding: 'utf8', timeout: 10000 });
    assert.notEqual(run.status, 0, args.join(' '));
    assert.match(run.stderr, message, args.join(' '));
  }
});

test('types for the page, the manifest and the worker; every answer revalidated', async () => {
  const types = [['/index.html', /^text\/html/], ['/manifest.webmanifest', /^application\/manifest\+json$/],
                 ['/sw.js', /^text\/javascript/], ['/icon.png', /^image\/png$/]];
  for (const [target, type] of types) {
    const res = await request('GET', target);
    assert.match(res.headers['content-type'], type, target);
    assert.equal(res.headers['cache-control'], 'no-cache', target);
  }
});

test('gzip for a browser that takes it, not for images nor for one that refuses it', async () => {
  const plain = fs.readFileSync(path.join(root, 'index.html'));
  const cases = [['gzip, deflate, br', true], ['*', true], ['', false], ['gzip;q=0', false],
                 ['br', false], ['*;q=0.5, gzip;q=0', false], ['deflate, GZIP;q=0.8', true]];
  for (const [accept, zipped] of cases) {
    const res = await request('GET', '/index.html', { 'Accept-Encoding': accept });
    assert.equal(res.headers['content-encoding'], zipped ? 'gzip' : undefined, accept);
    assert.equal(Number(res.headers['content-length']), res.body.length, accept);
    assert.deepEqual(zipped ? zlib.gunzipSync(res.body) : res.body, plain, accept);
    if (zipped) assert.ok(res.body.length < plain.length / 4, 'compressed');
  }
  const image = await request('GET', '/icon.png', { 'Accept-Encoding': 'gzip' });
  assert.equal(image.headers['content-encoding'], undefined);
  const head = await request('HEAD', '/index.html', { 'Accept-Encoding': 'gzip' });
  assert.equal(head.body.length, 0);
  assert.equal(head.headers['content-encoding'], 'gzip');
});

test('a copy the browser has is confirmed with a 304 until the file changes', async () => {
  for (const accept of ['gzip', '']) {
    const first = await request('GET', '/sw.js', { 'Accept-Encoding': accept });
    const { etag, 'last-modified': modified } = first.headers;
    assert.ok(etag && modified);
    for (const check of [{ 'If-None-Match': etag }, { 'If-None-Match': `"x", W/${etag}` }, { 'If-Modified-Since': modified }]) {
      const again = await request('GET', '/sw.js', { 'Accept-Encoding': accept, ...check });
      assert.equal(again.status, 304, JSON.stringify(check));
      assert.equal(again.body.length, 0);
      assert.equal(again.headers.etag, etag);
    }
    // A tag of the other encoding, or a stale tag with a fresh date, is not this copy.
    const other = await request('GET', '/sw.js', { 'Accept-Encoding': accept ? '' : 'gzip', 'If-None-Match': etag });
    assert.equal(other.status, 200);
    const stale = await request('GET', '/sw.js', { 'Accept-Encoding': accept, 'If-None-Match': '"old"', 'If-Modified-Since': modified });
    assert.equal(stale.status, 200);
  }
  const before = await request('GET', '/sw.js', { 'Accept-Encoding': 'gzip' });
  const file = path.join(root, 'sw.js');
  fs.writeFileSync(file, 'self.addEventListener("install", () => {});');
  fs.utimesSync(file, new Date(), new Date(Date.now() + 5000));
  const changed = await request('GET', '/sw.js', { 'Accept-Encoding': 'gzip', 'If-None-Match': before.headers.etag,
                                                   'If-Modified-Since': before.headers['last-modified'] });
  assert.equal(changed.status, 200);
  assert.notEqual(changed.headers.etag, before.headers.etag);
  assert.equal(zlib.gunzipSync(changed.body).toString(), 'self.addEventListener("install", () => {});');
});
