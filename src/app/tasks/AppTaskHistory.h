#pragma once
// The tasks the runner completed, oldest first.

#include <memory>
#include <string>
#include <vector>

#include "app/tasks/IAppTask.h"

namespace Vesko {

class AppTaskHistory {
public:
  void Add(std::shared_ptr<IAppTask> task);
  // The first task whose time stamp is exactly timeStamp; null when none
  // has it (leaf tasks have no time stamp).
  std::shared_ptr<IAppTask> Find(const std::string& timeStamp) const;
  std::vector<std::shared_ptr<IAppTask>> CloneTaskHistory() const { return m_Tasks; }

private:
  std::vector<std::shared_ptr<IAppTask>> m_Tasks;
};

}  // namespace Vesko
