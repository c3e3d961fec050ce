// The connection outside any room: the welcome, server time, lobbies, and
// the separation of application ids and game versions.

import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { ErrorCode } from "../src/codes.js";
import { TestClient } from "./support/client.js";
import { startRoomServer, useServer } from "./support/server.js";

const fixture = useServer();
before(() => fixture.start());
after(() => fixture.stop());

const lobby = { name: "VeskoLobby", type: 2 };
const listed = { properties: { C3: 6 }, lobbyProperties: ["C3"] };

describe("session", () => {
  it("welcomes with the identity, the server time and the limits", async () => {
    const [a] = await fixture.clients({ userId: "sess-a", nickName: "Ann" });
    assert.deepEqual(
      [a.welcome.userId, a.welcome.nickName, a.welcome.appId, a.welcome.gameVersion],
      ["sess-a", "Ann", "vesko", "4"],
    );
    assert.ok(Math.abs(a.welcome.serverTime - Date.now() / 1000) < 5);
    assert.deepEqual(Object.keys(a.welcome.limits).sort(), ["maxEventCode", "maxEventData", "maxFrame", "maxServerFrame", "maxTargets"]);
  });

  it("refuses an identity that is not control-free text", async () => {
    // JSON's "\ud800" used to open a session whose room names then failed as internal errors.
    const cases = [{ appId: "\ud800" }, { gameVersion: "4\udc00" }, { nickName: "a\u0085b" }, { userId: "\u009b" }];
    for (const identity of cases) {
      await assert.rejects(new TestClient(fixture.server, { appId: "vesko", gameVersion: "4", ...identity }).connect(),
        (e) => e.status === 525, JSON.stringify(identity));
    }
  });

  it("gives a user without an id one of its own", async () => {
    const [a, b] = await fixture.clients({ userId: "" }, {});
    assert.match(a.welcome.userId, /^[0-9a-f]{24}$/);
    assert.notEqual(a.welcome.userId, b.welcome.userId);
  });

  it("answers server-time samples that never go back", async () => {
    const [a] = await fixture.clients("time-a");
    let last = a.welcome.serverTime;
    for (let i = 0; i < 20; i++) {
      const { serverTime } = await a.session.ok("time");
      assert.ok(serverTime >= last);
      last = serverTime;
    }
  });

  it("joins and leaves lobbies", async () => {
    const [a] = await fixture.clients("lobby-a");
    assert.deepEqual(await a.session.ok("joinLobby", { lobby }), { lobby });
    // Without a lobby of its own, a room list asks the joined one.
    await a.create("lobby-room", listed, { lobby });
    assert.deepEqual((await a.session.ok("getRoomList", { filter: "C3 = 6" })).rooms.map((r) => r.name), ["lobby-room"]);
    assert.deepEqual(await a.session.ok("leaveLobby", {}), {});
    assert.equal((await a.session.refused("joinLobby", { lobby: { type: 9 } })).code, ErrorCode.InvalidOperation);
  });
});

describe("application ids and game versions", () => {
  it("keeps rooms, codes, lists and random joins apart", async () => {
    const [pc, android, otherApp, pc2] = await fixture.clients(
      { userId: "ver-pc" },
      { userId: "ver-android", gameVersion: "4_android" },
      { userId: "ver-app", appId: "other" },
      { userId: "ver-pc2" },
    );
    await pc.create("4321", listed, { lobby });
    for (const stranger of [android, otherApp]) {
      assert.equal((await stranger.join("4321")).error.code, ErrorCode.GameDoesNotExist);
      assert.deepEqual((await stranger.session.ok("getRoomList", { lobby, filter: "" })).rooms, []);
      assert.equal((await stranger.joinRandom({ lobby, filter: "C3 = 6" })).error.code, ErrorCode.NoRandomMatchFound);
    }
    // The same code lives in another version at the same time.
    assert.equal((await android.create("4321", listed, { lobby })).joined.room.name, "4321");
    assert.equal((await pc2.join("4321")).joined.actorNumber, 2);
    assert.deepEqual(pc.room.unread("playerEntered").length, 1);
  });

  it("refuses an application id the server does not know", async () => {
    const server = await startRoomServer({ args: ["--app-id", "vesko,tools"] });
    try {
      await assert.rejects(new TestClient(server, { appId: "stranger" }).connect(), (e) => e.status === 525);
      const known = await new TestClient(server, { appId: "tools", userId: "known" }).connect();
      assert.equal(known.welcome.appId, "tools");
      await known.close();
    } finally {
      await server.stop();
    }
  });
});
