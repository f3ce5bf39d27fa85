// SPDX-License-Identifier: MIT
// Steps of the game that several browser tests take, by touch.
'use strict';
const assert = require('node:assert/strict');

// The title is swiped away as a player does: hold on the play area, drag,
// let go (the charged sling throws it off).
async function leaveTitle(phone) {
  await phone.waitForState((s) => s.ui && s.ui.title === true && s.frame > 60, { what: 'the title' });
  await phone.drag(206, 600, 206, 700, { steps: 6, holdFrames: 40 });
  return phone.waitForState((s) => s.ui.title === false && s.ui.buttons.includes('BtnQuestSelect'),
    { what: 'the town after the title' });
}

function questCount(state) {
  const n = state.save && state.save.mTotalQuestNum;
  assert.equal(typeof n, 'number', 'the save reports its quest count');
  return n;
}

// Puts the files of a data folder (a desktop save, settings) into the page's
// save folder before the game starts: after the folder is read from
// IndexedDB (the page's own set-up holds the start until then), before the
// game's main runs, then flushed to IndexedDB. Call before goto.
async function seedSave(phone, dir) {
  const fs = require('node:fs');
  const path = require('node:path');
  const files = Object.fromEntries(fs.readdirSync(dir)
    .filter((f) => fs.statSync(path.join(dir, f)).isFile())
    .map((f) => [f, fs.readFileSync(path.join(dir, f)).toString('base64')]));
  await phone.page.evaluateOnNewDocument((seed) => {
    let done = false;
    window.Module = window.Module || {};
    window.Module.preRun = [function () {
      addRunDependency('test-seed');
      Module.monitorRunDependencies = function (left) {
        let mounted = false;
        try { mounted = FS.lookupPath('/save').node.mount.type === IDBFS; } catch (e) { mounted = false; }
        if (done || left !== 1 || !mounted) return;
        done = true;
        for (const [name, data] of Object.entries(seed)) {
          FS.writeFile('/save/' + name, Uint8Array.from(atob(data), (c) => c.charCodeAt(0)));
        }
        FS.syncfs(false, () => removeRunDependency('test-seed'));
      };
    }];
  }, files);
}

// The native build (for desktop careers and the ranking server).
const NATIVE = process.env.TOCKLARK_NATIVE_BUILD || require('node:path').join(__dirname, '..', '..', '..', 'build');

// A desktop career of quests played headless into the data folder dir: past
// stage 1-2 the town shows its second page (ranking, credits).
function desktopCareer(dir, seed, quests = 15) {
  require('node:child_process').execFileSync(require('node:path').join(NATIVE, 'tocklark'),
    ['--headless', '--autoplay', String(quests), '--seed', String(seed), '--data-dir', dir], { stdio: 'pipe' });
}

module.exports = { leaveTitle, questCount, seedSave, desktopCareer, NATIVE };
