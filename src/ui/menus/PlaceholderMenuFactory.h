#pragma once
// The menu factory of the application until the menu system's registry
// replaces it: menus are made by name from the makers registered for them
// (the placeholder boot screens, and whatever the application adds). A name
// with no maker gives no menu (logged).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/menus/MenuFactory.h"

namespace Vesko::UI::MenuSystem {

class PlaceholderMenuFactory : public MenuFactory {
public:
  using Maker = std::function<std::shared_ptr<Menu>()>;

  // With the placeholder splash and title screens and the common popup registered.
  PlaceholderMenuFactory();

  // A later maker of the same name replaces the earlier one.
  void Register(const std::string& menuName, Maker maker);
  template <class T>
  void Register() {
    Register(T::kMenuName, [] { return std::make_shared<T>(); });
  }
  bool Has(const std::string& menuName) const { return m_Makers.count(menuName) != 0; }

  // Every menu made so far, as (name, context tag), oldest first.
  const std::vector<std::pair<std::string, std::string>>& Made() const { return m_Made; }

protected:
  std::shared_ptr<Menu> _Create(const std::string& menuName, const std::string& contextTag) override;

private:
  std::map<std::string, Maker> m_Makers;
  std::vector<std::pair<std::string, std::string>> m_Made;
};

}  // namespace Vesko::UI::MenuSystem
