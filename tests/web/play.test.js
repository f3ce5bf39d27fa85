// SPDX-License-Identifier: MIT
// A phone plays the web build by touch: a new save, the title swiped away,
// a quest chosen and started, a fling by touch, the quest played to its end
// by the pilot (?bot=1), the result, the town; then a reload keeps the save.
// In English and in Japanese.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { Phone } = require('./lib/phone');
const { startStaticServer } = require('./lib/static-server');
const { requireBuild } = require('./lib/build');
const { leaveTitle, questCount } = require('./lib/game');

const JAPANESE = /[\u3040-\u30ff\u4e00-\u9fff]/;

for (const lang of ['en', 'ja']) {
  test(`a quest by touch from a new save and back to the town, and a reload keeps it (${lang})`, async (t) => {
    const server = await startStaticServer(requireBuild());
    const phone = await Phone.open();
    t.after(async () => { await phone.close(); await server.close(); });
    await phone.goto(`${server.url}?lang=${lang}&bot=1&noads=1&seed=7`);

    const town = await leaveTitle(phone);
    await phone.screenshot(`town-start-${lang}`);
    const before = questCount(town);

    await phone.tap('BtnQuestSelect');
    const ranks = await phone.waitForState((s) => s.ui.popup && s.ui.popup.rows && s.ui.popup.rows.length > 0,
      { what: 'the rank list' });
    const rows = ranks.ui.popup.rows.join(' ');
    if (lang === 'ja') assert.match(rows, JAPANESE, `Japanese rows: ${rows}`);
    else assert.doesNotMatch(rows, JAPANESE, `English rows: ${rows}`);
    await phone.screenshot(`ranks-${lang}`);
    await phone.tap('Row0');
    await phone.tap('Row0');
    await phone.screenshot(`stage-board-${lang}`);
    await phone.tap('BtnStart');

    const start = await phone.waitForState((s) => s.world && s.world.mRank === 1 && s.hero,
      { what: 'the quest under way' });
    // A fling by touch: press on the play area, drag back, hold, release.
    await phone.frames(60);
    const here = (await phone.state()).hero;
    await phone.drag(206, 520, 150, 650, { steps: 10, holdFrames: 20 });
    await phone.frames(20);
    const moved = (await phone.state()).hero;
    const distance = Math.hypot(moved.x - here.x, moved.y - here.y);
    assert.ok(distance > 0.05, `the hero moves after the fling (${JSON.stringify(here)} -> ${JSON.stringify(moved)})`);
    await phone.screenshot(`quest-${lang}`);
    assert.equal(start.world.mRank, 1);

    await phone.waitForState((s) => s.ui.buttons.includes('BtnGoTown'), { what: 'the result', timeout: 150000 });
    await phone.screenshot(`result-${lang}`);
    await phone.tap('BtnGoTown');
    const back = await phone.waitForState((s) => s.world && s.world.mRank === 0 && s.ui.buttons.includes('BtnQuestSelect'),
      { what: 'the town after the quest' });
    assert.equal(questCount(back), before + 1, 'one more quest in the save');
    await phone.screenshot(`town-after-${lang}`);

    // Everything saved reaches the browser's storage, and a reload reads it.
    await phone.page.waitForFunction(() => window.tocklark.savesFlushed(), { timeout: 30000 });
    await phone.page.reload({ waitUntil: 'load' });
    const again = await leaveTitle(phone);
    assert.equal(questCount(again), before + 1, 'the quest count after the reload');
  });
}
