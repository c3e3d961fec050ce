/*
 * Decides whether an action is of the class a trigger stands for, and lists the triggers by name.
 * Each trigger passes its class to PostFor, which looks only at the action's run-time type; the
 * game context is not used and nothing is remembered between calls.
 */
#include "game/simulation/GenerateGameTriggers.h"

#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionStartTurn.h"

namespace Vesko::Logic {

namespace {

// Answers Post or None, never Pre; GenerateGameLogic::_Matches only asks whether the answer is
// None.
template <class T>
GenerateGameTriggers::EReturnCode PostFor(const Action::BaseAction& action) {
  return GenerateGameTriggers::_IsActionOfType<T>(action) ? GenerateGameTriggers::EReturnCode::Post
                                                          : GenerateGameTriggers::EReturnCode::None;
}

}  // namespace

GenerateGameTriggers::EReturnCode GenerateGameTriggers::GameStart(const GameContext&,
                                                                  const Action::BaseAction& action) {
  return PostFor<Action::ActionStartGame>(action);
}
GenerateGameTriggers::EReturnCode GenerateGameTriggers::FirstTurn(const GameContext&,
                                                                  const Action::BaseAction& action) {
  // Nothing is counted here: a later ActionStartTurn is accepted too. The first one wins because
  // GenerateGameLogic stops asking once HasTriggered is true. FirstMove works the same way.
  return PostFor<Action::ActionStartTurn>(action);
}
GenerateGameTriggers::EReturnCode GenerateGameTriggers::FirstMove(const GameContext&,
                                                                  const Action::BaseAction& action) {
  return PostFor<Action::ActionMove>(action);
}
GenerateGameTriggers::EReturnCode GenerateGameTriggers::GameEnded(const GameContext&,
                                                                  const Action::BaseAction& action) {
  return PostFor<Action::ActionEndGame>(action);
}
GenerateGameTriggers::EReturnCode GenerateGameTriggers::Accusation(const GameContext&,
                                                                   const Action::BaseAction& action) {
  return PostFor<Action::ActionAccuse>(action);
}

// The table is static, so the returned reference stays valid after the call. Its size is part of
// the return type, so adding a trigger means changing the 5 in the header as well.
const std::array<GenerateGameTriggers::NamedTrigger, 5>& GenerateGameTriggers::Named() {
  static constexpr std::array<NamedTrigger, 5> kTriggers{{
      {"GameStart", &GameStart},
      {"FirstTurn", &FirstTurn},
      {"FirstMove", &FirstMove},
      {"GameEnded", &GameEnded},
      {"Accusation", &Accusation},
  }};
  return kTriggers;
}

}  // namespace Vesko::Logic
