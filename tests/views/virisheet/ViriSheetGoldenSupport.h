#pragma once
// What the viri sheet's golden pictures share: a screen-space canvas scaled
// from a reference resolution by height, the shipped English texts, and the
// sheet of its registered template in a column of that canvas with the
// the sheet's own template.

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Canvas;
}
namespace Vesko::View {
class ViriSheetView;
}

namespace ViriSheetTesting {

struct GoldenCanvas {
  Engine::SceneObject* object = nullptr;
  Engine::UI::Canvas* canvas = nullptr;
};

// A camera clearing to background and a canvas scaled from reference by its height.
GoldenCanvas MakeGoldenCanvas(const Engine::Vector2& reference, const Engine::Color& background);

// The sheet of the registered template under parent (TemplateRegistry
// reset first), drawn on canvas; null when the template builds nothing.
Vesko::View::ViriSheetView* MakeTemplateSheet(Engine::SceneObject* parent, Engine::UI::Canvas* canvas);

}  // namespace ViriSheetTesting
