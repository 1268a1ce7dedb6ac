// Serves the page: node serve.js PAGE_DIR [PORT] [--lan] (PORT 0 picks a free one). On 127.0.0.1
// only, or with --lan on every address of the machine, so that a phone on the same network can
// open it, at the address that it prints. The files are sent by npm's serve-static (web/server/package-lock.json, installed by run.sh
// into build-web/server-node and found on NODE_PATH): it answers a bad path with 400, keeps
// requests inside PAGE_DIR, answers a file it cannot open with 404 or 500, closes each file
// when its response closes, and gives .wasm its MIME type (WebAssembly's streaming compile
// needs it). A path whose real path leaves PAGE_DIR (through a link in it) answers 404 before
// serve-static sees it. Every file asks the browser to check back each time, so that a new build
// is seen at once; the service worker keeps the page for offline play. What compresses well (the
// .wasm, the scripts, the page) goes out gzipped to a browser that accepts it (npm's
// compression): a phone on a slow network downloads the game in a third of the time; a range
// of a file is sent as it is. Every answer carries the page's Content-Security-Policy.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

// Throws with what to do when the server's modules are missing.
function modules() {
  try {
    return {
      compression: require('compression'),
      serveStatic: require('serve-static'),
      finalhandler: require('finalhandler'),
      parseUrl: require('parseurl'),
    };
  } catch (error) {
    const missing = /'([^']+)'/.exec(error.message);
    throw new Error(
        `${missing ? missing[1] : 'a module of the server'} is missing: ./run.sh web installs ` +
        'it (npm ci from web/server/package-lock.json into build-web/server-node)');
  }
}

const kIndex = ['index.html'];

// Headers that describe a file, which an error answer in its place must not carry.
const kFileHeaders = ['Accept-Ranges', 'ETag', 'Last-Modified'];

function setHeaders(response) {
  response.setHeader('Cache-Control', 'no-cache');
}

// What the page may do, and nothing more: run its own scripts (no inline one) and compile its
// own .wasm (Chromium compiles WebAssembly under a policy only with 'wasm-unsafe-eval'), use its
// own style sheet, icons, manifest, service worker and fetches, and never be framed. Every
// answer says so, with no guessing of types and no referrer sent on.
const kPolicy = [
  "default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'", "style-src 'self'",
  "img-src 'self'", "connect-src 'self'", "manifest-src 'self'", "worker-src 'self'",
  "base-uri 'none'", "form-action 'none'", "frame-ancestors 'none'",
].join('; ');
function setSecurityHeaders(response) {
  // An error answer's own policy ("default-src 'none'", from finalhandler) says nothing of
  // framing: the page's goes in its place.
  const setHeader = response.setHeader.bind(response);
  response.setHeader = (name, value) =>
      setHeader(name, /^content-security-policy$/i.test(name) ? kPolicy : value);
  response.setHeader('Content-Security-Policy', kPolicy);
  response.setHeader('X-Content-Type-Options', 'nosniff');
  response.setHeader('Referrer-Policy', 'no-referrer');
}

// A request for a range of a file is answered from the file as it is, never compressed: the
// range counts the file's own bytes.
function compressible(compression) {
  return (request, response) => !request.headers.range && compression.filter(request, response);
}

// One line on stderr for what the server itself got wrong; a bad request is the client's.
function logError(error, request) {
  if ((error.status || error.statusCode || 500) >= 500) {
    console.error(`sharik: ${request.method} ${request.url}: ${error.code || error.message}`);
  }
}

// Whether the real path of `file` lies inside the folder whose real path is `realRoot`. A path
// that does not resolve counts as inside: serve-static answers it as a missing file.
async function staysInside(realRoot, file) {
  let real;
  try {
    real = await fs.promises.realpath(file);
  } catch (error) {
    return true;
  }
  const relative = path.relative(realRoot, real);
  return relative !== '..' && !relative.startsWith(`..${path.sep}`) && !path.isAbsolute(relative);
}

// The files that serve-static may send for this request: the one its path names and, for a
// folder, the folder's index. None when the path does not decode (serve-static answers 400).
// parseurl keeps its parse on the request, so serve-static reads the very same path.
function filesAsked(root, request, parseUrl) {
  let asked;
  try {
    asked = decodeURIComponent(parseUrl(request).pathname || '');
  } catch (error) {
    return [];
  }
  const file = path.join(root, asked);
  return [file, ...kIndex.map((name) => path.join(file, name))];
}

// The addresses at which other machines of the network reach this one, from the interfaces
// that os.networkInterfaces() lists: IPv4, neither the loopback nor link-local ones.
function networkAddresses(interfaces) {
  const addresses = [];
  for (const entries of Object.values(interfaces)) {
    for (const entry of entries || []) {
      const v4 = entry.family === 'IPv4' || entry.family === 4;
      if (v4 && !entry.internal && !entry.address.startsWith('169.254.')) {
        addresses.push(entry.address);
      }
    }
  }
  return addresses;
}

// Resolves to the listening server once it is up, on `host` (127.0.0.1 unless told).
function serve(root, port, host = '127.0.0.1') {
  const {compression, serveStatic, finalhandler, parseUrl} = modules();
  const folder = path.resolve(root);
  const realFolder = fs.realpathSync(folder);
  const files = serveStatic(folder, {
    index: kIndex,
    fallthrough: false,  // errors, 405 for other methods included, go to finalhandler
    cacheControl: false,
    setHeaders,
  });
  const compress = compression({filter: compressible(compression)});
  const server = http.createServer(async (request, response) => {
    setSecurityHeaders(response);
    const answerError = finalhandler(request, response, {env: 'production', onerror: logError});
    const inside = await Promise.all(
        filesAsked(folder, request, parseUrl).map((file) => staysInside(realFolder, file)));
    if (!inside.every(Boolean)) return answerError(Object.assign(new Error(), {status: 404}));
    compress(request, response, () => files(request, response, (error) => {
      if (!response.headersSent) kFileHeaders.forEach((name) => response.removeHeader(name));
      answerError(error);
    }));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      server.off('error', reject);
      resolve(server);
    });
  });
}

module.exports = {serve, networkAddresses};

// The port from the command line, or null when it is not one.
function portFrom(text) {
  if (!/^\d{1,5}$/.test(text)) return null;
  const port = Number(text);
  return port <= 65535 ? port : null;
}

// What a phone needs to know of a server on the network, one line each.
function lanLines(port) {
  const urls = networkAddresses(os.networkInterfaces()).map((ip) => `http://${ip}:${port}/`);
  const lines = urls.length ?
      urls.map((url) => `sharik: on a phone on the same network, open ${url}`) :
      ['sharik: this machine has no network address that a phone could reach'];
  lines.push(
      'sharik: playing works over plain HTTP; installing to the home screen and playing ' +
      'offline need HTTPS (put build-web/page on any static HTTPS host, see the README)');
  return lines;
}

async function main() {
  const usage = 'usage: node serve.js PAGE_DIR [PORT] [--lan]';
  const args = process.argv.slice(2);
  const lan = args.includes('--lan');
  const [root, portText = '8080', ...rest] = args.filter((arg) => arg !== '--lan');
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    console.error(`${usage}: PAGE_DIR must hold index.html (build the page first)`);
    process.exit(2);
  }
  const port = portFrom(portText);
  if (port === null || rest.length) {
    const bad = port === null ? portText : rest[0];
    console.error(`${usage}: PORT must be a number from 0 to 65535, not "${bad}"`);
    process.exit(2);
  }
  const host = lan ? '0.0.0.0' : '127.0.0.1';
  try {
    const server = await serve(root, port, host);
    const listening = server.address().port;
    const address = `http://127.0.0.1:${listening}/`;
    const where = lan ? 'every address of this machine' : address;
    console.log(`sharik: serving ${path.resolve(root)} on ${where} (Ctrl+C stops)`);
    if (lan) {
      console.log(`sharik: on this machine, open ${address}`);
      for (const line of lanLines(listening)) console.log(line);
    }
  } catch (error) {
    console.error(`sharik: cannot serve on ${host}:${port}: ${error.message}`);
    process.exit(1);
  }
}

if (require.main === module) main();
