// Headless Chromium for the page's test and benchmark: the system's own, found on PATH, in a
// phone-like context: landscape, 844 by 390 CSS pixels at three device pixels each, with touch.
'use strict';
const fs = require('fs');
const path = require('path');

const kPhone = {
  width: 844,
  height: 390,
  ratio: 3
};
// No traffic but to our own server on 127.0.0.1; Playwright itself adds --no-sandbox.
const kArgs = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'
];

// Throws with what to do when something the browser needs is missing.
function chromium() {
  try {
    return require('playwright-core').chromium;
  } catch (error) {
    throw new Error(
        'playwright-core is missing: ./run.sh test installs it ' +
        '(npm ci from web/test/package-lock.json)');
  }
}

function findChromium() {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch (error) {
        // not in this folder
      }
    }
  }
  throw new Error('chromium is not on PATH: ./run.sh test installs it');
}

const phoneContext = {
  viewport: {width: kPhone.width, height: kPhone.height},
  deviceScaleFactor: kPhone.ratio,
  isMobile: true,
  hasTouch: true,
};

// A phone-like context on a profile of its own in `profileDir`, as a player's browser keeps
// one (a service worker and an install need that).
function launchPhone(profileDir) {
  return chromium().launchPersistentContext(
      profileDir, {executablePath: findChromium(), headless: true, args: kArgs, ...phoneContext});
}

// A browser whose every new phone-like context starts from nothing, as a first visit does;
// newPhone takes more of a context's options (a time zone, say).
async function launchFreshPhones() {
  const browser =
      await chromium().launch({executablePath: findChromium(), headless: true, args: kArgs});
  return {browser, newPhone: (more = {}) => browser.newContext({...phoneContext, ...more})};
}

// How many CSS pixels a world unit takes on a page of `size` (the phone's by default): the
// 16:9 field, fitted and centred, shows y from -5 to 5.
function unitOn(size = kPhone) {
  return Math.min(size.height, size.width * 9 / 16) / 10;
}

// Where a world point lands on a page of `size` (the phone's by default), in CSS pixels.
function toPage(x, y, size = kPhone) {
  const scale = unitOn(size);
  return {x: size.width / 2 + x * scale, y: size.height / 2 - y * scale};
}

// Where a world point is seen on a page of `size`, in CSS pixels, held either way. The 16:9
// field is fitted whole and centred, its 10 units on the page's short side; on a page taller
// than wide it is turned clockwise, the world's x running down the page and its y to the right.
function seenAt(x, y, size) {
  const fieldLong = 10 * 16 / 9;
  if (size.height > size.width) {
    const scale = Math.min(size.width / 10, size.height / fieldLong);
    return {x: size.width / 2 + y * scale, y: size.height / 2 + x * scale};
  }
  const scale = Math.min(size.height / 10, size.width / fieldLong);
  return {x: size.width / 2 + x * scale, y: size.height / 2 - y * scale};
}

// The game's state through the page's read-only query window, and taps on its objects:
// query(text) gives a query's lines, one(text) its first, until(text, value) waits for its
// lines joined by '|' to be `value`, tap(target) taps the target's place on a page of `size`.
function queryWindow(page, size = kPhone) {
  const query = (text) => page.evaluate((asked) => window.sharik.query(asked), text);
  const one = async (text) => (await query(text))[0];
  const until = (text, value, timeout = 10000) =>
      page.waitForFunction(
              ([asked, wanted]) => window.sharik.query(asked).join('|') === wanted,
              [text, value], {polling: 'raf', timeout})
          .catch(async () => {
            throw new Error(`"${text}" did not become ${value} (it is ${await query(text)})`);
          });
  const tap = async (target) => {
    const [x, y] = (await one(`position ${target}`)).split(' ').map(Number);
    const at = toPage(x, y, size);
    await page.touchscreen.tap(at.x, at.y);
  };
  return {query, one, until, tap};
}

// The query window's reads, and taps where the page shows an object held either way (seenAt),
// on a page whose size `sizeOf()` gives: placeOf(target) is where it is seen, tap(target) taps
// it, faded() waits until a screen's entry has faded in, open(button, screen) taps a button and
// waits for the screen it opens.
function turnedWindow(page, sizeOf) {
  const reads = queryWindow(page, sizeOf());
  const {one, until} = reads;
  const placeOf = async (target) => {
    const [x, y] = (await one(`position ${target}`)).split(' ').map(Number);
    return seenAt(x, y, sizeOf());
  };
  const tap = async (target) => {
    const at = await placeOf(target);
    await page.touchscreen.tap(at.x, at.y);
  };
  const faded = () => until('shown /EntryOverlay', 'false');
  const open = async (button, screen) => {
    await tap(button);
    await until('screen', screen);
    await faded();
  };
  return {...reads, placeOf, tap, faded, open};
}

// Collects the page's uncaught errors and the errors it logs into `errors`.
function collectErrors(page, errors) {
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
}

// Plays the attention training that the page shows to its result panel, by a tap on each
// ball, each taken in (one ball fewer) before the next: a tap sent again to a ball not yet taken
// would land on the result panel that its press brings up.
async function playAttention(page, size = kPhone) {
  const {one, until} = queryWindow(page, size);
  await until('value StartTextController.start_game', 'true', 8000);
  const ballsLeft = async () => Number(await one('count OnBallAttention'));
  for (let left = await ballsLeft(); left > 0; left = await ballsLeft()) {
    const [x, y] = (await one('position OnBallAttention#0')).split(' ').map(Number);
    const at = toPage(x, y, size);
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForFunction(
        (before) => Number(window.sharik.query('count OnBallAttention')[0]) < before, left,
        {polling: 'raf'});
  }
  await until('shown /ResultPanel', 'true');
}

// Fills the page's local storage to the last byte with entries "filler-N"; how many it made.
// emptyStorage(page) takes them out again.
function fillStorage(page) {
  return page.evaluate(() => {
    let count = 0;
    for (let size = 1 << 20; size >= 1; size >>= 1) {
      const chunk = 'x'.repeat(size);
      for (;;) {
        try {
          localStorage.setItem(`filler-${count}`, chunk);
          ++count;
        } catch (full) {
          break;
        }
      }
    }
    return count;
  });
}

function emptyStorage(page) {
  return page.evaluate(() => {
    for (const key of Object.keys(localStorage)) {
      if (key.startsWith('filler-')) localStorage.removeItem(key);
    }
  });
}

module.exports = {
  collectErrors,
  emptyStorage,
  fillStorage,
  kPhone,
  launchPhone,
  launchFreshPhones,
  playAttention,
  queryWindow,
  seenAt,
  toPage,
  turnedWindow,
  unitOn
};
