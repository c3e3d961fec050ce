#pragma once
// One slot of the task runner, a queue or a list: the task and its state.
// The owner of the slot keeps the state, never the task.

#include <memory>
#include <string>

#include "app/tasks/IAppTask.h"

namespace Vesko {

enum class AppTaskState { PENDING = 0, ACTIVE = 1, FINISHED = 2, CANCELLED = 3, FAILED = 4 };

// "PENDING", "ACTIVE", "FINISHED", "CANCELLED", "FAILED".
std::string AppTaskStateName(AppTaskState state);

struct AppTaskWrapper {
  std::shared_ptr<IAppTask> task;
  AppTaskState state = AppTaskState::PENDING;
};

}  // namespace Vesko
