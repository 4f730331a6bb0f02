// Starts a peer on loopback with every module of services/, and takes commands for it, one a line.
//   --port N       the port; by default a free one
//   --tls NAME     serves TLS with a new self-signed certificate for that host name, left in the folder
//   --folder DIR   takes commands on the socket DIR/control instead of standard input
//   --owner PID    ends when that process does
import {execFileSync} from 'node:child_process';
import {readdirSync, readFileSync} from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import net from 'node:net';
import {createInterface} from 'node:readline';
import {parseArgs} from 'node:util';

import {Peer} from './peer.js';

const text = {type: 'string'};
const {port = '0', tls, folder, owner} = parseArgs({options: {port: text, tls: text, folder: text, owner: text}}).values;

function makeCertificate() {
  const [key, cert] = ['key', 'certificate'].map(name => `${folder ?? '.'}/${name}.pem`);
  execFileSync('openssl', ['req', '-x509', '-newkey', 'ed25519', '-nodes', '-keyout', key, '-out', cert,
    '-subj', `/CN=${tls}`, '-addext', `subjectAltName=DNS:${tls}`], {stdio: 'ignore'});
  return {key: readFileSync(key), cert: readFileSync(cert)};
}

function takeCommands(input, output) {
  createInterface({input}).on('error', () => {}).on('line', line => output.write(`${JSON.stringify(peer.run(line))}\n`));
}

const server = tls ? https.createServer(makeCertificate()) : http.createServer();
const peer = new Peer(server);
for (const file of readdirSync(new URL('services', import.meta.url)).sort()) {
  (await import(`./services/${file}`)).default(peer);
}

server.listen(Number(port), '127.0.0.1', () => {
  if (folder) {
    net.createServer(link => takeCommands(link.on('error', () => {}), link)).listen(`${folder}/control`);
  } else {
    console.log(`Listening on ${tls ? 'wss' : 'ws'}://127.0.0.1:${server.address().port}`);
    takeCommands(process.stdin, process.stdout);
  }
});

if (owner) {
  setInterval(() => {
    try {
      process.kill(Number(owner), 0);
    } catch {
      process.exit();
    }
  }, 500);
}
