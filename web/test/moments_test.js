// A new player's first minutes on a phone, and the moments that say "well done":
// node moments_test.js PAGE_DIR SCREENSHOT_DIR
// A phone-like headless Chromium at 844 x 390, set to English, opens the page on a fresh store:
// the Russian main menu names English beside its language button, and the day's card offers
// each skill's first regime, new. Its first entry starts Reaction_1, played by taps; the result
// panel says what an attempt's "≈" means once one was that quick; its Menu and the chooser's
// Back lead to the main menu, whose start names the new level. The day's third training, the
// 25th of all, says the achievement's step and the day done with its streak, and its share
// sends one line of text with the picture; the card's heading says the day is done. The
// boosters panel says what each booster does; the ad card's Skip what it gives up; a skipped
// video that it brought nothing; a watched one's notice what it earned. Screenshots of each go
// to SCREENSHOT_DIR. The game's state is read only through the page's read-only query window.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {serve} = require('../server/serve.js');
const {launchFreshPhones, playAttention, queryWindow} = require('./browser.js');

function fail(message) {
  console.error(`moments test: ${message}`);
  process.exit(1);
}

const [pageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !shotsDir) fail('usage: node moments_test.js PAGE_DIR SCREENSHOT_DIR');

async function main() {
  const server = await serve(pageDir, 0);
  // A rewarded video counts down a second only, so that one is watched to its end quickly.
  const url = `http://127.0.0.1:${server.address().port}/?ads-countdown=1`;
  const {browser, newPhone} = await launchFreshPhones();
  const errors = [];
  try {
    const context = await newPhone({locale: 'en-US'});
    const page = await context.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    fs.mkdirSync(shotsDir, {recursive: true});
    const {query, one, until, tap} = queryWindow(page);
    const shot = (name) => page.screenshot({path: path.join(shotsDir, name)});
    const started = Date.now();
    const step = (text) =>
        console.log(`moments test: ${((Date.now() - started) / 1000).toFixed(1)} s: ${text}`);
    // Opens a screen by its button and waits for its fade-in.
    const open = async (button, screen) => {
      await tap(button);
      await until('screen', screen);
      await until('shown /EntryOverlay', 'false');
    };
    const framesLater = () => page.evaluate(
        () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

    step('a fresh store on a phone set to English: the Russian menu names English');
    await page.goto(url);
    await page.waitForFunction(() => window.sharik && window.sharik.frames > 0);
    await until('shown /EntryOverlay', 'false');
    assert.strictEqual(await one('device-language'), 'en-US', 'the browser\'s language');
    assert.strictEqual(await one('store Lang'), 'string "ru"');
    assert.strictEqual(await one('shown /LanguageHint'), 'true');
    assert.strictEqual(await one('text /LanguageHint'), '"English"');
    assert.deepStrictEqual(await query('today'),
                           ['Reaction_1 open', 'Speed_1 open', 'Attention_1 open'],
                           'a new player\'s card: each skill\'s first regime');
    assert.strictEqual(await one('text /Today/Reaction/Skill'), '"Реакция · новое"');
    assert.strictEqual(await one('shown /LevelMoment'), 'false');
    await framesLater();
    await shot('walk-1-menu-ru.png');

    step('the card\'s first entry starts Reaction_1, played by taps');
    await tap('/Today/Reaction');
    await until('screen', 'Reaction_1');
    await until('value StartTextController.start_game', 'true', 8000);
    for (let attempt = 1; attempt <= 10; ++attempt) {
      await until('colour /Ball', 'yellow', 8000);
      await tap('/Ball');
      await until('value ReactionGame_1.counter', String(attempt), 2000);
      if (attempt === 5) await shot('walk-2-training-ru.png');
    }
    await until('shown /ResultPanel', 'true', 3000);
    await framesLater();
    // The panel says what the "≈" means once an attempt was marked so, and only then.
    const marked = Number(await one('count effects "anticipation"')) > 0;
    assert.strictEqual(await one('shown /ResultPanel/AnticipationNote'), String(marked));
    if (marked) {
      assert.match(await one('text /ResultPanel/AnticipationNote'), /^"≈ — ответ быстрее 0\.1/);
    }
    await shot('walk-3-result-ru.png');

    step('the panel\'s Menu and the chooser\'s Back: the main menu names the new level');
    await open('/ResultPanel/Menu', 'ChooseGame');
    await open('/Back', 'MainMenu');
    const level = Number((await one('store ReactLevel')).split(' ')[1]);
    assert.strictEqual(await one('shown /LevelMoment'), String(level > 1));
    if (level > 1) {
      assert.match(await one('text /LevelMoment/Lines'), new RegExp(`^"Реакция: уровень ${level}`));
    }
    assert.deepStrictEqual(await query('today'),
                           ['Reaction_1 done', 'Speed_1 open', 'Attention_1 open']);
    await page.waitForTimeout(600);  // the level's effect under way
    await shot('walk-4-menu-again-ru.png');

    step('in English the hint is gone; back in Russian it is there again');
    await tap('/Language');
    await until('store Lang', 'string "en"');
    await until('shown /EntryOverlay', 'false');
    assert.strictEqual(await one('shown /LanguageHint'), 'false');
    await shot('walk-5-menu-en.png');
    await tap('/Language');
    await until('store Lang', 'string "ru"');
    await until('shown /LanguageHint', 'true');

    step('the day\'s third training, the 25th of all: the achievement and the day done');
    await page.evaluate(() => {
      // Speed_1 finished a minute ago, and 23 attention trainings long before.
      const now = Math.floor(Date.now() / 1000) - 60;
      const rows = localStorage.getItem('sharik-history') || '';
      localStorage.setItem('sharik-history',
                           `${rows}${rows && !rows.endsWith('\n') ? '\n' : ''}Speed_1 ${now} 20 10 10\n`);
      localStorage.setItem('sharik.AttentionGames', 'i:23');
    });
    await page.reload();
    await page.waitForFunction(() => window.sharik && window.sharik.frames > 0);
    await until('shown /EntryOverlay', 'false');
    assert.deepStrictEqual(await query('today'),
                           ['Reaction_1 done', 'Speed_1 done', 'Attention_1 open']);
    await tap('/Today/Attention');
    await until('screen', 'Attention_1');
    await playAttention(page);
    await until('text /ResultPanel/Moments/Line1', JSON.stringify('Достижение «Упорство»: ступень 1'));
    await until('text /ResultPanel/Moments/Line2', JSON.stringify('День пройден! Серия: 1 день'));
    await until('count effects "streak"', '1', 8000);
    await shot('moment-day-done-ru.png');

    step('its share sends one line of text with the picture');
    await page.evaluate(() => {
      navigator.canShare = (data) => Boolean(data && data.files && data.files.length === 1);
      navigator.share = (data) => {
        window.sharedText = [data.title, data.text];
        return Promise.resolve();
      };
    });
    await tap('/ResultPanel/Share');
    await page.waitForFunction(() => window.sharedText !== undefined);
    const [title, text] = await page.evaluate(() => window.sharedText);
    assert.match(title, /^Внимание · 30 шаров/);
    assert.match(text, /^Мой результат в sharik: Внимание · 30 шаров, [\d.]+\u00a0с/);
    assert.ok(!text.includes('\n'), `one line: ${text}`);
    const shared = await query('shared');
    assert.ok(shared.includes('Серия: 1 день'), `the picture's streak: ${shared}`);
    assert.ok(shared.includes(text), 'the picture\'s line is the one shared');

    step('the main menu: the day done');
    await open('/ResultPanel/Menu', 'ChooseGame');
    await open('/Back', 'MainMenu');
    assert.strictEqual(await one('text /Today/Heading'), '"Сегодня — всё готово"');
    await shot('moment-menu-day-done-ru.png');

    step('the boosters panel says what each booster does; Skip what it gives up');
    await open('/Play', 'ChooseGame');
    await tap('/Boosters');
    await until('shown /BoostersPanel', 'true');
    await until('text /BoostersPanel/ExpAbout', JSON.stringify('Опыт ×3 за следующую тренировку'));
    await until('text /BoostersPanel/AllAbout', JSON.stringify('Все режимы открыты на одну тренировку'));
    await until('enabled /BoostersPanel/Video', 'true', 15000);
    await shot('moment-boosters-ru.png');
    await tap('/BoostersPanel/Video');
    await until('shown /AdCard/Cover/Skip', 'true');
    assert.strictEqual(await one('text /AdCard/Cover/Skip/Caption'), '"Без награды"');
    await shot('moment-ad-skip-ru.png');
    await tap('/AdCard/Cover/Skip');
    await until('text /BoostersPanel/VideoLine', JSON.stringify('Видео пропущено — без награды'));
    await shot('moment-video-skipped-ru.png');

    step('a video watched to its end: the notice says what the booster earned does');
    await tap('/BoostersPanel/Close');
    await open('/Back', 'MainMenu');
    await open('/Play', 'ChooseGame');
    await tap('/Boosters');
    await until('enabled /BoostersPanel/Video', 'true', 15000);
    await tap('/BoostersPanel/Video');
    await until('shown /AdCard/Cover/Close', 'true', 8000);
    await tap('/AdCard/Cover/Close');
    // The chooser loads again, and its notice says what was earned.
    await page.waitForFunction(
        () => window.sharik.query('text /RewardNotice/Text')[0] !== '""', null,
        {polling: 'raf', timeout: 8000});
    assert.strictEqual(await one('shown /RewardNotice'), 'true');
    await until('shown /EntryOverlay', 'false');
    assert.match(await one('text /RewardNotice/About'),
                 /^"(Опыт ×3 за следующую тренировку|Все режимы открыты на одну тренировку)"$/);
    await shot('moment-reward-notice-ru.png');

    assert.deepStrictEqual(errors, [], 'errors on the page');
    console.log(`moments test: passed (screenshots in ${shotsDir})`);
  } finally {
    await browser.close();
    server.close();
  }
}

const guard = setTimeout(() => fail('gave up after four minutes'), 240000);
main().then(() => clearTimeout(guard), (error) => fail(error.stack || error.message));
