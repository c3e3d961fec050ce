#pragma once
// The menus a match opens (Host::IMenus), as the menu system shows them:
// the inactivity overlays in the in-game resource context, the lobby's
// suspect selection and profile menus in the front end's. Menus come from
// the factory the application set (MenuFactory::Instance) and are shown and
// closed by its manager (MenuManager::Instance): without a factory there is
// no menu to open, without a manager a menu is made but not shown.

#include <memory>
#include <string>

#include "game/host/IMenus.h"

namespace Vesko::UI::MenuSystem {
class InactivityReplacedOverlay;
class InactivityWarningOverlay;
}  // namespace Vesko::UI::MenuSystem

namespace Vesko::UI {

class UiMenus final : public Host::IMenus {
public:
  // The resource contexts the menus are created in.
  static constexpr const char* kInGameContext = "ingame";
  static constexpr const char* kFrontendContext = "frontend";

  UiMenus();
  ~UiMenus() override;
  UiMenus(const UiMenus&) = delete;
  UiMenus& operator=(const UiMenus&) = delete;

  // The warning is made and shown once until dismissed (tried once: a menu
  // that cannot be made is not asked for again each frame); later calls
  // only set its countdown.
  void ShowInactivityWarning(int secondsLeft) override;
  void SetInactivityCountdown(int secondsLeft) override;
  void ShowInactivityTakeover() override;
  // Closes whichever overlay is still open and forgets both.
  void DismissInactivityOverlays() override;
  bool OpenSuspectSelection(Logic::GameContext& context, const std::string& playerId) override;
  bool OpenProfile(Logic::GameContext& context) override;

private:
  std::shared_ptr<MenuSystem::InactivityWarningOverlay> m_Warning;
  std::shared_ptr<MenuSystem::InactivityReplacedOverlay> m_Takeover;
  bool m_WarningTried = false;
  bool m_TakeoverTried = false;
};

}  // namespace Vesko::UI
