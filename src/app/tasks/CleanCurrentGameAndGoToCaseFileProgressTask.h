#pragma once
// What the human's way back to the menus after a match appends: ends the
// match and goes on to the case-file progress screens. This is the seam
// the application shell fills with those steps.

#include "app/tasks/IAppTask.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class CleanCurrentGameAndGoToCaseFileProgressTask : public IAppTask {
public:
  explicit CleanCurrentGameAndGoToCaseFileProgressTask(Logic::GameContext& gameContext)
      : m_GameContext(&gameContext) {}

  void OnStart() override {}
  void OnUpdate(float /*dt*/) override {}
  void OnEnd() override {}
  void Cancel() override {}
  bool IsFinished() override { return true; }

  Logic::GameContext* GameContext() const { return m_GameContext; }

private:
  Logic::GameContext* m_GameContext;
};

}  // namespace Vesko
