// SPDX-License-Identifier: MIT
// Runs in the page before the game starts: the command line from the page's
// address, the saves' folder in the browser's storage (IndexedDB), read in
// before the game's first frame, and the page's view of the game.
(function () {
  var query = new URLSearchParams(window.location.search);
  var args = Module['arguments'] || [];
  args.push('--data-dir', '/save');
  var lang = query.get('lang');
  if (lang === 'en' || lang === 'ja') args.push('--lang', lang);
  if (query.get('bot') === '1') args.push('--bot');
  if (query.get('debug') === '1') args.push('--debug');
  if (query.get('noads') === '1') args.push('--no-ads');
  var seed = query.get('seed');
  if (seed && /^[0-9]{1,9}$/.test(seed)) args.push('--seed', seed);
  var stage = query.get('stage');
  if (stage && /^[0-9]{1,2}:[0-9]{1,2}$/.test(stage)) args.push('--stage', stage);
  var server = query.get('server');
  if (server && /^https?:\/\//.test(server)) args.push('--ranking-server', server);
  Module['arguments'] = args;

  // The ranking server's keys: from the page (Module.tocklarkRanking =
  // {appKey, clientKey}, an operator's setting), or from the address for
  // tests against a local server. They reach the game as its environment.
  var ranking = Module['tocklarkRanking'] || {};
  var appKey = ranking.appKey || query.get('appkey');
  var clientKey = ranking.clientKey || query.get('clientkey');
  if (ranking.server && /^https?:\/\//.test(ranking.server) && !server) args.push('--ranking-server', ranking.server);

  Module['preRun'] = (Module['preRun'] || []).concat([function () {
    if (appKey) ENV['TOCKLARK_APP_KEY'] = appKey;
    if (clientKey) ENV['TOCKLARK_CLIENT_KEY'] = clientKey;
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('tocklark-saves');
    FS.syncfs(true, function (err) {
      if (err) console.warn('tocklark: the saves could not be read from the browser storage', err);
      removeRunDependency('tocklark-saves');
    });
  }]);

  var page = window.tocklark = window.tocklark || {};
  // The same snapshot as the desktop's --state-json, plus ui.buttonRects
  // (name -> [x, y], the centre of each shown tap target in CSS pixels).
  page.state = function () {
    if (!Module['calledRun']) return null;
    return JSON.parse(UTF8ToString(_tocklark_state_json()));
  };
  // Whether every save made so far has reached the browser's storage.
  page.savesFlushed = function () {
    return !!Module['calledRun'] && _tocklark_storage_busy() === 0;
  };
  // The mean time the game's own work took per frame over the last 120
  // frames, in milliseconds (the browser's drawing of the frame not counted).
  page.frameWorkMs = function () {
    return Module['calledRun'] ? _tocklark_frame_work_ms() : null;
  };
  page.module = Module;
})();

// Browsers start sound only after a gesture: the audio context SDL makes is
// resumed on the first touch, click or key (this Emscripten lacks the
// helper that SDL calls for it).
function autoResumeAudioContext(ctx, elements) {
  if (!elements) elements = [document, document.getElementById('canvas')];
  ['keydown', 'mousedown', 'touchstart', 'touchend'].forEach(function (event) {
    elements.forEach(function (element) {
      if (!element) return;
      element.addEventListener(event, function () {
        if (ctx.state === 'suspended') ctx.resume();
      }, { once: true });
    });
  });
}

// SDL's audio calls its C callbacks through dynCall, which this Emscripten
// leaves out unless asked; the function table gives the same.
function dynCall(sig, ptr, args) {
  var fn = typeof getWasmTableEntry === 'function' ? getWasmTableEntry(ptr) : wasmTable.get(ptr);
  return args && args.length ? fn.apply(null, args) : fn();
}
