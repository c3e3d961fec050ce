// A client of the room server written from PROTOCOL.md: the session over
// the framework's matchmaking route, the room connection from a seat, the
// join acknowledgement, requests with their ids, and helpers that wait for
// pushed messages. Tests drive one of these per simulated device.

import WebSocket from "ws";

import { Code, Status, decodeFrame, encodeData, encodeRequest } from "./wire.js";

const WAIT_MS = 5000;

export class Connection {
  /** @param {string} url */
  constructor(url) {
    this.url = url;
    this.ws = new WebSocket(url, { maxPayload: 8 * 1024 * 1024 });
    this.inbox = [];
    this.waiters = [];
    this.pending = new Map();
    this.nextRequestId = 0;
    this.rawFrames = [];
    this.token = undefined;
    this.closeInfo = undefined;
    this.joined = new Promise((resolve, reject) => {
      this._joinedResolve = resolve;
      this._joinedReject = reject;
    });
    this.closed = new Promise((resolve) => {
      this.ws.on("close", (code, reason) => {
        this.closeInfo = { code, reason: reason.toString() };
        this._joinedReject(new Error(`closed with ${code} before joining`));
        for (const { reject } of this.pending.values()) {
          reject(new Error(`closed with ${code}`));
        }
        this.pending.clear();
        this._notify();
        resolve(this.closeInfo);
      });
    });
    this.joined.catch(() => {});
    this.ws.on("error", () => {});
    this.ws.on("message", (data) => this._onFrame(Buffer.from(data)));
  }

  _onFrame(buf) {
    this.rawFrames.push(buf);
    const frame = decodeFrame(buf);
    switch (frame.code) {
      case Code.JOIN_ROOM:
        this.token = frame.token;
        this.ws.send(Buffer.from([Code.JOIN_ROOM]));
        this._joinedResolve(frame);
        break;
      case Code.ROOM_DATA:
        this.inbox.push({ type: frame.type, payload: frame.payload });
        break;
      case Code.ERROR:
        this.inbox.push({ type: "$error", payload: frame });
        break;
      case Code.ROOM_RESPONSE: {
        const waiting = this.pending.get(frame.requestId);
        this.pending.delete(frame.requestId);
        waiting?.resolve({ status: frame.status, payload: frame.payload });
        break;
      }
      default:
        this.inbox.push({ type: `$${frame.code}`, payload: frame });
    }
    this._notify();
  }

  _notify() {
    for (const waiter of [...this.waiters]) {
      waiter.check();
    }
  }

  get isOpen() {
    return this.ws.readyState === WebSocket.OPEN;
  }

  send(type, payload) {
    this.ws.send(encodeData(type, payload));
  }

  sendRaw(bytes) {
    this.ws.send(bytes);
  }

  /** @returns {Promise<{status: number, payload: any}>} */
  request(type, payload = {}) {
    const id = this.nextRequestId++;
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        reject(new Error(`request ${type} got no reply`));
      }, WAIT_MS);
      this.pending.set(id, {
        resolve: (r) => (clearTimeout(timer), resolve(r)),
        reject: (e) => (clearTimeout(timer), reject(e)),
      });
      this.ws.send(encodeRequest(id, type, payload));
    });
  }

  /** A request that must succeed; its reply payload. */
  async ok(type, payload) {
    const reply = await this.request(type, payload);
    if (reply.status !== Status.OK) {
      throw new Error(`${type} refused: ${JSON.stringify(reply.payload)}`);
    }
    return reply.payload;
  }

  /** A request that must be refused; the refusal's {code, message}. */
  async refused(type, payload) {
    const reply = await this.request(type, payload);
    if (reply.status !== Status.REJECTED) {
      throw new Error(`${type} was not refused: ${JSON.stringify(reply)}`);
    }
    return reply.payload;
  }

  /** Takes the first pushed message of the type (and matching the predicate), waiting for it. */
  waitFor(type, predicate = () => true, timeoutMs = WAIT_MS) {
    return new Promise((resolve, reject) => {
      const waiter = {
        check: () => {
          const index = this.inbox.findIndex((m) => m.type === type && predicate(m.payload));
          if (index >= 0) {
            const [message] = this.inbox.splice(index, 1);
            done();
            resolve(message.payload);
          } else if (this.closeInfo) {
            done();
            reject(new Error(`closed (${this.closeInfo.code}) while waiting for ${type}`));
          }
        },
      };
      const timer = setTimeout(() => {
        done();
        reject(new Error(`no ${type} within ${timeoutMs} ms; inbox: ${this.inbox.map((m) => m.type).join(", ")}`));
      }, timeoutMs);
      const done = () => {
        clearTimeout(timer);
        this.waiters.splice(this.waiters.indexOf(waiter), 1);
      };
      this.waiters.push(waiter);
      waiter.check();
    });
  }

  /** Takes the next `count` messages of these types in arrival order, waiting for them. */
  async collect(types, count, timeoutMs = WAIT_MS) {
    const deadline = Date.now() + timeoutMs;
    while (this.inbox.filter((m) => types.includes(m.type)).length < count) {
      if (Date.now() > deadline || this.closeInfo) {
        throw new Error(`only ${this.inbox.map((m) => m.type).join(", ")} arrived, wanted ${count} of ${types.join(", ")}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 5));
    }
    const taken = [];
    this.inbox = this.inbox.filter((m) => {
      if (taken.length < count && types.includes(m.type)) {
        taken.push(m);
        return false;
      }
      return true;
    });
    return taken;
  }

  /** Messages of the type that arrived and were not taken yet. */
  unread(type) {
    return this.inbox.filter((m) => m.type === type).map((m) => m.payload);
  }

  /** Loses the connection without a closing handshake, as a network loss does. */
  drop() {
    this.ws.terminate();
    return this.closed;
  }

  /**
   * Closes with a handshake; a peer that does not answer it within two
   * seconds (a server starved on a loaded machine) loses the connection
   * instead, so that a test file's teardown never waits for ever.
   */
  close() {
    if (this.ws.readyState === WebSocket.OPEN || this.ws.readyState === WebSocket.CONNECTING) {
      this.ws.close(1000);
    }
    let timer;
    const late = new Promise((resolve) => {
      timer = setTimeout(() => {
        this.ws.terminate();
        resolve();
      }, 2000);
    });
    return Promise.race([this.closed, late.then(() => this.closed)]).finally(() => clearTimeout(timer));
  }
}

export class TestClient {
  /**
   * @param {{http: string, hostPort: string}} server
   * @param {{appId?: string, gameVersion?: string, userId?: string, nickName?: string}} identity
   */
  constructor(server, identity = {}) {
    this.server = server;
    this.identity = { appId: "vesko", gameVersion: "4", nickName: identity.userId ?? "", ...identity };
    this.tokens = new Map();
    this.room = undefined;
    this.roomName = undefined;
  }

  url(seat) {
    const host = seat.publicAddress ?? this.server.hostPort;
    let url = `ws://${host}/${seat.processId}/${seat.roomId}?sessionId=${encodeURIComponent(seat.sessionId)}`;
    if (seat.reconnectionToken) {
      url += `&reconnectionToken=${encodeURIComponent(seat.reconnectionToken)}`;
    }
    return url;
  }

  async connect() {
    const response = await fetch(`${this.server.http}/matchmake/create/session`, {
      method: "POST",
      headers: { "content-type": "application/json", accept: "application/json" },
      body: JSON.stringify(this.identity),
    });
    const body = await response.json();
    if (!response.ok) {
      throw Object.assign(new Error(`session refused: ${response.status} ${JSON.stringify(body)}`), { status: response.status, body });
    }
    this.session = new Connection(this.url(body));
    await this.session.joined;
    this.welcome = await this.session.waitFor("welcome");
    return this;
  }

  /**
   * Runs a seat-handing session request and, when it succeeds, enters the room.
   * @returns {Promise<{joined?: any, error?: {code: number, message: string}}>}
   */
  async enter(op, payload) {
    const reply = await this.session.request(op, payload);
    if (reply.status !== Status.OK) {
      return { error: reply.payload };
    }
    this.room = new Connection(this.url(reply.payload.seat));
    await this.room.joined;
    const joined = await this.room.waitFor("joined");
    this.roomName = reply.payload.name;
    this.tokens.set(this.roomName, this.room.token);
    this.actorNumber = joined.actorNumber;
    return { joined, seat: reply.payload.seat };
  }

  create(name, options = {}, extra = {}) {
    return this.enter("createRoom", { name, options, ...extra });
  }

  join(name, extra = {}) {
    return this.enter("joinRoom", { name, ...extra });
  }

  joinRandom(payload = {}) {
    return this.enter("joinRandomRoom", payload);
  }

  rejoin(name = this.roomName, token = this.tokens.get(name)) {
    return this.enter("rejoinRoom", { name, token });
  }

  /** Leaves the room for good; resolves with the close info. */
  async leave() {
    this.room.sendRaw(Buffer.from([Code.LEAVE_ROOM]));
    const info = await this.room.closed;
    this.room = undefined;
    return info;
  }

  async close() {
    await Promise.all([this.room?.close(), this.session?.close()]);
  }
}

/** Shorthand for a binary payload. */
export function bytes(text) {
  return Buffer.from(text, "utf8");
}
