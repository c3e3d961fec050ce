#pragma once
// The content asset that lists every menu template: for each menu class
// (by its bare name) and platform variant, the template's path and the
// collection that holds it. "Prefabs/UI/MenuRegistry" in "menus".

#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko::UI::MenuSystem {

class MenuRegistryEntry {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.UI.MenuSystem.MenuRegistryEntry, Vesko")

  MenuRegistryEntry() = default;
  MenuRegistryEntry(std::string path, std::string assetBundle, std::string assetName,
                    MenuFactory::EMenuType menuType = MenuFactory::EMenuType::Default)
      : m_Path(std::move(path)),
        m_AssetBundle(std::move(assetBundle)),
        m_AssetName(std::move(assetName)),
        m_MenuType(menuType) {}

  // The template's path in its collection.
  const std::string& Path() const { return m_Path; }
  const std::string& AssetBundle() const { return m_AssetBundle; }
  // The menu class's name, without namespace: the lookup key.
  const std::string& AssetName() const { return m_AssetName; }
  // Default serves every platform that has no variant of its own.
  MenuFactory::EMenuType MenuType() const { return m_MenuType; }

  void Reflect(Engine::Json::Archive& a) {
    a("m_Path", m_Path);
    a("m_AssetBundle", m_AssetBundle);
    a("m_AssetName", m_AssetName);
    a("m_MenuType", m_MenuType);
  }

private:
  std::string m_Path;
  std::string m_AssetBundle;
  std::string m_AssetName;
  MenuFactory::EMenuType m_MenuType = MenuFactory::EMenuType::Default;
};

class MenuRegistry : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.UI.MenuSystem.MenuRegistry, Vesko")

  // In the asset's order.
  std::vector<MenuRegistryEntry> m_Menus;

  void Reflect(Engine::Json::Archive& a) override { a("m_Menus", m_Menus); }

  // Among the entries of that exact name, in order: the first of the
  // preferred variant, else the first Default one, else none.
  const MenuRegistryEntry* GetEntry(const std::string& fileName, MenuFactory::EMenuType preferredMenuType) const;

  // Makes the class known to the asset loader (once is enough).
  static void RegisterType();
};

}  // namespace Vesko::UI::MenuSystem
