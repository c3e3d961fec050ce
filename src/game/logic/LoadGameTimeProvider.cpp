/*
 * Keeps a fixed offset between the saved match time and the engine clock, so both run at the same
 * pace.
 */
#include "game/logic/LoadGameTimeProvider.h"

#include "engine/runtime/Time.h"

namespace Vesko::Logic {

LoadGameTimeProvider::LoadGameTimeProvider(double loadGameTime) : m_LoadGameTime(loadGameTime) { Reset(); }

double LoadGameTimeProvider::GetTime() const {
  return m_LoadGameTimeOffset + static_cast<double>(Engine::Time::time());
}

float LoadGameTimeProvider::GetDeltaTime() const { return Engine::Time::deltaTime(); }

// Loading 120 at engine time 5 stores 115, so engine time 8 reads 123.
void LoadGameTimeProvider::Reset() { m_LoadGameTimeOffset = m_LoadGameTime - static_cast<double>(Engine::Time::time()); }

}  // namespace Vesko::Logic
