// The page's audits: Lighthouse (from bench/lighthouse's lock file) with the system's
// Chromium, headless, on our own server on 127.0.0.1, as a phone (Lighthouse's own mobile
// settings: a slow 4G network and a CPU four times slower, simulated). Prints the accessibility
// score out of 100 (goal: 95 at least) with each audit that failed, and, over five first visits,
// the time until the page is interactive (goal: 1.6 s at most) and its first paint, with the
// long tasks (over 50 ms) of the median visit. node page_audit.mjs BUILD_WEB_DIR (Lighthouse in
// BUILD_WEB_DIR/lighthouse)
import {createRequire} from 'module';
import path from 'path';

const kVisits = 5;
const [webDir] = process.argv.slice(2);
if (!webDir) {
  console.error('usage: node page_audit.mjs BUILD_WEB_DIR');
  process.exit(2);
}
const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(import.meta.url);
const {serve} = require(path.join(here, '../web/server/serve.js'));
const modules = path.resolve(webDir, 'lighthouse/node_modules');
const {default: lighthouse} = await import(path.join(modules, 'lighthouse/core/index.js'));
const chromeLauncher = await import(path.join(modules, 'chrome-launcher/dist/index.js'));

function findChromium() {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        require('fs').accessSync(file, require('fs').constants.X_OK);
        return file;
      } catch (error) {
        // not in this folder
      }
    }
  }
  throw new Error('chromium is not on PATH: ./run.sh bench installs it');
}

const server = await serve(path.resolve(webDir, 'page'), 0);
const chrome = await chromeLauncher.launch({
  chromePath: findChromium(),
  chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run'],
});
try {
  const url = `http://127.0.0.1:${server.address().port}/`;
  const audit = (category) =>
      lighthouse(url, {port: chrome.port, onlyCategories: [category], logLevel: 'error'});
  const result = await audit('accessibility');
  const category = result.lhr.categories.accessibility;
  console.log(`accessibility: ${Math.round(category.score * 100)} of 100 (goal: 95 at least)`);
  for (const ref of category.auditRefs) {
    const failed = result.lhr.audits[ref.id];
    if (ref.weight > 0 && failed.score !== null && failed.score < 1) {
      console.log(`  failed: ${failed.id}: ${failed.title}`);
    }
  }
  const visits = [];
  for (let i = 0; i < kVisits; ++i) visits.push((await audit('performance')).lhr.audits);
  // Lighthouse measures time to interactive only when the page has a largest paint.
  const unmeasured = visits.find((audits) => audits.interactive.numericValue === undefined);
  if (unmeasured) {
    console.log(`interactive: not measured (${unmeasured.interactive.errorMessage}), first paint ` +
                `${(unmeasured['first-contentful-paint'].numericValue / 1000).toFixed(2)} s`);
    process.exitCode = 1;
  } else {
    visits.sort((a, b) => a.interactive.numericValue - b.interactive.numericValue);
    const median = visits[Math.floor(kVisits / 2)];
    const seconds = (audits, id) => (audits[id].numericValue / 1000).toFixed(2);
    console.log(
        `interactive: ${seconds(median, 'interactive')} s median of ${kVisits} first visits ` +
        `(${seconds(visits[0], 'interactive')} to ${seconds(visits[kVisits - 1], 'interactive')} s; ` +
        `goal: 1.6 s at most), first paint ${seconds(median, 'first-contentful-paint')} s, ` +
        `largest paint ${seconds(median, 'largest-contentful-paint')} s, ` +
        `total blocking time ${median['total-blocking-time'].numericValue.toFixed(0)} ms`);
    for (const task of median['long-tasks'].details.items) {
      console.log(`  long task: ${task.url.replace(url, '')}, at ${task.startTime.toFixed(0)} ms, ` +
                  `${task.duration.toFixed(0)} ms`);
    }
  }
} finally {
  await chrome.kill();
  server.close();
}
