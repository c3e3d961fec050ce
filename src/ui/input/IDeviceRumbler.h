#pragma once
// The rumble half of the input manager, as the presentation's rumble step
// reaches it: a phone's or tablet's vibration, or the gamepad's motors.
// The input manager sets the instance (and gates both by the vibration
// setting); without one nothing rumbles.

#include "game/host/IPresentationServices.h"

namespace Vesko::UI::Input {

class IDeviceRumbler {
public:
  using ERumbleMode = Feedback::ERumbleMode;

  virtual ~IDeviceRumbler() = default;

  // Null when there is no input manager (headless tools, most tests).
  static IDeviceRumbler*& Instance() {
    static IDeviceRumbler* s_Instance = nullptr;
    return s_Instance;
  }

  virtual void RumbleHandheld(ERumbleMode mode) = 0;
  virtual void RumbleGamepad(ERumbleMode mode) = 0;
};

}  // namespace Vesko::UI::Input
