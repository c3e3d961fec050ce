#include "app/tasks/UnloadInGameScenesTask.h"

#include <memory>

#include "app/tasks/EndGameTask.h"
#include "app/tasks/InGameUnloadSteps.h"
#include "app/tasks/SkipFeedbackTask.h"

namespace Vesko {

UnloadInGameScenesTask::UnloadInGameScenesTask(Logic::GameContext& gameContext) {
  Add(std::make_shared<SkipFeedbackTask>(std::make_shared<FeedbackUnloadDice>(kDiceScene)));
  Add(std::make_shared<SkipFeedbackTask>(std::make_shared<FeedbackUnloadBoard>(gameContext)));
  Add(std::make_shared<SkipFeedbackTask>(std::make_shared<FeedbackUnloadAllWithContextTag>(kInGameContextTag)));
  // The ended match's context and events were kept for the scenes' objects.
  Add(std::make_shared<ReleaseEndedMatchTask>());
}

}  // namespace Vesko
