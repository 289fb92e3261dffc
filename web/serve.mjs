// Serves the browser build (build/web) on one address, loopback unless asked otherwise.
//
//   node web/serve.mjs [--host 127.0.0.1] [--port 8080] [--root build/web]
//
// Only regular files under the root are served, GET and HEAD only; no listings, and no link is
// followed out of the root. A request that cannot be answered gets its error status; none stops
// the server. Every answer carries an ETag and a Last-Modified, so that a reload asks again
// (`no-cache`) and gets a 304 for what has not changed; the page's service worker keeps the files
// for offline play and fetches them through this check. Text, the wasm and the packed data go out
// gzipped to a browser that takes it.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pipeline } from 'node:stream';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8', '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};
// What gains from gzip: everything but the images, which are compressed already.
const COMPRESSED = new Set(['.png']);
// Larger files go out as they are rather than be held in memory.
const LARGEST_GZIPPED = 64 * 1024 * 1024;
const gzip = promisify(zlib.gzip);

class Refused extends Error {
  constructor(status) {
    super(http.STATUS_CODES[status]);
    this.status = status;
  }
}

// The real path of the file a request names, or a Refused: 404 for what is missing, not a
// regular file, or (through a link) outside the root.
async function fileFor(base, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch {
    throw new Refused(400);
  }
  if (name.includes('\0')) throw new Refused(404);
  const asked = path.resolve(base, '.' + (name.endsWith('/') ? name + 'index.html' : name));
  let real;
  try {
    real = await fs.promises.realpath(asked);
  } catch {
    throw new Refused(404);
  }
  if (real !== base && !real.startsWith(base + path.sep)) throw new Refused(404);
  return real;
}

// Opens without blocking (a FIFO would wait for a writer) and checks what was opened.
async function openRegular(file) {
  let handle;
  try {
    handle = await fs.promises.open(file, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK);
  } catch (error) {
    throw new Refused(error.code === 'EACCES' || error.code === 'EPERM' ? 403 : 404);
  }
  const stats = await handle.stat();
  if (!stats.isFile()) {
    await handle.close();
    throw new Refused(404);
  }
  return { handle, stats };
}

// Whether the request takes gzip: named with a weight above 0, or `*` is and gzip is not named.
function acceptsGzip(request) {
  const weights = new Map();
  for (const part of (request.headers['accept-encoding'] || '').split(',')) {
    const [coding, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (coding) weights.set(coding, q ? Number(q.slice(2)) : 1);
  }
  return weights.has('gzip') ? weights.get('gzip') > 0 : (weights.get('*') ?? 0) > 0;
}

// Whether the browser's copy, named by its validators, is this version of the file.
function stillFresh(request, etag, modified) {
  const match = request.headers['if-none-match'];
  if (match !== undefined)
    return match.trim() === '*' || match.split(',').some((tag) => tag.trim().replace(/^W\//, '') === etag);
  const since = Date.parse(request.headers['if-modified-since'] || '');
  return !Number.isNaN(since) && Math.floor(modified / 1000) * 1000 <= since;
}

// The gzipped bytes of each file, kept while the file stays the same (by its ETag).
const gzipped = new Map();
async function gzippedBody(file, handle, etag) {
  const kept = gzipped.get(file);
  if (kept?.etag === etag) return kept.body;
  const body = await gzip(await handle.readFile(), { level: 9 });
  gzipped.set(file, { etag, body });
  return body;
}

async function answer(base, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = await fileFor(base, request.url);
  const { handle, stats } = await openRegular(file);
  let streaming = false;
  try {
    const extension = path.extname(file);
    const zipped = !COMPRESSED.has(extension) && stats.size <= LARGEST_GZIPPED && acceptsGzip(request);
    // Size and time name the version; the gzipped answer is another representation of it.
    const etag = `"${stats.size.toString(16)}-${Math.floor(stats.mtimeMs).toString(16)}${zipped ? '-gz' : ''}"`;
    const headers = {
      'Cache-Control': 'no-cache',
      ETag: etag,
      'Last-Modified': stats.mtime.toUTCString(),
      Vary: 'Accept-Encoding',
    };
    if (stillFresh(request, etag, stats.mtimeMs)) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Type'] = TYPES[extension] || 'application/octet-stream';
    if (zipped) {
      const body = await gzippedBody(file, handle, etag);
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
      response.end(request.method === 'HEAD' ? undefined : body);
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Length': stats.size });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    // A read that fails half-way can only cut the answer short; a browser that goes away closes
    // the file.
    pipeline(handle.createReadStream(), response, () => {});
    streaming = true;
  } finally {
    // A stream closes the file itself once it is done with it.
    if (!streaming) await handle.close().catch(() => {});
  }
}

export async function serve({ host = '127.0.0.1', port = 8080, root }) {
  const base = await fs.promises.realpath(root);
  if (!(await fs.promises.stat(base)).isDirectory()) throw new Error(`${root} is not a folder`);
  const server = http.createServer((request, response) => {
    answer(base, request, response).catch((error) => {
      if (response.headersSent) {
        response.destroy();
        return;
      }
      response.writeHead(error instanceof Refused ? error.status : 500).end();
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

// The command line: each option once at most, with a value; anything else is refused.
function parseArguments(args, here) {
  const options = { '--host': '127.0.0.1', '--port': '8080', '--root': path.join(here, '..', 'build', 'web') };
  for (let i = 0; i < args.length; i += 2) {
    const name = args[i];
    if (!(name in options)) throw new Error(`unknown argument: ${name} (the options are --host, --port and --root)`);
    if (i + 1 >= args.length) throw new Error(`${name} needs a value`);
    options[name] = args[i + 1];
  }
  const port = options['--port'];
  if (!/^[0-9]{1,5}$/.test(port) || Number(port) > 65535)
    throw new Error(`--port ${JSON.stringify(port)}: not a port number (0 to 65535; 0 picks a free one)`);
  const root = options['--root'];
  let folder = false;
  try {
    folder = fs.statSync(root).isDirectory();
  } catch {
    // reported below
  }
  if (!folder) throw new Error(`--root ${root}: no such folder (build the page with scripts/build-web.sh)`);
  return { host: options['--host'], port: Number(port), root };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  let options;
  try {
    options = parseArguments(process.argv.slice(2), here);
  } catch (error) {
    console.error(`web/serve.mjs: ${error.message}`);
    process.exit(2);
  }
  const { host } = options;
  serve(options).then((server) => {
    const port = server.address().port;
    // Every address of this machine when serving on all of them: one of these is the phone's way in.
    const everywhere = host === '0.0.0.0' || host === '::';
    const hosts = everywhere
      ? Object.values(os.networkInterfaces()).flat()
        .filter((a) => a.family === 'IPv4' && !a.internal).map((a) => a.address)
      : [host.includes(':') ? `[${host}]` : host];
    if (everywhere) hosts.unshift('127.0.0.1');
    console.log(`The game is served at ${hosts.map((h) => `http://${h}:${port}/`).join(' ')} (Ctrl+C stops)`);
  }, (error) => {
    console.error(`web/serve.mjs: cannot serve on ${host}:${options.port}: ${error.message}`);
    process.exit(1);
  });
}
