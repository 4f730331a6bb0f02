// The commands with which a test tells the peer what to do, and asks what it has seen. docs/online.md lists them.
export default function(peer) {
  const sockets = () => [...peer.io.of('/').sockets.values()];

  peer.command('port', () => peer.server.address().port);
  peer.command('connections', () => peer.connections);
  peer.command('events', () => peer.events.map(({event}) => event));
  peer.command('received', name => peer.events.filter(({event}) => event === name).map(({data}) => data));
  peer.command('requests', () => peer.requests);

  peer.command('emit', (event, data = {}) => void peer.io.emit(event, data));
  peer.command('answer', (event, reply, data = {}) => peer.on(event, socket => socket.emit(reply, data)));
  peer.command('ignore', event => peer.on(event, () => {}));
  peer.command('respond', (method, pattern, reply) => peer.route(method, new RegExp(pattern), () => reply));

  peer.command('raw', text => sockets().forEach(socket => socket.conn.write(text)));
  peer.command('drop', () => sockets().forEach(socket => socket.conn.close()));
  peer.command('pings', (interval, timeout) => {
    Object.assign(peer.io.engine.opts, {pingInterval: Number(interval), pingTimeout: Number(timeout)});
  });
}
