// Player reports over the session: what the server takes (both users are or
// were members of the room, nobody reports themselves, a few reports a
// minute), what it stores (one JSON line per report in the data folder) and
// what it refuses, with a reason, storing nothing.

import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, existsSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";

import { Status } from "./support/wire.js";
import { useServer } from "./support/server.js";

const dataDir = mkdtempSync(path.join(os.tmpdir(), "vesko-reports-"));
const fixture = useServer({ args: ["--data-dir", dataDir] });
before(() => fixture.start());
after(async () => {
  await fixture.stop();
  rmSync(dataDir, { recursive: true, force: true });
});

let serial = 0;
const fresh = (what) => `${what}${++serial}-${process.pid}`;
const reportsFile = path.join(dataDir, "reports.jsonl");
const stored = () => (existsSync(reportsFile) ? readFileSync(reportsFile, "utf8").trim().split("\n").filter(Boolean).map((l) => JSON.parse(l)) : []);

/** A room of these users (the first creates it), every member in. */
async function roomOf(...userIds) {
  const clients = await fixture.clients(...userIds);
  const name = fresh("r");
  await clients[0].create(name, { publishUserId: true });
  for (const client of clients.slice(1)) {
    await client.join(name);
  }
  return { name, clients };
}

const report = (client, reported, roomName, extra = {}) =>
  client.session.ok("reportPlayer", {
    reporterUserId: client.identity.userId,
    reportedUserId: reported,
    roomName,
    version: "6",
    time: 1767139200.5,
    ...extra,
  });

describe("reports", () => {
  it("stores a report between two members of a room as one JSON line", async () => {
    const ann = fresh("ann");
    const bob = fresh("bob");
    const { name, clients: [a] } = await roomOf(ann, bob);
    assert.deepEqual(await report(a, bob, name), { accepted: true });
    const line = stored().find((r) => r.reporterUserId === ann);
    assert.ok(line, "the report is on the file");
    assert.equal(line.reportedUserId, bob);
    assert.equal(line.roomName, name);
    assert.equal(line.version, "6");
    assert.equal(line.time, 1767139200.5);
    assert.equal(line.appId, "vesko");
    assert.ok(!Number.isNaN(Date.parse(line.receivedAt)));
  });

  it("takes a report on a member who has left, and from one who has left", async () => {
    const ann = fresh("ann");
    const bob = fresh("bob");
    const { name, clients: [a, b] } = await roomOf(ann, bob);
    await b.leave();
    assert.deepEqual(await report(a, bob, name), { accepted: true });
    await a.leave();
    assert.deepEqual(await report(a, bob, name), { accepted: true }, "the room's members are remembered after it closed");
  });

  it("refuses with a reason and stores nothing", async () => {
    const ann = fresh("ann");
    const bob = fresh("bob");
    const { name, clients: [a] } = await roomOf(ann, bob);
    const [stranger] = await fixture.clients(fresh("stranger"));
    const before = stored().length;
    const cases = [
      ["a stranger reported", () => report(a, stranger.identity.userId, name), /members/],
      ["a stranger reporting", () => report(stranger, ann, name), /members/],
      ["a room nobody was in", () => report(a, bob, fresh("nowhere")), /members/],
      ["oneself", () => report(a, ann, name), /themselves/],
      ["another reporter's name", () => report(a, bob, name, { reporterUserId: bob }), /session/],
    ];
    for (const [what, send, reason] of cases) {
      const reply = await send();
      assert.equal(reply.accepted, false, what);
      assert.match(reply.reason, reason, what);
    }
    assert.equal(stored().length, before);
  });

  it("limits each reporter to three reports a minute, taken or refused", async () => {
    const ann = fresh("ann");
    const bob = fresh("bob");
    const { name, clients: [a, b] } = await roomOf(ann, bob);
    const [stranger] = await fixture.clients(fresh("stranger"));
    assert.equal((await report(a, stranger.identity.userId, name)).accepted, false);
    assert.equal((await report(a, stranger.identity.userId, name)).accepted, false);
    assert.equal((await report(a, bob, name)).accepted, true);
    const fourth = await report(a, bob, name);
    assert.equal(fourth.accepted, false);
    assert.match(fourth.reason, /3 reports in a minute/);
    assert.equal((await report(b, ann, name)).accepted, true, "the limit is the reporter's own");
  });

  it("refuses a malformed report as a bad request", async () => {
    const [a] = await fixture.clients(fresh("ann"));
    for (const payload of [{}, { reporterUserId: a.identity.userId, reportedUserId: 5, roomName: "x", version: "6", time: 1 },
      { reporterUserId: a.identity.userId, reportedUserId: "b", roomName: "x", version: "6", time: "soon" }]) {
      const reply = await a.session.request("reportPlayer", payload);
      assert.equal(reply.status, Status.REJECTED, JSON.stringify(payload));
    }
  });
});
