// Two service processes on one PostgreSQL database share everything:
// sessions, friends and the rate limits' counters.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { Service, POSTGRES_ADMIN, freshDatabase, makeCertificate, verifiedPlayer, befriend } from "./support/service.js";

const skip = POSTGRES_ADMIN ? false : "needs PostgreSQL (run-tests.sh runs it on a throwaway cluster)";
let one, two, certFolder;
before(async () => {
  if (skip) return;
  certFolder = mkdtempSync(join(tmpdir(), "vesko-platform-tls-"));
  makeCertificate(certFolder);
  const database = await freshDatabase();
  [one, two] = await Promise.all([Service.start({ database, certFolder }), Service.start({ database, certFolder })]);
});
after(async () => {
  await one?.stop();
  await two?.stop();
  if (certFolder) rmSync(certFolder, { recursive: true, force: true });
});

test("a player signed in on one process reads friends on the other", { skip }, async () => {
  assert.notEqual(one.url, two.url);
  const a = await verifiedPlayer(one, "p1@example.org", "One");
  const b = await verifiedPlayer(two, "p2@example.org", "Two");
  await befriend(one, a, b);
  const friends = await two.call("GetFriends", { Token: a.token });
  assert.deepEqual(friends.FriendList.map((f) => f.FriendId), [b.id]);
  assert.equal((await two.call("LoginWithToken", { Token: a.token })).TolleranId, a.id);
});

test("rate limits count across both processes", { skip }, async () => {
  const ask = (s) => s.call("PlayerRequestsEmailRemoteLoginCode", { PlayerRequestsEmailRemoteLoginCodeArgs: { EmailAddress: "shared@example.org", RemoteLoginCodeLength: 6 } });
  const sent = [];
  for (let i = 0; i < 3; ++i) sent.push((await ask(one)).EmailSent, (await ask(two)).EmailSent);
  assert.deepEqual(sent, [true, true, true, true, true, false]);
  // Both ask at once: still no more than the limit between them.
  const burst = await Promise.all([ask(one), ask(two), ask(one), ask(two)]);
  assert.ok(burst.every((r) => r.EmailSent === false));
});
