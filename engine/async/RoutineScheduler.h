#pragma once
// Steps every running routine on the main thread. The frame loop calls
// RunPhase(Update) after components' Update, RunPhase(FixedUpdate) after each
// fixed step and RunPhase(EndOfFrame) last; the scene layer calls StopAll
// when an owner is disabled or destroyed.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

namespace Engine {

class Routine;

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

enum class RoutinePhase { Update, FixedUpdate, EndOfFrame };

class RoutineScheduler {
public:
  // Receives an exception that escaped the routine (after it was logged).
  using ErrorCallback = std::function<void(std::exception_ptr)>;

  // Runs the routine to its first suspension at once. A routine that ends
  // there gets a handle that is no longer running. Only on the main thread.
  static RoutineHandle Start(Routine routine, const void* owner = nullptr, ErrorCallback onError = {});
  // Destroys the routine's frames, nested ones included. A routine that is
  // running at the time (it stopped itself, or the routine it started
  // stopped it) carries on to its next co_await and is destroyed there.
  static void Stop(RoutineHandle h);
  // Stops every routine started with this owner (a null owner is a key too).
  static void StopAll(const void* owner);
  static bool IsRunning(RoutineHandle h);
  static void RunPhase(RoutinePhase phase);
  static std::size_t Count();
  static void ResetForTests();
};

}  // namespace Engine
