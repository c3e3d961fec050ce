// The wire records the replies carry, built from rows.
export function iso(ms) {
  return new Date(Number(ms)).toISOString();
}

export function publicProfile(account) {
  return { TolleranId: account.id, Avatar: account.avatar, DisplayName: account.display_name, PlatformLoginInfo: [] };
}

export function playerProfile(account) {
  return {
    TolleranId: account.id,
    FriendCode: account.friend_code,
    PushNotificationsOptIn: Boolean(Number(account.push_opt_in)),
    PushNotificationToken: account.push_token ?? "",
    IsEmailVerified: Boolean(Number(account.verified)),
    PublicProfile: publicProfile(account),
    HasUserSeenCreateProfileScreen: Boolean(Number(account.seen_create_profile)),
    ChildPermissions: { ChildId: -1, Permissions: {}, ChildDefaultDisplayName: "" },
    HasSeenAgeGate: true,
    PlatformLoginInfo: {},
    BlockedUserIds: [],
  };
}

export const RECORD = { FriendRequestSent: "FriendRequestSent", FriendRequestReceived: "FriendRequestReceived", Friend: "Friend" };
export const REQUEST_STATE = ["Pending", "Accepted", "Ignored"];

// A friend record of `owner`; `other` is the other player's account row.
export function friendRecord({ id, owner, other, recordType, state, date, message, seen, channel, lastRead }) {
  return {
    id,
    Version: 1,
    TolleranId: owner,
    RecordType: recordType,
    FriendId: other.id,
    FriendRequestState: REQUEST_STATE[state] ?? "Pending",
    RequestDate: iso(date),
    RequestMessage: message ?? "",
    IsRequestSeen: Boolean(Number(seen)),
    ChatChannelId: channel ?? "",
    LastUnreadMsgId: Number(lastRead ?? 0),
    PublicProfile: publicProfile(other),
  };
}

export function cloudSave(row) {
  return { id: row.id, TolleranId: row.account_id, SaveTimestamp: iso(row.saved), Data: JSON.parse(row.data), Game: row.game };
}
