// SPDX-License-Identifier: MIT
// The browser's share sheet and new tabs, linked into tocklark.js with
// --js-library. The engine's web layer calls these from C:
//
//   int tocklark_web_share(const char* text, const char* url, const char* imagePath);
//     Hands the text, the link and the picture (a PNG in the page's file
//     system) to the Web Share API: with the file where the browser can share
//     files, else text and link only. 0 when the browser has no share sheet
//     (the caller then opens the web share page).
//   int tocklark_web_open_url(const char* url);
//     Opens an http(s) address in a new tab; 0 when it is not http(s) or the
//     browser blocked the tab.
//
// Every call is noted in window.tocklark.shareLog for the page's tests.
mergeInto(LibraryManager.library, {
  $tocklarkShareNote: function (entry) {
    var page = window.tocklark = window.tocklark || {};
    (page.shareLog = page.shareLog || []).push(entry);
    if (page.shareLog.length > 20) page.shareLog.shift();
  },

  tocklark_web_share__deps: ['$tocklarkShareNote'],
  tocklark_web_share: function (textPtr, urlPtr, imagePtr) {
    var text = UTF8ToString(textPtr);
    var url = UTF8ToString(urlPtr);
    var imagePath = imagePtr ? UTF8ToString(imagePtr) : '';
    if (typeof navigator.share !== 'function') {
      tocklarkShareNote({ kind: 'share', result: 'unsupported' });
      return 0;
    }
    var data = { text: text, url: url };
    var withFile = false;
    if (imagePath && typeof File === 'function' && typeof navigator.canShare === 'function') {
      try {
        var bytes = FS.readFile(imagePath);
        var file = new File([bytes], 'tocklark.png', { type: 'image/png' });
        if (navigator.canShare({ files: [file] })) {
          data.files = [file];
          withFile = true;
        }
      } catch (e) {
        console.info('tocklark: share without the picture:', e && e.message);
      }
    }
    var entry = { kind: 'share', text: text, url: url, file: withFile, result: 'pending' };
    tocklarkShareNote(entry);
    try {
      navigator.share(data).then(function () {
        entry.result = 'shared';
      }, function (err) {
        // AbortError: the player closed the sheet; anything else goes to the log.
        entry.result = err && err.name === 'AbortError' ? 'cancelled' : 'failed';
        if (entry.result === 'failed') console.info('tocklark: share failed:', err && err.message);
      });
    } catch (e) {
      entry.result = 'failed';
      return 0;
    }
    return 1;
  },

  tocklark_web_open_url__deps: ['$tocklarkShareNote'],
  tocklark_web_open_url: function (urlPtr) {
    var url = UTF8ToString(urlPtr);
    if (!/^https?:\/\//i.test(url)) {
      tocklarkShareNote({ kind: 'open', url: url, result: 'refused' });
      return 0;
    }
    var tab = null;
    try {
      tab = window.open(url, '_blank');
      if (tab) tab.opener = null;
    } catch (e) {
      tab = null;
    }
    tocklarkShareNote({ kind: 'open', url: url, result: tab ? 'opened' : 'blocked' });
    return tab ? 1 : 0;
  }
});
