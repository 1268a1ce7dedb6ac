// The page's accessibility audit: Lighthouse (from bench/lighthouse's lock file) with the
// system's Chromium, headless, on our own server on 127.0.0.1, as a phone (Lighthouse's own
// mobile settings). Prints the accessibility score out of 100 (goal: 95 at least) and each
// audit that failed. node page_audit.mjs BUILD_WEB_DIR (Lighthouse in BUILD_WEB_DIR/lighthouse)
import {createRequire} from 'module';
import path from 'path';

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
  const result = await lighthouse(
      url, {port: chrome.port, onlyCategories: ['accessibility'], logLevel: 'error'});
  const category = result.lhr.categories.accessibility;
  console.log(`accessibility: ${Math.round(category.score * 100)} of 100 (goal: 95 at least)`);
  for (const ref of category.auditRefs) {
    const audit = result.lhr.audits[ref.id];
    if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
      console.log(`  failed: ${audit.id}: ${audit.title}`);
    }
  }
} finally {
  await chrome.kill();
  server.close();
}
