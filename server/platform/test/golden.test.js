// One golden request and reply per cloud function (golden/, read by the C++
// record tests too). The requests are sent as they are (their {{names}}
// filled from the run) and each reply must have its golden reply's shape:
// the same members with the same JSON types. VESKO_GOLDEN_WRITE=1 writes
// the files from this run instead.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, writeFileSync, existsSync } from "node:fs";
import { join } from "node:path";

import { Service, GOLDEN, commonMembers, verifiedPlayer, codeFromMail, OTHER_INSTALLATION } from "./support/service.js";
import { FUNCTIONS } from "../src/service.js";

const WRITE = process.env.VESKO_GOLDEN_WRITE === "1";
let service;
const vars = {};
before(async () => {
  service = await Service.start();
});
after(async () => {
  await service.stop();
});

function fill(text) {
  return text.replace(/\{\{(\w+)\}\}/g, (_, name) => {
    if (!(name in vars)) throw new Error(`golden placeholder {{${name}}} has no value yet`);
    return vars[name];
  });
}

function unfill(text) {
  // Longest values first, so that no value is replaced inside another.
  for (const [name, value] of Object.entries(vars).sort((a, b) => b[1].length - a[1].length)) {
    if (value.length >= 6) text = text.split(value).join(`{{${name}}}`);
  }
  return text;
}

function kind(v) {
  return v === null ? "null" : Array.isArray(v) ? "array" : typeof v;
}

// Every member of `golden` is in `got` with the same JSON type, and no other.
function sameShape(got, golden, where) {
  assert.equal(kind(got), kind(golden), `${where}: type`);
  if (kind(golden) === "array" && golden.length && got.length) sameShape(got[0], golden[0], `${where}[0]`);
  if (kind(golden) === "object") {
    assert.deepEqual(Object.keys(got).sort(), Object.keys(golden).sort(), `${where}: members`);
    for (const k of Object.keys(golden)) sameShape(got[k], golden[k], `${where}.${k}`);
  }
}

const outboxCode = async (email) => codeFromMail((await service.hook("GET", "outbox")).filter((m) => m.to === email).at(-1));
const other = { installation: OTHER_INSTALLATION };

// [function, request members (besides the common ones), what the run learns from the reply, call options]
const STEPS = [
  ["PlayerContinuesWithProvider", () => ({ PlayerContinuesWithProviderArgs: { LoginProviderOption: "Email", DisplayName: "Golden", MarketingOptIn: false,
    PushNotificationOptIn: true, Language: "en", DeviceType: "desktop",
    ContinueWithEmailArgs: { Email: "golden@example.org", Password: "golden-password", Trace: "CreateAccount" } } }),
  (r) => Object.assign(vars, { Token: r.Token, PlayerId: r.TolleranId, FriendCode: r.PlayerProfile.FriendCode })],
  ["LoginWithToken", () => ({ Token: vars.Token })],
  ["AppChecksEmailState", () => ({ Email: "golden@example.org" })],
  ["PlayerRequestsEmailRemoteLoginCode", () => ({ PlayerRequestsEmailRemoteLoginCodeArgs: { EmailAddress: "friend@example.org", RemoteLoginCodeLength: 6 } }),
    async () => (vars.EmailCode = await outboxCode("friend@example.org"))],
  ["PlayerEntersEmailRemoteLoginCode", () => ({ PlayerEntersEmailRemoteLoginCodeArgs: { Email: "friend@example.org", RemoteLoginCode: vars.EmailCode,
    DisplayName: "Friend", MarketingOptIn: false, PushNotificationOptIn: false, Language: "en", DeviceType: "desktop" } }),
  (r) => Object.assign(vars, { FriendToken: r.Token, FriendId: r.TolleranId, FriendFriendCode: r.PlayerProfile.FriendCode })],
  ["AppRequestsRemoteLoginCode", () => ({ AppRequestsRemoteLoginCodeArgs: { RemoteLoginCodeLength: 6 } }), (r) => (vars.DeviceCode = r.Code.LoginCode), other],
  ["AppChecksRemoteLoginCodeStatus", () => ({ AppChecksRemoteLoginCodeStatusArgs: { RemoteLoginCode: vars.DeviceCode } }), null, other],
  ["PlayerEntersRemoteLoginCode", () => ({ Token: vars.Token, PlayerEntersRemoteLoginCodeArgs: { RemoteLoginCode: vars.DeviceCode } })],
  ["AppPollsRemoteLoginCode", () => ({ AppPollsRemoteLoginCodeArgs: { RemoteLoginCode: vars.DeviceCode } }), (r) => (vars.DeviceToken = r.Token), other],
  ["ResendVerificationEmail", () => ({ Token: vars.Token, Language: "en" })],
  ["SendForgotPasswordEmail", () => ({ Email: "golden@example.org", Language: "en" })],
  ["UpdateProfile", () => ({ Token: vars.Token, Avatar: "Vesko2Detective", DisplayName: "Golden", PushNotificationsOptIn: true,
    PushNotificationToken: "push-token-of-golden", InitialUpdate: true })],
  ["PlayerSearchesByFriendCode", () => ({ Token: vars.Token, PlayerSearchesByFriendCodeArgs: { FriendCode: vars.FriendFriendCode } })],
  ["EnterFriendCode", () => ({ Token: vars.Token, FriendCode: vars.FriendFriendCode, Message: "Play a case?" }), (r) => (vars.RequestId = r.RequestId)],
  ["PlayerSendsFriendRequestByTolleranId", () => ({ Token: vars.Token, FriendTolleranId: vars.ThirdId, Message: "Hello" })],
  ["PlayerRequestsFriendRequests", () => ({ Token: vars.FriendToken })],
  ["MarkFriendDataAsSeen", () => ({ Token: vars.FriendToken, RequestIds: [vars.RequestId] })],
  ["HandleFriendRequest", () => ({ Token: vars.FriendToken, RequestId: vars.RequestId, FriendRequestAccepted: true })],
  ["GetFriends", () => ({ Token: vars.Token }), (r) => (vars.ChannelId = r.FriendList[0].ChatChannelId)],
  ["CreateNewGroup", () => ({ Token: vars.Token, GroupName: "Sleuths", GroupDescription: "Tuesday nights", MemberList: [vars.FriendId] }),
    async (r) => {
      vars.GroupId = r.NewGroupId;
      // The third player accepts the golden player's request by entering its code.
      await service.call("EnterFriendCode", { Token: vars.ThirdToken, FriendCode: vars.FriendCode, Message: "" });
    }],
  ["GetGroups", () => ({ Token: vars.Token })],
  ["GetGroupMembers", () => ({ Token: vars.Token, GroupId: vars.GroupId })],
  ["AddGroupMember", () => ({ Token: vars.Token, GroupId: vars.GroupId, MemberList: [vars.ThirdId] })],
  ["DeleteGroupMember", () => ({ Token: vars.Token, GroupId: vars.GroupId, MemberId: vars.ThirdId })],
  ["MarkFriendMessageAsRead", () => ({ Token: vars.Token, FriendId: vars.FriendId, LastMessageId: 12 })],
  ["MarkGroupMessageAsRead", () => ({ Token: vars.Token, GroupId: vars.GroupId, LastMessageId: 4 })],
  ["GenerateVideoToken", () => ({ Token: vars.Token, ChannelName: vars.ChannelId })],
  ["SendPushNotification", () => ({ Token: vars.Token, ReceiverIds: [vars.FriendId], Title: "Your turn", Body: "The case is waiting",
    Data: { PushNotificationData: "{\"Kind\":\"Turn\"}" } })],
  ["PlayerSavesCloudSave", () => ({ Token: vars.Token, PlayerSavesCloudSaveArgs: { Data: { CaseFiles: [1, 2], Coins: 40 } } })],
  ["PlayerRequestsCloudSaves", () => ({ Token: vars.Token, PlayerRequestsCloudSavesArgs: { Games: ["Vesko2"] } })],
  ["DeleteFriend", () => ({ Token: vars.Token, FriendId: vars.FriendId })],
  ["PlayerDeletesAccount", () => ({ Token: vars.FriendToken })],
];

test("every cloud function has a golden request", () => {
  assert.deepEqual(STEPS.map((s) => s[0]).sort(), Object.keys(FUNCTIONS).sort());
  assert.equal(STEPS.length, 32);
});

test("each golden request gets a reply of its golden reply's shape", async () => {
  const third = await verifiedPlayer(service, "third@example.org", "Third");
  Object.assign(vars, { ThirdToken: third.token, ThirdId: third.id, Installation: commonMembers().OrbixInstallationId, OtherInstallation: OTHER_INSTALLATION });
  for (const [name, members, learn, options = {}] of STEPS) {
    const requestFile = join(GOLDEN, `${name}.request.json`);
    const replyFile = join(GOLDEN, `${name}.reply.json`);
    let body;
    if (WRITE) {
      body = { ...members(), ...commonMembers(options.installation) };
    } else {
      assert.ok(existsSync(requestFile), `${name}: golden request`);
      body = JSON.parse(fill(readFileSync(requestFile, "utf8")));
    }
    const reply = await service.call(name, body, { common: false });
    assert.equal(reply.Status, "OK", `${name}: ${JSON.stringify(reply)}`);
    if (learn) await learn(reply);
    if (WRITE) {
      writeFileSync(requestFile, unfill(JSON.stringify(body, null, 2)) + "\n");
      writeFileSync(replyFile, unfill(JSON.stringify(reply, null, 2)) + "\n");
    } else {
      sameShape(reply, JSON.parse(readFileSync(replyFile, "utf8")), name);
    }
  }
});
