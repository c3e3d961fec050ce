// Whole life cycles of accounts, sign-in codes, friends, groups and saves.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { DatabaseSync } from "node:sqlite";
import pg from "pg";

import { Service, verifiedPlayer, befriend, codeFromMail, mailLink, OTHER_INSTALLATION, INSTALLATION } from "./support/service.js";

let service;
const secrets = new Set();
before(async () => {
  service = await Service.start();
});
after(async () => {
  await service.stop();
});

function keep(...values) {
  for (const v of values) if (v) secrets.add(v);
}

test("a password account is verified by its mailed link and signs in again", async () => {
  const created = await service.call("PlayerContinuesWithProvider", {
    PlayerContinuesWithProviderArgs: {
      LoginProviderOption: 1, DisplayName: "  Ada  ", MarketingOptIn: true, Language: "de",
      ContinueWithEmailArgs: { Email: "Ada@Example.org", Password: "correct horse", Trace: "CreateAccount" },
    },
  });
  assert.equal(created.Status, "OK");
  assert.equal(created.PlayerProfile.IsEmailVerified, false);
  assert.equal(created.PlayerProfile.PublicProfile.DisplayName, "Ada");
  assert.match(created.Token, /^[0-9a-f]{64}$/);
  keep(created.Token, "correct horse");

  const mail = (await service.hook("GET", "outbox")).find((m) => m.to === "ada@example.org");
  assert.match(mail.subject, /Bestätige/, "the mail is in the account's language");
  const link = mailLink(mail);
  keep(new URL(link, service.url).searchParams.get("key"));
  assert.equal((await service.request("GET", link)).status, 200);
  assert.equal((await service.request("GET", link)).status, 410, "a link works once");

  const again = await service.call("LoginWithToken", { Token: created.Token });
  assert.equal(again.PlayerProfile.IsEmailVerified, true);
  assert.equal(again.Token, created.Token);

  const wrong = await service.call("PlayerContinuesWithProvider", {
    PlayerContinuesWithProviderArgs: { LoginProviderOption: "Email", ContinueWithEmailArgs: { Email: "ada@example.org", Password: "wrong one", Trace: "Login" } },
  });
  assert.deepEqual([wrong.Status, wrong.HubErrorCode], ["Error", 5]);
  const unknown = await service.call("PlayerContinuesWithProvider", {
    PlayerContinuesWithProviderArgs: { LoginProviderOption: "Email", ContinueWithEmailArgs: { Email: "nobody@example.org", Password: "whatever", Trace: "Login" } },
  });
  assert.equal(unknown.HubErrorCode, 4);
  const login = await service.call("PlayerContinuesWithProvider", {
    PlayerContinuesWithProviderArgs: { LoginProviderOption: "Email", ContinueWithEmailArgs: { Email: "ADA@example.org", Password: "correct horse", Trace: "Login" } },
  });
  assert.equal(login.TolleranId, created.TolleranId);
  keep(login.Token);
  assert.equal((await service.call("ResendVerificationEmail", { Token: login.Token, Language: "en" })).HubErrorCode, 13);
  const state = await service.call("AppChecksEmailState", { Email: "ada@example.org" });
  assert.deepEqual(state, { Status: "OK", AccountExists: true, AvatarId: "DEFAULT_USER", DisplayName: "Ada", EmailAddress: "ada@example.org" });
});

test("an e-mailed code signs in once and makes a verified account", async () => {
  const asked = await service.call("PlayerRequestsEmailRemoteLoginCode", {
    PlayerRequestsEmailRemoteLoginCodeArgs: { EmailAddress: "bo@example.org", RemoteLoginCodeLength: 6 },
  });
  assert.equal(asked.EmailSent, true);
  const code = codeFromMail((await service.hook("GET", "outbox")).filter((m) => m.to === "bo@example.org").at(-1));
  assert.equal(code.length, 6);
  keep(code);
  const args = { Email: "bo@example.org", RemoteLoginCode: code, DisplayName: "Bo", MarketingOptIn: false, PushNotificationOptIn: true, Language: "en", DeviceType: "desktop" };
  const signed = await service.call("PlayerEntersEmailRemoteLoginCode", { PlayerEntersEmailRemoteLoginCodeArgs: args });
  assert.equal(signed.PlayerProfile.IsEmailVerified, true);
  assert.equal(signed.PlayerProfile.PublicProfile.DisplayName, "Bo");
  keep(signed.Token);
  const reused = await service.call("PlayerEntersEmailRemoteLoginCode", { PlayerEntersEmailRemoteLoginCodeArgs: args });
  assert.deepEqual([reused.Status, reused.Token], ["OK", ""], "a used code gives the empty failure");

  await service.call("PlayerRequestsEmailRemoteLoginCode", {
    PlayerRequestsEmailRemoteLoginCodeArgs: { EmailAddress: "bo@example.org", RemoteLoginCodeLength: 8 },
  });
  const late = codeFromMail((await service.hook("GET", "outbox")).filter((m) => m.to === "bo@example.org").at(-1));
  keep(late);
  await service.hook("POST", "clock", { advanceMs: 10 * 60 * 1000 + 1000 });
  const expired = await service.call("PlayerEntersEmailRemoteLoginCode", { PlayerEntersEmailRemoteLoginCodeArgs: { ...args, RemoteLoginCode: late } });
  assert.equal(expired.Token, "", "an expired code gives the empty failure");
});

test("a device code is claimed on another installation and polled once", async () => {
  const player = await verifiedPlayer(service, "cy@example.org", "Cy");
  keep(player.token);
  const asked = await service.call("AppRequestsRemoteLoginCode", { AppRequestsRemoteLoginCodeArgs: { RemoteLoginCodeLength: 6 } }, { installation: OTHER_INSTALLATION });
  const code = asked.Code.LoginCode;
  keep(code);
  assert.match(code, /^[ABCDEFGHJKMNPQRSTUVWXYZ23456789]{6}$/);
  const expiry = Date.parse(asked.Code.Expiry) - Date.now();
  assert.ok(expiry > 4 * 60 * 1000 && expiry <= 5 * 60 * 1000 + 60 * 60 * 1000, "about five minutes (the clock may be advanced)");

  const check = (c) => service.call("AppChecksRemoteLoginCodeStatus", { AppChecksRemoteLoginCodeStatusArgs: { RemoteLoginCode: c } });
  const poll = (c, installation = OTHER_INSTALLATION) => service.call("AppPollsRemoteLoginCode", { AppPollsRemoteLoginCodeArgs: { RemoteLoginCode: c } }, { installation });
  assert.equal((await check(code)).RemoteLoginCodeExists, true);
  assert.deepEqual(await poll(code), { Status: "OK" }, "unclaimed: OK without a token");
  assert.equal((await poll(code, INSTALLATION)).HubErrorCode, 3, "another installation's code");

  const claim = await service.call("PlayerEntersRemoteLoginCode", { Token: player.token, PlayerEntersRemoteLoginCodeArgs: { RemoteLoginCode: code.toLowerCase() } });
  assert.equal(claim.AttachedTolleranIdSuccessfully, true);
  assert.equal((await check(code)).RemoteLoginCodeExists, false, "claimed");
  const again = await service.call("PlayerEntersRemoteLoginCode", { Token: player.token, PlayerEntersRemoteLoginCodeArgs: { RemoteLoginCode: code } });
  assert.equal(again.AttachedTolleranIdSuccessfully, false, "taken");

  const got = await poll(code);
  assert.equal(got.HubPlayerProfile.TolleranId, player.id);
  assert.match(got.Token, /^[0-9a-f]{64}$/);
  keep(got.Token);
  assert.equal((await service.call("LoginWithToken", { Token: got.Token })).TolleranId, player.id);
  assert.equal((await poll(code)).HubErrorCode, 3, "the token goes out once");
});

test("a reset link sets a new password once and ends every session", async () => {
  const player = await verifiedPlayer(service, "di@example.org", "Di", "old password");
  keep(player.token, "old password", "new password");
  assert.equal((await service.call("SendForgotPasswordEmail", { Email: "di@example.org", Language: "en" })).Status, "OK");
  const link = mailLink((await service.hook("GET", "outbox")).filter((m) => m.to === "di@example.org").at(-1));
  const key = new URL(link, service.url).searchParams.get("key");
  keep(key);
  assert.match((await service.request("GET", link)).text, /new password/);
  const form = (password) => service.request("POST", "/account/reset", undefined, {
    raw: new URLSearchParams({ key, password }).toString(), headers: { "content-type": "application/x-www-form-urlencoded" } });
  assert.equal((await form("short")).status, 400);
  assert.equal((await form("new password")).status, 200);
  assert.equal((await form("newer password")).status, 410, "a used reset link");
  assert.equal((await service.call("LoginWithToken", { Token: player.token })).HubErrorCode, 2);
  const login = (password) => service.call("PlayerContinuesWithProvider", {
    PlayerContinuesWithProviderArgs: { LoginProviderOption: 1, ContinueWithEmailArgs: { Email: "di@example.org", Password: password, Trace: "Login" } } });
  assert.equal((await login("old password")).HubErrorCode, 5);
  const ok = await login("new password");
  assert.equal(ok.TolleranId, player.id);
  keep(ok.Token);
  assert.equal((await service.call("SendForgotPasswordEmail", { Email: "nobody@example.org" })).HubErrorCode, 3);
});

test("three accounts make friends and a group, push to each other and delete", async () => {
  const [a, b, c] = [await verifiedPlayer(service, "e1@example.org", "Eve"),
    await verifiedPlayer(service, "e2@example.org", "Fay"), await verifiedPlayer(service, "e3@example.org", "Gus")];
  keep(a.token, b.token, c.token);
  await service.call("UpdateProfile", { Token: b.token, PushNotificationToken: "push-of-fay" });
  const found = await service.call("PlayerSearchesByFriendCode", { Token: a.token, PlayerSearchesByFriendCodeArgs: { FriendCode: b.profile.FriendCode.toLowerCase() } });
  assert.deepEqual(found.FriendSummaries.FriendList, [{ TolleranId: b.id, Avatar: "DEFAULT_USER", DisplayName: "Fay" }]);

  await befriend(service, a, b);
  const byId = await service.call("PlayerSendsFriendRequestByTolleranId", { Token: a.token, FriendTolleranId: c.id, Message: "game?" });
  assert.deepEqual(byId, { Status: "OK", FriendRequestState: "Pending", ReceiverTolleranId: c.id });
  const requests = await service.call("PlayerRequestsFriendRequests", { Token: c.token });
  assert.equal(requests.FriendRequests.length, 1);
  const r = requests.FriendRequests[0];
  assert.deepEqual([r.RecordType, r.FriendId, r.RequestMessage, r.IsRequestSeen], ["FriendRequestReceived", a.id, "game?", false]);
  assert.equal((await service.call("PlayerRequestsFriendRequests", { Token: a.token })).FriendRequests[0].RecordType, "FriendRequestSent");
  await service.call("MarkFriendDataAsSeen", { Token: c.token, RequestIds: [r.id] });
  assert.equal((await service.call("PlayerRequestsFriendRequests", { Token: c.token })).FriendRequests[0].IsRequestSeen, true);
  // c enters a's code while a's request waits: it accepts that request.
  const entered = await service.call("EnterFriendCode", { Token: c.token, FriendCode: a.profile.FriendCode, Message: "" });
  assert.deepEqual([entered.FriendRequestState, entered.NewFriendId, entered.Friend.FriendId], ["Accepted", a.id, a.id]);

  const friendsOfA = (await service.call("GetFriends", { Token: a.token })).FriendList;
  assert.deepEqual(friendsOfA.map((f) => f.FriendId).sort(), [b.id, c.id].sort());
  const ab = friendsOfA.find((f) => f.FriendId === b.id);
  const ba = (await service.call("GetFriends", { Token: b.token })).FriendList[0];
  assert.equal(ab.ChatChannelId, ba.ChatChannelId, "one chat channel per pair");
  assert.equal(ab.RecordType, "Friend");
  await service.call("MarkFriendMessageAsRead", { Token: a.token, FriendId: b.id, LastMessageId: 7 });
  assert.equal((await service.call("GetFriends", { Token: a.token })).FriendList.find((f) => f.FriendId === b.id).LastUnreadMsgId, 7);

  const group = await service.call("CreateNewGroup", { Token: a.token, GroupName: "Sleuths", GroupDescription: "Tuesdays", MemberList: [b.id, a.id] });
  assert.match(group.NewGroupId, /^[0-9a-f]{32}$/);
  assert.equal((await service.call("AddGroupMember", { Token: a.token, GroupId: group.NewGroupId, MemberList: [c.id] })).Status, "OK");
  const members = (await service.call("GetGroupMembers", { Token: c.token, GroupId: group.NewGroupId })).MemberList;
  assert.deepEqual(members.map((m) => m.TolleranId).sort(), [a.id, b.id, c.id].sort());
  assert.deepEqual(Object.keys(members[0]), ["TolleranId", "Avatar", "DisplayName", "PlatformLoginInfo"]);
  const groups = (await service.call("GetGroups", { Token: b.token })).Groups;
  assert.deepEqual(groups, [{ GroupId: group.NewGroupId, GroupName: "Sleuths", GroupDescription: "Tuesdays", LastUnreadMsgId: 0 }]);
  await service.call("MarkGroupMessageAsRead", { Token: b.token, GroupId: group.NewGroupId, LastMessageId: 3 });
  assert.equal((await service.call("GetGroups", { Token: b.token })).Groups[0].LastUnreadMsgId, 3);
  assert.match((await service.call("GenerateVideoToken", { Token: b.token, ChannelName: group.NewGroupId })).VideoToken, /^[0-9a-f]{64}$/);

  // b and c are not friends, but share the group: c receives b's push; a stranger is dropped.
  const push = await service.call("SendPushNotification", { Token: b.token, ReceiverIds: [a.id, c.id, "0".repeat(32)], Title: "Your turn", Body: "Play!",
    Data: { PushNotificationData: "{\"Room\":\"R1\"}" } });
  assert.equal(push.Status, "OK");
  const lines = (await service.hook("GET", "pushes")).filter((p) => p.sender === b.id);
  assert.deepEqual(lines.map((p) => p.recipients[0]).sort(), [a.id, c.id].sort());
  assert.deepEqual([lines[0].title, lines[0].body, lines[0].PushNotificationData], ["Your turn", "Play!", "{\"Room\":\"R1\"}"]);
  const toFay = await service.call("SendPushNotification", { Token: a.token, ReceiverIds: [b.id], Title: "", Body: "hi" });
  assert.equal(toFay.Status, "OK");
  assert.deepEqual((await service.hook("GET", "pushes")).at(-1).pushTokens, ["push-of-fay"]);

  // Any member removes another; the last to leave deletes the group.
  await service.call("DeleteGroupMember", { Token: b.token, GroupId: group.NewGroupId, MemberId: c.id });
  assert.equal((await service.call("GetGroups", { Token: c.token })).Groups.length, 0);
  await service.call("DeleteFriend", { Token: a.token, FriendId: c.id });
  assert.deepEqual((await service.call("GetFriends", { Token: c.token })).FriendList, [], "removed on both sides");

  await service.call("PlayerSavesCloudSave", { Token: a.token, PlayerSavesCloudSaveArgs: { Data: { Level: 3 } } });
  const deleted = await service.call("PlayerDeletesAccount", { Token: a.token });
  assert.deepEqual(deleted, { Status: "OK", AccountDeleted: true });
  assert.equal((await service.call("LoginWithToken", { Token: a.token })).HubErrorCode, 2);
  assert.deepEqual((await service.call("GetFriends", { Token: b.token })).FriendList, []);
  assert.deepEqual((await service.call("GetGroupMembers", { Token: b.token, GroupId: group.NewGroupId })).MemberList.map((m) => m.TolleranId), [b.id]);
  await service.call("DeleteGroupMember", { Token: b.token, GroupId: group.NewGroupId, MemberId: b.id });
  assert.equal((await service.call("GetGroupMembers", { Token: b.token, GroupId: group.NewGroupId })).HubErrorCode, 14, "the emptied group is gone");
  assert.equal((await service.hook("GET", "player?email=e1%40example.org")).error, "no such player");
});

test("a cloud save is one per player and game, found by game name or number", async () => {
  const p = await verifiedPlayer(service, "sv@example.org", "Sav");
  keep(p.token);
  const first = await service.call("PlayerSavesCloudSave", { Token: p.token, PlayerSavesCloudSaveArgs: { Data: { Cases: [1, 2], Name: "x" } } });
  const second = await service.call("PlayerSavesCloudSave", { Token: p.token, PlayerSavesCloudSaveArgs: { Data: { Cases: [1, 2, 3] } } });
  assert.equal(second.CloudSave.id, first.CloudSave.id, "the same document is replaced");
  assert.deepEqual(Object.keys(second.CloudSave), ["id", "TolleranId", "SaveTimestamp", "Data", "Game"]);
  assert.deepEqual([second.CloudSave.TolleranId, second.CloudSave.Game], [p.id, "Vesko2"]);
  const saves = await service.call("PlayerRequestsCloudSaves", { Token: p.token, PlayerRequestsCloudSavesArgs: { Games: [6, "Pindle"] } });
  assert.deepEqual(Object.keys(saves.CloudSaves), ["Vesko2"]);
  assert.deepEqual(saves.CloudSaves.Vesko2.Data, { Cases: [1, 2, 3] });
});

test("outside sign-in checks the stand-in's tokens and links identities", async () => {
  const issue = async (body) => (await service.request("POST", "/stand-in/identity", body)).body.token;
  const apple = await issue({ provider: 2, subject: "apple-1", email: "ap@example.org", nonce: "n-1" });
  keep(apple);
  const go = (token, nonce = "n-1") => service.call("PlayerContinuesWithProvider", {
    PlayerContinuesWithProviderArgs: { LoginProviderOption: "Apple", DisplayName: "Appy", ContinueWithAppleArgs: { AppleIdentityToken: token, Nonce: nonce, AppleUserId: "apple-1" } } });
  const first = await go(apple);
  assert.equal(first.PlayerProfile.PublicProfile.DisplayName, "Appy");
  keep(first.Token);
  const second = await go(apple);
  assert.equal(second.TolleranId, first.TolleranId, "the identity signs in to its account");
  keep(second.Token);
  assert.equal((await go(apple, "other nonce")).HubErrorCode, 27);
  const expired = await issue({ provider: 2, subject: "apple-1", nonce: "n-1", expiresIn: -5 });
  assert.equal((await go(expired)).HubErrorCode, 27);
  const wrongAudience = await issue({ provider: 2, subject: "apple-1", nonce: "n-1", audience: "vesko-google" });
  assert.equal((await go(wrongAudience)).HubErrorCode, 27);
  const forged = apple.slice(0, -4) + (apple.endsWith("AAAA") ? "BBBB" : "AAAA");
  assert.equal((await go(forged)).HubErrorCode, 27);

  const google = await issue({ provider: 4, subject: "g-1", email: "AP@example.org" });
  const taken = await service.call("PlayerContinuesWithProvider", { PlayerContinuesWithProviderArgs: { LoginProviderOption: 4, ContinueWithGoogleArgs: { GoogleIdToken: google } } });
  assert.equal(taken.HubErrorCode, 6, "the address is another account's");
  const fb = await service.call("PlayerContinuesWithProvider", { PlayerContinuesWithProviderArgs: { LoginProviderOption: 3, ContinueWithFacebookArgs: { FacebookAuthToken: "nonsense" } } });
  assert.equal(fb.HubErrorCode, 30);
  for (const option of [0, 5, 6, 7, 8, 9]) {
    const r = await service.call("PlayerContinuesWithProvider", { PlayerContinuesWithProviderArgs: { LoginProviderOption: option } });
    assert.equal(r.HubErrorCode, 1, `option ${option}`);
  }
});

test("no token, password or code is in the log or the calls record; the database holds hashes only", async () => {
  const calls = JSON.stringify(await service.hook("GET", "calls"));
  assert.ok(calls.includes("\"***\""));
  for (const s of secrets) {
    assert.ok(!service.log.includes(s), `the log holds a secret`);
    assert.ok(!calls.includes(s), `the calls record holds a secret`);
  }
  let dump;
  if (service.database) {
    const db = new pg.Client({ connectionString: service.database });
    await db.connect();
    dump = JSON.stringify([(await db.query("SELECT * FROM sessions")).rows, (await db.query("SELECT * FROM links")).rows,
      (await db.query("SELECT * FROM email_codes")).rows, (await db.query("SELECT * FROM accounts")).rows]);
    await db.end();
  } else {
    const db = new DatabaseSync(join(service.folder, "data", "platform.sqlite"), { readOnly: true });
    dump = JSON.stringify(["sessions", "links", "email_codes", "accounts"].map((t) => db.prepare(`SELECT * FROM ${t}`).all()));
    db.close();
  }
  for (const s of secrets) assert.ok(!dump.includes(s), "the database holds a secret in clear");
  assert.ok(readFileSync(join(service.folder, "data", "push.log"), "utf8").length > 0);
});
