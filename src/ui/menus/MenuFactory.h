#pragma once
// Creates menus from the menu registry. This is the seam the menu system
// fills (registry asset, templates, variants); until then no menu exists
// and CreateInstance gives nothing.

#include <memory>
#include <string>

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

  // The menu of type T from the registry, loaded under the context tag; null
  // when the registry has no such menu.
  template <class T>
  static std::shared_ptr<T> CreateInstance(const std::string& contextTag) {
    MenuFactory* factory = Instance();
    if (!factory) return nullptr;
    return std::static_pointer_cast<T>(factory->_Create(T::kMenuName, contextTag));
  }

  EMenuType m_MenuType = EMenuType::Mobile;

protected:
  virtual std::shared_ptr<void> _Create(const std::string& menuName, const std::string& contextTag) = 0;
};

}  // namespace Vesko::UI::MenuSystem
