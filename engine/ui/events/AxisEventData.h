#pragma once
// A directional move (arrow keys, a gamepad stick or pad) sent to the
// selected object.

#include "engine/math/MathTypes.h"
#include "engine/ui/events/BaseEventData.h"

namespace Engine::UI {

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
  using BaseEventData::BaseEventData;

  Vector2 moveVector{0.0f};
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace Engine::UI
