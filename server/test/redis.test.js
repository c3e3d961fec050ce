// Two server processes sharing one Redis: a room made through one is found
// by code, listed, random-joined and rejoined through the other, and its
// name is taken on both.

import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { Redis } from "ioredis";

import { ErrorCode } from "../src/codes.js";
import { TestClient, bytes } from "./support/client.js";
import { hasRedisServer, sleep, startRedis, startRoomServer } from "./support/server.js";

const skip = hasRedisServer() ? false : "redis-server is not installed (Debian package redis-server, listed in tools/packages.txt)";
const lobby = { name: "VeskoLobby", type: 2 };
const stack = { redis: undefined, servers: [], clients: [] };

async function clientOn(server, identity) {
  const client = await new TestClient(server, identity).connect();
  stack.clients.push(client);
  return client;
}

describe("two processes on one Redis", { skip }, () => {
  before(async () => {
    stack.redis = await startRedis();
    stack.servers = await Promise.all([0, 1].map(() => startRoomServer({ redisUrl: stack.redis.url })));
  });
  after(async () => {
    await Promise.all(stack.clients.map((c) => c.close().catch(() => {})));
    await Promise.all(stack.servers.map((s) => s.stop()));
    if (process.env.VESKO_TEST_SERVER_LOG) {
      stack.servers.forEach((s) => process.stderr.write(s.log()));
    }
    await stack.redis?.stop();
  });

  it("finds the other process's room by code and plays through it", async () => {
    const [one, two] = stack.servers;
    const host = await clientOn(one, { userId: "redis-host" });
    const guest = await clientOn(two, { userId: "redis-guest" });
    const { seat: hostSeat } = await host.create("5555", { maxPlayers: 3, playerTtl: -1, properties: { C3: 6 }, lobbyProperties: ["C3"] }, { lobby });
    assert.equal(hostSeat.publicAddress, one.hostPort, "each process names its own address");

    const { joined, seat } = await guest.join("5555");
    assert.equal(seat.publicAddress, one.hostPort, "the seat points at the room's process");
    assert.equal(joined.actorNumber, 2);
    guest.room.send("event", { code: 0, data: bytes("across processes") });
    const event = await host.room.waitFor("event");
    assert.deepEqual([event.senderActorNumber, Buffer.from(event.data).toString()], [2, "across processes"]);

    assert.equal((await (await clientOn(two, { userId: "redis-thief" })).create("5555", {})).error.code, ErrorCode.GameIdAlreadyExists);
    const other = await clientOn(two, { userId: "redis-android", gameVersion: "4_android" });
    assert.equal((await other.join("5555")).error.code, ErrorCode.GameDoesNotExist);

    const lister = await clientOn(two, { userId: "redis-lister" });
    const { rooms } = await lister.session.ok("getRoomList", { lobby, filter: "C3 = 6" });
    assert.deepEqual(rooms.map((r) => [r.name, r.playerCount]), [["5555", 2]]);
    assert.equal((await lister.joinRandom({ lobby, filter: "C3 = 6" })).joined.room.name, "5555");

    await guest.room.drop();
    await host.room.waitFor("playerLeft", (m) => m.isInactive);
    guest.room = undefined;
    assert.equal((await guest.rejoin("5555")).joined.actorNumber, 2);
  });

  it("frees a name on every process once its room is gone", async () => {
    const [one, two] = stack.servers;
    const first = await clientOn(one, { userId: "redis-first" });
    await first.create("6666", { emptyRoomTtl: 0 });
    await first.leave();
    const second = await clientOn(two, { userId: "redis-second" });
    let created;
    for (let i = 0; i < 50 && !created?.joined; i++) {
      await sleep(20);
      created = await second.create("6666", {});
    }
    assert.equal(created.joined.actorNumber, 1);
  });

  it("takes a report on one process about a room of the other and pushes it onto the Redis list", async () => {
    const [one, two] = stack.servers;
    const host = await clientOn(one, { userId: "redis-reporter" });
    const guest = await clientOn(one, { userId: "redis-reported" });
    await host.create("6161", { maxPlayers: 3, playerTtl: -1 }, { lobby });
    await guest.join("6161");
    const elsewhere = await clientOn(two, { userId: "redis-reporter" });
    const reply = await elsewhere.session.ok("reportPlayer", {
      reporterUserId: "redis-reporter", reportedUserId: "redis-reported", roomName: "6161", version: "6", time: 1,
    });
    assert.deepEqual(reply, { accepted: true }, "the membership is shared through Redis");
    const redis = new Redis(stack.redis.url);
    try {
      const stored = (await redis.lrange("vesko:reports", 0, -1)).map((line) => JSON.parse(line));
      assert.ok(stored.some((r) => r.reporterUserId === "redis-reporter" && r.reportedUserId === "redis-reported" && r.roomName === "6161"));
    } finally {
      await redis.quit();
    }
  });
});
