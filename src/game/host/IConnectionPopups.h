#pragma once
// The popups that carry a player through a lost connection: one telling the
// match is reconnecting, one telling why it cannot be resumed. Each leads,
// through its button, to the quit confirmation that takes the device back to
// the main menu; that part is the application's. The match only shows them
// and closes the one it showed last.

#include <memory>
#include <string>

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Host {

// A connection popup on screen.
class IConnectionPopup {
public:
  virtual ~IConnectionPopup() = default;
  // False once closed, by Close or by the player leaving through it.
  virtual bool IsOpen() const = 0;
  // Closes it when it is still open.
  virtual void Close() = 0;
};

class IConnectionPopups {
public:
  virtual ~IConnectionPopups() = default;

  // Null when no popup can be shown (no menus on this device).
  virtual std::shared_ptr<IConnectionPopup> ShowReconnectingPopup(Logic::GameContext& context) = 0;
  // textTerm is the localisation term of the reason.
  virtual std::shared_ptr<IConnectionPopup> ShowConnectionErrorPopup(Logic::GameContext& context,
                                                                     const std::string& textTerm) = 0;
  // Local play: the popup a device shows while the main screen is gone
  // (waiting for it, or told it left for good when leftForGood), whose quit
  // option leaves the match. Null when it cannot be shown.
  virtual std::shared_ptr<IConnectionPopup> ShowLocalPlayConnectionIssuesPopup(Logic::GameContext& /*context*/,
                                                                               bool /*leftForGood*/) {
    return nullptr;
  }
};

// No menus: nothing is shown.
IConnectionPopups& HeadlessConnectionPopups();

}  // namespace Vesko::Host
