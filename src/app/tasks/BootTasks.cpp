/*
 * Builds the boot queue; the order of the Add calls is the order in which the player sees the
 * screens.
 */
#include "app/tasks/BootTasks.h"

#include "app/tasks/AppTaskQueue.h"
#include "app/tasks/ShowBootScreenTask.h"
#include "app/tasks/ShowMainMenuTask.h"

namespace Vesko {

std::shared_ptr<AppTaskQueue> CreateBootTaskQueue() {
  auto queue = std::make_shared<AppTaskQueue>();
  queue->Add(std::make_shared<ShowSplashScreenTask>());
  queue->Add(std::make_shared<ShowTitleScreenTask>());
  queue->Add(std::make_shared<ShowMainMenuTask>());
  return queue;
}

}  // namespace Vesko
