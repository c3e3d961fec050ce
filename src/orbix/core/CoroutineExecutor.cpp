/*
 * Gives static access to a single runner component that Instance finds or creates. Starting and
 * stopping go through that component's base class methods. StartThrowingCoroutine first wraps the
 * routine in RunThrowingIterator, which catches its exception and passes it to the callback or the
 * log.
 */
#include "orbix/core/CoroutineExecutor.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Qzt::Hub::Utils {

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
  // The Component:: qualifier is needed: without it the name would find this static function again
  // and recurse without end.
  return Instance()->Component::StartRoutine(std::move(routine));
}

void CoroutineExecutor::StopRoutine(Engine::RoutineHandle routine) { Instance()->Component::StopRoutine(routine); }

void CoroutineExecutor::GlobalStopAllCoroutines() { Instance()->StopAllRoutines(); }

Engine::RoutineHandle CoroutineExecutor::StartThrowingCoroutine(Engine::Routine routine, ErrorCallback onError) {
  return StartRoutine(RunThrowingIterator(std::move(routine), std::move(onError)));
}

Engine::Routine CoroutineExecutor::RunThrowingIterator(Engine::Routine routine, ErrorCallback onError) {
  std::exception_ptr error;
  try {
    co_await std::move(routine);
  } catch (...) {
    // Only stored here, so the callback runs after the handler has ended and outside the try
    // block; what it throws itself is not caught here.
    error = std::current_exception();
  }
  if (!error) co_return;
  if (onError) {
    onError(error);
    co_return;
  }
  // Nobody asked for the error, but it must not vanish without a trace.
  try {
    // An exception_ptr cannot be inspected directly; rethrowing it is how the message is reached.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("CoroutineExecutor: RunThrowingIterator: A routine ended on an error nobody handles [") +
                         e.what() + "]");
  } catch (...) {
    Engine::Log::Warning("CoroutineExecutor: RunThrowingIterator: A routine ended on an error nobody handles");
  }
}

}  // namespace Qzt::Hub::Utils
