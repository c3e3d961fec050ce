// Device codes, friends, groups, chat read marks, pushes and cloud saves.
import { Code, fail } from "./errors.js";
import { LIMITS } from "./limits.js";
import { gameName } from "./games.js";
import { cloudSave, friendRecord, iso, playerProfile, publicProfile, RECORD } from "./records.js";
import { randomCode, randomId, randomToken, sameText } from "./secrets.js";
import { accountById, newSession, overLimit, sessionAccount } from "./accounts.js";
import * as v from "./validate.js";

function session(fn) {
  return (c) =>
    c.transaction(async (tx) => {
      const me = await sessionAccount(tx, c, c.args.Token);
      return fn(c, tx, me);
    });
}

function normaliseCode(text) {
  return String(text).trim().toUpperCase();
}

// --- device codes ----------------------------------------------------------

async function deviceCode(tx, c, code) {
  const row = await tx.one("SELECT * FROM device_codes WHERE code = ?", [normaliseCode(code)]);
  if (!row || Number(row.expires) < c.now) return undefined;
  return row;
}

const deviceFunctions = {
  async AppRequestsRemoteLoginCode(c) {
    const args = v.object(c.args, "AppRequestsRemoteLoginCodeArgs");
    const length = v.integer(args, "RemoteLoginCodeLength", { min: 4, max: 12, optional: true }) ?? LIMITS.deviceCodeLength;
    return c.transaction(async (tx) => {
      if (await overLimit(tx, c, `device:${c.origin}`, LIMITS.deviceCodesPerOrigin)) fail(Code.InvalidArguments, "Too Many Requests");
      await tx.run("DELETE FROM device_codes WHERE expires < ?", [c.now]);
      let code;
      do code = randomCode(length);
      while (await tx.one("SELECT code FROM device_codes WHERE code = ?", [code]));
      const expires = c.now + LIMITS.deviceCode;
      await tx.run("INSERT INTO device_codes (code, installation_id, expires) VALUES (?, ?, ?)", [code, c.installationId, expires]);
      return {
        Code: { id: code, LoginCode: code, Expiry: iso(expires), OrbixInstallationId: c.installationId, TolleranId: "" },
      };
    });
  },

  async AppPollsRemoteLoginCode(c) {
    const args = v.object(c.args, "AppPollsRemoteLoginCodeArgs");
    const code = v.text(args, "RemoteLoginCode", { max: 12, min: 1 });
    return c.transaction(async (tx) => {
      const row = await deviceCode(tx, c, code);
      if (!row || !sameText(row.installation_id, c.installationId)) fail(Code.ProfileNotFound, "Profile Not Found");
      if (!row.account_id) return {};
      // The token goes out once; later polls see the code as gone.
      if ((await tx.run("DELETE FROM device_codes WHERE code = ? AND delivered = 0", [row.code])) !== 1) {
        fail(Code.ProfileNotFound, "Profile Not Found");
      }
      const account = await accountById(tx, row.account_id);
      if (!account) fail(Code.ProfileNotFound, "Profile Not Found");
      return { HubPlayerProfile: playerProfile(account), Token: await newSession(tx, c, account.id) };
    });
  },

  async AppChecksRemoteLoginCodeStatus(c) {
    const args = v.object(c.args, "AppChecksRemoteLoginCodeStatusArgs");
    const code = v.text(args, "RemoteLoginCode", { max: 12, min: 1 });
    return c.transaction(async (tx) => {
      if (await overLimit(tx, c, `check:${c.origin}`, LIMITS.checksPerOrigin)) fail(Code.InvalidArguments, "Too Many Requests");
      const row = await deviceCode(tx, c, code);
      return { RemoteLoginCodeExists: Boolean(row) && !row.account_id };
    });
  },

  PlayerEntersRemoteLoginCode: session(async (c, tx, me) => {
    const args = v.object(c.args, "PlayerEntersRemoteLoginCodeArgs");
    const code = v.text(args, "RemoteLoginCode", { max: 12, min: 1 });
    if (await overLimit(tx, c, `claim:${me.id}`, LIMITS.claimsPerPlayer)) return { AttachedTolleranIdSuccessfully: false };
    const changed = await tx.run("UPDATE device_codes SET account_id = ? WHERE code = ? AND account_id IS NULL AND expires >= ?",
      [me.id, normaliseCode(code), c.now]);
    return { AttachedTolleranIdSuccessfully: changed === 1 };
  }),
};

// --- friends ---------------------------------------------------------------

async function friendship(tx, me, otherId) {
  return tx.one("SELECT * FROM friends WHERE account_id = ? AND friend_id = ?", [me, otherId]);
}

async function makeFriends(tx, c, request) {
  const channel = randomId();
  for (const [a, b] of [[request.sender, request.receiver], [request.receiver, request.sender]]) {
    await tx.run(
      `INSERT INTO friends (account_id, friend_id, record_id, channel_id, request_message, created)
       VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, friend_id) DO NOTHING`,
      [a, b, randomId(), channel, request.message, c.now],
    );
  }
  await tx.run("DELETE FROM friend_requests WHERE (sender = ? AND receiver = ?) OR (sender = ? AND receiver = ?)",
    [request.sender, request.receiver, request.receiver, request.sender]);
}

async function friendOf(tx, ownerId, otherId) {
  const f = await friendship(tx, ownerId, otherId);
  const other = await accountById(tx, otherId);
  return friendRecord({ id: f.record_id, owner: ownerId, other, recordType: RECORD.Friend, state: 1, date: f.created,
    message: f.request_message, seen: 1, channel: f.channel_id, lastRead: f.last_read });
}

// A request from `me` to `target`; accepts the target's own waiting request.
async function requestFriend(c, tx, me, target, message) {
  if (!target) fail(Code.UnrecognisedFriendCode, "Unrecognised Friend Code");
  if (target.id === me.id) fail(Code.DuplicateRequest, "Cannot Befriend Yourself");
  if (await friendship(tx, me.id, target.id)) fail(Code.FriendRequestAlreadyFriends, "Already Friends");
  const theirs = await tx.one("SELECT * FROM friend_requests WHERE sender = ? AND receiver = ? AND state = 0", [target.id, me.id]);
  if (theirs) {
    await makeFriends(tx, c, theirs);
    return { RequestId: theirs.id, FriendRequestState: "Accepted", NewFriendId: target.id, Friend: await friendOf(tx, me.id, target.id),
      ReceiverTolleranId: target.id };
  }
  if (await tx.one("SELECT id FROM friend_requests WHERE sender = ? AND receiver = ? AND state = 0", [me.id, target.id])) {
    fail(Code.FriendRequestAlreadySent, "Friend Request Already Sent");
  }
  const id = randomId();
  await tx.run("DELETE FROM friend_requests WHERE sender = ? AND receiver = ?", [me.id, target.id]);
  await tx.run("INSERT INTO friend_requests (id, sender, receiver, message, created) VALUES (?, ?, ?, ?, ?)",
    [id, me.id, target.id, message, c.now]);
  return { RequestId: id, FriendRequestState: "Pending", ReceiverTolleranId: target.id };
}

const friendFunctions = {
  PlayerSearchesByFriendCode: session(async (c, tx, me) => {
    const args = v.object(c.args, "PlayerSearchesByFriendCodeArgs");
    const code = v.text(args, "FriendCode", { max: 16 });
    if (await overLimit(tx, c, `search:${me.id}`, LIMITS.searchesPerPlayer)) fail(Code.InvalidArguments, "Too Many Requests");
    const found = await tx.one("SELECT * FROM accounts WHERE friend_code = ?", [normaliseCode(code)]);
    const list = found ? [{ TolleranId: found.id, Avatar: found.avatar, DisplayName: found.display_name }] : [];
    return { FriendSummaries: { Status: "OK", FriendList: list } };
  }),

  EnterFriendCode: session(async (c, tx, me) => {
    const code = v.text(c.args, "FriendCode", { max: 16 });
    const message = v.text(c.args, "Message", { optional: true, max: LIMITS.message }) ?? "";
    if (await overLimit(tx, c, `search:${me.id}`, LIMITS.searchesPerPlayer)) fail(Code.InvalidArguments, "Too Many Requests");
    const target = await tx.one("SELECT * FROM accounts WHERE friend_code = ?", [normaliseCode(code)]);
    const r = await requestFriend(c, tx, me, target, message);
    delete r.ReceiverTolleranId;
    return r;
  }),

  PlayerSendsFriendRequestByTolleranId: session(async (c, tx, me) => {
    const id = v.id(c.args, "FriendTolleranId");
    const message = v.text(c.args, "Message", { optional: true, max: LIMITS.message }) ?? "";
    const target = await accountById(tx, id);
    const r = await requestFriend(c, tx, me, target, message);
    return { FriendRequestState: r.FriendRequestState, ReceiverTolleranId: r.ReceiverTolleranId };
  }),

  PlayerRequestsFriendRequests: session(async (c, tx, me) => {
    const rows = await tx.all("SELECT * FROM friend_requests WHERE (sender = ? OR receiver = ?) AND state = 0 ORDER BY created",
      [me.id, me.id]);
    const list = [];
    for (const r of rows) {
      const sent = r.sender === me.id;
      const other = await accountById(tx, sent ? r.receiver : r.sender);
      list.push(friendRecord({ id: r.id, owner: me.id, other, recordType: sent ? RECORD.FriendRequestSent : RECORD.FriendRequestReceived,
        state: r.state, date: r.created, message: r.message, seen: r.seen }));
    }
    return { FriendRequests: list };
  }),

  MarkFriendDataAsSeen: session(async (c, tx, me) => {
    const ids = v.idList(c.args, "RequestIds");
    for (const id of ids) await tx.run("UPDATE friend_requests SET seen = 1 WHERE id = ? AND receiver = ?", [id, me.id]);
    return {};
  }),

  GetFriends: session(async (c, tx, me) => {
    const rows = await tx.all(
      `SELECT a.*, f.record_id, f.channel_id, f.request_message, f.last_read, f.created AS friend_since
       FROM friends f JOIN accounts a ON a.id = f.friend_id WHERE f.account_id = ? ORDER BY f.created, a.id`, [me.id]);
    return {
      FriendList: rows.map((r) => friendRecord({ id: r.record_id, owner: me.id, other: r, recordType: RECORD.Friend, state: 1,
        date: r.friend_since, message: r.request_message, seen: 1, channel: r.channel_id, lastRead: r.last_read })),
    };
  }),

  HandleFriendRequest: session(async (c, tx, me) => {
    const id = v.id(c.args, "RequestId");
    const accepted = v.bool(c.args, "FriendRequestAccepted");
    const r = await tx.one("SELECT * FROM friend_requests WHERE id = ? AND receiver = ? AND state = 0", [id, me.id]);
    if (!r) fail(Code.FriendRequestNotFound, "Friend Request Not Found");
    if (!accepted) {
      await tx.run("UPDATE friend_requests SET state = 2, seen = 1 WHERE id = ?", [id]);
      return { RequestId: id, FriendRequestState: "Ignored" };
    }
    await makeFriends(tx, c, r);
    return { RequestId: id, FriendRequestState: "Accepted", NewFriendId: r.sender, Friend: await friendOf(tx, me.id, r.sender) };
  }),

  DeleteFriend: session(async (c, tx, me) => {
    const id = v.id(c.args, "FriendId");
    if (!(await friendship(tx, me.id, id))) fail(Code.UserNotFound, "Friend Not Found");
    await tx.run("DELETE FROM friends WHERE (account_id = ? AND friend_id = ?) OR (account_id = ? AND friend_id = ?)",
      [me.id, id, id, me.id]);
    return {};
  }),
};

// --- groups ----------------------------------------------------------------

async function membership(tx, groupId, accountId) {
  return tx.one("SELECT * FROM group_members WHERE group_id = ? AND account_id = ?", [groupId, accountId]);
}

async function checkFriends(tx, me, ids) {
  const unique = [...new Set(ids.filter((id) => id !== me.id))];
  for (const id of unique) {
    if (!(await friendship(tx, me.id, id))) fail(Code.InvalidArguments, "Invalid Arguments: only friends can be added");
  }
  return unique;
}

const groupFunctions = {
  GetGroups: session(async (c, tx, me) => {
    const rows = await tx.all(
      `SELECT g.id, g.name, g.description, m.last_read FROM group_members m JOIN groups_ g ON g.id = m.group_id
       WHERE m.account_id = ? ORDER BY g.created, g.id`, [me.id]);
    return { Groups: rows.map((g) => ({ GroupId: g.id, GroupName: g.name, GroupDescription: g.description, LastUnreadMsgId: Number(g.last_read) })) };
  }),

  GetGroupMembers: session(async (c, tx, me) => {
    const groupId = v.id(c.args, "GroupId");
    if (!(await membership(tx, groupId, me.id))) fail(Code.GroupNotFound, "Group Not Found");
    const rows = await tx.all(
      "SELECT a.* FROM group_members m JOIN accounts a ON a.id = m.account_id WHERE m.group_id = ? ORDER BY a.id", [groupId]);
    return { MemberList: rows.map(publicProfile) };
  }),

  CreateNewGroup: session(async (c, tx, me) => {
    const name = v.text(c.args, "GroupName", { max: LIMITS.groupName, min: 1 }).trim();
    const description = v.text(c.args, "GroupDescription", { optional: true, max: LIMITS.description }) ?? "";
    const members = await checkFriends(tx, me, v.idList(c.args, "MemberList", { optional: true }) ?? []);
    if (!name) fail(Code.InvalidArguments, "Invalid Arguments: GroupName is empty");
    const id = randomId();
    await tx.run("INSERT INTO groups_ (id, name, description, created) VALUES (?, ?, ?, ?)", [id, name, description, c.now]);
    for (const m of [me.id, ...members]) await tx.run("INSERT INTO group_members (group_id, account_id) VALUES (?, ?)", [id, m]);
    return { NewGroupId: id };
  }),

  AddGroupMember: session(async (c, tx, me) => {
    const groupId = v.id(c.args, "GroupId");
    const list = v.idList(c.args, "MemberList");
    if (!(await membership(tx, groupId, me.id))) fail(Code.GroupNotFound, "Group Not Found");
    for (const m of await checkFriends(tx, me, list)) {
      await tx.run("INSERT INTO group_members (group_id, account_id) VALUES (?, ?) ON CONFLICT (group_id, account_id) DO NOTHING",
        [groupId, m]);
    }
    return {};
  }),

  DeleteGroupMember: session(async (c, tx, me) => {
    const groupId = v.id(c.args, "GroupId");
    const memberId = v.id(c.args, "MemberId");
    if (!(await membership(tx, groupId, me.id))) fail(Code.GroupNotFound, "Group Not Found");
    if (!(await membership(tx, groupId, memberId))) fail(Code.UserNotFound, "Member Not Found");
    await tx.run("DELETE FROM group_members WHERE group_id = ? AND account_id = ?", [groupId, memberId]);
    const left = await tx.one("SELECT COUNT(*) AS n FROM group_members WHERE group_id = ?", [groupId]);
    if (Number(left.n) === 0) await tx.run("DELETE FROM groups_ WHERE id = ?", [groupId]);
    return {};
  }),

  MarkFriendMessageAsRead: session(async (c, tx, me) => {
    const friendId = v.id(c.args, "FriendId");
    const last = v.integer(c.args, "LastMessageId", { min: 0 });
    if (!(await friendship(tx, me.id, friendId))) fail(Code.UserNotFound, "Friend Not Found");
    await tx.run("UPDATE friends SET last_read = ? WHERE account_id = ? AND friend_id = ?", [last, me.id, friendId]);
    return {};
  }),

  MarkGroupMessageAsRead: session(async (c, tx, me) => {
    const groupId = v.id(c.args, "GroupId");
    const last = v.integer(c.args, "LastMessageId", { min: 0 });
    if (!(await membership(tx, groupId, me.id))) fail(Code.GroupNotFound, "Group Not Found");
    await tx.run("UPDATE group_members SET last_read = ? WHERE group_id = ? AND account_id = ?", [last, groupId, me.id]);
    return {};
  }),

  GenerateVideoToken: session(async (c, tx, me) => {
    const channel = v.id(c.args, "ChannelName");
    const mine = (await membership(tx, channel, me.id)) ||
      (await tx.one("SELECT channel_id FROM friends WHERE account_id = ? AND channel_id = ?", [me.id, channel]));
    if (!mine) fail(Code.GroupNotFound, "Channel Not Found");
    return { VideoToken: randomToken() };
  }),

  SendPushNotification: session(async (c, tx, me) => {
    const receivers = v.idList(c.args, "ReceiverIds");
    const title = v.text(c.args, "Title", { optional: true, max: LIMITS.message }) ?? "";
    const body = v.text(c.args, "Body", { optional: true, max: LIMITS.message }) ?? "";
    const data = v.object(c.args, "Data", { optional: true });
    const pushData = data ? v.text(data, "PushNotificationData", { optional: true, max: 4096, control: true }) : undefined;
    const allowed = [];
    for (const id of new Set(receivers)) {
      if (id === me.id) continue;
      const friend = await friendship(tx, me.id, id);
      const coMember = friend ? null : await tx.one(
        `SELECT a.group_id FROM group_members a JOIN group_members b ON a.group_id = b.group_id
         WHERE a.account_id = ? AND b.account_id = ?`, [me.id, id]);
      if (friend || coMember) allowed.push(await accountById(tx, id));
    }
    if (allowed.length === 0) fail(Code.PushNotificationsError, "No Recipients");
    for (const r of allowed) {
      c.pushes.push({ sender: me.id, recipients: [r.id], pushTokens: r.push_token ? [r.push_token] : [], title, body,
        PushNotificationData: pushData ?? null });
    }
    return {};
  }),
};

// --- cloud saves -------------------------------------------------------------

const saveFunctions = {
  PlayerRequestsCloudSaves: session(async (c, tx, me) => {
    const args = v.object(c.args, "PlayerRequestsCloudSavesArgs");
    const games = args.Games;
    if (!Array.isArray(games) || games.length > LIMITS.list) fail(Code.InvalidArguments, "Invalid Arguments: Games");
    const saves = {};
    for (const g of games) {
      const name = gameName(g);
      if (!name) fail(Code.GameIdNotFound, "Game Id Not Found");
      const row = await tx.one("SELECT * FROM saves WHERE account_id = ? AND game = ?", [me.id, name]);
      if (row) saves[name] = cloudSave(row);
    }
    return { CloudSaves: saves };
  }),

  PlayerSavesCloudSave: session(async (c, tx, me) => {
    const args = v.object(c.args, "PlayerSavesCloudSaveArgs");
    const data = v.object(args, "Data");
    if (v.depthOf(data, LIMITS.saveDepth) > LIMITS.saveDepth) fail(Code.InvalidArguments, "Invalid Arguments: Data is too deep");
    const text = JSON.stringify(data);
    if (Buffer.byteLength(text) > LIMITS.saveDataBytes) fail(Code.InvalidArguments, "Invalid Arguments: Data is too large");
    const old = await tx.one("SELECT id FROM saves WHERE account_id = ? AND game = ?", [me.id, c.game]);
    const id = old?.id ?? randomId();
    await tx.run(
      `INSERT INTO saves (id, account_id, game, data, saved) VALUES (?, ?, ?, ?, ?)
       ON CONFLICT (account_id, game) DO UPDATE SET data = ?, saved = ?`,
      [id, me.id, c.game, text, c.now, text, c.now],
    );
    return { CloudSave: cloudSave(await tx.one("SELECT * FROM saves WHERE id = ?", [id])) };
  }),
};

export const socialFunctions = { ...deviceFunctions, ...friendFunctions, ...groupFunctions, ...saveFunctions };
