// SPDX-License-Identifier: MIT
// The offline cache. scripts/web-shell.sh writes the build's file list and
// its version (a hash of every file) into the copy beside the game, so each
// new build is a new worker: it fills a fresh cache, then drops the old one.
'use strict';
var VERSION = '@TOCKLARK_VERSION@';
var FILES = ['@TOCKLARK_FILES@'];
var CACHE = 'tocklark-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Straight from the network, never from the browser's HTTP cache, so a
    // new version never mixes with files of the old one.
    return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) {
      return k.indexOf('tocklark-') === 0 && k !== CACHE;
    }).map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  // The ranking server and anything else off this site go to the network.
  if (url.origin !== self.location.origin) return;
  var navigate = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE).then(function (cache) {
    // The page's address carries the game's options (?lang=ja): the page is
    // the same file whatever they are.
    return cache.match(navigate ? './' : request, { ignoreSearch: navigate }).then(function (hit) {
      return hit || fetch(request);
    });
  }));
});
