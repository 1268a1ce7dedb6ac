// The page as a new player meets it on a phone: node page_test.js PAGE_DIR SCREENSHOT_DIR
// Headless Chromium (the system's, found on PATH) in a phone-like landscape context with touch
// at three device pixels per CSS pixel opens a copy of the page from our own server on
// 127.0.0.1. It taps Play and the first reaction regime, plays a whole training by tapping the
// ball whenever it turns yellow, sees the result panel, reloads and finds the record still
// there, finds the page installable, takes in a new build, runs offline, shrugs off damaged
// saved values and history, takes the game's tunables from its address (?ads-fill=no), and
// quits; without WebAssembly the page says so. The game's state is
// read only through the page's read-only query window. Screenshots go to SCREENSHOT_DIR.
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve} = require('../server/serve.js');
const {kPhone, launchPhone} = require('./browser.js');

function fail(message) {
  console.error(`page test: ${message}`);
  process.exit(1);
}

const [pageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !shotsDir) fail('usage: node page_test.js PAGE_DIR SCREENSHOT_DIR');
for (const file of ['index.html', 'sharik.js', 'sharik.wasm', 'sw.js', 'icon-192.png']) {
  if (!fs.existsSync(path.join(pageDir, file))) {
    fail(`${file} is missing from ${pageDir}: build the page first`);
  }
}

const kGameReaction = 'ReactionGame_1';
const kAttempts = 10;

// Where a world point lands on the page, in CSS pixels: the 16:9 field, fitted and centred,
// shows y from -5 to 5. Worked out here on its own, so that a wrong transform in the page
// makes taps miss.
function toPage(x, y) {
  const fieldHeight = Math.min(kPhone.height, kPhone.width * 9 / 16);
  const scale = fieldHeight / 10;
  return {x: kPhone.width / 2 + x * scale, y: kPhone.height / 2 - y * scale};
}

// The service workers' own state changes, as the browser reports them: ids() gives the
// workers seen so far, activated(which) resolves once a worker whose id `which` accepts is
// activated, and fails when it becomes redundant or after 90 s (a headless browser drawing the
// page in software can leave the first check after an install waiting for a minute).
async function watchWorkers(cdp) {
  const statuses = new Map();
  const waiting = new Set();
  cdp.on('ServiceWorker.workerVersionUpdated', ({versions}) => {
    for (const version of versions) statuses.set(version.versionId, version.status);
    for (const check of waiting) check();
  });
  await cdp.send('ServiceWorker.enable');
  return {
    ids: () => new Set(statuses.keys()),
    activated: (which) => new Promise((resolve, reject) => {
      const describe = () => JSON.stringify(Object.fromEntries(statuses));
      const guard =
          setTimeout(() => finish(new Error(`no new worker took over: ${describe()}`)), 90000);
      const finish = (error) => {
        waiting.delete(check);
        clearTimeout(guard);
        error ? reject(error) : resolve();
      };
      const check = () => {
        for (const [id, status] of statuses) {
          if (!which(id)) continue;
          if (status === 'activated') return finish();
          if (status === 'redundant')
            return finish(new Error(`the new worker failed: ${describe()}`));
        }
      };
      waiting.add(check);
      check();
    }),
  };
}

async function main() {
  // A copy of the page, which the test changes as a new build would.
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'sharik-page-test-'));
  const site = path.join(scratch, 'page');
  fs.cpSync(pageDir, site, {recursive: true});
  const server = await serve(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const context = await launchPhone(path.join(scratch, 'profile'));
  const errors = [];
  try {
    const page = context.pages()[0] || await context.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    fs.mkdirSync(shotsDir, {recursive: true});

    const query = (text) => page.evaluate((asked) => window.sharik.query(asked), text);
    const one = async (text) => (await query(text))[0];
    const until = (text, value, timeout = 10000) =>
        page.waitForFunction(
                ([asked, wanted]) => window.sharik.query(asked)[0] === wanted, [text, value],
                {polling: 'raf', timeout})
            .catch(async () => {
              throw new Error(`"${text}" did not become ${value} (it is ${await one(text)})`);
            });
    const positionOf = async (target) => {
      const [x, y] = (await one(`position ${target}`)).split(' ').map(Number);
      return toPage(x, y);
    };
    const tap = async (target) => {
      const at = await positionOf(target);
      await page.touchscreen.tap(at.x, at.y);
    };
    const opened = async () => {
      await page.waitForFunction(
          () => window.sharik && window.sharik.frames > 0, null, {timeout: 15000});
      assert.strictEqual(await page.isHidden('#notice'), true, 'the page shows a notice');
    };
    // Two frames on: a key pressed now has been taken in and acted on.
    const framesLater = async () => {
      const now = await page.evaluate(() => window.sharik.frames);
      await page.waitForFunction(
          (frames) => window.sharik.frames > frames + 1, now, {polling: 'raf'});
    };
    // The live region (#spoken) has said these lines, in this order, among others.
    const spokenLines = (lines) => page.waitForFunction(
        (wanted) => {
          const said = Array.from(document.querySelectorAll('#spoken p'), (p) => p.textContent);
          let at = 0;
          for (const line of said) {
            if (line === wanted[at]) ++at;
          }
          return at === wanted.length;
        },
        lines, {polling: 'raf', timeout: 10000})
        .catch(async () => {
          const said = await page.evaluate(() => document.getElementById('spoken').innerText);
          throw new Error(`the live region did not say ${JSON.stringify(lines)} (it said ${said})`);
        });
    // The result panel's lines as the player sees them: the title, each caption with its value
    // and, for a time, its unit.
    const panelLines = async () => {
      const text = async (target) => JSON.parse(await one(`text ${target}`));
      const lines = [await text('/ResultPanel/Title')];
      for (let row = 1; row <= 3; ++row) {
        const unit = await text(`/ResultPanel/Value${row}Unit`).catch(() => '');
        lines.push([
          await text(`/ResultPanel/Caption${row}`), await text(`/ResultPanel/Value${row}`), unit
        ].filter((part) => part !== '').join(' '));
      }
      return lines;
    };
    // The page's enabled buttons are the game's reachable buttons in the order Tab walks them,
    // named by their words; Tab goes round them all, from no focus starting at the screen's
    // main action.
    const mirrorMatchesTheGame = async () => {
      const mirrored = await page.$$eval(
          '#controls button:not([aria-disabled])',
          (buttons) => buttons.map((b) => [b.dataset.path, b.textContent]));
      assert.ok(mirrored.length > 0, 'no page buttons');
      const walked = [];
      for (let i = 0; i < mirrored.length + 1; ++i) {
        await page.keyboard.press('ArrowRight');
        await framesLater();
        walked.push(await one('focus'));
      }
      const paths = mirrored.map(([buttonPath]) => buttonPath);
      const start = Math.max(paths.indexOf(walked[0]), 0);
      assert.deepStrictEqual(
          walked.slice(0, -1), [...paths.slice(start), ...paths.slice(0, start)],
          'the page\'s buttons against the game\'s');
      assert.strictEqual(walked[walked.length - 1], walked[0], 'the focus goes round');
      for (const [buttonPath, name] of mirrored) {
        // A button of a picture has no label at all.
        const words =
            await one(`text ${buttonPath}`).then((text) => JSON.parse(text), () => '');
        // Short marks ("1", "EN") and pictures are named in words of their own.
        if (/\p{L}{3}/u.test(words)) assert.strictEqual(name, words, buttonPath);
        assert.ok(name.length > 0, `${buttonPath} has no name`);
      }
    };
    const started = Date.now();
    const step = (text) =>
        console.log(`page test: ${((Date.now() - started) / 1000).toFixed(1)} s: ${text}`);

    step('the page opens on the main menu, sharp at the device pixel ratio, under its policy');
    // Whatever the page's policy refuses is said here (and on the console, as an error).
    await page.addInitScript(() => {
      window.sharikRefused = [];
      document.addEventListener('securitypolicyviolation',
                                (event) => window.sharikRefused.push(event.violatedDirective));
    });
    const first = await page.goto(url);
    assert.match(first.headers()['content-security-policy'] || '', /script-src 'self'/);
    await opened();
    assert.strictEqual(await one('screen'), 'MainMenu');
    assert.strictEqual(await one('input'), 'touch', 'a phone is pressed with a finger');
    assert.deepStrictEqual(
        await page.evaluate(
            () =>
                [document.getElementById('canvas').width,
                 document.getElementById('canvas').height]),
        [kPhone.width * kPhone.ratio, kPhone.height * kPhone.ratio], 'canvas backing store');
    await until('shown /EntryOverlay', 'false');  // the screen's fade-in is over
    await framesLater();
    const red = await positionOf('/RedBall');
    assert.deepStrictEqual(
        await page.evaluate(
            ([x, y]) => Array.from(
                document.getElementById('canvas').getContext('2d').getImageData(x, y, 1, 1).data),
            [Math.round(red.x * kPhone.ratio), Math.round(red.y * kPhone.ratio)]),
        [255, 0, 0, 255], 'the red ball in the game\'s red, where the field puts it');
    await page.screenshot({path: path.join(shotsDir, 'main-menu.png')});

    step('the page and its manifest describe the game in Russian, under the Russian language tag');
    const [htmlLang, htmlDescription, manifestLang, manifestDescription] =
        await page.evaluate(async () => {
          const html = new DOMParser().parseFromString(
              await (await fetch('index.html')).text(), 'text/html');
          const manifest = await (await fetch('manifest.webmanifest')).json();
          return [
            html.documentElement.lang, html.querySelector('meta[name="description"]').content,
            manifest.lang, manifest.description,
          ];
        });
    assert.strictEqual(htmlLang, 'ru', 'the page\'s language tag');
    assert.strictEqual(manifestLang, 'ru', 'the manifest\'s language tag');
    for (const description of [htmlDescription, manifestDescription]) {
      assert.match(description, /^[^A-Za-z]*\p{Script=Cyrillic}[^A-Za-z]*$/u, 'a Russian description');
    }

    // Every mouse press that reaches the page from here on would be an emulated second press.
    await page.evaluate(() => {
      window.mousePresses = 0;
      window.addEventListener('mousedown', () => ++window.mousePresses, true);
    });

    step('a tap on Play, then on the first reaction regime, reaches the training');
    await tap('/Play');
    await until('screen', 'ChooseGame');

    step('the chooser fills a landscape phone; held upright, the game goes on upright');
    await until('colour /EntryOverlay', '28 36 58 0');  // the screen's fade-in is over
    assert.strictEqual(await page.$('#turn'), null, 'the page asks nobody to turn the phone');
    assert.strictEqual(
        await page.evaluate(async () => (await (await fetch('manifest.webmanifest')).json()).orientation),
        'any', 'the manifest lets the phone be held either way');
    await page.screenshot({path: path.join(shotsDir, 'phone-landscape.png')});
    const sidewaysBack = await one('position /Back');
    await page.setViewportSize({width: kPhone.height, height: kPhone.width});
    // The corner buttons keep to the turned screen's corners; the screen stays as it was.
    await page.waitForFunction(
        (before) => window.sharik.query('position /Back')[0] !== before, sidewaysBack,
        {polling: 'raf', timeout: 5000});
    assert.strictEqual(await one('screen'), 'ChooseGame');
    await page.screenshot({path: path.join(shotsDir, 'phone-portrait.png')});
    await page.setViewportSize({width: kPhone.width, height: kPhone.height});
    // Back where it was, to a float's last bits.
    await page.waitForFunction(
        (before) => window.sharik.query('position /Back')[0].split(' ').every(
            (value, i) => Math.abs(Number(value) - Number(before.split(' ')[i])) < 1e-4),
        sidewaysBack, {polling: 'raf', timeout: 5000});
    await until('screen', 'ChooseGame');
    // Each regime's screen file registers its card's pictogram, with its screen, and the page
    // links it in as the native builds do.
    for (const skill of ['Reaction', 'Speed', 'Attention']) {
      for (let number = 1; number <= 6; ++number) {
        const holder = number <= 4 ? '' : `/Special${skill}${number - 4}`;
        const card = `/${skill}${holder}/${skill}_${number}`;
        assert.strictEqual(await one(`image ${card}/Picture`), `regime-${skill}_${number}`, card);
      }
    }
    await tap('/Reaction/Reaction_1');
    await until('screen', 'Reaction_1');

    step(`a whole training of ${kAttempts} attempts, played by taps on the yellow ball`);
    await until(`value StartTextController.start_game`, 'true', 8000);
    for (let attempt = 1; attempt <= kAttempts; ++attempt) {
      await until('colour /Ball', 'yellow', 8000);
      if (attempt === 5) await page.screenshot({path: path.join(shotsDir, 'training.png')});
      await tap('/Ball');
      await until(`value ${kGameReaction}.counter`, String(attempt), 2000);
    }
    await until('shown /ResultPanel', 'true', 3000);
    await spokenLines(await panelLines());
    const average = await one('text /ResultPanel/Value1');
    assert.strictEqual(
        await one('text /ResultPanel/Value4'), average,
        'the first training\'s average is the record');
    const record = await one('store R1BestAve');
    assert.match(record, /^float 0\.\d+$/, 'a record below a second is stored');
    assert.strictEqual(
        await page.evaluate(() => window.mousePresses), 0,
        'a tap also fired an emulated mouse press');

    step('after a reload the record is still there, and the mouse works the buttons');
    await page.reload();
    await opened();
    assert.strictEqual(await one('store R1BestAve'), record);
    assert.strictEqual(
        await page.evaluate(() => localStorage.getItem('sharik.R1BestAve')),
        `f:${record.slice('float '.length)}`);
    const statistics = await positionOf('/Statistics');
    await page.mouse.click(statistics.x, statistics.y);
    await until('screen', 'Statistics');
    assert.strictEqual(await one('input'), 'mouse', 'a mouse\'s click tells the game');
    await until('text StatsTextController.react_completed_text', '"1"');

    step('the page is installable, and a new build replaces the cache');
    const cdp = await context.newCDPSession(page);
    assert.deepStrictEqual(
        (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, [],
        'installability');
    await page.waitForFunction(
        () => navigator.serviceWorker.controller !== null, null, {timeout: 10000});
    const [cache] = await page.evaluate(() => caches.keys());
    assert.match(cache, /^sharik-[0-9a-f]{16}$/);
    const workers = await watchWorkers(cdp);
    await workers.activated(() => true);  // the worker that keeps this build, once reported
    const keptWorkers = workers.ids();
    fs.appendFileSync(path.join(site, 'boot.js'), '\nwindow.sharikNextBuild = true;\n');
    const worker = path.join(site, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(cache, `${cache}-next`));
    // The page asks for a new worker as it starts, which takes over once installed; the page
    // then loads again by itself.
    const newWorker = workers.activated((id) => !keptWorkers.has(id));
    await page.reload({waitUntil: 'commit'});
    await newWorker;
    await page.waitForFunction(() => window.sharikNextBuild === true, null, {timeout: 20000});
    await opened();
    assert.deepStrictEqual(
        await page.evaluate(() => caches.keys()), [`${cache}-next`],
        'the new build\'s cache alone');
    await page.reload();
    await opened();
    assert.strictEqual(await page.evaluate(() => window.sharikNextBuild), true, 'the new build');

    step('the page runs offline');
    await new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    });
    await page.reload();
    await opened();
    assert.strictEqual(await one('screen'), 'MainMenu');
    assert.strictEqual(await page.evaluate(() => window.sharikNextBuild), true, 'the new build');
    assert.strictEqual(await one('store R1BestAve'), record);

    step('a damaged saved value starts again from its first-run value and the game starts');
    await page.evaluate(() => {
      localStorage.setItem('sharik.ExpBoostAchiev', 'i:seven');
      localStorage.setItem('sharik.ReactGames', 'not ours');
    });
    await page.reload();
    await opened();
    // A value that is there but unreadable is damaged, not missing: the main menu gives that
    // key alone its first-run value and leaves every other key as it was.
    assert.strictEqual(await one('store ExpBoostAchiev'), 'int 1');
    assert.strictEqual(await one('store ReactGames'), 'int 0');
    assert.strictEqual(await one('store R1BestAve'), record);

    step('a NUL inside the stored history loses only its own row');
    const history = await page.evaluate(() => localStorage.getItem('sharik-history'));
    await page.evaluate(
        () => localStorage.setItem(
            'sharik-history',
            'Speed_1 5 11 11 11\nSpeed_1 6 12 \u0000 12\nSpeed_2 7 14 13 13\nSpeed_2 8 15 14 14\n'));
    await page.reload();
    await opened();
    assert.strictEqual(await one('history Speed_1'), '11 11 11');
    assert.deepStrictEqual(await query('history Speed_2'), ['14 13 13', '15 14 14']);
    await page.evaluate((kept) => localStorage.setItem('sharik-history', kept), history);

    step('the keyboard: the first Tab lands on Play, Enter opens the chooser; the page\'s buttons mirror the game\'s');
    await page.reload();
    await opened();
    await until('shown /EntryOverlay', 'false');  // the screen's fade-in is over
    await page.keyboard.press('Tab');
    await framesLater();
    assert.strictEqual(await one('focus'), '/Play', 'the first Tab lands on Play');
    await mirrorMatchesTheGame();
    for (let tabs = 0; tabs < 10 && await one('focus') !== '/Play'; ++tabs) {
      await page.keyboard.press('Tab');
      await framesLater();
    }
    assert.strictEqual(await one('focus'), '/Play', 'Tab reaches Play');
    assert.strictEqual(
        await page.evaluate(() => document.activeElement.dataset.path), '/Play',
        'the page\'s focus follows the game\'s');
    await page.screenshot({path: path.join(shotsDir, 'focus-ring.png')});
    await page.keyboard.press('Enter');
    await until('screen', 'ChooseGame');
    await framesLater();
    await mirrorMatchesTheGame();
    step('Escape goes back, as in the window: the chooser\'s Back, once its fade-in is over');
    await until('shown /EntryOverlay', 'false');
    await page.keyboard.press('Escape');
    await until('screen', 'MainMenu');
    await page.reload();
    await opened();

    step('a sound starts after the first tap; a penalty asks for a vibration, unless it is off');
    // The page's calls into the browser, recorded as they happen (the browser's own vibration
    // is not asked for: a headless one has no motor).
    await page.addInitScript(() => {
      window.felt = {vibrations: [], sounds: 0};
      Object.defineProperty(navigator, 'vibrate', {
        value: (pattern) => window.felt.vibrations.push(pattern) > 0,
        configurable: true,
      });
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function(...args) {
        ++window.felt.sounds;
        return start.apply(this, args);
      };
    });
    const penaltyInReaction2 = async () => {
      await page.reload();
      await opened();
      await until('shown /EntryOverlay', 'false');  // the screen's fade-in
      assert.strictEqual(await page.evaluate(() => window.felt.sounds), 0, 'a sound before a tap');
      await tap('/Play');
      await page.waitForFunction(() => window.felt.sounds > 0, null, {timeout: 5000})
          .catch(() => {
            throw new Error('no sound started after the first tap');
          });
      await until('screen', 'ChooseGame');
      await tap('/Reaction/Reaction_2');
      await until('screen', 'Reaction_2');
      await until('value StartTextController.start_game', 'true', 8000);
      const sounds = await page.evaluate(() => window.felt.sounds);
      // A tap on the red ball is a wrong signal. The ball stays red two seconds at least, but a
      // busy machine may deliver the tap once it has turned yellow (a hit): then the ball is
      // tapped again on its next red, until the penalty comes.
      const effects = async () => await query('effects');
      for (let tries = 0; !(await effects()).includes('penalty'); ++tries) {
        assert.ok(tries < 10, 'no penalty from ten taps on the red ball');
        await until('colour /Ball', 'red');
        const before = (await effects()).length;
        await tap('/Ball');
        await page.waitForFunction(
            (count) => window.sharik.query('effects').length > count, before,
            {polling: 'raf', timeout: 5000});
      }
      await page.waitForFunction(
          (before) => window.felt.sounds > before, sounds, {polling: 'raf', timeout: 5000});
      return page.evaluate(() => window.felt.vibrations);
    };
    assert.strictEqual(await one('setting vibration'), 'on');
    assert.deepStrictEqual(await penaltyInReaction2(), [120], 'the vibration of a penalty');
    // The settings live under their own prefix, apart from the saved keys.
    await page.evaluate(() => localStorage.setItem('sharik-settings.vibration', 's:off'));
    assert.deepStrictEqual(await penaltyInReaction2(), [], 'a vibration with vibration off');
    assert.strictEqual(await one('setting vibration'), 'off');
    await page.evaluate(() => localStorage.removeItem('sharik-settings.vibration'));

    step('reduced motion follows the system until the player sets it');
    const reducedMotion = async (system, stored) => {
      await page.emulateMedia({reducedMotion: system});
      await page.evaluate((value) => {
        if (value) {
          localStorage.setItem('sharik-settings.reduced_motion', value);
        } else {
          localStorage.removeItem('sharik-settings.reduced_motion');
        }
      }, stored);
      await page.reload();
      await opened();
      return one('setting reduced_motion');
    };
    assert.strictEqual(await reducedMotion('reduce', null), 'on', 'the system asks for it');
    assert.strictEqual(await reducedMotion('no-preference', null), 'off', 'the system does not');
    assert.strictEqual(await reducedMotion('reduce', 's:off'), 'off', 'the player said off');
    assert.strictEqual(await reducedMotion('no-preference', 's:on'), 'on', 'the player said on');
    await reducedMotion('no-preference', null);
    assert.strictEqual(
        await page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('sharik-settings.'))
            .length),
        0, 'the system\'s choice is not stored');

    // From the main menu just opened, through the chooser, to its boosters panel.
    const openBoostersPanel = async () => {
      await until('shown /EntryOverlay', 'false');
      await tap('/Play');
      await until('screen', 'ChooseGame');
      await until('shown /EntryOverlay', 'false');
      await tap('/Boosters');
      await until('shown /BoostersPanel', 'true');
    };

    step('a use button with none of its boosters left is told to a screen reader as unavailable');
    await page.evaluate(() => localStorage.setItem('sharik.ExpBoost', 'i:0'));
    await page.reload();
    await opened();
    await openBoostersPanel();
    await page.waitForSelector('#controls button[data-path="/BoostersPanel/AllUse"]');
    const uses = await page.$$eval(
        '#controls button[data-path$="Use"]',
        (buttons) => buttons.map((b) => [b.dataset.path, b.getAttribute('aria-disabled')]));
    assert.deepStrictEqual(
        uses, [['/BoostersPanel/ExpUse', 'true'], ['/BoostersPanel/AllUse', null]],
        'the use buttons as a screen reader finds them');
    await page.evaluate(() => localStorage.removeItem('sharik.ExpBoost'));
    await page.reload();
    await opened();

    step('the address\'s tunables reach the game: with ?ads-fill=no no ad comes to the boosters panel');
    const warnings = [];
    const warned = (message) => {
      if (message.type() === 'warning') warnings.push(message.text());
    };
    page.on('console', warned);
    await page.goto(`${url}?ads-fill=no&ads-delay=soon&utm_source=mail`);
    await opened();
    await openBoostersPanel();
    await until('text /BoostersPanel/VideoLine', '"Рекламы сейчас нет — попробуйте позже"');
    // What the game cannot take from the address is said on the console and left out.
    page.off('console', warned);
    for (const line of [
      'sharik: left out of the address: --ads-delay takes a number of seconds, not soon',
      'sharik: left out of the address: unknown option --utm_source',
    ]) {
      assert.ok(warnings.includes(line), `no warning "${line}" among ${JSON.stringify(warnings)}`);
    }
    await page.screenshot({path: path.join(shotsDir, 'boosters-no-fill.png')});
    await page.goto(url);
    await opened();

    step('quitting shows the closed state');
    await until('shown /EntryOverlay', 'false');
    await tap('/Quit');
    await page.waitForSelector('#notice', {state: 'visible', timeout: 5000});
    assert.match(await page.textContent('#notice'), /The game is closed/);
    // Its English words are marked as English, for a screen reader's English voice.
    assert.deepStrictEqual(
        await page.$$eval('#notice [lang="en"]', (parts) => parts.map((part) => part.textContent)),
        ['The game is closed.', 'Play again']);
    const frames = await page.evaluate(() => window.sharik.frames);
    // Ten of the browser's frames, in which a running game would have drawn ten of its own.
    await page.evaluate(() => new Promise((done) => {
      let left = 10;
      const next = () => (--left > 0 ? requestAnimationFrame(next) : done());
      requestAnimationFrame(next);
    }));
    assert.strictEqual(
        await page.evaluate(() => window.sharik.frames), frames, 'frames go on after quitting');

    step('a browser without WebAssembly gets a short message');
    const bare = await context.newPage();
    await bare.addInitScript(() => delete globalThis.WebAssembly);
    await bare.goto(url);
    await bare.waitForSelector('#notice', {state: 'visible', timeout: 5000});
    assert.match(await bare.textContent('#notice'), /needs a browser that runs WebAssembly/);
    assert.strictEqual(
        await bare.$eval('#notice [lang="en"]', (line) => line.textContent),
        'This game needs a browser that runs WebAssembly.');
    await bare.close();

    assert.deepStrictEqual(errors, [], 'errors on the page');
    assert.deepStrictEqual(await page.evaluate(() => window.sharikRefused), [],
                           'what the page\'s policy refused');
    console.log(`page test: passed (screenshots in ${shotsDir})`);
  } finally {
    await context.close();
    server.close();
    fs.rmSync(scratch, {recursive: true, force: true});
  }
}

const guard = setTimeout(() => fail('gave up after three minutes'), 180000);
main().then(() => clearTimeout(guard), (error) => fail(error.stack || error.message));
