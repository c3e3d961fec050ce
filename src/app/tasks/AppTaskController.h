#pragma once
// The application's task runner, owned by AppController and updated once
// per frame. Tasks run one after another in the order they were appended;
// at most one task ends per frame, and the next one starts in the frame the
// previous one ended. A task that never finishes blocks the tasks behind
// it until Skip() or ForceResetFlag().
//
// A task that throws is logged, marked FAILED and left behind (not put in
// the history); the tasks behind it go on, so one broken flow does not stop
// the application's frame loop.

#include <memory>
#include <string>
#include <vector>

#include "app/tasks/AppTaskHistory.h"
#include "app/tasks/AppTaskWrapper.h"

namespace Vesko {

class AppTaskController {
public:
  explicit AppTaskController(std::shared_ptr<AppTaskHistory> taskHistory = std::make_shared<AppTaskHistory>());
  virtual ~AppTaskController() = default;

  // A null task is refused (logged); otherwise it queues behind every queued
  // task, also while a task runs.
  virtual void Append(std::shared_ptr<IAppTask> task);
  // Once per frame, with the frame's delta time times the multiplier; a
  // flagged force reset follows.
  virtual void Update();
  // Starts the first queued task now, without waiting for the next Update.
  void Start();
  // Back to idle; the slots are cleared and kept for reuse.
  void Reset();
  bool IsFinished() const;
  bool HasPending() const;
  bool HasStarted() const;
  // Runs the start and end of every task left, at once.
  void Skip();
  // The same at the end of the next Update.
  void ForceResetFlag();
  void SetTimeScaleMultiplier(float f) { m_TimeScaleMultiplier = f; }
  float timeScaleMultiplier() const { return m_TimeScaleMultiplier; }

  // The tasks of the used slots in order: the running one and those behind it,
  // and those already done since the runner was last idle.
  std::vector<std::shared_ptr<IAppTask>> QueuedTasks() const;
  const std::vector<AppTaskWrapper>& Slots() const { return m_Queue; }
  int CurrentIndex() const { return m_CurrentIndex; }
  int QueueLength() const { return m_QueueLength; }
  const std::shared_ptr<AppTaskHistory>& TaskHistory() const { return m_TaskHistory; }

protected:
  // The queue step with the given delta time, without the force reset.
  void _HandleQueuedTask(float dt);
  void _ForceReset();

private:
  // Marks the current slot ACTIVE and starts its task; false when it threw.
  bool _StartCurrent();
  // Moves on to the next slot and starts it, or back to idle past the last.
  void _Advance();
  // The current task threw: logged, FAILED, and the runner moves on.
  void _FailCurrent(const std::string& during, const std::string& what);

  std::vector<AppTaskWrapper> m_Queue;
  int m_CurrentIndex = -1;
  int m_QueueLength = 0;
  std::shared_ptr<AppTaskHistory> m_TaskHistory;
  bool m_ForceReset = false;
  float m_TimeScaleMultiplier = 1.0f;
};

}  // namespace Vesko
