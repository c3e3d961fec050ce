// Events between members: who receives them, the sender's stamp, the checks
// on every event, the size limit and the flood limit.

import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { CloseCode, ErrorCode } from "../src/codes.js";
import { Limits } from "../src/limits.js";
import { bytes } from "./support/client.js";
import { sleep, useServer } from "./support/server.js";

const fixture = useServer();
before(() => fixture.start());
after(() => fixture.stop());

let serial = 0;

async function roomOf(...userIds) {
  const clients = await fixture.clients(...userIds);
  const name = `e${++serial}-${process.pid}`;
  await clients[0].create(name, { playerTtl: -1 });
  for (const client of clients.slice(1)) {
    await client.join(name);
  }
  for (const client of clients) {
    client.room.inbox.length = 0;
  }
  return clients;
}

/**
 * Checks the events a member received as [code, sender, text]: waits for
 * the expected number, then a moment more so that one too many would show.
 */
async function expectEvents(client, expected) {
  const taken = await client.room.collect(["event"], expected.length);
  await sleep(100);
  const all = [...taken.map((m) => m.payload), ...client.room.unread("event")];
  assert.deepEqual(all.map((e) => [e.code, e.senderActorNumber, Buffer.from(e.data).toString()]), expected);
}

describe("event relay", () => {
  it("sends to every other member when no targets are given, never back to the sender", async () => {
    const [a, b, c] = await roomOf("all-a", "all-b", "all-c");
    b.room.send("event", { code: 0, data: bytes("action") });
    b.room.send("event", { code: 3, data: bytes("scroll"), targets: [] });
    for (const client of [a, c]) {
      await expectEvents(client, [[0, 2, "action"], [3, 2, "scroll"]]);
    }
    await expectEvents(b, []);
  });

  it("sends to the listed actors only, ignoring unknown ones and the sender itself", async () => {
    const [a, b, c] = await roomOf("to-a", "to-b", "to-c");
    a.room.send("event", { code: 1, data: bytes("whole state"), targets: [2, 1, 77] });
    await expectEvents(b, [[1, 1, "whole state"]]);
    await expectEvents(c, []);
    await expectEvents(a, []);
  });

  it("stamps the sender's actor number whatever the message claims, and relays the bytes untouched", async () => {
    const [a, b] = await roomOf("stamp-a", "stamp-b");
    const garbage = Buffer.from([0xff, 0x00, 0xc1, 0x7b, 0x22]);
    b.room.send("event", { code: 4, data: garbage, senderActorNumber: 1, sender: 1 });
    const event = await a.room.waitFor("event");
    assert.equal(event.senderActorNumber, 2);
    assert.deepEqual(Buffer.from(event.data), garbage);
    assert.deepEqual(Object.keys(event).sort(), ["code", "data", "senderActorNumber"]);
  });

  it("keeps the order of a member's events", async () => {
    const [a, b] = await roomOf("order-a", "order-b");
    for (let i = 0; i < 50; i++) {
      a.room.send("event", { code: 0, data: bytes(String(i)) });
    }
    const received = await b.room.collect(["event"], 50);
    assert.deepEqual(received.map((m) => Buffer.from(m.payload.data).toString()), Array.from({ length: 50 }, (_, i) => String(i)));
  });

  it("skips inactive members", async () => {
    const [a, b, c] = await roomOf("inact-a", "inact-b", "inact-c");
    await c.room.drop();
    await a.room.waitFor("playerLeft");
    a.room.send("event", { code: 0, data: bytes("while away"), targets: [3] });
    a.room.send("event", { code: 0, data: bytes("to all") });
    await expectEvents(b, [[0, 1, "to all"]]);
  });
});

describe("event checks", () => {
  it("refuses a malformed event with an error to its sender and relays nothing", async () => {
    const [a, b] = await roomOf("check-a", "check-b");
    const cases = [
      { code: 201, data: bytes("x") },
      { code: 255, data: bytes("x") },
      { code: -1, data: bytes("x") },
      { code: 1.5, data: bytes("x") },
      { data: bytes("x") },
      { code: 0, data: "not binary" },
      { code: 0 },
      { code: 0, data: bytes("x"), targets: 2 },
      { code: 0, data: bytes("x"), targets: ["2"] },
      { code: 0, data: bytes("x"), targets: Array.from({ length: Limits.maxTargets + 1 }, (_, i) => i) },
      { code: 0, data: Buffer.alloc(Limits.maxEventData + 1) },
      [1, 2, 3],
    ];
    for (const message of cases) {
      a.room.send("event", message);
    }
    const errors = await a.room.collect(["error"], cases.length);
    for (const error of errors) {
      assert.deepEqual([error.payload.op, error.payload.code], ["event", ErrorCode.InvalidOperation]);
      assert.equal(typeof error.payload.message, "string");
    }
    await expectEvents(b, []);
    assert.equal(a.room.isOpen, true, "a refused event does not cost the connection");
  });

  it("relays code 200 and a payload of the full size", async () => {
    const [a, b] = await roomOf("edge-a", "edge-b");
    a.room.send("event", { code: Limits.maxEventCode, data: bytes("last code") });
    assert.equal((await b.room.waitFor("event")).code, 200);
    const whole = Buffer.alloc(Limits.maxEventData, 0x41);
    a.room.send("event", { code: 1, data: whole });
    assert.equal((await b.room.waitFor("event")).data.length, Limits.maxEventData);
  });

  it("answers an unknown message type with an error and keeps the connection", async () => {
    const [a] = await roomOf("unknown-a");
    a.room.send("noSuchThing", { x: 1 });
    assert.deepEqual(await a.room.waitFor("error"), { op: "noSuchThing", code: ErrorCode.InvalidOperation, message: "unknown message type" });
    // A request type sent as a plain message does nothing but say so.
    a.room.send("setRoomProperties", { properties: { C0: 1 } });
    assert.deepEqual(await a.room.waitFor("error"), { op: "setRoomProperties", code: ErrorCode.InvalidOperation, message: "send this as a request" });
    a.session.send("createRoom", { name: "as-a-message" });
    assert.equal((await a.session.waitFor("error")).op, "createRoom");
    assert.deepEqual(a.room.unread("roomUpdate"), []);
    assert.equal(typeof (await a.room.ok("time")).serverTime, "number");
  });

  it("closes a connection that floods the server", async () => {
    const [a, b] = await roomOf("flood-a", "flood-b");
    // The bucket refills while the server reads: on a busy machine one burst
    // and a little more can arrive slowly enough never to empty it. A burst
    // every few milliseconds outruns any refill, until the server closes.
    const until = Date.now() + 30000;
    while (a.room.isOpen && Date.now() < until) {
      for (let i = 0; i < Limits.messageBurst && a.room.isOpen; i++) {
        a.room.send("event", { code: 0, data: bytes("x") });
      }
      await sleep(5);
    }
    assert.equal((await a.room.closed).code, CloseCode.OperationLimit);
    assert.equal((await b.room.waitFor("playerLeft")).isInactive, true, "the flooder drops like any lost connection");
  });
});
