// What one connection may cost the server. Every frame a client sends
// spends one token from a message bucket and its length from a byte bucket
// before anything reads it; a frame over either bucket is dropped and the
// connection closed with the operation-limit code, and from then on nothing
// more of that connection is read or relayed. A frame that cannot be read is
// answered with the protocol's error and the connection closed. What the
// server has queued for one connection, in its own queue before the join is
// acknowledged and in the socket's, is bounded: a client that does not read
// is cut off rather than held in memory.

import { ClientState } from "@colyseus/core";

import { CloseCode } from "./codes.js";
import { checkFrame } from "./frames.js";
import { Limits } from "./limits.js";
import { SummaryLog, excerpt, logger } from "./log.js";

const log = logger("guard");
const floods = new SummaryLog(log, "connections over the message or byte rate");
const malformed = new SummaryLog(log, "malformed frames");
const stalled = new SummaryLog(log, "connections that stopped reading");

const GUARD = Symbol("guard");

class Bucket {
  constructor(capacity, perSecond) {
    this.capacity = capacity;
    this.perSecond = perSecond;
    this.tokens = capacity;
    this.at = Date.now();
  }

  take(amount, now) {
    this.tokens = Math.min(this.capacity, this.tokens + ((now - this.at) / 1000) * this.perSecond);
    this.at = now;
    if (this.tokens < amount) {
      return false;
    }
    this.tokens -= amount;
    return true;
  }
}

export class ConnectionGuard {
  /**
   * The guard of a framework client, made on first use.
   * @param {any} client the framework's client: `ref` is its WebSocket
   * @param {string} where for the log lines
   * @returns {ConnectionGuard}
   */
  static of(client, where) {
    if (!client[GUARD]) {
      client[GUARD] = new ConnectionGuard(client, where);
    }
    return client[GUARD];
  }

  constructor(client, where) {
    this.client = client;
    this.where = where;
    this.messages = new Bucket(Limits.messageBurst, Limits.messagesPerSecond);
    this.bytes = new Bucket(Limits.byteBurst, Limits.bytesPerSecond);
    this.queuedBeforeJoin = 0;
    this.cut = false;
    this._watchSending();
  }

  /**
   * Counts the frame against both buckets and checks its shape: the frame
   * as read (see checkFrame) when it may be read on, undefined when it was
   * refused, which closes the connection.
   * @param {Buffer} buffer
   * @returns {import("./frames.js").CheckedFrame | undefined}
   */
  admit(buffer) {
    if (this.cut) {
      return undefined;
    }
    const length = buffer?.byteLength ?? 0;
    const now = Date.now();
    if (!this.messages.take(1, now) || !this.bytes.take(length, now)) {
      floods.warn(`${this.where}: session ${this.client.sessionId} went over the message or byte rate; closing it`);
      this._close(CloseCode.OperationLimit, "operation limit");
      return undefined;
    }
    const frame = checkFrame(buffer);
    if (frame.problem !== undefined) {
      malformed.warn(`${this.where}: session ${this.client.sessionId} sent a frame that cannot be read (${excerpt(frame.problem)}); closing it`);
      this.client.error(CloseCode.WithError, `malformed frame: ${frame.problem}`);
      this._close(CloseCode.WithError, "malformed frame");
      return undefined;
    }
    return frame;
  }

  /**
   * Closes with `code`, reads nothing more, and drops the socket if the
   * peer has not finished the closing handshake within the grace period.
   */
  _close(code, reason) {
    this.cut = true;
    const ws = this.client.ref;
    ws.removeAllListeners("message");
    this.client.leave(code, reason);
    const timer = setTimeout(() => ws.terminate(), Limits.closeGraceMs);
    timer.unref?.();
    ws.once("close", () => clearTimeout(timer));
  }

  /** Drops a connection whose queue passed the bound: a close frame would only queue behind it. */
  _stall(queued) {
    if (this.cut) {
      return;
    }
    this.cut = true;
    stalled.warn(`${this.where}: session ${this.client.sessionId} has ${queued} bytes queued and does not read; dropping it`);
    this.client.ref.removeAllListeners("message");
    this.client.ref.terminate();
  }

  _watchSending() {
    const client = this.client;
    const ws = client.ref;
    const send = ws.send.bind(ws);
    ws.send = (data, options, cb) => {
      const queued = ws.bufferedAmount + (data?.byteLength ?? 0);
      if (this.cut || queued > Limits.maxQueuedBytes) {
        this._stall(queued);
        return;
      }
      send(data, options, cb);
    };
    // Until the join is acknowledged the framework keeps what it sends in
    // a list of its own.
    const enqueueRaw = client.enqueueRaw.bind(client);
    client.enqueueRaw = (data, options) => {
      if (client.state !== ClientState.JOINED && client._enqueuedMessages !== undefined) {
        this.queuedBeforeJoin += data?.byteLength ?? 0;
        if (this.queuedBeforeJoin > Limits.maxQueuedBytes) {
          this._stall(this.queuedBeforeJoin);
          return;
        }
      }
      enqueueRaw(data, options);
    };
  }
}
