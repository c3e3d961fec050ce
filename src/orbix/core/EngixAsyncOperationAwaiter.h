#pragma once
// Lets platform code wait for an engine asynchronous operation (a scene or
// asset load) as for a task.

#include "engine/async/Task.h"

namespace Engine {
class AsyncOperation;
}

namespace Qzt::Hub::Utils {

class EngixAsyncOperationAwaiter {
public:
  // Completes, without a value, when the operation reports completion (at
  // once if it has); canceled if the operation is destroyed first.
  static Engine::Task<void> GetAwaiter(Engine::AsyncOperation& asyncOperation);
};

}  // namespace Qzt::Hub::Utils
