#pragma once
// Shows or hides the loading screen through the front-end controller taken
// when the flow was built.

#include "app/tasks/AppTask.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class FrontendController;

class SetLoadingScreenStateTask : public AppTask {
public:
  SetLoadingScreenStateTask(Logic::GameContext& gameContext, FrontendController* frontendController, bool state)
      : m_GameContext(&gameContext), m_FrontendController(frontendController), m_State(state) {}
  void OnStart() override;
  bool GetState() const { return m_State; }

private:
  Logic::GameContext* m_GameContext;
  FrontendController* m_FrontendController;
  bool m_State;
};

}  // namespace Vesko
