// Makes a script of the page smaller for the browser, once at build time: terser (Debian's
// node-terser, which ./run.sh installs) drops the comments and spaces, shortens the names
// that no other script sees and folds what it can; the names the page's scripts share
// (Module, sharik, their functions) stay as written. node minify.js IN OUT (OUT may be IN).
'use strict';
const fs = require('fs');

function terser() {
  for (const where of ['terser', '/usr/share/nodejs/terser']) {
    try {
      return require(where);
    } catch (error) {
      // not there
    }
  }
  throw new Error('terser is missing: ./run.sh installs node-terser');
}

async function main() {
  const [from, to] = process.argv.slice(2);
  if (!from || !to) throw new Error('usage: node minify.js IN OUT');
  const result = await terser().minify(fs.readFileSync(from, 'utf8'), {compress: {}, mangle: true});
  fs.writeFileSync(to, result.code);
}

main().catch((error) => {
  console.error(`minify: ${error.message}`);
  process.exit(1);
});
