/*
 * Takes an operation once from pending to done, after which its progress stays fixed and late
 * callbacks run at once.
 */
#include "engine/scene/AsyncOperation.h"

#include <algorithm>

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (m_Done) {
    callback(*this);
    return;
  }
  m_Completed.Add(std::move(callback));
}

void AsyncOperation::SetProgress(float progress) {
  if (m_Done) return;
  // The current value is the lower bound, so 0.3 after 0.5 stays 0.5.
  m_Progress = std::clamp(progress, m_Progress, 1.0f);
}

void AsyncOperation::Complete(Scene scene) {
  if (m_Done) return;
  m_Done = true;
  m_Progress = 1.0f;
  m_Scene = scene;
  m_Completed.Invoke(*this);
  m_Completed.RemoveAll();
}

}  // namespace Engine
