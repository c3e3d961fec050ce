#pragma once
// Runs routines for plain objects that have no scene component of their
// own. Every call goes through Instance, which makes the runner's scene
// object on first use (and again if the engine ever destroyed it) and keeps
// it across scene loads; routines started on a runner that was destroyed
// went with it.

#include <exception>
#include <functional>
#include <string_view>

#include "engine/async/Routine.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Qzt::Hub::Utils {

class CoroutineExecutor : public Engine::Component {
public:
  static constexpr const char* kObjectName = "Orbix.CoroutineExecutor";
  using ErrorCallback = std::function<void(std::exception_ptr)>;

  static CoroutineExecutor* Instance();

  static Engine::RoutineHandle StartRoutine(Engine::Routine routine);
  static void StopRoutine(Engine::RoutineHandle routine);
  static void GlobalStopAllCoroutines();

  // Starts RunThrowingIterator(routine, onError).
  static Engine::RoutineHandle StartThrowingCoroutine(Engine::Routine routine, ErrorCallback onError);
  // Steps routine as its own; when a step throws (the routine itself or a
  // routine it awaits), hands the exception to onError and ends; without a
  // callback the error is logged as a warning. It never reaches the
  // scheduler's own error log.
  static Engine::Routine RunThrowingIterator(Engine::Routine routine, ErrorCallback onError);

  std::string_view className() const override { return "Qzt.Hub.Utils.CoroutineExecutor"; }

private:
  static Engine::Ref<CoroutineExecutor> m_Cache;
};

}  // namespace Qzt::Hub::Utils
