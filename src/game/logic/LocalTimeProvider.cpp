/*
 * Reads the engine clock anew on each call and keeps no state between calls.
 */
#include "game/logic/LocalTimeProvider.h"

#include "engine/runtime/Time.h"

namespace Vesko::Logic {

double LocalTimeProvider::GetTime() const { return static_cast<double>(Engine::Time::time()); }
float LocalTimeProvider::GetDeltaTime() const { return Engine::Time::deltaTime(); }

}  // namespace Vesko::Logic
