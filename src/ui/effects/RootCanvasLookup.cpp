/*
 * Looks up the root canvas above an element once and then answers from the caller's cache.
 */
#include "ui/effects/RootCanvasLookup.h"

#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"

namespace Vesko::UI::Effects {

Engine::UI::Canvas* RootCanvasOf(const Engine::Transform& element, Engine::Ref<Engine::UI::Canvas>& cache) {
  if (Engine::UI::Canvas* cached = cache.get()) return cached;
  Engine::UI::Canvas* nearest = element.GetComponentInParent<Engine::UI::Canvas>(true);
  // A failed search leaves the cache untouched, so the next call tries again.
  if (nearest == nullptr) return nullptr;
  Engine::UI::Canvas* root = nearest->rootCanvas();
  cache = root != nullptr ? root : nearest;
  return cache.get();
}

}  // namespace Vesko::UI::Effects
