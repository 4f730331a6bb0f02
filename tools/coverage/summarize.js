#!/usr/bin/env node
// Sums up the line and function counts of a coverage build, from the counts that its runs left beside the objects.
//
//   summarize.js BUILD OUT   writes OUT.txt, the lines and functions run per folder, and OUT-never-run.txt, each
//                            function of src/Game and src/Platform that no run entered, as "file:line name"
//
// A function defined in a header is compiled into many objects, and a template into many copies: it counts as run
// when any of them ran, and once, by the file and line where it begins. A coroutine's frame functions are its own.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const kRoot = fs.realpathSync(path.resolve(__dirname, '../..'));
// The layers reported, with the folders of src/Game one by one, since that is where the game's own code lives.
const kLayers = ['src/Engine', 'src/Platform', 'src/Game', 'src/App'];
const kListed = ['src/Game/', 'src/Platform/'];
// The library's own spellings of its string types, which make the list hard to read.
const kSpellings = [
  ['std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >', 'std::string'],
  ['std::basic_string_view<char, std::char_traits<char> >', 'std::string_view'],
  ['[abi:cxx11]', ''],
];

function notesUnder(folder) {
  const found = [];
  for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) found.push(...notesUnder(full));
    else if (entry.name.endsWith('.gcno')) found.push(full);
  }
  return found;
}

// gcov's report of one object, as JSON; an object that never ran has notes but no counts, and reads as all zero.
function report(notes) {
  const object = notes.replace(/\.gcno$/, '.o');
  const output = childProcess.execFileSync('gcov', ['--json-format', '--stdout', object],
    {cwd: os.tmpdir(), maxBuffer: 1 << 28, stdio: ['ignore', 'pipe', 'ignore']});
  return output.toString().split('\n').filter(line => line.startsWith('{')).map(line => JSON.parse(line));
}

// The file of the project that a reported file is, also when it was included through the build's folders of links
// (which keep each layer to the headers that it may include); null for a library's.
const sources = new Map();
function sourcePath(file, directory) {
  const full = path.resolve(directory, file);
  if (!sources.has(full)) {
    let real = full;
    try {
      real = fs.realpathSync(full);
    } catch {
      // A file that is gone since the build counts under the name that it had.
    }
    sources.set(full, real.startsWith(kRoot + '/') ? path.relative(kRoot, real) : null);
  }
  return sources.get(full);
}

function gather(build) {
  const lines = new Map(); // "file:line" -> count
  const functions = new Map(); // "file:line" -> {name, count}
  for (const notes of notesUnder(build)) {
    for (const document of report(notes)) {
      for (const file of document.files) {
        const source = sourcePath(file.file, document.current_working_directory);
        if (!source || !source.startsWith('src/')) continue;
        for (const line of file.lines) {
          const key = `${source}:${line.line_number}`;
          lines.set(key, (lines.get(key) || 0) + line.count);
        }
        for (const fn of file.functions) {
          const key = `${source}:${fn.start_line}`;
          const known = functions.get(key);
          const name = kSpellings.reduce((text, [long, short]) => text.replaceAll(long, short), fn.demangled_name);
          if (!known) functions.set(key, {name, count: fn.execution_count});
          else {
            known.count += fn.execution_count;
            if (name.length < known.name.length) known.name = name;
          }
        }
      }
    }
  }
  return {lines, functions};
}

// The folder that a source file is reported under: src/Game/Menu for src/Game/Menu/Shop/Shop.cpp.
function folderOf(source) {
  const parts = source.split('/');
  return parts[1] === 'Game' && parts.length > 3 ? parts.slice(0, 3).join('/') : parts.slice(0, 2).join('/');
}

function tally(counts, keyOf) {
  const sums = new Map();
  for (const [key, count] of counts) {
    const source = key.slice(0, key.lastIndexOf(':'));
    for (const group of new Set([folderOf(source), source.split('/').slice(0, 2).join('/')])) {
      const sum = sums.get(group) || {run: 0, all: 0};
      sum.all += 1;
      if (keyOf(count) > 0) sum.run += 1;
      sums.set(group, sum);
    }
  }
  return sums;
}

function percent(sum) {
  return sum ? `${(100 * sum.run / sum.all).toFixed(1).padStart(5)} % ${`(${sum.run}/${sum.all})`.padEnd(13)}` : '';
}

function main() {
  const [build, out] = process.argv.slice(2);
  if (!build || !out) {
    console.error('Usage: summarize.js BUILD OUT');
    process.exit(2);
  }
  const {lines, functions} = gather(path.resolve(build));
  const lineSums = tally(lines, count => count);
  const functionSums = tally(functions, fn => fn.count);
  const groups = [...lineSums.keys()].sort((a, b) => {
    const layer = name => kLayers.indexOf(name.split('/').slice(0, 2).join('/'));
    return layer(a) - layer(b) || (a.split('/').length - b.split('/').length) || a.localeCompare(b);
  });
  const rows = ['folder                         lines run               functions run'];
  for (const group of groups) {
    rows.push(`${group.padEnd(30)} ${percent(lineSums.get(group))}   ${percent(functionSums.get(group))}`);
  }
  fs.writeFileSync(`${out}.txt`, rows.join('\n') + '\n');

  const neverRun = [...functions].filter(([key, fn]) => fn.count === 0 && kListed.some(p => key.startsWith(p)))
    .map(([key, fn]) => `${key} ${fn.name}`)
    .sort((a, b) => a.localeCompare(b, 'en', {numeric: true}));
  fs.writeFileSync(`${out}-never-run.txt`, neverRun.join('\n') + '\n');
  console.log(rows.filter((row, index) => index === 0 || kLayers.includes(row.split(' ')[0])).join('\n'));
  console.log(`${neverRun.length} functions of ${kListed.join(' and ')} never ran: ${out}-never-run.txt`);
}

main();
