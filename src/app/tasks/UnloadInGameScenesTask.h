#pragma once
// Starts, in one frame, unloading the dice scene, the board scene and every
// resource of the "ingame" context, without waiting for the scene unloads.

#include "app/tasks/AppTaskList.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class UnloadInGameScenesTask : public AppTaskList {
public:
  static constexpr const char* kDiceScene = "DiceScene";
  static constexpr const char* kInGameContextTag = "ingame";

  explicit UnloadInGameScenesTask(Logic::GameContext& gameContext);
};

}  // namespace Vesko
