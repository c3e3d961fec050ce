#pragma once
// A small pool of worker threads for blocking work (disk, decoding, network
// calls that block). RunOnWorker wraps a job in a task whose continuations run
// on the main thread.
//
//   Task<Bytes> bytes = RunOnWorker([path] { return File::ReadAllBytes(path); });

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Engine {

class WorkerPool {
public:
  // Thread-safe. Jobs start in the order given; the threads start on first use
  // and are joined at exit (queued jobs not yet started are dropped then).
  static void Enqueue(std::function<void()> job);
  static std::size_t ThreadCount();
  // True on one of the pool's threads.
  static bool IsWorkerThread();
};

// Runs fn() on a worker thread. Its value or exception completes the task; a
// token canceled before the job starts cancels it without running fn.
template <class F>
auto RunOnWorker(F&& fn, CancellationToken token = {}) -> Task<std::invoke_result_t<std::decay_t<F>&>> {
  using R = std::invoke_result_t<std::decay_t<F>&>;
  auto state = std::make_shared<Detail::TaskState<R>>();
  // Shared so that move-only callables fit in a std::function.
  auto job = std::make_shared<std::decay_t<F>>(std::forward<F>(fn));
  WorkerPool::Enqueue([state, job, token] {
    if (token.IsCancellationRequested()) {
      state->TrySetCanceled();
      return;
    }
    try {
      if constexpr (std::is_void_v<R>) {
        (*job)();
        state->TrySetResult();
      } else {
        state->TrySetResult((*job)());
      }
    } catch (...) {
      state->TrySetFromCurrentException();
    }
  });
  return Task<R>(std::move(state));
}

}  // namespace Engine
