/*
 * Starts one platform service process and talks to it over HTTPS on the loopback address. The
 * steps share that process and build on each other: the account made by the sign-up is the one the
 * outbox, verify and player hooks are asked about, and the token from its reply is searched for in
 * the log at the end. Replies are read through the same wire records that the client library
 * declares. A separate libcurl request checks that a client without the service's certificate gets
 * no answer.
 */
#include <gtest/gtest.h>

#include <curl/curl.h>

#include <string>

#include "orbix/WireSignIn.h"
#include "orbix/WireUseCases.h"
#include "support/PlatformService.h"

namespace Wire = Orbix::Cloud::Shared;
namespace UseCases = Orbix::Cloud::Shared::Application::UseCases;

namespace {

// Members without the outer braces, so a body is made by joining text: the sign-up puts them after
// its own member, and the friends request wraps them alone.
const char* kCommon =
    R"("TolleranHubClientVersion":0,"TolleranHubGame":"Vesko2","TolleranHubGameVersion":"1.0.0",)"
    R"("DevicePlatform":"Linux_Standalone","OrbixInstallationId":"0123456789abcdef0123456789abcdef")";

// A request that trusts the system's authorities only: the service's own certificate is not among them.
long StatusWithSystemTrust(const std::string& url) {
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  if (code == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  // A failed transfer comes back as the negated curl code, so it cannot be mistaken for an HTTP
  // status: a refused certificate, code 60, gives -60.
  return code == CURLE_OK ? status : -static_cast<long>(code);
}

TEST(PlatformServiceProcess, SignsUpReadsItsHooksAndStops) {
  Testing::PlatformService service;
  if (!service.SkipReason().empty()) GTEST_SKIP() << service.SkipReason();
  ASSERT_TRUE(service.IsRunning()) << service.FailureReason();
  EXPECT_EQ(service.Url().rfind("https://127.0.0.1:", 0), 0u) << service.Url();

  const std::string signUp =
      R"({"PlayerContinuesWithProviderArgs":{"LoginProviderOption":"Email","DisplayName":"Cpp",)"
      R"("ContinueWithEmailArgs":{"Email":"cpp@example.org","Password":"long enough","Trace":"CreateAccount"}},)" +
      std::string(kCommon) + "}";
  const auto reply = service.Request("POST", "/api/PlayerContinuesWithProvider", signUp);
  ASSERT_EQ(reply.status, 200) << reply.error << service.Log();
  const auto result =
      Wire::ReadWire<UseCases::PlayerContinuesWithProviderUseCase::PlayerContinuesWithProviderResult>(reply.body);
  EXPECT_EQ(result.Status, Wire::HubResultStatus::OK);
  EXPECT_EQ(result.Token.size(), 64u);
  ASSERT_NE(result.PlayerProfile, nullptr);
  EXPECT_EQ(result.PlayerProfile->PublicProfile->DisplayName, "Cpp");
  EXPECT_FALSE(result.PlayerProfile->IsEmailVerified);

  const auto error = Wire::ReadWire<Wire::HubError>(service.Request("POST", "/api/GetFriends", "{" + std::string(kCommon) + "}").body);
  EXPECT_EQ(error.Status, Wire::HubResultStatus::Error);
  EXPECT_EQ(error.HubErrorCode, 9);

  const auto outbox = service.Hook("GET", "outbox");
  EXPECT_EQ(outbox.status, 200);
  EXPECT_NE(outbox.body.find("cpp@example.org"), std::string::npos);
  EXPECT_EQ(service.Hook("POST", "verify", R"({"Email":"cpp@example.org"})").status, 200);
  EXPECT_NE(service.Hook("GET", "player?email=cpp%40example.org").body.find(R"("IsEmailVerified":true)"), std::string::npos);

  // Any curl failure would be negative here. The next request reaches the same path with status
  // 200, which rules out a dead service or a wrong path as the cause.
  EXPECT_LT(StatusWithSystemTrust(service.Url() + "/title/Vesko2"), 0) << "a client that trusts other authorities";
  EXPECT_EQ(service.Request("GET", "/title/Vesko2").status, 200);

  const std::string url = service.Url();
  service.Stop();
  EXPECT_FALSE(service.IsRunning());
  // Without a process to answer there is no HTTP status, and the helper reports that as 0. The log
  // is searched after the stop, so it also covers the shutdown.
  EXPECT_EQ(service.Request("GET", "/title/Vesko2").status, 0);
  EXPECT_EQ(service.Log().find(result.Token), std::string::npos) << "the log holds the session token";
}

}  // namespace
