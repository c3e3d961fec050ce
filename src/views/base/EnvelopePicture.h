#pragma once
// The envelope of the solution as the match screen draws it: its body with
// the folds' V and the flap standing open above it, in the cream and brown
// of old paper. The deal slides it in and puts the solution's cards into
// it; an accusation opens it again and lays them out.

#include <string>

#include "engine/math/MathTypes.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Vesko::View {

class EnvelopePicture {
public:
  // A new child of parent of that size, anchored and pivoted at anchor,
  // with the flap above its top edge.
  static Engine::UI::RectTransform* Draw(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 size,
                                         Engine::Vector2 anchor, Engine::Vector2 position);
};

}  // namespace Vesko::View
