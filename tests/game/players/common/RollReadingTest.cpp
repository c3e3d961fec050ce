// Both seat kinds read a thrown result through the dice's one checked
// reading: a report with one face per die, each showing a value, becomes the
// roll; a short or long report, or one naming a face without a value, is
// refused and no roll is held.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ai/AIStateTestSupport.h"
#include "../human/HumanSeatFixture.h"
#include "game/actions/ActionRollDice.h"
#include "game/players/EPlayerState.h"
#include "game/players/ai/ARollDiceState.h"
#include "game/players/human/HRollDiceState.h"

namespace {

using Vesko::Players::EPlayerState;

struct Case {
  const char* name;
  std::vector<int> faces;
  // The roll held; empty: none.
  std::vector<std::int32_t> roll;
};

// Two dice whose face f shows f + 1 pips; face 6 shows none.
const std::vector<Case> kCases = {
    {"one face per die", {2, 4}, {3, 5}},
    {"a face too few", {2}, {}},
    {"a face too many", {1, 2, 3}, {}},
    {"a face without a value", {2, 6}, {}},
};

std::vector<std::int32_t> HumanRoll(const std::vector<int>& faces) {
  HumanSeatTesting::HumanSeatMatch match;
  EXPECT_TRUE(match.PlayUntilHostIn(EPlayerState::RollDice));
  Vesko::Logic::HRollDiceState state(ReplayTesting::kHostId);
  state.Enter(match.Context());
  match.Input().ValidDiceRollDispatcher.Dispatch(faces);
  auto roll = std::dynamic_pointer_cast<Vesko::Action::ActionRollDice>(state.PendingIntent());
  state.Exit(match.Context());
  return roll ? roll->NumbersRolled() : std::vector<std::int32_t>{};
}

std::vector<std::int32_t> ComputerRoll(const std::vector<int>& faces) {
  AIStateTesting::Rig rig(3, Vesko::Data::EGameMode::Classic, Vesko::Data::EGameType::SinglePlayer);
  HumanSeatTesting::FakeGameView view;
  rig.context.SetGameView(&view);
  const std::string id = rig.PlayUntil(EPlayerState::RollDice);
  EXPECT_FALSE(id.empty());
  Vesko::Logic::ARollDiceState state(id);
  state.Enter(rig.context);
  // A computer seat takes only the result of a throw it made.
  for (int i = 0; i < 1000 && !state.RollAttempt(); ++i) {
    state.Update(rig.context);
    rig.clock.Update();
  }
  EXPECT_TRUE(state.RollAttempt());
  rig.registry.InputDispachers.ValidDiceRollDispatcher.Dispatch(faces);
  std::vector<std::int32_t> roll = state.CurrentRoll().value_or(std::vector<std::int32_t>{});
  state.Exit(rig.context);
  return roll;
}

TEST(RollReading, OnlyOneFacePerDieWithAValueIsHeldByEitherSeat) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HumanRoll(c.faces), c.roll) << "human seat";
    EXPECT_EQ(ComputerRoll(c.faces), c.roll) << "computer seat";
  }
}

}  // namespace
