/*
 * Drives the catalogue through one long scenario against a running platform service, where later
 * calls depend on what earlier ones left there: two accounts, a friend request, a group and a
 * login code. RunCall turns each asynchronous call into a blocking one and hands back its error.
 * The session lives in a shared in-memory store, which the test overwrites to act as one player or
 * the other. At the end the service is stopped, to check what sign-in and sign-out do without it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/async/MainThread.h"
#include "engine/core/Prefs.h"
#include "engine/net/Http.h"
#include "orbix/cloud/HubAPICatalogue.h"
#include "orbix/cloud/HubAPIManager.h"
#include "orbix/cloud/IOrbixCloudTokenProvider.h"
#include "orbix/cloud/IOrbixCloudTokenStore.h"
#include "orbix/cloud/OrbixCloudEnvironmentSettings.h"
#include "support/PlatformService.h"
#include "support/PumpUntil.h"
#include "support/TestSupport.h"

using namespace Qzt::Hub;
using Catalogue = HubAPICatalogue;
namespace UseCases = Orbix::Cloud::Shared::Application::UseCases;
namespace Values = Orbix::Cloud::Shared::Domain::Values;

namespace {

// Reader and store in one object, so a token that a sign-in stores is the one the next call sends.
// It is therefore handed to the manager twice.
struct MemoryTokens : IOrbixCloudTokenProvider, IOrbixCloudTokenStore {
  std::string token;
  std::string GetToken() const override { return token; }
  void SetToken(const std::string& t) override { token = t; }
  void ClearToken() override { token.clear(); }
};

// Runs one catalogue call to its end; the error, if any.
std::optional<HubError> RunCall(const std::function<void(std::function<void()>, Catalogue::ErrorCallback)>& call) {
  bool done = false;
  std::optional<HubError> error;
  // Either callback ends the wait. A call that reports an error and then also completes keeps its
  // error, because completing does not clear it.
  call([&] { done = true; }, [&](const HubError& e) {
    error = e;
    done = true;
  });
  // A timeout is recorded here as a failure of its own, since the returned error is then empty and
  // would look like success.
  EXPECT_TRUE(Testing::PumpUntil([&] { return done; })) << "the call never ended";
  return error;
}

// The loop makes the macro a single statement. Callers wrap their lambda in extra parentheses, or
// the commas in it would split the macro's argument. The error is dereferenced only when the
// expectation fails, which is when there is one.
#define EXPECT_NO_HUB_ERROR(call)                                      \
  do {                                                                 \
    const auto hubError = RunCall(call);                                 \
    EXPECT_FALSE(hubError) << #call << ": " << hubError->ToString();   \
  } while (false)

// Creates an account and, as a side effect, leaves its session in the token store. A second
// sign-up replaces that session, so the caller has to copy the token in between. The result is
// null when the call failed.
std::shared_ptr<Values::PlayerProfile> SignUp(const std::string& email, const std::string& name) {
  UseCases::PlayerContinuesWithProviderUseCase::PlayerContinuesWithProviderArgs args;
  args.LoginProviderOption = Values::LoginProviderOption::Email;
  args.DisplayName = name;
  args.Language = "en";
  args.DeviceType = "Linux_Standalone";
  args.ContinueWithEmail = std::make_shared<UseCases::PlayerContinuesWithProviderUseCase::ContinueWithEmailArgs>();
  args.ContinueWithEmail->Email = email;
  args.ContinueWithEmail->Password = "long enough password";
  args.ContinueWithEmail->Trace = "CreateAccount";
  std::shared_ptr<Values::PlayerProfile> profile;
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) {
    // The completion callback is captured by value, as the answer arrives after the outer lambda
    // has returned. The locals can be captured by reference because RunCall waits for the answer.
    Catalogue::PlayerContinuesWithProvider(args, [&, d](const auto& p) { profile = p; d(); }, e);
  }));
  return profile;
}

TEST(HubAPICatalogueService, EveryFunctionIsAnsweredByTheServiceAndReadIntoItsResult) {
  Testing::PlatformService service;
  if (!service.SkipReason().empty()) GTEST_SKIP() << service.SkipReason();
  ASSERT_TRUE(service.IsRunning()) << service.FailureReason();
  Engine::Prefs::SetFilePath(Testing::NewTempSubdir("service-prefs") + "/prefs.json");
  // An empty string means that the file was accepted. This has to happen before the first request,
  // or the service's certificate would not be trusted.
  ASSERT_EQ(Engine::Net::Http::SetExtraTrustedCaFile(service.CaFile()), "");
  auto tokens = std::make_shared<MemoryTokens>();
  PlatformServiceAddress address;
  address.Service = service.Url();
  HubAPIManager::Initialise(std::make_shared<OrbixCloudEnvironmentSettingsProvider>(OrbixCloudEnvironment::DEV, address),
                            tokens, tokens);

  // The friend signs up first, so that the player's session is the current one for the calls that
  // follow.
  const auto friendProfile = SignUp("friend@example.org", "Friend");
  const std::string friendToken = tokens->token;
  const auto profile = SignUp("player@example.org", "Player");
  const std::string token = tokens->token;
  // Both profiles are dereferenced below, so a failed sign-up has to stop the test here.
  ASSERT_TRUE(profile && friendProfile);
  ASSERT_EQ(token.size(), 64u);
  ASSERT_NE(token, friendToken);

  Catalogue::EmailState state;
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) {
    Catalogue::AppChecksEmailState("friend@example.org", [&, d](const auto& r) { state = r; d(); }, e);
  }));
  EXPECT_TRUE(state.AccountExists);
  EXPECT_EQ(state.DisplayName, "Friend");

  // The second argument says whether a failed sign-in clears the session. Here the sign-in
  // succeeds and the stored token stays the same.
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) { Catalogue::LoginWithToken(token, false, [d](const auto&) { d(); }, e); }));
  EXPECT_EQ(tokens->token, token);

  std::shared_ptr<Values::FriendSummaryList> found;
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) {
    Catalogue::SearchByFriendCode(friendProfile->FriendCode, [&, d](const auto& r) { found = r; d(); }, e);
  }));
  EXPECT_TRUE(found);
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) {
    // This request is what the friend finds waiting near the end of the test.
    Catalogue::PlayerSendsFriendRequestByTolleranId(friendProfile->TolleranId, "Hello", [d](const auto&) { d(); }, e);
  }));
  nlohmann::ordered_json friends;
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) { Catalogue::RequestFriendsList([&, d](const auto& r) { friends = r; d(); }, e); }));
  std::string groupId;
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) {
    // No members are named, so the group holds just its creator: one group in the list and one
    // member below.
    Catalogue::CreateNewGroup("Sleuths", "Tuesday nights", {}, [&, d](const std::string& id) { groupId = id; d(); }, e);
  }));
  EXPECT_FALSE(groupId.empty());
  nlohmann::ordered_json groups;
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) { Catalogue::RequestGroupsList([&, d](const auto& r) { groups = r; d(); }, e); }));
  EXPECT_EQ(groups.size(), 1u);
  std::vector<Catalogue::PublicProfileSummaryData> members;
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) {
    Catalogue::GetGroupMembers(groupId, [&, d](const auto& r) { members = r; d(); }, e);
  }));
  EXPECT_EQ(members.size(), 1u);
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) { Catalogue::MarkGroupMessageAsRead(groupId, 0, d, e); }));
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) { Catalogue::RegisterPushNotificationToken("push-token", d, e); }));
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) { Catalogue::ResendVerificationEmail("en", d, e); }));
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) { Catalogue::SendForgotPasswordEmail("player@example.org", "en", d, e); }));

  Catalogue::SaveArgs save;
  save.Data = std::make_shared<const Engine::Json::Value>(Engine::Json::Parse(R"({"Coins":40})"));
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) {
    // Saves report through a task and not through the two callbacks, so a faulted task is
    // translated into an error. Calling both is harmless, since RunCall keeps the error.
    Catalogue::PlayerSavesCloudSaveAsync(save).Then([d, e](const Engine::Task<Catalogue::SaveResult>& t) {
      if (t.IsFaulted()) e(HubError{HubErrorType::ServerError, "the save task failed"});
      d();
    });
  }));
  Catalogue::CloudSavesArgs read;
  read.Games = {Values::TolleranHubGame::Vesko2};
  Catalogue::CloudSavesResult saves;
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) {
    Catalogue::PlayerRequestsCloudSavesAsync(read, 15).Then([&, d, e](const Engine::Task<Catalogue::CloudSavesResult>& t) {
      // The result is read only from a task that did not fail.
      if (t.IsFaulted()) e(HubError{HubErrorType::ServerError, "the read task failed"});
      else saves = t.Result();
      d();
    });
  }));

  // A code shown on another device, entered here, polled there: the poll stores its session.
  Catalogue::RequestCodeResult code;
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) {
    Catalogue::AppRequestsRemoteLoginCode({.RemoteLoginCodeLength = 6}, [&, d](const auto& r) { code = r; d(); }, e);
  }));
  // The next three calls dereference the code.
  ASSERT_TRUE(code.Code);
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) {
    // Asked before anyone has entered the code: a code still waiting is an answer, not an error.
    Catalogue::AppChecksRemoteLoginCodeStatus({.RemoteLoginCode = code.Code->LoginCode}, [d](const auto&) { d(); }, e);
  }));
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) {
    Catalogue::PlayerEntersRemoteLoginCode({.RemoteLoginCode = code.Code->LoginCode}, [d](const auto&) { d(); }, e);
  }));
  // The code was entered with the player's session. Clearing it now means that a token found after
  // the poll can only have come from the poll.
  tokens->token.clear();
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) {
    Catalogue::AppPollsRemoteLoginCode({.RemoteLoginCode = code.Code->LoginCode}, [d](const auto&) { d(); }, e);
  }));
  EXPECT_FALSE(tokens->token.empty()) << "the poll's session was not stored";

  // From here on the test acts as the friend, who received the player's request and whose account
  // is the one deleted.
  tokens->token = friendToken;
  Catalogue::FriendRequests requests;
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) { Catalogue::RequestFriendRequests([&, d](const auto& r) { requests = r; d(); }, e); }));
  EXPECT_EQ(requests.FriendRequests.size(), 1u);
  Catalogue::DeletedAccount deleted;
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) { Catalogue::PlayerDeletesAccount([&, d](const auto& r) { deleted = r; d(); }, e); }));
  EXPECT_TRUE(deleted.AccountDeleted);

  // Offline: a failed token sign-in keeps or clears the session as asked; Logout needs no service.
  service.Stop();
  // The poll and the switch to the friend changed the session, so the player's token is put back
  // as a known starting value.
  tokens->token = token;
  auto failed = RunCall([&](auto d, auto e) { Catalogue::LoginWithToken(token, false, [d](const auto&) { d(); }, e); });
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->HubErrorCode, HubErrorType::NetworkError);
  EXPECT_EQ(tokens->token, token);
  // The same failure, now asked to clear: the token goes although the service never judged it.
  failed = RunCall([&](auto d, auto e) { Catalogue::LoginWithToken(token, true, [d](const auto&) { d(); }, e); });
  ASSERT_TRUE(failed);
  EXPECT_EQ(tokens->token, "");
  tokens->token = token;
  EXPECT_NO_HUB_ERROR(([&](auto d, auto e) { Catalogue::Logout(d, e); }));
  EXPECT_EQ(tokens->token, "");
  // The service has handled requests carrying this token by now, so its log had occasion to show
  // it.
  EXPECT_EQ(service.Log().find(token), std::string::npos) << "the service's log holds a session token";

  // Requests still under way are given up to ten seconds to end before the manager is reset
  // beneath them.
  Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; }, std::chrono::seconds(10));
  HubAPIManager::ResetForTests();
  // The trusted file is set for the whole process, so it is withdrawn for the tests that follow.
  Engine::Net::Http::SetExtraTrustedCaFile("");
}

}  // namespace
