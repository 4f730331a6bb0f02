// One-against-one PvP: standings, the search that pairs two players, the match that relays their scores under one
// clock, its result, chests and the leaderboard. All is kept in memory, by account code.
//   pvp                      the standings and the rooms
//   pvp length SECONDS       the length of later matches (60 by default)
//   pvp load SECONDS         how long a room waits for both sides to load (15 by default)
//   pvp end                  ends every match under way by its scores, as its clock running out would
//   pvp end decided          ends, by its scores, every match under way in which a side that has scored and has no
//                            aircraft left trails the other; prints how many it ended. A test that polls it decides
//                            the result by what happened in the match rather than by when its clock runs out
//   pvp set CODE {"trophy"}  changes a player's standing
//   pvp together N           holds the standings that open the Versus panel until N games have asked for one, then
//                            answers them all at once, so that their searches begin together: the game gives up a
//                            search on its own clock, and one side may reach the panel long after the other
import {readFileSync} from 'node:fs';

const ONE_VS_ONE = 1;
const CHESTS = 5;
const CHEST_CYCLE_MS = 24 * 3600 * 1000;
const WAVE_TEMPLATES = 8;
const [LOSS, WIN, DRAW] = [0, 1, 2];

// The leagues' trophy rules are the game's own table.
function readLeagues() {
  const [head, ...rows] = readFileSync(new URL('../../../content/tables/PvPRankBases.csv', import.meta.url), 'utf8')
    .trim().split(/\r?\n/).map(line => line.split(','));
  return rows.map(row => Object.fromEntries(head.map((key, i) => [key, Number(row[i]) || row[i]])));
}

export default function(peer) {
  const leagues = readLeagues();
  const standings = new Map();  // by code
  const queue = [];             // sockets searching
  const rooms = new Set();
  const settings = {length: 60, load: 15};
  let together = 0;             // how many askers the held standings wait for
  const held = [];              // sockets whose standing is held

  const codeOf = socket => socket.data.account?.serverData.code ?? 0;
  const leagueOf = trophy => leagues.find(row => row.minTrophy <= trophy && trophy <= row.maxTrophy) ?? leagues[0];

  function standing(code) {
    if (!standings.has(code)) {
      standings.set(code, {trophy: 0, win: 0, lose: 0, draw: 0, chestRemaining: CHESTS, chestOwed: false,
                           cycleEnds: Date.now() + CHEST_CYCLE_MS});
    }
    const record = standings.get(code);
    if (Date.now() >= record.cycleEnds) Object.assign(record, {chestRemaining: CHESTS, cycleEnds: Date.now() + CHEST_CYCLE_MS});
    return record;
  }

  function pvpInfo(code) {
    const {trophy, win, lose, draw, chestRemaining, cycleEnds} = standing(code);
    return {mode: ONE_VS_ONE, trophy, win, lose, draw, chestRemaining, timeRemaining: cycleEnds - Date.now()};
  }

  function playerInfo(socket, extra = {}) {
    const code = codeOf(socket);
    const {trophy, win, lose, draw} = standing(code);
    const {clientData = {}, serverData = {}} = socket.data.account ?? {};
    return {code, name: clientData.name ?? `Pilot ${code}`, fbId: clientData.fbId ?? null, country: serverData.country ?? null,
            trophy, win, lose, draw, ...extra};
  }

  function leave(socket) {
    for (const list of [queue, held]) {
      const at = list.indexOf(socket);
      if (at >= 0) list.splice(at, 1);
    }
  }

  function openRoom(sides) {
    const room = {sides: sides.map(socket => ({socket, score: 0, live: true, loaded: false, squad: socket.data.squad}))};
    rooms.add(room);
    for (const side of room.sides) side.socket.data.room = room;
    room.sides.forEach((side, i) => {
      side.socket.emit('sc_join_room_noity', {playerPvPInfo: playerInfo(room.sides[1 - i].socket, {squad: room.sides[1 - i].squad})});
    });
    // Both fly the same waves, made as tough as the two leagues say.
    const [weak, strong] = sides.map(socket => leagueOf(standing(codeOf(socket)).trophy).id).sort((a, b) => a - b);
    const waves = [...Array(WAVE_TEMPLATES).keys()].sort(() => Math.random() - 0.5);
    const map = {strongIndex: strong, weakIndex: weak, waves, offset: 1, baseOffset: 0};
    for (const side of room.sides) side.socket.emit('sc_generate_map_info', map);
    room.loadTimer = setTimeout(() => failLoad(room), settings.load * 1000);
  }

  function failLoad(room) {
    const playerLoadDones = room.sides.filter(side => side.loaded).map(side => codeOf(side.socket));
    const playerLoadFails = room.sides.filter(side => !side.loaded).map(side => codeOf(side.socket));
    for (const side of room.sides) side.socket.emit('sc_load_game_failed_notify', {playerLoadDones, playerLoadFails});
    close(room);
  }

  function start(room) {
    clearTimeout(room.loadTimer);
    room.endsAt = Date.now() + settings.length * 1000;
    for (const side of room.sides) side.socket.emit('sc_start_match', {timeEndMatch: settings.length});
    room.endTimer = setTimeout(() => finish(room), settings.length * 1000);
  }

  function close(room) {
    clearTimeout(room.loadTimer);
    clearTimeout(room.endTimer);
    rooms.delete(room);
    for (const side of room.sides) delete side.socket.data.room;
  }

  // Scores decide, unless someone gave up or dropped: then the other side wins.
  function finish(room, loser) {
    if (!rooms.has(room)) return;
    close(room);
    const [a, b] = room.sides;
    const outcome = side => {
      if (loser) return side === loser ? LOSS : WIN;
      const other = side === a ? b : a;
      return side.score > other.score ? WIN : side.score < other.score ? LOSS : DRAW;
    };
    for (const side of room.sides) {
      const record = standing(codeOf(side.socket));
      const league = leagueOf(record.trophy);
      const result = outcome(side);
      if (result === WIN) Object.assign(record, {trophy: record.trophy + league.winTrophy, win: record.win + 1, chestOwed: true});
      if (result === LOSS) Object.assign(record, {trophy: Math.max(0, record.trophy - league.loseTrophy), lose: record.lose + 1});
      if (result === DRAW) Object.assign(record, {trophy: record.trophy + league.drawTrophy, draw: record.draw + 1});
    }
    room.sides.forEach((side, i) => {
      const other = room.sides[1 - i];
      side.socket.emit('sc_finish_match', {
        result: outcome(side),
        player: playerInfo(side.socket, {score: side.score, squad: side.squad}),
        opponent: playerInfo(other.socket, {score: other.score, squad: other.squad}),
      });
    });
  }

  const sideOf = socket => socket.data.room?.sides.find(side => side.socket === socket);

  const answerStanding = socket => socket.emit('sc_multiplayer', {pvpInfos: [pvpInfo(codeOf(socket))]});
  peer.on('cs_multiplayer', socket => {
    if (together === 0) return answerStanding(socket);
    if (!held.includes(socket)) held.push(socket);
    if (held.length < together) return;
    together = 0;
    held.splice(0).forEach(answerStanding);
  });

  peer.on('cs_receive_chest', (socket, {mode} = {}) => {
    const record = standing(codeOf(socket));
    const paid = record.chestOwed && record.chestRemaining > 0;
    record.chestOwed = false;
    if (paid) record.chestRemaining -= 1;
    socket.emit('sc_receive_chest', {mode: mode ?? ONE_VS_ONE, chestRemaining: paid ? record.chestRemaining : -1});
  });

  peer.on('cs_find_match_pvp', (socket, {squad} = {}) => {
    socket.emit('sc_find_match_pvp', {});
    if (socket.data.room || queue.includes(socket)) return;
    socket.data.squad = squad ?? [];
    queue.push(socket);
    if (queue.length >= 2) openRoom(queue.splice(0, 2));
  });

  peer.on('cs_cancel_find_match_pvp', socket => {
    leave(socket);
    socket.emit('sc_cancel_find_match_pvp', {});
  });

  peer.on('cs_load_game_handle', socket => {
    const side = sideOf(socket);
    socket.emit('sc_load_game_handle', {});
    if (!side || side.loaded) return;
    side.loaded = true;
    if (socket.data.room.sides.every(each => each.loaded)) start(socket.data.room);
  });

  peer.on('cs_update_player_score', (socket, {score = 0} = {}) => {
    const side = sideOf(socket);
    if (!side || !side.socket.data.room.endsAt) return;
    side.score = score;
    const timeRemaining = Math.max(0, (side.socket.data.room.endsAt - Date.now()) / 1000);
    for (const each of side.socket.data.room.sides) {
      each.socket.emit('sc_update_player_score', {playerCode: codeOf(socket), score, timeRemaining});
    }
  });

  peer.on('cs_update_player_live', (socket, {live = 0} = {}) => {
    const side = sideOf(socket);
    if (!side) return;
    const room = side.socket.data.room;
    side.live = live > 0;
    for (const each of room.sides) each.socket.emit('sc_update_player_live', {playerCode: codeOf(socket), live});
    if (room.sides.every(each => !each.live)) finish(room);
  });

  peer.on('cs_finish_match', socket => {
    const side = sideOf(socket);
    if (side) finish(side.socket.data.room, side);
  });

  peer.on('cs_pvp_leaderboard', (socket, {mode} = {}) => {
    const known = new Map([...peer.accounts.values()].map(account => [account.serverData.code, account]));
    const rows = [...standings.keys()].filter(code => known.has(code))
      .map(code => ({code, record: standing(code), account: known.get(code)}))
      .sort((x, y) => y.record.trophy - x.record.trophy)
      .map(({code, record, account}, rank) => ({
        code, name: account.clientData.name ?? `Pilot ${code}`, fbId: account.clientData.fbId ?? null,
        country: account.serverData.country ?? null, trophy: record.trophy, win: record.win, lose: record.lose,
        draw: record.draw, rank, level: String(account.clientData.extClientData?.lvProgress?.highestNormal ?? 1),
        ownedAircrafts: account.clientData.extClientData?.profile?.playerAircafts ?? [],
      }));
    const own = rows.find(row => row.code === codeOf(socket)) ?? null;
    socket.emit('sc_pvp_leaderboard', {mode: mode ?? ONE_VS_ONE, rankInfos: rows, rankInfo: own});
  });

  peer.io.on('connection', socket => socket.on('disconnect', () => {
    leave(socket);
    const side = sideOf(socket);
    if (side) finish(side.socket.data.room, side);
  }));

  peer.command('pvp', (what, value, data) => {
    if (what === 'length' || what === 'load') settings[what] = Number(value);
    if (what === 'together') together = Number(value);
    if (what === 'set') Object.assign(standing(Number(value)), data);
    if (what === 'end' && value === 'decided') {
      const decided = [...rooms].filter(room => room.endsAt && room.sides.some(side => {
        const other = room.sides.find(each => each !== side);
        return !side.live && side.score > 0 && side.score < other.score;
      }));
      decided.forEach(room => finish(room));
      return decided.length;
    }
    if (what === 'end') for (const room of [...rooms]) if (room.endsAt) finish(room);
    return {settings, standings: Object.fromEntries(standings), rooms: rooms.size, searching: queue.map(codeOf),
            held: held.map(codeOf)};
  });
}
