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

module.exports = { leaveTitle, questCount };
