#pragma once
// Leaves the running match to join the room of a code (an invitation
// accepted during a match). This is the seam the application shell fills
// with those steps.

#include <string>

#include "app/tasks/IAppTask.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class CleanCurrentGameForJoinGameTask : public IAppTask {
public:
  CleanCurrentGameForJoinGameTask(Logic::GameContext& gameContext, std::string code)
      : m_GameContext(&gameContext), m_Code(std::move(code)) {}

  void OnStart() override {}
  void OnUpdate(float /*dt*/) override {}
  void OnEnd() override {}
  void Cancel() override {}
  bool IsFinished() override { return true; }

  Logic::GameContext* GameContext() const { return m_GameContext; }
  const std::string& Code() const { return m_Code; }

private:
  Logic::GameContext* m_GameContext;
  std::string m_Code;
};

}  // namespace Vesko
