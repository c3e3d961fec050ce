#pragma once
// Children side by side: all start with the list, each is ended on the
// first update that finds it finished, and the list is finished once every
// child is. A child that was cancelled or failed makes the list FAILED.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tasks/AppTaskWrapper.h"
#include "app/tasks/IAppTaskContainer.h"

namespace Vesko {

class AppTaskList : public IAppTaskContainer {
public:
  std::optional<std::string> TimeStamp() const override { return m_TimeStamp; }
  std::optional<std::string> State() const override { return AppTaskStateName(m_State); }
  int Count() const override { return static_cast<int>(m_List.size()); }
  void Add(std::shared_ptr<IAppTask> task) override;

  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnEnd() override;
  void Cancel() override;
  // An empty list is finished.
  bool IsFinished() override;

  const std::vector<AppTaskWrapper>& Children() const { return m_List; }

private:
  std::optional<std::string> m_TimeStamp;
  AppTaskState m_State = AppTaskState::PENDING;
  std::vector<AppTaskWrapper> m_List;
};

}  // namespace Vesko
