// The scene layer's use of the routine scheduler: components own routines,
// and the lifecycle stops them when their owner goes.

#include <string>

#include "engine/async/Routine.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

RoutineHandle Component::StartRoutine(Routine routine) {
  if (m_Owner == nullptr || m_Destroying || IsDestroyed() || !m_Owner->activeInHierarchy()) {
    Log::Error("Routine not started: " + std::string(className()) + " on '" + name() +
               (m_Owner == nullptr ? "' belongs to no object" : "' is inactive or being destroyed"));
    return RoutineHandle{};
  }
  return RoutineScheduler::Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::StopAll(this); }

void Lifecycle::StopRoutines(const Component* owner) { RoutineScheduler::StopAll(owner); }

}  // namespace Engine
