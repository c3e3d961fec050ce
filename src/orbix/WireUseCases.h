/*
 * Turns the requests and replies of the cloud functions into records, grouped in a namespace per
 * use case. A request can be written with WriteWire and a reply read with ReadWire, which starts
 * from a default record, so members the JSON lacks keep their defaults. Several results add a flag
 * or pointer that tells the actual outcome, which "Status" alone does not show, so both need
 * checking. Two sign-in results, one here and one for the provider sign-in, share
 * LoginResultMembers.
 */
#pragma once
// The argument and result records of the cloud functions' use cases. Each
// result is a HubResult: "Status" beside its members at the top of the reply.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "orbix/WireDomainValues.h"

namespace Orbix::Cloud::Shared::Application::UseCases {

namespace Values = Orbix::Cloud::Shared::Domain::Values;
using namespace Orbix::Cloud::Shared::Domain::Values;

namespace PlayerSearchesByFriendCodeUseCase {
struct PlayerSearchesByFriendCodeArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerSearchesByFriendCodeArgs")
  std::string FriendCode;
  void Reflect(Engine::Json::Archive& a) { a("FriendCode", FriendCode); }
};
// Holds the summaries as one list record behind a pointer, so a missing member shows as null and
// not as an empty list.
struct PlayerSearchesByFriendCodeResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("PlayerSearchesByFriendCodeResult")
  std::shared_ptr<FriendSummaryList> FriendSummaries;
  void Reflect(Engine::Json::Archive& a) {
    // Needed because this Reflect hides the base's non-virtual one; leaving it out would lose
    // "Status" in both directions.
    HubResult::Reflect(a);
    a("FriendSummaries", FriendSummaries);
  }
};
}  // namespace PlayerSearchesByFriendCodeUseCase

namespace PlayerRequestsFriendRequestsUseCase {
struct PlayerRequestsFriendRequestsArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerRequestsFriendRequestsArgs")
  std::string TolleranId;
  void Reflect(Engine::Json::Archive& a) { a("TolleranId", TolleranId); }
};
struct PlayerRequestsFriendRequestsResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("PlayerRequestsFriendRequestsResult")
  std::vector<FriendData> FriendRequests;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("FriendRequests", FriendRequests);
  }
};
}  // namespace PlayerRequestsFriendRequestsUseCase

namespace PlayerSendsFriendRequestUseCase {
struct PlayerSendsFriendRequestResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("PlayerSendsFriendRequestResult")
  Values::FriendRequestState FriendRequestState = Values::FriendRequestState::Pending;
  std::string ReceiverTolleranId;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    // The field starts as Pending, so a reply that lacks this member looks like a pending request.
    a("FriendRequestState", FriendRequestState);
    a("ReceiverTolleranId", ReceiverTolleranId);
  }
};
}  // namespace PlayerSendsFriendRequestUseCase

namespace PlayerRequestsCloudSavesUseCase {
struct PlayerRequestsCloudSavesArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerRequestsCloudSavesArgs")
  std::vector<TolleranHubGame> Games;
  void Reflect(Engine::Json::Archive& a) { a("Games", Games); }
};
// Look a game up with find: operator[] on the map would add a default save for a game the reply
// did not contain.
struct PlayerRequestsCloudSavesResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("PlayerRequestsCloudSavesResult")
  std::map<TolleranHubGame, CloudSave> CloudSaves;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("CloudSaves", CloudSaves);
  }
};
}  // namespace PlayerRequestsCloudSavesUseCase

namespace PlayerSavesCloudSaveUseCase {
struct PlayerSavesCloudSaveArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerSavesCloudSaveArgs")
  std::shared_ptr<const Engine::Json::Value> Data;
  // Data may be any JSON value, so it goes through SerializeJsonMember and not through the
  // archive's usual member call.
  void Reflect(Engine::Json::Archive& a) { SerializeJsonMember(a, "Data", Data); }
};
class PlayerSavesCloudSaveResult : public HubResult {
public:
  ENGINE_JSON_VALUE_TYPE("PlayerSavesCloudSaveResult")
  PlayerSavesCloudSaveResult() = default;
  // Shares the given save without copying it. Declaring this constructor removes the implicit
  // default one, which ReadWire needs, so that one is declared too.
  explicit PlayerSavesCloudSaveResult(std::shared_ptr<const Values::CloudSave> cloudSave)
      : CloudSave(std::move(cloudSave)) {}

  // The copy the server stored; null when the call failed or the reply had none.
  std::shared_ptr<const Values::CloudSave> CloudSave;
  // Looks at the pointer and not at Status: a reply with "Status" OK but no "CloudSave" still
  // gives false.
  bool SaveSuccessful() const { return CloudSave != nullptr; }

  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    // The stored save is const, so the archive works on a copy. Writing therefore copies the whole
    // save once, and a null pointer stays null.
    auto editable = CloudSave ? std::make_shared<Values::CloudSave>(*CloudSave) : nullptr;
    a("CloudSave", editable);
    // Reading alone replaces the member; after writing, the copy is dropped and the pointer still
    // leads to the save it shares with other owners.
    if (a.IsReading()) CloudSave = std::move(editable);
  }
};
}  // namespace PlayerSavesCloudSaveUseCase

namespace PlayerRequestsEmailRemoteLoginCodeUseCase {
struct PlayerRequestsEmailRemoteLoginCodeArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerRequestsEmailRemoteLoginCodeArgs")
  std::string EmailAddress;
  std::int32_t RemoteLoginCodeLength = 0;
  void Reflect(Engine::Json::Archive& a) {
    a("EmailAddress", EmailAddress);
    a("RemoteLoginCodeLength", RemoteLoginCodeLength);
  }
};
struct PlayerRequestsEmailRemoteLoginCodeResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("PlayerRequestsEmailRemoteLoginCodeResult")
  bool EmailSent = false;
  static PlayerRequestsEmailRemoteLoginCodeResult Success() { return Make(true); }
  // Status stays OK here as well, so a caller has to test EmailSent to tell the two results apart.
  static PlayerRequestsEmailRemoteLoginCodeResult Failure() { return Make(false); }
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("EmailSent", EmailSent);
  }

private:
  static PlayerRequestsEmailRemoteLoginCodeResult Make(bool sent) {
    PlayerRequestsEmailRemoteLoginCodeResult r;
    r.EmailSent = sent;
    return r;
  }
};
}  // namespace PlayerRequestsEmailRemoteLoginCodeUseCase

// The reply of a sign-in: the session token, the player and the profile.
struct LoginResultMembers : HubResult {
  // Empty when the sign-in brought no token, which can happen with Status OK.
  std::string Token;
  std::string TolleranId;
  // May be null, so test it before use; the Values prefix is there because the field hides its
  // type.
  std::shared_ptr<Values::PlayerProfile> PlayerProfile;
  // Inherited unchanged by the sign-in results, so a member added here shows up in the JSON of
  // both.
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("Token", Token);
    a("TolleranId", TolleranId);
    a("PlayerProfile", PlayerProfile);
  }
};

namespace PlayerEntersEmailRemoteLoginCodeUseCase {
// Carries the same five settings as the provider sign-in, from DisplayName to DeviceType, beside
// the address and the code.
struct PlayerEntersEmailRemoteLoginCodeArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerEntersEmailRemoteLoginCodeArgs")
  std::string Email;
  std::string RemoteLoginCode;
  std::string DisplayName;
  bool MarketingOptIn = false;
  bool PushNotificationOptIn = false;
  std::string Language;
  std::string DeviceType;
  void Reflect(Engine::Json::Archive& a) {
    a("Email", Email);
    a("RemoteLoginCode", RemoteLoginCode);
    a("DisplayName", DisplayName);
    a("MarketingOptIn", MarketingOptIn);
    a("PushNotificationOptIn", PushNotificationOptIn);
    a("Language", Language);
    a("DeviceType", DeviceType);
  }
};
struct PlayerEntersEmailRemoteLoginCodeResult : LoginResultMembers {
  ENGINE_JSON_VALUE_TYPE("PlayerEntersEmailRemoteLoginCodeResult")
  static PlayerEntersEmailRemoteLoginCodeResult Success(std::string token, std::string tolleranId,
                                                        std::shared_ptr<Values::PlayerProfile> profile) {
    // The default record already has Status OK; the three arguments were taken by value and are
    // moved in. None of them is checked here.
    PlayerEntersEmailRemoteLoginCodeResult r;
    r.Token = std::move(token);
    r.TolleranId = std::move(tolleranId);
    r.PlayerProfile = std::move(profile);
    return r;
  }
  // "Status" OK with no token, player or profile.
  static PlayerEntersEmailRemoteLoginCodeResult Failure() { return {}; }
};
}  // namespace PlayerEntersEmailRemoteLoginCodeUseCase

namespace PlayerEntersRemoteLoginCodeUseCase {
struct PlayerEntersRemoteLoginCodeArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerEntersRemoteLoginCodeArgs")
  std::string RemoteLoginCode;
  void Reflect(Engine::Json::Archive& a) { a("RemoteLoginCode", RemoteLoginCode); }
};
// The answer is a flag alone: this use case returns no token or profile, unlike the e-mail code
// one.
struct PlayerEntersRemoteLoginCodeResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("PlayerEntersRemoteLoginCodeResult")
  bool AttachedTolleranIdSuccessfully = false;
  static PlayerEntersRemoteLoginCodeResult Success() { return Make(true); }
  static PlayerEntersRemoteLoginCodeResult Failure() { return Make(false); }
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("AttachedTolleranIdSuccessfully", AttachedTolleranIdSuccessfully);
  }

private:
  static PlayerEntersRemoteLoginCodeResult Make(bool attached) {
    PlayerEntersRemoteLoginCodeResult r;
    r.AttachedTolleranIdSuccessfully = attached;
    return r;
  }
};
}  // namespace PlayerEntersRemoteLoginCodeUseCase

namespace AppRequestsRemoteLoginCodeUseCase {
struct AppRequestsRemoteLoginCodeArgs {
  ENGINE_JSON_VALUE_TYPE("AppRequestsRemoteLoginCodeArgs")
  std::int32_t RemoteLoginCodeLength = 0;
  void Reflect(Engine::Json::Archive& a) { a("RemoteLoginCodeLength", RemoteLoginCodeLength); }
};
// Code points to a whole record, not to the bare text that the polling and checking arguments
// carry.
struct AppRequestsRemoteLoginCodeResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("AppRequestsRemoteLoginCodeResult")
  std::shared_ptr<RemoteLoginCode> Code;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("Code", Code);
  }
};
}  // namespace AppRequestsRemoteLoginCodeUseCase

namespace AppPollsRemoteLoginCodeUseCase {
struct AppPollsRemoteLoginCodeArgs {
  ENGINE_JSON_VALUE_TYPE("AppPollsRemoteLoginCodeArgs")
  std::string RemoteLoginCode;
  void Reflect(Engine::Json::Archive& a) { a("RemoteLoginCode", RemoteLoginCode); }
};
// Not built on LoginResultMembers: the profile travels as "HubPlayerProfile" and there is no
// "TolleranId" at the top level.
struct AppPollsRemoteLoginCodeResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("AppPollsRemoteLoginCodeResult")
  std::shared_ptr<PlayerProfile> HubPlayerProfile;
  std::string Token;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("HubPlayerProfile", HubPlayerProfile);
    a("Token", Token);
  }
};
}  // namespace AppPollsRemoteLoginCodeUseCase

namespace AppChecksRemoteLoginCodeStatusUseCase {
struct AppChecksRemoteLoginCodeStatusArgs {
  ENGINE_JSON_VALUE_TYPE("AppChecksRemoteLoginCodeStatusArgs")
  std::string RemoteLoginCode;
  void Reflect(Engine::Json::Archive& a) { a("RemoteLoginCode", RemoteLoginCode); }
};
// Tells whether the code exists, without the token or profile that polling can bring.
struct AppChecksRemoteLoginCodeStatusResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("AppChecksRemoteLoginCodeStatusResult")
  bool RemoteLoginCodeExists = false;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("RemoteLoginCodeExists", RemoteLoginCodeExists);
  }
};
}  // namespace AppChecksRemoteLoginCodeStatusUseCase

namespace AppChecksEmailStateUseCase {
struct AppChecksEmailStateResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("AppChecksEmailStateResult")
  bool AccountExists = false;
  // These three texts are empty when the reply lacks them, so read AccountExists before relying on
  // them.
  std::string AvatarId;
  std::string DisplayName;
  std::string EmailAddress;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("AccountExists", AccountExists);
    a("AvatarId", AvatarId);
    a("DisplayName", DisplayName);
    a("EmailAddress", EmailAddress);
  }
};
}  // namespace AppChecksEmailStateUseCase

namespace PlayerDeletesAccountUseCase {
struct PlayerDeletesAccountArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerDeletesAccountArgs")
  std::string TolleranId;
  // The field hides the enum of the same name, hence the prefix; ClientGame below needs none
  // because its name differs from its type's.
  Values::DevicePlatform DevicePlatform = Values::DevicePlatform::Unknown;
  TolleranHubGame ClientGame = TolleranHubGame::Unknown;
  std::string ClientGameVersion;
  void Reflect(Engine::Json::Archive& a) {
    a("TolleranId", TolleranId);
    a("DevicePlatform", DevicePlatform);
    a("ClientGame", ClientGame);
    a("ClientGameVersion", ClientGameVersion);
  }
};
struct PlayerDeletesAccountResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("PlayerDeletesAccountResult")
  bool AccountDeleted = false;
  static PlayerDeletesAccountResult Success() { return Make(true); }
  static PlayerDeletesAccountResult Failure() { return Make(false); }
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("AccountDeleted", AccountDeleted);
  }

private:
  // Sets just the flag on a default record, so Status is OK for true and false alike. It is
  // private, so outside code goes through Success or Failure.
  static PlayerDeletesAccountResult Make(bool deleted) {
    PlayerDeletesAccountResult r;
    r.AccountDeleted = deleted;
    return r;
  }
};
}  // namespace PlayerDeletesAccountUseCase

}  // namespace Orbix::Cloud::Shared::Application::UseCases
