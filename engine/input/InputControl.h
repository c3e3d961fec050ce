#pragma once
// What a binding reads: one control of one device, as of this frame.

#include <functional>

#include <glm/vec2.hpp>

namespace Engine {

struct InputControlValue {
  float value = 0;              // a button's 0..1, or a vector's length
  glm::vec2 vector{0, 0};       // 2D controls; a button reads (value, 0)
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

using InputControlReader = std::function<InputControlValue()>;

}  // namespace Engine
