// Flood control per connection: every WebSocket message spends one token
// from a message bucket and its length from a byte bucket; a connection that
// empties either is closed with the operation-limit code.

import { CloseCode } from "./codes.js";
import { Limits } from "./limits.js";
import { logger } from "./log.js";

const log = logger("rate");

class Bucket {
  constructor(capacity, perSecond) {
    this.capacity = capacity;
    this.perSecond = perSecond;
    this.tokens = capacity;
    this.at = Date.now();
  }

  take(amount) {
    const now = Date.now();
    this.tokens = Math.min(this.capacity, this.tokens + ((now - this.at) / 1000) * this.perSecond);
    this.at = now;
    this.tokens -= amount;
    return this.tokens >= 0;
  }
}

/**
 * Counts the raw messages of a framework client's socket.
 * @param {{ref: import("ws").WebSocket, sessionId: string, leave: Function}} client
 * @param {string} where for the log line
 */
export function watchRate(client, where) {
  const messages = new Bucket(Limits.messageBurst, Limits.messagesPerSecond);
  const bytes = new Bucket(Limits.byteBurst, Limits.bytesPerSecond);
  let closed = false;
  client.ref.on("message", (data) => {
    const length = data?.byteLength ?? 0;
    if (closed || (messages.take(1) && bytes.take(length))) {
      return;
    }
    closed = true;
    log.warn(`${where}: session ${client.sessionId} went over the message rate; closing it`);
    client.leave(CloseCode.OperationLimit, "operation limit");
  });
}
