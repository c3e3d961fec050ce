#pragma once
// The real menu manager and factory for tests, over menu content kept in
// memory: every menu name added gets a registry entry (Default variant,
// collection "menus") and a bare template, served through the resource
// system, which records every load. Constructing it resets the frame loop,
// the resource system and the transition registry, and installs the
// manager (MenuManager::Instance) and the factory (MenuFactory::Instance);
// destroying it takes them down again.
//
//   MenuTesting::MenuTestSystem menus;
//   menus.Register<MyMenu>();
//   auto menu = MenuFactory::CreateInstance<MyMenu>("frontend");
//   menus.manager.Show(menu);
//   menus.Frames(3);

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/ResourceLoadHandler.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuRegistry.h"

namespace MenuTesting {

using Vesko::UI::MenuSystem::Menu;
using Vesko::UI::MenuSystem::MenuFactory;
using Vesko::UI::MenuSystem::MenuManager;
using Vesko::UI::MenuSystem::MenuRegistry;

// The menu content: a registry and bare templates, by path.
class MenuContent final : public Qzt::ResourceSystem::ResourceLoadHandler {
public:
  struct Load {
    std::string path, collection, contextTag;
  };

  MenuContent();
  // The registry entry (for that variant) and a template at
  // "Prefabs/UI/Menus/<name>".
  void Add(const std::string& menuName,
           MenuFactory::EMenuType variant = MenuFactory::EMenuType::Default);

  std::shared_ptr<MenuRegistry> registry;
  std::vector<Load> loads;
  // Told of every UnloadAllWithTag, when set.
  std::function<void(const std::string&)> onUnloadAllWithTag;

  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection,
                                           const std::string& contextTag, const Engine::AssetType& type) override;
  Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string path, std::string collection,
                                                              std::string contextTag, Engine::AssetType type) override;
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string&, const std::string&, const std::string&,
                                               const Engine::AssetType&) override {
    return std::nullopt;
  }
  void LoadCollection(const std::string&, const std::string&) override {}
  Engine::Task<void> LoadCollectionAsync(std::string, std::string) override;
  bool IsCollectionLoaded(const std::string&) const override { return true; }
  std::vector<std::string> GetLoadedCollections() const override { return {"menus"}; }
  std::optional<std::string> GetLoadedCollectionContextTag(const std::string&) const override { return "global"; }
  void UnloadAllWithTag(const std::string& contextTag) override {
    if (onUnloadAllWithTag) onUnloadAllWithTag(contextTag);
  }
  void UnloadCollection(const std::string&, bool) override {}
  bool CollectionIsAvailable(const std::string&) override { return true; }

private:
  std::vector<std::pair<std::string, std::shared_ptr<Engine::Asset>>> m_Templates;
};

class MenuTestSystem {
public:
  explicit MenuTestSystem(MenuFactory::EMenuType variant = MenuFactory::EMenuType::Steam);
  ~MenuTestSystem();
  MenuTestSystem(const MenuTestSystem&) = delete;
  MenuTestSystem& operator=(const MenuTestSystem&) = delete;

  // The maker and the content of a menu class, or of a name.
  template <class T>
  void Register() {
    Register(T::kMenuName, [] { return std::make_shared<T>(); });
  }
  void Register(const std::string& menuName, MenuFactory::Maker maker);
  // Only the content: the factory makes the class itself (CreateInstance<T>).
  void AddContent(const std::string& menuName) { content->Add(menuName); }

  // Frames of the engine's loop, 60 a second.
  static void Frames(int count = 1);
  // The menus made, as "name context" (the template loads, in order).
  std::vector<std::string> Made() const;
  // The stack's roots (bottom first) with their overlays after each
  // ("Lobby[Popup]"), and the global overlays after a "|"; each named by
  // its class unless a name is given.
  std::string Shown(const std::function<std::string(const Menu&)>& name = nullptr) const;
  // Frames until no transition is queued (at most 100); false when one is left.
  bool Settle() const;

  std::shared_ptr<MenuContent> content;
  std::unique_ptr<MenuFactory> factoryOwner;
  std::unique_ptr<MenuManager> managerOwner;
  MenuFactory& factory;
  MenuManager& manager;
};

}  // namespace MenuTesting

namespace Vesko::UI::MenuSystem {
// The variant's name in test names and messages.
inline void PrintTo(MenuFactory::EMenuType variant, std::ostream* out) { *out << Engine::Json::EnumToString(variant); }
}  // namespace Vesko::UI::MenuSystem
