/*
 * Runs coroutines for callers that have no component of their own, on one shared component made at
 * first use and kept across scene loads. The static calls all go through that instance.
 */
#include "app/CoroutineExecutor.h"

#include "engine/scene/SceneObject.h"

namespace Vesko {

Engine::Ref<CoroutineExecutor> CoroutineExecutor::m_Cache;

CoroutineExecutor* CoroutineExecutor::Instance() {
  if (CoroutineExecutor* cached = m_Cache.get()) return cached;
  Engine::SceneObject* object = Engine::SceneObject::Create(kObjectName);
  CoroutineExecutor* executor = object->AddComponent<CoroutineExecutor>();
  m_Cache = executor;
  Engine::SceneObject::DontDestroyOnLoad(object);
  return executor;
}

Engine::RoutineHandle CoroutineExecutor::StartRoutine(Engine::Routine routine) {
  // The Component:: prefix is needed: without it the name finds this static method again, which
  // would call itself without end.
  return Instance()->Component::StartRoutine(std::move(routine));
}

void CoroutineExecutor::StopRoutine(Engine::RoutineHandle routine) { Instance()->Component::StopRoutine(routine); }

// Ends the routines of all callers that share the executor.
void CoroutineExecutor::GlobalStopAllCoroutines() { Instance()->StopAllRoutines(); }

Engine::RoutineHandle CoroutineExecutor::StartThrowingCoroutine(Engine::Routine routine, ErrorCallback onError) {
  return StartRoutine(RunThrowingIterator(std::move(routine), std::move(onError)));
}

Engine::Routine CoroutineExecutor::RunThrowingIterator(Engine::Routine routine, ErrorCallback onError) {
  std::exception_ptr error;
  try {
    co_await std::move(routine);
  } catch (...) {
    // The exception is only stored here, so the callback runs after the handler has ended. With no
    // callback the error goes no further.
    error = std::current_exception();
  }
  if (error && onError) onError(error);
}

}  // namespace Vesko
