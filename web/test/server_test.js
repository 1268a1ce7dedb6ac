// What serves the page, as a careless or hostile client meets it: node --test server_test.js
// The server runs as its own process (node web/server/serve.js DIR 0) on a small page made here,
// and every request goes to a loopback address. It must answer bad paths, links that lead out of the page
// and files it cannot open with an error and stay up, and close each file when a download is
// dropped. As root, the server runs as nobody, so that a file without read permission cannot be
// opened by it; the server and its modules are copied beside the page for that, since nobody may
// not read the clone (a root user's home is private).
'use strict';
const assert = require('assert');
const {spawn} = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {after, afterEach, before, beforeEach, describe, test} = require('node:test');
const {serve, networkAddresses} = require('../server/serve.js');

const kServerDir = path.join(__dirname, '..', 'server');
const kWasmBytes = 16 * 1024 * 1024;  // far more than a socket's buffers hold
const kDrops = 500;
const kDropsAtOnce = 10;
const kNobody = 65534;

// A copy of the server and of the modules it finds on NODE_PATH, in `dir`.
function copyServer(dir) {
  const modules = path.dirname(path.dirname(require.resolve('serve-static/package.json')));
  fs.mkdirSync(dir);
  fs.copyFileSync(path.join(kServerDir, 'serve.js'), path.join(dir, 'serve.js'));
  fs.cpSync(modules, path.join(dir, 'node_modules'), {recursive: true});
  return {script: path.join(dir, 'serve.js'), nodePath: path.join(dir, 'node_modules')};
}

// A page folder with the kinds of file the page has, inside a scratch folder that also holds
// files the server must never send, which links in the page lead to, and a copy of the server.
function makePage() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'sharik-server-test-'));
  fs.chmodSync(scratch, 0o755);
  const page = path.join(scratch, 'page');
  fs.mkdirSync(page);
  fs.writeFileSync(path.join(scratch, 'secret.txt'), 'not for the page\n');
  fs.mkdirSync(path.join(scratch, 'other'));
  fs.writeFileSync(path.join(scratch, 'other', 'index.html'), '<p>not for the page</p>\n');
  fs.symlinkSync('../secret.txt', path.join(page, 'secret.txt'));
  fs.symlinkSync(path.join(scratch, 'secret.txt'), path.join(page, 'absolute.txt'));
  fs.symlinkSync('..', path.join(page, 'up'));
  fs.symlinkSync('../other', path.join(page, 'other'));
  fs.mkdirSync(path.join(page, 'own'));
  fs.symlinkSync('../other/index.html', path.join(page, 'own', 'index.html'));
  fs.symlinkSync('sw.js', path.join(page, 'linked.js'));
  fs.writeFileSync(path.join(page, 'index.html'), '<!doctype html><title>page</title>\n');
  fs.writeFileSync(path.join(page, 'sw.js'), '\'use strict\';\n');
  fs.writeFileSync(path.join(page, 'manifest.webmanifest'), '{}\n');
  fs.writeFileSync(path.join(page, 'locked.js'), '\'use strict\';\n');
  fs.chmodSync(path.join(page, 'locked.js'), 0o000);
  fs.writeFileSync(path.join(page, 'sharik.wasm'), '');
  fs.truncateSync(path.join(page, 'sharik.wasm'), kWasmBytes);
  return {scratch, page, server: copyServer(path.join(scratch, 'server'))};
}

// Runs the server's copy of `fixture` as a child process with `args`.
function spawnServer(fixture, args, options = {}) {
  const env = {...process.env, NODE_PATH: fixture.server.nodePath};
  return spawn(process.execPath, [fixture.server.script, ...args],
               {stdio: ['ignore', 'pipe', 'pipe'], env, ...options});
}

// Starts the server on a free port; resolves once it says where it listens.
function startServer(fixture) {
  const options = {};
  if (process.getuid && process.getuid() === 0)
    Object.assign(options, {uid: kNobody, gid: kNobody});
  const child = spawnServer(fixture, [fixture.page, '0'], options);
  let stderr = '';
  child.stderr.on('data', (chunk) => stderr += chunk);
  const ready = new Promise((resolve, reject) => {
    let stdout = '';
    child.stdout.on('data', (chunk) => {
      stdout += chunk;
      const found = stdout.match(/on http:\/\/127\.0\.0\.1:(\d+)\//);
      if (found) resolve(Number(found[1]));
    });
    child.once('exit', (code) => reject(new Error(`the server exited (${code}): ${stderr}`)));
  });
  return {child, ready, stderr: () => stderr};
}

// One request with a path sent as it is (no normalising by a URL parser); the body as text,
// and as it came in `bytes`.
function request(port, method, rawPath, headers = {}, host = '127.0.0.1') {
  return new Promise((resolve, reject) => {
    const options = {host, port, method, path: rawPath, headers};
    const asked = http.request(options, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => {
        const bytes = Buffer.concat(chunks);
        resolve({status: response.statusCode, headers: response.headers, body: bytes.toString(),
                 bytes});
      });
    });
    asked.on('error', reject);
    asked.end();
  });
}

// Starts a download of `rawPath` and drops the connection on its first bytes; `gzip` asks for
// it compressed.
function dropDownload(port, rawPath, gzip = false) {
  return new Promise((resolve, reject) => {
    const socket = net.connect({host: '127.0.0.1', port});
    const accept = gzip ? 'Accept-Encoding: gzip\r\n' : '';
    socket.on('connect',
              () => socket.write(`GET ${rawPath} HTTP/1.1\r\nHost: 127.0.0.1\r\n${accept}\r\n`));
    socket.once('data', () => socket.destroy());
    socket.on('error', reject);
    socket.on('close', resolve);
  });
}

// What the process's open descriptors point at.
function openFiles(pid) {
  const dir = `/proc/${pid}/fd`;
  return fs.readdirSync(dir).map((fd) => {
    try {
      return fs.readlinkSync(path.join(dir, fd));
    } catch (error) {
      return '';  // closed while we looked
    }
  });
}

// Resolves once `done()` holds; the server closes files on its own time, so this looks again
// after each turn of a short timer, and gives up (with `describe()`) after `limitMs`.
function eventually(done, describeState, limitMs) {
  const deadline = Date.now() + limitMs;
  return new Promise((resolve, reject) => {
    const look = () => {
      if (done()) return resolve();
      if (Date.now() > deadline) return reject(new Error(describeState()));
      setTimeout(look, 20);
    };
    look();
  });
}

describe('the page\'s server', () => {
  let fixture;
  let server;
  let port;

  // A server of each case's own, so that one that dies fails only its own case.
  beforeEach(async () => {
    server = startServer(fixture);
    port = await server.ready;
  });
  afterEach(async () => {
    if (server.child.exitCode !== null || server.child.signalCode !== null) return;
    const exited = new Promise((resolve) => server.child.once('exit', resolve));
    server.child.kill();
    await exited;
  });
  before(() => fixture = makePage());
  after(() => fs.rmSync(fixture.scratch, {recursive: true, force: true}));

  // Every case ends with the server still up and answering.
  async function stillUp() {
    assert.strictEqual(server.child.exitCode, null, `the server exited: ${server.stderr()}`);
    assert.strictEqual((await request(port, 'GET', '/')).status, 200, 'the page after that');
  }

  test('sends each file with its type, and asks the browser to check back', async () => {
    const cases = [
      ['/', 'text/html'],
      ['/index.html', 'text/html'],
      ['/sw.js', 'text/javascript'],
      ['/manifest.webmanifest', 'application/manifest+json'],
      ['/sharik.wasm', 'application/wasm'],
      ['/sw.js?v=2', 'text/javascript'],
      ['/linked.js', 'text/javascript'],
    ];
    for (const [asked, type] of cases) {
      const answer = await request(port, 'HEAD', asked);
      assert.strictEqual(answer.status, 200, asked);
      assert.strictEqual(answer.headers['content-type'].split(';')[0], type, asked);
      assert.strictEqual(answer.headers['cache-control'], 'no-cache', asked);
      assert.strictEqual(answer.headers['x-content-type-options'], 'nosniff', asked);
    }
    assert.strictEqual(
        Number((await request(port, 'HEAD', '/sharik.wasm')).headers['content-length']),
        kWasmBytes);
  });

  test('says on every answer what the page may do, and that it is never framed', async () => {
    for (const asked of ['/', '/sw.js', '/sharik.wasm', '/missing.js', '/%00']) {
      const answer = await request(port, 'GET', asked);
      const policy = answer.headers['content-security-policy'] || '';
      assert.match(policy, /(^|; )frame-ancestors 'none'(;|$)/, `${asked}: ${policy}`);
      assert.match(policy, /(^|; )default-src 'none'(;|$)/, `${asked}: ${policy}`);
      assert.doesNotMatch(policy, /unsafe-inline|[^-]unsafe-eval|\*/, `${asked}: ${policy}`);
      assert.match(policy, /(^|; )script-src 'self' 'wasm-unsafe-eval'(;|$)/, asked);
      assert.strictEqual(answer.headers['x-content-type-options'], 'nosniff', asked);
      assert.strictEqual(answer.headers['referrer-policy'], 'no-referrer', asked);
    }
  });

  test('answers a range from the file as it is, never compressed', async () => {
    const wasm = fs.readFileSync(path.join(fixture.page, 'sharik.wasm'));
    for (const [range, from, to] of [['bytes=0-99', 0, 99], ['bytes=1000-', 1000, kWasmBytes - 1],
                                     ['bytes=-10', kWasmBytes - 10, kWasmBytes - 1]]) {
      const answer = await request(port, 'GET', '/sharik.wasm',
                                   {'Accept-Encoding': 'gzip, deflate, br', 'Range': range});
      assert.strictEqual(answer.status, 206, range);
      assert.strictEqual(answer.headers['content-encoding'], undefined, range);
      assert.strictEqual(answer.headers['content-range'], `bytes ${from}-${to}/${kWasmBytes}`, range);
      assert.strictEqual(Number(answer.headers['content-length']), to - from + 1, range);
      assert.ok(answer.bytes.equals(wasm.subarray(from, to + 1)), `${range}: the file's own bytes`);
    }
  });

  test('sends the game gzipped to a browser that accepts it, and whole to one that does not',
       async () => {
         const gzipped = await request(port, 'GET', '/sharik.wasm', {'Accept-Encoding': 'gzip'});
         assert.strictEqual(gzipped.status, 200);
         assert.strictEqual(gzipped.headers['content-encoding'], 'gzip');
         assert.strictEqual(gzipped.headers['content-type'], 'application/wasm');
         assert.ok(gzipped.bytes.length < kWasmBytes / 100, `${gzipped.bytes.length} bytes`);
         const unpacked = zlib.gunzipSync(gzipped.bytes);
         assert.strictEqual(unpacked.length, kWasmBytes);
         assert.ok(unpacked.every((byte) => byte === 0), 'the file as it is on the disk');
         const whole = await request(port, 'GET', '/sharik.wasm', {'Accept-Encoding': 'identity'});
         assert.strictEqual(whole.headers['content-encoding'], undefined);
         assert.strictEqual(whole.bytes.length, kWasmBytes);
       });

  test('answers a bad path or a link out with an error, and nothing from outside', async () => {
    const cases = [
      ['GET', '/%00', [400]],
      ['GET', '/index.html%00.js', [400]],
      ['HEAD', '/%00', [400]],
      ['GET', '/%E0%A4%A', [400]],
      ['GET', '/../secret.txt', [403, 404]],
      ['GET', '/%2e%2e/secret.txt', [403, 404]],
      ['GET', '/..%2fsecret.txt', [403, 404]],
      ['GET', '/secret.txt', [403, 404]],
      ['HEAD', '/secret.txt', [403, 404]],
      ['GET', '/absolute.txt', [403, 404]],
      ['GET', '/up/secret.txt', [403, 404]],
      ['GET', '/up/page/../secret.txt', [403, 404]],
      ['GET', '/other', [403, 404]],
      ['GET', '/other/', [403, 404]],
      ['GET', '/other/index.html', [403, 404]],
      ['GET', '/own/', [403, 404]],
      ['GET', '/missing.js', [404]],
      ['GET', '/sw.js/', [404]],
      ['POST', '/', [405]],
    ];
    for (const [method, asked, statuses] of cases) {
      const answer = await request(port, method, asked);
      assert.ok(statuses.includes(answer.status), `${method} ${asked}: ${answer.status}`);
      assert.doesNotMatch(answer.body, /not for the page/, `${method} ${asked}`);
      await stillUp();
    }
  });

  test('answers a file it cannot open with 404 or 500 and stays up', async () => {
    for (let time = 0; time < 3; ++time) {
      const answer = await request(port, 'GET', '/locked.js');
      assert.ok([404, 500].includes(answer.status), `GET /locked.js: ${answer.status}`);
      assert.strictEqual(answer.headers['etag'], undefined, 'an error answer with a file\'s tag');
      await stillUp();
    }
  });

  test(`closes the file of each of ${kDrops} dropped downloads`, async () => {
    const wasm = path.join(fs.realpathSync(fixture.page), 'sharik.wasm');
    const atStart = openFiles(server.child.pid).length;
    let started = 0;
    const dropper = async () => {
      while (started < kDrops) {
        // Half of them compressed: the compressing stream lets go of the file too.
        await dropDownload(port, '/sharik.wasm', ++started % 2 === 0);
      }
    };
    await Promise.all(Array.from({length: kDropsAtOnce}, dropper));
    await stillUp();
    const wasmOpen = () => openFiles(server.child.pid).filter((file) => file === wasm).length;
    await eventually(
        () => wasmOpen() === 0, () => `${wasmOpen()} descriptors of sharik.wasm still open`, 20000);
    const now = openFiles(server.child.pid).length;
    assert.ok(now <= atStart + kDropsAtOnce, `${atStart} descriptors before, ${now} after`);
  });
});

describe('the server\'s command line', () => {
  test('refuses a bad folder or port with one line and exit 2', async () => {
    const fixture = makePage();
    const cases = [
      [[], /PAGE_DIR must hold index\.html/],
      [[fixture.scratch], /PAGE_DIR must hold index\.html/],
      [[fixture.page, 'eighty'], /PORT must be a number from 0 to 65535, not "eighty"/],
      [[fixture.page, '70000'], /PORT must be a number from 0 to 65535, not "70000"/],
      [[fixture.page, '-1'], /PORT must be a number/],
      [[fixture.page, '8080', '9090'], /PORT must be a number from 0 to 65535, not "9090"/],
      [[fixture.page, '--lon'], /PORT must be a number from 0 to 65535, not "--lon"/],
      [[fixture.page, '--lan', 'x'], /PORT must be a number from 0 to 65535, not "x"/],
    ];
    try {
      for (const [args, message] of cases) {
        const child = spawnServer(fixture, args);
        let stderr = '';
        child.stderr.on('data', (chunk) => stderr += chunk);
        const code = await new Promise((resolve) => child.on('close', resolve));
        assert.strictEqual(code, 2, `${args.join(' ')}: exit ${code}`);
        assert.match(stderr, message, args.join(' '));
        assert.strictEqual(stderr.trim().split('\n').length, 1, `one line: ${stderr}`);
      }
    } finally {
      fs.rmSync(fixture.scratch, {recursive: true, force: true});
    }
  });

  test('listens on 127.0.0.1 only', async () => {
    const fixture = makePage();
    const listening = await serve(fixture.page, 0);
    try {
      assert.strictEqual(listening.address().address, '127.0.0.1');
    } finally {
      await new Promise((resolve) => listening.close(resolve));
      fs.rmSync(fixture.scratch, {recursive: true, force: true});
    }
  });

  // Only loopback addresses are asked: the test sends nothing to the machine's network addresses.
  test('with --lan listens on every address and prints where a phone opens the page', async () => {
    const fixture = makePage();
    const child = spawnServer(fixture, [fixture.page, '0', '--lan']);
    try {
      let stdout = '';
      child.stdout.on('data', (chunk) => stdout += chunk);
      const exited = new Promise((resolve, reject) => child.once('exit', (code) => reject(
          new Error(`the server exited (${code})`))));
      const port = await Promise.race([exited, eventually(
          () => /need HTTPS/.test(stdout), () => `the server said: ${stdout}`, 20000).then(() => {
        const found = stdout.match(/on this machine, open http:\/\/127\.0\.0\.1:(\d+)\//);
        assert.ok(found, stdout);
        return Number(found[1]);
      })]);
      assert.match(stdout, /on every address of this machine/);
      const addresses = networkAddresses(os.networkInterfaces());
      for (const address of addresses) {
        assert.ok(stdout.includes(`on a phone on the same network, open http://${address}:${port}/`),
                  `${address} in ${stdout}`);
      }
      if (!addresses.length) assert.match(stdout, /no network address that a phone could reach/);
      assert.match(stdout, /static HTTPS host/);
      assert.strictEqual((await request(port, 'GET', '/')).status, 200);
      // Another loopback address answers only when the server listens on every address.
      assert.strictEqual((await request(port, 'GET', '/', {}, '127.0.0.2')).status, 200);
    } finally {
      child.kill();
      fs.rmSync(fixture.scratch, {recursive: true, force: true});
    }
  });

  test('names the addresses that a phone on the network can reach', () => {
    const interfaces = {
      lo: [{address: '127.0.0.1', family: 'IPv4', internal: true},
           {address: '::1', family: 'IPv6', internal: true}],
      eth0: [{address: '192.168.1.20', family: 'IPv4', internal: false},
             {address: 'fe80::1', family: 'IPv6', internal: false}],
      wlan0: [{address: '10.0.0.7', family: 4, internal: false},
              {address: '169.254.3.4', family: 'IPv4', internal: false}],
      down: undefined,
    };
    assert.deepStrictEqual(networkAddresses(interfaces), ['192.168.1.20', '10.0.0.7']);
    assert.deepStrictEqual(networkAddresses({lo: interfaces.lo}), []);
  });
});
