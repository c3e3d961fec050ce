/*
 * Maps the arguments and results of several server-side use cases to JSON, with Reflect naming the
 * members for reading and writing alike. Most are small standalone records, but two families share
 * a base so that their JSON stays alike: the Google and Apple token results, and the four child
 * permission records. Just the Xbox and PS4 results derive from HubResult and so carry "Status";
 * the rest hold their own members alone.
 */
#pragma once
// Record families of the wire library that this client never sends or reads
// (the server's side of features this build does not call): sign-in token
// checks, chat memberships, public profiles, reports and blocking, the age
// gate, and sign-in through a web page.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orbix/WireUseCases.h"

namespace Orbix::Cloud::Shared::Application::UseCases {

// --- token checks by the server ---------------------------------------------

struct ServerVerifiesXboxIdTokenArgs {
  ENGINE_JSON_VALUE_TYPE("ServerVerifiesXboxIdTokenArgs")
  std::string IdToken;
  void Reflect(Engine::Json::Archive& a) { a("IdToken", IdToken); }
};
// ValidToken starts false, so a reply without the member reads as a token that was not accepted.
struct ServerVerifiesXboxIdTokenResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("ServerVerifiesXboxIdTokenResult")
  bool ValidToken = false;
  std::string XboxAccountId;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("ValidToken", ValidToken);
    a("XboxAccountId", XboxAccountId);
  }
};
// Same shape as the Xbox pair but with its own type name and account member, so the two results
// cannot stand in for each other.
struct ServerVerifiesPS4IdTokenArgs {
  ENGINE_JSON_VALUE_TYPE("ServerVerifiesPS4IdTokenArgs")
  std::string IdToken;
  void Reflect(Engine::Json::Archive& a) { a("IdToken", IdToken); }
};
struct ServerVerifiesPS4IdTokenResult : HubResult {
  ENGINE_JSON_VALUE_TYPE("ServerVerifiesPS4IdTokenResult")
  bool ValidToken = false;
  std::string PS4AccountId;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("ValidToken", ValidToken);
    a("PS4AccountId", PS4AccountId);
  }
};
struct ServerVerifiesNintendoTokenArgs {
  ENGINE_JSON_VALUE_TYPE("ServerVerifiesNintendoTokenArgs")
  std::string NsaToken;
  void Reflect(Engine::Json::Archive& a) { a("NsaToken", NsaToken); }
};
// Not a HubResult, so its JSON has no "Status" and ValidToken is the flag to test.
struct ServerVerifiesNintendoTokenResult {
  ENGINE_JSON_VALUE_TYPE("ServerVerifiesNintendoTokenResult")
  std::string NintendoId;
  bool ValidToken = false;
  void Reflect(Engine::Json::Archive& a) {
    a("NintendoId", NintendoId);
    a("ValidToken", ValidToken);
  }
};
// A separate pair from the Nintendo records above: it takes "RequestToken" instead of "NsaToken"
// and answers with one text instead of an id and a flag.
struct ServerVerifiesNintendoTokenUseCaseArgs {
  ENGINE_JSON_VALUE_TYPE("ServerVerifiesNintendoTokenUseCaseArgs")
  std::string RequestToken;
  void Reflect(Engine::Json::Archive& a) { a("RequestToken", RequestToken); }
};
struct ServerVerifiesNintendoTokenUseCaseResult {
  ENGINE_JSON_VALUE_TYPE("ServerVerifiesNintendoTokenUseCaseResult")
  std::string Response;
  void Reflect(Engine::Json::Archive& a) { a("Response", Response); }
};
// The Google and Apple checks: "GoogleUserId" or "AppleUserId" beside the same members.
struct ServerVerifiesIdentityTokenResult {
  bool ValidToken = false;
  std::string Email;
  bool EmailVerified = false;
  std::string FullName, FirstName, LastName;
  // Called from the derived Reflect, which passes its id member by reference so that reading fills
  // it in place. The id lands second: for Google the order is "ValidToken", "GoogleUserId",
  // "Email" and so on.
  void ReflectWith(Engine::Json::Archive& a, const char* userIdName, std::string& userId) {
    a("ValidToken", ValidToken);
    a(userIdName, userId);
    a("Email", Email);
    a("EmailVerified", EmailVerified);
    a("FullName", FullName);
    a("FirstName", FirstName);
    a("LastName", LastName);
  }
};
struct ServerVerifiesGoogleIdTokenResult : ServerVerifiesIdentityTokenResult {
  ENGINE_JSON_VALUE_TYPE("ServerVerifiesGoogleIdTokenResult")
  std::string GoogleUserId;
  void Reflect(Engine::Json::Archive& a) { ReflectWith(a, "GoogleUserId", GoogleUserId); }
};
// Adds nothing but the id member and its JSON name; a member meant for both providers belongs in
// the base and in ReflectWith.
struct ServerVerifiesAppleIdentityTokenResult : ServerVerifiesIdentityTokenResult {
  ENGINE_JSON_VALUE_TYPE("ServerVerifiesAppleIdentityTokenResult")
  std::string AppleUserId;
  void Reflect(Engine::Json::Archive& a) { ReflectWith(a, "AppleUserId", AppleUserId); }
};
// Stands apart from the shared base: it has no user id, no EmailVerified and no separate first and
// last names.
struct ServerVerifiesFacebookAuthenticationTokenResult {
  ENGINE_JSON_VALUE_TYPE("ServerVerifiesFacebookAuthenticationTokenResult")
  bool ValidToken = false;
  std::string Email, FullName;
  void Reflect(Engine::Json::Archive& a) {
    a("ValidToken", ValidToken);
    a("Email", Email);
    a("FullName", FullName);
  }
};

// --- chat memberships ----------------------------------------------------------

struct PlayerUpdatesOrbixChatMembershipMessageReadIdArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerUpdatesOrbixChatMembershipMessageReadIdArgs")
  std::string ChatChannelId;
  std::int32_t LastReadMessageId = 0;
  void Reflect(Engine::Json::Archive& a) {
    a("ChatChannelId", ChatChannelId);
    a("LastReadMessageId", LastReadMessageId);
  }
};
// One membership behind a pointer, null when absent, although the type's name ends in Results;
// PlayerRequestsOrbixChatMembershipsResult is the one that holds a list.
struct PlayerUpdatesOrbixChatMembershipMessageReadIdResults {
  ENGINE_JSON_VALUE_TYPE("PlayerUpdatesOrbixChatMembershipMessageReadIdResults")
  std::shared_ptr<Values::OrbixChatMembership> OrbixChatMembership;
  void Reflect(Engine::Json::Archive& a) { a("OrbixChatMembership", OrbixChatMembership); }
};
struct PlayerRequestsOrbixChatMembershipArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerRequestsOrbixChatMembershipArgs")
  std::string TolleranId;
  void Reflect(Engine::Json::Archive& a) { a("TolleranId", TolleranId); }
};
struct PlayerRequestsOrbixChatMembershipsResult {
  ENGINE_JSON_VALUE_TYPE("PlayerRequestsOrbixChatMembershipsResult")
  std::vector<Values::OrbixChatMembership> OrbixChatMemberships;
  void Reflect(Engine::Json::Archive& a) { a("OrbixChatMemberships", OrbixChatMemberships); }
};

// --- public profiles, reports and blocking ---------------------------------------

struct PlayerRequestsPublicProfilesArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerRequestsPublicProfilesArgs")
  std::vector<std::string> TolleranIds;
  void Reflect(Engine::Json::Archive& a) { a("TolleranIds", TolleranIds); }
};
// The profiles come as a plain list, not keyed by id, and nothing in the record ties their number
// or order to the ids asked for.
struct PlayerRequestsPublicProfilesResult {
  ENGINE_JSON_VALUE_TYPE("PlayerRequestsPublicProfilesResult")
  std::vector<Values::PublicProfileSummaryData> PublicProfiles;
  void Reflect(Engine::Json::Archive& a) { a("PublicProfiles", PublicProfiles); }
};
// Names both sides of the report and can hold several reasons at once, whereas the blocking record
// below names just the friend.
struct PlayerReportsFriendArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerReportsFriendArgs")
  std::string ReporterTolleranId, OffenderTolleranId;
  std::vector<Values::ReportReasons> ReportedReasons;
  void Reflect(Engine::Json::Archive& a) {
    a("ReporterTolleranId", ReporterTolleranId);
    a("OffenderTolleranId", OffenderTolleranId);
    a("ReportedReasons", ReportedReasons);
  }
};
struct PlayerBlocksAndDeletesFriendArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerBlocksAndDeletesFriendArgs")
  std::string FriendId;
  void Reflect(Engine::Json::Archive& a) { a("FriendId", FriendId); }
};

// --- the age gate kept with the outside age service ---------------------------------

struct CreateKWSRecordArgs {
  ENGINE_JSON_VALUE_TYPE("CreateKWSRecordArgs")
  std::int32_t KWSRecordId = 0;
  void Reflect(Engine::Json::Archive& a) { a("KWSRecordId", KWSRecordId); }
};
// Spelled differently from the argument's member.
struct CreateKWSRecordResult {
  ENGINE_JSON_VALUE_TYPE("CreateKWSRecordResult")
  std::int32_t KwsRecordId = 0;
  // The two spellings differ in letter case alone, so reading with WireOptions accepts either
  // "KWSRecordId" or "KwsRecordId"; writing uses the one given here.
  void Reflect(Engine::Json::Archive& a) { a("KwsRecordId", KwsRecordId); }
};
// Shared body of the four records below. They inherit Reflect as it is, so one that gains a member
// needs its own Reflect that also calls this one.
struct ChildPermissionsRecord {
  std::shared_ptr<Values::ChildPermissions> ChildPermissions;
  void Reflect(Engine::Json::Archive& a) { a("ChildPermissions", ChildPermissions); }
};
struct ChildUpdatesPermissionsArgs : ChildPermissionsRecord {
  ENGINE_JSON_VALUE_TYPE("ChildUpdatesPermissionsArgs")
};
struct ChildUpdatesPermissionsResult : ChildPermissionsRecord {
  ENGINE_JSON_VALUE_TYPE("ChildUpdatesPermissionsResult")
};
struct ChildCompletesAgeGateArgs : ChildPermissionsRecord {
  ENGINE_JSON_VALUE_TYPE("ChildCompletesAgeGateArgs")
};
struct ChildCompletesAgeGateResult : ChildPermissionsRecord {
  ENGINE_JSON_VALUE_TYPE("ChildCompletesAgeGateResult")
};

// --- sign-in through a web page ------------------------------------------------------

struct AppPollsOAuthResponseArgs {
  ENGINE_JSON_VALUE_TYPE("AppPollsOAuthResponseArgs")
  std::string State;
  void Reflect(Engine::Json::Archive& a) { a("State", State); }
};
struct AppPollsOAuthResponseResult {
  ENGINE_JSON_VALUE_TYPE("AppPollsOAuthResponseResult")
  std::string State, AuthCode, Error;
  Values::LoginProviderOption Provider = Values::LoginProviderOption::Unknown;
  // Worked out from AuthCode alone and not part of the JSON. An empty AuthCode gives false
  // whatever Error holds; an AuthCode of "abc" gives true even if Error has text too.
  bool Success() const { return !AuthCode.empty(); }
  void Reflect(Engine::Json::Archive& a) {
    a("State", State);
    a("AuthCode", AuthCode);
    a("Error", Error);
    a("Provider", Provider);
  }
};

}  // namespace Orbix::Cloud::Shared::Application::UseCases
