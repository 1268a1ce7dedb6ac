// The page's progress files: node progress_files_test.js PAGE_DIR SCREENSHOT_DIR
// From the main menu's gear to the settings screen by taps; "Export" downloads a document
// of the game's own; a damaged one chosen with "Import" is refused with nothing changed, a
// deeply nested one is no progress file, and one that the full storage cannot take is kept
// nowhere; the downloaded one, changed by hand and without some keys, is taken in whole (the
// keys it lacks at their first-run values, said in one line) and outlives a reload. The game's
// state is read only through the page's read-only query window. Screenshots go to SCREENSHOT_DIR.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {serve} = require('../server/serve.js');
const {emptyStorage, fillStorage, launchFreshPhones, queryWindow} = require('./browser.js');

function fail(message) {
  console.error(`progress files test: ${message}`);
  process.exit(1);
}

const [pageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !shotsDir) fail('usage: node progress_files_test.js PAGE_DIR SCREENSHOT_DIR');

async function main() {
  const server = await serve(pageDir, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const {browser, newPhone} = await launchFreshPhones();
  const errors = [];
  try {
    const context = await newPhone();
    const page = await context.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    fs.mkdirSync(shotsDir, {recursive: true});

    const {query, one, until, tap} = queryWindow(page);
    const toSettings = async () => {
      await page.waitForFunction(() => window.sharik && window.sharik.frames > 0);
      await tap('/Settings');
      await until('screen', 'Settings');
      await until('shown /Files/SaveFile', 'true');
      await until('shown /Files/OpenFile', 'true');
      await until('shown /EntryOverlay', 'false');  // the screen has faded in
    };
    const choose = async (text) => {
      const [chooser] =
          await Promise.all([page.waitForEvent('filechooser'), tap('/Files/OpenFile')]);
      await chooser.setFiles(
          {name: 'progress.json', mimeType: 'application/json', buffer: Buffer.from(text)});
    };

    await page.goto(url);
    await toSettings();
    await until('text /Files/Caption', '"Файл прогресса"');

    const [download] = await Promise.all([page.waitForEvent('download'), tap('/Files/SaveFile')]);
    assert.strictEqual(download.suggestedFilename(), 'sharik-progress.json');
    const saved = JSON.parse(fs.readFileSync(await download.path(), 'utf8'));
    assert.strictEqual(saved.game, 'sharik');
    assert.strictEqual(saved.version, 1);
    assert.strictEqual(saved.keys.Lang, 'ru', 'the first-run language is in the document');
    assert.deepStrictEqual(saved.history, []);
    await until('text /Files/Transfer', '"Прогресс сохранён в файл"');
    await page.screenshot({path: path.join(shotsDir, 'settings-files-ru.png')});

    await choose('{"game": "sharik", "version": 1, "keys": {"Lang": "en"}, "history": [');
    await until('text /Files/Transfer', '"Этот файл не подходит. Прогресс не изменился."');
    assert.strictEqual(await one('store Lang'), 'string "ru"', 'a refused file changed nothing');

    // Nested far deeper than a progress document goes: no progress file at all.
    await choose(
        '{"game": "sharik", "version": 1, "keys": {"Lang": ' +
        '['.repeat(200000) + ']'.repeat(200000) + '}, "history": []}');
    await until('text /Files/Transfer', '"Это не файл прогресса. Прогресс не изменился."');
    assert.strictEqual(await one('store Lang'), 'string "ru"', 'a nested file changed nothing');
    await page.screenshot({path: path.join(shotsDir, 'settings-files-not-progress-ru.png')});

    // A good file that the full storage can take only part of: none of it is kept, neither in
    // the game nor in the storage.
    assert.ok(await fillStorage(page) > 0, 'the storage was filled');
    const large = JSON.parse(JSON.stringify(saved));
    large.keys.Lang = 'en';
    for (let regime = 1; regime <= 6; ++regime) {
      for (let i = 0; i < 600; ++i) {
        large.history.push({
          screen: `Speed_${regime}`,
          time: 1766530000 + i,
          result: 20,
          points: 19,
          experience: 19
        });
      }
    }
    await choose(JSON.stringify(large));
    await until('text /Files/Transfer', '"Не удалось записать прогресс из файла. Ничего не изменилось."');
    await page.screenshot({path: path.join(shotsDir, 'settings-files-unsaved-ru.png')});
    assert.strictEqual(await one('store Lang'), 'string "ru"', 'a file not kept changed the game');
    await page.reload();
    await toSettings();
    assert.strictEqual(
        await one('store Lang'), 'string "ru"', 'a file not kept changed the storage');
    assert.deepStrictEqual(await query('history Speed_1'), [], 'a file not kept left rows');
    await emptyStorage(page);

    saved.keys.Lang = 'en';
    saved.keys.SpeedLevel = 7;
    saved.history.push(
        {screen: 'Speed_2', time: 1766530000, result: 14, points: 13, experience: 13});
    // As from an older game: without the progress block's guard, a record and another key.
    for (const key of ['ReactLevel', 'R1Best', 'ExpBoostMult']) delete saved.keys[key];
    const completed = page.waitForEvent(
        'console', (message) => message.text().startsWith('sharik: the document lacked'));
    await choose(JSON.stringify(saved));
    await until('text /Files/Transfer', '"Progress loaded from file"');
    assert.strictEqual(
        (await completed).text(),
        'sharik: the document lacked 3 keys ("ReactLevel", "R1Best", ...), now at their ' +
            'first-run values');
    await until('first-run-keys', 'exact');
    await until('store ReactLevel', 'int 1');
    await until('store R1Best', 'float 2610');
    await until('history Speed_2', '14 13 13');
    // The screen opened again speaks the imported language.
    await until('screen', 'Settings');
    await until('text /Title', '"Settings"');
    await until('text /Files/Caption', '"Progress file"');
    await until('shown /EntryOverlay', 'false');  // the screen opened again has faded in
    await page.screenshot({path: path.join(shotsDir, 'settings-files-en.png')});

    await page.reload();
    await toSettings();
    await until('history Speed_2', '14 13 13');
    // The main menu that the reload started kept what was imported.
    await until('store Lang', 'string "en"');
    await until('store SpeedLevel', 'int 7');
    await until('first-run-keys', 'exact');
    assert.deepStrictEqual(errors, [], 'errors on the page');
    console.log('1 passed, 0 failed');
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => fail(error.stack || String(error)));
