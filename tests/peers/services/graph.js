// A small social graph: the player's profile and friends by access token, and round pictures by user id. Its routes
// answer below "/graph"; a test points the setting social.graphUrl there.
import {deflateSync} from 'node:zlib';

const CRC_TABLE = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(buffer) {
  let c = 0xffffffff;
  for (const byte of buffer) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

/** A 64 x 64 PNG of a disc, checkered in two colours that follow from the seed. */
export function picture(seed) {
  const hash = [...String(seed)].reduce((sum, char) => (sum * 31 + char.charCodeAt(0)) >>> 0, 7);
  const hue = [(hash & 0xff), (hash >> 8) & 0xff, (hash >> 16) & 0xff].map(value => 60 + (value % 180));
  const size = 64;
  const rows = [];
  for (let y = 0; y < size; ++y) {
    const row = Buffer.alloc(1 + size * 4);
    for (let x = 0; x < size; ++x) {
      const inside = (x - 31.5) ** 2 + (y - 31.5) ** 2 < 31 ** 2;
      const light = ((x >> 3) + (y >> 3)) % 2 ? 1 : 0.7;
      row.set(inside ? [...hue.map(value => Math.round(value * light)), 255] : [0, 0, 0, 0], 1 + x * 4);
    }
    rows.push(row);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', deflateSync(Buffer.concat(rows))), chunk('IEND', Buffer.alloc(0))]);
}

/** A black PNG of 16,000 x 16,000 one-bit pixels, in a file of some 30 KB: a gigabyte once decoded for the screen. */
export function vastPicture() {
  const size = 16000;
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([1, 0, 0, 0, 0], 8);
  const rows = Buffer.alloc(size * (1 + size / 8));
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, {level: 9})), chunk('IEND', Buffer.alloc(0))]);
}

export default function(peer) {
  // Users by access token. Friends are ids of other users.
  const users = peer.graphUsers = new Map();
  const defaultUser = () => ({id: '1001', name: 'Ana Ñúñez', friends: ['1002', '1003']});
  const named = new Map([['1002', 'Bảo Trần'], ['1003', 'Maximilian Alexander von Hohenberg-Wittelsbach']]);

  // The friends of a social id, for the other services.
  peer.graphFriends = id => ([...users.values()].find(user => user.id === id) ?? (id === defaultUser().id ? defaultUser()
    : {friends: []})).friends;

  peer.route('GET', /^\/graph\/me\?(.*)$/, (request, query) => {
    const params = new URLSearchParams(query);
    const token = params.get('access_token');
    const user = users.get(token) ?? (token ? defaultUser() : null);
    if (!user) return {status: 400, body: {error: {message: 'An access token is required', code: 190}}};
    const fields = params.get('fields') ?? 'id,name';
    const reply = {id: user.id};
    if (fields.includes('name')) reply.name = user.name;
    if (fields.includes('picture')) reply.picture = {data: {height: 135, width: 135, is_silhouette: false,
      url: `/graph/${user.id}/picture`}};
    if (fields.includes('friends')) {
      reply.friends = {data: user.friends.map(id => ({id, name: named.get(id) ?? `Friend ${id}`})),
        paging: {cursors: {before: 'b', after: 'a'}}, summary: {total_count: user.friends.length}};
    }
    return {body: reply};
  });

  peer.route('GET', /^\/graph\/([^/?]+)\/picture(?:\?.*)?$/, (request, id) => ({
    headers: {'content-type': 'image/png'}, body: picture(id),
  }));
  // Users whose id begins with "vast" have uploaded a picture far larger than an avatar.
  let vast;
  peer.route('GET', /^\/graph\/vast[^/?]*\/picture(?:\?.*)?$/, () => ({
    headers: {'content-type': 'image/png'}, body: vast ??= vastPicture(),
  }));

  // "graph user TOKEN {id, name, friends}": who logs in with that token.
  const actions = {
    user: (token, user) => void users.set(token, user),
  };
  peer.command('graph', (action, ...rest) => actions[action](...rest));
}
