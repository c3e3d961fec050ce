// A WebSocket client that keeps sending whatever the server says: the
// opening handshake by hand over a TCP socket, then masked binary frames,
// while everything the server sends (its close frame too) is read and
// thrown away. Loopback only; for the tests of what happens to a client
// that ignores its close.

import { randomBytes } from "node:crypto";
import net from "node:net";

/** One masked binary frame (a zero mask: the payload goes as it is). */
export function maskedFrame(payload) {
  const length = payload.length;
  let head;
  if (length < 126) {
    head = Buffer.from([0x82, 0x80 | length]);
  } else if (length < 0x10000) {
    head = Buffer.alloc(4);
    head[0] = 0x82;
    head[1] = 0x80 | 126;
    head.writeUInt16BE(length, 2);
  } else {
    head = Buffer.alloc(10);
    head[0] = 0x82;
    head[1] = 0x80 | 127;
    head.writeBigUInt64BE(BigInt(length), 2);
  }
  return Buffer.concat([head, Buffer.alloc(4), payload]);
}

export class RawSocket {
  /** @param {string} url ws://127.0.0.1:port/path?query */
  static open(url) {
    const { hostname, port, pathname, search } = new URL(url);
    if (hostname !== "127.0.0.1") {
      throw new Error("the raw client talks to loopback only");
    }
    return new Promise((resolve, reject) => {
      const socket = net.connect(Number(port), hostname);
      const raw = new RawSocket(socket);
      let head = "";
      const onData = (chunk) => {
        head += chunk.toString("latin1");
        if (head.includes("\r\n\r\n")) {
          socket.off("data", onData);
          if (!head.startsWith("HTTP/1.1 101")) {
            reject(new Error(`no upgrade: ${head.split("\r\n")[0]}`));
            return;
          }
          const rest = head.length - head.indexOf("\r\n\r\n") - 4;
          raw.received += rest;
          socket.on("data", (more) => {
            raw.received += more.length;
            raw._heard();
          });
          if (rest > 0) {
            raw._heard();
          }
          resolve(raw);
        }
      };
      socket.on("data", onData);
      socket.once("error", reject);
      socket.once("connect", () => {
        socket.write(`GET ${pathname}${search} HTTP/1.1\r\nHost: ${hostname}:${port}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n`
          + `Sec-WebSocket-Key: ${randomBytes(16).toString("base64")}\r\nSec-WebSocket-Version: 13\r\n\r\n`);
      });
    });
  }

  constructor(socket) {
    this.socket = socket;
    this.received = 0;
    this.heard = new Promise((resolve) => {
      this._heard = resolve;
    });
    this.ended = new Promise((resolve) => socket.once("close", () => resolve(Date.now())));
    socket.on("error", () => {});
  }

  get isOpen() {
    return !this.socket.destroyed && this.socket.writable;
  }

  /** Sends one frame; false once the socket can take no more (closed, or its buffer full). */
  send(payload) {
    return this.isOpen && this.socket.write(maskedFrame(payload));
  }

  destroy() {
    this.socket.destroy();
  }
}
