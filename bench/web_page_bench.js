// The page's benchmark, in headless Chromium on 127.0.0.1 with the phone-like context of the
// browser test: node web_page_bench.js BUILD_WEB_DIR
// - size: index.html, boot.js, sharik.js and sharik.wasm as the page's server sends them to a
//   browser that accepts "br, gzip" (goal: 160 KB at most), and to one that takes gzip only
//   (bench/page_weight.js says what each part weighs);
// - first frame: from navigation to the first frame drawn, on a first visit, median of 10
//   (goal: 500 ms at most);
// - frame: the work of one frame in the page (input, the engine's step, the display list and
//   the canvas calls) on a screen of 90 balls, median and 95th percentile of 600 frames
//   (goal: 4 ms at most): the benchmark page's own screen of 90 balls (bench/web), and
//   Attention_3 of the game (on the benchmark page, which reads the balls through the query
//   window that the player's page leaves out) once its training shows its balls;
// - input timing: on that Attention_3, taps of a finger and clicks of a mouse at random
//   moments on a place where no ball can be, from each touchstart's or mousedown's own
//   `timeStamp` to the start of the animation frame that handles it (the frame's callbacks, the
//   game's among them, run after every event that came before), median and 99th percentile of
//   300 presses each, and the intervals between those frames;
// - press timing: for every one of those presses, how far the game's time of the press (the sum
//   of the frame times it was given, to the step that takes the press, as the trainings count
//   their times) lies from the event's own time stamp, both from the first step's start.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const {serve} = require('../web/server/serve.js');
const {kPhone, launchFreshPhones} = require('../web/test/browser.js');

const kMostKilobytes = 160;
const kPageFiles = ['index.html', 'boot.js', 'sharik.js', 'sharik.wasm'];
const kLoads = 10;
const kFrames = 600;
const kTaps = 300;

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

function mean(values) {
  return values.reduce((sum, value) => sum + value, 0) / values.length;
}

// The bytes of a file as the page's server at `port` sends it to a browser that accepts
// `accept`.
function sentBytes(port, file, accept) {
  return new Promise((resolve, reject) => {
    const options = {host: '127.0.0.1', port, path: `/${file}`, headers: {'Accept-Encoding': accept}};
    http.get(options, (response) => {
      let bytes = 0;
      response.on('data', (chunk) => bytes += chunk.length);
      response.on('end', () => resolve(bytes));
    }).on('error', reject);
  });
}

async function firstFrame(newPhone, url) {
  const context = await newPhone();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.sharik && window.sharik.frames > 0);
  const at =
      await page.evaluate(() => performance.getEntriesByName('sharik-first-frame')[0].startTime);
  await context.close();
  return at;
}

// The frames' work times on the page at `url`, after `settle` milliseconds, with what the
// query `count` answers then, if given; a count that the game cannot answer is null.
async function frameTimes(newPhone, url, settle, count = null) {
  const context = await newPhone();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.sharik && window.sharik.frames > 0);
  await page.waitForTimeout(settle);
  const counted = count && await page.evaluate((query) => {
    try {
      return Number(window.sharik.query(query)[0]);
    } catch (error) {
      return null;
    }
  }, count);
  const started = await page.evaluate(() => {
    window.sharik.frameTimes.length = 0;
    return performance.now();
  });
  await page.waitForFunction(
      (count) => window.sharik.frameTimes.length >= count, kFrames, {timeout: 60000});
  const [times, ended] =
      await page.evaluate(() => [window.sharik.frameTimes.slice(), performance.now()]);
  await context.close();
  return {times, interval: (ended - started) / times.length, counted};
}

// From each press to the animation frame that handles it, on the page at `url` after `settle`
// milliseconds: `by` is 'touch' or 'mouse'; `at` is where to press, in shares of the page's
// width and height.
async function inputTiming(newPhone, url, settle, by, at) {
  const context = await newPhone();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.sharik && window.sharik.frames > 0);
  await page.waitForTimeout(settle);
  await page.evaluate((type) => {
    const timing = {pending: [], waits: [], frames: [], presses: []};
    window.inputTiming = timing;
    addEventListener(type, (event) => {
      timing.pending.push(event.timeStamp);
      // The game's step that takes this press is the next one it reports.
      timing.presses.push({stamp: event.timeStamp, step: window.sharik.steps.length});
    }, {capture: true, passive: true});
    const frame = (now) => {
      const started = performance.now();
      timing.frames.push(now);
      for (const stamp of timing.pending) timing.waits.push(started - stamp);
      timing.pending.length = 0;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }, by === 'touch' ? 'touchstart' : 'mousedown');
  const screen = () => page.evaluate(() => window.sharik.query('screen')[0]);
  const before = await screen();
  // Pauses from 3 to 40 ms, the same every run, so that taps fall anywhere in a frame.
  let seed = 7;
  const pause = () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return 3 + (seed % 38);
  };
  const x = kPhone.width * at.x;
  const y = kPhone.height * at.y;
  for (let i = 0; i < kTaps; ++i) {
    await new Promise((resolve) => setTimeout(resolve, pause()));
    await (by === 'touch' ? page.touchscreen.tap(x, y) : page.mouse.click(x, y));
  }
  await page.waitForFunction((count) => window.inputTiming.waits.length >= count, kTaps);
  await page.waitForFunction(() => {
    const {presses} = window.inputTiming;
    return window.sharik.steps.length > presses[presses.length - 1].step;
  });
  const {waits, frames, presses} = await page.evaluate(() => window.inputTiming);
  const steps = await page.evaluate(() => window.sharik.steps);
  const after = await screen();
  await context.close();
  if (before !== after) throw new Error(`the taps changed the screen: ${before}, then ${after}`);
  const intervals = frames.slice(1).map((time, i) => time - frames[i]);
  // The game's time of each press, the sum of the frame times up to the step that takes it,
  // against the press's own time stamp, both counted from the first step's start.
  const [first] = steps;
  const lies = presses.map(({stamp, step}) =>
      (steps[step].game - first.game) - (stamp - first.now));
  return {waits, intervals, lies};
}

async function main() {
  const buildDir = process.argv[2];
  const pageDir = path.join(buildDir || '', 'page');
  const benchDir = path.join(buildDir || '', 'bench-page');
  if (!buildDir || !fs.existsSync(path.join(pageDir, 'sharik.wasm')) ||
      !fs.existsSync(path.join(benchDir, 'sharik.wasm'))) {
    throw new Error(
        'usage: node web_page_bench.js BUILD_WEB_DIR (with page/ and bench-page/ built)');
  }
  const pageServer = await serve(pageDir, 0);
  const benchServer = await serve(benchDir, 0);
  for (const accept of ['br, gzip', 'gzip']) {
    const sizes = [];
    for (const file of kPageFiles) sizes.push(await sentBytes(pageServer.address().port, file, accept));
    const total = sizes.reduce((sum, bytes) => sum + bytes, 0) / 1024;
    const parts = kPageFiles.map((file, i) => `${file} ${(sizes[i] / 1024).toFixed(1)} KB`);
    const goal = accept === 'br, gzip' ?
        `; goal ${kMostKilobytes} KB at most: ${total <= kMostKilobytes ? 'met' : 'NOT MET'}` : '';
    console.log(`size: ${total.toFixed(1)} KB as the server sends them to a browser that accepts ` +
                `"${accept}" (${parts.join(', ')}${goal})`);
  }

  const {browser, newPhone} = await launchFreshPhones();
  try {
    const url = `http://127.0.0.1:${pageServer.address().port}/`;
    const loads = [];
    for (let i = 0; i < kLoads; ++i) loads.push(await firstFrame(newPhone, url));
    console.log(
        `first frame: ${percentile(loads, 0.5).toFixed(0)} ms median, ` +
        `${Math.max(...loads).toFixed(0)} ms slowest of ${kLoads} first visits (goal 500 ms)`);

    const report = (name, frames) => console.log(
        `frame of ${name}: ${percentile(frames.times, 0.5).toFixed(2)} ms median ` +
        `(mean ${mean(frames.times).toFixed(3)} ms: the page's clock counts tenths of a ms), ` +
        `${percentile(frames.times, 0.95).toFixed(2)} ms 95th percentile of ${kFrames}, ` +
        `a frame every ${frames.interval.toFixed(1)} ms ` +
        `(canvas ${kPhone.width * kPhone.ratio}x${kPhone.height * kPhone.ratio}; goal 4 ms)`);
    // Past the screen's fade-in.
    const balls = `http://127.0.0.1:${benchServer.address().port}/?bench&screen=Balls_90`;
    report('90 balls', await frameTimes(newPhone, balls, 1500));
    // Past the countdown, when the training has scattered its balls.
    // On the benchmark page, which has the query window that counts the balls.
    const training = `http://127.0.0.1:${benchServer.address().port}/?bench&screen=Attention_3`;
    const attention = await frameTimes(newPhone, training, 4500, 'count OnBallAttention');
    if (attention.counted > 0) {
      report(`Attention_3 with ${attention.counted} balls`, attention);
      for (const [by, presses] of [['touch', 'taps'], ['mouse', 'clicks']]) {
        // The top band, between the title and the count: no ball comes there.
        const {waits, intervals, lies} =
            await inputTiming(newPhone, training, 4500, by, {x: 0.8, y: 0.08});
        console.log(
            `input timing on Attention_3, ${by}: the event's timeStamp to its animation frame ` +
            `${percentile(waits, 0.5).toFixed(1)} ms median, ` +
            `${percentile(waits, 0.99).toFixed(1)} ms 99th percentile of ${waits.length} ` +
            `${presses}; frame to frame ${percentile(intervals, 0.5).toFixed(2)} ms median, ` +
            `${percentile(intervals, 0.99).toFixed(2)} ms 99th percentile`);
        const far = lies.map(Math.abs);
        console.log(
            `press timing on Attention_3, ${by}: the game's frame-summed time of a press lies ` +
            `${percentile(far, 0.5).toFixed(1)} ms (median), ${percentile(far, 0.99).toFixed(1)} ms ` +
            `(99th percentile) from the event's own time stamp, ` +
            `${Math.min(...lies).toFixed(1)} to ${Math.max(...lies).toFixed(1)} ms ` +
            `over ${lies.length} ${presses}`);
      }
    } else {
      console.log('frame of Attention_3: its training is not in this build');
    }
  } finally {
    await browser.close();
    pageServer.close();
    benchServer.close();
  }
}

main().catch((error) => {
  console.error(`web page bench: ${error.message}`);
  process.exit(1);
});
