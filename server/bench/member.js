// One load member: a session and a room connection spoken as PROTOCOL.md
// describes, with nothing kept but what the load needs (no inbox, no frame
// history), so that thousands of them fit in one load process.

import WebSocket from "ws";

import { Code, Status, decodeFrame, encodeData, encodeRequest } from "../test/support/wire.js";

const REQUEST_WAIT_MS = 20000;

/** A WebSocket of the protocol: the join handshake, requests, pushed messages. */
class Link {
  /**
   * @param {string} url
   * @param {(type: string, payload: any) => void} onData
   * @param {(code: number) => void} onClose
   */
  constructor(url, onData, onClose) {
    this.ws = new WebSocket(url, { maxPayload: 8 * 1024 * 1024, perMessageDeflate: false });
    this.pending = new Map();
    this.nextRequestId = 0;
    this.closed = false;
    this.joined = new Promise((resolve, reject) => {
      this._joined = resolve;
      this._failed = reject;
    });
    this.joined.catch(() => {});
    this.ws.on("error", () => {});
    this.ws.on("close", (code) => {
      this.closed = true;
      this._failed(new Error(`closed with ${code} before joining`));
      for (const { reject } of this.pending.values()) {
        reject(new Error(`closed with ${code}`));
      }
      this.pending.clear();
      onClose(code);
    });
    this.ws.on("message", (data) => {
      const frame = decodeFrame(data);
      if (frame.code === Code.JOIN_ROOM) {
        this.ws.send(Buffer.from([Code.JOIN_ROOM]));
        this._joined();
      } else if (frame.code === Code.ROOM_DATA) {
        onData(frame.type, frame.payload);
      } else if (frame.code === Code.ROOM_RESPONSE) {
        const waiting = this.pending.get(frame.requestId);
        this.pending.delete(frame.requestId);
        waiting?.resolve(frame);
      } else if (frame.code === Code.ERROR) {
        onData("$error", frame);
      }
    });
  }

  /** Resolves with the reply's payload; a refusal rejects with its code. */
  request(type, payload) {
    const id = this.nextRequestId++;
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        reject(new Error(`${type}: no reply within ${REQUEST_WAIT_MS} ms`));
      }, REQUEST_WAIT_MS);
      this.pending.set(id, {
        resolve: (frame) => {
          clearTimeout(timer);
          if (frame.status === Status.OK) {
            resolve(frame.payload);
          } else {
            reject(new Error(`${type} refused: ${JSON.stringify(frame.payload)}`));
          }
        },
        reject: (e) => (clearTimeout(timer), reject(e)),
      });
      this.ws.send(encodeRequest(id, type, payload));
    });
  }

  send(bytes) {
    if (!this.closed) {
      this.ws.send(bytes);
    }
  }

  close() {
    if (!this.closed) {
      this.ws.terminate();
    }
  }
}

export class Member {
  /**
   * @param {{http: string, hostPort: string}} server the process this member opens its session on
   * @param {string} userId
   * @param {(member: Member, payload: any) => void} onEvent a relayed event
   */
  constructor(server, userId, onEvent) {
    this.server = server;
    this.userId = userId;
    this.onEvent = onEvent;
    this.actorNumber = 0;
    /** Why this member's run is not sound, once it is not. */
    this.failure = undefined;
    this.session = undefined;
    this.room = undefined;
  }

  _url(seat) {
    const host = seat.publicAddress ?? this.server.hostPort;
    return `ws://${host}/${seat.processId}/${seat.roomId}?sessionId=${seat.sessionId}`;
  }

  _fail(why) {
    this.failure ??= why;
  }

  async connect() {
    const response = await fetch(`${this.server.http}/matchmake/create/session`, {
      method: "POST",
      headers: { "content-type": "application/json", accept: "application/json" },
      body: JSON.stringify({ appId: "vesko", gameVersion: "bench", userId: this.userId, nickName: this.userId }),
    });
    const seat = await response.json();
    if (!response.ok) {
      throw new Error(`session refused: ${response.status} ${JSON.stringify(seat)}`);
    }
    let welcomed;
    const welcome = new Promise((resolve) => (welcomed = resolve));
    this.session = new Link(this._url(seat), (type) => type === "welcome" && welcomed(),
      (code) => this._fail(`session closed with ${code}`));
    await this.session.joined;
    await welcome;
  }

  /** createRoom or joinRoom, then the room connection until `joined`. */
  async enter(op, payload) {
    const reply = await this.session.request(op, payload);
    let seated;
    const joined = new Promise((resolve) => (seated = resolve));
    this.room = new Link(this._url(reply.seat), (type, message) => {
      if (type === "event") {
        this.onEvent(this, message);
      } else if (type === "joined") {
        this.actorNumber = message.actorNumber;
        seated();
      } else if (type === "error" || type === "$error") {
        this._fail(`refused: ${JSON.stringify(message)}`);
      }
    }, (code) => this._fail(`room connection closed with ${code}`));
    await this.room.joined;
    await joined;
  }

  /** An event to the room (everyone else) or to the listed actors. */
  sendEvent(code, data, targets) {
    this.room.send(encodeData("event", targets ? { code, data, targets } : { code, data }));
  }

  close() {
    this.room?.close();
    this.session?.close();
  }
}
