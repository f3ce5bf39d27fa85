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
      loadLate();
    })();
  }

  // The music and the whole font come in a package of their own, fetched
  // once the game runs (nothing is heard before the first touch, and the
  // first font has every character of the game's own texts): its loader
  // puts the files into the game's file system, then the game is told.
  var lateAsked = false;
  function loadLate() {
    if (lateAsked) return;
    lateAsked = true;
    var waiting = true;
    var monitor = Module.monitorRunDependencies;
    Module.monitorRunDependencies = function (left) {
      if (monitor) monitor(left);
      if (waiting && left === 0 && Module._tocklark_late_files_arrived) {
        waiting = false;
        Module._tocklark_late_files_arrived();
        registerWorker();
      }
    };
    var script = document.createElement('script');
    script.src = 'tocklark-late.js';
    script.async = true;
    script.onerror = function () {
      console.info('tocklark: the late package could not be loaded');
      registerWorker();
    };
    document.body.appendChild(script);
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
    if (hidden) return; // the late package, loaded while the game runs
    var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (m && +m[2] > 0) bar.style.transform = 'scaleX(' + Math.min(1, m[1] / m[2]) + ')';
  };
  var chained = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    bar.style.transform = 'scaleX(1)';
    hideLoading();
    if (chained) chained();
  };
  Module.onAbort = function () { showFailure(); };
  window.addEventListener('error', function (e) {
    // A failed script (tocklark.js missing or offline without a cache).
    if (e.target && e.target.tagName === 'SCRIPT') showFailure();
  }, true);

  // The game is fetched once the loading screen is on the screen: its
  // start (compiling, unpacking, the first frames) keeps the page busy, and
  // a phone would otherwise show nothing until it is done.
  function loadGame() {
    var script = document.createElement('script');
    script.src = 'tocklark.js';
    script.async = true;
    document.body.appendChild(script);
  }
  requestAnimationFrame(function () { setTimeout(loadGame, 0); });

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
