import {Server} from 'socket.io';

/** What the modules of services/ build on: Socket.IO and HTTP on one port, and a record of all that arrives. */
export class Peer {
  connections = [];  // {id, query}
  events = [];       // {event, data}
  requests = [];     // {method, url, type, body}

  #handlers = new Map();
  #routes = [];
  #commands = new Map();

  constructor(server) {
    this.server = server;
    server.on('request', (request, response) => this.#serve(request, response));
    this.io = new Server(server, {transports: ['websocket']});
    this.io.on('connection', socket => {
      this.connections.push({id: socket.id, query: socket.handshake.query});
      socket.onAny((event, data) => {
        this.events.push({event, data});
        this.#handlers.get(event)?.(socket, data);
      });
    });
  }

  /** Sets the one `handler(socket, data)` of an event. */
  on(event, handler) {
    this.#handlers.set(event, handler);
  }

  /**
   * Serves the requests whose URL matches; the latest route wins. `handler({method, url, type, body}, ...groups)` returns
   * `{status, headers, body, delay}`, all optional. A body that is neither text nor a buffer is sent as JSON.
   */
  route(method, pattern, handler) {
    this.#routes.unshift({method, pattern, handler});
  }

  /** Adds a command. `action` gets the words that follow it, and then any JSON that ends the line. */
  command(name, action) {
    this.#commands.set(name, action);
  }

  run(line) {
    try {
      const [, words, json] = line.trim().match(/^(.*?)(?: +([[{"].*))?$/s);
      const [name, ...rest] = words.split(/ +/);
      if (!this.#commands.has(name)) throw new Error(`the commands are: ${[...this.#commands.keys()].join(', ')}`);
      return {result: this.#commands.get(name)(...rest, ...(json ? [JSON.parse(json)] : [])) ?? null};
    } catch (error) {
      return {error: error.message};
    }
  }

  async #serve(incoming, response) {
    const chunks = await incoming.toArray().catch(() => []);
    const {method, url} = incoming;
    const request = {method, url, type: incoming.headers['content-type'] ?? '', body: Buffer.concat(chunks).toString()};
    this.requests.push(request);

    const route = this.#routes.find(candidate => candidate.method === method && candidate.pattern.test(url));
    const reply = route ? route.handler(request, ...url.match(route.pattern).slice(1)) : {status: 404};
    const {status = 200, headers = {}, body = '', delay = 0} = reply;
    const isRaw = typeof body === 'string' || Buffer.isBuffer(body);
    setTimeout(() => response.writeHead(status, headers).end(isRaw ? body : JSON.stringify(body)), delay * 1000);
  }
}
