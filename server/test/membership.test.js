// Members over a room's life: actor numbers, leaving and dropping, the two
// time-to-live values, rejoining with the latest token, the master client's
// hand-over and switch, and kicking.

import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { CloseCode, ErrorCode } from "../src/codes.js";
import { bytes } from "./support/client.js";
import { eventually, sleep, useServer } from "./support/server.js";

const fixture = useServer();
before(() => fixture.start());
after(() => fixture.stop());

let serial = 0;
const fresh = () => `m${++serial}-${process.pid}`;

/** A room of the given members (the first creates it) with these options. */
async function roomOf(userIds, options) {
  const clients = await fixture.clients(...userIds);
  const name = fresh();
  await clients[0].create(name, { publishUserId: true, ...options });
  for (const client of clients.slice(1)) {
    await client.join(name);
  }
  // Let every member's entered events arrive before the test looks.
  for (const [index, client] of clients.entries()) {
    for (let i = index + 1; i < clients.length; i++) {
      await client.room.waitFor("playerEntered");
    }
  }
  return { name, clients };
}

describe("actors", () => {
  it("numbers members from 1 in join order and never reuses a number", async () => {
    const { name, clients: [a, b, c] } = await roomOf(["act-a", "act-b", "act-c"], { playerTtl: 0 });
    assert.deepEqual([a.actorNumber, b.actorNumber, c.actorNumber], [1, 2, 3]);
    await b.leave();
    const [d] = await fixture.clients("act-d");
    const { joined } = await d.join(name);
    assert.equal(joined.actorNumber, 4);
    assert.deepEqual(joined.players.map((p) => p.actorNumber), [1, 3, 4]);
  });

  it("sends one final left event for a member who leaves, and closes its room connection as consented", async () => {
    const { clients: [a, b] } = await roomOf(["leave-a", "leave-b"], { playerTtl: -1 });
    const info = await b.leave();
    assert.equal(info.code, CloseCode.Consented);
    const left = await a.room.waitFor("playerLeft");
    assert.deepEqual([left.player.actorNumber, left.isInactive, left.reason], [2, false, "left"]);
    assert.equal(b.session.isOpen, true, "the session outlives the room");
  });
});

describe("player time-to-live", () => {
  it("makes a dropped member inactive, then gone when its time runs out", async () => {
    const { clients: [a, b] } = await roomOf(["ttl-a", "ttl-b"], { playerTtl: 300 });
    const dropped = Date.now();
    await b.room.drop();
    const inactive = await a.room.waitFor("playerLeft");
    assert.deepEqual([inactive.player.actorNumber, inactive.isInactive, inactive.player.isInactive, inactive.reason], [2, true, true, "dropped"]);
    const gone = await a.room.waitFor("playerLeft");
    assert.deepEqual([gone.player.actorNumber, gone.isInactive, gone.reason], [2, false, "expired"]);
    assert.ok(Date.now() - dropped >= 280, "not before the time-to-live");
  });

  it("removes a dropped member at once with 0 and keeps it with -1", async () => {
    const { clients: [a, b] } = await roomOf(["ttl0-a", "ttl0-b"], { playerTtl: 0 });
    await b.room.drop();
    const gone = await a.room.waitFor("playerLeft");
    assert.deepEqual([gone.isInactive, gone.reason], [false, "dropped"]);

    const { name, clients: [c, d] } = await roomOf(["ttlm-a", "ttlm-b"], { playerTtl: -1, maxPlayers: 4 });
    await d.room.drop();
    assert.equal((await c.room.waitFor("playerLeft")).isInactive, true);
    await sleep(400);
    assert.deepEqual(c.room.unread("playerLeft"), []);
    const [e] = await fixture.clients("ttlm-c");
    const { joined } = await e.join(name);
    assert.deepEqual(joined.players.map((p) => [p.actorNumber, p.isInactive]), [[1, false], [2, true], [3, false]]);
  });

  it("uses the time-to-live in force when the member drops", async () => {
    const { clients: [a, b] } = await roomOf(["ttlnow-a", "ttlnow-b"], { playerTtl: 60000 });
    await a.room.ok("setRoomOptions", { playerTtl: 150 });
    await b.room.drop();
    assert.equal((await a.room.waitFor("playerLeft")).isInactive, true);
    assert.equal((await a.room.waitFor("playerLeft", () => true, 2000)).reason, "expired");
  });
});

describe("rejoining", () => {
  it("keeps the actor number, even in a closed and invisible room, and tells the others", async () => {
    const { name, clients: [a, b, c] } = await roomOf(["rj-a", "rj-b", "rj-c"], { playerTtl: -1, maxPlayers: 3 });
    await a.room.ok("setRoomOptions", { isOpen: false, isVisible: false });
    await b.room.drop();
    await a.room.waitFor("playerLeft", (m) => m.isInactive);
    b.room = undefined;

    const { joined } = await b.rejoin(name);
    assert.equal(joined.actorNumber, 2);
    assert.equal(joined.rejoined, true);
    assert.equal(joined.room.isOpen, false);
    for (const other of [a, c]) {
      const entered = await other.room.waitFor("playerEntered");
      assert.deepEqual([entered.player.actorNumber, entered.player.isInactive], [2, false]);
    }
    // Back in the room: events reach it again.
    a.room.send("event", { code: 0, data: bytes("welcome back") });
    assert.equal((await b.room.waitFor("event")).data.toString(), "welcome back");
  });

  it("takes only the latest single-use token", async () => {
    const { name, clients: [a, b] } = await roomOf(["tok-a", "tok-b"], { playerTtl: -1 });
    const first = b.tokens.get(name);
    await b.room.drop();
    await b.rejoin(name);
    assert.notEqual(b.tokens.get(name), first, "each join brings a new token");
    await b.room.drop();
    await a.room.waitFor("playerLeft", (m) => m.isInactive);
    await a.room.waitFor("playerLeft", (m) => m.isInactive);
    assert.equal((await b.rejoin(name, first)).error.code, ErrorCode.JoinFailedWithRejoinerNotFound);
    assert.equal((await b.rejoin(name)).joined.actorNumber, 2);
  });

  it("takes over a seat the server still believes connected", async () => {
    const { name, clients: [a, b] } = await roomOf(["over-a", "over-b"], { playerTtl: 0 });
    const stale = b.room;
    const { joined } = await b.rejoin(name);
    assert.equal(joined.actorNumber, 2);
    assert.equal((await stale.closed).code, CloseCode.WithError);
    const [left, entered] = await a.room.collect(["playerLeft", "playerEntered"], 2);
    assert.deepEqual([left.type, left.payload.isInactive, left.payload.reason], ["playerLeft", true, "replaced"]);
    assert.equal(entered.payload.player.actorNumber, 2);
  });

  it("fails with RejoinerNotFound once the member is gone, and GameDoesNotExist once the room is", async () => {
    const { name, clients: [a, b] } = await roomOf(["gone-a", "gone-b"], { playerTtl: 100, emptyRoomTtl: 200 });
    await b.room.drop();
    await a.room.waitFor("playerLeft", (m) => !m.isInactive);
    assert.equal((await b.rejoin(name)).error.code, ErrorCode.JoinFailedWithRejoinerNotFound);
    await a.leave();
    const gone = await eventually(() => b.rejoin(name), (r) => r.error?.code === ErrorCode.GameDoesNotExist);
    assert.equal(gone.error.code, ErrorCode.GameDoesNotExist);
  });
});

describe("empty-room time-to-live", () => {
  it("closes a room with no active member when it runs out, inactive members with it", async () => {
    const { name, clients: [a, b] } = await roomOf(["empty-a", "empty-b"], { playerTtl: -1, emptyRoomTtl: 1000 });
    await a.room.drop();
    await b.room.waitFor("playerLeft", (m) => m.isInactive);
    await sleep(1300);
    assert.equal((await a.rejoin(name)).joined.actorNumber, 1, "an active member keeps the room");
    await a.room.drop();
    await b.room.drop();
    await sleep(200);
    assert.equal((await b.rejoin(name)).joined.actorNumber, 2, "coming back within the time keeps it");
    const emptied = Date.now();
    await b.room.drop();
    // Asking to join as an inactive member changes nothing, so it can be asked until the room is gone.
    const gone = await eventually(() => b.join(name), (r) => r.error?.code === ErrorCode.GameDoesNotExist);
    assert.equal(gone.error.code, ErrorCode.GameDoesNotExist);
    assert.ok(Date.now() - emptied >= 950, "not before the empty-room time-to-live");
    assert.equal((await a.rejoin(name)).error.code, ErrorCode.GameDoesNotExist, "the inactive members went with it");
  });

  it("closes an emptied room at once with 0 and never with -1", async () => {
    const [a, b] = await fixture.clients("empty0-a", "empty0-b");
    const now = fresh();
    await a.create(now, { emptyRoomTtl: 0 });
    await a.leave();
    const listed = async () => (await b.session.ok("getRoomList", {})).rooms.some((r) => r.name === now);
    assert.equal(await eventually(listed, (found) => !found, 1000), false);
    assert.equal((await b.join(now)).error.code, ErrorCode.GameDoesNotExist);

    const never = fresh();
    await a.create(never, { emptyRoomTtl: -1 });
    await a.leave();
    await sleep(300);
    assert.equal((await b.join(never)).joined.actorNumber, 2);
  });
});

describe("master client", () => {
  it("hands over to the lowest active member when the master leaves or drops", async () => {
    const { clients: [a, b, c, d] } = await roomOf(["hand-a", "hand-b", "hand-c", "hand-d"], { playerTtl: -1 });
    await b.room.drop();
    for (const other of [a, c, d]) {
      await other.room.waitFor("playerLeft");
    }
    await a.leave();
    for (const other of [c, d]) {
      const changed = await other.room.waitFor("masterChanged");
      assert.equal(changed.masterActorNumber, 3, "actor 2 is inactive, so actor 3 takes over");
      assert.equal(changed.player.isMaster, true);
    }
    await c.room.drop();
    assert.equal((await d.room.waitFor("masterChanged")).masterActorNumber, 4);
  });

  it("lets only the master hand its role to an active member, and tells everyone", async () => {
    const { clients: [a, b, c] } = await roomOf(["set-a", "set-b", "set-c"], { playerTtl: -1 });
    assert.equal((await b.room.refused("setMaster", { actorNumber: 2 })).code, ErrorCode.InvalidOperation);
    await c.room.drop();
    await a.room.waitFor("playerLeft");
    assert.equal((await a.room.refused("setMaster", { actorNumber: 3 })).code, ErrorCode.InvalidOperation, "not to an inactive member");
    assert.equal((await a.room.refused("setMaster", { actorNumber: 9 })).code, ErrorCode.InvalidOperation);
    await a.room.ok("setMaster", { actorNumber: 2 });
    for (const client of [a, b]) {
      assert.equal((await client.room.waitFor("masterChanged")).masterActorNumber, 2);
    }
    assert.equal((await a.room.refused("setMaster", { actorNumber: 1 })).code, ErrorCode.InvalidOperation, "no longer the master");
  });
});

describe("kick", () => {
  it("removes a member for good on the master's word; the member leaves the room, not the server", async () => {
    const { name, clients: [a, b, c] } = await roomOf(["kick-a", "kick-b", "kick-c"], { playerTtl: -1 });
    assert.equal((await b.room.refused("kick", { actorNumber: 3 })).code, ErrorCode.InvalidOperation);
    assert.equal((await a.room.refused("kick", { actorNumber: 1 })).code, ErrorCode.InvalidOperation);
    await a.room.ok("kick", { actorNumber: 2 });
    assert.deepEqual(await b.room.waitFor("kicked"), { byActorNumber: 1 });
    assert.equal((await b.room.closed).code, CloseCode.Kicked);
    for (const other of [a, c]) {
      const left = await other.room.waitFor("playerLeft");
      assert.deepEqual([left.player.actorNumber, left.isInactive, left.reason], [2, false, "kicked"]);
    }
    assert.equal(b.session.isOpen, true);
    assert.equal((await b.rejoin(name)).error.code, ErrorCode.JoinFailedWithRejoinerNotFound);

    // An inactive member can be removed too, and cannot come back.
    await c.room.drop();
    await a.room.waitFor("playerLeft", (m) => m.isInactive);
    await a.room.ok("kick", { actorNumber: 3 });
    assert.equal((await a.room.waitFor("playerLeft")).reason, "kicked");
    assert.equal((await c.rejoin(name)).error.code, ErrorCode.JoinFailedWithRejoinerNotFound);
  });
});
