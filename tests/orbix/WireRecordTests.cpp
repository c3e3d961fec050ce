/*
 * Checks that the wire records read and write the JSON that the platform service uses. The golden
 * tests take each file's text through RoundTrip, which reads it into a record, writes it again and
 * lets ExpectSame compare the two as JSON; they are skipped when the golden folder is missing. The
 * remaining tests use text in the code to pin exact output, defaults, enumerations and small rules
 * of single records. Comparison is by meaning and not by bytes for golden text, but a record's own
 * output must be stable byte for byte.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/time/DateTime.h"
#include "orbix/WireSignIn.h"
#include "orbix/WireUseCases.h"
#include "support/RoomServer.h"

namespace Wire = Orbix::Cloud::Shared;
namespace Values = Orbix::Cloud::Shared::Domain::Values;
namespace UseCases = Orbix::Cloud::Shared::Application::UseCases;
using nlohmann::json;

namespace {

// The golden requests and replies the platform service's suite sends and checks.
std::string GoldenText(const std::string& name) {
  // A file that cannot be opened gives an empty string and no error. The golden tests rely on this
  // to decide between skipping and failing.
  std::ifstream in(Testing::RoomServer::ServerFolder() + "/platform/golden/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The values a record may write for a member that was never set: null, "", false, 0, [] and {}.
// The test does not look inside, so {"a":null} counts as filled, and so does -1.
bool IsEmpty(const json& v) {
  return v.is_null() || (v.is_string() && v.get<std::string>().empty()) || (v.is_boolean() && !v.get<bool>()) ||
         (v.is_number() && v.get<double>() == 0) || (v.is_array() && v.empty()) || (v.is_object() && v.empty());
}

// Whether `written` says what `golden` says: the same members (a member the
// golden text leaves out may be written empty), the same values, date-times
// compared as instants.
void ExpectSame(const json& written, const json& golden, const std::string& where) {
  if (golden.is_object()) {
    // A failed ASSERT leaves only this call. When it happens in a nested call, the caller goes on
    // with the next member, so one run can report several differences.
    ASSERT_TRUE(written.is_object()) << where;
    for (const auto& [key, value] : golden.items()) {
      // Must come before the lookup below: on a const json object, operator[] requires that the
      // key exists.
      ASSERT_TRUE(written.contains(key)) << where << "." << key << " was not written";
      ExpectSame(written[key], value, where + "." + key);
    }
    // The second pass goes the other way and catches members that the record invents. A false or
    // empty one is accepted, while a filled one is an error.
    for (const auto& [key, value] : written.items()) {
      if (!golden.contains(key)) EXPECT_TRUE(IsEmpty(value)) << where << "." << key << " is not in the golden text";
    }
  } else if (golden.is_array()) {
    ASSERT_TRUE(written.is_array()) << where;
    // Equal sizes are needed before the loop, which indexes both arrays by the golden length.
    // Order counts: the same items in another order do not match.
    ASSERT_EQ(written.size(), golden.size()) << where;
    for (std::size_t i = 0; i < golden.size(); ++i) ExpectSame(written[i], golden[i], where + "[" + std::to_string(i) + "]");
  } else if (golden.is_string() && written.is_string() && written != golden) {
    // Only strings that differ get here. "2026-12-28T00:00:00Z" and "2026-12-28T00:00:00.0000000Z"
    // are the same instant and pass; two different ordinary words do not parse as dates and fail.
    auto a = Engine::DateTime::ParseIso8601(written.get<std::string>());
    auto b = Engine::DateTime::ParseIso8601(golden.get<std::string>());
    EXPECT_TRUE(a && b && *a == *b) << where << ": " << written << " vs " << golden;
  } else {
    // Also takes values of different kinds. An enumeration given as a number in the golden text
    // but written by name would fail here, so golden text has to use the form the record writes.
    EXPECT_EQ(written, golden) << where;
  }
}

// Reads text into a Record, writes it and compares the result with the input. The second trip then
// starts from the record's own output and must give the identical string, which catches a value
// that changes a little each time it is written. All instances have the same signature, so they
// fit in one table.
template <class Record>
void RoundTrip(const std::string& text, const std::string& where) {
  const Record record = Wire::ReadWire<Record>(text);
  const std::string written = Wire::WriteWire(record);
  ExpectSame(json::parse(written), json::parse(text), where);
  EXPECT_EQ(Wire::WriteWire(Wire::ReadWire<Record>(written)), written) << where << ": a second round trip";
}

// Replies the wire library has no record of (the client reads them into its own).
struct FriendListReply : Wire::HubResult {
  ENGINE_JSON_VALUE_TYPE("FriendListReply")
  std::vector<Values::FriendData> FriendList;
  void Reflect(Engine::Json::Archive& a) {
    // The base part goes first and must stay: without it the status and error members would be
    // lost from the record, and the golden comparison would report them as not written.
    HubResult::Reflect(a);
    a("FriendList", FriendList);
  }
};
// Has the same form as the friend list reply, with profile summaries as its items.
struct MemberListReply : Wire::HubResult {
  ENGINE_JSON_VALUE_TYPE("MemberListReply")
  std::vector<Values::PublicProfileSummaryData> MemberList;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("MemberList", MemberList);
  }
};

TEST(WireRecordGolden, EveryReplyRoundTripsThroughItsRecord) {
  // One file stands for the whole folder. If it is there, any other missing reply is a failure in
  // the loop below and not a reason to skip.
  if (GoldenText("GetFriends.reply.json").empty()) GTEST_SKIP() << "the golden folder server/platform/golden is missing";
  using Reader = std::function<void(const std::string&, const std::string&)>;
  // Pairs a golden file's base name with the record that reads it. Signing in by provider and by
  // token share one result record. Entries that use the plain HubResult also state that the reply
  // carries nothing more: a filled extra member would be dropped on reading and reported as not
  // written.
  const std::vector<std::pair<const char*, Reader>> replies = {
      {"PlayerContinuesWithProvider", RoundTrip<UseCases::PlayerContinuesWithProviderUseCase::PlayerContinuesWithProviderResult>},
      {"LoginWithToken", RoundTrip<UseCases::PlayerContinuesWithProviderUseCase::PlayerContinuesWithProviderResult>},
      {"AppChecksEmailState", RoundTrip<UseCases::AppChecksEmailStateUseCase::AppChecksEmailStateResult>},
      {"PlayerRequestsEmailRemoteLoginCode",
       RoundTrip<UseCases::PlayerRequestsEmailRemoteLoginCodeUseCase::PlayerRequestsEmailRemoteLoginCodeResult>},
      {"PlayerEntersEmailRemoteLoginCode",
       RoundTrip<UseCases::PlayerEntersEmailRemoteLoginCodeUseCase::PlayerEntersEmailRemoteLoginCodeResult>},
      {"AppRequestsRemoteLoginCode", RoundTrip<UseCases::AppRequestsRemoteLoginCodeUseCase::AppRequestsRemoteLoginCodeResult>},
      {"AppChecksRemoteLoginCodeStatus",
       RoundTrip<UseCases::AppChecksRemoteLoginCodeStatusUseCase::AppChecksRemoteLoginCodeStatusResult>},
      {"PlayerEntersRemoteLoginCode", RoundTrip<UseCases::PlayerEntersRemoteLoginCodeUseCase::PlayerEntersRemoteLoginCodeResult>},
      {"AppPollsRemoteLoginCode", RoundTrip<UseCases::AppPollsRemoteLoginCodeUseCase::AppPollsRemoteLoginCodeResult>},
      {"PlayerSearchesByFriendCode", RoundTrip<UseCases::PlayerSearchesByFriendCodeUseCase::PlayerSearchesByFriendCodeResult>},
      {"PlayerRequestsFriendRequests",
       RoundTrip<UseCases::PlayerRequestsFriendRequestsUseCase::PlayerRequestsFriendRequestsResult>},
      {"PlayerSendsFriendRequestByTolleranId", RoundTrip<UseCases::PlayerSendsFriendRequestUseCase::PlayerSendsFriendRequestResult>},
      {"GetFriends", RoundTrip<FriendListReply>},
      {"GetGroupMembers", RoundTrip<MemberListReply>},
      {"PlayerSavesCloudSave", RoundTrip<UseCases::PlayerSavesCloudSaveUseCase::PlayerSavesCloudSaveResult>},
      {"PlayerRequestsCloudSaves", RoundTrip<UseCases::PlayerRequestsCloudSavesUseCase::PlayerRequestsCloudSavesResult>},
      {"PlayerDeletesAccount", RoundTrip<UseCases::PlayerDeletesAccountUseCase::PlayerDeletesAccountResult>},
      {"ResendVerificationEmail", RoundTrip<Wire::HubResult>},
      {"MarkFriendDataAsSeen", RoundTrip<Wire::HubResult>},
      {"DeleteFriend", RoundTrip<Wire::HubResult>},
  };
  for (const auto& [name, read] : replies) {
    const std::string text = GoldenText(std::string(name) + ".reply.json");
    ASSERT_FALSE(text.empty()) << name;
    read(text, name);
  }
}

TEST(WireRecordGolden, ArgumentRecordsRoundTripTheirRequestMembers) {
  if (GoldenText("GetFriends.reply.json").empty()) GTEST_SKIP() << "the golden folder server/platform/golden is missing";
  using Reader = std::function<void(const std::string&, const std::string&)>;
  const std::vector<std::pair<const char*, Reader>> requests = {
      {"PlayerContinuesWithProvider", RoundTrip<UseCases::PlayerContinuesWithProviderUseCase::PlayerContinuesWithProviderArgs>},
      {"PlayerSearchesByFriendCode", RoundTrip<UseCases::PlayerSearchesByFriendCodeUseCase::PlayerSearchesByFriendCodeArgs>},
      {"PlayerRequestsEmailRemoteLoginCode",
       RoundTrip<UseCases::PlayerRequestsEmailRemoteLoginCodeUseCase::PlayerRequestsEmailRemoteLoginCodeArgs>},
      {"PlayerEntersEmailRemoteLoginCode",
       RoundTrip<UseCases::PlayerEntersEmailRemoteLoginCodeUseCase::PlayerEntersEmailRemoteLoginCodeArgs>},
      {"PlayerEntersRemoteLoginCode", RoundTrip<UseCases::PlayerEntersRemoteLoginCodeUseCase::PlayerEntersRemoteLoginCodeArgs>},
      {"AppRequestsRemoteLoginCode", RoundTrip<UseCases::AppRequestsRemoteLoginCodeUseCase::AppRequestsRemoteLoginCodeArgs>},
      {"AppPollsRemoteLoginCode", RoundTrip<UseCases::AppPollsRemoteLoginCodeUseCase::AppPollsRemoteLoginCodeArgs>},
      {"AppChecksRemoteLoginCodeStatus",
       RoundTrip<UseCases::AppChecksRemoteLoginCodeStatusUseCase::AppChecksRemoteLoginCodeStatusArgs>},
      {"PlayerRequestsCloudSaves", RoundTrip<UseCases::PlayerRequestsCloudSavesUseCase::PlayerRequestsCloudSavesArgs>},
      {"PlayerSavesCloudSave", RoundTrip<UseCases::PlayerSavesCloudSaveUseCase::PlayerSavesCloudSaveArgs>},
  };
  for (const auto& [name, read] : requests) {
    // An empty text is not valid JSON, so a missing request file makes the parser throw, which
    // fails the test.
    const json request = json::parse(GoldenText(std::string(name) + ".request.json"));
    // A request wraps its arguments in a member named after the call, such as
    // "PlayerSearchesByFriendCodeArgs". Only that member is round-tripped; the common members
    // beside it belong to no argument record.
    const std::string member = std::string(name) + "Args";
    // Stops before the lookup on the const object, which needs the key to be there.
    ASSERT_TRUE(request.contains(member)) << name;
    read(request[member].dump(), name);
  }
}

TEST(WireRecords, CloudSaveIsWrittenWithItsIdAndWithoutPartitionKey) {
  auto data = std::make_shared<const Engine::Json::Value>(Engine::Json::Value::parse(R"({"Coins":3})"));
  Values::CloudSave save("p1", *Engine::DateTime::FromParts(2026, 12, 30, 8, 0, 0, 0, Engine::DateTimeKind::Utc),
                         Values::TolleranHubGame::Vesko2, data);
  save.DocumentId = "d1";
  // The whole text is compared, so this pins the order of members, the seven decimals of the
  // timestamp and the game written by name. DocumentId appears as "id".
  EXPECT_EQ(Wire::WriteWire(save),
            R"({"id":"d1","TolleranId":"p1","SaveTimestamp":"2026-12-30T08:00:00.0000000Z","Data":{"Coins":3},"Game":"Vesko2"})");
  // Read by number as well as by name, members in any letter case, unknown ones ignored.
  const auto read = Wire::ReadWire<Values::CloudSave>(R"({"ID":"d2","game":6,"PartitionKey":"x","data":null})");
  EXPECT_EQ(read.DocumentId, "d2");
  EXPECT_EQ(read.Game, Values::TolleranHubGame::Vesko2);
  // An explicit null leaves the pointer empty, and the next check shows that an empty pointer is
  // left out on writing and not written as null.
  EXPECT_EQ(read.Data, nullptr);
  EXPECT_EQ(Wire::WriteWire(Values::CloudSave{}).find("Data"), std::string::npos);
}

TEST(WireRecords, SaveSuccessfulOnlyWithACloudSave) {
  using UseCases::PlayerSavesCloudSaveUseCase::PlayerSavesCloudSaveResult;
  // An OK status is not enough: a missing cloud save and a null one both count as not saved. In
  // the last case an object holding nothing but an id is enough.
  EXPECT_FALSE(Wire::ReadWire<PlayerSavesCloudSaveResult>(R"({"Status":"OK"})").SaveSuccessful());
  EXPECT_FALSE(Wire::ReadWire<PlayerSavesCloudSaveResult>(R"({"Status":"OK","CloudSave":null})").SaveSuccessful());
  EXPECT_TRUE(Wire::ReadWire<PlayerSavesCloudSaveResult>(R"({"Status":"OK","CloudSave":{"id":"x"}})").SaveSuccessful());
}

TEST(WireRecords, EnumerationsByNameOrNumberAndTheRecordTypesOfBothSides) {
  // The wire's RecordType has DeletedUser (2); names agree with the client's, numbers do not.
  auto friendRecord = Wire::ReadWire<Values::FriendData>(R"({"RecordType":"Friend","FriendRequestState":1})");
  EXPECT_EQ(friendRecord.RecordType, Values::RecordType::Friend);
  // Pins the number behind the name on the wire. Code that casts between this enumeration and the
  // client's would pick a wrong type, so conversion has to go by name.
  EXPECT_EQ(static_cast<int>(friendRecord.RecordType), 5);
  EXPECT_EQ(friendRecord.FriendRequestState, Values::FriendRequestState::Accepted);
  const std::string written = Wire::WriteWire(friendRecord);
  EXPECT_NE(written.find(R"("RecordType":"Friend")"), std::string::npos) << written;
  // The state came in as the number 1 and goes out as a name, so reading accepts both forms while
  // writing uses one.
  EXPECT_NE(written.find(R"("FriendRequestState":"Accepted")"), std::string::npos) << written;

  Values::UserReport report("a", "b", {Values::ReportReasons::HateSpeech, Values::ReportReasons::Other});
  // The constructor makes the id itself. 36 is the length of a GUID in text form: 32 hex digits
  // and four hyphens.
  EXPECT_EQ(report.DocumentId.size(), 36u);
  // Unlike the enumerations above, the reasons in this list are written as numbers: HateSpeech is
  // 3 and Other is 5.
  EXPECT_NE(Wire::WriteWire(report).find(R"("ReportedReasons":[3,5])"), std::string::npos);

  // Other is 5, so 6 is just past the known reasons, and -1 below is before them. Both must give
  // the default text, which guards a lookup by index at either end.
  EXPECT_STREQ(Values::ReportReasonsExtensions::GetReportedReasonDescription(static_cast<Values::ReportReasons>(6)),
               "Reason not provided.");
  EXPECT_STREQ(Values::ReportReasonsExtensions::GetReportedReasonDescription(static_cast<Values::ReportReasons>(-1)),
               "Reason not provided.");
  EXPECT_FALSE(Values::RequiresCrossPlayEnabled(Values::DevicePlatform::Switch));
  EXPECT_TRUE(Values::RequiresCrossPlayEnabled(Values::DevicePlatform::PS4));
  // An unknown platform is treated like one that needs cross-play, so the requirement is not
  // dropped when the platform cannot be told.
  EXPECT_TRUE(Values::RequiresCrossPlayEnabled(Values::DevicePlatform::Unknown));
}

TEST(WireRecords, ChildPermissionsAndPublicProfiles) {
  // A permission can be true, false or null, or be absent altogether. Only true grants it; the
  // other three all read as not granted.
  const auto child = Wire::ReadWire<Values::ChildPermissions>(R"({"ChildId":-1,"Permissions":{"chat":true,"push":null,"video":false}})");
  EXPECT_TRUE(child.HasPermission("chat"));
  EXPECT_FALSE(child.HasPermission("push"));
  EXPECT_FALSE(child.HasPermission("video"));
  EXPECT_FALSE(child.HasPermission("missing"));
  EXPECT_FALSE(child.HasParentEmailBeenSubmitted());
  // The null must survive writing, so "not decided" stays distinct from "refused" even though both
  // deny. The display name was not in the input and is written empty.
  EXPECT_EQ(Wire::WriteWire(child), R"({"ChildId":-1,"Permissions":{"chat":true,"push":null,"video":false},"ChildDefaultDisplayName":""})");

  const Values::PublicProfileSummaryData profile("p", "Vesko2Key", "Ann", nullptr);
  EXPECT_TRUE(profile.PlatformLoginInfo.empty());
  // The null list given to the constructor becomes an empty list and is written as [], so a reader
  // of this member finds an array and not null.
  EXPECT_EQ(Wire::WriteWire(profile), R"({"TolleranId":"p","Avatar":"Vesko2Key","DisplayName":"Ann","PlatformLoginInfo":[]})");
}

}  // namespace

#include "orbix/WireLeaderboards.h"
#include "orbix/WireServerRecords.h"

namespace {

namespace Boards = Orbix::Cloud::Shared::Application::TolleranLeaderboards;

TEST(WireRecords, TheFamiliesThisClientNeverSendsRoundTrip) {
  // The text nests a leaderboard with its own status and items inside the reply, so one trip
  // covers inner records and lists too. Its timestamp has no decimals and is matched as an
  // instant.
  RoundTrip<Boards::ScoreSubmissionResponse>(
      R"({"Status":"OK","LeaderboardChange":{"TolleranId":"p","LeaderboardInfo":{"LeaderboardId":"weekly","Version":2,)"
      R"("Timestamp":"2026-12-28T00:00:00Z"},"StartingScore":10,"ScoreChange":3,"StartingTieBreaker":0,"TieBreakerChange":1,)"
      R"("PreviousPosition":4,"UpdatedPosition":3,"PreviousRank":"Silver","UpdatedRank":"Gold","RemainingGracePeriod":2,)"
      R"("DidWin":true,"GamesPlayed":9},"UpdatedLeaderboard":{"Status":"OK","Items":[{"Status":"OK","Position":1,)"
      R"("TolleranId":"q","DisplayName":"Q","Score":40,"Ranking":"Gold","GamesPlayed":12,"GamesWon":8,)"
      R"("GamesPlayedSinceReset":3,"TieBreakerValue":5}]}})",
      "ScoreSubmissionResponse");
  // The error reply extends the common one: both the general error code, as a number, and the
  // leaderboard's own code, by name, must survive the trip.
  RoundTrip<Boards::LeaderboardErrorResponse>(
      R"({"Status":"Error","HubErrorCode":15,"ErrorMessage":"m","HttpStatusCode":404,"LeaderboardErrorCode":"UserNotFound"})",
      "LeaderboardErrorResponse");
  RoundTrip<Orbix::Cloud::Shared::Application::UseCases::ServerVerifiesAppleIdentityTokenResult>(
      R"({"ValidToken":true,"AppleUserId":"a1","Email":"e@x.org","EmailVerified":true,"FullName":"F L","FirstName":"F","LastName":"L"})",
      "ServerVerifiesAppleIdentityTokenResult");
  RoundTrip<Orbix::Cloud::Shared::Application::UseCases::CreateKWSRecordResult>(R"({"KwsRecordId":7})", "CreateKWSRecordResult");

  // The ready-made exception fixes three values together: the HTTP status, the code and the
  // message text. Changing one of them in the factory fails here.
  const auto disabled = Boards::LeaderboardException::FeatureDisabled();
  EXPECT_EQ(disabled.HttpStatusCode, 503);
  EXPECT_EQ(disabled.ErrorCode, Boards::LeaderboardErrorCode::FeatureDisabled);
  EXPECT_EQ(disabled.ErrorMessage, "LEADERBOARD_FEATURE_DISABLED");
  const auto oauth = Wire::ReadWire<Orbix::Cloud::Shared::Application::UseCases::AppPollsOAuthResponseResult>(
      R"({"State":"s","AuthCode":"","Provider":3})");
  // An empty authorisation code means the sign-in has not succeeded, even when the state and the
  // provider are present. The provider is read from its number, 3.
  EXPECT_FALSE(oauth.Success());
  EXPECT_EQ(oauth.Provider, Values::LoginProviderOption::Facebook);
}

}  // namespace
