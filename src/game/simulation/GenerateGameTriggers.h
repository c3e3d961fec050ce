#pragma once
// The tests the game generator stops a match with: each looks at one
// registered action (a root or one of its consequences) and accepts it by
// answering something other than None. Looked up by name (Named) so that a
// tool's settings or command line can pick them.

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "game/actions/BaseAction.h"

namespace Vesko::Logic {

class GameContext;

class GenerateGameTriggers {
public:
  enum class EReturnCode { None = 0, Pre = 1, Post = 2 };

  // A trigger as a tool's settings name it.
  struct ActionTrigger {
    std::string name;
    bool enabled = true;
  };

  using ActionTriggerDelegate = std::function<EReturnCode(const GameContext&, const Action::BaseAction&)>;

  // Each answers Post for an action of its class (or one derived from it),
  // else None.
  static EReturnCode GameStart(const GameContext& gameContext, const Action::BaseAction& action);
  static EReturnCode FirstTurn(const GameContext& gameContext, const Action::BaseAction& action);
  static EReturnCode FirstMove(const GameContext& gameContext, const Action::BaseAction& action);
  static EReturnCode GameEnded(const GameContext& gameContext, const Action::BaseAction& action);
  static EReturnCode Accusation(const GameContext& gameContext, const Action::BaseAction& action);

  struct NamedTrigger {
    std::string_view name;
    EReturnCode (*trigger)(const GameContext&, const Action::BaseAction&);
  };
  // Every trigger above under its own name.
  static const std::array<NamedTrigger, 5>& Named();

  template <class T>
  static bool _IsActionOfType(const Action::BaseAction& action) {
    return dynamic_cast<const T*>(&action) != nullptr;
  }
  // The first consequence of type T, depth-first in list order, the action
  // itself excluded; null when there is none.
  template <class T>
  static std::shared_ptr<T> _FindConsequence(const Action::BaseAction& action) {
    for (const auto& consequence : action.Consequences()) {
      if (!consequence) continue;
      if (auto found = std::dynamic_pointer_cast<T>(consequence)) return found;
      if (auto found = _FindConsequence<T>(*consequence)) return found;
    }
    return nullptr;
  }

  GenerateGameTriggers() = delete;
};

}  // namespace Vesko::Logic
