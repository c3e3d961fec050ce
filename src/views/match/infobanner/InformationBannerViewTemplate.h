#pragma once
// The object tree of an information banner, in the match's drawn kit:
//
//   <name> (rectangle of the closed width x height, canvas group, the view)
//     Glow         the kit's glow, stretched with the strip and beyond it
//     Background   the kit's ribbon across the strip's middle, its height
//                  set by SetBackgroundHeight
//     Label        the words, kept clear of the ribbon's tails
//
// Without the kit the glow and ribbon are flat colours.

#include "engine/math/MathTypes.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class TextLabel;
}

namespace Vesko::View {

class InformationBannerView;

class InformationBannerViewTemplate {
public:
  struct Built {
    InformationBannerView* view = nullptr;
    Engine::UI::TextLabel* label = nullptr;
  };

  // The banner under parent, anchored (and pivoted) at anchor, closed.
  static Built BuildInto(Engine::SceneObject* parent, const char* name, float height, float fontSize,
                         Engine::Vector2 anchor = {0.5f, 0.5f}, Engine::Vector2 position = {0.0f, 0.0f});
};

}  // namespace Vesko::View
