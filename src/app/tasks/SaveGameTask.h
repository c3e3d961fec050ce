#pragma once
// Saves the running match through its current phase logic (the quit popup's
// "save"); without a running match it logs and saves nothing.

#include "app/tasks/AppTask.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class SaveGameTask : public AppTask {
public:
  explicit SaveGameTask(Logic::GameContext& gameContext) : m_GameContext(&gameContext) {}
  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
};

}  // namespace Vesko
