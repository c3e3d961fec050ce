/*
 * Plain records that describe their JSON through Reflect, which serves both reading and writing,
 * so a member name changed there changes both directions at once. Smaller records nest inside
 * larger ones, by value in lists and by shared pointer where the nested record may be absent. The
 * stored documents keep their id in DocumentId, written as "id", and derive the partition key from
 * one of their own fields. Expiry checks compare against the current UTC time.
 */
#pragma once
// The domain values the platform's client and server exchange and the
// server stores, with the JSON members of the wire. Documents the server
// stores name their partition key; it is never written.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Archive.h"
#include "engine/time/DateTime.h"
#include "orbix/CloudSave.h"
#include "orbix/TolleranHubGame.h"
#include "orbix/WireEnums.h"
#include "orbix/WireJson.h"
#include "orbix/WireResult.h"

namespace Orbix::Cloud::Shared::Domain::Values {

// Used in the public profile's list and, split by game, in the player's profile. The enum is
// spelled with Values:: because the member of the same name hides it.
struct DevicePlatformInfo {
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.DevicePlatformInfo")
  Values::DevicePlatform DevicePlatform = Values::DevicePlatform::Unknown;
  std::string NativeId;
  void Reflect(Engine::Json::Archive& a) {
    // Written by name, so PS5 appears as "PS5" and not as 10.
    a("DevicePlatform", DevicePlatform);
    a("NativeId", NativeId);
  }
};

struct PublicProfileSummaryData {
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.PublicProfileSummaryData")
  PublicProfileSummaryData() = default;
  // A null list becomes an empty one.
  PublicProfileSummaryData(std::string tolleranId, std::string avatar, std::string displayName,
                           const std::vector<DevicePlatformInfo>* platformLoginInfo)
      : TolleranId(std::move(tolleranId)), Avatar(std::move(avatar)), DisplayName(std::move(displayName)),
        PlatformLoginInfo(platformLoginInfo ? *platformLoginInfo : std::vector<DevicePlatformInfo>{}) {}

  std::string TolleranId;
  std::string Avatar;
  std::string DisplayName;
  // A copy of the list given to the constructor, so the caller's list may change or go away
  // afterwards.
  std::vector<DevicePlatformInfo> PlatformLoginInfo;

  // Changes this object only; whoever holds it must send or store it.
  void UpdateAvatar(std::string avatar) { Avatar = std::move(avatar); }
  void UpdateDisplayName(std::string displayName) { DisplayName = std::move(displayName); }
  void Reflect(Engine::Json::Archive& a) {
    a("TolleranId", TolleranId);
    a("Avatar", Avatar);
    a("DisplayName", DisplayName);
    a("PlatformLoginInfo", PlatformLoginInfo);
  }
};

struct FriendEntry {
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.FriendEntry")
  std::string TolleranId;
  std::string Avatar;
  std::string DisplayName;
  void Reflect(Engine::Json::Archive& a) {
    a("TolleranId", TolleranId);
    a("Avatar", Avatar);
    a("DisplayName", DisplayName);
  }
};

struct FriendSummaryList : HubResult {
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.FriendSummaryList")
  std::vector<FriendEntry> FriendList;
  void Reflect(Engine::Json::Archive& a) {
    // The base members must be visited here as well, or the result part of the reply would be
    // neither read nor written.
    HubResult::Reflect(a);
    a("FriendList", FriendList);
  }
};

struct ChildPermissions {
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.ChildPermissions")
  std::int32_t ChildId = 0;
  // An entry can be true, false or null, and a name can be missing altogether; HasPermission
  // treats the last three alike.
  std::map<std::string, std::optional<bool>> Permissions;
  std::string ChildDefaultDisplayName;

  // True only for a permission stored as true.
  bool HasPermission(const std::string& name) const {
    // Uses find because operator[] would insert missing names and cannot be called on a const map.
    auto it = Permissions.find(name);
    // With {"a": true, "b": null}, "a" gives true, while "b" and an unlisted "c" give false.
    return it != Permissions.end() && it->second.value_or(false);
  }
  // Only -1 counts as not submitted; the default ChildId of 0 gives true.
  bool HasParentEmailBeenSubmitted() const { return ChildId != -1; }
  void Reflect(Engine::Json::Archive& a) {
    a("ChildId", ChildId);
    a("Permissions", Permissions);
    a("ChildDefaultDisplayName", ChildDefaultDisplayName);
  }
};

struct PlayerProfile {
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.PlayerProfile")
  std::string TolleranId;
  std::string FriendCode;
  bool PushNotificationsOptIn = false;
  std::string PushNotificationToken;
  bool IsEmailVerified = false;
  // Null until set, so test it before use.
  std::shared_ptr<PublicProfileSummaryData> PublicProfile;
  bool HasUserSeenCreateProfileScreen = false;
  // Null when the profile carries no child permissions, which is different from a record whose map
  // is empty.
  std::shared_ptr<Values::ChildPermissions> ChildPermissions;
  bool HasSeenAgeGate = false;
  // Keyed by game, unlike the list of the same name in the public profile, which is not split. The
  // keys are written as game names, such as "Quenby".
  std::map<TolleranHubGame, std::vector<DevicePlatformInfo>> PlatformLoginInfo;
  std::vector<std::string> BlockedUserIds;
  void Reflect(Engine::Json::Archive& a) {
    a("TolleranId", TolleranId);
    a("FriendCode", FriendCode);
    a("PushNotificationsOptIn", PushNotificationsOptIn);
    a("PushNotificationToken", PushNotificationToken);
    a("IsEmailVerified", IsEmailVerified);
    a("PublicProfile", PublicProfile);
    a("HasUserSeenCreateProfileScreen", HasUserSeenCreateProfileScreen);
    a("ChildPermissions", ChildPermissions);
    a("HasSeenAgeGate", HasSeenAgeGate);
    a("PlatformLoginInfo", PlatformLoginInfo);
    a("BlockedUserIds", BlockedUserIds);
  }
};

// The server's friend document (partition key: TolleranId).
struct FriendData {
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.FriendData")
  static constexpr std::int32_t LatestVersion = 1;
  std::string DocumentId;
  // Starts at 0 and not at LatestVersion, so a default-built record does not pass for a current
  // one.
  std::int32_t Version = 0;
  std::string TolleranId;
  Values::RecordType RecordType = Values::RecordType::Unknown;
  std::string FriendId;
  // A new record counts as Pending until another state is set or read.
  Values::FriendRequestState FriendRequestState = Values::FriendRequestState::Pending;
  Engine::DateTime RequestDate;
  std::string RequestMessage;
  bool IsRequestSeen = false;
  std::string ChatChannelId;
  std::int32_t LastUnreadMsgId = 0;
  std::shared_ptr<PublicProfileSummaryData> PublicProfile;

  // Read from the field on every call, so the two cannot disagree. The reference is valid only as
  // long as the record lives.
  const std::string& PartitionKey() const { return TolleranId; }
  void Reflect(Engine::Json::Archive& a) {
    // The only member here whose JSON name differs from its field; stored documents depend on the
    // short name.
    a("id", DocumentId);
    a("Version", Version);
    a("TolleranId", TolleranId);
    a("RecordType", RecordType);
    a("FriendId", FriendId);
    a("FriendRequestState", FriendRequestState);
    a("RequestDate", RequestDate);
    a("RequestMessage", RequestMessage);
    a("IsRequestSeen", IsRequestSeen);
    a("ChatChannelId", ChatChannelId);
    a("LastUnreadMsgId", LastUnreadMsgId);
    a("PublicProfile", PublicProfile);
  }
};

// Has the same three members as FriendEntry but is a separate type with its own registered name,
// so the two do not convert into each other.
struct GroupProfile {
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.GroupProfile")
  std::string TolleranId;
  std::string Avatar;
  std::string DisplayName;
  void Reflect(Engine::Json::Archive& a) {
    a("TolleranId", TolleranId);
    a("Avatar", Avatar);
    a("DisplayName", DisplayName);
  }
};

// Partition key: TolleranId.
struct OrbixChatMembership {
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.OrbixChatMembership")
  OrbixChatMembership() = default;
  // Leaves DocumentId empty; it is filled by reading or by assignment.
  OrbixChatMembership(std::string tolleranId, std::string chatChannelId, std::int32_t lastReadMessageId)
      : TolleranId(std::move(tolleranId)), ChatChannelId(std::move(chatChannelId)),
        LastReadMessageId(lastReadMessageId) {}
  std::string TolleranId;
  std::string ChatChannelId;
  std::int32_t LastReadMessageId = 0;
  std::string DocumentId;

  const std::string& PartitionKey() const { return TolleranId; }
  // Overwrites without comparing: after 12, a call with 9 leaves 9.
  void UpdateLastMessageReadId(std::int32_t id) { LastReadMessageId = id; }
  void Reflect(Engine::Json::Archive& a) {
    a("TolleranId", TolleranId);
    a("ChatChannelId", ChatChannelId);
    a("LastReadMessageId", LastReadMessageId);
    a("id", DocumentId);
  }
};

// A device sign-in code (partition key: LoginCode).
struct RemoteLoginCode {
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.RemoteLoginCode")
  RemoteLoginCode() = default;
  // The player's id comes before the installation id here, the reverse of the field order. Both
  // are strings, so swapped arguments still compile.
  RemoteLoginCode(std::string loginCode, Engine::DateTime expiry, std::string tolleranId,
                  std::string orbixInstallationId)
      : LoginCode(std::move(loginCode)), Expiry(expiry), OrbixInstallationId(std::move(orbixInstallationId)),
        TolleranId(std::move(tolleranId)) {}
  RemoteLoginCode(std::string id, std::string loginCode, Engine::DateTime expiry, std::string tolleranId,
                  std::string orbixInstallationId)
      : RemoteLoginCode(std::move(loginCode), expiry, std::move(tolleranId), std::move(orbixInstallationId)) {
    // Set in the body because a delegating constructor cannot initialise members of its own.
    DocumentId = std::move(id);
  }
  std::string DocumentId;
  std::string LoginCode;
  Engine::DateTime Expiry;
  std::string OrbixInstallationId;
  std::string TolleranId;

  const std::string& PartitionKey() const { return LoginCode; }
  // The comparison is strict: a code is still valid at the very moment of Expiry. Expiry must be
  // in UTC; the JSON reader converts local times to it.
  bool HasExpired() const { return Engine::DateTime::UtcNow() > Expiry; }
  // Can be called after the code was stored without changing its partition, since the key is
  // LoginCode.
  void AttachTolleranId(std::string id) { TolleranId = std::move(id); }
  void Reflect(Engine::Json::Archive& a) {
    a("id", DocumentId);
    a("LoginCode", LoginCode);
    a("Expiry", Expiry);
    a("OrbixInstallationId", OrbixInstallationId);
    a("TolleranId", TolleranId);
  }
};

// The outcome of a sign-in through a web page (partition key: State).
struct OAuthResponse {
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.OAuthResponse")
  std::string DocumentId;
  std::string State;
  Engine::DateTime Expiry;
  std::string AuthCode;
  std::string Error;
  LoginProviderOption Provider = LoginProviderOption::Unknown;

  const std::string& PartitionKey() const { return State; }
  // Decided by AuthCode alone: a response with both a code and an Error counts as a success.
  bool Success() const { return !AuthCode.empty(); }
  // Independent of Success, so a response can hold a code and be expired; check both.
  bool HasExpired() const { return Engine::DateTime::UtcNow() > Expiry; }
  void Reflect(Engine::Json::Archive& a) {
    a("id", DocumentId);
    a("State", State);
    a("Expiry", Expiry);
    a("AuthCode", AuthCode);
    a("Error", Error);
    a("Provider", Provider);
  }
};

// A player's report of another (partition key: OffenderTolleranId).
struct UserReport {
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.UserReport")
  UserReport() = default;
  // A new random id and the time of now (UTC).
  UserReport(std::string reporter, std::string offender, std::vector<ReportReasons> reasons);
  std::string ReporterTolleranId;
  std::string OffenderTolleranId;
  std::vector<ReportReasons> ReportedReasons;
  // Set to the current time only by the constructor with arguments; a default-built report, as
  // used for reading, gets its time from the JSON.
  Engine::DateTime ReportedAtTimestamp;
  std::string DocumentId;

  // Keyed by the reported player, so reports against one player share a partition whoever sent
  // them.
  const std::string& PartitionKey() const { return OffenderTolleranId; }
  void Reflect(Engine::Json::Archive& a) {
    a("ReporterTolleranId", ReporterTolleranId);
    a("OffenderTolleranId", OffenderTolleranId);
    // Written as numbers, unlike the other enums here: VerbalAbuse and Other become [1, 5].
    a("ReportedReasons", ReportedReasons);
    a("ReportedAtTimestamp", ReportedAtTimestamp);
    a("id", DocumentId);
  }
};

}  // namespace Orbix::Cloud::Shared::Domain::Values
