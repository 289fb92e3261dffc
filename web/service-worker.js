// The page's service worker: keeps every file of the build so that the game loads and plays
// offline. On its install it fetches them all (through the server's ETag check, so unchanged
// files cost a 304) into a cache named after the build; once active it drops the caches of older
// builds. The build writes the file list and the name in (web/make-service-worker.py), so a new
// build is a new worker and replaces the old one.
const CACHE = 'gemfield-vigil-@VERSION@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('gemfield-vigil-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The build's files from the cache (the address options do not name another file); anything else
// from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
