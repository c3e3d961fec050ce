// One single-player match played to its end by a scripted human who only
// raises the inputs the views would raise; the computer seats and the
// master client's duties are played by the match driver.

#include <gtest/gtest.h>

#include "HumanSeatFixture.h"
#include "ScriptedHuman.h"
#include "game/players/EPlayerState.h"
#include "game/players/SeatControllers.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace {

using namespace Vesko;
using HumanSeatTesting::HumanSeatMatch;
using Players::EPlayerState;
using ReplayTesting::kHostId;

TEST(HumanSinglePlayerMatchTest, AHumanSeatPlaysAMatchToItsEndThroughTheInputs) {
  for (unsigned seed : {3u, 11u, 29u}) {
    SCOPED_TRACE(seed);
    HumanSeatMatch match(Data::EGameMode::Classic, Data::EGameType::SinglePlayer, 3, seed);
    ASSERT_TRUE(match.harness.Run(match.driver.Next()));  // the start
    Logic::HumanPlayerLogic host(Logic::EPlayerLogicType::None);
    host.Init(&match.Data(), kHostId);
    HumanSeatTesting::ScriptedHuman human(match.Context(), kHostId, seed);
    int humanActions = 0;
    for (int step = 0; step < 3000 && !match.Data().Ended(); ++step) {
      // One logic pass of the host's controller, as the game logic runs it.
      const bool changed = host.CheckStateChange(match.Context());
      host.EnterNewState(match.Context(), changed);
      if (host.GetState() && human.Act()) {
        const std::size_t before = match.logic.registered.size();
        host.UpdateCurrentState(match.Context());
        humanActions += static_cast<int>(match.logic.registered.size() - before);
        match.feedback.OnUpdate();
        continue;
      }
      auto action = match.driver.Next();
      ASSERT_TRUE(action) << "stuck with the host in state " << match.HostState();
      ASSERT_TRUE(match.harness.Run(action));
    }
    EXPECT_TRUE(match.Data().Ended());
    EXPECT_EQ(match.logic.failures, 0);
    EXPECT_GT(humanActions, 6);
    EXPECT_GT(human.suggestions + human.replies, 0);
    // Every human choice was sent for the other devices.
    for (bool replicate : match.logic.replicated) EXPECT_TRUE(replicate);
  }
}

}  // namespace
