#pragma once
// The placeholder menu manager and factory together, installed as the
// application's menu system for as long as this object lives: what the
// application's start-up sets until the menu system's real manager and
// registry replace them.

#include "ui/menus/PlaceholderMenuFactory.h"
#include "ui/menus/PlaceholderMenuManager.h"

namespace Vesko::UI::MenuSystem {

class PlaceholderMenuSystem {
public:
  PlaceholderMenuSystem() {
    MenuManager::Instance() = &m_Manager;
    MenuFactory::Instance() = &m_Factory;
  }
  ~PlaceholderMenuSystem() {
    if (MenuManager::Instance() == &m_Manager) MenuManager::Instance() = nullptr;
    if (MenuFactory::Instance() == &m_Factory) MenuFactory::Instance() = nullptr;
  }
  PlaceholderMenuSystem(const PlaceholderMenuSystem&) = delete;
  PlaceholderMenuSystem& operator=(const PlaceholderMenuSystem&) = delete;

  PlaceholderMenuManager& Manager() { return m_Manager; }
  PlaceholderMenuFactory& Factory() { return m_Factory; }

private:
  PlaceholderMenuManager m_Manager;
  PlaceholderMenuFactory m_Factory;
};

}  // namespace Vesko::UI::MenuSystem
