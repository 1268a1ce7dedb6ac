// What each part of the page weighs: node page_weight.js BUILD_WEB_DIR
// Reads the page's sharik.wasm, the names of its functions (the symbol map the link writes
// beside it, sharik.symbols in BUILD_WEB_DIR) and the libraries of the build (through emnm, to
// tell which folder defines each function), and prints one row per part: its functions' bytes
// and those bytes gzipped alone. The JSON library, the sounds and the C and C++ runtime are
// rows of their own; the constant data (the texts of both languages, the tables, the names)
// and the JavaScript are rows too. A row gzipped alone weighs a little more than its share of
// the whole file, so the rows add up to more than the total, which is the file as it ships.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const gzip = (bytes) => zlib.gzipSync(bytes, {level: 9}).length;

function readLeb(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if (byte < 0x80) return [value, at];
  }
}

// The module's sections, the count of imported functions and each defined function's body.
function readModule(bytes) {
  const sections = [];
  const bodies = [];
  let importedFunctions = 0;
  let at = 8;
  while (at < bytes.length) {
    const id = bytes[at];
    const [size, start] = readLeb(bytes, at + 1);
    sections.push({id, start, end: start + size});
    at = start + size;
  }
  for (const section of sections) {
    if (section.id === 2) {  // imports: only functions take function indices
      let [count, p] = readLeb(bytes, section.start);
      for (; count > 0; --count) {
        for (let names = 0; names < 2; ++names) {
          const [length, next] = readLeb(bytes, p);
          p = next + length;
        }
        const kind = bytes[p++];
        if (kind === 0) {
          ++importedFunctions;
          p = readLeb(bytes, p)[1];
        } else if (kind === 1) {  // a table: element type, limits
          const flags = bytes[p + 1];
          p = readLeb(bytes, p + 2)[1];
          if (flags & 1) p = readLeb(bytes, p)[1];
        } else if (kind === 2) {  // a memory: limits
          const flags = bytes[p];
          p = readLeb(bytes, p + 1)[1];
          if (flags & 1) p = readLeb(bytes, p)[1];
        } else {  // a global: type and mutability
          p += 2;
        }
      }
    } else if (section.id === 10) {  // code
      let [count, p] = readLeb(bytes, section.start);
      for (; count > 0; --count) {
        const [size, next] = readLeb(bytes, p);
        bodies.push(bytes.subarray(p, next + size));
        p = next + size;
      }
    }
  }
  return {sections, bodies, importedFunctions};
}

// Function index to name, from the link's symbol map ("INDEX:NAME", with \XX escapes).
function readSymbols(file) {
  const names = new Map();
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const colon = line.indexOf(':');
    if (colon < 0) continue;
    const name = line.slice(colon + 1).replace(
        /\\([0-9a-f]{2})/g, (match, hex) => String.fromCharCode(parseInt(hex, 16)));
    names.set(Number(line.slice(0, colon)), name);
  }
  return names;
}

// Demangled name to the folder of the library that defines it (a strong definition wins over
// the copies of an inline function or a template that several objects keep).
function definers(buildDir) {
  const folders = new Map();
  const strong = new Set();
  const libraries = [];
  // An object library (screens/) leaves its objects in CMakeFiles/sharik_NAME.dir, not in an
  // archive: those count for the folder that holds CMakeFiles.
  const objects = (dir) => fs.readdirSync(dir, {withFileTypes: true}).flatMap((entry) => {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) return objects(file);
    return entry.name.endsWith('.o') ? [file] : [];
  });
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory() && entry.name !== 'CMakeFiles') walk(file);
      if (entry.isFile() && /^libsharik_.*\.a$/.test(entry.name)) {
        libraries.push({folder: dir, files: [file]});
      }
      if (entry.isDirectory() && entry.name === 'CMakeFiles') {
        for (const target of fs.readdirSync(file)) {
          const archive = path.join(dir, `lib${target.replace(/\.dir$/, '')}.a`);
          if (/^sharik_.*\.dir$/.test(target) && !fs.existsSync(archive)) {
            const files = objects(path.join(file, target));
            if (files.length > 0) libraries.push({folder: dir, files});
          }
        }
      }
    }
  };
  walk(buildDir);
  for (const library of libraries) {
    const folder = path.relative(buildDir, library.folder);
    const listing = childProcess.execFileSync(
        'emnm', ['--defined-only', '--demangle', '--print-file-name', ...library.files],
        {encoding: 'utf8', maxBuffer: 256 * 1024 * 1024, stdio: ['ignore', 'pipe', 'ignore']});
    for (const line of listing.split('\n')) {
      // "library.a:object.o: -------- T name", or "object.o: -------- T name" alone
      const match = /^(?:[^:]*\.a:)?([^:]*\.o): +\S+ ([A-Za-z]) (.*)$/.exec(line);
      if (!match || !/[TtWw]/.test(match[2])) continue;
      const [, object, kind, name] = match;
      const sounds = folder === 'feedback' && path.basename(object).startsWith('sounds.');
      const part = sounds ? 'sounds' : folder;
      if (kind === 'T' && !strong.has(name)) {
        strong.add(name);
        folders.set(name, part);
      } else if (!folders.has(name)) {
        folders.set(name, part);
      }
    }
  }
  return folders;
}

const kRowNames = {
  'json': 'the JSON library (nlohmann-json: progress files)',
  'sounds': 'the sounds, synthesised (feedback/sounds)',
  'runtime': 'C and C++ runtime (libc, libc++, malloc, printf)',
};

function partOf(name, folders) {
  if (name.includes('nlohmann')) return 'json';
  const bare = name.replace(/\(.*$/, '');
  return folders.get(name) || folders.get(bare) || 'runtime';
}

function main() {
  const buildDir = process.argv[2];
  const wasmFile = path.join(buildDir || '', 'page', 'sharik.wasm');
  const symbolsFile = path.join(buildDir || '', 'sharik.symbols');
  if (!buildDir || !fs.existsSync(wasmFile) || !fs.existsSync(symbolsFile)) {
    throw new Error('usage: node page_weight.js BUILD_WEB_DIR (with page/ and sharik.symbols built)');
  }
  const bytes = fs.readFileSync(wasmFile);
  const js = fs.readFileSync(path.join(buildDir, 'page', 'sharik.js'));
  const {sections, bodies, importedFunctions} = readModule(bytes);
  const names = readSymbols(symbolsFile);
  const folders = definers(buildDir);
  const parts = new Map();
  bodies.forEach((body, i) => {
    const part = partOf(names.get(importedFunctions + i) || '', folders);
    if (!parts.has(part)) parts.set(part, []);
    parts.get(part).push(body);
  });
  const rows = [...parts].map(([part, list]) => {
    const joined = Buffer.concat(list);
    return {name: kRowNames[part] || `${part}/`, raw: joined.length, gzipped: gzip(joined)};
  });
  const data = sections.filter((section) => section.id === 11);
  const dataBytes = Buffer.concat(data.map((section) => bytes.subarray(section.start, section.end)));
  rows.push({
    name: 'constant data (texts of both languages, tables, names)',
    raw: dataBytes.length,
    gzipped: gzip(dataBytes)
  });
  rows.push({name: 'sharik.js (the loader, canvas, speech and sound calls)', raw: js.length,
             gzipped: gzip(js)});
  rows.sort((a, b) => b.gzipped - a.gzipped);
  const kb = (value) => (value / 1024).toFixed(1);
  console.log('| part | bytes | gzipped alone |');
  console.log('|---|---:|---:|');
  for (const row of rows) console.log(`| ${row.name} | ${kb(row.raw)} KB | ${kb(row.gzipped)} KB |`);
  const total = gzip(bytes) + gzip(js);
  console.log(`| the page as it ships (.wasm + .js, each gzipped) | ${kb(bytes.length + js.length)} KB | ` +
              `${kb(total)} KB |`);
  const brotli = (file) => fs.readFileSync(path.join(buildDir, 'page', `${file}.br`)).length;
  if (fs.existsSync(path.join(buildDir, 'page', 'sharik.wasm.br'))) {
    console.log(`| the same as the build compresses them for the server (brotli at 11) | | ` +
                `${kb(brotli('sharik.wasm') + brotli('sharik.js'))} KB |`);
  }
}

try {
  main();
} catch (error) {
  console.error(`page weight: ${error.message}`);
  process.exit(1);
}
