// SPDX-License-Identifier: MIT
// The page around the game: the loading screen, the offline cache's service
// worker and the persistent-storage request. Runs before tocklark.js.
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

  function hideLoading() {
    box.classList.add('done');
    setTimeout(function () { box.style.display = 'none'; }, 400);
  }
  function showFailure() {
    box.classList.remove('done');
    box.classList.add('failed');
    box.style.display = '';
    label.textContent = t.failed;
  }

  var Module = window.Module = window.Module || {};
  Module.canvas = document.getElementById('canvas');
  // Emscripten reports the download as "Downloading data... (done/total)".
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (m && +m[2] > 0) bar.style.width = Math.min(100, 100 * m[1] / m[2]) + '%';
  };
  var chained = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    bar.style.width = '100%';
    hideLoading();
    if (chained) chained();
  };
  Module.onAbort = function () { showFailure(); };
  window.addEventListener('error', function (e) {
    // A failed script (tocklark.js missing or offline without a cache).
    if (e.target && e.target.tagName === 'SCRIPT') showFailure();
  }, true);

  // Keep the saves when the browser runs short of space.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persisted().then(function (yes) {
      if (!yes) return navigator.storage.persist();
    }).catch(function () {});
  }

  // The offline cache: every file of this build (sw.js lists them).
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (err) {
        console.info('tocklark: no offline cache:', err && err.message);
      });
    });
  }
})();
