/*
 * One shared object that reports no player action in any frame and ignores switching the controls.
 */
#include "game/host/IInputActivity.h"

namespace Vesko::Host {

namespace {

class NoInput final : public IInputActivity {
public:
  void SetInGameControls(bool /*enabled*/) override {}
  bool PlayerActedThisFrame() const override { return false; }
};

}  // namespace

IInputActivity& HeadlessInputActivity() {
  static NoInput input;
  return input;
}

}  // namespace Vesko::Host
