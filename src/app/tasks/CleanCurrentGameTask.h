#pragma once
// Tears the current match down: waits until no board scene is loading, ends
// the game (keeping the room when isReconnect: a received game replaces the
// match), then starts unloading the in-game scenes and assets.

#include "app/tasks/AppTaskQueue.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class CleanCurrentGameTask : public AppTaskQueue {
public:
  CleanCurrentGameTask(Logic::GameContext& gameContext, bool isReconnect);

  Logic::GameContext* GameContext() const { return m_GameContext; }
  bool IsReconnect() const { return m_IsReconnect; }

private:
  Logic::GameContext* m_GameContext;
  bool m_IsReconnect;
};

}  // namespace Vesko
