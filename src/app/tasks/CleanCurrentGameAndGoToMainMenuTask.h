#pragma once
// Leaves a match for the main menu: ends the match and shows the main menu
// again. This is the seam the application shell fills with those steps.

#include "app/tasks/IAppTask.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class CleanCurrentGameAndGoToMainMenuTask : public IAppTask {
public:
  explicit CleanCurrentGameAndGoToMainMenuTask(Logic::GameContext& gameContext) : m_GameContext(&gameContext) {}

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
