#pragma once
// A task for an AsyncOperation: completes, without a value, when the
// operation completes (at once if it has); canceled if the operation is
// destroyed first, so nothing waits for ever.

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

inline Task<void> CompletionOf(AsyncOperation& operation) {
  TaskCompletionSource<void> source;
  Task<void> task = source.GetTask();
  operation.OnCompleted([source](AsyncOperation&) mutable { source.TrySetResult(); });
  return task;
}

}  // namespace Engine
