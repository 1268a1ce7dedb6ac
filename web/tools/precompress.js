// Writes each file's compressed copies beside it, once at build time, for the page's server to
// send (web/server/precompressed.js): FILE.br, brotli at its highest quality, and FILE.gz, gzip
// at its highest level, for the browsers without brotli. A static host that compresses by
// itself ignores them. node precompress.js PAGE_DIR FILE...
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [dir, ...files] = process.argv.slice(2);
if (!dir || files.length === 0) {
  console.error('usage: node precompress.js PAGE_DIR FILE...');
  process.exit(2);
}
for (const file of files) {
  const bytes = fs.readFileSync(path.join(dir, file));
  const brotli = zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_LGWIN]: zlib.constants.BROTLI_MAX_WINDOW_BITS,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  });
  fs.writeFileSync(path.join(dir, `${file}.br`), brotli);
  fs.writeFileSync(path.join(dir, `${file}.gz`), zlib.gzipSync(bytes, {level: 9}));
}
