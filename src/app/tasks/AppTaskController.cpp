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

void AppTaskController::Update() {
  static bool s_Told = false;
  if (s_Told || m_Queue.empty()) return;
  s_Told = true;
  QztLogger::M::LogWarning("AppTaskController", "Update: this build does not step app tasks; the queued ones wait");
}

}  // namespace Vesko
