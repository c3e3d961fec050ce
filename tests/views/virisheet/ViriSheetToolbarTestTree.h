#pragma once
// The viri sheet's toolbars and focus plane built in code as their scene
// builds them (no test framework: sheets built for tests and benchmarks
// can take them too).

#include "engine/math/MathTypes.h"
#include "views/virisheet/ViriSheetToolbar.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace ViriSheetTesting {

// A toolbar whose button container is 400 wide at the toolbar's top
// centre, with a submenu container 300 wide, the button templates (a
// selected background, a mask holding both symbols) under an inactive
// holder, a background image and the close-glyph parent.
struct ToolbarTree {
  Vesko::View::ViriSheetToolbar* toolbar = nullptr;
  Engine::UI::RectTransform* submenu = nullptr;
  Engine::UI::RectTransform* glyph = nullptr;
};
ToolbarTree BuildToolbar(Engine::SceneObject* parent, Vesko::View::EToolbarType type);

// A focus plane the size given, centred on the parent, with its full plane
// and four dimming planes as children.
Vesko::View::ViriSheetToolBarFocusPlane* BuildFocusPlane(Engine::SceneObject* parent, Engine::Vector2 size);

}  // namespace ViriSheetTesting
