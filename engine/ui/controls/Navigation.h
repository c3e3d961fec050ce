#pragma once
// How the selection leaves a selectable on a directional move: not at all,
// along one axis, to the nearest selectable in the direction (automatic), or
// to named targets (explicit).

#include "engine/scene/Ref.h"

namespace Engine::UI {

class Selectable;

struct Navigation {
  enum class Mode {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Automatic = 3,
    Explicit = 4,
  };

  Mode mode = Mode::Automatic;
  // Horizontal and Vertical modes: moving past the last selectable of a
  // row or column comes back in at the other end.
  bool wrapAround = false;
  Ref<Selectable> selectOnUp;
  Ref<Selectable> selectOnDown;
  Ref<Selectable> selectOnLeft;
  Ref<Selectable> selectOnRight;

  static Navigation defaultNavigation() { return Navigation{}; }
};

}  // namespace Engine::UI
