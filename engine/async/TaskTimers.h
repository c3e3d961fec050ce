#pragma once
// Realtime timers for the task layer (Delay, cancel-after). They fire on the
// main thread at the start of MainThread::Pump, on the realtime clock that
// Time reports (the fake clock in tests).

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

class TaskTimers {
public:
  using Id = std::uint64_t;

  // Thread-safe. Off the main thread the wait starts at the next Pump, since
  // only the main thread reads the clock.
  static Id Schedule(double seconds, std::function<void()> fn);
  // False when the timer already fired or never existed.
  static bool Cancel(Id id);
  static void FireDue();
  static std::size_t Count();
  static void ResetForTests();
};

}  // namespace Engine
