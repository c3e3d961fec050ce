#pragma once
// Layout helpers of the boot screens.

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Vesko {

// A new child of parent stretched over the whole of it.
Engine::UI::RectTransform* Stretched(const char* name, Engine::SceneObject* parent);

}  // namespace Vesko
