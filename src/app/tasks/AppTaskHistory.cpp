/*
 * Keeps the tasks in the order they were added; the search by time stamp passes over null entries
 * and tasks without a stamp.
 */
#include "app/tasks/AppTaskHistory.h"

namespace Vesko {

void AppTaskHistory::Add(std::shared_ptr<IAppTask> task) { m_Tasks.push_back(std::move(task)); }

std::shared_ptr<IAppTask> AppTaskHistory::Find(const std::string& timeStamp) const {
  for (const auto& task : m_Tasks) {
    const std::optional<std::string> stamp = task ? task->TimeStamp() : std::nullopt;
    if (stamp && *stamp == timeStamp) return task;
  }
  return nullptr;
}

}  // namespace Vesko
