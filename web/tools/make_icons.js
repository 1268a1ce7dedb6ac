// Draws the game's icons, three balls in the game's colours on the bars' dark blue, as PNG
// files.
//   node make_icons.js OUT_DIR: the page's, icon-192.png and icon-512.png. The picture fills
//     the whole square (the icons are also "maskable"), with the balls inside the middle 80 %
//     that every mask keeps.
//   node make_icons.js --rounded OUT_DIR SIDE...: the desktop's, icon-SIDE.png at each side,
//     the same picture on a square with rounded corners, clear outside it (no mask is put on
//     a desktop's icons).
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const kBackground = [12, 16, 28];
const kBalls = [
  // centre and radius as shares of the side, colour
  {x: 0.5, y: 0.33, r: 0.15, colour: [255, 242, 0]},
  {x: 0.33, y: 0.63, r: 0.15, colour: [255, 0, 0]},
  {x: 0.67, y: 0.63, r: 0.15, colour: [0, 206, 255]},
];
const kSamples = 4;  // per pixel and axis, for smooth rims
// The rounded square of the desktop's icons: its margin and its corners' radius, as shares of
// the side.
const kMargin = 0.03;
const kCornerRadius = 0.2;

function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let k = 0; k < 8; ++k) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return ~crc >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// channels: 3 for RGB, 4 for RGBA.
function png(side, pixels, channels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(side, 0);
  header.writeUInt32BE(side, 4);
  header[8] = 8;  // bits per channel
  header[9] = channels === 4 ? 6 : 2;  // RGBA, RGB
  const row = side * channels;
  const rows = Buffer.alloc(side * (row + 1));
  for (let y = 0; y < side; ++y) {
    rows[y * (row + 1)] = 0;  // no filter
    pixels.copy(rows, y * (row + 1) + 1, y * row, (y + 1) * row);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(rows, {level: 9})),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

function colourAt(u, v) {
  for (const ball of kBalls) {
    if ((u - ball.x) ** 2 + (v - ball.y) ** 2 <= ball.r ** 2) return ball.colour;
  }
  return kBackground;
}

function insideRoundedSquare(u, v) {
  const low = kMargin + kCornerRadius;
  const high = 1 - low;
  const du = Math.max(low - u, 0, u - high);
  const dv = Math.max(low - v, 0, v - high);
  return u >= kMargin && u <= 1 - kMargin && v >= kMargin && v <= 1 - kMargin &&
      du * du + dv * dv <= kCornerRadius * kCornerRadius;
}

// The picture at `side` pixels: the whole square in RGB, or the rounded square in RGBA.
function draw(side, rounded) {
  const channels = rounded ? 4 : 3;
  const pixels = Buffer.alloc(side * side * channels);
  for (let y = 0; y < side; ++y) {
    for (let x = 0; x < side; ++x) {
      const sum = [0, 0, 0];
      let covered = 0;
      for (let sy = 0; sy < kSamples; ++sy) {
        for (let sx = 0; sx < kSamples; ++sx) {
          const u = (x + (sx + 0.5) / kSamples) / side;
          const v = (y + (sy + 0.5) / kSamples) / side;
          if (rounded && !insideRoundedSquare(u, v)) continue;
          const colour = colourAt(u, v);
          for (let c = 0; c < 3; ++c) sum[c] += colour[c];
          ++covered;
        }
      }
      const at = (y * side + x) * channels;
      for (let c = 0; c < 3; ++c) {
        pixels[at + c] = covered ? Math.round(sum[c] / covered) : 0;
      }
      if (rounded) pixels[at + 3] = Math.round((255 * covered) / (kSamples * kSamples));
    }
  }
  return png(side, pixels, channels);
}

function usage() {
  console.error('usage: node make_icons.js OUT_DIR | --rounded OUT_DIR SIDE...');
  process.exit(2);
}

const args = process.argv.slice(2);
const rounded = args[0] === '--rounded';
if (rounded) args.shift();
const out = args.shift();
const sides = rounded ? args.map(Number) : [192, 512];
if (!out || (rounded && (!sides.length || !sides.every((n) => Number.isInteger(n) && n > 0))) ||
    (!rounded && args.length)) {
  usage();
}
fs.mkdirSync(out, {recursive: true});
for (const side of sides) fs.writeFileSync(path.join(out, `icon-${side}.png`), draw(side, rounded));
