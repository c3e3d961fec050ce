#pragma once
// The connection popups of a match (Host::IConnectionPopups) as common
// popups over the running screen, made in the match's resource context: the
// reconnecting popup with a button back to the main menu, the error popup
// with its reason and a back button. Both buttons open the quit
// confirmation; confirming it closes the connection popup and leaves the
// match for the main menu through the application's task runner. Closing a
// connection popup closes its quit confirmation too, so that none outlives
// the match it would leave. Without a menu system nothing is shown (null).

#include <memory>
#include <string>

#include "game/host/IConnectionPopups.h"

namespace Vesko {

class AppController;

class AppConnectionPopups final : public Host::IConnectionPopups {
public:
  static constexpr const char* kReconnectingTerm = "Popups/Popup/Reconnecting";
  static constexpr const char* kMainMenuButtonTerm = "Buttons/Button/MainMenu";
  static constexpr const char* kBackButtonTerm = "Buttons/Button/Back";
  static constexpr const char* kQuitTerm = "Popups/Popup/Quit";
  static constexpr const char* kQuitHeaderTerm = "Popups/Popup/HeaderQuit";
  static constexpr const char* kQuitButtonTerm = "Buttons/Button/Quit";
  static constexpr const char* kCloseButtonTerm = "Buttons/Button/Close";

  // The controller outlives this and the matches it serves.
  explicit AppConnectionPopups(AppController& app) : m_App(app) {}

  std::shared_ptr<Host::IConnectionPopup> ShowReconnectingPopup(Logic::GameContext& context) override;
  std::shared_ptr<Host::IConnectionPopup> ShowConnectionErrorPopup(Logic::GameContext& context,
                                                                   const std::string& textTerm) override;

private:
  class ShownPopup;

  std::shared_ptr<Host::IConnectionPopup> _Show(Logic::GameContext& context, const std::string& textTerm,
                                                const std::string& buttonTerm);
  void _ShowQuitPopup(Logic::GameContext& context, const std::shared_ptr<ShownPopup>& shown);

  AppController& m_App;
};

}  // namespace Vesko
