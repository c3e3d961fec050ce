#pragma once
// Leaves the match for the case-file progress screen: clean-up, the menu
// background on, then the progress menu. The loading screen is left alone.

#include "app/tasks/AppTaskQueue.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class CleanCurrentGameAndGoToCaseFileProgressTask : public AppTaskQueue {
public:
  explicit CleanCurrentGameAndGoToCaseFileProgressTask(Logic::GameContext& gameContext);

  Logic::GameContext* GameContext() const { return m_GameContext; }

private:
  Logic::GameContext* m_GameContext;
};

}  // namespace Vesko
