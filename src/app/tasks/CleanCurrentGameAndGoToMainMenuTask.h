#pragma once
// Leaves the match for the main menu: clean-up, the menu background on, the
// main menu, and the loading screen hidden last.

#include "app/tasks/AppTaskQueue.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class CleanCurrentGameAndGoToMainMenuTask : public AppTaskQueue {
public:
  explicit CleanCurrentGameAndGoToMainMenuTask(Logic::GameContext& gameContext);

  Logic::GameContext* GameContext() const { return m_GameContext; }

private:
  Logic::GameContext* m_GameContext;
};

}  // namespace Vesko
