// The day's card and a shared result on the page: node today_share_test.js PAGE_DIR SCREENSHOT_DIR
// A phone-like headless Chromium opens the page on a history of two days on which every regime
// 1 to 4 of each skill was played: the main menu's card shows the streak of those two days; a tap
// on its attention entry starts that regime, played by taps on its balls; the result panel's
// share button downloads the picture (a PNG file of the picture's size) where the browser has no
// Web Share, and hands the file to Web Share where it has one; the page opened again shows the
// entry ticked, the statistics screen the streak and the progress screen the form. In Russian, then in English. The game's state is read only through the page's
// read-only query window. Screenshots, and the shared pictures, go to SCREENSHOT_DIR.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {serve} = require('../server/serve.js');
const {launchFreshPhones, playAttention, queryWindow} = require('./browser.js');

function fail(message) {
  console.error(`today and share test: ${message}`);
  process.exit(1);
}

const [pageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !shotsDir) fail('usage: node today_share_test.js PAGE_DIR SCREENSHOT_DIR');

// The stored history: regimes 1 to 4 of every skill at noon, two and one days ago, by the
// browser's clock and time zone: it runs in the page (the test's own zone is not the phone's).
function twoPlayedDays() {
  const rows = [];
  for (const daysAgo of [2, 1]) {
    const noon = new Date();
    noon.setDate(noon.getDate() - daysAgo);
    noon.setHours(12, 0, 0, 0);
    const time = Math.floor(noon.getTime() / 1000);
    for (const skill of ['Reaction', 'Speed', 'Attention']) {
      for (let regime = 1; regime <= 4; ++regime) {
        const result = skill === 'Reaction' ? 0.3 : 20;
        rows.push(`${skill}_${regime} ${time} ${result} 10 10`);
      }
    }
  }
  return rows.join('\n') + '\n';
}

// A PNG file's size from its header.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  assert.strictEqual(bytes.subarray(1, 4).toString('latin1'), 'PNG', `${file} is no PNG file`);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

async function main() {
  const server = await serve(pageDir, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const {browser, newPhone} = await launchFreshPhones();
  const errors = [];
  try {
    // Fourteen hours east of UTC, where the local date is not UTC's for ten hours a day: the
    // page's days are the browser's local ones.
    const context = await newPhone({timezoneId: 'Pacific/Kiritimati'});
    const page = await context.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    let navigations = 0;
    page.on('framenavigated', () => ++navigations);
    fs.mkdirSync(shotsDir, {recursive: true});

    const {query, one, until, tap} = queryWindow(page);
    // Opens a screen by its button and waits for its fade-in.
    const open = async (button, screen) => {
      await tap(button);
      await until('screen', screen);
      await until('shown /EntryOverlay', 'false');
    };
    const shot = (name) => page.screenshot({path: path.join(shotsDir, name)});

    // The game's first start makes its keys; then the language and the history are put in.
    await page.goto(url);
    await page.waitForFunction(() => window.sharik && window.sharik.frames > 0);
    for (const [language, suffix] of [['ru', 'ru'], ['en', 'en']]) {
      await page.evaluate(([lang, rows]) => {
        localStorage.setItem('sharik.Lang', `s:${lang}`);
        localStorage.setItem('sharik-history', rows);
      }, [language, await page.evaluate(twoPlayedDays)]);
      await page.reload();
      await page.waitForFunction(() => window.sharik && window.sharik.frames > 0);
      await until('shown /EntryOverlay', 'false');
      assert.strictEqual(await one('streak'), '2 2', 'the two played days make a streak');
      const today = await query('today');
      assert.deepStrictEqual(today.map((line) => line.split(' ')[1]), ['open', 'open', 'open']);
      const attention = today[2].split(' ')[0];
      assert.match(attention, /^Attention_[1-4]$/, 'the card offers an open attention regime');
      await shot(`today-menu-${suffix}.png`);

      // The card's attention entry starts its regime, played by taps on its balls.
      await tap('/Today/Attention');
      await until('screen', attention);
      await playAttention(page);
      await until('shown /ResultPanel/Share', 'true');

      // Without Web Share the picture is downloaded.
      await page.evaluate(() => {
        delete Navigator.prototype.share;
        delete Navigator.prototype.canShare;
      });
      const downloadCame = page.waitForEvent('download', {timeout: 60000});
      downloadCame.catch(() => {});  // awaited below; a failure before then is the one told
      await tap('/ResultPanel/Share');
      await page.waitForFunction(() => window.sharik.query('shared').length > 0, null,
                                 {polling: 'raf', timeout: 15000})
          .catch(async () => {
            await shot(`share-missed-${suffix}.png`);
            throw new Error(`the game took no share from the tap (on ${await one('screen')}, ` +
                            `the panel shown: ${await one('shown /ResultPanel')}, ` +
                            `navigations ${navigations})`);
          });
      const download = await downloadCame.catch((error) => {
        throw new Error(`the game shared, but no download came: ${error.message}`);
      });
      const name = download.suggestedFilename();
      assert.match(name, /^sharik-\d{8}-\d{6}\.png$/);
      const localDate = await page.evaluate(() => {
        const now = new Date();
        return String(now.getFullYear()) + String(now.getMonth() + 1).padStart(2, '0') +
            String(now.getDate()).padStart(2, '0');
      });
      assert.strictEqual(name.slice(7, 15), localDate, 'the picture is named by the local date');
      const picture = path.join(shotsDir, `share-picture-${suffix}.png`);
      await download.saveAs(picture);
      assert.deepStrictEqual(pngSize(picture), [1200, 675], 'the picture\'s size');
      const downloaded = language === 'ru' ? `Картинка скачана: ${name}` : `Picture downloaded: ${name}`;
      await until('text /ResultPanel/ShareLine', JSON.stringify(downloaded));
      assert.strictEqual((await query('shared'))[0], name, 'the picture shared is the one downloaded');
      await shot(`share-panel-${suffix}.png`);

      // With Web Share the file goes to it.
      await page.evaluate(() => {
        navigator.canShare = (data) => Boolean(data && data.files && data.files.length === 1);
        navigator.share = (data) => {
          window.sharedFiles = data.files.map((file) => [file.name, file.type, file.size]);
          return Promise.resolve();
        };
      });
      await tap('/ResultPanel/Share');
      await page.waitForFunction(() => window.sharedFiles !== undefined);
      const [[sharedName, type, size]] = await page.evaluate(() => window.sharedFiles);
      assert.match(sharedName, /^sharik-\d{8}-\d{6}\.png$/);
      assert.strictEqual(type, 'image/png');
      assert.ok(size > 10000, `a shared picture of ${size} bytes`);
      await until(
          'text /ResultPanel/ShareLine',
          JSON.stringify(language === 'ru' ? 'Картинка готова: выберите, куда её отправить'
                                           : 'Picture ready: choose where to send it'));

      // Back on the main menu the attention entry is ticked, and the statistics and progress
      // screens show the streak and the form.
      // The page opens again on the main menu (no interstitial in the way), the attention
      // entry ticked, as the stored history says.
      await page.reload();
      await page.waitForFunction(() => window.sharik && window.sharik.frames > 0);
      await until('shown /EntryOverlay', 'false');
      assert.strictEqual((await query('today'))[2], `${attention} done`);
      await shot(`today-menu-done-${suffix}.png`);
      await open('/Statistics', 'Statistics');
      assert.strictEqual(await one('text /Counters/Value7'), '"2"');
      await shot(`today-statistics-${suffix}.png`);
      await open('/Progress', 'Progress');
      await until('value ProgressController.regime', JSON.stringify(attention));
      assert.strictEqual(await one('shown /Board/Form'), 'true');
      await shot(`today-progress-${suffix}.png`);
    }

    assert.deepStrictEqual(errors, [], 'errors on the page');
    console.log(`today and share test: passed (screenshots in ${shotsDir})`);
  } finally {
    await browser.close();
    server.close();
  }
}

const guard = setTimeout(() => fail('gave up after three minutes'), 180000);
main().then(() => clearTimeout(guard), (error) => fail(error.stack || error.message));
