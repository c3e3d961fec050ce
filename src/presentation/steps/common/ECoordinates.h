#pragma once
// Which position of a transform a translation step moves, and the one
// place that reads and writes it.

#include "engine/math/MathTypes.h"

namespace Engine {
class Transform;
}

namespace Vesko::Feedback::Common {

enum class ECoordinates {
  World = 0,
  Local = 1,
  // The anchored position of a UI rect transform; only x and y are used.
  Anchored = 2,
};

// Sets the transform's position in those coordinates. Anchored on a
// transform that is no UI rect transform is logged and changes nothing.
void SetPosition(Engine::Transform& transform, ECoordinates coordinates, const Engine::Vector3& position);

}  // namespace Vesko::Feedback::Common
