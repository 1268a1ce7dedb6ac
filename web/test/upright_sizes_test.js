// Every screen on a larger phone and a tablet held upright: node upright_sizes_test.js PAGE_DIR SCREENSHOT_DIR
// At 430 x 932 and 768 x 1024 CSS pixels, in Russian and in English, a fresh page is walked
// through every screen by taps placed where the turned field shows each button (worked out
// here, not asked of the game): the chooser and its skills' tabs, the boosters panel, the
// statistics, the progress screen, the achievements and a medal's hint, the settings. The
// keyboard reaches the game too: the first Tab lands on Play and Enter opens the chooser. The
// game's state is read only through the test build's read-only query window. A screenshot of
// each screen goes to SCREENSHOT_DIR.
'use strict';
const fs = require('fs');
const path = require('path');
const {serve} = require('../server/serve.js');
const {collectErrors, launchFreshPhones, turnedWindow} = require('./browser.js');

function fail(message) {
  console.error(`upright sizes test: ${message}`);
  process.exit(1);
}

const [pageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !shotsDir) fail('usage: node upright_sizes_test.js PAGE_DIR SCREENSHOT_DIR');

const kSizes = [{width: 430, height: 932}, {width: 768, height: 1024}];

// One phone of `size` in `lang`, from the main menu through every screen and back.
async function walk(newPhone, url, size, lang, errors) {
  const context = await newPhone({viewport: size});
  const page = await context.newPage();
  collectErrors(page, errors);
  const {until, placeOf, faded, open} = turnedWindow(page, () => size);
  // A tap where the turned field shows the target, which must be on the page.
  const tap = async (target) => {
    const at = await placeOf(target);
    if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height) {
      throw new Error(`${target} is off the page at ${at.x}, ${at.y}`);
    }
    await page.touchscreen.tap(at.x, at.y);
  };
  const name = `${size.width}x${size.height}-${lang}`;
  const shot = (what) =>
      page.screenshot({path: path.join(shotsDir, `upright-${name}-${what}.png`)});

  await page.goto(`${url}?ads-fill=no`);
  await page.waitForFunction(
      () => window.sharik && window.sharik.frames > 0, null, {timeout: 15000});
  await until('screen', 'MainMenu');
  await faded();
  if (lang === 'en') {
    await tap('/Language');
    await until('store Lang', 'string "en"');
  }
  await shot('menu');

  // The keyboard: two frames on, a key pressed has been taken in and acted on.
  await page.keyboard.press('Tab');
  await until('focus', '/Play');
  await page.keyboard.press('Enter');
  await until('screen', 'ChooseGame');
  await faded();
  await shot('chooser');
  await tap('/Tabs/Attention');
  await until('shown /Attention/Attention_1', 'true');
  await shot('chooser-attention');
  await tap('/Boosters');
  await until('shown /BoostersPanel', 'true');
  await shot('boosters');
  await tap('/BoostersPanel/Close');
  await until('shown /BoostersPanel', 'false');
  await open('/Back', 'MainMenu');

  await open('/Statistics', 'Statistics');
  await shot('statistics');
  await open('/Progress', 'Progress');
  await tap('/Tabs/Speed');
  await until('shown /Speed/Speed_1', 'true');
  await shot('progress');
  await open('/Back', 'Statistics');
  await open('/Back', 'MainMenu');

  await open('/Achievements', 'Achievements');
  await shot('achievements');
  await tap('/SpeedAchievement');
  await until('shown /HintPanel', 'true');
  await shot('achievement-hint');
  await tap('/HintPanel/Close');
  await until('shown /HintPanel', 'false');
  await open('/Back', 'MainMenu');

  await open('/Settings', 'Settings');
  await shot('settings');
  await open('/Back', 'MainMenu');
  await context.close();
}

async function main() {
  const server = await serve(pageDir, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const {browser, newPhone} = await launchFreshPhones();
  const errors = [];
  fs.mkdirSync(shotsDir, {recursive: true});
  const started = Date.now();
  try {
    for (const size of kSizes) {
      for (const lang of ['ru', 'en']) {
        console.log(`upright sizes test: ${((Date.now() - started) / 1000).toFixed(1)} s: ` +
                    `${size.width} x ${size.height}, ${lang}`);
        await walk(newPhone, url, size, lang, errors);
      }
    }
    if (errors.length) throw new Error(`errors on the page: ${errors.join('; ')}`);
    console.log(`upright sizes test: passed (screenshots in ${shotsDir})`);
  } finally {
    await browser.close();
    server.close();
  }
}

const guard = setTimeout(() => fail('gave up after three minutes'), 180000);
main().then(() => clearTimeout(guard), (error) => fail(error.stack || error.message));
