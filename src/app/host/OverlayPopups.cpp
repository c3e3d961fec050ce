/*
 * Builds, shows and closes popups through the one menu manager. Make only prepares a popup; the
 * caller hands it to Show and may keep the pointer for CloseIfOpen. Each function looks the
 * manager up afresh, so a call made while there is none changes nothing on screen.
 */
#include "app/host/OverlayPopups.h"

#include "core/logging/M.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko::OverlayPopups {

using UI::MenuSystem::GenericPopup;
using UI::MenuSystem::Menu;
using UI::MenuSystem::MenuFactory;
using UI::MenuSystem::MenuManager;

std::shared_ptr<GenericPopup> Make(const std::string& contextTag, const std::string& textTerm,
                                   const std::string& titleTerm, const std::string& channel) {
  const MenuManager* manager = MenuManager::Instance();
  auto popup = MenuFactory::TryCreateInstance<GenericPopup>(contextTag);
  // With both missing, the warning names the menu manager, as that is tested first.
  if (!manager || !popup) {
    QztLogger::M::LogWarning(channel, "No popup to tell \"" + textTerm + "\" with (" +
                                          (manager ? "no popup" : "no menu manager") + ")");
    return nullptr;
  }
  popup->SetOptions(GenericPopup::EPopupOptions::None);
  popup->SetContentText(U::GetLocalization(textTerm));
  if (!titleTerm.empty()) popup->SetTitleText(U::GetLocalization(titleTerm));
  return popup;
}

void Show(const std::shared_ptr<GenericPopup>& popup) {
  // Make's null result is accepted as it is, so callers need not test it first.
  if (MenuManager* manager = MenuManager::Instance(); manager && popup) manager->Show(popup, UI::MenuSystem::MenuOptions::Overlay());
}

void CloseIfOpen(const std::shared_ptr<Menu>& menu) {
  MenuManager* manager = MenuManager::Instance();
  // A menu that has closed in the meantime is left alone.
  if (manager && menu && menu->IsOpen()) manager->CloseMenu(menu, false);
}

}  // namespace Vesko::OverlayPopups
