/*
 * Passes the operation to CompletionOf and returns its task, keeping no state of its own.
 */
#include "orbix/core/EngixAsyncOperationAwaiter.h"

#include "engine/scene/AsyncOperationTask.h"

namespace Qzt::Hub::Utils {

Engine::Task<void> EngixAsyncOperationAwaiter::GetAwaiter(Engine::AsyncOperation& asyncOperation) {
  return Engine::CompletionOf(asyncOperation);
}

}  // namespace Qzt::Hub::Utils
