#pragma once
// The game's action-map input as the match logic sees it: the board phase
// switches the in-game map on while it runs. This is the seam the input
// work fills (devices, schemes, glyphs, navigation); the application sets
// the instance, and headless matches run without one.

#include "ui/input/InputEnums.h"

namespace Vesko::UI::Input {

class VeskoInputManager {
public:
  virtual ~VeskoInputManager() = default;

  // Null when there is no input manager (headless tools, most tests).
  static VeskoInputManager*& Instance() {
    static VeskoInputManager* s_Instance = nullptr;
    return s_Instance;
  }

  virtual void EnableActionMap(EInputActionMap map) = 0;
  virtual void DisableActionMap(EInputActionMap map) = 0;

  // Set when any player input action fired this frame.
  bool m_PlayerInputActionPerformedThisFrame = false;
};

}  // namespace Vesko::UI::Input
