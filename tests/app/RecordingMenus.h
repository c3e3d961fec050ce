#pragma once
// The real menu system for the application tests (MenuTesting::
// MenuTestSystem), with the common popup in its content, test screens made
// by name, and what the manager holds as text: the roots by class, a common
// popup as "popup", the global overlays after a "|" ("MainMenu | popup").

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/menus/GenericPopup.h"

namespace AppTesting {

class RecordingMenus {
public:
  using Menu = Vesko::UI::MenuSystem::Menu;
  using GenericPopup = Vesko::UI::MenuSystem::GenericPopup;

  RecordingMenus() { system.AddContent(GenericPopup::kMenuName); }

  // A screen of class T, made by the factory under the name of its class.
  template <class T>
  std::shared_ptr<T> Make() {
    const std::string name = _NameOf<T>();
    if (!system.factory.HasMaker(name)) system.Register(name, [] { return std::make_shared<T>(); });
    return std::dynamic_pointer_cast<T>(Vesko::UI::MenuSystem::MenuFactory::CreateInstanceByName(name, "frontend"));
  }
  // Shows a screen made by Make as a root.
  template <class T>
  std::shared_ptr<T> Show() {
    auto menu = Make<T>();
    manager.Show(menu);
    return menu;
  }
  std::string Shown() const {
    return system.Shown([](const Menu& menu) {
      return dynamic_cast<const GenericPopup*>(&menu) ? std::string("popup")
                                                      : Vesko::UI::MenuSystem::MenuTypeName(&menu);
    });
  }
  // The common popup that has the input; null when another menu or none has.
  std::shared_ptr<GenericPopup> Popup() const {
    return std::dynamic_pointer_cast<GenericPopup>(manager.GetActiveMenu());
  }
  // The resource context of every menu made, in order.
  std::vector<std::string> Contexts() const {
    std::vector<std::string> contexts;
    for (const std::string& made : system.Made()) contexts.push_back(made.substr(made.rfind(' ') + 1));
    return contexts;
  }

  MenuTesting::MenuTestSystem system;
  Vesko::UI::MenuSystem::MenuManager& manager = system.manager;

private:
  template <class T>
  static std::string _NameOf() {
    return std::string(Engine::BareTypeName(typeid(T)));
  }
};

}  // namespace AppTesting
