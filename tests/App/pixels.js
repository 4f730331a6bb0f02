// pixels.js FILE.png X Y [X Y]...: the colours of a screenshot at those points, from its top left, a line each as blue,
// green and red from 0 to 255, as virtual-display.sh reads the display's. For the tests that compare a real window
// with what playtest saw. Reads the 8-bit RGB and RGBA pictures that playtest writes, without interlacing.
import {readFileSync} from 'node:fs';
import {inflateSync} from 'node:zlib';

const [file, ...numbers] = process.argv.slice(2);
if (!file || numbers.length === 0 || numbers.length % 2 !== 0) {
  console.error('Usage: pixels.js FILE.png X Y [X Y]...');
  process.exit(2);
}

const bytes = readFileSync(file);
let width = 0, height = 0, channels = 0;
const data = [];
for (let at = 8; at < bytes.length;) {
  const length = bytes.readUInt32BE(at);
  const type = bytes.toString('latin1', at + 4, at + 8);
  const body = bytes.subarray(at + 8, at + 8 + length);
  if (type === 'IHDR') {
    width = body.readUInt32BE(0);
    height = body.readUInt32BE(4);
    const [depth, colour, , , interlace] = body.subarray(8, 13);
    channels = {2: 3, 6: 4}[colour];
    if (depth !== 8 || !channels || interlace !== 0) throw new Error(`${file}: not an 8-bit RGB or RGBA picture`);
  } else if (type === 'IDAT') {
    data.push(body);
  }
  at += 12 + length;
}

// Each row begins with its filter, which predicts a byte from the one to its left, the one above, or both.
const stride = width * channels;
const packed = inflateSync(Buffer.concat(data));
const rows = [];
let above = new Uint8Array(stride);
for (let y = 0; y < height; ++y) {
  const filter = packed[y * (stride + 1)];
  if (filter > 4) throw new Error(`${file}: row ${y} has the unknown filter ${filter}`);
  const row = Uint8Array.from(packed.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
  for (let i = 0; i < stride; ++i) {
    const left = i >= channels ? row[i - channels] : 0, up = above[i], corner = i >= channels ? above[i - channels] : 0;
    const guess = left + up - corner;
    const paeth = Math.abs(guess - left) <= Math.abs(guess - up) && Math.abs(guess - left) <= Math.abs(guess - corner)
      ? left : Math.abs(guess - up) <= Math.abs(guess - corner) ? up : corner;
    row[i] += [0, left, up, (left + up) >> 1, paeth][filter];
  }
  rows.push(row);
  above = row;
}

for (let i = 0; i < numbers.length; i += 2) {
  const [x, y] = [Number(numbers[i]), Number(numbers[i + 1])];
  if (!(x >= 0 && x < width && y >= 0 && y < height)) throw new Error(`${file}: no point ${x} ${y}`);
  const [red, green, blue] = rows[y].subarray(x * channels, x * channels + 3);
  console.log(blue, green, red);
}
