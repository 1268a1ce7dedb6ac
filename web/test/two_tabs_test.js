// Two tabs of the page on one save: node two_tabs_test.js PAGE_DIR SCREENSHOT_DIR
// Two pages of one origin in a phone-like headless Chromium. While the first plays, the second
// says in both languages that the game is open in another tab and starts nothing; its "Play
// here" takes the save over: it starts on what the first wrote, and the first says it was taken
// over, stops, and writes nothing more, even an import handed to it. Trainings and an import in
// either tab, one after the other, all count. Where the browser has no Web Locks the tab opened
// last takes the save. The game's state is read only through the page's read-only query window.
// Screenshots go to SCREENSHOT_DIR.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {serve} = require('../server/serve.js');
const {launchFreshPhones, playAttention, queryWindow} = require('./browser.js');

function fail(message) {
  console.error(`two tabs test: ${message}`);
  process.exit(1);
}

const [pageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !shotsDir) fail('usage: node two_tabs_test.js PAGE_DIR SCREENSHOT_DIR');

const kAnotherTab = ['Игра уже открыта в другой вкладке.', 'The game is already open in another tab.'];
const kTakenOver = [
  'Игра перешла в другую вкладку; здесь больше ничего не сохраняется.',
  'The game has moved to another tab; nothing more is saved here.',
];
const kPlayHere = 'Играть здесь · Play here';

async function main() {
  const server = await serve(pageDir, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const {browser, newPhone} = await launchFreshPhones();
  const errors = [];
  fs.mkdirSync(shotsDir, {recursive: true});
  try {
    const context = await newPhone();
    const opened = async () => {
      const page = await context.newPage();
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(url);
      return page;
    };
    const playing = (page) => page.waitForFunction(
        () => window.sharik && window.sharik.frames > 0, null, {timeout: 15000});
    // The notice's lines and its button, once it shows them.
    const notice = async (page, lines) => {
      await page.waitForSelector('#notice', {state: 'visible', timeout: 15000});
      await page.waitForFunction(
          (wanted) => document.querySelector('#notice div') &&
              document.querySelector('#notice div').textContent === wanted,
          lines[0]);
      assert.deepStrictEqual(
          await page.$$eval('#notice div', (divs) => divs.map((div) => div.textContent)), lines);
      assert.strictEqual(await page.textContent('#notice button'), kPlayHere);
    };
    // The frames a page draws stay as they are for ten of the browser's frames.
    const stopped = async (page) => {
      const frames = await page.evaluate(() => window.sharik.frames);
      await page.evaluate(() => new Promise((resolve) => {
        let left = 10;
        const next = () => (--left > 0 ? requestAnimationFrame(next) : resolve());
        requestAnimationFrame(next);
      }));
      assert.strictEqual(await page.evaluate(() => window.sharik.frames), frames, 'frames go on');
    };
    const stored = (page) => page.evaluate(() => JSON.stringify(Object.entries(localStorage)
                                                                     .filter(([key]) => key.startsWith('sharik'))
                                                                     .sort()));
    // One attention training from the main menu's card of the day, and back to the main menu.
    const train = async (page) => {
      await page.bringToFront();
      const {query, until, tap} = queryWindow(page);
      const open = async (button, screen) => {
        await tap(button);
        await until('screen', screen);
        await until('shown /EntryOverlay', 'false');
      };
      await until('screen', 'MainMenu');
      await until('shown /EntryOverlay', 'false');
      await open('/Today/Attention', (await query('today'))[2].split(' ')[0]);
      await playAttention(page);
      await open('/ResultPanel/Menu', 'ChooseGame');
      await open('/Back', 'MainMenu');
    };
    const rows = async (page) => {
      const {query} = queryWindow(page);
      let count = 0;
      for (let regime = 1; regime <= 6; ++regime) count += (await query(`history Attention_${regime}`)).length;
      return count;
    };

    const first = await opened();
    await playing(first);
    const firstWindow = queryWindow(first);
    await train(first);
    await firstWindow.until('store AttentionGames', 'int 1');
    // The progress as a file, from the settings screen, made into other progress: 300 trainings
    // and one row.
    const toSettings = async (window) => {
      await window.tap('/Settings');
      await window.until('screen', 'Settings');
      await window.until('shown /EntryOverlay', 'false');
    };
    await toSettings(firstWindow);
    const [download] =
        await Promise.all([first.waitForEvent('download'), firstWindow.tap('/Files/SaveFile')]);
    const progress = JSON.parse(fs.readFileSync(await download.path(), 'utf8'));
    progress.keys.AttentionGames = 300;
    progress.history = [
      {screen: 'Attention_1', time: 1766530000, result: 9, points: 9, experience: 9},
    ];
    const document = JSON.stringify(progress);
    await firstWindow.tap('/Back');
    await firstWindow.until('screen', 'MainMenu');

    // The second tab says so and starts nothing.
    const second = await opened();
    await notice(second, kAnotherTab);
    assert.strictEqual(await second.evaluate(() => window.sharik.frames), 0, 'the second tab plays');
    await second.screenshot({path: path.join(shotsDir, 'two-tabs-another-tab.png')});

    // Played here, it starts on what the first wrote, and the first is taken over.
    await second.bringToFront();
    await second.click('#notice button');
    await playing(second);
    const secondWindow = queryWindow(second);
    await secondWindow.until('store AttentionGames', 'int 1');
    assert.strictEqual(await rows(second), 1, 'the first tab\'s training');
    await notice(first, kTakenOver);
    await first.screenshot({path: path.join(shotsDir, 'two-tabs-taken-over.png')});
    await stopped(first);
    await train(second);
    await secondWindow.until('store AttentionGames', 'int 2');

    // The first tab writes nothing more, even a progress file that reaches it now.
    const before = await stored(second);
    await first.evaluate((text) => {
      const bytes = new TextEncoder().encode(text);
      const copy = Module._malloc(bytes.length + 1);
      Module.HEAPU8.set(bytes, copy);
      Module._sharik_import_progress(copy, bytes.length);
    }, document);
    assert.strictEqual(await stored(second), before, 'the taken-over tab wrote');

    // Played there again, the first tab starts on the second's trainings and adds its own.
    await first.bringToFront();
    await first.click('#notice button');
    await playing(first);
    await firstWindow.until('store AttentionGames', 'int 2');
    assert.strictEqual(await rows(first), 2, 'the trainings of both tabs');
    await notice(second, kTakenOver);
    await train(first);
    await firstWindow.until('store AttentionGames', 'int 3');

    // An import in one tab stands once the other plays on.
    await first.bringToFront();
    await toSettings(firstWindow);
    const [chooser] = await Promise.all([first.waitForEvent('filechooser'),
                                         firstWindow.tap('/Files/OpenFile')]);
    await chooser.setFiles(
        {name: 'progress.json', mimeType: 'application/json', buffer: Buffer.from(document)});
    await firstWindow.until('store AttentionGames', 'int 300');
    await second.bringToFront();
    await second.click('#notice button');
    await playing(second);
    await secondWindow.until('store AttentionGames', 'int 300');
    await train(second);
    await secondWindow.until('store AttentionGames', 'int 301');
    assert.strictEqual(await rows(second), 2, 'the imported row and the training after it');
    await first.close();
    await second.close();

    // Without Web Locks, the tab opened last holds the save.
    const bare = await newPhone();
    await bare.addInitScript(() => delete Navigator.prototype.locks);
    const older = await bare.newPage();
    older.on('pageerror', (error) => errors.push(error.message));
    await older.goto(url);
    await playing(older);
    const newer = await bare.newPage();
    newer.on('pageerror', (error) => errors.push(error.message));
    await newer.goto(url);
    await playing(newer);
    await notice(older, kTakenOver);
    await stopped(older);

    assert.deepStrictEqual(errors, [], 'errors on the page');
    console.log(`two tabs test: passed (screenshots in ${shotsDir})`);
  } finally {
    await browser.close();
    server.close();
  }
}

const guard = setTimeout(() => fail('gave up after three minutes'), 180000);
main().then(() => clearTimeout(guard), (error) => fail(error.stack || error.message));
