/*
 * Wires a replay match so that the origin device's seat states meet fake views and a forwarding
 * game logic, and lets the scripted driver play until the host reaches a wanted state.
 */
#include "HumanSeatFixture.h"

#include <gtest/gtest.h>

#include "game/players/EPlayerState.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace HumanSeatTesting {

HumanSeatMatch::HumanSeatMatch(Vesko::Data::EGameMode mode, Vesko::Data::EGameType type, int seats, unsigned seed)
    : harness(ReplayTesting::NewMatch(seats, mode, type)), driver(harness, seed), logic(harness) {
  auto& context = harness.OriginDevice().context;
  context.SetGameLogic(&logic);
  context.SetGameView(&view);
  context.SetFeedbackController(&feedback);
}

Vesko::Data::PlayerData& HumanSeatMatch::Host() const { return *Data().GetPlayerById(ReplayTesting::kHostId); }

int HumanSeatMatch::HostState() const { return Host().LogicStateIndex(); }

bool HumanSeatMatch::PlayUntilHostIn(Vesko::Players::EPlayerState state, int maxActions) {
  for (int i = 0; i < maxActions; ++i) {
    // While the history is empty the host's state does not count, so at least one action is always
    // played first.
    if (!Data().GameHistory().Empty() && HostState() == static_cast<int>(state)) return true;
    auto action = driver.Next();
    if (!action || !harness.Run(action)) return false;
  }
  return false;
}

}  // namespace HumanSeatTesting
