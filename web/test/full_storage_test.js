// A training finished while the browser's storage is full: node full_storage_test.js PAGE_DIR
// SCREENSHOT_DIR. A phone-like headless Chromium plays an attention training on a page whose
// local storage is full: the result panel tells the player that the result is not saved yet; a
// reload while the storage is still full keeps the training (the tab keeps it meanwhile); once
// there is room again, the next start writes it to the storage, and the tab keeps nothing more.
// The game's state is read only through the page's read-only query window. Screenshots go to
// SCREENSHOT_DIR.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {serve} = require('../server/serve.js');
const {emptyStorage, fillStorage, launchFreshPhones, playAttention, queryWindow} =
    require('./browser.js');

function fail(message) {
  console.error(`full storage test: ${message}`);
  process.exit(1);
}

const [pageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !shotsDir) fail('usage: node full_storage_test.js PAGE_DIR SCREENSHOT_DIR');

async function main() {
  const server = await serve(pageDir, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const {browser, newPhone} = await launchFreshPhones();
  const errors = [];
  fs.mkdirSync(shotsDir, {recursive: true});
  try {
    const context = await newPhone();
    const page = await context.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    const {query, one, until, tap} = queryWindow(page);
    const started = async () => {
      await page.waitForFunction(() => window.sharik && window.sharik.frames > 0);
      await until('screen', 'MainMenu');
      await until('shown /EntryOverlay', 'false');
    };
    // What the game holds of the training, and what the storage and the tab keep of it.
    const training = async () => {
      const rows = [];
      for (let regime = 1; regime <= 4; ++regime) {
        for (const row of await query(`history Attention_${regime}`)) rows.push(`${regime} ${row}`);
      }
      return {games: await one('store AttentionGames'), rows};
    };
    const kept = () => page.evaluate(() => ({
      games: localStorage.getItem('sharik.AttentionGames'),
      history: localStorage.getItem('sharik-history') || '',
      tab: Object.keys(sessionStorage).filter((key) => key.startsWith('sharik-unsaved:')).sort(),
    }));

    // The first start's keys are in; then the storage fills up, and a training is played.
    await page.goto(url);
    await started();
    assert.ok(await fillStorage(page) > 0, 'the storage was filled');
    await tap('/Today/Attention');
    await until('screen', (await query('today'))[2].split(' ')[0]);
    await playAttention(page);
    await until('text /ResultPanel/ShareLine',
                JSON.stringify('Результат пока не сохранён: игра попробует ещё раз'));
    await page.screenshot({path: path.join(shotsDir, 'full-storage-panel-ru.png')});
    const played = await training();
    assert.strictEqual(played.games, 'int 1');
    assert.strictEqual(played.rows.length, 1);
    const full = await kept();
    assert.strictEqual(full.games, 'i:0', 'the storage took the training');
    assert.deepStrictEqual(full.tab, ['sharik-unsaved:sharik-history', 'sharik-unsaved:sharik.'],
                           'what the tab keeps');

    // A reload while the storage is still full keeps the training.
    await page.reload();
    await started();
    assert.deepStrictEqual(await training(), played, 'the reload lost the training');

    // With room again, the next start writes it, and the tab keeps nothing more.
    await emptyStorage(page);
    await page.reload();
    await started();
    assert.deepStrictEqual(await training(), played);
    const written = await kept();
    assert.strictEqual(written.games, 'i:1');
    assert.match(written.history, /^Attention_[1-4] \d+ /m);
    assert.deepStrictEqual(written.tab, [], 'the tab keeps what the storage holds');

    assert.deepStrictEqual(errors, [], 'errors on the page');
    console.log(`full storage test: passed (screenshots in ${shotsDir})`);
  } finally {
    await browser.close();
    server.close();
  }
}

const guard = setTimeout(() => fail('gave up after three minutes'), 180000);
main().then(() => clearTimeout(guard), (error) => fail(error.stack || error.message));
