// Draws the page's icons, three balls in the game's colours on the bars' dark blue, as PNG
// files: node make_icons.js OUT_DIR. The picture fills the whole square (the icons are also
// "maskable"), with the balls inside the middle 80 % that every mask keeps.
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

function png(side, rgb) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(side, 0);
  header.writeUInt32BE(side, 4);
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  const rows = Buffer.alloc(side * (side * 3 + 1));
  for (let y = 0; y < side; ++y) {
    rows[y * (side * 3 + 1)] = 0;  // no filter
    rgb.copy(rows, y * (side * 3 + 1) + 1, y * side * 3, (y + 1) * side * 3);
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

function draw(side) {
  const rgb = Buffer.alloc(side * side * 3);
  for (let y = 0; y < side; ++y) {
    for (let x = 0; x < side; ++x) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < kSamples; ++sy) {
        for (let sx = 0; sx < kSamples; ++sx) {
          const colour =
              colourAt((x + (sx + 0.5) / kSamples) / side, (y + (sy + 0.5) / kSamples) / side);
          for (let c = 0; c < 3; ++c) sum[c] += colour[c];
        }
      }
      for (let c = 0; c < 3; ++c) {
        rgb[(y * side + x) * 3 + c] = Math.round(sum[c] / (kSamples * kSamples));
      }
    }
  }
  return png(side, rgb);
}

const out = process.argv[2];
if (!out) {
  console.error('usage: node make_icons.js OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(out, {recursive: true});
for (const side of [192, 512]) fs.writeFileSync(path.join(out, `icon-${side}.png`), draw(side));
