// Closing the lobby on the main application marks the board scene as
// loading in the shell; a companion application loads no board scene.

#include "game/actions/ActionCloseLobby.h"

#include <gtest/gtest.h>

#include "../support/RecordingServices.h"
#include "game/logic/GameContext.h"

namespace {

TEST(ActionCloseLobbyFeedback, OnlyTheMainApplicationLoadsTheBoardScene) {
  struct Case {
    Vesko::Host::EAppType app;
    std::vector<bool> loading;
  };
  for (const Case& c : {Case{Vesko::Host::EAppType::MainBinary, {true}},
                        Case{Vesko::Host::EAppType::CompanionApp, {}}}) {
    HostTesting::RecordingShell shell;
    shell.appType = c.app;
    Vesko::Logic::GameContext context;
    HostTesting::WithServices(context, nullptr, nullptr, nullptr, &shell);
    EXPECT_NE(Vesko::Action::ActionCloseLobby().CreateFeedback(context), nullptr);
    EXPECT_EQ(shell.sceneLoading, c.loading) << static_cast<int>(c.app);
  }
}

}  // namespace
