// The game's page, kept whole for play without a network. One version at a time: a new build
// is fetched into a cache of its own, every file checked against the build's list, and only
// then does it take over (on the next visit, or at once when the player asks); the old cache is
// then dropped. A page is never served files of two versions. The save is in localStorage,
// which none of this touches.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;  // [[path, sha-256 of its bytes], ...]
const PREFIX = 'gloamvale-';
const CACHE = PREFIX + VERSION;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// Each file as the server has it now (revalidated: what the page has just downloaded is not
// sent again), and exactly the one this build lists: a server caught halfway through an upload
// fails the install, and the version before stays.
async function fetchChecked(path, sha256) {
  const response = await fetch(new Request(path, { cache: 'no-cache' }));
  if (!response.ok) throw new Error(path + ': ' + response.status);
  const body = await response.arrayBuffer();
  const got = hex(await crypto.subtle.digest('SHA-256', body));
  if (got !== sha256) throw new Error(path + ' is not the one of version ' + VERSION);
  const type = response.headers.get('Content-Type');
  return new Response(body, { headers: type ? { 'Content-Type': type } : {} });
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(FILES.map(([path, sha256]) => fetchChecked(path, sha256)));
    await caches.delete(CACHE);  // a half-filled cache of an earlier try
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map(([path], i) => cache.put(path, responses[i])));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The player asked for the new version now.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page's own address, with any query or none, is index.html.
    const scope = new URL(self.registration.scope);
    const path = url.pathname === scope.pathname ? 'index.html' : url.pathname.slice(scope.pathname.length);
    const kept = await cache.match(path);
    return kept || fetch(request);
  })());
});
