// The platform service's two most frequent calls, over HTTPS on this
// machine's loopback, on one kept-alive connection per client thread:
// - BM_LoginWithToken: the start-up sign-in with the stored token;
// - BM_GetFriends: the friends list of a player with 20 friends.
// Counters: requests per second (items_per_second) and the median and p99
// of one call. It starts its own service (server/platform/, on the pinned
// Node runtime) in development mode with a fresh SQLite database; on PostgreSQL:
//   pg_virtualenv sh -c 'VESKO_BENCH_PLATFORM_DATABASE=postgresql://$PGUSER:$PGPASSWORD@127.0.0.1:$PGPORT/postgres \
//     build/bench/bench_platform'
// (the service creates its tables in that database; use a throwaway one).

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/PlatformService.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

const json kCommon = {{"TolleranHubClientVersion", 0},
                      {"TolleranHubGame", "Vesko2"},
                      {"TolleranHubGameVersion", "1.0.0"},
                      {"DevicePlatform", "Linux_Standalone"},
                      {"OrbixInstallationId", "0123456789abcdef0123456789abcdef"}};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// One client: a curl handle that keeps its TLS connection between calls.
class Client {
public:
  Client(std::string url, const std::string& caFile) : m_Url(std::move(url)), m_Curl(curl_easy_init()) {
    m_Headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(m_Curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(m_Curl, CURLOPT_HTTPHEADER, m_Headers);
    curl_easy_setopt(m_Curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_Curl, CURLOPT_TIMEOUT, 15L);
    curl_easy_setopt(m_Curl, CURLOPT_WRITEFUNCTION, &Collect);
  }
  ~Client() {
    curl_slist_free_all(m_Headers);
    curl_easy_cleanup(m_Curl);
  }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  json Call(const std::string& function, json args) {
    args.update(kCommon);
    const std::string body = args.dump();
    const std::string url = m_Url + "/api/" + function;
    std::string reply;
    curl_easy_setopt(m_Curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_Curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(m_Curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(m_Curl, CURLOPT_WRITEDATA, &reply);
    if (curl_easy_perform(m_Curl) != CURLE_OK) return json{{"Status", "NoAnswer"}};
    return json::parse(reply, nullptr, false);
  }

private:
  std::string m_Url;
  CURL* m_Curl;
  curl_slist* m_Headers = nullptr;
};

struct Setup {
  std::unique_ptr<Testing::PlatformService> service;
  std::string token;
  std::string error;
};

json SignUp(Client& client, const std::string& email) {
  return client.Call("PlayerContinuesWithProvider",
                     {{"PlayerContinuesWithProviderArgs",
                       {{"LoginProviderOption", "Email"},
                        {"DisplayName", email.substr(0, email.find('@'))},
                        {"ContinueWithEmailArgs", {{"Email", email}, {"Password", "bench password"}, {"Trace", "CreateAccount"}}}}}});
}

// The service, and a player with 20 friends.
Setup& Shared() {
  static Setup setup = [] {
    Setup s;
    Testing::PlatformServiceOptions options;
    options.Mode = "development";
    if (const char* db = std::getenv("VESKO_BENCH_PLATFORM_DATABASE")) options.Database = db;
    s.service = std::make_unique<Testing::PlatformService>(options);
    if (!s.service->IsRunning()) {
      s.error = s.service->SkipReason().empty() ? s.service->FailureReason() : s.service->SkipReason();
      return s;
    }
    Client client(s.service->Url(), s.service->CaFile());
    const json player = SignUp(client, "bench@example.org");
    s.token = player.value("Token", "");
    const std::string code = player["PlayerProfile"].value("FriendCode", "");
    for (int i = 0; i < 20; ++i) {
      const json other = SignUp(client, "friend" + std::to_string(i) + "@example.org");
      client.Call("EnterFriendCode", {{"Token", other.value("Token", "")}, {"FriendCode", code}, {"Message", ""}});
    }
    const json requests = client.Call("PlayerRequestsFriendRequests", {{"Token", s.token}});
    for (const json& r : requests.value("FriendRequests", json::array())) {
      client.Call("HandleFriendRequest", {{"Token", s.token}, {"RequestId", r.value("id", "")}, {"FriendRequestAccepted", true}});
    }
    const json friends = client.Call("GetFriends", {{"Token", s.token}});
    if (friends.value("FriendList", json::array()).size() != 20) s.error = "the player did not get 20 friends: " + friends.dump();
    return s;
  }();
  return setup;
}

void RunCalls(benchmark::State& state, const char* function) {
  Setup& setup = Shared();
  if (!setup.error.empty()) {
    state.SkipWithError(setup.error.c_str());
    return;
  }
  Client client(setup.service->Url(), setup.service->CaFile());
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = Clock::now();
    const json reply = client.Call(function, {{"Token", setup.token}});
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (reply.value("Status", "") != "OK") {
      state.SkipWithError((std::string(function) + " failed: " + reply.dump()).c_str());
      return;
    }
  }
  std::sort(ms.begin(), ms.end());
  state.SetItemsProcessed(state.iterations());
  if (!ms.empty()) {
    state.counters["p50_ms"] = benchmark::Counter(ms[ms.size() / 2], benchmark::Counter::kAvgThreads);
    state.counters["p99_ms"] = benchmark::Counter(ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], benchmark::Counter::kAvgThreads);
  }
  state.SetLabel(std::getenv("VESKO_BENCH_PLATFORM_DATABASE") ? "postgres" : "sqlite");
}

void BM_LoginWithToken(benchmark::State& state) { RunCalls(state, "LoginWithToken"); }
void BM_GetFriends(benchmark::State& state) { RunCalls(state, "GetFriends"); }

BENCHMARK(BM_LoginWithToken)->Threads(1)->Threads(8)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_GetFriends)->Threads(1)->Threads(8)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
