// The page as players get it, which has no query window: node players_page_test.js PAGE_DIR
// TEST_PAGE_DIR SCREENSHOT_DIR
// The other browser tests read the game through the test build's query window
// (TEST_PAGE_DIR); this one plays the player's build itself (PAGE_DIR), beside the test build,
// each on a first visit of its own: a tap on Play, then on the first reaction regime, where the
// test build says those buttons are. After each tap, once the canvas has stopped changing, both
// builds show the same pixels and hold the same saved keys; the player's build answers no
// query and shows no notice. Screenshots go to SCREENSHOT_DIR.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {serve} = require('../server/serve.js');
const {launchFreshPhones, queryWindow, toPage} = require('./browser.js');

function fail(message) {
  console.error(`player's page test: ${message}`);
  process.exit(1);
}

const [pageDir, testPageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !testPageDir || !shotsDir) {
  fail('usage: node players_page_test.js PAGE_DIR TEST_PAGE_DIR SCREENSHOT_DIR');
}
for (const dir of [pageDir, testPageDir]) {
  if (!fs.existsSync(path.join(dir, 'sharik.wasm'))) fail(`${dir} has no sharik.wasm: build it`);
}

// A digest of the canvas's pixels, worked out in the page.
function canvasDigest() {
  const canvas = document.getElementById('canvas');
  const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let digest = 0;
  for (let i = 0; i < pixels.length; ++i) digest = (Math.imul(digest, 31) + pixels[i]) | 0;
  return digest;
}

// The canvas's digest once its pixels have stopped changing: the same over kStillFrames frames
// in a row (a screen's fade-in is over).
const kStillFrames = 10;
async function stillCanvas(page) {
  await page.evaluate(`window.canvasDigest = ${canvasDigest}`);
  const still = await page.waitForFunction((frames) => {
    const digest = window.canvasDigest();
    const seen = window.stillSeen || (window.stillSeen = {digest: null, frames: 0});
    seen.frames = seen.digest === digest ? seen.frames + 1 : 0;
    seen.digest = digest;
    return seen.frames >= frames && digest;
  }, kStillFrames, {polling: 'raf', timeout: 20000});
  await page.evaluate(() => window.stillSeen = null);
  return still.jsonValue();
}

const savedKeys = (page) => page.evaluate(() => {
  const keys = {};
  for (const key of Object.keys(localStorage).sort()) keys[key] = localStorage.getItem(key);
  return keys;
});

async function main() {
  const players = await serve(pageDir, 0);
  const tests = await serve(testPageDir, 0);
  const {browser, newPhone} = await launchFreshPhones();
  const errors = [];
  try {
    const open = async (server) => {
      const page = await (await newPhone()).newPage();
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(`http://127.0.0.1:${server.address().port}/`);
      await page.waitForFunction(() => window.sharik && window.sharik.frames > 0, null,
                                 {timeout: 15000});
      return page;
    };
    const player = await open(players);
    const tested = await open(tests);
    const {one, until} = queryWindow(tested);
    fs.mkdirSync(shotsDir, {recursive: true});

    assert.strictEqual(await player.evaluate(() => typeof window.sharik.query), 'undefined',
                       'the player\'s page has a query window');
    assert.strictEqual(await player.evaluate(() => typeof Module._sharik_query), 'undefined',
                       'the player\'s page exports the query window\'s function');
    assert.strictEqual(await player.isHidden('#notice'), true, 'the player\'s page shows a notice');

    const alike = async (what, shot) => {
      const [mine, theirs] = [await stillCanvas(player), await stillCanvas(tested)];
      await player.screenshot({path: path.join(shotsDir, shot)});
      assert.strictEqual(mine, theirs, `the player's page draws ${what} otherwise`);
      assert.deepStrictEqual(await savedKeys(player), await savedKeys(tested),
                             `the player's page saves otherwise on ${what}`);
      return mine;
    };
    await until('screen', 'MainMenu');
    await alike('the main menu', 'players-main-menu.png');

    // Where the test build says a button is, the player's build is tapped too.
    const tapBoth = async (target) => {
      const [x, y] = (await one(`position ${target}`)).split(' ').map(Number);
      const at = toPage(x, y);
      for (const page of [player, tested]) await page.touchscreen.tap(at.x, at.y);
    };
    await tapBoth('/Play');
    await until('screen', 'ChooseGame');
    const chooser = await alike('the chooser', 'players-chooser.png');

    await tapBoth('/Reaction/Reaction_1');
    await until('screen', 'Reaction_1');
    // The training's ball comes at a random moment, so its pixels are not compared: the player's
    // build has left the chooser, and saved what the test build saved.
    await player.waitForFunction(
        (left) => window.canvasDigest() !== left, chooser, {polling: 'raf', timeout: 15000});
    await player.screenshot({path: path.join(shotsDir, 'players-training.png')});
    assert.deepStrictEqual(await savedKeys(player), await savedKeys(tested),
                           'the player\'s page saves otherwise on the training');
    assert.deepStrictEqual(errors, [], 'errors on the pages');
    console.log(`player's page test: passed (screenshots in ${shotsDir})`);
  } finally {
    await browser.close();
    players.close();
    tests.close();
  }
}

main().catch((error) => fail(error.stack || error.message));
