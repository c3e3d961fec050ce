#pragma once
// Creates menus from the menu registry by name. This is the seam the menu
// system fills (registry asset, templates, variants); without a factory no
// menu exists and CreateInstance gives nothing.

#include <memory>
#include <string>

#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

class MenuFactory {
public:
  // The menu variant of the build.
  enum class EMenuType { Default = 0, Steam = 1, Switch = 2, Mobile = 3, Console = 4, None = 5 };

  virtual ~MenuFactory() = default;

  // Null until the menu system sets one.
  static MenuFactory*& Instance() {
    static MenuFactory* s_Instance = nullptr;
    return s_Instance;
  }

  // The registry's menu of that name, loaded under the context tag; null
  // without a factory or when the registry has no such menu.
  static std::shared_ptr<Menu> CreateInstanceByName(const std::string& menuName, const std::string& contextTag) {
    MenuFactory* factory = Instance();
    return factory ? factory->_Create(menuName, contextTag) : nullptr;
  }

  // The menu of type T (named T::kMenuName in the registry); null as above,
  // and when the registry's menu of that name is not a T.
  template <class T>
  static std::shared_ptr<T> CreateInstance(const std::string& contextTag) {
    return std::dynamic_pointer_cast<T>(CreateInstanceByName(T::kMenuName, contextTag));
  }

  EMenuType m_MenuType = EMenuType::Mobile;

protected:
  virtual std::shared_ptr<Menu> _Create(const std::string& menuName, const std::string& contextTag) = 0;
};

}  // namespace Vesko::UI::MenuSystem
