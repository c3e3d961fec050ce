// What one client may cost the server and the other members: floods reach
// nobody past the sender's buckets (a client that ignores its close
// included), a client that does not read is dropped, malformed frames are
// answered and closed with one log line, and the rooms, unused sessions and
// request bodies one client may hold or send are bounded.

import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { CloseCode, ErrorCode, HttpStatus } from "../src/codes.js";
import { Limits } from "../src/limits.js";
import { bytes } from "./support/client.js";
import { RawSocket } from "./support/raw.js";
import { eventually, sleep, useServer } from "./support/server.js";
import { Code, encodeData, encodeRequest, encodeString } from "./support/wire.js";

const MiB = 1024 * 1024;

// Low caps, so that reaching them takes a handful of requests.
const caps = { maxRoomsPerAddress: 16, maxUnusedSessionsPerAddress: 5, maxUnusedSessionsPerUser: 2, maxEmptyRoomTtl: 300 };
const fixture = useServer({ env: { VESKO_LIMITS: JSON.stringify(caps) } });
before(() => fixture.start());
after(() => fixture.stop());

let serial = 0;
const fresh = (prefix = "x") => `${prefix}${++serial}-${process.pid}`;

async function roomOf(...userIds) {
  const clients = await fixture.clients(...userIds);
  const name = fresh("ab");
  await clients[0].create(name, { playerTtl: -1 });
  for (const client of clients.slice(1)) {
    await client.join(name);
  }
  for (const client of clients) {
    client.room.inbox.length = 0;
  }
  return { name, clients };
}

/** The events `client` has received and not taken, once no more arrive for a moment. */
async function settledEvents(client) {
  let count = -1;
  while (count !== client.room.unread("event").length) {
    count = client.room.unread("event").length;
    await sleep(300);
  }
  return count;
}

/** The most a sender may get through in `seconds`: its burst and what refilled meanwhile. */
function allowed(burst, perSecond, seconds, size = 1) {
  return Math.floor((burst + perSecond * seconds) / size);
}

function post(body, headers = {}) {
  return fetch(`${fixture.server.http}/matchmake/create/session`, {
    method: "POST",
    headers: { "content-type": "application/json", accept: "application/json", ...headers },
    body,
  });
}

const identity = (userId) => JSON.stringify({ appId: "vesko", gameVersion: "4", userId, nickName: userId });

describe("floods", () => {
  // Sixty 1 MB events, or events as fast as the socket takes them for up
  // to three seconds: the other member gets what the buckets allow, no more.
  const cases = [
    { name: "many small events", size: 1, count: 20000, cap: (s) => allowed(Limits.messageBurst, Limits.messagesPerSecond, s) },
    { name: "sixty 1 MB events", size: MiB - 64, count: 60, cap: (s) => allowed(Limits.byteBurst, Limits.bytesPerSecond, s, MiB - 64) },
  ];
  for (const { name, size, count, cap } of cases) {
    it(`relays no more than the sender's buckets allow: ${name}`, async (t) => {
      const { clients: [a, b] } = await roomOf(fresh("fa"), fresh("fb"));
      const data = Buffer.alloc(size, 7);
      const started = Date.now();
      for (let i = 0; i < count && a.room.isOpen; i++) {
        a.room.send("event", { code: 0, data });
      }
      const { code } = await a.room.closed;
      const seconds = (Date.now() - started) / 1000;
      const received = await settledEvents(b);
      t.diagnostic(`${received} of ${count} events reached the other member in ${seconds.toFixed(2)} s`);
      // A sender still busy writing may answer the close too late and be
      // dropped instead, once its grace period is over.
      assert.ok([CloseCode.OperationLimit, 1006].includes(code), `closed with ${code}`);
      assert.ok(received <= cap(seconds), `${received} events got through, the buckets allow ${cap(seconds)}`);
      assert.ok(received > 0, "what was within the burst still arrives");
      assert.equal((await b.room.waitFor("playerLeft")).isInactive, true, "the flooder drops like any lost connection");
    });
  }

  it("reads nothing more of a flooder that ignores its close, and drops it", async (t) => {
    const [a, b] = await fixture.clients(fresh("ia"), fresh("ib"));
    const name = fresh("ig");
    await a.create(name, { playerTtl: 0 });
    const reply = await b.session.ok("joinRoom", { name });
    const raw = await RawSocket.open(b.url(reply.seat));
    await raw.heard;
    raw.send(Buffer.from([Code.JOIN_ROOM]));
    await a.room.waitFor("playerEntered");
    a.room.inbox.length = 0;
    // Three seconds of events as fast as the socket takes them, whatever the
    // server answers; a full socket buffer waits a little.
    const frame = encodeData("event", { code: 0, data: bytes("x") });
    const started = Date.now();
    let sent = 0;
    while (raw.isOpen && Date.now() - started < 3000) {
      for (let i = 0; i < 500 && raw.send(frame); i++) {
        sent++;
      }
      await sleep(1);
    }
    const ended = await Promise.race([raw.ended, sleep(5000).then(() => undefined)]);
    raw.destroy();
    const received = await settledEvents(a);
    t.diagnostic(`${received} of ${sent} events reached the other member`);
    assert.ok(ended !== undefined && ended - started < Limits.closeGraceMs + 2000, "the server drops the socket after its grace period");
    assert.ok(received <= allowed(Limits.messageBurst, Limits.messagesPerSecond, 1), `${received} events got through`);
  });
});

describe("a client that does not read", () => {
  it("is dropped once what the server queued for it passes the bound", async () => {
    const [creator, reader] = await fixture.clients(fresh("qa"), fresh("qb"));
    // Rooms listing 60 KB each: every list answer is a quarter of a megabyte.
    const lobby = { name: fresh("q"), type: 2 };
    const options = { properties: {}, lobbyProperties: [] };
    for (let i = 0; i < 4; i++) {
      options.properties[`big${i}`] = "q".repeat(15000);
      options.lobbyProperties.push(`big${i}`);
    }
    for (let i = 0; i < Limits.maxRoomsPerSession; i++) {
      assert.ok((await creator.create(fresh(), options, { lobby })).joined);
    }
    const session = reader.session;
    const answers = [];
    session.ws.pause();
    const requests = 390;
    for (let i = 0; i < requests; i++) {
      session.request("getRoomList", { lobby }).then((r) => answers.push(r), () => {});
    }
    await sleep(3000);
    session.ws.resume();
    const { code } = await Promise.race([session.closed, sleep(10000).then(() => ({ code: "still open" }))]);
    assert.equal(code, 1006, "dropped without a closing handshake");
    const queued = answers.length * 240000;
    assert.ok(answers.length < requests && queued < Limits.maxQueuedBytes + 16 * MiB, `${answers.length} answers arrived`);
  });
});

describe("malformed frames", () => {
  const frames = [
    ["a message whose value is cut short", Buffer.concat([Buffer.from([Code.ROOM_DATA]), encodeString("event"), Buffer.from([0x81, 0xa4, 0x63, 0x6f, 0x64, 0x65, 0xd9, 0x05, 0x61])])],
    ["a request whose value is cut short", Buffer.concat([encodeRequest(3, "time", undefined), Buffer.from([0xde, 0x00, 0x05, 0xa1])])],
    ["a type string that runs past the frame", Buffer.from([Code.ROOM_DATA, 0xbf, 0x61])],
    ["a request id that is not a header number", Buffer.from([Code.ROOM_REQUEST, 0xc1, 0xa4, 0x74, 0x69, 0x6d, 0x65])],
  ];
  it("answers each with the protocol's error, closes with 4002 and logs one line without a stack trace", async () => {
    const logBefore = fixture.server.log().length;
    for (const [what, frame] of frames) {
      const [client] = await fixture.clients(fresh("mf"));
      client.session.sendRaw(frame);
      const { code } = await Promise.race([client.session.closed, sleep(5000).then(() => ({ code: "still open" }))]);
      const error = client.session.unread("$error")[0];
      assert.equal(code, CloseCode.WithError, what);
      assert.equal(error?.errorCode, CloseCode.WithError, `${what}: the ERROR frame`);
      assert.match(error.message, /^malformed frame/, what);
    }
    const log = fixture.server.log().slice(logBefore);
    assert.equal(log.split("\n").filter((line) => line.includes("cannot be read")).length, frames.length);
    assert.doesNotMatch(log, /^\s+at /m, "no stack trace");
  });
});

describe("what one client may hold", () => {
  it("caps the rooms of a session and of an address, and frees a place when a room closes", async () => {
    const sessions = await fixture.clients(fresh("ra"), fresh("rb"));
    const held = [];
    for (let i = 0; i < Limits.maxRoomsPerSession; i++) {
      held.push((await sessions[0].create(fresh("r"))).joined);
    }
    assert.ok(held.every(Boolean));
    assert.equal((await sessions[0].create(fresh("r"))).error?.code, ErrorCode.ServerFull, "over the session's rooms");
    // The address holds rooms of earlier tests too: fill it, one room per new session.
    const fillers = [];
    let refused;
    for (let i = 0; i < caps.maxRoomsPerAddress && !refused; i++) {
      const [filler] = await fixture.clients(fresh("rf"));
      fillers.push(filler);
      refused = (await filler.create(fresh("r"))).error;
    }
    assert.equal(refused?.code, ErrorCode.ServerFull, "over the address's rooms");
    // Leaving empties a room (time-to-live 0): its place is free again.
    await sessions[0].leave();
    const again = await eventually(() => sessions[1].create(fresh("r")), (r) => r.joined !== undefined, 2000);
    assert.ok(again.joined, JSON.stringify(again.error));
    await Promise.all(fillers.map((filler) => filler.close()));
  });

  it("ends an empty room after the server's bound even when it asked never to end", async () => {
    const [a, b] = await fixture.clients(fresh("ea"), fresh("eb"));
    const name = fresh("never");
    await a.create(name, { emptyRoomTtl: -1 });
    await a.leave();
    const listed = async () => (await b.session.ok("getRoomList", {})).rooms.some((r) => r.name === name);
    const emptied = Date.now();
    assert.equal(await eventually(listed, (found) => !found, 3000), false, "the empty room ends");
    assert.ok(Date.now() - emptied >= caps.maxEmptyRoomTtl - 50, "not before the bound");
    assert.equal((await b.join(name)).error?.code, ErrorCode.GameDoesNotExist);
  });

  it("refuses a session request body over the largest real one", async () => {
    const longest = JSON.stringify({ appId: "\u0001".repeat(128), gameVersion: "\u0001".repeat(128), userId: "\u0001".repeat(128), nickName: "\u0001".repeat(64) });
    const cases = [
      ["the longest real request", longest, 525],
      ["one byte over the bound", `${identity(fresh("big"))}${" ".repeat(Limits.maxSessionRequestBytes)}`, HttpStatus.BodyTooLarge],
    ];
    for (const [what, body, status] of cases) {
      assert.equal((await post(body)).status, status, what);
    }
    // The server answers before reading a body this large and closes the
    // connection: the client may see the answer or only the closed socket.
    const huge = await post(" ".repeat(50 * MiB)).catch((e) => ({ status: `failed (${e.cause?.code ?? e.message})` }));
    assert.ok(huge.status === HttpStatus.BodyTooLarge || String(huge.status).startsWith("failed"), `fifty megabytes: ${huge.status}`);
  });

  it("caps the sessions requested and not connected, per address and per user", async () => {
    // Two of one user, then the third of that user is refused.
    for (const expected of [200, 200, HttpStatus.TooManySessions]) {
      assert.equal((await post(identity("twice"))).status, expected);
    }
    const refusal = await post(identity("twice"));
    assert.equal(refusal.status, HttpStatus.TooManySessions);
    assert.equal((await refusal.json()).code, HttpStatus.TooManySessions);
    // Requests of other users arriving together: only as many as fill the
    // address pass.
    const together = await Promise.all(Array.from({ length: 8 }, () => post(identity(fresh("u")))));
    const passed = together.filter((r) => r.status === 200).length;
    assert.equal(passed, caps.maxUnusedSessionsPerAddress - caps.maxUnusedSessionsPerUser);
    assert.ok(together.every((r) => r.status === 200 || r.status === HttpStatus.TooManySessions));
    // An unused seat expires: the address may open sessions again.
    const later = await eventually(() => post(identity(fresh("u5"))), (r) => r.status === 200, 20000);
    assert.equal(later.status, 200);
  });

});
