#pragma once
// Anything that can rumble, and the speeds and lengths of the default
// presets.

#include "app/services/ERumbleMode.h"

namespace Vesko {

class IDeviceRumbler {
public:
  static constexpr float RUMBLE_DEFAULT_SOFT_LOW_FREQ = 0.25f;
  static constexpr float RUMBLE_DEFAULT_SOFT_HIGH_FREQ = 0.5f;
  static constexpr float RUMBLE_DEFAULT_HARD_LOW_FREQ = 1.0f;
  static constexpr float RUMBLE_DEFAULT_HARD_HIGH_FREQ = 1.0f;
  static constexpr float RUMBLE_DEFAULT_SOFT_DURATION = 0.3f;
  static constexpr float RUMBLE_DEFAULT_HARD_DURATION = 0.3f;

  virtual ~IDeviceRumbler() = default;
  virtual void Rumble(ERumbleMode mode) = 0;
};

}  // namespace Vesko
