// A small static server for the page, on 127.0.0.1 only: node serve.js PAGE_DIR [PORT]
// (PORT 0 picks a free one). It serves each file with its MIME type (.wasm included, which
// WebAssembly's streaming compile needs) and asks the browser to check back every time, so
// that a new build is seen at once; the service worker keeps the page for offline play.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.css': 'text/css; charset=utf-8',
};

function fileFor(root, url) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch (e) {
    return null;
  }
  if (pathname.endsWith('/')) pathname += 'index.html';
  const file = path.resolve(root, '.' + pathname);
  return file.startsWith(root + path.sep) ? file : null;
}

function answer(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, {'Allow': 'GET, HEAD'}).end();
    return;
  }
  const file = fileFor(root, request.url);
  fs.stat(file || '', (error, stats) => {
    if (!file || error || !stats.isFile()) {
      response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'}).end('Not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
      'Content-Length': stats.size,
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    });
    if (request.method === 'HEAD') {
      response.end();
    } else {
      fs.createReadStream(file).pipe(response);
    }
  });
}

// Resolves to the listening server once it is up.
function serve(root, port) {
  const folder = path.resolve(root);
  const server = http.createServer((request, response) => answer(folder, request, response));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = {serve};

async function main() {
  const [root, port = '8080'] = process.argv.slice(2);
  if (!root || !fs.existsSync(path.join(root, 'index.html')) || !/^\d+$/.test(port)) {
    console.error('usage: node serve.js PAGE_DIR [PORT] (PAGE_DIR holds index.html)');
    process.exit(2);
  }
  try {
    const server = await serve(root, Number(port));
    const address = `http://127.0.0.1:${server.address().port}/`;
    console.log(`sharik: serving ${path.resolve(root)} on ${address} (Ctrl+C stops)`);
  } catch (error) {
    console.error(`sharik: cannot serve on 127.0.0.1:${port}: ${error.message}`);
    process.exit(1);
  }
}

if (require.main === module) main();
