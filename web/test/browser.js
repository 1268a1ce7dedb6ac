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

// A phone-like context of `width` by `height` CSS pixels, at the phone's device pixel ratio.
function phoneOfSize(width, height) {
  return {
    viewport: {width, height},
    deviceScaleFactor: kPhone.ratio,
    isMobile: true,
    hasTouch: true,
  };
}
const phoneContext = phoneOfSize(kPhone.width, kPhone.height);

// A phone-like context on a profile of its own in `profileDir`, as a player's browser keeps
// one (a service worker and an install need that).
function launchPhone(profileDir) {
  return chromium().launchPersistentContext(
      profileDir, {executablePath: findChromium(), headless: true, args: kArgs, ...phoneContext});
}

// A browser whose every new phone-like context starts from nothing, as a first visit does;
// newPhone(width, height) makes one of another size.
async function launchFreshPhones() {
  const browser =
      await chromium().launch({executablePath: findChromium(), headless: true, args: kArgs});
  return {
    browser,
    newPhone: (width, height) =>
        browser.newContext(width ? phoneOfSize(width, height) : phoneContext),
  };
}

module.exports = {
  kPhone,
  launchPhone,
  launchFreshPhones
};
