/*
 * Holds the queue through which any thread hands functions to the main thread. Post appends under
 * a mutex; Pump fires due timers, takes the whole queue in one swap and runs it unlocked, so the
 * functions may post again.
 */
#include "engine/async/MainThread.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "engine/async/TaskTimers.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> items;
};

// Built on first use, so Post also works from other files' static initialisers, whatever their
// order.
Queue& TheQueue() {
  static Queue queue;
  return queue;
}

// Set during static initialisation, which runs on the process's first thread.
std::atomic<std::thread::id> g_MainThread{std::this_thread::get_id()};

}  // namespace

void MainThread::Post(std::function<void()> fn) {
  if (!fn) return;
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.items.push_back(std::move(fn));
}

std::size_t MainThread::Pump() {
  if (!IsMainThread()) {
    Log::Error("MainThread::Pump called off the main thread; nothing was run");
    return 0;
  }
  // Timers go before the swap, so what they post still runs in this Pump.
  TaskTimers::FireDue();
  Queue& q = TheQueue();
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(q.mutex);
    batch.swap(q.items);
  }
  std::size_t count = 0;
  for (auto& fn : batch) {
    // Counted before the call, so a function that throws is included: three functions of which one
    // throws return 3.
    ++count;
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in main-thread callback: ") + e.what());
    } catch (...) {
      Log::Error("Exception in main-thread callback: unknown exception");
    }
  }
  return count;
}

std::size_t MainThread::PendingCount() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.items.size();
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_MainThread.load(); }

void MainThread::SetMainThread() { g_MainThread.store(std::this_thread::get_id()); }

std::thread::id MainThread::Id() { return g_MainThread.load(); }

void MainThread::ResetForTests() {
  std::deque<std::function<void()>> dropped;
  {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    dropped.swap(q.items);
  }
  // Destroyed outside the lock: a captured object's destructor may post.
  dropped.clear();
}

}  // namespace Engine
