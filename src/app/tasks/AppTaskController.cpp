/*
 * Drives queued tasks through start, update and end, one current slot at a time. An index of -1
 * means idle; Update then picks up slot 0, polls the current task, and either updates it or ends
 * it and advances. Past the last used slot the runner resets to idle. Task callbacks may append to
 * or reset the runner while it is in the middle of a step, so the steps hold the task by shared
 * pointer and check the index again afterwards. Start, update and end callbacks run under Guarded,
 * which turns an exception into text for the log.
 */
#include "app/tasks/AppTaskController.h"

#include <exception>

#include "core/logging/M.h"
#include "engine/runtime/Time.h"

namespace Vesko {

namespace {

constexpr const char* kChannel = "AppTaskController";

// Runs a task's callback; the text of what it threw, or nothing.
template <class F>
std::optional<std::string> Guarded(F&& callback) {
  try {
    callback();
    return std::nullopt;
  } catch (const std::exception& error) {
    return std::string(error.what());
  } catch (...) {
    return std::string("unknown exception");
  }
}

}  // namespace

AppTaskController::AppTaskController(std::shared_ptr<AppTaskHistory> taskHistory)
    : m_TaskHistory(taskHistory ? std::move(taskHistory) : std::make_shared<AppTaskHistory>()) {}

void AppTaskController::Append(std::shared_ptr<IAppTask> task) {
  if (!task) {
    QztLogger::M::LogError(kChannel, "You are trying to append a 'null' task");
    return;
  }
  AppTaskWrapper wrapper{std::move(task), AppTaskState::PENDING};
  // m_QueueLength counts the used slots, while m_Queue may be longer because Reset keeps its
  // slots. With four slots kept and a length of 1, the new task goes into slot 1 and the vector
  // does not grow.
  if (m_QueueLength < static_cast<int>(m_Queue.size()))
    m_Queue[m_QueueLength] = std::move(wrapper);
  else
    m_Queue.push_back(std::move(wrapper));
  ++m_QueueLength;
}

void AppTaskController::Update() {
  _HandleQueuedTask(Engine::Time::deltaTime() * m_TimeScaleMultiplier);
  // Done after the queue step, so a flag raised by a task during that step is honoured in the same
  // frame.
  if (m_ForceReset) _ForceReset();
}

void AppTaskController::Start() {
  if (m_QueueLength < 1) return;
  m_CurrentIndex = 0;
  _StartCurrent();
}

void AppTaskController::Reset() {
  m_CurrentIndex = -1;
  m_QueueLength = 0;
  // Emptying the slots drops the runner's references to the tasks, while the vector keeps its size
  // for Append to reuse.
  for (AppTaskWrapper& slot : m_Queue) slot = AppTaskWrapper{};
}

// Also true while tasks are queued but none has been started, as the index is still -1 then;
// HasPending tells that case apart.
bool AppTaskController::IsFinished() const { return m_CurrentIndex < 0 || m_CurrentIndex >= m_QueueLength; }

bool AppTaskController::HasPending() const { return m_QueueLength >= 1 && m_CurrentIndex < m_QueueLength; }

bool AppTaskController::HasStarted() const { return m_CurrentIndex >= 0; }

void AppTaskController::Skip() { _ForceReset(); }

void AppTaskController::ForceResetFlag() { m_ForceReset = true; }

std::vector<std::shared_ptr<IAppTask>> AppTaskController::QueuedTasks() const {
  std::vector<std::shared_ptr<IAppTask>> tasks;
  for (int i = 0; i < m_QueueLength; ++i) tasks.push_back(m_Queue[i].task);
  return tasks;
}

void AppTaskController::_HandleQueuedTask(float dt) {
  if (m_CurrentIndex == -1) {
    if (m_QueueLength == 0) return;
    m_CurrentIndex = 0;
    // After a good start the code goes on to poll the task at once, so a task that is finished
    // from the outset also ends in this frame. After a throw the runner has already moved on, and
    // the step stops here.
    if (!_StartCurrent()) return;
  }
  if (m_CurrentIndex < 0 || m_CurrentIndex >= m_QueueLength) return;

  // The task may append while it runs, which can move the slots: hold the
  // task itself, not its slot.
  const int index = m_CurrentIndex;
  std::shared_ptr<IAppTask> task = m_Queue[index].task;
  bool finished = false;
  if (auto error = Guarded([&] { finished = task->IsFinished(); })) return _FailCurrent("IsFinished", *error);
  if (!finished) {
    if (auto error = Guarded([&] { task->OnUpdate(dt); })) _FailCurrent("OnUpdate", *error);
    return;
  }
  if (auto error = Guarded([&] { task->OnEnd(); })) return _FailCurrent("OnEnd", *error);
  // A task that reset the runner from its own end has left nothing to advance.
  if (m_CurrentIndex != index) return;
  m_Queue[index].state = AppTaskState::FINISHED;
  // Reached only when OnEnd returned normally and the runner still stands on this slot, so a task
  // that threw is not recorded.
  m_TaskHistory->Add(task);
  _Advance();
}

bool AppTaskController::_StartCurrent() {
  const int index = m_CurrentIndex;
  m_Queue[index].state = AppTaskState::ACTIVE;
  std::shared_ptr<IAppTask> task = m_Queue[index].task;
  if (auto error = Guarded([&] { task->OnStart(); })) {
    // If OnStart moved or reset the runner before it threw, the index no longer belongs to this
    // task, and failing the current slot would hit the wrong one.
    if (m_CurrentIndex == index) _FailCurrent("OnStart", *error);
    return false;
  }
  return true;
}

void AppTaskController::_Advance() {
  ++m_CurrentIndex;
  if (m_CurrentIndex >= m_QueueLength) {
    Reset();
    return;
  }
  // A task that throws in its start comes back here through _FailCurrent, so a run of such tasks
  // is passed within one call, one level deeper for each.
  _StartCurrent();
}

void AppTaskController::_FailCurrent(const std::string& during, const std::string& what) {
  // A task may reset the runner and then throw, which leaves no slot to mark or to advance from.
  if (m_CurrentIndex < 0 || m_CurrentIndex >= m_QueueLength) return;
  AppTaskWrapper& slot = m_Queue[m_CurrentIndex];
  QztLogger::M::LogError(kChannel, "task " + (slot.task ? slot.task->ToString() : std::string("(none)")) +
                                       " threw in " + during + ", left behind: " + what);
  slot.state = AppTaskState::FAILED;
  _Advance();
}

void AppTaskController::_ForceReset() {
  // Cleared before any task runs, so a request made by a task during this pass survives it and is
  // served by a later Update.
  m_ForceReset = false;
  // Tasks appended meanwhile are run as well.
  for (int i = 0; i < m_QueueLength; ++i) {
    std::shared_ptr<IAppTask> task = m_Queue[i].task;
    if (!task) continue;
    QztLogger::M::Log(kChannel, "force resetting task: " + task->ToString());
    // Only pending tasks need a start; the active one is just ended, and slots already FINISHED or
    // FAILED are passed over.
    if (m_Queue[i].state == AppTaskState::PENDING) {
      m_Queue[i].state = AppTaskState::ACTIVE;
      if (auto error = Guarded([&] { task->OnStart(); })) {
        QztLogger::M::LogError(kChannel, "task " + task->ToString() + " threw in OnStart: " + *error);
        m_Queue[i].state = AppTaskState::FAILED;
        continue;
      }
    }
    // OnStart may have reset the runner, so the slot is checked again before it is ended.
    if (i < m_QueueLength && m_Queue[i].state == AppTaskState::ACTIVE) {
      // Marked before the call, so a nested Skip from within OnEnd does not end this task again.
      m_Queue[i].state = AppTaskState::FINISHED;
      if (auto error = Guarded([&] { task->OnEnd(); }))
        QztLogger::M::LogError(kChannel, "task " + task->ToString() + " threw in OnEnd: " + *error);
    }
  }
  Reset();
}

}  // namespace Vesko
