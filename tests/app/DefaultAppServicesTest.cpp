#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/DefaultAppServices.h"
#include "app/platforms/CrossPlayConfigProvider.h"
#include "core/logging/M.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "net/VeskoMultiplayer.h"
#include "net/rellix/IRellixClient.h"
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

// The root's networking: the facade gets the room-service controller over a
// client addressed from the command line (else the environment), connects
// nowhere until a room flow asks, and hears its client only when ticked.
TEST(DefaultAppServicesTest, NetworkingIsBuiltAddressedAndTickedButConnectsOnlyWhenAsked) {
  struct Restore {
    ~Restore() {
      Engine::Application::SetCommandLine(std::vector<std::string>{"tests"});
      ::unsetenv("VESKO_ROOM_SERVER");
    }
  } restore;
  struct Case {
    std::vector<std::string> commandLine;
    const char* environment;
    const char* address;
  };
  const std::vector<Case> cases = {
      {{"vesko", "-roomServer", "127.0.0.1:4100"}, "127.0.0.1:4200", "127.0.0.1:4100"},
      {{"vesko"}, "127.0.0.1:4200", "127.0.0.1:4200"},
      {{"vesko"}, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    Engine::Application::SetCommandLine(c.commandLine);
    if (c.environment) {
      ::setenv("VESKO_ROOM_SERVER", c.environment, 1);
    } else {
      ::unsetenv("VESKO_ROOM_SERVER");
    }
    Vesko::DefaultAppServices services;
    auto multiplayer = services.CreateMultiplayer();
    services.InitNetworking(*multiplayer);
    ASSERT_NE(multiplayer->Client(), nullptr);
    EXPECT_FALSE(multiplayer->IsLocal());
    EXPECT_EQ(multiplayer->Client()->Settings().ServerAddress, c.address);
    EXPECT_EQ(multiplayer->Client()->State(), Qzt::Network::Rellix::EClientState::Disconnected);
    EXPECT_EQ(multiplayer->Client()->Settings().UserId.size(), 24u) << "one user id for all its sessions";
  }

  // No address: the attempt fails, and the failure is heard at the next tick.
  Vesko::DefaultAppServices services;
  auto multiplayer = services.CreateMultiplayer();
  services.InitNetworking(*multiplayer);
  Testing::LogCapture log;
  multiplayer->ConnectIfNeeded("4");
  EXPECT_FALSE(log.Contains("_OnDisconnected"));
  services.TickMultiplayer(*multiplayer);
  EXPECT_TRUE(log.Contains("[VeskoMultiplayer] _OnDisconnected: ServerAddressInvalid"));
  EXPECT_FALSE(multiplayer->HasConnected());
}

}  // namespace
