// The page edge to edge: node shapes_test.js PAGE_DIR SCREENSHOT_DIR
// On phones of 844 x 390, 932 x 430 and 1024 x 768 CSS pixels (three device pixels each), in
// both languages: the backdrop and a panel's shade reach every edge of the canvas, the corner
// buttons (the language, the chooser's Back and Boosters, a training's Menu) stand in the
// page's corners as far in as they stand in the field's and answer a tap where they are drawn,
// and a notch's safe area (env(safe-area-inset-*), here set by the test) moves them inside it.
// A first training's result panel (its shade, its new records' moment) and the ad card's cover
// reach every edge too. The game's state is read only through the page's read-only query
// window. Screenshots go to SCREENSHOT_DIR.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {serve} = require('../server/serve.js');
const {collectErrors, kPhone, launchFreshPhones, queryWindow, toPage, unitOn} = require('./browser.js');

function fail(message) {
  console.error(`shapes test: ${message}`);
  process.exit(1);
}

const [pageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !shotsDir) fail('usage: node shapes_test.js PAGE_DIR SCREENSHOT_DIR');

const kSizes = [{width: 844, height: 390}, {width: 932, height: 430}, {width: 1024, height: 768}];
const kFieldHalfWidth = 5 * 16 / 9;
const kBackground = [28, 36, 58];
const kShaded = [15, 20, 34];  // a panel's shade over the background
// The corner buttons' outer edges in the field's own view, in world units from the field's
// edges: each keeps as far from the page's corner.
// Each with its size in units.
const kLanguage = {path: '/Language', size: [1.5, 1.13]};
const kLanguageIn = {left: kFieldHalfWidth - 8.25, top: 5 - 4.2 - 1.13 / 2};
const kBoosters = {path: '/Boosters', size: [2.6, 1.13]};
const kBoostersIn = {right: kFieldHalfWidth - 8.5, bottom: 5 - 4.18 - 1.13 / 2};
const kBack = {path: '/Back', size: [2.6, 1.13]};
const kBackIn = {left: kBoostersIn.right, bottom: kBoostersIn.bottom};
const kMenu = {path: '/Menu', size: [1.44, 1.13]};
const kMenuIn = {left: kFieldHalfWidth - 8.65, top: 5 - 4.18 - 1.13 / 2};

async function main() {
  const server = await serve(pageDir, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const {browser, newPhone} = await launchFreshPhones();
  const errors = [];
  fs.mkdirSync(shotsDir, {recursive: true});
  const started = Date.now();
  const step = (text) =>
      console.log(`shapes test: ${((Date.now() - started) / 1000).toFixed(1)} s: ${text}`);
  try {
    // One phone of a size, its notch given as CSS pixels on each side (none by default).
    const open = async (size, notch) => {
      const context = await newPhone({viewport: size});
      const page = await context.newPage();
      collectErrors(page, errors);
      if (notch) {
        // Through the element's own style: the page's policy lets no style element in.
        await page.addInitScript((sides) => {
          document.addEventListener('DOMContentLoaded', () => {
            document.getElementById('safe-area').style.setProperty('padding', sides, 'important');
          });
        }, notch);
      }
      const {one, until, tap} = queryWindow(page, size);
      const scale = unitOn(size);
      const placeOf = async (target) => {
        const [x, y] = (await one(`position ${target}`)).split(' ').map(Number);
        return {x, y};
      };
      // A button's box on the page, in CSS pixels, from its place and its size in units.
      const boxOf = async (target, w, h) => {
        const at = await placeOf(target);
        const topLeft = toPage(at.x - w / 2, at.y + h / 2, size);
        return {
          left: topLeft.x,
          top: topLeft.y,
          right: size.width - (topLeft.x + w * scale),
          bottom: size.height - (topLeft.y + h * scale),
        };
      };
      const pixel = (x, y) => page.evaluate(
          ([px, py]) => Array.from(
              document.getElementById('canvas').getContext('2d').getImageData(px, py, 1, 1).data)
              .slice(0, 3),
          [x, y]);
      const near = (got, wanted, what) => assert.ok(
          got.every((channel, i) => Math.abs(channel - wanted[i]) <= 2),
          `${what}: ${got} is not ${wanted}`);
      // The canvas's four corner pixels.
      const corners = async (wanted, what) => {
        const w = size.width * kPhone.ratio;
        const h = size.height * kPhone.ratio;
        for (const [x, y] of [[1, 1], [w - 2, 1], [1, h - 2], [w - 2, h - 2]]) {
          near(await pixel(x, y), wanted, `${what} at (${x}, ${y})`);
        }
      };
      const shot = (name) =>
          page.screenshot({path: path.join(shotsDir, `shapes-${size.width}x${size.height}-${name}.png`)});
      const faded = () => until('shown /EntryOverlay', 'false');
      await page.goto(url);
      await page.waitForFunction(
          () => window.sharik && window.sharik.frames > 0, null, {timeout: 15000});
      await until('screen', 'MainMenu');
      await faded();
      // A button as far from the page's sides as `inField` says (in units), and `notch` CSS
      // pixels more on a side that the safe area moves in.
      const keepsTo = async (button, inField, what, notch = {}) => {
        const box = await boxOf(button.path, ...button.size);
        for (const [side, units] of Object.entries(inField)) {
          const wanted = (notch[side] || 0) + units * scale;
          assert.ok(
              Math.abs(box[side] - wanted) < 1.5,
              `${what} from the ${side}: ${box[side].toFixed(1)} px, not ${wanted.toFixed(1)}`);
        }
      };
      return {context, one, until, tap, keepsTo, corners, shot, faded};
    };

    // Each size on a phone of its own, side by side: the trainings' waits overlap.
    const throughSize = async (size) => {
      step(`${size.width} x ${size.height}: the menus, the chooser and a training in both languages`);
      const phone = await open(size);
      const {one, until, tap, keepsTo, corners, shot, faded} = phone;
      for (const lang of ['ru', 'en']) {
        assert.strictEqual(await one('store Lang'), `string "${lang}"`);
        await corners(kBackground, 'the main menu\'s backdrop');
        await keepsTo(kLanguage, kLanguageIn, 'the language button');
        await shot(`menu-${lang}`);
        await tap('/Play');
        await until('screen', 'ChooseGame');
        await faded();
        await keepsTo(kBoosters, kBoostersIn, 'the boosters button');
        await shot(`chooser-${lang}`);
        await tap('/Boosters');
        await until('shown /BoostersPanel', 'true');
        await corners(kShaded, 'the boosters panel\'s shade');
        await shot(`boosters-${lang}`);
        await tap('/BoostersPanel/Close');
        await until('shown /BoostersPanel', 'false');
        if (lang === 'ru') {
          await tap('/Reaction/Reaction_1');
          await until('screen', 'Reaction_1');
          await faded();
          await keepsTo(kMenu, kMenuIn, 'the training\'s Menu');
          await until('value StartTextController.start_game', 'true', 8000);
          await shot('training-ru');
          // A whole training, the first: its records are new, and the level waits.
          for (let attempt = 1; attempt <= 10; ++attempt) {
            await until('colour /Ball', 'yellow', 8000);
            await tap('/Ball');
            await until('value ReactionGame_1.counter', String(attempt), 2000);
          }
          await until('shown /ResultPanel', 'true', 3000);
          await until('shown /ResultPanel/NewRecordMark', 'true', 3000);
          await corners(kShaded, 'the result panel\'s shade');
          await shot('result-ru');
          await tap('/ResultPanel/Menu');
          await until('screen', 'ChooseGame');
          await faded();
        }
        await tap('/Back');
        await until('screen', 'MainMenu');
        await faded();
        if (lang === 'ru') {
          await tap('/Language');
          await until('store Lang', 'string "en"');
          await faded();
        }
      }
      await phone.context.close();
      step(`${size.width} x ${size.height}: done`);
    };

    const throughNotch = async () => {
      step('844 x 390 with a notch of 47 CSS pixels on the left and a bar of 21 below');
      const notched = await open({width: 844, height: 390}, '0px 0px 21px 47px');
      const notch = {left: 47, bottom: 21};
      const {until, tap, keepsTo, corners, shot, faded} = notched;
      await keepsTo(kLanguage, kLanguageIn, 'the language button past the notch', notch);
      await corners(kBackground, 'the backdrop under the notch');
      await shot('notch-menu-ru');
      await tap('/Play');
      await until('screen', 'ChooseGame');
      await faded();
      await keepsTo(kBack, kBackIn, 'the chooser\'s Back past the notch and over the bar', notch);
      await shot('notch-chooser-ru');

      step('the ad card\'s cover reaches every edge; its Skip answers a tap');
      await tap('/Boosters');
      await until('shown /BoostersPanel', 'true');
      await until('enabled /BoostersPanel/Video', 'true', 15000);
      await tap('/BoostersPanel/Video');
      await until('shown AdCard.cover', 'true', 10000);
      // The cover (8, 10, 16 at 0.94) over the panel's shade.
      await corners([8, 11, 17], 'the ad card\'s cover');
      await shot('notch-ad-card');
      await tap('AdCard.skip');
      await until('shown AdCard.cover', 'false');
      await notched.context.close();
    };
    await Promise.all([...kSizes.map(throughSize), throughNotch()]);

    assert.deepStrictEqual(errors, [], 'errors on the page');
    console.log(`shapes test: passed (screenshots in ${shotsDir})`);
  } finally {
    await browser.close();
    server.close();
  }
}

const guard = setTimeout(() => fail('gave up after three minutes'), 180000);
main().then(() => clearTimeout(guard), (error) => fail(error.stack || error.message));
