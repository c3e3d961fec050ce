#pragma once
// Tears the current match down: waits for scene loading, ends the game and
// unloads the in-game scenes; isReconnect when a received game replaces the
// match. This is the seam the application shell fills with those steps.

#include "app/tasks/IAppTask.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class CleanCurrentGameTask : public IAppTask {
public:
  CleanCurrentGameTask(Logic::GameContext& gameContext, bool isReconnect)
      : m_GameContext(&gameContext), m_IsReconnect(isReconnect) {}

  void OnStart() override {}
  void OnUpdate(float /*dt*/) override {}
  void OnEnd() override {}
  void Cancel() override {}
  bool IsFinished() override { return true; }

  Logic::GameContext* GameContext() const { return m_GameContext; }
  bool IsReconnect() const { return m_IsReconnect; }

private:
  Logic::GameContext* m_GameContext;
  bool m_IsReconnect;
};

}  // namespace Vesko
