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
  // The context names the match being torn down; the wait itself is on the
  // program's one scene loader.
  explicit WaitForSceneLoadingCompletionTask(Logic::GameContext& /*gameContext*/) {}
  bool IsFinished() override;
};

}  // namespace Vesko
