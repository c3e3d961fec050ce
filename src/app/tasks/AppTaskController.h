#pragma once
// The application's task runner, reached through AppController. This is the
// seam the application shell fills with the polling of the queue; here the
// appended tasks wait in order.

#include <memory>
#include <vector>

#include "app/tasks/IAppTask.h"

namespace Vesko {

class AppTaskController {
public:
  virtual ~AppTaskController() = default;
  // A null task is refused (logged); otherwise it queues behind every queued task.
  virtual void Append(std::shared_ptr<IAppTask> task);
  // Once per frame: steps the queued tasks.
  virtual void Update();

  const std::vector<std::shared_ptr<IAppTask>>& QueuedTasks() const { return m_Queue; }

protected:
  std::vector<std::shared_ptr<IAppTask>> m_Queue;
};

}  // namespace Vesko
