#pragma once
// The main thread and its work queue. Game logic, routines and task
// continuations run on one thread; other threads hand work to it with Post,
// and the frame loop (or a test) drains the queue once per frame with Pump.

#include <cstddef>
#include <functional>
#include <thread>

namespace Engine {

class MainThread {
public:
  // Thread-safe; the function runs during a later Pump on the main thread.
  static void Post(std::function<void()> fn);
  // Runs what was queued when the call began (work posted while pumping waits
  // for the next Pump, so a callback that re-posts itself cannot stall the
  // frame). Due task timers fire first. Returns the number of functions run.
  // Only the main thread pumps.
  static std::size_t Pump();
  static std::size_t PendingCount();

  static bool IsMainThread();
  // The thread that calls it becomes the main thread (the process's first
  // thread is until then).
  static void SetMainThread();
  static std::thread::id Id();

  // Drops everything queued without running it.
  static void ResetForTests();
};

}  // namespace Engine
