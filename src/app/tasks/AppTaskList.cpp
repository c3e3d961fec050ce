/*
 * Runs its children in parallel and tracks each one's progress in its wrapper's state. OnStart
 * activates the pending children, OnUpdate updates or ends the active ones, and OnEnd closes those
 * still active and reports them all with a stamp and a final state. Children may change the list
 * from their callbacks, so loops that call them go by index and hold the child by shared pointer.
 */
#include "app/tasks/AppTaskList.h"

#include "core/logging/M.h"

namespace Vesko {

void AppTaskList::Add(std::shared_ptr<IAppTask> task) {
  if (!task) {
    QztLogger::M::LogError("AppTaskList", "You are trying to append a 'null' task");
    return;
  }
  m_List.push_back(AppTaskWrapper{std::move(task), AppTaskState::PENDING});
}

void AppTaskList::OnStart() {
  m_State = AppTaskState::ACTIVE;
  // The size is read on every pass, so a child added by another child's OnStart is started too.
  for (std::size_t i = 0; i < m_List.size(); ++i) {
    if (m_List[i].state != AppTaskState::PENDING) continue;
    m_List[i].state = AppTaskState::ACTIVE;
    std::shared_ptr<IAppTask> child = m_List[i].task;
    child->OnStart();
  }
}

void AppTaskList::OnUpdate(float dt) {
  for (std::size_t i = 0; i < m_List.size(); ++i) {
    if (m_List[i].state != AppTaskState::ACTIVE) continue;
    std::shared_ptr<IAppTask> child = m_List[i].task;
    if (child->IsFinished()) {
      // Set before OnEnd, because that call may cancel the list and remove the slot.
      m_List[i].state = AppTaskState::FINISHED;
      child->OnEnd();
    } else {
      child->OnUpdate(dt);
    }
  }
}

bool AppTaskList::IsFinished() {
  // Goes by the recorded states and does not ask the children: one that is done still holds the
  // list open until OnUpdate has ended it.
  for (const AppTaskWrapper& child : m_List)
    if (child.state != AppTaskState::FINISHED) return false;
  return true;
}

void AppTaskList::OnEnd() {
  m_State = AppTaskState::FINISHED;
  AppTaskListArgs args;
  for (std::size_t i = 0; i < m_List.size(); ++i) {
    std::shared_ptr<IAppTask> child = m_List[i].task;
    if (m_List[i].state == AppTaskState::ACTIVE) {
      m_List[i].state = AppTaskState::FINISHED;
      child->OnEnd();
    }
    // The child's OnEnd may have emptied the list, so the slot is checked again before its state
    // is read.
    if (i < m_List.size() &&
        (m_List[i].state == AppTaskState::CANCELLED || m_List[i].state == AppTaskState::FAILED))
      m_State = AppTaskState::FAILED;
    args.Tasks.push_back(std::move(child));
  }
  m_TimeStamp = AppTaskTimeStampNow();
  args.TimeStamp = *m_TimeStamp;
  args.State = AppTaskStateName(m_State);
  EndResults.Invoke(this, &args);
}

void AppTaskList::Cancel() {
  // The copy keeps the children alive and the loop valid even if one of them cancels this list
  // again from its own Cancel.
  std::vector<AppTaskWrapper> children = m_List;
  for (AppTaskWrapper& child : m_List) child.state = AppTaskState::CANCELLED;
  for (AppTaskWrapper& child : children) child.task->Cancel();
  m_List.clear();
}

}  // namespace Vesko
