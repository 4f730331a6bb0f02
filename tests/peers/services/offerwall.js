// The offerwall backend: for each device, the offers of two advertised games and which missions are finished and
// claimed. The routes are those below /gamebackend-restapi/v1/rest.
import {picture} from './graph.js';

const REST = '/gamebackend-restapi/v1/rest/offerwall-clients';
const [SUCCESS, NOT_EXIST, MISSION_NOT_COMPLETE, MISSION_CODE_EMPTY] = [1, 103, 105, 106];

const GAMES = [
  {package: 'com.veldra.skyline', name: 'Skyline Drift', missions: [
    {code: 'install', name: 'Install and open the game', command: 'Install', reward: '150 Star'},
    {code: 'level5', name: 'Reach level 5', command: 'Go', reward: '5 Gem'},
  ]},
  {package: 'com.veldra.skyline.ñandú', name: 'Ñandú Rally: Campeonato de Pilotos del Desierto Ártico', missions: [
    {code: 'install', name: 'Instala el juego y conduce tu primera carrera por las dunas heladas', command: 'Install',
      reward: '300 Star'},
  ]},
];

export default function(peer) {
  const walls = peer.offerwalls = new Map();  // by device id: {source, finished: Set, claimed: Set}
  const reported = peer.offerwallReports = [];  // missions that this game reported: {device, code}
  const key = (pkg, code) => `${pkg}/${code}`;
  const form = body => Object.fromEntries(new URLSearchParams(body));
  const base = () => `http://127.0.0.1:${peer.server.address().port}`;

  function offers(wall, host) {
    return GAMES.flatMap(game => game.missions.map(mission => ({
      id: key(game.package, mission.code), mission, invisibled: false,
      game: {package: game.package, name: game.name, avatarUrl: `${host}/offerwall-icons/${encodeURIComponent(game.package)}.png`},
      finished: wall.finished.has(key(game.package, mission.code)),
      claimed: wall.claimed.has(key(game.package, mission.code)),
    })));
  }

  peer.route('GET', new RegExp(`^${REST}/device/([^/]+)/package/([^/]+)$`), (request, device) => {
    const wall = walls.get(decodeURIComponent(device));
    if (!wall) return {body: {status: 'fail', code: NOT_EXIST, message: 'No offerwall for this device'}};
    return {body: {status: 'ok', code: SUCCESS, message: '', data: {deviceId: device, offerWalls: offers(wall, base())}}};
  });

  peer.route('POST', new RegExp(`^${REST}$`), request => {
    const {deviceId, installedFrom} = form(request.body);
    if (!walls.has(deviceId)) walls.set(deviceId, {source: installedFrom, finished: new Set(), claimed: new Set()});
    return {body: {status: 'ok', code: SUCCESS, message: 'created'}};
  });

  peer.route('PUT', new RegExp(`^${REST}/device/([^/]+)/package/([^/]+)/mission/completed$`), (request, device) => {
    const {code} = form(request.body);
    if (!code) return {body: {status: 'fail', code: MISSION_CODE_EMPTY, message: 'No mission code'}};
    reported.push({device: decodeURIComponent(device), code});
    return {body: {status: 'ok', code: SUCCESS, message: 'recorded'}};
  });

  peer.route('PUT', new RegExp(`^${REST}/device/([^/]+)/package/([^/]+)/mission/claimed$`), (request, device) => {
    const wall = walls.get(decodeURIComponent(device));
    const {code, gameMission} = form(request.body);
    const id = key(gameMission, code);
    if (!wall || !wall.finished.has(id) || wall.claimed.has(id)) {
      return {body: {status: 'fail', code: MISSION_NOT_COMPLETE, message: 'Nothing to claim'}};
    }
    wall.claimed.add(id);
    return {body: {status: 'ok', code: SUCCESS, message: 'claimed'}};
  });

  peer.route('GET', /^\/offerwall-icons\/(.+)\.png$/, (request, name) => ({
    headers: {'content-type': 'image/png'}, body: picture(decodeURIComponent(name)),
  }));

  // "offerwall finish PACKAGE CODE": another game tells that the player finished a mission there.
  // "offerwall walls", "offerwall reports": what it holds, and the missions that this game reported.
  const actions = {
    finish(pkg, code) {
      const wall = [...walls.values()][0];
      if (!wall) throw new Error('no offerwall yet');
      wall.finished.add(key(pkg, code));
    },
    walls: () => [...walls.entries()].map(([device, wall]) => ({device, source: wall.source,
      finished: [...wall.finished], claimed: [...wall.claimed]})),
    reports: () => reported,
  };
  peer.command('offerwall', (action, ...rest) => actions[action](...rest));
}
