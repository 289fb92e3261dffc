// Serves the browser build (build/web) on one address, loopback unless asked otherwise.
//
//   node web/serve.mjs [--host 127.0.0.1] [--port 8080] [--root build/web]
//
// Only files under the root are served; no listings.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};

export function serve({ host = '127.0.0.1', port = 8080, root }) {
  const base = path.resolve(root);
  const server = http.createServer((request, response) => {
    let file;
    try {
      const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      file = path.resolve(base, '.' + (name.endsWith('/') ? name + 'index.html' : name));
    } catch {
      file = null;
    }
    if (!file || (file !== base && !file.startsWith(base + path.sep)) || request.method !== 'GET') {
      response.writeHead(404).end();
      return;
    }
    fs.stat(file, (error, stats) => {
      if (error || !stats.isFile()) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stats.size,
        'Cache-Control': 'no-cache',
      });
      fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const here = path.dirname(fileURLToPath(import.meta.url));
  const host = option('--host', '127.0.0.1');
  const port = Number(option('--port', '8080'));
  const root = option('--root', path.join(here, '..', 'build', 'web'));
  serve({ host, port, root }).then((server) => {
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
    console.error(`cannot serve on ${host}:${port}: ${error.message}`);
    process.exit(1);
  });
}
