// Rooms: names, refusals with their codes, options, properties, lobby
// listings and random joins.

import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { ErrorCode } from "../src/codes.js";
import { Limits } from "../src/limits.js";
import { bytes } from "./support/client.js";
import { sleep, useServer } from "./support/server.js";

const fixture = useServer();
before(() => fixture.start());
after(() => fixture.stop());

const SQL = { name: "VeskoLobby", type: 2 };
let serial = 0;
/** A room name no other test uses. */
const fresh = (prefix = "r") => `${prefix}${++serial}-${process.pid}`;

describe("room names", () => {
  it("creates a room under its name with the creator as actor 1 and master", async () => {
    const [a] = await fixture.clients("names-a");
    const name = fresh();
    const { joined, seat } = await a.create(name, { maxPlayers: 4 });
    assert.equal(joined.actorNumber, 1);
    assert.equal(joined.rejoined, false);
    assert.equal(joined.room.name, name);
    assert.equal(joined.room.masterActorNumber, 1);
    assert.deepEqual(joined.players.map((p) => [p.actorNumber, p.userId, p.isMaster, p.isInactive]), [[1, "names-a", true, false]]);
    assert.match(seat.roomId, /^[A-Za-z0-9_-]+$/);
    assert.equal(typeof seat.processId, "string");
  });

  it("chooses a name that never reads as a decimal number", async () => {
    const clients = await fixture.clients("chosen-a", "chosen-b", "chosen-c");
    for (const client of clients) {
      const { joined } = await client.create(null, {});
      assert.match(joined.room.name, /^[A-Z][A-Z0-9]{9}$/);
      assert.ok(Number.isNaN(Number(joined.room.name)));
    }
  });

  it("refuses a taken name without joining that room, and frees it once the room is gone", async () => {
    const [a, b] = await fixture.clients("taken-a", "taken-b");
    const name = fresh();
    await a.create(name, { emptyRoomTtl: 0 });
    const { error } = await b.create(name, {});
    assert.equal(error.code, ErrorCode.GameIdAlreadyExists);
    assert.equal(b.room, undefined);
    assert.deepEqual(a.room.unread("playerEntered"), []);

    await a.leave();
    let created;
    for (let i = 0; i < 50 && !created?.joined; i++) {
      await sleep(20);
      created = await b.create(name, {});
    }
    assert.equal(created.joined.actorNumber, 1, "the name can be used again");
  });

  it("tells a missing, a closed and a full room apart", async () => {
    const [a, b, c, d] = await fixture.clients("tell-a", "tell-b", "tell-c", "tell-d");
    assert.equal((await d.join(fresh("missing"))).error.code, ErrorCode.GameDoesNotExist);

    const closed = fresh();
    await a.create(closed, { isOpen: false });
    assert.equal((await d.join(closed)).error.code, ErrorCode.GameClosed);

    const full = fresh();
    await b.create(full, { maxPlayers: 2, playerTtl: -1 });
    await c.join(full);
    assert.equal((await d.join(full)).error.code, ErrorCode.GameFull);
    // An inactive member still holds its seat.
    await c.room.drop();
    await b.room.waitFor("playerLeft", (m) => m.isInactive);
    assert.equal((await d.join(full)).error.code, ErrorCode.GameFull);
  });

  it("refuses a user who is already a member, active or inactive", async () => {
    const [a, b] = await fixture.clients("member-a", "member-b");
    const name = fresh();
    await a.create(name, { playerTtl: -1 });
    await b.join(name);
    const [twin] = await fixture.clients("member-b");
    assert.equal((await twin.join(name)).error.code, ErrorCode.JoinFailedFoundActiveJoiner);
    await b.room.drop();
    await a.room.waitFor("playerLeft", (m) => m.isInactive);
    assert.equal((await twin.join(name)).error.code, ErrorCode.JoinFailedFoundInactiveJoiner);
  });

  it("refuses malformed requests with InvalidOperation", async () => {
    const [a] = await fixture.clients("malformed");
    const cases = [
      ["createRoom", { name: fresh(), options: { maxPlayers: 256 } }],
      ["createRoom", { name: fresh(), options: { playerTtl: -2 } }],
      ["createRoom", { name: fresh(), options: { emptyRoomTtl: 1.5 } }],
      ["createRoom", { name: fresh(), options: { isOpen: "yes" } }],
      ["createRoom", { name: fresh(), lobby: { name: "L", type: 1 } }],
      ["createRoom", { name: "x".repeat(65) }],
      ["createRoom", { name: "bad\nname" }],
      ["createRoom", { name: fresh(), options: { properties: { "": 1 } } }],
      ["createRoom", { name: fresh(), options: { properties: { k: { nested: true } } } }],
      ["createRoom", { name: fresh(), properties: { big: "x".repeat(9000) } }],
      ["joinRoom", { name: 1234 }],
      ["rejoinRoom", { name: fresh() }],
      ["getRoomList", { lobby: SQL, filter: "C0 = " }],
      ["joinRandomRoom", { lobby: SQL, filter: "()" }],
    ];
    for (const [op, payload] of cases) {
      const refusal = await a.session.refused(op, payload);
      assert.equal(refusal.code, ErrorCode.InvalidOperation, `${op} ${JSON.stringify(payload).slice(0, 80)}`);
      assert.equal(typeof refusal.message, "string");
    }
    // The session is still fine afterwards.
    assert.equal(typeof (await a.session.ok("time")).serverTime, "number");
  });
});

describe("room properties and options", () => {
  it("carries the joiner's player properties with the join", async () => {
    const [a, b] = await fixture.clients("pp-a", "pp-b");
    const name = fresh();
    await a.create(name, { publishUserId: true }, { properties: { VeskoMultiplayerVersion: "6" } });
    const { joined } = await b.join(name, { properties: { FeedbackActionId: 0, role: "Player" } });
    assert.deepEqual(joined.players[1].properties, { FeedbackActionId: 0, role: "Player" });
    assert.deepEqual(joined.players[0].properties, { VeskoMultiplayerVersion: "6" });
    const entered = await a.room.waitFor("playerEntered");
    assert.deepEqual(entered.player.properties, { FeedbackActionId: 0, role: "Player" });
  });

  it("pushes single-entry updates to every member in order with events", async () => {
    const [a, b] = await fixture.clients("upd-a", "upd-b");
    const name = fresh();
    await a.create(name, { properties: { C0: 1, keep: "x" } });
    await b.join(name);
    await a.room.waitFor("playerEntered");

    await a.room.ok("setRoomProperties", { properties: { C0: 2 } });
    a.room.send("event", { code: 0, data: bytes("after C0=2") });
    await a.room.ok("setRoomProperties", { properties: { keep: null } });

    const [first, event, second] = await b.room.collect(["roomUpdate", "event"], 3);
    assert.equal(first.type, "roomUpdate");
    assert.deepEqual(first.payload.changedProperties, { C0: 2 });
    assert.deepEqual(first.payload.room.properties, { C0: 2, keep: "x" }, "the whole room comes with the update");
    assert.equal(event.type, "event");
    assert.equal(event.payload.data.toString(), "after C0=2");
    assert.equal(second.type, "roomUpdate");
    assert.deepEqual(second.payload.changedProperties, { keep: null });
    assert.deepEqual(second.payload.room.properties, { C0: 2 });
    // The member who set them hears of both too.
    assert.deepEqual((await a.room.waitFor("roomUpdate")).changedProperties, { C0: 2 });
    assert.deepEqual((await a.room.waitFor("roomUpdate")).changedProperties, { keep: null });

    await b.room.ok("setPlayerProperties", { properties: { FeedbackActionId: 17 } });
    for (const client of [a, b]) {
      const update = await client.room.waitFor("playerUpdate");
      assert.equal(update.player.actorNumber, 2);
      assert.deepEqual(update.player.properties, { FeedbackActionId: 17 });
      assert.deepEqual(update.changedProperties, { FeedbackActionId: 17 });
    }
  });

  it("takes whole numbers up to 2^53 in MessagePack's 64-bit integer forms", async () => {
    const [a] = await fixture.clients("big-a");
    await a.create(fresh());
    await a.room.ok("setRoomProperties", { properties: { big: 2n ** 40n, low: -(2n ** 40n) } });
    assert.deepEqual((await a.room.waitFor("roomUpdate")).room.properties, { big: 2 ** 40, low: -(2 ** 40) });
    assert.equal((await a.room.refused("setRoomProperties", { properties: { huge: 2n ** 60n } })).code, ErrorCode.InvalidOperation);
  });

  it("applies options and refuses bad ones without changing anything", async () => {
    const [a, b] = await fixture.clients("opt-a", "opt-b");
    const name = fresh();
    await a.create(name, { maxPlayers: 6, playerTtl: 5000, emptyRoomTtl: 5000 });
    await b.join(name);
    await a.room.ok("setRoomOptions", { isOpen: false, isVisible: false, playerTtl: -1, emptyRoomTtl: 60000 });
    const update = await b.room.waitFor("roomUpdate");
    assert.deepEqual(
      [update.room.isOpen, update.room.isVisible, update.room.maxPlayers, update.room.playerTtl, update.room.emptyRoomTtl],
      [false, false, 6, -1, 60000],
    );
    assert.equal((await a.room.refused("setRoomOptions", { maxPlayers: -1 })).code, ErrorCode.InvalidOperation);
    assert.equal((await a.room.refused("setRoomProperties", { properties: { k: [1, 2] } })).code, ErrorCode.InvalidOperation);
    assert.equal((await a.room.refused("setPlayerProperties", { properties: { k: "x".repeat(9000) } })).code, ErrorCode.InvalidOperation);
    assert.deepEqual(a.room.unread("roomUpdate").length, 1, "only the accepted change was pushed");
  });

  it("hides the user ids of others unless the room publishes them", async () => {
    const [a, b] = await fixture.clients("pub-a", "pub-b");
    const name = fresh();
    await a.create(name, { publishUserId: false });
    const { joined } = await b.join(name);
    assert.deepEqual(joined.players.map((p) => p.userId), ["", "pub-b"]);
    assert.equal((await a.room.waitFor("playerEntered")).player.userId, "");
  });
});

describe("lobby listings and random joins", () => {
  const listed = { properties: { C0: 0, C1: 2, C3: 6, secret: "s" }, lobbyProperties: ["C0", "C1", "C3"] };

  it("lists only visible rooms of the lobby, with only their listed properties", async () => {
    const lobby = { name: fresh("lobby"), type: 2 };
    const [a, b, c, d] = await fixture.clients("list-a", "list-b", "list-c", "list-d");
    assert.deepEqual((await d.session.ok("getRoomList", { lobby, filter: "" })).rooms, [], "an empty list is an answer");

    const open = fresh();
    const closed = fresh();
    await a.create(open, { maxPlayers: 3, ...listed }, { lobby });
    await b.create(closed, { isOpen: false, ...listed }, { lobby });
    await c.create(fresh(), { isVisible: false, ...listed }, { lobby });
    await d.create(fresh(), listed, { lobby: { name: lobby.name, type: 0 } });

    const { rooms } = await a.session.ok("getRoomList", { lobby, filter: "C1 = 2 AND C3 >= 0" });
    assert.deepEqual(rooms.map((r) => r.name), [open, closed], "oldest first, invisible and other lobbies left out");
    assert.deepEqual(rooms[0], {
      name: open, isOpen: true, isVisible: true, maxPlayers: 3, playerCount: 1, masterActorNumber: 1,
      properties: { C0: 0, C1: 2, C3: 6 },
    });
    assert.equal(rooms[1].isOpen, false);
    // A property the lobby does not list cannot be filtered on.
    assert.deepEqual((await a.session.ok("getRoomList", { lobby, filter: "secret = 's'" })).rooms, []);
    // Listing it makes it visible.
    await a.room.ok("setLobbyProperties", { names: ["C0", "secret"] });
    await a.room.waitFor("roomUpdate");
    const now = (await a.session.ok("getRoomList", { lobby, filter: "secret = 's'" })).rooms;
    assert.deepEqual(now.map((r) => [r.name, r.properties]), [[open, { C0: 0, secret: "s" }]]);
  });

  it("random-joins the oldest open visible matching room, else NoRandomMatchFound", async () => {
    const lobby = { name: fresh("random"), type: 2 };
    const clients = await fixture.clients("rnd-a", "rnd-b", "rnd-c", "rnd-d", "rnd-e", "rnd-f", "rnd-g");
    const [a, b, c, d, e, f, g] = clients;
    const filter = "(C1 = 0 OR C1 = 2) AND C0 >= 0 AND C3 = 6";
    assert.equal((await g.joinRandom({ lobby, filter })).error.code, ErrorCode.NoRandomMatchFound);

    await a.create(fresh(), { ...listed, properties: { ...listed.properties, C1: 1 } }, { lobby }); // no match
    await b.create(fresh(), { ...listed, isOpen: false }, { lobby }); // closed
    await c.create(fresh(), { ...listed, isVisible: false }, { lobby }); // invisible
    const oldest = fresh();
    await d.create(oldest, { ...listed, maxPlayers: 2 }, { lobby });
    await sleep(5);
    const younger = fresh();
    await e.create(younger, listed, { lobby });

    assert.equal((await f.joinRandom({ lobby, filter })).joined.room.name, oldest);
    // The oldest is full now.
    assert.equal((await g.joinRandom({ lobby, filter })).joined.room.name, younger);

    const [h] = await fixture.clients("rnd-h");
    assert.equal((await h.joinRandom({ lobby, expectedProperties: { C1: 2, C0: 0 } })).joined.room.name, younger);
    const [i] = await fixture.clients("rnd-i");
    assert.equal((await i.joinRandom({ lobby, expectedProperties: { secret: "s" } })).error.code, ErrorCode.NoRandomMatchFound);
  });

  it("cuts a room list that would not fit one frame", async () => {
    const lobby = { name: fresh("big"), type: 2 };
    const [b] = await fixture.clients("big-b");
    // Four listed texts of 15000 characters: close to the 64 KiB a room may hold.
    const options = { properties: {}, lobbyProperties: [] };
    for (let i = 0; i < 4; i++) {
      options.properties[`big${i}`] = "y".repeat(15000);
      options.lobbyProperties.push(`big${i}`);
    }
    const count = Math.ceil(Limits.maxListBytes / 60000) + 5;
    // A session holds only a few rooms: as many creators as that takes.
    const creators = await fixture.clients(...Array.from({ length: Math.ceil(count / Limits.maxRoomsPerSession) }, (_, i) => `big-a${i}`));
    for (let i = 0; i < count; i++) {
      assert.ok((await creators[Math.floor(i / Limits.maxRoomsPerSession)].create(fresh(), options, { lobby })).joined);
    }
    const reply = await b.session.ok("getRoomList", { lobby });
    assert.ok(reply.rooms.length > 0 && reply.rooms.length < count, `${reply.rooms.length} of ${count} rooms`);
    assert.ok(b.session.rawFrames.at(-1).length < Limits.maxServerFrame);
  });

  it("keeps an invisible room joinable by name", async () => {
    const [a, b] = await fixture.clients("inv-a", "inv-b");
    const name = fresh();
    await a.create(name, { isVisible: false });
    assert.equal((await b.join(name)).joined.actorNumber, 2);
  });
});
