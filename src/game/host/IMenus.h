#pragma once
// The menus a match opens: the inactivity overlays of a seat about to be
// taken over, and the lobby's suspect selection and profile menus.

#include <string>

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Host {

class IMenus {
public:
  virtual ~IMenus() = default;

  // The warning that the seat is about to be taken over, counting down.
  virtual void ShowInactivityWarning(int secondsLeft) = 0;
  virtual void SetInactivityCountdown(int secondsLeft) = 0;
  // The seat was taken over by a computer player.
  virtual void ShowInactivityTakeover() = 0;
  virtual void DismissInactivityOverlays() = 0;
  // False when there is no menu to open (the caller logs it).
  virtual bool OpenSuspectSelection(Logic::GameContext& context, const std::string& playerId) = 0;
  virtual bool OpenProfile(Logic::GameContext& context) = 0;
};

// No menus: nothing shown, nothing opened.
IMenus& HeadlessMenus();

}  // namespace Vesko::Host
