#pragma once
// AsyncOperation: work that completes over frames (scene loads and unloads,
// and other engine loaders). Held by shared_ptr; it completes once.

#include <functional>

#include "engine/runtime/Event.h"
#include "engine/scene/Scene.h"

namespace Engine {

class AsyncOperation {
public:
  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  bool isDone() const { return m_Done; }
  // 0..1. A scene load waits at 0.9 while allowSceneActivation is off.
  float progress() const { return m_Progress; }
  bool allowSceneActivation() const { return m_AllowSceneActivation; }
  void SetAllowSceneActivation(bool allow) { m_AllowSceneActivation = allow; }
  // The scene loaded (valid once a load is done).
  Scene scene() const { return m_Scene; }

  // Raised once, when the operation completes.
  Event<AsyncOperation&>& completed() { return m_Completed; }
  // Runs callback when the operation completes, or at once if it has.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

  // For the code that carries the operation out.
  void SetProgress(float progress);
  void Complete(Scene scene = Scene());

private:
  bool m_Done = false;
  bool m_AllowSceneActivation = true;
  float m_Progress = 0.0f;
  Scene m_Scene;
  Event<AsyncOperation&> m_Completed;
};

}  // namespace Engine
