// The page on a phone held upright: node upright_test.js PAGE_DIR SCREENSHOT_DIR
// On a phone of 390 x 844 CSS pixels (three device pixels each) held upright, the field is
// turned a quarter turn: its long side runs down the page. The test works out for itself where
// a world point is seen on the page, turned (the world's x down the page, its y to the right)
// or not, and taps there: the main menu and the settings (laid out for the page's shape, their
// buttons a page's width), the statistics and the achievements (a medal's hint opened and
// closed), each also sideways, the chooser's skill tabs, then a first training of each
// skill (Reaction_1, Speed_1, Attention_1) played by taps on its balls, the progress
// screen's tabs and chips, the phone turned sideways and back during the
// reaction training, which goes on where it was. The game's state is read only through the
// page's read-only query window. Screenshots go to SCREENSHOT_DIR, upright and sideways.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {serve} = require('../server/serve.js');
const {collectErrors, launchFreshPhones, turnedWindow} = require('./browser.js');

function fail(message) {
  console.error(`upright test: ${message}`);
  process.exit(1);
}

const [pageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !shotsDir) fail('usage: node upright_test.js PAGE_DIR SCREENSHOT_DIR');

const kUpright = {width: 390, height: 844};
const kSideways = {width: 844, height: 390};

async function main() {
  const server = await serve(pageDir, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const {browser, newPhone} = await launchFreshPhones();
  const errors = [];
  fs.mkdirSync(shotsDir, {recursive: true});
  const started = Date.now();
  const step = (text) =>
      console.log(`upright test: ${((Date.now() - started) / 1000).toFixed(1)} s: ${text}`);
  try {
    const context = await newPhone({viewport: kUpright});
    const page = await context.newPage();
    collectErrors(page, errors);
    let size = kUpright;
    const {one, until, placeOf, tap, faded, open} = turnedWindow(page, () => size);
    const shot = (name) => page.screenshot({path: path.join(shotsDir, `upright-${name}.png`)});
    const hold = async (shape) => {
      size = shape;
      await page.setViewportSize(shape);
      // The corner's Menu or Back follows the page's shape within a frame.
      await page.waitForFunction(() => new Promise(requestAnimationFrame).then(() => true));
    };

    // From the main menu upright and back to it: the statistics, a row per skill over the
    // counters' panel, Progress and Back in the bottom corners; the achievements, two medals to
    // a row, a medal's hint opened and closed by taps; each screen sideways too.
    const statisticsAndAchievements = async (lang) => {
      await open('/Statistics', 'Statistics');
      const levels = [];
      for (const skill of ['Reaction', 'Speed', 'Attention']) {
        levels.push(await placeOf(`/${skill}/Level`));
      }
      assert.ok(levels[0].y < levels[1].y && levels[1].y < levels[2].y,
                'the skills one under another');
      assert.ok(levels.every((at) => Math.abs(at.x - levels[0].x) < 2),
                'the skills\' levels in a line');
      assert.ok((await placeOf('/Counters')).y > levels[2].y, 'the counters under the skills');
      await shot(`statistics-${lang}`);
      await hold(kSideways);
      await page.screenshot({path: path.join(shotsDir, `sideways-statistics-${lang}.png`)});
      await hold(kUpright);
      await open('/Progress', 'Progress');
      await open('/Back', 'Statistics');
      await open('/Back', 'MainMenu');

      await open('/Achievements', 'Achievements');
      const medals = [];
      for (const medal of ['Reaction', 'Speed', 'Attention']) {
        medals.push(await placeOf(`/${medal}Achievement`));
      }
      assert.ok(Math.abs(medals[0].y - medals[1].y) < 2 && medals[0].x < medals[1].x,
                'the first two medals side by side');
      assert.ok(medals[2].y > medals[0].y, 'the third medal on the next row');
      await shot(`achievements-${lang}`);
      await tap('/SpeedAchievement');
      await until('shown /HintPanel', 'true');
      await shot(`achievement-hint-${lang}`);
      await tap('/HintPanel/Close');
      await until('shown /HintPanel', 'false');
      await hold(kSideways);
      await page.screenshot({path: path.join(shotsDir, `sideways-achievements-${lang}.png`)});
      await tap('/AttentionAchievement');
      await until('shown /HintPanel', 'true');
      await page.screenshot({path: path.join(shotsDir, `sideways-achievement-hint-${lang}.png`)});
      await tap('/HintPanel/Close');
      await until('shown /HintPanel', 'false');
      await hold(kUpright);
      await open('/Back', 'MainMenu');
    };

    // No interstitial between the trainings: this test is about the page's shape.
    await page.goto(`${url}?ads-fill=no`);
    await page.waitForFunction(
        () => window.sharik && window.sharik.frames > 0, null, {timeout: 15000});
    await until('screen', 'MainMenu');
    await faded();

    step('the main menu upright: its buttons a column the page\'s width, the day\'s card under them');
    for (const button of ['/Play', '/Achievements', '/Statistics', '/Today/Speed']) {
      const at = await placeOf(button);
      assert.ok(Math.abs(at.x - kUpright.width / 2) < 2, `${button} in the page's middle: ${at.x}`);
    }
    const play = await placeOf('/Play');
    const card = await placeOf('/Today/Attention');
    assert.ok(card.y > play.y, 'the day\'s card under the buttons');
    await shot('menu-ru');
    await open('/Settings', 'Settings');
    await shot('settings-ru');
    await tap('/Switch_sound');
    await until('setting sound', 'off');
    await tap('/Switch_sound');
    await until('setting sound', 'on');
    await open('/Back', 'MainMenu');

    step('the statistics and the achievements upright, and sideways');
    await statisticsAndAchievements('ru');

    step('Reaction_1 upright, turned sideways and back during it');
    await open('/Play', 'ChooseGame');
    await shot('chooser-ru');
    await open('/Reaction/Reaction_1', 'Reaction_1');
    await until('value StartTextController.start_game', 'true', 8000);
    for (let attempt = 1; attempt <= 10; ++attempt) {
      await until('colour /Ball', 'yellow', 8000);
      if (attempt === 2) await shot('reaction-ru');
      if (attempt === 4) await hold(kSideways);
      if (attempt === 4) await page.screenshot({path: path.join(shotsDir, 'sideways-reaction-ru.png')});
      if (attempt === 7) await hold(kUpright);
      await tap('/Ball');
      await until('value ReactionGame_1.counter', String(attempt), 2000);
    }
    await until('shown /ResultPanel', 'true', 3000);
    assert.match(await one('store R1BestAve'), /^float 0\.\d+$/, 'a record below a second is stored');
    await shot('reaction-result-ru');
    await open('/ResultPanel/Menu', 'ChooseGame');

    step('Speed_1 upright from its skill\'s tab, every ball tapped while it shows');
    assert.strictEqual(await one('shown /Speed/Speed_1'), 'false', 'one skill\'s cards at a time');
    await tap('/Tabs/Speed');
    await until('shown /Speed/Speed_1', 'true');
    assert.strictEqual(await one('shown /Reaction/Reaction_1'), 'false');
    await shot('chooser-speed-ru');
    await open('/Speed/Speed_1', 'Speed_1');
    await until('value StartTextControllerSpeed.start_game', 'true', 8000);
    let shotTaken = false;
    while ((await one('shown /ResultPanel')) !== 'true') {
      for (const ball of ['/Field/Ball1', '/Field/Ball2', '/Field/Ball3']) {
        if ((await one(`shown ${ball}`)) !== 'true') continue;
        const at = await placeOf(ball);
        if (at.y < 0 || at.y > size.height) continue;  // resting below the view
        if (!shotTaken) {
          await shot('speed-ru');
          shotTaken = true;
        }
        await page.touchscreen.tap(at.x, at.y);
      }
    }
    const points = Number(await one('value SpeedPointsController.points'));
    assert.ok(points > 5, `the taps scored: ${points} points`);
    await open('/ResultPanel/Menu', 'ChooseGame');

    step('Attention_1 upright, its balls tapped one after another');
    // The tab chosen last is the one the chooser shows again.
    assert.strictEqual(await one('shown /Speed/Speed_1'), 'true');
    await tap('/Tabs/Attention');
    await until('shown /Attention/Attention_1', 'true');
    await open('/Attention/Attention_1', 'Attention_1');
    await until('value StartTextController.start_game', 'true', 8000);
    await shot('attention-ru');
    const ballsLeft = async () => Number(await one('count OnBallAttention'));
    for (let left = await ballsLeft(); left > 0; left = await ballsLeft()) {
      await tap('OnBallAttention#0');
      await page.waitForFunction(
          (before) => Number(window.sharik.query('count OnBallAttention')[0]) < before, left,
          {polling: 'raf'});
    }
    await until('shown /ResultPanel', 'true');
    assert.strictEqual(await one('value AttentionBallsCreate.counter'), '30');
    await shot('attention-result-ru');
    await open('/ResultPanel/Menu', 'ChooseGame');

    step('the boosters panel upright: its Close in its top right corner');
    await tap('/Boosters');
    await until('shown /BoostersPanel', 'true');
    const close = await placeOf('/BoostersPanel/Close');
    const use = await placeOf('/BoostersPanel/ExpUse');
    assert.ok(close.x > kUpright.width / 2 && close.y < use.y,
        `Close at the panel's top right: ${close.x}, ${close.y}`);
    await shot('boosters-ru');
    await tap('/BoostersPanel/Close');
    await until('shown /BoostersPanel', 'false');

    step('the progress upright: a skill\'s tab, then a regime\'s chip');
    await open('/Back', 'MainMenu');
    await open('/Statistics', 'Statistics');
    await open('/Progress', 'Progress');
    await tap('/Tabs/Speed');
    await until('shown /Speed/Speed_1', 'true');
    await tap('/Speed/Speed_1');
    await until('value ProgressController.regime', '"Speed_1"');
    await shot('progress-ru');
    await open('/Back', 'Statistics');
    await open('/Back', 'MainMenu');

    step('in English, upright and sideways');
    await tap('/Language');
    await until('store Lang', 'string "en"');
    await faded();
    await shot('menu-en');
    await open('/Settings', 'Settings');
    await shot('settings-en');
    await open('/Back', 'MainMenu');
    await statisticsAndAchievements('en');
    await open('/Settings', 'Settings');
    await hold(kSideways);
    await page.screenshot({path: path.join(shotsDir, 'sideways-settings-en.png')});
    await open('/Back', 'MainMenu');
    await page.screenshot({path: path.join(shotsDir, 'sideways-menu-en.png')});
    await open('/Play', 'ChooseGame');
    await page.screenshot({path: path.join(shotsDir, 'sideways-chooser-en.png')});
    await hold(kUpright);
    await shot('chooser-en');
    await open('/Back', 'MainMenu');
    await open('/Statistics', 'Statistics');
    await open('/Progress', 'Progress');
    await shot('progress-en');
    await hold(kSideways);
    await page.screenshot({path: path.join(shotsDir, 'sideways-progress-en.png')});

    assert.deepStrictEqual(errors, [], 'errors on the page');
    console.log(`upright test: passed (screenshots in ${shotsDir})`);
  } finally {
    await browser.close();
    server.close();
  }
}

const guard = setTimeout(() => fail('gave up after four minutes'), 240000);
main().then(() => clearTimeout(guard), (error) => fail(error.stack || error.message));
