#pragma once
// A task made of tasks (AppTaskQueue, AppTaskList). Children are added
// before the container is appended to the runner.

#include <memory>
#include <string>
#include <vector>

#include "app/tasks/IAppTask.h"

namespace Vesko {

class IAppTaskContainer : public IAppTask {
public:
  virtual int Count() const = 0;
  // A null task is refused (logged) and not added.
  virtual void Add(std::shared_ptr<IAppTask> appTask) = 0;
};

// What a container hands on when it ends: the children it collected, its
// state's name and the local time of its end.
class AppTaskContainerArgs : public AppTaskEndArgs {
public:
  std::vector<std::shared_ptr<IAppTask>> Tasks;
  std::string State;
  std::string TimeStamp;
};

class AppTaskQueueArgs : public AppTaskContainerArgs {};
class AppTaskListArgs : public AppTaskContainerArgs {};

// The local date and time in the runtime's default text form
// ("12/28/2026 3:06:07 AM"), as the containers stamp their end.
std::string AppTaskTimeStampNow();

}  // namespace Vesko
