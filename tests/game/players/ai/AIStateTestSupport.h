#pragma once
// A computer seat's states run against a real match: the replay harness
// holds the match (origin and mirror device), the match driver plays the
// seats the test does not run, and a game logic that only records stands
// in for the phase logic, so each state's action can be checked and then
// handed to the harness, which runs it on both devices.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"

#include "game/actions/MatchDriver.h"
#include "game/actions/ReplayHarness.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/SimulationTimeProvider.h"
#include "game/players/PlayerState.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace AIStateTesting {

class RecordingLogic : public Vesko::Logic::GameLogic {
public:
  void RegisterAction(Vesko::Logic::GameContext&, Vesko::Action::BaseAction::Ptr action, bool replicate) override {
    EXPECT_TRUE(replicate) << "a computer seat's action originates here";
    registered.push_back(std::move(action));
  }
  std::vector<Vesko::Action::BaseAction::Ptr> registered;
};

// Whether decide, run with the engine's shared generator seeded, drew exactly
// one decision seed from it and nothing else: a decision seeded from the
// clock would leave the engine's sequence untouched.
inline bool DrawsOneEngineSeed(const std::function<void()>& decide, std::int32_t seed = 1234) {
  Engine::Random::InitState(seed);
  Engine::Random::Range(INT_MIN, INT_MAX);
  const std::int32_t afterOneSeed = Engine::Random::NextInt();
  Engine::Random::InitState(seed);
  decide();
  return Engine::Random::NextInt() == afterOneSeed;
}

struct Rig {
  explicit Rig(int seats, Vesko::Data::EGameMode mode,
               Vesko::Data::EGameType type = Vesko::Data::EGameType::Simulation, unsigned seed = 5)
      : harness(ReplayTesting::NewMatch(seats, mode, type)), driver(harness, seed) {
    context = Vesko::Logic::GameContext(harness.OriginDevice().context.GetGameDataPtr(), ReplayTesting::Content());
    context.SetGameLogic(&logic);
    context.SetTimeProvider(&clock);
    context.SetEventDispatcher(&registry);
  }

  Vesko::Data::GameData& Game() const { return harness.Origin(); }

  // The first computer seat in that state; empty when none.
  std::string ComputerSeatIn(Vesko::Players::EPlayerState state) const {
    for (const auto& seat : Game().Players())
      if (seat && seat->PlayerId() != ReplayTesting::kHostId && seat->LogicStateIndex() == static_cast<int>(state))
        return seat->PlayerId();
    return {};
  }

  // Lets the driver play until a computer seat is in that state; its id,
  // or empty when the budget ran out or the match ended.
  std::string PlayUntil(Vesko::Players::EPlayerState state, int budget = 3000) {
    for (int i = 0; i < budget; ++i) {
      std::string id = ComputerSeatIn(state);
      if (!id.empty()) return id;
      auto next = driver.Next();
      if (!next || !harness.Run(next)) return {};
    }
    return {};
  }

  // Enter and one update; true when the state reported done.
  bool EnterAndUpdate(Vesko::Logic::PlayerState& state) {
    state.Enter(context);
    return state.Update(context);
  }

  // The single action the state registered, run on both devices.
  Vesko::Action::BaseAction::Ptr TakeAndRun() {
    EXPECT_EQ(logic.registered.size(), 1u);
    if (logic.registered.empty()) return nullptr;
    auto action = logic.registered.front();
    logic.registered.clear();
    EXPECT_TRUE(harness.Run(action)) << action->ToString();
    return action;
  }

  ReplayTesting::ReplayHarness harness;
  ReplayTesting::MatchDriver driver;
  RecordingLogic logic;
  Vesko::Logic::SimulationTimeProvider clock;
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
};

}  // namespace AIStateTesting
