// Serves the page on 127.0.0.1 only: node serve.js PAGE_DIR [PORT] (PORT 0 picks a free one).
// The files are sent by npm's serve-static (web/server/package-lock.json, installed by run.sh
// into build-web/server-node and found on NODE_PATH): it answers a bad path with 400, keeps
// requests inside PAGE_DIR, answers a file it cannot open with 404 or 500, closes each file
// when its response closes, and gives .wasm its MIME type (WebAssembly's streaming compile
// needs it). A path whose real path leaves PAGE_DIR (through a link in it) answers 404 before
// serve-static sees it. Every file asks the browser to check back each time, so that a new build
// is seen at once; the service worker keeps the page for offline play. What compresses well (the
// .wasm, the scripts, the page) goes out gzipped to a browser that accepts it (npm's
// compression): a phone on a slow network downloads the game in a third of the time.
'use strict';
const fs = require('fs');
const http = require('http');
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
    throw new Error(
        'serve-static is missing: ./run.sh web installs it ' +
        '(npm ci from web/server/package-lock.json into build-web/server-node)');
  }
}

const kIndex = ['index.html'];

// Headers that describe a file, which an error answer in its place must not carry.
const kFileHeaders = ['Accept-Ranges', 'ETag', 'Last-Modified'];

function setHeaders(response) {
  response.setHeader('Cache-Control', 'no-cache');
  response.setHeader('X-Content-Type-Options', 'nosniff');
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

// Resolves to the listening server once it is up.
function serve(root, port) {
  const {compression, serveStatic, finalhandler, parseUrl} = modules();
  const folder = path.resolve(root);
  const realFolder = fs.realpathSync(folder);
  const files = serveStatic(folder, {
    index: kIndex,
    fallthrough: false,  // errors, 405 for other methods included, go to finalhandler
    cacheControl: false,
    setHeaders,
  });
  const compress = compression();
  const server = http.createServer(async (request, response) => {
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
    server.listen(port, '127.0.0.1', () => {
      server.off('error', reject);
      resolve(server);
    });
  });
}

module.exports = {serve};

// The port from the command line, or null when it is not one.
function portFrom(text) {
  if (!/^\d{1,5}$/.test(text)) return null;
  const port = Number(text);
  return port <= 65535 ? port : null;
}

async function main() {
  const [root, portText = '8080'] = process.argv.slice(2);
  const usage = 'usage: node serve.js PAGE_DIR [PORT]';
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    console.error(`${usage}: PAGE_DIR must hold index.html (build the page first)`);
    process.exit(2);
  }
  const port = portFrom(portText);
  if (port === null) {
    console.error(`${usage}: PORT must be a number from 0 to 65535, not "${portText}"`);
    process.exit(2);
  }
  try {
    const server = await serve(root, port);
    const address = `http://127.0.0.1:${server.address().port}/`;
    console.log(`sharik: serving ${path.resolve(root)} on ${address} (Ctrl+C stops)`);
  } catch (error) {
    console.error(`sharik: cannot serve on 127.0.0.1:${port}: ${error.message}`);
    process.exit(1);
  }
}

if (require.main === module) main();
