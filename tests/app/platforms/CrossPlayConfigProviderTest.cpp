/*
 * Runs the cross-play config fetch end to end: a stub HTTP server serves a JSON body, the
 * provider's routine is stepped until it finishes, and the booleans it called back with are
 * compared in order. An answer depends on the platform set on Engine::Application, on the default
 * given to the provider's constructor, and on a file kept from an earlier successful fetch. The
 * number of answers matters as much as their values, since a held file adds one in front. The
 * platform, the HTTP client and the routine scheduler are process-wide, so the teardown settles
 * them between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/platforms/CrossPlayConfig.h"
#include "app/platforms/CrossPlayConfigProvider.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Application.h"
#include "engine/net/Http.h"
#include "support/PumpUntil.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

namespace {

using Engine::RuntimePlatform;
using Qzt::Platforms::CrossPlayConfigProvider;

class CrossPlayConfigProviderTest : public ::testing::Test {
protected:
  void TearDown() override {
    // The table test changes this global, while the other tests serve a list holding 13 and expect
    // it to allow, which needs LinuxPlayer.
    Engine::Application::SetPlatformForTests(RuntimePlatform::LinuxPlayer);
    // TearDown runs before the fixture's members are destroyed, so the stub server is still up
    // while the last requests drain.
    Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; });
    Engine::RoutineScheduler::ResetForTests();
  }

  // Steps the fetch the way the frame loop does, to its end; the answers it
  // called back with, in order.
  static std::vector<bool> Fetch(CrossPlayConfigProvider& provider, const std::string& url) {
    std::vector<bool> answers;
    // The callback writes to a local by reference, which holds because the loop below waits for
    // the routine to end before returning. Start already runs the routine's first step, so an
    // answer may be there before the loop begins.
    const Engine::RoutineHandle handle =
        Engine::RoutineScheduler::Start(provider.IsCrossPlayEnabled(url, [&](bool allowed) { answers.push_back(allowed); }));
    // Each round steps one Update phase and then looks at the handle. The wait gives up in the
    // end, so a fetch that hangs fails here instead of blocking the run.
    EXPECT_TRUE(Testing::PumpUntil([&] {
      Engine::RoutineScheduler::RunPhase(Engine::RoutinePhase::Update);
      return !Engine::RoutineScheduler::IsRunning(handle);
    })) << "the fetch never ended";
    return answers;
  }

  // Registers a body under a path of its own and returns its address. The counter rises first, so
  // the first call serves /config1/crossplay-config.json and the second
  // /config2/crossplay-config.json, and replies registered earlier stay reachable.
  std::string Serve(const std::string& body, int status = 200) {
    const std::string path = "/config" + std::to_string(++m_Files) + "/crossplay-config.json";
    server.Reply(path, status, body, "application/json");
    return server.Url(path);
  }

  Testing::StubServer server;
  int m_Files = 0;
};

// One answer per file, from the running platform's number being listed.
TEST_F(CrossPlayConfigProviderTest, AnswersWhetherTheRunningPlatformIsListed) {
  // The rows also fix how the file is read: the key matches in any letter case, other keys are
  // ignored, and a missing list counts as an empty one.
  struct Case {
    const char* body;
    RuntimePlatform platform;
    bool allowed;
  } cases[] = {
      {R"({"EnabledPlatforms":[11,13]})", RuntimePlatform::LinuxPlayer, true},
      {R"({"EnabledPlatforms":[11]})", RuntimePlatform::Android, true},
      {R"({"EnabledPlatforms":[25,38]})", RuntimePlatform::Android, false},
      {R"({"EnabledPlatforms":[11]})", RuntimePlatform::LinuxPlayer, false},
      {R"({"enabledplatforms":[13]})", RuntimePlatform::LinuxPlayer, true},
      {R"({"ENABLEDPLATFORMS":[1,2,13]})", RuntimePlatform::LinuxPlayer, true},
      {R"({"EnabledPlatforms":[]})", RuntimePlatform::LinuxPlayer, false},
      {R"({})", RuntimePlatform::LinuxPlayer, false},  // no list: an empty one
      {R"({"Other":true,"EnabledPlatforms":[13]})", RuntimePlatform::LinuxPlayer, true},
  };
  for (const Case& c : cases) {
    Engine::Application::SetPlatformForTests(c.platform);
    // A new provider per row holds no file yet, so one answer is expected. Its default is true, so
    // a row that expects false can only get it from the file.
    CrossPlayConfigProvider provider(true);
    EXPECT_EQ(Fetch(provider, Serve(c.body)), std::vector<bool>{c.allowed}) << c.body;
    // A file that lists no platform is still a valid file and is held.
    EXPECT_NE(provider.HeldConfig(), nullptr) << c.body;
  }
  // The JSON rows above spell the platform as a bare 13, so a renumbered enum would change what
  // they mean.
  EXPECT_EQ(static_cast<int>(RuntimePlatform::LinuxPlayer), 13);
}

// Whatever an earlier file said, a file that cannot be fetched answers the
// default; and with a file held, every fetch answers twice.
TEST_F(CrossPlayConfigProviderTest, AFailedFetchAnswersTheDefaultAfterTheHeldAnswer) {
  const std::string listsLinux = Serve(R"({"EnabledPlatforms":[13]})");
  const std::string listsNone = Serve(R"({"EnabledPlatforms":[]})");
  const std::string missing = Serve("Not Found", 404);
  const std::string broken = Serve("oops", 500);
  // Both defaults are needed: with true alone, the default could not be told from the held answer,
  // as the last two fetches would give {true, true} either way.
  for (const bool byDefault : {true, false}) {
    CrossPlayConfigProvider provider(byDefault);
    Testing::LogCapture log;
    EXPECT_EQ(Fetch(provider, missing), std::vector<bool>{byDefault});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "404"));
    EXPECT_EQ(provider.HeldConfig(), nullptr) << "a failure holds nothing";

    // The 404 before this left nothing held, so a single answer comes back. From here on a file is
    // held.
    EXPECT_EQ(Fetch(provider, listsNone), std::vector<bool>{false});
    EXPECT_EQ(Fetch(provider, listsLinux), (std::vector<bool>{false, true})) << "held answer first, then the new one";
    // The leading true comes from listsLinux, which replaced listsNone; the second answer is the
    // default for the failed request.
    EXPECT_EQ(Fetch(provider, broken), (std::vector<bool>{true, byDefault}));
    EXPECT_EQ(Fetch(provider, missing), (std::vector<bool>{true, byDefault})) << "the held file is kept";
  }
}

TEST_F(CrossPlayConfigProviderTest, NoConnectionAnswersTheDefault) {
  // A port nobody listens on: the stub server's, once it has stopped.
  std::string url;
  {
    // The address is taken while the stub runs, and leaving the block destroys it, so the fetch
    // below meets a closed port.
    Testing::StubServer gone;
    url = gone.Url("/crossplay-config.json");
  }
  CrossPlayConfigProvider provider(true);
  EXPECT_EQ(Fetch(provider, url), std::vector<bool>{true});
}

// A body that is no configuration calls nothing back: the caller keeps its
// own answer, and a held file stays held.
TEST_F(CrossPlayConfigProviderTest, AMalformedBodyCallsNothingBack) {
  // Three kinds of bad body: text that does not parse, JSON whose top level is no object, and a
  // list of the wrong type or with entries that are not whole numbers.
  const char* bodies[] = {
      "not json",
      "[13]",
      "null",
      "13",
      R"("EnabledPlatforms")",
      R"({"EnabledPlatforms":13})",
      R"({"EnabledPlatforms":["13"]})",
      R"({"EnabledPlatforms":[13.5]})",
      R"({"EnabledPlatforms":[13])",
  };
  // One provider serves the whole loop, so a body wrongly held would show up as an extra answer in
  // the next round.
  CrossPlayConfigProvider provider(true);
  for (const char* body : bodies) {
    Testing::LogCapture log;
    EXPECT_TRUE(Fetch(provider, Serve(body)).empty()) << body;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not one")) << body;
    EXPECT_EQ(provider.HeldConfig(), nullptr) << body;
  }
  // The two checks after this need a held file, hence the ASSERT; the last one dereferences it.
  ASSERT_EQ(Fetch(provider, Serve(R"({"EnabledPlatforms":[13]})")), std::vector<bool>{true});
  EXPECT_EQ(Fetch(provider, Serve("{")), std::vector<bool>{true}) << "only the held answer";
  EXPECT_TRUE(provider.HeldConfig()->IsEnabledOn(13));
}

TEST_F(CrossPlayConfigProviderTest, AnEmptyAddressFetchesNothingAndAllows) {
  // The counter is compared with its value before the fetch rather than with zero, because other
  // tests in this process send requests too.
  const std::size_t sent = Engine::Net::Http::SentCount();
  CrossPlayConfigProvider provider(true);
  EXPECT_EQ(Fetch(provider, ""), std::vector<bool>{true});
  EXPECT_EQ(Engine::Net::Http::SentCount(), sent);
}

}  // namespace
