#pragma once
// Children one after another. Children that finish as they start are ended
// and the next one started within the same call, so a queue of instant
// tasks is done when its owner first polls it. Ended early (a force reset),
// it runs the rest of its children's start and end at once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tasks/AppTaskWrapper.h"
#include "app/tasks/IAppTaskContainer.h"

namespace Vesko {

class AppTaskQueue : public IAppTaskContainer {
public:
  std::optional<std::string> TimeStamp() const override { return m_TimeStamp; }
  // The queue keeps its own state at PENDING.
  std::optional<std::string> State() const override { return AppTaskStateName(m_State); }
  int Count() const override { return static_cast<int>(m_Queue.size()); }
  void Add(std::shared_ptr<IAppTask> task) override;

  void OnStart() override { _StartNext(); }
  void OnUpdate(float dt) override;
  void OnEnd() override;
  void Cancel() override;
  // Also true before the start and after a cancel: owners start it first.
  bool IsFinished() override;

  const std::vector<AppTaskWrapper>& Children() const { return m_Queue; }
  int QueueIndex() const { return m_QueueIndex; }

private:
  void _StartNext();
  void _StopCurrent();
  bool _IndexInside() const { return m_QueueIndex >= 0 && m_QueueIndex < static_cast<int>(m_Queue.size()); }

  std::optional<std::string> m_TimeStamp;
  AppTaskState m_State = AppTaskState::PENDING;
  std::vector<AppTaskWrapper> m_Queue;
  int m_QueueIndex = -1;
};

}  // namespace Vesko
