/*
 * Keeps callbacks in one mutex-guarded list until their realtime deadline passes, then runs them
 * from FireDue. On the main thread Schedule fixes the deadline at once; a timer from another
 * thread gets its deadline when FireDue first meets it.
 */
#include "engine/async/TaskTimers.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

struct Timer {
  TaskTimers::Id id = 0;
  bool started = false;
  double seconds = 0;
  double deadline = 0;
  std::function<void()> fn;
};

struct Timers {
  std::mutex mutex;
  TaskTimers::Id nextId = 1;
  std::vector<Timer> list;
};

Timers& TheTimers() {
  static Timers timers;
  return timers;
}

}  // namespace

TaskTimers::Id TaskTimers::Schedule(double seconds, std::function<void()> fn) {
  Timer t;
  // Negative and NaN delays both fail the comparison and become 0.
  t.seconds = seconds > 0 ? seconds : 0;
  t.fn = std::move(fn);
  if (MainThread::IsMainThread()) {
    t.started = true;
    t.deadline = Time::realtimeSinceStartup() + t.seconds;
  }
  Timers& timers = TheTimers();
  std::lock_guard lock(timers.mutex);
  t.id = timers.nextId++;
  Id id = t.id;
  timers.list.push_back(std::move(t));
  return id;
}

bool TaskTimers::Cancel(Id id) {
  // Declared before the lock, so the callback and its captures are destroyed after the mutex is
  // released.
  std::function<void()> dropped;
  Timers& timers = TheTimers();
  std::lock_guard lock(timers.mutex);
  auto it = std::find_if(timers.list.begin(), timers.list.end(),
                         [id](const Timer& t) { return t.id == id; });
  if (it == timers.list.end()) return false;
  dropped = std::move(it->fn);
  timers.list.erase(it);
  return true;
}

void TaskTimers::FireDue() {
  std::vector<Timer> due;
  {
    const double now = Time::realtimeSinceStartup();
    Timers& timers = TheTimers();
    std::lock_guard lock(timers.mutex);
    for (Timer& t : timers.list) {
      if (!t.started) {
        t.started = true;
        // A zero delay gives a deadline equal to now, so such a timer still fires in this pass.
        t.deadline = now + t.seconds;
      }
    }
    // Waiting timers move to the front, due ones to the back: with now = 5, deadlines 4, 7, 5
    // become 7, 4, 5 and the last two are taken.
    auto split = std::stable_partition(timers.list.begin(), timers.list.end(),
                                       [now](const Timer& t) { return t.deadline > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(timers.list.end()));
    timers.list.erase(split, timers.list.end());
  }
  std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
    return a.deadline < b.deadline || (a.deadline == b.deadline && a.id < b.id);
  });
  // The lock is released here, so callbacks may schedule or cancel timers. Cancel returns false
  // for a timer already in due, which still runs.
  for (Timer& t : due) {
    try {
      t.fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in timer callback: ") + e.what());
    } catch (...) {
      Log::Error("Exception in timer callback: unknown exception");
    }
  }
}

std::size_t TaskTimers::Count() {
  Timers& timers = TheTimers();
  std::lock_guard lock(timers.mutex);
  return timers.list.size();
}

void TaskTimers::ResetForTests() {
  // Outlives the lock below, so the callbacks are destroyed with the mutex free.
  std::vector<Timer> dropped;
  {
    Timers& timers = TheTimers();
    std::lock_guard lock(timers.mutex);
    dropped.swap(timers.list);
  }
}

}  // namespace Engine
