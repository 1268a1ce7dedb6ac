// Writes the page's service worker (sw.js) from its template: the list of the page's files
// and a version made from their contents, so that every new build replaces the cache.
// node stamp_worker.js TEMPLATE PAGE_DIR FILE...
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [template, dir, ...files] = process.argv.slice(2);
if (!template || !dir || files.length === 0) {
  console.error('usage: node stamp_worker.js TEMPLATE PAGE_DIR FILE...');
  process.exit(2);
}
const hash = crypto.createHash('sha256');
for (const file of files) {
  hash.update(file + '\0');
  hash.update(fs.readFileSync(path.join(dir, file)));
}
const worker = fs.readFileSync(template, 'utf8')
                   .replace('@VERSION@', hash.digest('hex').slice(0, 16))
                   .replace('[/* @FILES@ */]', JSON.stringify(['./', ...files]));
fs.writeFileSync(path.join(dir, 'sw.js'), worker);
