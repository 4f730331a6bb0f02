#!/usr/bin/env node
// Plays the game roughly through playtest, from seeds, and checks what a player would lose or be stuck with.
//
//   abuse.js stores  [options]   each store entry in turn broken in each way; the menu comes and the rest stays
//   abuse.js kills   [options]   the game killed at random moments; every relaunch reaches the menu and keeps what was
//   abuse.js monkey  [options]   random play over seeds and profiles; no error, a way home, no negative balance
//   abuse.js writes  [options]   each paying action killed right after each of its store writes in turn; the
//                                relaunch holds the action's before or its after, never a mix
//
// Options: --playtest BIN, --content DIR (repeatable), --seed N, --count N (kills, or seeds for monkey), --seconds N
// (of monkey play for each seed), --jobs N, --keep DIR (where failing data folders and scripts are kept), --quick
// (stores: one corruption an entry, in turn), --set KEY=VALUE (repeatable, for the game), --realtime, --online
// (monkey: each turn with the test peer for a server), --only TEXT (writes: the actions whose name holds it),
// --stride N (writes: kill after each action's first and last write and every Nth between, at places that move from
// action to action).
// It prints one line a finding and a summary, and exits 1 when there was a finding.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const kHome = '@ButtonPlay.OnClickPlay()';
const kMenuLimit = 90; // seconds for the menu to come
const kQuitBeforeCheck = 'expected a running game, found none';

// The players that runs start from. A profile is the lines that write its stores before the first launch. The new
// player plays the demo, but is past the menu tutorial, which lets through only the tap on the control that it rings:
// no random walk finds its way through that, and its own scenario plays it.
const kProfiles = {
  new: ['put pref Key_FirstAchievement 1', 'put pref First_Time_Free_Gems 1'],
  'mid-game': [
    'put pref Key_Demo 1',
    'put pref Key_FirstAchievement 1',
    'put pref First_Time_Free_Gems 1',
    'put pref LevelHighestNormal 8',
    'put guarded Star 4200',
    'put guarded Gem 35',
    'put guarded LevelSpread 2',
    'put guarded SpinTicket 1',
    'put save Osprey-UpgradeBulletDamage {"rank": 2, "subRank": 1}',
  ],
  rich: [
    'put pref Key_Demo 1',
    'put pref Key_FirstAchievement 1',
    'put pref First_Time_Free_Gems 1',
    'put pref LevelHighestNormal 50',
    'put pref LevelHighestHard 20',
    'put guarded Star 9999999',
    'put guarded Gem 99999',
    'put guarded Module 900',
    'put guarded Medal 500',
    'put guarded SpinTicket 50',
    'put guarded NormalBoxTicket 20',
    'put guarded EpicBoxTicket 10',
    'put guarded LevelSpread 5',
    'put guarded LevelFocus 5',
    'put save Osprey-UpgradeBulletDamage {"rank": 5, "subRank": 5}',
  ],
};

// What a player may be doing when the game is killed. Each gives the lines of one action, from a random source and
// the campaign's levels.
const kActions = [
  (random) => [`wait ${random.range(0, 5).toFixed(2)}`],
  (random) => [`monkey ${random.range(0.5, 20).toFixed(2)}`],
  (random, levels) => [`level ${random.pick(levels)} ${random.integer(0, 3)}`, 'pilot fly', `wait ${random.range(0, 30).toFixed(2)}`],
  (random, levels) => [`level ${random.pick(levels)} 0`, 'pilot ram', `wait ${random.range(0, 15).toFixed(2)}`],
];

/// The numbers of the campaign's levels that the content has.
function Levels(options) {
  const found = new Set();
  const look = (folder) => {
    for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
      const level = /^Level(\d+)\.yaml$/.exec(entry.name);
      if (entry.isDirectory()) look(path.join(folder, entry.name));
      else if (level) found.add(Number(level[1]));
    }
  };
  for (const folder of options.content) if (fs.existsSync(path.join(folder, 'scenes'))) look(path.join(folder, 'scenes'));
  return [...found].sort((a, b) => a - b);
}

// Entries that hold progress, which a player never loses however the game ends. The first launch moves them from the
// preferences into the saves, so each is looked for in both.
const kNeverLess = ['LevelHighestNormal', 'LevelHighestHard', 'LevelHighestCrazy'];

/// The value of a progress entry, wherever it lives now.
function Progress(snapshot, key) {
  return Parsed(snapshot.entries.get(`saves/${key}`) ?? snapshot.entries.get(`preferences/${key}`));
}

// How a store entry's file is broken. Each takes the text and gives the new one, or null to delete the file.
const kCorruptions = {
  truncated: (text) => text.slice(0, Math.floor(text.length / 2)),
  garbage: () => '\u0000\u00ff{]"\\x9 garbage',
  'other type': (text) => (text.trim().startsWith('"') ? '[1, {"a": null}]' : '"a text"'),
  deleted: () => null,
};

function Random(seed) {
  // A small generator of its own, so that a seed gives the same run on every machine.
  let state = BigInt.asUintN(64, BigInt(seed) * 6364136223846793005n + 1442695040888963407n);
  const next = () => {
    state = BigInt.asUintN(64, state * 6364136223846793005n + 1442695040888963407n);
    return Number(state >> 11n) / 2 ** 53;
  };
  return {
    fraction: next,
    range: (low, high) => low + next() * (high - low),
    integer: (low, high) => low + Math.floor(next() * (high - low)),
    pick: (list) => list[Math.floor(next() * list.length)],
  };
}

function ParseOptions(argv) {
  const options = {content: [], set: [], seed: 1, jobs: 1, count: 0, seconds: 60, quick: false, stride: 1};
  for (let i = 0; i < argv.length; ++i) {
    const name = argv[i].replace(/^--/, '');
    if (name === argv[i]) {
      options.mode = name;
    } else if (['quick', 'realtime', 'online'].includes(name)) {
      options[name] = true;
    } else if (name === 'only') {
      options.only = argv[++i];
    } else if (name === 'content' || name === 'set') {
      options[name].push(argv[++i]);
    } else {
      options[name] = ['playtest', 'keep'].includes(name) ? argv[++i] : Number(argv[++i]);
    }
  }
  if (!options.playtest || !['stores', 'kills', 'monkey', 'writes'].includes(options.mode)) {
    console.error('Usage: abuse.js stores|kills|monkey|writes --playtest BIN [--content DIR]... [options]');
    process.exit(2);
  }
  // A mistyped count would quietly skip kills or runs, so it stops the run instead.
  const wrong = (name, what) => {
    console.error(`--${name} must be ${what}, not ${options[name]}`);
    process.exit(2);
  };
  const whole = (name, least) => Number.isInteger(options[name]) && options[name] >= least;
  for (const name of ['seed', 'count']) if (!whole(name, 0)) wrong(name, 'a whole number');
  for (const name of ['jobs', 'stride']) if (!whole(name, 1)) wrong(name, 'a whole number of 1 or more');
  if (!(options.seconds > 0)) wrong('seconds', 'a number of seconds');
  return options;
}

function PlaytestArguments(options, data, seed) {
  const args = ['--data', data, '--seed', String(seed)];
  for (const folder of options.content) args.push('--content', folder);
  for (const setting of options.set) args.push('--set', setting);
  if (options.realtime) args.push('--realtime');
  return [...args, '-'];
}

/// Runs a script to its end. `ok` when every line held.
function Play(options, data, seed, lines) {
  const script = lines.join('\n') + '\n';
  return new Promise((resolve) => {
    const child = childProcess.spawn(options.playtest, PlaytestArguments(options, data, seed), {
      stdio: ['pipe', 'pipe', 'pipe'],
    });
    let output = '';
    child.stdout.on('data', (chunk) => (output += chunk));
    child.stderr.on('data', (chunk) => (output += chunk));
    child.on('close', (code) => resolve({ok: code === 0, output, script}));
    child.stdin.end(script);
  });
}

/// The failure that playtest reports, without the log before it.
function Reason(output) {
  const lines = output.trimEnd().split('\n');
  const at = lines.findIndex((line) => /^-:\d+:|ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:/.test(line));
  return (at >= 0 ? lines.slice(at, at + 3) : lines.slice(-3)).join(' | ');
}

function EndedByQuitting(result) {
  return !result.ok && result.output.includes(kQuitBeforeCheck) && !/Sanitizer|runtime error/.test(result.output);
}

/// Every entry of both stores, by "saves/KEY" or "preferences/KEY", as its text; and the files set aside.
function Snapshot(data) {
  const entries = new Map();
  const setAside = [];
  for (const store of ['saves', 'preferences']) {
    const folder = path.join(data, store);
    if (!fs.existsSync(folder)) continue;
    for (const file of fs.readdirSync(folder)) {
      if (file.endsWith('.unreadable')) setAside.push(`${store}/${file}`);
      if (!file.endsWith('.json')) continue;
      entries.set(`${store}/${decodeURIComponent(file.slice(0, -5))}`, fs.readFileSync(path.join(folder, file), 'utf8'));
    }
  }
  return {entries, setAside};
}

function Parsed(text) {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

/// The guarded integers, which are the balances, by their entries' names.
function Balances(snapshot) {
  return [...snapshot.entries.keys()].filter((name) => {
    const key = name.replace(/^saves\//, '');
    return key !== name && !key.startsWith('CHECKSUM') && snapshot.entries.has(`saves/CHECKSUM${key}`);
  });
}

/// The balances that are below zero.
function NegativeBalances(snapshot) {
  const negative = Balances(snapshot).filter((name) => !(Parsed(snapshot.entries.get(name)) >= 0));
  return negative.map((name) => `${name.replace(/^saves\//, '')} = ${snapshot.entries.get(name)}`);
}

function Scratch(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `abuse-${name}-`));
}

function Copy(from, to) {
  fs.cpSync(from, to, {recursive: true});
}

class Findings {
  constructor(options) {
    this.options = options;
    this.list = [];
  }

  Add(what, data, script) {
    this.list.push(what);
    console.log(`FINDING ${what}`);
    if (!this.options.keep) return;
    const place = path.join(this.options.keep, `finding-${this.list.length}`);
    fs.mkdirSync(place, {recursive: true});
    if (data && fs.existsSync(data)) Copy(data, path.join(place, 'data'));
    if (script) fs.writeFileSync(path.join(place, 'script.playtest'), script);
  }
}

async function RunPool(jobs, tasks) {
  let next = 0;
  const worker = async () => {
    while (next < tasks.length) await tasks[next++]();
  };
  await Promise.all(Array.from({length: Math.max(1, jobs)}, worker));
}

// A first launch, or one that has lost the record of the demo, plays it first; the way home leads through it. A
// store entry broken into another number is what tampering looks like, so only the launches after kills must not
// find any.
const kLaunchHome = ['launch', `reach ${kHome} ${kMenuLimit}`, 'expect scene Menu', 'wait 2', 'quit'];
const kCheckLaunch = [...kLaunchHome.slice(0, -2), 'expect no log Hacked', ...kLaunchHome.slice(-2)];

// Entries whose loss replays a first-run flow, and how a launch then gets to the menu. The walk home through the demo
// taps what it finds, settings included, so the other entries are not compared; the menu tutorial covers the home page
// until it is followed, so only the menu is awaited.
const kFirstRunFlows = new Map([
  ['preferences/Key_Demo', kLaunchHome],
  ['preferences/Key_FirstAchievement', ['launch', `until scene Menu ${kMenuLimit}`, 'wait 2', 'quit']],
]);

// Other entries that may change when an entry breaks (docs/robustness.md says why). The starter pack's daily draw
// takes a lost day of the last draw for a day long past and draws its offer anew, as a first launch does; and its start
// time is written back from its running timer, which moves it by microseconds with the frames that a launch happens
// to run.
const kChangedWith = [
  {broken: /^saves\/LastDateTime$/, changed: /^saves\/(CHECKSUM)?Key_Random$/},
  {broken: /./, changed: /^saves\/TimeResetStarterPack$/},
];

// The account's count and list of the updates that the server has still to see: they grow with each pause, so a
// launch that plays the demo again has one more.
const kActivityEntries = ['saves/key_sequence', 'saves/key_what_changed'];

// Fields that the game keeps in memory and saves only at a pause and at quit, as it means to: progress towards an
// achievement, which a battle moves with every kill, and progress on the day's quests. A kill loses the last of it,
// whatever the stores do.
const kSavedAtPause = [
  {entry: /Achievement$|^saves\/TotalUpgradeTimesWeapon$/, fields: ['numberCurrentOfAchievement', 'flagOfPlusingAchievement']},
  {entry: /^saves\/DailyQuest/, fields: ['process']},
];

/// An entry's text without the fields of `kSavedAtPause`.
function Comparable(name, text) {
  const parsed = text === undefined ? undefined : Parsed(text);
  const rule = kSavedAtPause.find((known) => known.entry.test(name));
  if (!rule || typeof parsed !== 'object' || parsed === null) return text;
  for (const field of rule.fields) delete parsed[field];
  return JSON.stringify(parsed);
}

// Entries that a launch writes from the clock or from running timers, whatever the player did: an offer's start, the
// mark of the ads' start, and the start of the free spin's countdown; and online, the ids that each session is given.
const kVolatile =
    /^(saves\/(TimeResetStarterPack|last_mediation_initialized|OfferBook_.*|key_device_id|key_token|key_code)|preferences\/TimerLuckyWheel)$/;

async function MakeProfile(options, name, extra = []) {
  const data = Scratch(name);
  const result = await Play(options, data, options.seed, [...kProfiles[name], ...kCheckLaunch, ...extra]);
  if (!result.ok) throw new Error(`The ${name} profile could not be made: ${Reason(result.output)}`);
  return data;
}

// Each entry of each store, broken in each way in turn: the game still reaches the menu, and no other entry changes
// from what a launch of the unbroken profile leaves.
async function Stores(options, findings) {
  const profile = await MakeProfile(options, 'mid-game');
  const baselineData = Scratch('baseline');
  Copy(profile, baselineData);
  const baseline = await Play(options, baselineData, options.seed, kLaunchHome);
  if (!baseline.ok) throw new Error(`The unbroken profile fails: ${Reason(baseline.output)}`);
  const expected = Snapshot(baselineData).entries;

  const names = [...Snapshot(profile).entries.keys()];
  const corruptions = Object.entries(kCorruptions);
  const cases = [];
  names.forEach((name, index) => {
    const chosen = options.quick ? [corruptions[index % corruptions.length]] : corruptions;
    for (const corruption of chosen) cases.push([name, ...corruption]);
  });

  let runs = 0;
  await RunPool(
    options.jobs,
    cases.map(([name, how, corrupt]) => async () => {
      const data = Scratch('store');
      Copy(profile, data);
      const [store, key] = name.split('/');
      const file = path.join(data, store, `${encodeURIComponent(key)}.json`);
      const broken = corrupt(fs.readFileSync(file, 'utf8'));
      if (broken === null) fs.rmSync(file);
      else fs.writeFileSync(file, broken);

      const result = await Play(options, data, options.seed, kFirstRunFlows.get(name) ?? kLaunchHome);
      ++runs;
      const what = `${name} ${how}`;
      if (!result.ok) {
        findings.Add(`${what}: ${Reason(result.output)}`, data, result.script);
      } else if (!kFirstRunFlows.has(name)) {
        // The broken entry and its checksum may change; nothing else may.
        const partner = key.startsWith('CHECKSUM') ? `saves/${key.slice(8)}` : `saves/CHECKSUM${key}`;
        const after = Snapshot(data).entries;
        for (const [other, text] of expected) {
          if (other === name || other === partner || kActivityEntries.includes(other)) continue;
          if (kChangedWith.some((known) => known.broken.test(name) && known.changed.test(other))) continue;
          if (after.get(other) !== text) {
            findings.Add(`${what}: ${other} became ${after.get(other) ?? 'missing'}, not ${text}`, data, result.script);
          }
        }
      }
      fs.rmSync(data, {recursive: true, force: true});
    }),
  );
  console.log(`${names.length} entries, ${runs} broken launches`);
  for (const folder of [profile, baselineData]) fs.rmSync(folder, {recursive: true, force: true});
}

// Kills at random moments of random actions, each followed by a launch that must reach the menu, log no "Hacked",
// and keep every entry that there was before the action, with no progress gone back.
async function Kills(options, findings) {
  const random = Random(options.seed);
  const levels = Levels(options);
  const data = await MakeProfile(options, 'mid-game');
  let kills = 0;
  let quits = 0;
  // A run in which the monkey quits before its kill is checked all the same, but does not count as a kill.
  for (let i = 0; kills < options.count && i < 2 * options.count; ++i) {
    const before = Snapshot(data);
    const action = random.pick(kActions)(random, levels);
    const lines = ['launch', `until scene Menu ${kMenuLimit}`, ...action, `wait ${random.range(0, 2).toFixed(3)}`, 'kill'];
    const killed = await Play(options, data, options.seed + i, lines);
    if (EndedByQuitting(killed)) ++quits;
    else if (!killed.ok) findings.Add(`kill ${i}: ${Reason(killed.output)}`, data, killed.script);
    else ++kills;

    const relaunch = await Play(options, data, options.seed + i, kCheckLaunch);
    if (!relaunch.ok) findings.Add(`relaunch after kill ${i}: ${Reason(relaunch.output)}`, data, killed.script);
    const after = Snapshot(data);
    for (const [name, text] of before.entries) {
      if (!after.entries.has(name)) findings.Add(`kill ${i} lost ${name} (was ${text})`, data, killed.script);
    }
    for (const name of kNeverLess) {
      const [was, now] = [Progress(before, name), Progress(after, name)];
      if (was !== undefined && !(now >= was)) findings.Add(`kill ${i}: ${name} went from ${was} to ${now}`, data, killed.script);
    }
    // The profile has reached a level, so a check that finds none has lost track of where the value lives.
    if (Progress(before, kNeverLess[0]) === undefined) findings.Add(`kill ${i}: no ${kNeverLess[0]} to check`, data);
    for (const file of after.setAside) findings.Add(`kill ${i} left ${file} unreadable`, data, killed.script);
    for (const balance of NegativeBalances(after)) findings.Add(`kill ${i}: ${balance}`, data, killed.script);
  }
  console.log(`${kills} kills, ${quits} runs where the game had quit before its kill`);
  fs.rmSync(data, {recursive: true, force: true});
}

// Monkey play from each seed over a profile in turn, in turns of a minute or so: each must end with a way to the home
// page by the back key and the controls in sight, no error or leak, and no balance below zero.
async function Monkey(options, findings) {
  const profileNames = Object.keys(kProfiles);
  const seeds = Array.from({length: options.count || 1}, (_, i) => options.seed + i);
  const kTurn = 60; // seconds of monkey play before each look for the way home
  let played = 0;
  let quits = 0;
  await RunPool(
    options.jobs,
    seeds.map((seed) => async () => {
      const profile = profileNames[seed % profileNames.length];
      const data = Scratch(`monkey-${profile}`);
      let setup = kProfiles[profile];
      for (let spent = 0; spent < options.seconds; spent += kTurn) {
        const turn = Math.min(kTurn, options.seconds - spent);
        const online = options.online ? ['peer start'] : [];
        const connect = options.online ? ['until online'] : [];
        const lines = [...online, ...setup, 'launch', ...connect, `monkey ${turn}`, `reach ${kHome} 180`, 'quit'];
        setup = [];
        const result = await Play(options, data, seed * 1000 + spent, lines);
        if (EndedByQuitting(result)) {
          ++quits;
        } else if (!result.ok) {
          findings.Add(`monkey seed ${seed} (${profile}) at ${spent} s: ${Reason(result.output)}`, data, result.script);
          break;
        } else {
          played += turn;
        }
        for (const balance of NegativeBalances(Snapshot(data))) findings.Add(`monkey seed ${seed}: ${balance}`, data);
      }
      fs.rmSync(data, {recursive: true, force: true});
    }),
  );
  console.log(`${seeds.length} seeds${options.online ? ' online' : ''}, ${(played / 3600).toFixed(2)} game-hours of monkey play checked, ${quits} turns ` +
              'in which the monkey quit the game');
}

// The actions that pay or charge the player, each from a profile: `setup` writes the stores before the launch, `go`
// leads from the home page to the screen, and `act` is the action itself, which the kills interrupt.
// Keeps the day's reward from covering the home page, for the actions that are not that claim.
const kDayClaimed = ['put save DailyRewardLastClaim "2026-06-10T09:00:00.0000000+02:00"'];
const kHangar = ['tap @StepBarSelectPlane.OnClickUpgrade()', 'wait 1.5'];
const kQuests = ['put guarded Init_First_Quest 1', 'put pref QuestLastTime "2026/06/10 08:00:00"',
  ...['DestroyBosses', 'DestroyEnemies', 'MissionsComplete', 'Skills', 'NormalIsEasy'].map(
    (quest) => `put save DailyQuest${quest} {"process": 500, "target": 3, "isOpen": true}`)];
const kSupplies = ['tap NavSupplies', 'wait 1', 'tap SupplyTabs/SuppliesButton', 'wait 0.5'];
const kPayingActions = [
  {name: 'upgrade for gold', profile: 'mid-game', go: kHangar, act: ['tap BarBulletDamage/Upgrade']},
  {name: 'aircraft for gems', profile: 'rich', go: [...kHangar, 'tap List/Content/Slot2/Cell2', 'wait 0.5'],
    act: ['tap Slot2/Cell2/BuyGem']},
  {name: 'wingman for gems', profile: 'rich',
    go: [...kHangar, 'tap List/Content/Slot2/Cell2', 'wait 0.5', 'tap Slot2/Cell2/BuyGem', 'wait 0.5', 'tap Tools/Wingman', 'wait 0.5'],
    act: ['tap WingmanPanel/Frame/Body/BuyGem']},
  {name: 'weapons gift', profile: 'mid-game', go: ['tap NavWeapons', 'until visible AdvancedGift 3', 'wait 0.5'],
    act: ['tap AdvancedGift/Frame/Body/Claim']},
  {name: 'weapon for modules', profile: 'rich', setup: ['put pref AdvancedUpgrade_First_Time 1'],
    go: ['tap NavWeapons', 'wait 1.5'], act: ['tap CardFocus/Buy']},
  {name: 'gold for gems in the shop', profile: 'mid-game', setup: ['put guarded Star 0'],
    go: [...kHangar, 'tap BarBulletDamage/Upgrade', 'wait 0.5', 'tap NotEnoughGold/Frame/Body/Actions/ToShop', 'wait 1'],
    act: ['tap Gold/Row0/Pay']},
  {name: 'modules for gems in the shop', profile: 'rich', go: ['tap NavShop', 'wait 1', 'tap TabModules', 'wait 0.5'],
    act: ['tap Modules/Row0/Pay']},
  {name: 'dog tags for gems', profile: 'mid-game', setup: ['put guarded KeyDogTag 4', 'put save RecoveryDogtagFixer 1'],
    go: ['tap TopBar/DogTags/Add', 'wait 1'], act: ['tap DogTagCharger/Frame/Body/Packs/Pack0']},
  {name: 'daily quest', profile: 'mid-game', setup: kQuests, go: ['tap Quests', 'until visible QuestPopup/Frame', 'wait 1'],
    act: ['tap QuestDestroyBosses/Claim']},
  {name: 'quest milestone', profile: 'mid-game', setup: kQuests,
    go: ['tap Quests', 'until visible QuestPopup/Frame', 'wait 1', 'tap QuestDestroyBosses/Claim', 'wait 0.5',
      'tap QuestDestroyEnemies/Claim', 'wait 0.5'],
    act: ['tap QuestMissionsComplete/Claim', 'until visible MilestoneReward/Frame 2', 'wait 1',
      'tap MilestoneReward/Frame/Body/PrimaryButton']},
  {name: 'achievement', profile: 'mid-game', setup: ['put save DestroyEnemiesAchievement {"numberCurrentOfAchievement": 5000}'],
    go: ['tap Quests', 'until visible QuestPopup/Frame', 'wait 1', 'tap AchievementTabButton', 'wait 1'],
    act: ['tap AchievementEnemies/Claim']},
  {name: 'day\'s reward', profile: 'mid-game', dailyReward: true, setup: ['put pref NEW_USER 0'], go: ['until visible DailyReward', 'wait 1'],
    act: ['tap DailyReward/Frame/Body/Claim']},
  {name: 'hourly reward', profile: 'mid-game', setup: ['put pref NEW_USER 0', 'clock 2026-06-10T12:00:00+02:00'],
    go: ['tap Hourly', 'until visible PanelOnlineReward/Frame', 'wait 1'], act: ['tap PanelOnlineReward/Frame/Body/Claim']},
  // These two spend their ticket with the prize, seconds after the tap: a kill in between may leave what the tap did
  // on screen and no more, so each entry is held to its before or its after, and a cost (a balance that goes down, or
// what `costs` names) to its prize.
  {name: 'lucky box', profile: 'mid-game', spans: true, setup: ['put guarded NormalBoxTicket 1'], go: kSupplies,
    act: ['tap NormalCard/Open', 'until visible LuckyBoxReward/Frame/Body/Claim 5', 'tap LuckyBoxReward/Frame/Body/Claim']},
  // The pay-out of an end screen, counted from its scene on: the writes of the play itself are its own.
  {name: 'first clear of a level', profile: 'mid-game', go: ['level 9 0', 'pilot fly'], scene: 'Win',
    act: ['until scene Win 300']},
  {name: 'a lost level', profile: 'mid-game',
    go: ['level 3 0', 'until visible @GameplayUI.skillButton 10', 'pilot ram', 'until visible UI/ScreenManager/ThemMang 60',
      'pilot off', 'wait 1.5', 'tap @UIManager.SkipThemMang()', 'until visible UI/ScreenManager/CallForBackup 2', 'wait 1'],
    scene: 'Lose', act: ['tap @UIManager.BackupAction(true)', 'until scene Lose 4']},
  {name: 'four times the gold of a won level', profile: 'mid-game',
    go: ['level 9 0', 'pilot fly', 'until scene Win 300', 'pilot off', 'until visible UI/Bonus 5', 'wait 2'],
    act: ['tap UI/Bonus', 'until visible AdCard/Close 3', 'tap AdCard/Close']},
  {name: 'an assault', profile: 'mid-game',
    go: ['tap "Assault"', 'until visible ModeAssault/Frame/Body/Play 3', 'wait 1', 'tap @UIMode.Play()', 'until scene EndLess',
      'pilot ram'],
    scene: '"End EndLess"', act: ['until scene "End EndLess" 200']},
  {name: 'an assault\'s milestone', profile: 'mid-game',
    go: ['tap "Assault"', 'until visible ModeAssault/Frame/Body/Play 3', 'wait 1', 'tap @UIMode.Play()', 'until scene EndLess',
      'pilot fly', 'wait 30', 'pilot ram', 'until scene "End EndLess" 200', 'pilot off', 'wait 2'],
    act: ['tap @EndEndLess.ButtonMenu()', 'until scene Menu', 'wait 3']},
  {name: 'an intercept', profile: 'mid-game',
    go: ['tap "Intercept"', 'until visible ModeIntercept/Frame/Body/Play 3', 'wait 1', 'tap @UIMode.Play()', 'until scene Boss',
      'pilot fly'],
    scene: 'EndBoss', act: ['until scene EndBoss 200']},
  // The claim after the prize only turns to the other free box for next time.
  {name: 'free box', profile: 'mid-game', spans: true, costs: ['preferences/FreeGift_Reward_Ads_Count_NormalBox_Seen'],
    later: ['preferences/FreeGift_Box_Type'], setup: ['put pref FreeGift_Reward_Ads_Count_NormalBox_Seen 3'],
    go: ['wait 3', 'tap NavSupplies', 'wait 1'],
    act: ['tap FreeNormal/Claim', 'until visible LuckyBoxReward/Frame/Body/Claim 5', 'tap LuckyBoxReward/Frame/Body/Claim']},
  {name: 'free box from its info', profile: 'mid-game', spans: true,
    costs: ['preferences/FreeGift_Reward_Ads_Count_NormalBox_Seen'], later: ['preferences/FreeGift_Box_Type'],
    setup: ['put pref FreeGift_Reward_Ads_Count_NormalBox_Seen 3'],
    go: ['wait 3', 'tap NavSupplies', 'wait 1', 'tap FreeNormal/Info', 'until visible BoxInfoNormal/Frame/Body/Open 3', 'wait 0.5'],
    act: ['tap BoxInfoNormal/Frame/Body/Open', 'until visible LuckyBoxReward/Frame/Body/Claim 5', 'tap LuckyBoxReward/Frame/Body/Claim']},
  {name: 'lucky wheel', profile: 'mid-game', spans: true,
    go: ['tap NavSupplies', 'wait 1', 'tap SuppliesButton', 'wait 0.5', 'tap OpenWheel', 'until visible LuckyWheel/Frame', 'wait 1'],
    act: ['drag 160 383 600 383 0.5', 'until visible SpinReward/Frame 8']},
  {name: 'free gems and gold', profile: 'mid-game', go: ['wait 3', 'tap NavSupplies', 'wait 1'],
    act: ['tap GemGoldCard/Watch', 'until visible AdCard/Close', 'tap AdCard/Close', 'until visible GemGoldReward/Frame 3']},
  {name: 'star chest', profile: 'mid-game', setup: ['put guarded LvStarRemaining 12'],
    act: ['tap StarChest', 'until visible ChestPopup/Frame/Body/PrimaryButton 3']},
  // The server hands back a newer account, the rich player's, which the game writes over the mid-game one. The writes
  // are counted once the game has handled all that the session's start brought, and end with the account handled.
  {name: 'account restore', profile: 'mid-game', setup: ['peer start'], go: ['until online', 'until caught up'],
    act: (account) => [`peer emit sc_init_session ${JSON.stringify({type: 0, account})}`, 'until caught up']},
];

const kChecksum = /^saves\/CHECKSUM/;

/// The balances that an action lowers: what it costs.
function Costs(before, after) {
  return Balances(after).filter((name) => Parsed(after.entries.get(name)) < Parsed(before.entries.get(name)));
}

/// The account that the rich player sends the server, made newer than any other, as the server would hand it back.
async function RichAccount(options) {
  const lines = ['peer start', ...kProfiles.rich, 'launch', 'until online', 'until peer "received cs_init_session" {}',
    'print peer "received cs_init_session"', 'quit'];
  const data = Scratch('account');
  const result = await Play(options, data, options.seed, lines);
  fs.rmSync(data, {recursive: true, force: true});
  const sent = result.output.split('\n').find((line) => line.startsWith('[{'));
  if (!result.ok || !sent) throw new Error(`The rich player's account could not be had: ${Reason(result.output)}`);
  const {accountData} = JSON.parse(sent)[0];
  accountData.clientData.sequence = 1000000;
  delete accountData.serverData;
  return accountData;
}

/// Every entry's text after the script and a launch to check it, on the script's clock; with the script's own output.
async function PlayAndCheck(options, profile, lines) {
  const data = Scratch('writes');
  Copy(profile, data);
  const played = await Play(options, data, options.seed, lines);
  const clock = lines.filter((line) => line.startsWith('clock '));
  const relaunch = await Play(options, data, options.seed, [...clock, ...kCheckLaunch]);
  const snapshot = Snapshot(data);
  return {data, played, relaunch, snapshot};
}

/// What a launch after a kill in the middle of `action` found: the relaunch held, and the entries that the action changes
/// are all as before it or all as after it; or, for an action that spans frames, each is one or the other, and no cost
/// is spent without its prize.
function CheckKilled(action, what, {killed, before, after, changed}, findings) {
  const keep = [killed.data, killed.played.script];
  if (!killed.relaunch.ok) return findings.Add(`${what}: the relaunch ${Reason(killed.relaunch.output)}`, ...keep);
  const now = killed.snapshot.entries;
  const same = (run, name) => Comparable(name, now.get(name)) === Comparable(name, run.snapshot.entries.get(name));
  const asBefore = changed.filter((name) => same(before, name));
  const asAfter = changed.filter((name) => same(after, name));
  const shown = (names) => names.map((name) => `${name} ${now.get(name) ?? 'missing'}`).join(', ');
  if (action.spans) {
    const neither = changed.filter((name) => !asBefore.includes(name) && !asAfter.includes(name));
    if (neither.length) findings.Add(`${what}: neither before nor after: ${shown(neither)}`, ...keep);
    const costs = [...Costs(before.snapshot, after.snapshot), ...(action.costs ?? [])];
    const paid = costs.filter((name) => asAfter.includes(name) && !asBefore.includes(name));
    const unpaid = changed.filter(
      (name) => !kChecksum.test(name) && !(action.later ?? []).includes(name) && !asAfter.includes(name));
    if (paid.length && unpaid.length) findings.Add(`${what}: ${paid.join(', ')} spent without ${shown(unpaid)}`, ...keep);
  } else if (asBefore.length !== changed.length && asAfter.length !== changed.length) {
    const mixed = changed.filter((name) => !asAfter.includes(name));
    findings.Add(`${what}: a mix of before and after; not as after: ${shown(mixed)}`, ...keep);
  }
  for (const file of killed.snapshot.setAside) findings.Add(`${what} left ${file} unreadable`, killed.data);
  for (const balance of NegativeBalances(killed.snapshot)) findings.Add(`${what}: ${balance}`, killed.data);
}

// Each paying action, killed right after each of its store writes in turn and then launched again: every entry that the
// action changes holds what it held before the action, or every one holds what it holds after it.
async function Writes(options, findings) {
  const actions = kPayingActions.filter((action) => !options.only || action.name.includes(options.only));
  const profiles = new Map();
  for (const name of new Set(actions.map((action) => action.profile))) profiles.set(name, await MakeProfile(options, name));
  const account = actions.some((action) => typeof action.act === 'function') ? await RichAccount(options) : undefined;
  let kills = 0;
  let fewer = 0;
  const counts = [];
  await RunPool(options.jobs, actions.map((action, index) => async () => {
    const profile = profiles.get(action.profile);
    const reach = [...(action.dailyReward ? [] : kDayClaimed), ...(action.setup ?? []), 'launch', `until scene Menu ${kMenuLimit}`,
      'wait 1', ...(action.go ?? [])];
    const finish = [...(typeof action.act === 'function' ? action.act(account) : action.act), 'wait 2'];
    const before = await PlayAndCheck(options, profile, [...reach, 'kill']);
    const armed = (write) => `kill after write ${write}${action.scene ? ` in ${action.scene}` : ''}`;
    const after = await PlayAndCheck(options, profile, [...reach, armed(0), ...finish, 'print writes', 'quit']);
    for (const [what, run] of [['before', before], ['after', after]]) {
      if (!run.played.ok || !run.relaunch.ok) {
        findings.Add(`${action.name} (${what}): ${Reason(run.played.ok ? run.relaunch.output : run.played.output)}`, run.data,
                     run.played.script);
        return;
      }
    }
    const writes = Number(/store writes: (\d+)/.exec(after.played.output)?.[1] ?? 0);
    const changed = [...new Set([...before.snapshot.entries.keys(), ...after.snapshot.entries.keys()])].filter(
      (name) => !kActivityEntries.includes(name) && !kVolatile.test(name) &&
                Comparable(name, before.snapshot.entries.get(name)) !== Comparable(name, after.snapshot.entries.get(name)));
    if (writes === 0 || changed.length === 0) findings.Add(`${action.name}: the action changed nothing (${writes} writes)`);
    counts.push(`${action.name}: ${writes}`);
    for (const run of [before, after]) fs.rmSync(run.data, {recursive: true, force: true});

    for (let write = 1; write <= writes; ++write) {
      if (write !== 1 && write !== writes && (write + index) % options.stride !== 0) continue;
      const killed = await PlayAndCheck(options, profile, [...reach, armed(write), ...finish, 'print writes', 'quit']);
      const what = `${action.name}, killed after write ${write}`;
      const seen = Number(/store writes: (\d+)/.exec(killed.played.output)?.[1] ?? write);
      if (killed.played.ok && seen < write) {
        // Online, the server's timing may leave a run with a write or two fewer than the first: nothing to kill.
        ++fewer;
      } else if (!killed.played.ok || !killed.played.output.includes(`killed after store write ${write}:`)) {
        findings.Add(`${what}: ${killed.played.ok ? 'no kill came' : Reason(killed.played.output)}`, killed.data, killed.played.script);
      } else {
        ++kills;
        CheckKilled(action, what, {killed, before, after, changed}, findings);
      }
      fs.rmSync(killed.data, {recursive: true, force: true});
    }
  }));
  const which = options.stride > 1 ? `, each action's first, last and one in ${options.stride} between,` : '';
  console.log(`${actions.length} actions, ${kills} kills after a store write${which} (${counts.join('; ')}), ` +
              `${fewer} runs that made fewer writes than that`);
  for (const folder of profiles.values()) fs.rmSync(folder, {recursive: true, force: true});
}

async function Main() {
  const options = ParseOptions(process.argv.slice(2));
  const findings = new Findings(options);
  const started = Date.now();
  await {stores: Stores, kills: Kills, monkey: Monkey, writes: Writes}[options.mode](options, findings);
  console.log(`${findings.list.length} findings in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  process.exit(findings.list.length ? 1 : 0);
}

Main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
