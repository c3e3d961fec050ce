#pragma once
// A menu system for the application tests: it makes common popups (nothing
// else) and records what it shows and closes as "show <name>",
// "overlay <name>", "close <name>" (" and the stack" when clearing it); a
// common popup is named "popup", any other menu by its class.

#include <memory>
#include <string>
#include <vector>

#include "ui/menus/GenericPopup.h"
#include "ui/menus/IMenuStack.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace AppTesting {

// Installed as the menu factory and manager for its lifetime.
class RecordingMenus : public Vesko::UI::MenuSystem::MenuFactory, public Vesko::UI::MenuSystem::MenuManager {
public:
  using Menu = Vesko::UI::MenuSystem::Menu;
  using GenericPopup = Vesko::UI::MenuSystem::GenericPopup;

  RecordingMenus() {
    MenuFactory::Instance() = this;
    MenuManager::Instance() = this;
  }
  ~RecordingMenus() override {
    if (MenuFactory::Instance() == this) MenuFactory::Instance() = nullptr;
    if (MenuManager::Instance() == this) MenuManager::Instance() = nullptr;
  }
  RecordingMenus(const RecordingMenus&) = delete;
  RecordingMenus& operator=(const RecordingMenus&) = delete;

  void Show(const std::shared_ptr<Menu>& menu) override { Show(menu, Menu::EMenuType::Default); }
  void Show(const std::shared_ptr<Menu>& menu, Menu::EMenuType type) override {
    menu->SetOpen(true);
    stack.push_back(menu);
    calls.push_back(std::string(type == Menu::EMenuType::Overlay ? "overlay " : "show ") + Name(*menu));
  }
  void Close(const std::shared_ptr<Menu>& menu) override { CloseMenu(menu, false); }
  void CloseMenu(const std::shared_ptr<Menu>& menu, bool clearMenuStack) override {
    calls.push_back("close " + Name(*menu) + (clearMenuStack ? " and the stack" : ""));
    for (auto& shown : stack)
      if (clearMenuStack || shown == menu) shown->SetOpen(false);
    std::erase_if(stack, [](const auto& shown) { return !shown->IsOpen(); });
  }
  std::shared_ptr<Menu> ActiveMenu() const override { return stack.empty() ? nullptr : stack.back(); }
  std::string Name(const Menu& menu) const {
    return dynamic_cast<const GenericPopup*>(&menu) ? "popup" : Vesko::UI::MenuSystem::IMenuStack::MenuName(menu);
  }
  // The common popup on top; null when another menu or none is.
  std::shared_ptr<GenericPopup> Popup() const {
    return stack.empty() ? nullptr : std::dynamic_pointer_cast<GenericPopup>(stack.back());
  }

  std::vector<std::shared_ptr<Menu>> stack;
  std::vector<std::string> calls;
  // The resource context of every popup made, in order.
  std::vector<std::string> contexts;

protected:
  std::shared_ptr<Menu> _Create(const std::string& menuName, const std::string& contextTag) override {
    if (menuName != GenericPopup::kMenuName) return nullptr;
    contexts.push_back(contextTag);
    return std::make_shared<GenericPopup>();
  }
};

}  // namespace AppTesting
