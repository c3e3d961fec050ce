#pragma once
// Waits until no board scene is loading (the lobby's close starts loading
// it), so that a match is not torn down under a scene still coming in.

#include "app/tasks/AppTask.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class WaitForSceneLoadingCompletionTask : public AppTask {
public:
  explicit WaitForSceneLoadingCompletionTask(Logic::GameContext& gameContext) : m_GameContext(&gameContext) {}
  bool IsFinished() override;

private:
  Logic::GameContext* m_GameContext;
};

}  // namespace Vesko
