#include <gtest/gtest.h>

#include <vector>

#include "app/DefaultAppServices.h"
#include "app/platforms/CrossPlayConfigProvider.h"
#include "core/logging/M.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "support/PumpUntil.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

namespace {

// The root's logger start mutes only the console: the engine log's hooks
// (tests, debug sinks) keep every line, and a console the caller muted is
// not switched back on.
TEST(DefaultAppServicesTest, LoggerStartMutesOnlyTheConsole) {
  struct Restore {
    ~Restore() { Engine::Log::SetConsoleOutput(true); }
  } restore;
  Vesko::DefaultAppServices services;
  for (const bool mute : {true, false}) {
    SCOPED_TRACE(mute);
    Testing::LogCapture log;
    services.InitLogger(mute);
    EXPECT_FALSE(Engine::Log::IsConsoleOutput());
    QztLogger::M::Log("AppController", "still heard");
    EXPECT_TRUE(log.Contains("still heard"));
  }
  Engine::Log::SetConsoleOutput(true);
  services.InitLogger(false);
  EXPECT_TRUE(Engine::Log::IsConsoleOutput());
}

// The start routine's fetch goes through the root's provider, which keeps
// the configuration it read: the next fetch answers with it first.
TEST(DefaultAppServicesTest, CrossPlayFetchUsesTheRootsProvider) {
  struct Restore {
    ~Restore() {
      Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; });
      Engine::RoutineScheduler::ResetForTests();
    }
  } restore;
  Engine::Application::SetPlatformForTests(Engine::RuntimePlatform::LinuxPlayer);
  Testing::StubServer server;
  server.Reply("/crossplay-config.json", 200, R"({"EnabledPlatforms":[11]})", "application/json");
  Vesko::DefaultAppServices services;
  Qzt::Platforms::CrossPlayConfigProvider provider(true);
  std::vector<bool> answers;
  for (int fetch = 0; fetch < 2; ++fetch) {
    const Engine::RoutineHandle handle = Engine::RoutineScheduler::Start(services.IsCrossPlayEnabled(
        provider, server.Url("/crossplay-config.json"), [&](bool allowed) { answers.push_back(allowed); }));
    ASSERT_TRUE(Testing::PumpUntil([&] {
      Engine::RoutineScheduler::RunPhase(Engine::RoutinePhase::Update);
      return !Engine::RoutineScheduler::IsRunning(handle);
    })) << "the fetch never ended";
  }
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
  ASSERT_NE(provider.HeldConfig(), nullptr);
}

}  // namespace
