#pragma once
// The root of the nearest canvas above a UI element, remembered in cache
// once found (inactive canvases count, so that a hidden element still finds
// its canvas).

#include "engine/scene/Ref.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Canvas;
}

namespace Vesko::UI::Effects {

Engine::UI::Canvas* RootCanvasOf(const Engine::Transform& element, Engine::Ref<Engine::UI::Canvas>& cache);

}  // namespace Vesko::UI::Effects
