#pragma once
// The connection popups of a match (Host::IConnectionPopups) over the
// running screen, made in the match's resource context ("ingame") and made
// standalone overlays at sort order 4000: the reconnecting popup, whose
// main-menu button opens the quit confirmation, and the connection error
// popup with its reason, whose back button and back key open it. The quit
// confirmation is a common popup; confirming it closes the connection popup and leaves the
// match for the main menu through the application's task runner. Closing a
// connection popup closes its quit confirmation too, so that none outlives
// the match it would leave. Without a menu system nothing is shown (null).

#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "game/host/IConnectionPopups.h"

namespace Vesko {

class AppController;

class AppConnectionPopups final : public Host::IConnectionPopups {
public:
  static constexpr const char* kQuitTerm = "Popups/Popup/Quit";
  static constexpr const char* kQuitHeaderTerm = "Popups/Popup/HeaderQuit";
  static constexpr const char* kQuitButtonTerm = "Buttons/Button/Quit";
  static constexpr const char* kCloseButtonTerm = "Buttons/Button/Close";

  // The controller outlives this and the matches it serves.
  explicit AppConnectionPopups(AppController& app) : m_App(app) {}

  std::shared_ptr<Host::IConnectionPopup> ShowReconnectingPopup(Logic::GameContext& context) override;
  std::shared_ptr<Host::IConnectionPopup> ShowConnectionErrorPopup(Logic::GameContext& context,
                                                                   const std::string& textTerm) override;
  // Its own quit option leaves the match.
  std::shared_ptr<Host::IConnectionPopup> ShowLocalPlayConnectionIssuesPopup(Logic::GameContext& context,
                                                                             bool leftForGood) override;

private:
  class ShownPopup;

  // Made a standalone overlay and shown; its event (added by add) opens the
  // quit confirmation.
  template <class Popup>
  std::shared_ptr<Host::IConnectionPopup> _Show(Logic::GameContext& context, const std::shared_ptr<Popup>& popup,
                                                Engine::Event<>& opensQuestion);
  void _ShowQuitPopup(Logic::GameContext& context, const std::shared_ptr<ShownPopup>& shown);

  AppController& m_App;
};

}  // namespace Vesko
