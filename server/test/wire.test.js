// The wire protocol byte by byte, as PROTOCOL.md describes it, and the
// framework versions it was read from. When an upgrade changes a frame,
// this file fails first.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, it } from "node:test";

import { Client as FrameworkClient } from "@colyseus/sdk";
import WebSocket from "ws";

import { CloseCode, ErrorCode } from "../src/codes.js";
import { Limits } from "../src/limits.js";
import { TestClient } from "./support/client.js";
import { sleep, useServer } from "./support/server.js";
import { Code, Status, encodeRequest } from "./support/wire.js";

const modules = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../node_modules");
const versionOf = (name) => JSON.parse(readFileSync(path.join(modules, name, "package.json"), "utf8")).version;
const fixture = useServer();
before(() => fixture.start());
after(() => fixture.stop());

const identity = { appId: "vesko", gameVersion: "4", userId: "wire", nickName: "Wire" };

async function sessionSeat(body = identity, method = "create", type = "session") {
  const response = await fetch(`${fixture.server.http}/matchmake/${method}/${type}`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify(body),
  });
  return { status: response.status, body: await response.json() };
}

function socketFor(seat) {
  return new WebSocket(`ws://${fixture.server.hostPort}/${seat.processId}/${seat.roomId}?sessionId=${seat.sessionId}`);
}

function nextFrame(ws) {
  return new Promise((resolve, reject) => {
    ws.once("message", (data) => resolve(Buffer.from(data)));
    ws.once("close", (code) => reject(new Error(`closed ${code}`)));
  });
}

function closeCode(ws) {
  return new Promise((resolve) => ws.once("close", (code) => resolve(code)));
}

describe("framework versions", () => {
  it("runs the versions the protocol document was written against", () => {
    assert.equal(versionOf("@colyseus/core"), "0.18.17");
    assert.equal(versionOf("@colyseus/ws-transport"), "0.18.4");
    assert.equal(versionOf("@colyseus/sdk"), "0.18.4");
    assert.equal(versionOf("msgpackr"), "2.1.4");
    assert.match(process.version, /^v22\./, "the pinned Node 22 runtime runs the tests");
  });
});

describe("session handshake", () => {
  it("answers the matchmaking request with a seat", async () => {
    const { status, body } = await sessionSeat();
    assert.equal(status, 200);
    assert.deepEqual(Object.keys(body).sort(), ["name", "processId", "roomId", "sessionId"]);
    assert.equal(body.name, "session");
  });

  it("opens with JOIN_ROOM, holds everything back until the byte 10 comes back, then welcomes", async () => {
    const ws = socketFor((await sessionSeat()).body);
    const first = await nextFrame(ws);
    // [10][token length][token][4]["none"][0]
    assert.equal(first[0], Code.JOIN_ROOM);
    const tokenLength = first[1];
    assert.equal(tokenLength, 9);
    assert.match(first.subarray(2, 2 + tokenLength).toString(), /^[A-Za-z0-9_-]{9}$/);
    assert.deepEqual([...first.subarray(2 + tokenLength)], [4, ...Buffer.from("none"), 0]);

    let early = false;
    ws.once("message", () => {
      early = true;
    });
    await sleep(200);
    assert.equal(early, false, "nothing before the acknowledgement");
    ws.removeAllListeners("message");

    const welcome = nextFrame(ws);
    ws.send(Buffer.from([Code.JOIN_ROOM]));
    const frame = await welcome;
    // [13][fixstr "welcome"][MessagePack map]
    assert.deepEqual([...frame.subarray(0, 9)], [Code.ROOM_DATA, 0xa7, ...Buffer.from("welcome")]);
    // The framework writes every map as map 16, however small.
    assert.equal(frame[9], 0xde, "a MessagePack map 16");
    ws.close();
  });

  it("frames requests and replies with little-endian header numbers", async () => {
    const ws = socketFor((await sessionSeat()).body);
    await nextFrame(ws);
    ws.send(Buffer.from([Code.JOIN_ROOM]));
    await nextFrame(ws); // welcome

    // Request id 300 as uint16 little-endian: cd 2c 01.
    const request = encodeRequest(300, "time", {});
    assert.deepEqual([...request.subarray(0, 9)], [Code.ROOM_REQUEST, 0xcd, 0x2c, 0x01, 0xa4, ...Buffer.from("time")]);
    ws.send(request);
    const reply = await nextFrame(ws);
    assert.deepEqual([...reply.subarray(0, 5)], [Code.ROOM_RESPONSE, 0xcd, 0x2c, 0x01, Status.OK]);
    // {serverTime: float 64}: de 00 01 aa "serverTime" cb ...
    assert.deepEqual([...reply.subarray(5, 19)], [0xde, 0x00, 0x01, 0xaa, ...Buffer.from("serverTime")]);
    assert.equal(reply[19], 0xcb);
    assert.ok(Math.abs(reply.readDoubleBE(20) - Date.now() / 1000) < 5);

    ws.send(Buffer.from([Code.PING]));
    assert.deepEqual([...(await nextFrame(ws))], [Code.PING]);

    ws.send(encodeRequest(7, "noSuchRequest", {}));
    const unknown = await nextFrame(ws);
    assert.deepEqual([...unknown.subarray(0, 3)], [Code.ROOM_RESPONSE, 7, Status.ERROR]);
    ws.close();
  });

  it("refuses requests with their code in the reply body", async () => {
    const client = await new TestClient(fixture.server, { userId: "wire-refused" }).connect();
    const reply = await client.session.request("joinRoom", { name: "does-not-exist" });
    assert.equal(reply.status, Status.REJECTED);
    assert.deepEqual(Object.keys(reply.payload).sort(), ["code", "message"]);
    assert.equal(reply.payload.code, ErrorCode.GameDoesNotExist);
    await client.close();
  });

  it("closes the connection on an undecodable message (4002) and on one over the frame limit (1009)", async () => {
    for (const [payload, expected] of [
      [Buffer.concat([Buffer.from([Code.ROOM_DATA, 0xa4]), Buffer.from("time"), Buffer.from([0xd9, 5, 0x41])]), CloseCode.WithError],
      [Buffer.alloc(Limits.maxFrame + 1, 0), 1009],
    ]) {
      const ws = socketFor((await sessionSeat()).body);
      await nextFrame(ws);
      ws.send(Buffer.from([Code.JOIN_ROOM]));
      await nextFrame(ws);
      const closed = closeCode(ws);
      ws.send(payload);
      assert.equal(await closed, expected);
    }
  });
});

describe("matchmaking routes", () => {
  it("opens only sessions over HTTP, with the framework's error body", async () => {
    const cases = [
      [{ ...identity, appId: "" }, "create", "session", 525],
      [{ ...identity, gameVersion: 4 }, "create", "session", 525],
      [identity, "create", "room", 525],
      [identity, "join", "session", 520],
      [identity, "joinOrCreate", "room", 520],
      [{ reconnectionToken: "x" }, "reconnect", "abc", 520],
      [identity, "create", "nonsense", 520],
    ];
    for (const [body, method, type, status] of cases) {
      const reply = await sessionSeat(body, method, type);
      assert.equal(reply.status, status, `${method}/${type} ${JSON.stringify(body)}`);
      assert.equal(reply.body.code, status);
      assert.equal(typeof reply.body.error, "string");
    }
  });
});

describe("server information", () => {
  it("answers GET /vesko/info with the protocol version and the limits", async () => {
    const info = await (await fetch(`${fixture.server.http}/vesko/info`)).json();
    assert.equal(info.protocol, 1);
    assert.deepEqual(info.limits, { ...Limits });
    assert.equal(typeof info.serverTime, "number");
  });
});

describe("the framework's own client", () => {
  it("opens a session and gets the welcome and a server-time reply from our server", async () => {
    const sdk = new FrameworkClient(fixture.server.http);
    const room = await sdk.create("session", { ...identity, userId: "sdk" });
    room.reconnection.enabled = false;
    const welcome = await new Promise((resolve) => room.onMessage("welcome", resolve));
    assert.equal(welcome.userId, "sdk");
    assert.equal(welcome.limits.maxEventData, Limits.maxEventData);
    const { serverTime } = await room.request("time", {});
    assert.ok(serverTime >= welcome.serverTime);
    await room.leave();
  });

  it("reads the rooms our sessions hand out", async () => {
    const creator = await new TestClient(fixture.server, { userId: "sdk-creator" }).connect();
    await creator.create("sdk-room", { maxPlayers: 3 });
    const sdk = new FrameworkClient(fixture.server.http);
    const session = await sdk.create("session", { ...identity, userId: "sdk-joiner" });
    session.reconnection.enabled = false;
    session.onMessage("welcome", () => {});
    const { seat } = await session.request("joinRoom", { name: "sdk-room", properties: {} });
    const room = await sdk.consumeSeatReservation(seat);
    room.reconnection.enabled = false;
    const joined = await new Promise((resolve) => room.onMessage("joined", resolve));
    assert.equal(joined.actorNumber, 2);
    room.send("event", { code: 5, data: Buffer.from("from the sdk") });
    const event = await creator.room.waitFor("event");
    assert.deepEqual([event.code, event.senderActorNumber, Buffer.from(event.data).toString()], [5, 2, "from the sdk"]);
    await room.leave();
    await session.leave();
    await creator.close();
  });
});
