#include "app/tasks/AppTaskController.h"

#include "core/logging/M.h"

namespace Vesko {

void AppTaskController::Append(std::shared_ptr<IAppTask> task) {
  if (!task) {
    QztLogger::M::LogError("AppTaskController", "You are trying to append a 'null' task");
    return;
  }
  m_Queue.push_back(std::move(task));
}

}  // namespace Vesko
