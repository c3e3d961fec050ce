#pragma once
// Leaves the running match to join the room of a code (an invitation
// accepted during a match): clean-up, the menu background on, the join,
// and the loading screen hidden last.

#include <string>

#include "app/tasks/AppTaskQueue.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class CleanCurrentGameForJoinGameTask : public AppTaskQueue {
public:
  CleanCurrentGameForJoinGameTask(Logic::GameContext& gameContext, std::string code);

  Logic::GameContext* GameContext() const { return m_GameContext; }
  const std::string& Code() const { return m_Code; }

private:
  Logic::GameContext* m_GameContext;
  std::string m_Code;
};

}  // namespace Vesko
