// Hostile requests: each is answered with its code and changes nothing else.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import http from "node:http";

import { Service, verifiedPlayer, befriend, codeFromMail, commonMembers } from "./support/service.js";

let service, victim, attacker, friend, group, request;
before(async () => {
  service = await Service.start();
  victim = await verifiedPlayer(service, "victim@example.org", "Victim");
  attacker = await verifiedPlayer(service, "attacker@example.org", "Mallory");
  friend = await verifiedPlayer(service, "friend@example.org", "Friend");
  await befriend(service, victim, friend);
  group = (await service.call("CreateNewGroup", { Token: victim.token, GroupName: "Private", GroupDescription: "", MemberList: [friend.id] })).NewGroupId;
  await service.call("PlayerSavesCloudSave", { Token: victim.token, PlayerSavesCloudSaveArgs: { Data: { Secret: 1 } } });
  request = (await service.call("PlayerSendsFriendRequestByTolleranId", { Token: friend.token, FriendTolleranId: attacker.id, Message: "" }));
});
after(async () => {
  await service.stop();
});

// What the victim's side looks like; no hostile call may change it.
async function victimState() {
  const t = { Token: victim.token };
  return JSON.stringify([
    await service.call("LoginWithToken", t),
    await service.call("GetFriends", t),
    await service.call("GetGroups", t),
    await service.call("GetGroupMembers", { ...t, GroupId: group }),
    await service.call("PlayerRequestsFriendRequests", t),
    await service.call("PlayerRequestsCloudSaves", { ...t, PlayerRequestsCloudSavesArgs: { Games: ["Vesko2"] } }),
  ]);
}

const deep = (n) => (n === 0 ? 1 : { d: deep(n - 1) });

test("hostile calls are refused with their codes and change nothing", async () => {
  const before = await victimState();
  const a = () => attacker.token;
  const cases = [
    ["no token", "GetFriends", {}, 9],
    ["empty token", "GetFriends", { Token: "" }, 9],
    ["forged token", "GetFriends", { Token: "f".repeat(64) }, 2],
    ["token of another type", "GetFriends", { Token: 12 }, 2],
    ["a stranger's group members", "GetGroupMembers", () => ({ Token: a(), GroupId: group }), 14],
    ["joining a stranger's group", "AddGroupMember", () => ({ Token: a(), GroupId: group, MemberList: [attacker.id] }), 14],
    ["removing from a stranger's group", "DeleteGroupMember", () => ({ Token: a(), GroupId: group, MemberId: victim.id }), 14],
    ["read mark in a stranger's group", "MarkGroupMessageAsRead", () => ({ Token: a(), GroupId: group, LastMessageId: 9 }), 14],
    ["video token of a stranger's channel", "GenerateVideoToken", () => ({ Token: a(), ChannelName: group }), 14],
    ["answering another's request", "HandleFriendRequest", () => ({ Token: victim.token, RequestId: "0".repeat(32), FriendRequestAccepted: true }), 18],
    ["deleting a stranger as a friend", "DeleteFriend", () => ({ Token: a(), FriendId: victim.id }), 4],
    ["read mark of a stranger's chat", "MarkFriendMessageAsRead", () => ({ Token: a(), FriendId: victim.id, LastMessageId: 3 }), 4],
    ["pushing to a stranger", "SendPushNotification", () => ({ Token: a(), ReceiverIds: [victim.id], Title: "t", Body: "b" }), 19],
    ["pushing to nobody", "SendPushNotification", () => ({ Token: a(), ReceiverIds: [], Title: "t", Body: "b" }), 19],
    ["grouping a stranger", "CreateNewGroup", () => ({ Token: a(), GroupName: "G", MemberList: [victim.id] }), 1],
    ["befriending oneself", "PlayerSendsFriendRequestByTolleranId", () => ({ Token: a(), FriendTolleranId: attacker.id }), 16],
    ["an unknown friend code", "EnterFriendCode", () => ({ Token: a(), FriendCode: "ZZZZZZZZ" }), 17],
    ["an unknown player", "PlayerSendsFriendRequestByTolleranId", () => ({ Token: a(), FriendTolleranId: "1".repeat(32) }), 17],
    ["a second request", "PlayerSendsFriendRequestByTolleranId", () => ({ Token: friend.token, FriendTolleranId: attacker.id }), 31],
    ["a request to a friend", "EnterFriendCode", () => ({ Token: friend.token, FriendCode: victim.profile.FriendCode }), 36],
    ["a mistyped member", "HandleFriendRequest", () => ({ Token: a(), RequestId: request.RequestId, FriendRequestAccepted: "yes" }), 1],
    ["a mistyped list", "MarkFriendDataAsSeen", () => ({ Token: a(), RequestIds: "all" }), 1],
    ["a too-long message", "EnterFriendCode", () => ({ Token: a(), FriendCode: victim.profile.FriendCode, Message: "m".repeat(201) }), 1],
    ["a too-long group name", "CreateNewGroup", () => ({ Token: a(), GroupName: "g".repeat(41) }), 1],
    ["a too-long description", "CreateNewGroup", () => ({ Token: a(), GroupName: "g", GroupDescription: "d".repeat(201) }), 1],
    ["a too-long list", "MarkFriendDataAsSeen", () => ({ Token: a(), RequestIds: Array(101).fill("x") }), 1],
    ["a too-long id", "GetGroupMembers", () => ({ Token: a(), GroupId: "g".repeat(65) }), 1],
    ["a too-long address", "AppChecksEmailState", { Email: `${"a".repeat(250)}@b.cd` }, 1],
    ["a name of control characters", "UpdateProfile", () => ({ Token: a(), DisplayName: "Bad\u0007Name" }), 1],
    ["an empty name", "UpdateProfile", () => ({ Token: a(), DisplayName: "   " }), 1],
    ["an avatar outside the catalogue", "UpdateProfile", () => ({ Token: a(), Avatar: "../../etc/passwd" }), 1],
    ["a too-deep save", "PlayerSavesCloudSave", () => ({ Token: a(), PlayerSavesCloudSaveArgs: { Data: deep(65) } }), 1],
    ["a save that is no object", "PlayerSavesCloudSave", () => ({ Token: a(), PlayerSavesCloudSaveArgs: { Data: [1, 2] } }), 1],
    ["an unknown game", "PlayerRequestsCloudSaves", () => ({ Token: a(), PlayerRequestsCloudSavesArgs: { Games: ["Nope"] } }), 20],
  ];
  for (const [what, name, args, code] of cases) {
    const r = await service.call(name, typeof args === "function" ? args() : args);
    assert.deepEqual([r.Status, r.HubErrorCode], ["Error", code], what);
    assert.equal(typeof r.ErrorMessage, "string", what);
  }
  // Members naming another player are ignored: the player is the session's.
  await service.call("UpdateProfile", { Token: attacker.token, TolleranId: victim.id, DisplayName: "Owned" });
  await service.call("PlayerSavesCloudSave", { Token: attacker.token, TolleranId: victim.id, PlayerSavesCloudSaveArgs: { Data: { Evil: 1 } } });
  const theirs = await service.call("PlayerRequestsCloudSaves", { Token: attacker.token, TolleranId: victim.id, PlayerRequestsCloudSavesArgs: { Games: ["Vesko2"] } });
  assert.deepEqual(theirs.CloudSaves.Vesko2.Data, { Evil: 1 });
  assert.equal((await service.call("PlayerRequestsFriendRequests", { Token: attacker.token, TolleranId: victim.id })).FriendRequests[0].FriendId, friend.id);
  await service.call("MarkFriendDataAsSeen", { Token: victim.token, RequestIds: [request.RequestId] });
  assert.equal(await victimState(), before);
  assert.equal((await service.call("LoginWithToken", { Token: attacker.token })).PlayerProfile.PublicProfile.DisplayName, "Owned");
});

test("the common members are checked before anything else", async () => {
  const body = { ...commonMembers(), Token: victim.token };
  const cases = [
    ["version", { TolleranHubClientVersion: 1 }, 21],
    ["version as text", { TolleranHubClientVersion: "0" }, 21],
    ["game", { TolleranHubGame: "Nope" }, 20],
    ["game Unknown", { TolleranHubGame: "Unknown" }, 20],
    ["platform", { DevicePlatform: "Amiga" }, 1],
    ["installation", { OrbixInstallationId: "0123456789ABCDEF0123456789ABCDEF" }, 1],
    ["installation with dashes", { OrbixInstallationId: "01234567-89ab-cdef-0123-456789abcdef" }, 1],
  ];
  for (const [what, change, code] of cases) {
    const r = await service.call("GetFriends", { ...body, ...change }, { common: false });
    assert.equal(r.HubErrorCode, code, what);
  }
  assert.equal((await service.call("GetFriends", { ...body, TolleranHubGame: 6 }, { common: false })).Status, "OK", "a game by number");
});

test("HTTP: unknown functions, other methods, no JSON object, too large, plain HTTP", async () => {
  assert.equal((await service.request("POST", "/api/NoSuchFunction", {})).status, 404);
  assert.equal((await service.request("GET", "/api/GetFriends")).status, 405);
  assert.equal((await service.request("PUT", "/api/GetFriends", {})).status, 405);
  for (const raw of ["", "not json", "[1,2]", "7", "null", "{\"a\":1"]) {
    assert.equal((await service.request("POST", "/api/GetFriends", undefined, { raw })).status, 400, JSON.stringify(raw));
  }
  const big = JSON.stringify({ ...commonMembers(), Token: victim.token, Message: "x".repeat(70 * 1024) });
  assert.equal((await service.request("POST", "/api/EnterFriendCode", undefined, { raw: big })).status, 413);
  const save = (bytes) => JSON.stringify({ ...commonMembers(), Token: attacker.token, PlayerSavesCloudSaveArgs: { Data: { Blob: "s".repeat(bytes) } } });
  assert.equal((await service.request("POST", "/api/PlayerSavesCloudSave", undefined, { raw: save(1200 * 1024) })).status, 413);
  const tooBig = await service.request("POST", "/api/PlayerSavesCloudSave", undefined, { raw: save(1050 * 1024) });
  assert.deepEqual([tooBig.status, tooBig.body.HubErrorCode], [200, 1], "over 1 MiB of data in a body that fits");
  assert.equal((await service.request("POST", "/api/PlayerSavesCloudSave", undefined, { raw: save(1000 * 1024) })).body.Status, "OK");

  const plain = await new Promise((resolve) => {
    const url = new URL(service.url);
    const req = http.request({ host: url.hostname, port: url.port, path: "/api/GetFriends", method: "POST" }, (res) => resolve(`HTTP ${res.statusCode}`));
    req.on("error", () => resolve("no HTTP answer"));
    req.end("{}");
  });
  assert.notEqual(plain, "HTTP 200");
  assert.ok(plain === "no HTTP answer" || plain === "HTTP 400", plain);
});

test("a quoted SQL fragment is stored as text", async () => {
  const name = "x'); DROP TABLE accounts;--";
  await service.call("UpdateProfile", { Token: attacker.token, DisplayName: name });
  assert.equal((await service.call("LoginWithToken", { Token: attacker.token })).PlayerProfile.PublicProfile.DisplayName, name);
  const r = await service.call("AppChecksEmailState", { Email: "o'brien@example.org" });
  assert.deepEqual([r.AccountExists, r.EmailAddress], [false, "o'brien@example.org"]);
  assert.equal((await service.call("GetFriends", { Token: victim.token })).FriendList.length, 1);
});

test("twenty concurrent claims of one code have one winner", async () => {
  const players = [];
  for (let i = 0; i < 20; ++i) players.push(await verifiedPlayer(service, `claim${i}@example.org`, `C${i}`));
  const code = (await service.call("AppRequestsRemoteLoginCode", { AppRequestsRemoteLoginCodeArgs: { RemoteLoginCodeLength: 6 } })).Code.LoginCode;
  const replies = await Promise.all(players.map((p) =>
    service.call("PlayerEntersRemoteLoginCode", { Token: p.token, PlayerEntersRemoteLoginCodeArgs: { RemoteLoginCode: code } })));
  const winners = players.filter((p, i) => replies[i].AttachedTolleranIdSuccessfully);
  assert.equal(winners.length, 1);
  const poll = await service.call("AppPollsRemoteLoginCode", { AppPollsRemoteLoginCodeArgs: { RemoteLoginCode: code } });
  assert.equal(poll.HubPlayerProfile.TolleranId, winners[0].id);
});

test("the sixth try of a mailed code fails even when right; a flood of code requests is cut off", async () => {
  const ask = () => service.call("PlayerRequestsEmailRemoteLoginCode", { PlayerRequestsEmailRemoteLoginCodeArgs: { EmailAddress: "tries@example.org", RemoteLoginCodeLength: 6 } });
  assert.equal((await ask()).EmailSent, true);
  const code = codeFromMail((await service.hook("GET", "outbox")).filter((m) => m.to === "tries@example.org").at(-1));
  const enter = (c) => service.call("PlayerEntersEmailRemoteLoginCode", { PlayerEntersEmailRemoteLoginCodeArgs: { Email: "tries@example.org", RemoteLoginCode: c, DisplayName: "T" } });
  const wrong = code === "000000" ? "111111" : "000000";
  for (let i = 0; i < 5; ++i) assert.equal((await enter(wrong)).Token, "");
  assert.equal((await enter(code)).Token, "", "the sixth try");
  assert.equal((await service.hook("GET", "player?email=tries%40example.org")).error, "no such player");

  const sent = [];
  for (let i = 0; i < 10; ++i) sent.push((await ask()).EmailSent);
  assert.deepEqual(sent, [true, true, true, true, false, false, false, false, false, false], "five an hour per address");
  assert.equal((await service.hook("GET", "outbox")).filter((m) => m.to === "tries@example.org").length, 5);
  const forgot = [];
  for (let i = 0; i < 6; ++i) forgot.push((await service.call("SendForgotPasswordEmail", { Email: "victim@example.org", Language: "en" })).HubErrorCode ?? 0);
  assert.deepEqual(forgot, [0, 0, 0, 0, 12, 12], "five mails an hour to one address, its verification mail among them");
  for (const length of [3, 13, 6.5, "6"]) {
    const r = await service.call("PlayerRequestsEmailRemoteLoginCode", { PlayerRequestsEmailRemoteLoginCodeArgs: { EmailAddress: "len@example.org", RemoteLoginCodeLength: length } });
    assert.equal(r.HubErrorCode, 1, `length ${length}`);
  }
});

test("ten wrong passwords stop the checks for five minutes; sessions expire when idle", async () => {
  const p = await verifiedPlayer(service, "slow@example.org", "Slow", "right password");
  const login = (password) => service.call("PlayerContinuesWithProvider", {
    PlayerContinuesWithProviderArgs: { LoginProviderOption: 1, ContinueWithEmailArgs: { Email: "slow@example.org", Password: password, Trace: "Login" } } });
  for (let i = 0; i < 10; ++i) assert.equal((await login("wrong")).HubErrorCode, 5);
  assert.equal((await login("right password")).HubErrorCode, 5, "unchecked");
  await service.hook("POST", "clock", { advanceMs: 5 * 60 * 1000 + 1000 });
  assert.equal((await login("right password")).TolleranId, p.id);

  // Idle for 30 days: the session is gone (this moves the clock for the rest of the file).
  await service.hook("POST", "clock", { advanceMs: 30 * 24 * 3600 * 1000 + 1000 });
  assert.equal((await service.call("GetFriends", { Token: p.token })).HubErrorCode, 2);
  assert.equal((await service.call("LoginWithToken", { Token: victim.token })).HubErrorCode, 2);
});
