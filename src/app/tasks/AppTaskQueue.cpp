/*
 * Runs its children in sequence behind m_QueueIndex, which is -1 before the start and equals the
 * queue's size once the last child has ended. _StartNext moves the index on and starts a child,
 * _StopCurrent ends it, and OnUpdate joins the two when the current child reports that it is
 * finished. Any child callback may cancel the queue, which sets the index back to -1, so the index
 * is checked again after such calls.
 */
#include "app/tasks/AppTaskQueue.h"

#include "core/logging/M.h"

namespace Vesko {

void AppTaskQueue::Add(std::shared_ptr<IAppTask> task) {
  if (!task) {
    QztLogger::M::LogError("AppTaskQueue", "You are trying to append a 'null' task");
    return;
  }
  m_Queue.push_back(AppTaskWrapper{std::move(task), AppTaskState::PENDING});
}

void AppTaskQueue::_StartNext() {
  while (true) {
    ++m_QueueIndex;
    // Past the last child the index rests at the size, which is what IsFinished tests for. An
    // empty queue gets there at once: -1 becomes 0, and 0 is its size.
    if (!_IndexInside()) return;
    m_Queue[m_QueueIndex].state = AppTaskState::ACTIVE;
    std::shared_ptr<IAppTask> child = m_Queue[m_QueueIndex].task;
    child->OnStart();
    if (!_IndexInside() || !child->IsFinished()) return;
    _StopCurrent();
  }
}

void AppTaskQueue::_StopCurrent() {
  // The ACTIVE check keeps a child from being ended twice.
  if (!_IndexInside() || m_Queue[m_QueueIndex].state != AppTaskState::ACTIVE) return;
  m_Queue[m_QueueIndex].state = AppTaskState::FINISHED;
  std::shared_ptr<IAppTask> child = m_Queue[m_QueueIndex].task;
  child->OnEnd();
}

void AppTaskQueue::OnUpdate(float dt) {
  if (!_IndexInside()) return;
  std::shared_ptr<IAppTask> child = m_Queue[m_QueueIndex].task;
  // The child is polled before it is updated, so one that completes during OnUpdate is ended on
  // the next call.
  if (!child->IsFinished()) {
    child->OnUpdate(dt);
    return;
  }
  _StopCurrent();
  if (!_IndexInside()) return;
  const AppTaskState state = m_Queue[m_QueueIndex].state;
  if (state == AppTaskState::CANCELLED || state == AppTaskState::FAILED)
    OnEnd();
  else
    _StartNext();
}

bool AppTaskQueue::IsFinished() {
  return m_QueueIndex == -1 || m_QueueIndex == static_cast<int>(m_Queue.size());
}

void AppTaskQueue::OnEnd() {
  AppTaskQueueArgs args;
  if (m_QueueIndex >= 0) {
    // Starts at the current child, so earlier ones are not reported. With three children and the
    // index at 1, the second is ended, the third started and ended, and Tasks holds those two;
    // after a normal run the index is 3 and Tasks stays empty.
    for (std::size_t i = static_cast<std::size_t>(m_QueueIndex); i < m_Queue.size(); ++i) {
      std::shared_ptr<IAppTask> child = m_Queue[i].task;
      if (m_Queue[i].state == AppTaskState::PENDING) {
        m_Queue[i].state = AppTaskState::ACTIVE;
        child->OnStart();
      }
      if (i < m_Queue.size() && m_Queue[i].state == AppTaskState::ACTIVE) {
        m_Queue[i].state = AppTaskState::FINISHED;
        child->OnEnd();
      }
      args.Tasks.push_back(std::move(child));
    }
  }
  m_TimeStamp = AppTaskTimeStampNow();
  args.TimeStamp = *m_TimeStamp;
  args.State = AppTaskStateName(AppTaskState::FINISHED);
  EndResults.Invoke(this, &args);
}

void AppTaskQueue::Cancel() {
  // The children are let go only after all were told, as one may cancel another.
  std::vector<AppTaskWrapper> children = m_Queue;
  for (AppTaskWrapper& child : m_Queue) child.state = AppTaskState::CANCELLED;
  for (AppTaskWrapper& child : children) child.task->Cancel();
  m_QueueIndex = -1;
  m_Queue.clear();
}

}  // namespace Vesko
