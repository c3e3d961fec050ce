/*
 * Swallows the inactivity calls and answers false to both requests to open a screen, so a caller
 * can tell that nothing was opened. It holds no state, so one instance is shared.
 */
#include "game/host/IMenus.h"

namespace Vesko::Host {

namespace {

class NoMenus final : public IMenus {
public:
  void ShowInactivityWarning(int /*secondsLeft*/) override {}
  void SetInactivityCountdown(int /*secondsLeft*/) override {}
  void ShowInactivityTakeover() override {}
  void DismissInactivityOverlays() override {}
  bool OpenSuspectSelection(Logic::GameContext& /*context*/, const std::string& /*playerId*/) override { return false; }
  bool OpenProfile(Logic::GameContext& /*context*/) override { return false; }
};

}  // namespace

IMenus& HeadlessMenus() {
  static NoMenus menus;
  return menus;
}

}  // namespace Vesko::Host
