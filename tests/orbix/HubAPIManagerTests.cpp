/*
 * Runs HubAPIManager against a local HTTPS stub server and checks both the bytes sent and the
 * outcome handed back. The fixture points process-wide state (preferences, extra trusted CA,
 * service address) at test values before a test, then lets transfers drain before resetting the
 * manager. Start issues a request whose callbacks fill a shared Outcome, and Call also pumps the
 * main thread until that outcome is done. Two more suites need no server: one masks secrets in
 * reply text, the other reads the service address from environment variables.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/TaskTimers.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/json/Archive.h"
#include "engine/net/Http.h"
#include "engine/runtime/Time.h"
#include "orbix/WireSignIn.h"
#include "orbix/cloud/DeviceInfo.h"
#include "orbix/cloud/HubAPIManager.h"
#include "orbix/cloud/HubReply.h"
#include "orbix/cloud/IOrbixCloudTokenProvider.h"
#include "orbix/cloud/OrbixCloudEnvironmentSettings.h"
#include "support/PumpUntil.h"
#include "support/StubServer.h"
#include "support/TestCertificates.h"
#include "support/TestSupport.h"

using namespace Qzt::Hub;
using Engine::Json::Value;

namespace {

// Written to the preferences by SetUp and expected back in request bodies through Common(), so
// both sides must use this one constant.
constexpr const char* kInstallation = "0123456789abcdef0123456789abcdef";

// Tests change token after Initialise. While it stays empty, a call that needs sign-in fails as
// not logged in.
struct FakeTokenProvider : IOrbixCloudTokenProvider {
  std::string token;
  std::string GetToken() const override { return token; }
};

// Exactly one of body and error should be filled, by the success or the failure callback. The
// callbacks counter exposes a request that answers twice, which done alone would hide.
struct Outcome {
  bool done = false;
  std::optional<std::string> body;
  std::optional<HubError> error;
  int callbacks = 0;
};

class HubAPIManagerTest : public ::testing::Test {
protected:
  // The preferences path is set before the installation id is written, so the id lands in this
  // test's own temporary file. The CA call returns an empty string on success, and the https
  // requests to the stub server depend on that trust.
  void SetUp() override {
    Engine::Prefs::SetFilePath(Testing::NewTempSubdir("hub-prefs") + "/prefs.json");
    Engine::Prefs::SetString("OrbixInstallationId", kInstallation);
    ASSERT_EQ(Engine::Net::Http::SetExtraTrustedCaFile(certs.CaFile()), "");
    UseService(server.BaseUrl());
  }
  // Order matters here: transfers still running get up to ten seconds to end, one more pump runs
  // what they queued for the main thread, and only then is the manager reset. Manual time is
  // turned off here rather than in the test that turns it on, because a failed ASSERT leaves a
  // test body early.
  void TearDown() override {
    Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; }, std::chrono::seconds(10));
    Engine::MainThread::Pump();
    HubAPIManager::ResetForTests();
    Engine::Net::Http::SetExtraTrustedCaFile("");
    Engine::Time::UseManualRealtime(false);
  }

  // SetUp calls this with the stub server's address, and a test may call it again to replace that
  // address. Pass the bare service address without the function path; a call to GetFriends then
  // arrives at /api/GetFriends.
  void UseService(const std::string& address) {
    PlatformServiceAddress runTime;
    runTime.Service = address;
    HubAPIManager::Initialise(
        std::make_shared<OrbixCloudEnvironmentSettingsProvider>(OrbixCloudEnvironment::DEV, runTime), tokens, nullptr);
  }

  // Starts the call; the outcome fills in as the main thread is pumped.
  std::shared_ptr<Outcome> Start(const std::string& function, Value args = nullptr, bool signedIn = false,
                                 int timeout = 15) {
    // Both callbacks hold a copy of this shared pointer, so one that fires during TearDown still
    // writes to a live object after the test body has returned.
    auto outcome = std::make_shared<Outcome>();
    HubAPIManager::SendRequest(
        function, std::move(args),
        [outcome](const std::string& body) {
          outcome->body = body;
          outcome->done = true;
          ++outcome->callbacks;
        },
        [outcome](const HubError& error) {
          outcome->error = error;
          outcome->done = true;
          ++outcome->callbacks;
        },
        signedIn, timeout);
    // The outcome may already be done at this point: a signed-out call fails before SendRequest
    // returns.
    return outcome;
  }
  // Waits with EXPECT_TRUE because the fatal ASSERT macros need a function returning void. If the
  // call never ends, the unfinished outcome is still returned, so callers check body or error
  // before using it.
  std::shared_ptr<Outcome> Call(const std::string& function, Value args = nullptr, bool signedIn = false) {
    auto outcome = Start(function, std::move(args), signedIn);
    EXPECT_TRUE(Testing::PumpUntil([&] { return outcome->done; })) << function << " never ended";
    return outcome;
  }

  // Must stay declared before server, whose initialiser takes its certificate from here; members
  // are initialised in declaration order.
  Testing::TestCertificates certs;
  Testing::StubServer server{certs.Server(Testing::CertificateKind::Loopback)};
  // UseService hands this same object to the manager each time, so setting tokens->token in a test
  // needs no second Initialise.
  std::shared_ptr<FakeTokenProvider> tokens = std::make_shared<FakeTokenProvider>();
};

// Yields the members without braces or a trailing comma, so a test can wrap them alone or place
// its own arguments in front. Bodies are compared as text, which makes the member order and the
// absence of spaces part of the check.
std::string Common() {
  return std::string(R"("TolleranHubClientVersion":0,"TolleranHubGame":"Vesko2","TolleranHubGameVersion":")") +
         Engine::Application::Version() + R"(","DevicePlatform":"Linux_Standalone","OrbixInstallationId":")" +
         kInstallation + "\"";
}

TEST_F(HubAPIManagerTest, NullArgumentsSendExactlyTheFiveCommonMembersAsCompactJson) {
  // The fragment is placed after "Status":"OK" in the scripted reply, which is why the expected
  // body below has both members.
  server.FunctionOk("GetFriends", R"("Friends":[])");
  auto outcome = Call("GetFriends");
  ASSERT_TRUE(outcome->body) << outcome->error->ToString();
  // The success callback receives the entire reply text, Status included, not just the payload.
  EXPECT_EQ(*outcome->body, R"({"Status":"OK","Friends":[]})");
  ASSERT_EQ(server.RequestCount(), 1u);
  const auto sent = server.Requests()[0];
  EXPECT_EQ(sent.path, "/api/GetFriends");
  EXPECT_EQ(sent.Header("Content-Type"), "application/json");
  EXPECT_EQ(sent.body, "{" + Common() + "}");
  EXPECT_EQ(outcome->callbacks, 1);
}

// Arguments are written in insertion order with the common members after them. The caller's Token
// value is replaced in its own slot, so the session token comes second here, behind Zeta. Missing
// is dropped with a logged warning.
TEST_F(HubAPIManagerTest, ArgumentsKeepTheirOrderTheTokenItsPlaceAndNullsStayHome) {
  server.FunctionOk("AddFriend");
  tokens->token = "session-token";
  Orbix::Cloud::Shared::Domain::Values::LoginProviderOption option{};
  Value args = Value::object();
  args["Zeta"] = 1;
  args["Token"] = "the caller's";
  args["Missing"] = nullptr;
  // Nulls are removed at every depth tried here: Gone vanishes from the nested object and also
  // from the object inside the list, so [{"Gone":null,"N":2}] is sent as [{"N":2}].
  args["Nested"] = Value::parse(R"({"Keep":true,"Gone":null,"List":[{"Gone":null,"N":2}]})");
  args["Option"] = HubArg(option);
  Testing::LogCapture log;
  auto outcome = Call("AddFriend", std::move(args), true);
  ASSERT_TRUE(outcome->body);
  // The name is looked up from the enum, so the test does not depend on which provider the zero
  // value stands for.
  const std::string optionName = Engine::Json::EnumToString(option);
  EXPECT_EQ(server.FunctionBodies("AddFriend").at(0),
            R"({"Zeta":1,"Token":"session-token","Nested":{"Keep":true,"List":[{"N":2}]},"Option":")" + optionName +
                "\"," + Common() + "}");
  EXPECT_TRUE(log.Contains("HubAPIManager: WARNING - In call to [AddFriend], [Missing] is null (not sending arg to server)"));
  EXPECT_FALSE(log.Contains("session-token"));
}

TEST_F(HubAPIManagerTest, SignedOutCallsFailAtOnceWithoutSendingAnything) {
  // The fixture does not reset this counter, so the test compares against a starting value instead
  // of zero.
  const std::size_t sent = Engine::Net::Http::SentCount();
  // Start is used instead of Call because the failure has to arrive without any pumping of the
  // main thread.
  auto outcome = Start("GetFriends", nullptr, true);
  ASSERT_TRUE(outcome->error);  // before SendRequest returned
  EXPECT_EQ(outcome->error->HubErrorCode, HubErrorType::NotLoggedIntoOrbix);
  EXPECT_EQ(outcome->error->ErrorMessage, "Not logged into Orbix");
  EXPECT_TRUE(HubAPIManager::CurrentActiveRequests().empty());
  HubAPIManager::SendRequest("GetFriends", nullptr, nullptr, nullptr, true, 15);  // no callback: nothing at all
  Engine::MainThread::Pump();
  EXPECT_EQ(Engine::Net::Http::SentCount(), sent);
  EXPECT_EQ(server.RequestCount(), 0u);
}

// Each case name doubles as the function name on the stub server, so all the replies can be
// scripted up front and then called one after another.
TEST_F(HubAPIManagerTest, EveryKindOfReplyEndsInItsOwnOutcome) {
  struct Case {
    const char* name;
    Testing::StubFunction reply;
    HubErrorType code;
    std::string message;
  };
  // The HTTP status is judged before the body: the 500 reply carries a well-formed error with code
  // 15, yet ends as HttpError. A body must be one complete JSON object, so an array or trailing
  // text is InvalidJson and is quoted in the message. Status has to be exactly "OK"; with "ok" or
  // no Status the reply is taken as an error whose absent fields leave code OK and an empty
  // message. A code may come as a name or as a number, 11 being NotLoggedIntoOrbix.
  const std::vector<Case> cases = {
      {"ServerFault", {.status = 500, .body = R"({"Status":"Error","HubErrorCode":15,"ErrorMessage":"x"})"},
       HubErrorType::HttpError, "Http Error"},
      {"Empty", {.body = ""}, HubErrorType::InvalidJson, "Returned Json is invalid: []"},
      {"Html", {.body = "<html>hi</html>", .contentType = "text/html"}, HubErrorType::InvalidJson,
       "Returned Json is invalid: [<html>hi</html>]"},
      {"Array", {.body = R"([{"Status":"OK"}])"}, HubErrorType::InvalidJson,
       R"(Returned Json is invalid: [[{"Status":"OK"}]])"},
      {"Trailing", {.body = R"({"Status":"OK"} more)"}, HubErrorType::InvalidJson,
       R"(Returned Json is invalid: [{"Status":"OK"} more])"},
      {"LowerCaseOk", {.body = R"({"Status":"ok"})"}, HubErrorType::OK, ""},
      {"NoStatus", {.body = R"({"Friends":[]})"}, HubErrorType::OK, ""},
      {"CodeByName", {.body = R"({"Status":"Error","HubErrorCode":"NotLoggedIntoOrbix","ErrorMessage":"m"})"},
       HubErrorType::NotLoggedIntoOrbix, "m"},
      {"CodeByNumber", {.body = R"({"Status":"Error","HubErrorCode":11,"ErrorMessage":"m"})"},
       HubErrorType::NotLoggedIntoOrbix, "m"},
      {"Dropped", {.drop = true}, HubErrorType::NetworkError, "Network Error"},
  };
  for (const Case& c : cases) server.Function(c.name, c.reply);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto outcome = Call(c.name);
    // A reply wrongly taken as success prints its body here.
    ASSERT_TRUE(outcome->error) << *outcome->body;
    EXPECT_EQ(outcome->error->HubErrorCode, c.code);
    EXPECT_EQ(outcome->error->ErrorMessage, c.message);
    EXPECT_EQ(outcome->callbacks, 1);
    EXPECT_TRUE(HubAPIManager::CurrentActiveRequests().empty());
  }
  SCOPED_TRACE("unscripted: 404");
  // The stub answers a function it has no script for with 404, which must map to the same code as
  // the 500 above.
  auto missing = Call("NoSuchFunction");
  ASSERT_TRUE(missing->error);
  EXPECT_EQ(missing->error->HubErrorCode, HubErrorType::HttpError);
}

TEST_F(HubAPIManagerTest, ARefusedConnectionIsANetworkError) {
  Testing::RefusingPort refusing;
  // Replaces the address set by SetUp, so the call fails while connecting. The Dropped case above
  // covers a server that was reached.
  UseService("https://127.0.0.1:" + std::to_string(refusing.Port()));
  auto outcome = Call("GetFriends");
  ASSERT_TRUE(outcome->error);
  EXPECT_EQ(outcome->error->HubErrorCode, HubErrorType::NetworkError);
  EXPECT_TRUE(HubAPIManager::CurrentActiveRequests().empty());
}

TEST_F(HubAPIManagerTest, AReplyLaterThanTheTimeOutOnTheEngineClockIsANetworkError) {
  // Manual time has to be on before the call starts, so that its time-out is measured on the clock
  // this test moves.
  Engine::Time::UseManualRealtime(true);
  // The delay is far longer than the ten real seconds the test waits below, so the outcome can
  // only come from the time-out.
  server.Function("Slow", {.body = R"({"Status":"OK"})", .delay = std::chrono::seconds(60)});
  auto outcome = Start("Slow");
  // Waiting until the server has the request makes sure the clock moves while a call is truly in
  // flight.
  ASSERT_TRUE(server.WaitForRequests(1));
  // 14.5 s is just short of Start's default of 15 s, so the call must still be pending and listed
  // as active.
  Engine::Time::AdvanceRealtime(14.5);
  Engine::MainThread::Pump();
  EXPECT_FALSE(outcome->done);
  EXPECT_EQ(HubAPIManager::CurrentActiveRequests(), std::vector<std::string>{"Slow"});
  // 14.5 + 0.5 is exactly 15, so reaching the limit is enough to end the call.
  Engine::Time::AdvanceRealtime(0.5);
  ASSERT_TRUE(Testing::PumpUntil([&] { return outcome->done; }, std::chrono::seconds(10)));
  ASSERT_TRUE(outcome->error);
  EXPECT_EQ(outcome->error->HubErrorCode, HubErrorType::NetworkError);
  EXPECT_TRUE(HubAPIManager::CurrentActiveRequests().empty());
  // The time-out's own timer must be gone as well once the call has ended.
  EXPECT_EQ(Engine::TaskTimers::Count(), 0u);
}

TEST_F(HubAPIManagerTest, ASecondCallInFlightWarnsAndStillGoes) {
  // The delay keeps the first call unanswered while the second one starts.
  server.Function("Twice", {.body = R"({"Status":"OK"})", .delay = std::chrono::milliseconds(300)});
  Testing::LogCapture log;
  auto first = Start("Twice");
  auto second = Start("Twice");
  // The active list holds one entry per call, not per name, so a repeated function appears twice
  // and each ending removes just one.
  EXPECT_EQ(HubAPIManager::CurrentActiveRequests(), (std::vector<std::string>{"Twice", "Twice"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                           "Warning: [Twice] is being called while there is already an active request"));
  ASSERT_TRUE(Testing::PumpUntil([&] { return first->done && second->done; }));
  EXPECT_TRUE(first->body && second->body);
  EXPECT_EQ(server.FunctionBodies("Twice").size(), 2u);
  EXPECT_TRUE(HubAPIManager::CurrentActiveRequests().empty());
}

TEST_F(HubAPIManagerTest, WithoutAServiceEveryCallIsOfflineWithOneWarningAndNothingSent) {
  UseService("");
  // Capturing starts after UseService, so the single warning counted below comes from the two
  // calls: the first logs it and the second stays quiet.
  Testing::LogCapture log;
  const std::size_t sent = Engine::Net::Http::SentCount();
  auto first = Call("GetFriends");
  auto second = Call("GetGroups");
  for (const auto& outcome : {first, second}) {
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->HubErrorCode, HubErrorType::NetworkError);
  }
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
  EXPECT_EQ(Engine::Net::Http::SentCount(), sent);
  EXPECT_TRUE(HubAPIManager::CurrentActiveRequests().empty());
}

// The trailing word makes the JSON invalid, so the reply text is quoted in the error message and
// has to be masked first. HubErrorCode stays readable, although its value is "InvalidToken",
// because masking goes by member name.
TEST_F(HubAPIManagerTest, AnInvalidSignInReplyShowsNeitherItsTokenNorMoreThanOneKilobyte) {
  const std::string padding(3000, 'x');
  server.Function("PlayerContinuesWithProvider",
                  {.body = R"({"Status":"OK","Token":"tok-secret","Password" : "pw-secret","LoginCode":"123456",)"
                           R"("HubErrorCode":"InvalidToken","Pad":")" + padding + R"("} trailing)"});
  Testing::LogCapture log;
  auto outcome = Call("PlayerContinuesWithProvider");
  ASSERT_TRUE(outcome->error);
  EXPECT_EQ(outcome->error->HubErrorCode, HubErrorType::InvalidJson);
  const std::string& m = outcome->error->ErrorMessage;
  // rfind with position 0 can match only at the start, so a result of 0 means the message begins
  // with this text.
  EXPECT_EQ(m.rfind(R"(Returned Json is invalid: [{"Status":"OK","Token":"***","Password" : "***","LoginCode":"***",)"
                    R"("HubErrorCode":"InvalidToken",)", 0), 0u) << m;
  // The limit of 1024 applies to the quoted text alone; the fixed wording and the brackets come on
  // top.
  EXPECT_EQ(m.size(), std::string("Returned Json is invalid: []").size() + 1024);
  for (const char* secret : {"tok-secret", "pw-secret", "123456"}) EXPECT_FALSE(log.Contains(secret)) << secret;
}

// RedactReplyBody has to work on text that does not parse, since it serves invalid replies. It
// masks a string value that follows a secret's name and a colon, whatever the letter case of the
// name. Names in a list, a number such as "Code":7 and a name cut off in the middle are left
// alone.
TEST(HubReplyRedaction, SecretsAreHiddenWhereverTheTextBreaksOff) {
  struct Case {
    std::string body;
    std::string shown;
  };
  // An escaped quote does not end a value, so a\"b is masked whole, and a value cut off by the end
  // of the text is masked to that end and closed. In the nested Token case the first value ends at
  // the quote that opens the second name, so that quote serves both and the output reads
  // "***"Token":"***". The last body is 1025 bytes; cutting at 1024 would split the two-byte
  // character, so 1023 remain.
  const std::vector<Case> cases = {
      {R"({"token":"a\"b","x":1})", R"({"token":"***","x":1})"},
      {R"({"SessionToken":"abc)", R"({"SessionToken":"***")"},
      {R"(["Token","Password"])", R"(["Token","Password"])"},
      {R"({"FriendCode": "F-1", "Code":7})", R"({"FriendCode": "***", "Code":7})"},
      {R"({"Token)", R"({"Token)"},
      // An unclosed value must not hide the next secret from the scan.
      {R"({"Token":"a{"Token":"b"})", R"({"Token":"***"Token":"***"})"},
      {R"({"x":"y {"Password":"p"})", R"({"x":"y {"Password":"***"})"},
      {"\"", "\""},
      {std::string(1023, 'a') + "\xC3\xA9", std::string(1023, 'a')},  // no half character
  };
  for (const Case& c : cases) EXPECT_EQ(RedactReplyBody(c.body), c.shown) << c.body;
}

// Trailing slashes are removed, and an empty catalogue setting falls back to the service address
// plus /catalogue. An http address is refused with one logged error and leaves all three results
// empty, while an unset service gives the same empty results silently.
TEST(PlatformServiceAddressTest, TheServiceMustBeHttpsAndTheCatalogueFollowsIt) {
  struct Case {
    const char* service;
    const char* catalogue;
    std::string wantService, wantCatalogue, wantBase;
  };
  const Case cases[] = {
      {"https://127.0.0.1:9/", "", "https://127.0.0.1:9", "https://127.0.0.1:9/catalogue", "https://127.0.0.1:9/api/"},
      {"https://h", "https://bucket/root/", "https://h", "https://bucket/root", "https://h/api/"},
      {"http://127.0.0.1:9", "", "", "", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    ::setenv(kPlatformServiceEnvironment, c.service, 1);
    ::setenv(kPlatformCatalogueRootEnvironment, c.catalogue, 1);
    // Created anew for each case, so the error count below starts at zero.
    Testing::LogCapture log;
    const PlatformServiceAddress a = PlatformServiceAddress::FromRunTime();
    EXPECT_EQ(a.Service, c.wantService);
    EXPECT_EQ(a.CatalogueRoot, c.wantCatalogue);
    EXPECT_EQ(a.FunctionBaseUrl(), c.wantBase);
    // The colon matters: "http:" does not match an address that starts with "https:".
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), std::string(c.service).starts_with("http:") ? 1 : 0);
  }
  ::unsetenv(kPlatformServiceEnvironment);
  ::unsetenv(kPlatformCatalogueRootEnvironment);
}

}  // namespace
