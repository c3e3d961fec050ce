/*
 * Makes menus by calling the maker stored under their name, and records each success.
 */
#include "ui/menus/PlaceholderMenuFactory.h"

#include "core/logging/M.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/PlaceholderBootScreens.h"

namespace Vesko::UI::MenuSystem {

PlaceholderMenuFactory::PlaceholderMenuFactory() {
  m_MenuType = EMenuType::Default;
  Register<PlaceholderSplashScreen>();
  Register<PlaceholderTitleScreen>();
  Register<GenericPopup>();
}

void PlaceholderMenuFactory::Register(const std::string& menuName, Maker maker) {
  // An empty maker unregisters the name, so _Create never calls an empty std::function, which
  // would throw.
  if (!maker) {
    m_Makers.erase(menuName);
    return;
  }
  m_Makers[menuName] = std::move(maker);
}

std::shared_ptr<Menu> PlaceholderMenuFactory::_Create(const std::string& menuName, const std::string& contextTag) {
  auto it = m_Makers.find(menuName);
  if (it == m_Makers.end()) {
    QztLogger::M::LogError("MenuFactory", "No menu named '" + menuName + "' in this build (context '" + contextTag + "')");
    return nullptr;
  }
  std::shared_ptr<Menu> menu = it->second();
  // A maker may return null; that is passed on to the caller but left out of the record.
  if (menu) m_Made.emplace_back(menuName, contextTag);
  return menu;
}

}  // namespace Vesko::UI::MenuSystem
