#pragma once
// The player's input as a match sees it: the in-game controls on and off,
// and whether the player did anything this frame (inactivity).

namespace Vesko::Host {

class IInputActivity {
public:
  virtual ~IInputActivity() = default;
  virtual void SetInGameControls(bool enabled) = 0;
  // A performed input action, a key or a button held this frame.
  virtual bool PlayerActedThisFrame() const = 0;
};

// No input: no controls, never an action.
IInputActivity& HeadlessInputActivity();

}  // namespace Vesko::Host
