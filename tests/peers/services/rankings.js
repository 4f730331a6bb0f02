// The rankings: a fixed field of players for each type and scope, the player's own row, and the friends that a social
// login names. "rankings delay SECONDS", "rankings garbage" and "rankings silent" make its replies slow, malformed or
// absent; "rankings hold" keeps each reply back until "rankings release" sends all that it kept, so that a test sees
// what the game shows while it waits however slow the machine; "rankings cut" ends every name of the field with half of an emoji, as a server does that cuts names to a
// length in UTF-16; "rankings normal" undoes them.
const NAMES = ['Ana Ñúñez', 'Bảo Trần', 'Maximilian Alexander von Hohenberg-Wittelsbach', 'Zoë Ørsted', 'Kenji 佐藤',
  'Olu Adébáyọ̀', 'Lena', 'Rafael Peña', 'Ivy', 'Søren Kierkegaard-Jensen', 'Ming', 'Amélie Dubois'];
const TYPE_NAMES = ['campaign', 'assault', 'intercept', 'event'];

export default function(peer) {
  const friendsOf = new Map();  // by the player's code: social ids
  let mode = 'normal';
  let delay = 0;
  let held = null;  // the replies kept back while holding
  const sent = [];

  function row(index, type, scope) {
    return {code: 100 + index, fbId: index % 3 === 2 ? null : String(2000 + index), name: NAMES[index % NAMES.length],
      level: String(50 - index), rank: index, score: (type + 1) * 1000 - index * 37 - scope * 5,
      country: index % 4 === 0 ? null : 'vn', ownedAircrafts: []};
  }

  peer.on('cs_get_leaderboard', (socket, {type, scope}) => {
    if (mode === 'silent') return;
    const account = socket.data.account;
    const code = account?.serverData.code ?? -1;
    const name = account?.clientData?.name ?? 'Player';
    let rankInfos;
    if (scope === 2) {
      const fbId = account?.clientData?.fbId;
      rankInfos = (friendsOf.get(code) ?? (fbId ? peer.graphFriends?.(fbId) ?? [] : [])).map((id, index) => ({...row(index, type, scope), fbId: id,
        name: NAMES[(index + 1) % NAMES.length]}));
    } else {
      rankInfos = Array.from({length: 12}, (_, index) => row(index, type, scope));
    }
    const rankInfo = {code, fbId: account?.clientData?.fbId ?? null, name, level: '7', rank: 41 + type * 10 + scope,
      score: 77 + type, country: null, ownedAircrafts: []};
    rankInfos.splice(3, 0, {...rankInfo, rank: 3});
    rankInfos.slice(4).forEach((other, index) => { other.rank = 4 + index; });
    if (mode === 'cut') rankInfos.forEach(info => { info.name += '\u{1F680}'.slice(0, 1); });
    let reply = {rankInfos, rankInfo, type, scope};
    if (mode === 'garbage') reply = {rankInfos: 'none', rankInfo: [1, 2], type: String(type), scope};
    const send = () => { sent.push({type, scope, connected: socket.connected}); socket.emit('cs_get_leaderboard', reply); };
    if (held) held.push(send);
    else setTimeout(send, delay * 1000);
  });

  peer.on('cs_connect_facebook', (socket, {fbId, friends}) => {
    const code = socket.data.account?.serverData.code ?? -1;
    friendsOf.set(code, friends ?? []);
    socket.emit('cs_connect_facebook', {fbId});
  });

  peer.command('rankings', (what, value) => {
    if (what === 'sent') return sent;
    if (what === 'delay') delay = Number(value);
    else if (what === 'hold') held ??= [];
    else if (what === 'release') {
      const kept = held ?? [];
      held = null;
      kept.forEach(send => send());
      return kept.length;
    }
    else if (['normal', 'garbage', 'silent', 'cut'].includes(what)) mode = what;
    else throw new Error(`rankings ${TYPE_NAMES.join('|')}: delay, hold, release, normal, garbage, silent or cut`);
  });
}
