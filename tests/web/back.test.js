// SPDX-License-Identifier: MIT
// The browser's back (Android's back gesture goes through the history) is
// the game's back key: it goes back one level in the open popup, then closes
// it, then toggles the menu board; the page itself is never left.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { Phone } = require('./lib/phone');
const { startStaticServer } = require('./lib/static-server');
const { requireBuild } = require('./lib/build');
const { leaveTitle } = require('./lib/game');

async function back(phone) {
  await phone.page.evaluate(() => history.back());
  await phone.frames(30);
}

test('the back gesture closes the topmost popup, one level at a time', async (t) => {
  const server = await startStaticServer(requireBuild());
  const phone = await Phone.open();
  t.after(async () => { await phone.close(); await server.close(); });
  await phone.goto(`${server.url}?lang=en&noads=1`);
  const town = await leaveTitle(phone);
  assert.equal(town.ui.popup, null);
  const address = phone.page.url();

  await phone.tap('BtnQuestSelect');
  const ranks = await phone.waitForState((s) => s.ui.popup && s.ui.popup.rows && s.ui.popup.rows.length > 0,
    { what: 'the rank list' });
  await phone.tap('Row0');
  const stages = await phone.waitForState((s) => s.ui.popup && s.ui.popup.rows &&
    JSON.stringify(s.ui.popup.rows) !== JSON.stringify(ranks.ui.popup.rows), { what: 'the stage list' });
  await phone.screenshot('back-stage-list');

  await back(phone);
  const up = await phone.waitForState((s) => s.ui.popup &&
    JSON.stringify(s.ui.popup.rows) === JSON.stringify(ranks.ui.popup.rows), { what: 'the rank list again' });
  assert.notDeepEqual(up.ui.popup.rows, stages.ui.popup.rows);

  await back(phone);
  const closed = await phone.waitForState((s) => s.ui.popup === null, { what: 'the popup closed' });
  assert.equal(closed.ui.title, false);
  await phone.screenshot('back-closed');

  const menuBefore = closed.ui.menu.open;
  await back(phone);
  await phone.waitForState((s) => s.ui.menu.open !== menuBefore, { what: 'the menu board toggled' });
  assert.equal(phone.page.url(), address, 'the page stays');
});

// Two back gestures inside one frame are two presses of the back key, as
// two quick presses of a desktop's key are. (Both popstate events are sent
// in one task, so no frame runs between them.) The first takes the stage list
// back to the rank list; the popup lets the second pass while it changes.
test('two back gestures inside one frame are two presses of the back key', async (t) => {
  const server = await startStaticServer(requireBuild());
  const phone = await Phone.open();
  t.after(async () => { await phone.close(); await server.close(); });
  await phone.goto(`${server.url}?lang=ja&noads=1`);
  await leaveTitle(phone);
  const address = phone.page.url();
  await phone.tap('BtnQuestSelect');
  const ranks = await phone.waitForState((s) => s.ui.popup && s.ui.popup.rows && s.ui.popup.rows.length > 0,
    { what: 'the rank list' });
  await phone.tap('Row0');
  await phone.waitForState((s) => s.ui.popup && s.ui.popup.rows &&
    JSON.stringify(s.ui.popup.rows) !== JSON.stringify(ranks.ui.popup.rows), { what: 'the stage list' });
  await phone.frames(30);

  const before = await phone.state();
  assert.equal(typeof before.backPresses, 'number');
  const between = await phone.page.evaluate(() => {
    const frame = window.tocklark.state().frame;
    window.dispatchEvent(new PopStateEvent('popstate', { state: null }));
    window.dispatchEvent(new PopStateEvent('popstate', { state: null }));
    return window.tocklark.state().frame - frame;
  });
  assert.equal(between, 0, 'both gestures came before the next frame');
  const after = await phone.waitForState((s) => s.frame > before.frame + 30, { what: 'frames after the gestures' });
  assert.equal(after.backPresses - before.backPresses, 2, 'two presses of the back key');
  assert.deepEqual(after.ui.popup.rows, ranks.ui.popup.rows, 'the first went back to the rank list');
  assert.equal(phone.page.url(), address, 'the page stays');
  await phone.screenshot('back-twice-ja');
});
