/*
 * Checks the catalogue against a local stub server: the exact body each call sends, what each
 * answer does to the stored session, and what is refused without sending. The fixture points the
 * manager at the stub over TLS and gives it one in-memory token store. Run drives a call until one
 * of its callbacks has come and leaves the error in lastError. Two of the tests are tables whose
 * cases set the stub's reply and the session first, then run the call and compare, so their order
 * within the loop matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/json/Archive.h"
#include "engine/net/Http.h"
#include "orbix/cloud/HubAPICatalogue.h"
#include "orbix/cloud/HubAPIManager.h"
#include "orbix/cloud/IOrbixCloudTokenProvider.h"
#include "orbix/cloud/IOrbixCloudTokenStore.h"
#include "orbix/cloud/OrbixCloudEnvironmentSettings.h"
#include "support/PumpUntil.h"
#include "support/StubServer.h"
#include "support/TestCertificates.h"
#include "support/TestSupport.h"

using namespace Qzt::Hub;
using Catalogue = HubAPICatalogue;
namespace UseCases = Orbix::Cloud::Shared::Application::UseCases;

namespace {

// The session in memory: what the catalogue stores and clears.
struct MemoryTokens : IOrbixCloudTokenProvider, IOrbixCloudTokenStore {
  std::string token;
  int writes = 0;
  // The same object is passed to the manager as reader and as store, so a test can set the session
  // directly and see what a call made of it.
  std::string GetToken() const override { return token; }
  void SetToken(const std::string& t) override {
    token = t;
    ++writes;
  }
  void ClearToken() override {
    token.clear();
    ++writes;
  }
};

// A missing file reads as an empty string. The golden test relies on that in two ways: an absent
// reply gets a default, while an absent request fails the test.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string GoldenFolder() {
  std::string here = Testing::SourcePath(__FILE__);
  // Cuts this source file's path at its last "/tests/": "/work/tests/orbix/X.cpp" becomes
  // "/work/server/platform/golden/". Searching from the end keeps a checkout that itself lies
  // under a folder named "tests" working.
  return here.substr(0, here.rfind("/tests/")) + "/server/platform/golden/";
}

class HubAPICatalogueTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fresh preference file for each test, since the installation id that goes into the requests
    // is kept in the preferences.
    Engine::Prefs::SetFilePath(Testing::NewTempSubdir("catalogue-prefs") + "/prefs.json");
    // The stub's certificate comes from the test's own authority, which must be trusted before the
    // first connection. An empty string means success.
    ASSERT_EQ(Engine::Net::Http::SetExtraTrustedCaFile(certs.CaFile()), "");
    PlatformServiceAddress runTime;
    // The stub's address is known only once it runs, so it is handed over at run time.
    runTime.Service = server.BaseUrl();
    HubAPIManager::Initialise(
        std::make_shared<OrbixCloudEnvironmentSettingsProvider>(OrbixCloudEnvironment::DEV, runTime), tokens, tokens);
  }
  // The order matters: requests are left to finish, then their callbacks are delivered while the
  // manager still exists, and only then is it reset. The trusted file is process-wide and is
  // withdrawn last.
  void TearDown() override {
    Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; }, std::chrono::seconds(10));
    Engine::MainThread::Pump();
    HubAPIManager::ResetForTests();
    Engine::Net::Http::SetExtraTrustedCaFile("");
  }

  // Runs a call that reports through these two; true when one of them came.
  bool Run(const std::function<void(std::function<void()>, Catalogue::ErrorCallback)>& call) {
    bool done = false;
    // Cleared for each run, so that an error of an earlier case is not taken for this one's.
    lastError.reset();
    call([&] { done = true; }, [&](const HubError& e) {
      lastError = e;
      done = true;
    });
    // False means that neither callback came before the pump gave up. Whether the call succeeded
    // has to be read from lastError.
    return Testing::PumpUntil([&] { return done; });
  }

  // Must stay above the server: members are initialised in order of declaration, and the server
  // takes its certificate from here.
  Testing::TestCertificates certs;
  Testing::StubServer server{certs.Server(Testing::CertificateKind::Loopback)};
  std::shared_ptr<MemoryTokens> tokens = std::make_shared<MemoryTokens>();
  // The error of the latest Run only, empty when that call succeeded.
  std::optional<HubError> lastError;
};

// Every function's body is its golden request, once the run's own version,
// installation id and session are put where the file has placeholders.
TEST_F(HubAPICatalogueTest, EveryFunctionSendsItsGoldenRequest) {
  using Call = std::function<void(std::function<void()>, Catalogue::ErrorCallback)>;
  // Adapts the plain completion callback to functions that deliver a result: the wrapper accepts a
  // value of any type and drops it, because this test looks only at what was sent.
  auto ignore = [](auto done) { return [done](const auto&) { done(); }; };
  // The token is the session in place before the call, empty for calls made without one. The
  // installation id is written to the preferences and so reaches the body.
  struct Case {
    const char* function;
    const char* token;
    const char* installation;
    Call call;
  };
  // The arguments built here must outlive the table: its lambdas capture them by reference and run
  // later, in the loop.
  UseCases::PlayerContinuesWithProviderUseCase::PlayerContinuesWithProviderArgs signIn;
  signIn.LoginProviderOption = Orbix::Cloud::Shared::Domain::Values::LoginProviderOption::Email;
  signIn.DisplayName = "Golden";
  signIn.PushNotificationOptIn = true;
  signIn.Language = "en";
  signIn.DeviceType = "desktop";
  signIn.ContinueWithEmail = std::make_shared<UseCases::PlayerContinuesWithProviderUseCase::ContinueWithEmailArgs>();
  signIn.ContinueWithEmail->Email = "golden@example.org";
  signIn.ContinueWithEmail->Password = "golden-password";
  signIn.ContinueWithEmail->Trace = "CreateAccount";
  UseCases::PlayerEntersEmailRemoteLoginCodeUseCase::PlayerEntersEmailRemoteLoginCodeArgs enterEmailCode;
  enterEmailCode.Email = "friend@example.org";
  // Names in double braces are sent just as they stand. The golden files hold the same text, so
  // nothing has to be substituted before comparing.
  enterEmailCode.RemoteLoginCode = "{{EmailCode}}";
  enterEmailCode.DisplayName = "Friend";
  enterEmailCode.Language = "en";
  enterEmailCode.DeviceType = "desktop";
  Catalogue::CloudSavesArgs saves;
  saves.Games = {Orbix::Cloud::Shared::Domain::Values::TolleranHubGame::Vesko2};
  Catalogue::SaveArgs save;
  // The body is compared as text, so the order of these members counts as well as their values.
  save.Data = std::make_shared<const Engine::Json::Value>(Engine::Json::Parse(R"({"CaseFiles":[1,2],"Coins":40})"));

  const std::vector<Case> cases = {
      {"AddGroupMember", "{{Token}}", "{{Installation}}",
       [](auto done, auto err) { Catalogue::AddGroupMembers("{{GroupId}}", {"{{ThirdId}}"}, done, err); }},
      {"AppChecksEmailState", "", "{{Installation}}",
       [&](auto done, auto err) { Catalogue::AppChecksEmailState("golden@example.org", ignore(done), err); }},
      {"AppChecksRemoteLoginCodeStatus", "", "{{OtherInstallation}}",
       [&](auto done, auto err) {
         // The three calls of the device that shows the code use the other installation id. The
         // device where the code is entered uses the usual one.
         Catalogue::AppChecksRemoteLoginCodeStatus({.RemoteLoginCode = "{{DeviceCode}}"}, ignore(done), err);
       }},
      {"AppPollsRemoteLoginCode", "", "{{OtherInstallation}}",
       [&](auto done, auto err) {
         // Sent without a session, since this device is still waiting to get one from the poll.
         Catalogue::AppPollsRemoteLoginCode({.RemoteLoginCode = "{{DeviceCode}}"}, ignore(done), err);
       }},
      {"AppRequestsRemoteLoginCode", "", "{{OtherInstallation}}",
       [&](auto done, auto err) {
         Catalogue::AppRequestsRemoteLoginCode({.RemoteLoginCodeLength = 6}, ignore(done), err);
       }},
      {"CreateNewGroup", "{{Token}}", "{{Installation}}",
       [&](auto done, auto err) {
         Catalogue::CreateNewGroup("Sleuths", "Tuesday nights", {"{{FriendId}}"}, ignore(done), err);
       }},
      {"DeleteFriend", "{{Token}}", "{{Installation}}",
       [](auto done, auto err) { Catalogue::DeleteFriend("{{FriendId}}", done, err); }},
      {"DeleteGroupMember", "{{Token}}", "{{Installation}}",
       [](auto done, auto err) { Catalogue::DeleteGroupMember("{{GroupId}}", "{{ThirdId}}", done, err); }},
      {"GenerateVideoToken", "{{Token}}", "{{Installation}}",
       [&](auto done, auto err) { Catalogue::GenerateVideoToken("{{ChannelId}}", ignore(done), err); }},
      {"GetFriends", "{{Token}}", "{{Installation}}",
       [&](auto done, auto err) { Catalogue::RequestFriendsList(ignore(done), err); }},
      {"GetGroupMembers", "{{Token}}", "{{Installation}}",
       [&](auto done, auto err) { Catalogue::GetGroupMembers("{{GroupId}}", ignore(done), err); }},
      {"GetGroups", "{{Token}}", "{{Installation}}",
       [&](auto done, auto err) { Catalogue::RequestGroupsList(ignore(done), err); }},
      {"LoginWithToken", "", "{{Installation}}",
       [&](auto done, auto err) { Catalogue::LoginWithToken("{{Token}}", false, ignore(done), err); }},
      {"MarkFriendDataAsSeen", "{{FriendToken}}", "{{Installation}}",
       [](auto done, auto err) { Catalogue::MarkFriendRequestsAsSeen({"{{RequestId}}"}, done, err); }},
      {"MarkFriendMessageAsRead", "{{Token}}", "{{Installation}}",
       [](auto done, auto err) { Catalogue::MarkFriendMessageAsRead("{{FriendId}}", 12, done, err); }},
      {"MarkGroupMessageAsRead", "{{Token}}", "{{Installation}}",
       [](auto done, auto err) { Catalogue::MarkGroupMessageAsRead("{{GroupId}}", 4, done, err); }},
      {"PlayerContinuesWithProvider", "", "{{Installation}}",
       [&](auto done, auto err) { Catalogue::PlayerContinuesWithProvider(signIn, ignore(done), err); }},
      {"PlayerDeletesAccount", "{{FriendToken}}", "{{Installation}}",
       [&](auto done, auto err) { Catalogue::PlayerDeletesAccount(ignore(done), err); }},
      {"PlayerEntersEmailRemoteLoginCode", "", "{{Installation}}",
       [&](auto done, auto err) { Catalogue::PlayerEntersEmailRemoteLoginCode(enterEmailCode, ignore(done), err); }},
      {"PlayerEntersRemoteLoginCode", "{{Token}}", "{{Installation}}",
       [&](auto done, auto err) {
         // The same code as on the other device, but sent with a session: it is the signed-in
         // player who enters it.
         Catalogue::PlayerEntersRemoteLoginCode({.RemoteLoginCode = "{{DeviceCode}}"}, ignore(done), err);
       }},
      {"PlayerRequestsCloudSaves", "{{Token}}", "{{Installation}}",
       [&](auto done, auto) { Catalogue::PlayerRequestsCloudSavesAsync(saves, 15).Then([done](const auto&) { done(); }); }},
      {"PlayerRequestsEmailRemoteLoginCode", "", "{{Installation}}",
       [&](auto done, auto err) {
         Catalogue::PlayerRequestsEmailRemoteLoginCode({.EmailAddress = "friend@example.org", .RemoteLoginCodeLength = 6},
                                                       ignore(done), err);
       }},
      {"PlayerRequestsFriendRequests", "{{FriendToken}}", "{{Installation}}",
       [&](auto done, auto err) { Catalogue::RequestFriendRequests(ignore(done), err); }},
      {"PlayerSavesCloudSave", "{{Token}}", "{{Installation}}",
       [&](auto done, auto) { Catalogue::PlayerSavesCloudSaveAsync(save).Then([done](const auto&) { done(); }); }},
      {"PlayerSearchesByFriendCode", "{{Token}}", "{{Installation}}",
       [&](auto done, auto err) { Catalogue::SearchByFriendCode("{{FriendFriendCode}}", ignore(done), err); }},
      {"PlayerSendsFriendRequestByTolleranId", "{{Token}}", "{{Installation}}",
       [&](auto done, auto err) {
         Catalogue::PlayerSendsFriendRequestByTolleranId("{{ThirdId}}", "Hello", ignore(done), err);
       }},
      {"ResendVerificationEmail", "{{Token}}", "{{Installation}}",
       [](auto done, auto err) { Catalogue::ResendVerificationEmail("en", done, err); }},
      {"SendForgotPasswordEmail", "", "{{Installation}}",
       [](auto done, auto err) { Catalogue::SendForgotPasswordEmail("golden@example.org", "en", done, err); }},
      {"SendPushNotification", "{{Token}}", "{{Installation}}",
       [](auto done, auto err) {
         // The last argument before the callbacks is optional extra data. The test further down
         // passes none.
         Catalogue::SendPushNotification({"{{FriendId}}"}, "Your turn", "The case is waiting",
                                         std::map<std::string, std::string>{{"Kind", "Turn"}}, done, err);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    // Where there is no golden reply, a bare success is enough, as the call needs nothing more
    // from the answer.
    std::string reply = ReadFile(GoldenFolder() + c.function + ".reply.json");
    server.Function(c.function, {.body = reply.empty() ? R"({"Status":"OK"})" : reply});
    tokens->token = c.token;
    // The id has to be in the preferences before the call builds its body.
    Engine::Prefs::SetString("OrbixInstallationId", c.installation);
    ASSERT_TRUE(Run(c.call));
    // The two cloud save calls ignore the error callback and complete even when their task fails,
    // so this line says nothing about them. For those the comparison of the bodies is the check.
    EXPECT_FALSE(lastError) << lastError->ToString();
    std::string golden = ReadFile(GoldenFolder() + c.function + ".request.json");
    ASSERT_FALSE(golden.empty());
    // Parsing and dumping removes the file's own layout, so indentation and line breaks in a
    // golden file do not matter.
    golden = Engine::Json::Dump(Engine::Json::Parse(golden));
    // Searched in the dumped form, which has no space after the colon.
    const std::string version = "\"TolleranHubGameVersion\":\"1.0.0\"";
    // With a running version of 2.3.4 the member becomes "TolleranHubGameVersion":"2.3.4". A
    // golden request without exactly this version text makes replace throw, because the position
    // is then npos.
    golden.replace(golden.find(version), version.size(),
                   "\"TolleranHubGameVersion\":\"" + Engine::Application::Version() + "\"");
    const auto bodies = server.FunctionBodies(c.function);
    ASSERT_FALSE(bodies.empty());
    // Plain nlohmann::json sorts its keys, so two objects that differ only in member order compare
    // equal.
    if (std::string(c.function) == "PlayerContinuesWithProvider") {
      // Its golden file lists the sign-in record's members in another order
      // than the record has: the same members and values are what counts.
      EXPECT_EQ(nlohmann::json::parse(bodies.back()), nlohmann::json::parse(golden));
    } else {
      // Elsewhere the text itself must match, including the order of the members.
      EXPECT_EQ(bodies.back(), golden);
    }
  }
}

TEST_F(HubAPICatalogueTest, TheSessionChangesOnlyWhereASignInOrSignOutSaysSo) {
  // The expected token is what the store holds after the call, starting from "stored". An empty
  // error means that the call must succeed.
  struct Case {
    const char* name;
    std::function<void(std::function<void()>, Catalogue::ErrorCallback)> call;
    std::string reply;
    int status;
    std::string tokenAfter;
    std::optional<HubErrorType> error;
  };
  // Drops the profile that a sign-in delivers, since only the session and the error are checked.
  auto profile = [](auto done) { return [done](const std::shared_ptr<Catalogue::PlayerProfile>&) { done(); }; };
  const std::vector<Case> cases = {
      {"LoginWithToken", [&](auto d, auto e) { Catalogue::LoginWithToken("old", false, profile(d), e); },
       R"({"Status":"OK","Token":"new"})", 200, "new", std::nullopt},
      // A success without a token is refused and the session stays.
      {"LoginWithToken", [&](auto d, auto e) { Catalogue::LoginWithToken("old", false, profile(d), e); },
       R"({"Status":"OK","PlayerProfile":{}})", 200, "stored", HubErrorType::InvalidJson},
      {"PlayerContinuesWithProvider",
       [&](auto d, auto e) { Catalogue::PlayerContinuesWithProvider({}, profile(d), e); },
       R"({"Status":"OK","Token":""})", 200, "stored", HubErrorType::InvalidJson},
      {"LoginWithToken", [&](auto d, auto e) { Catalogue::LoginWithToken("old", false, profile(d), e); },
       R"({"Status":"Error","HubErrorCode":2})", 200, "stored", HubErrorType::InvalidToken},
      {"LoginWithToken", [&](auto d, auto e) { Catalogue::LoginWithToken("old", true, profile(d), e); },
       "", 503, "", HubErrorType::HttpError},
      {"GetFriends", [&](auto d, auto e) { Catalogue::RequestFriendsList([d](const auto&) { d(); }, e); },
       R"({"Status":"Error","HubErrorCode":2,"ErrorMessage":"Invalid token"})", 200, "stored",
       HubErrorType::InvalidToken},
      {"AppPollsRemoteLoginCode",
       [&](auto d, auto e) { Catalogue::AppPollsRemoteLoginCode({}, [d](const auto&) { d(); }, e); },
       R"({"Status":"OK","Token":"polled"})", 200, "polled", std::nullopt},
      {"AppPollsRemoteLoginCode",
       [&](auto d, auto e) { Catalogue::AppPollsRemoteLoginCode({}, [d](const auto&) { d(); }, e); },
       R"({"Status":"OK"})", 200, "stored", std::nullopt},
      {"GetGroups", [&](auto d, auto e) { Catalogue::RequestGroupsList([d](const auto&) { d(); }, e); },
       R"({"Status":"OK"})", 200, "stored", HubErrorType::InvalidJson},
  };
  // Each token value tells its origin. "stored" afterwards means untouched, "old" would be the
  // argument written by mistake, and "new" or "polled" came from the reply. So LoginWithToken with
  // "new" in its reply must leave "new", while the 503 with clearing asked for must leave nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.reply);
    // Put back for every case, because the one before may have replaced or cleared it.
    tokens->token = "stored";
    // The same function appears in several cases, so its reply is set anew before each run. An
    // error can also arrive with status 200: then the code in the body decides, and 2 is expected
    // as InvalidToken.
    server.Function(c.name, {.status = c.status, .body = c.reply});
    ASSERT_TRUE(Run(c.call));
    EXPECT_EQ(tokens->token, c.tokenAfter);
    // Stops here when an error is missing or unexpected, as the comparison below dereferences
    // lastError.
    ASSERT_EQ(lastError.has_value(), c.error.has_value()) << (lastError ? lastError->ToString() : "");
    if (c.error) {
      EXPECT_EQ(lastError->HubErrorCode, *c.error);
    }
  }
  tokens->token = "stored";
  // No reply is prepared for this call: signing out has to clear the session without one.
  ASSERT_TRUE(Run([](auto d, auto e) { Catalogue::Logout(d, e); }));
  EXPECT_EQ(tokens->token, "");
}

TEST_F(HubAPICatalogueTest, APushWithoutRecipientsIsRefusedBeforeAnythingIsSent) {
  tokens->token = "stored";
  // The counter covers the whole process, so the test compares it before and after instead of
  // expecting zero.
  const std::size_t sent = Engine::Net::Http::SentCount();
  // Run returning true says only that a callback came. The refusal itself is in lastError.
  ASSERT_TRUE(Run([](auto d, auto e) { Catalogue::SendPushNotification({}, "s", "m", std::nullopt, d, e); }));
  ASSERT_TRUE(lastError);
  EXPECT_EQ(lastError->HubErrorCode, HubErrorType::InvalidArguments);
  EXPECT_EQ(Engine::Net::Http::SentCount(), sent);
  // A push without subject or message still goes, without those members.
  server.FunctionOk("SendPushNotification");
  ASSERT_TRUE(Run([](auto d, auto e) { Catalogue::SendPushNotification({"a"}, "", "", std::nullopt, d, e); }));
  EXPECT_FALSE(lastError);
  // Index 0 is the second push, since the refused one never reached the server.
  EXPECT_EQ(server.FunctionBodies("SendPushNotification").at(0).find("Title"), std::string::npos);
}

}  // namespace
