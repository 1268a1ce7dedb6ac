// The page's files as the build compressed them once (web/tools/precompress.js writes FILE.br,
// brotli at its highest quality, and FILE.gz beside each file that compresses), picked by the
// request's Accept-Encoding: brotli where the browser takes it, else gzip, else the file whole.
// A file without such copies is left to the server's own compression.
'use strict';
const fs = require('fs');

// The copies, best first: the suffix of the file and the name of its coding.
const kCodings = [{suffix: '.br', coding: 'br'}, {suffix: '.gz', coding: 'gzip'}];

// Whether an Accept-Encoding header takes `coding`: named with a weight above 0, or covered by
// "*" with a weight above 0 and not named at 0.
function accepts(header, coding) {
  let named = null;
  let star = null;
  for (const part of String(header || '').split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    const weight = parameters.map((p) => /^\s*q\s*=\s*([0-9.]+)\s*$/.exec(p)).find(Boolean);
    const q = weight ? Number(weight[1]) : 1;
    if (name === coding) named = q;
    if (name === '*') star = q;
  }
  if (named !== null) return named > 0;
  return star !== null && star > 0;
}

// The copy of `file` to send to a request with this Accept-Encoding header, as {file, suffix,
// coding}, or null to send the file as it is; `hasCopies` says whether the file has copies at
// all (its answers then differ by Accept-Encoding). A copy older than its file (changed since
// the build, by hand) is not sent.
function pickCopy(file, header) {
  let original;
  try {
    original = fs.statSync(file);
  } catch (error) {
    return {hasCopies: false, copy: null};
  }
  if (!original.isFile()) return {hasCopies: false, copy: null};
  let hasCopies = false;
  for (const {suffix, coding} of kCodings) {
    let stat;
    try {
      stat = fs.statSync(file + suffix);
    } catch (error) {
      continue;
    }
    if (!stat.isFile() || stat.mtimeMs < original.mtimeMs) continue;
    hasCopies = true;
    if (accepts(header, coding)) return {hasCopies, copy: {file: file + suffix, suffix, coding}};
  }
  return {hasCopies, copy: null};
}

module.exports = {accepts, pickCopy};
