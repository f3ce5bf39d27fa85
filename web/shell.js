// SPDX-License-Identifier: MIT
// The page around the game: the loading screen, the game's scripts (loaded
// from here), the offline cache's service worker and the persistent-storage
// request.
(function () {
  'use strict';
  var query = new URLSearchParams(window.location.search);
  var lang = query.get('lang') ||
      ((navigator.language || '').toLowerCase().indexOf('ja') === 0 ? 'ja' : 'en');
  var texts = {
    en: { loading: 'Loading…', failed: 'Tocklark could not start. Reload the page to try again.' },
    ja: { loading: '読み込み中…', failed: '起動できませんでした。ページを再読み込みしてください。' }
  };
  var t = texts[lang] || texts.en;
  document.documentElement.lang = lang === 'ja' ? 'ja' : 'en';
  var box = document.getElementById('loading');
  var label = document.getElementById('loading-text');
  var bar = document.getElementById('loading-bar');
  label.textContent = t.loading;

  // The loading screen fades out once the game has drawn its first frames,
  // over the picture rather than over an empty canvas; then it is hidden
  // (still laid out, so hiding it moves nothing).
  var hidden = false;
  function hideLoading() {
    if (hidden) return;
    hidden = true;
    var frames = 0;
    (function wait() {
      if (++frames < 3) return requestAnimationFrame(wait);
      box.classList.add('done');
      setTimeout(function () { box.classList.add('gone'); }, 400);
    })();
  }

  // The music and the whole font are fetched once the game's package is in
  // and the game starts (nothing is heard before the first touch, and the
  // game's package has a font with every character of its own texts): one
  // file at a time, in the order of late/files.txt, each put into the
  // game's file system at the path it has under late/, and the game told
  // after each.
  var lateAsked = false;
  function loadLate() {
    if (lateAsked) return;
    lateAsked = true;
    var FS = Module.FS;
    function put(path, bytes) {
      var slash = path.lastIndexOf('/');
      var dir = '/' + path.slice(0, slash);
      FS.mkdirTree(dir);
      if (!FS.analyzePath('/' + path).exists) FS.createDataFile(dir, path.slice(slash + 1), bytes, true, false, true);
      if (Module._tocklark_late_files_arrived) Module._tocklark_late_files_arrived();
    }
    // Each request goes out from the handler of the one before (so the
    // page's recordings show the chain), in XMLHttpRequest's arraybuffer
    // form, as the game's own package comes.
    function get(url, type, done, failed) {
      var xhr = new XMLHttpRequest();
      xhr.open('GET', url);
      xhr.responseType = type;
      xhr.onload = function () {
        if (xhr.status === 200) done(xhr.response);
        else failed(new Error(xhr.status + ' for ' + url));
      };
      xhr.onerror = function () { failed(new Error('no answer for ' + url)); };
      xhr.send();
    }
    function next(paths) {
      if (!paths.length) return registerWorker();
      var path = paths.shift();
      get('late/' + path, 'arraybuffer', function (buffer) {
        put(path, new Uint8Array(buffer));
        next(paths);
      }, function (err) {
        console.info('tocklark: a late file could not be loaded:', err.message);
        next(paths);
      });
    }
    get('late/files.txt', 'text', function (text) {
      next(text.split('\n').filter(function (line) { return line && /^[\w.\/-]+$/.test(line) && line.indexOf('..') < 0; }));
    }, function (err) {
      console.info('tocklark: no late files:', err.message);
      registerWorker();
    });
  }

  function showFailure() {
    box.classList.remove('done', 'gone');
    box.classList.add('failed');
    label.textContent = t.failed;
  }

  var Module = window.Module = window.Module || {};
  Module.canvas = document.getElementById('canvas');
  // Emscripten reports the download as "Downloading data... (done/total)".
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (m && +m[2] > 0) bar.style.transform = 'scaleX(' + Math.min(1, m[1] / m[2]) + ')';
  };
  var chained = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    bar.style.transform = 'scaleX(1)';
    hideLoading();
    // The game's package is in and it starts now: the late files follow.
    loadLate();
    if (chained) chained();
  };
  Module.onAbort = function () { showFailure(); };
  window.addEventListener('error', function (e) {
    // A failed script (tocklark.js missing or offline without a cache).
    if (e.target && e.target.tagName === 'SCRIPT') showFailure();
  }, true);

  // The game is fetched once the loading screen is on the screen (the
  // browser's first contentful paint): its start (compiling, unpacking, the
  // first frames) keeps the page busy, and a phone would otherwise show
  // nothing until it is done. A browser that reports no paint (or a page
  // opened in the background) loads it after a moment anyway.
  var gameAsked = false;
  function loadGame() {
    if (gameAsked) return;
    gameAsked = true;
    var script = document.createElement('script');
    script.src = 'tocklark.js';
    script.async = true;
    document.body.appendChild(script);
  }
  var painted = false;
  try {
    new PerformanceObserver(function (list, observer) {
      list.getEntries().forEach(function (entry) {
        if (entry.name === 'first-contentful-paint') painted = true;
      });
      if (painted) {
        observer.disconnect();
        loadGame();
      }
    }).observe({ type: 'paint', buffered: true });
  } catch (e) { /* no paint timing: the timer below */ }
  setTimeout(loadGame, 300);

  // Keep the saves when the browser runs short of space.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persisted().then(function (yes) {
      if (!yes) return navigator.storage.persist();
    }).catch(function () {});
  }

  // The offline cache: every file of this build (sw.js lists them). Its
  // worker fetches them all when it installs, so it is registered once the
  // game and its late package are in: on a first visit over a slow link it
  // takes nothing from the start.
  var workerAsked = false;
  function registerWorker() {
    if (workerAsked || !('serviceWorker' in navigator) || !window.isSecureContext) return;
    workerAsked = true;
    navigator.serviceWorker.register('sw.js').catch(function (err) {
      console.info('tocklark: no offline cache:', err && err.message);
    });
  }
})();
