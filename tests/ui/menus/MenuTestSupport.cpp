/*
 * Keeps menu content in memory and runs the manager and factory over it. Adding a name writes a
 * registry entry and a template under one path; a load is then looked up among these and logged,
 * and the list of made menus is read back from that log. The system's constructor and destructor
 * reset static engine state, so two systems must not overlap in time.
 */
#include "MenuTestSupport.h"

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "ui/menus/TransitionRegistry.h"

namespace MenuTesting {

namespace {

// Registers a builder under "MenuTest/<name>", then parses a one-field description that names it.
// The name goes into the JSON unescaped, so it must hold no quote or backslash. A failed parse
// gives null, which LoadAsset later treats as not found.
std::shared_ptr<Engine::Asset> MakeTemplate(const std::string& menuName) {
  const std::string name = "MenuTest/" + menuName;
  // The name is captured by copy because the registered builder outlives this call.
  Engine::TemplateRegistry::Register(name, [menuName] { return Engine::SceneObject::Create(menuName); });
  std::string error;
  auto description = Engine::TemplateAsset::Parse(R"({"builder": ")" + name + R"("})", name, error);
  return description ? Engine::TemplateAsset::Create(description, error) : nullptr;
}

}  // namespace

MenuContent::MenuContent() : registry(std::make_shared<MenuRegistry>()) {}

void MenuContent::Add(const std::string& menuName, MenuFactory::EMenuType variant) {
  const std::string path = "Prefabs/UI/Menus/" + menuName;
  // The entry is added before the duplicate check, so one name added for two variants gets two
  // entries that share one template.
  registry->m_Menus.emplace_back(path, "menus", menuName, variant);
  for (const auto& [known, asset] : m_Templates)
    if (known == path) return;
  m_Templates.emplace_back(path, MakeTemplate(menuName));
}

std::shared_ptr<Engine::Asset> MenuContent::LoadAsset(const std::string& path, const std::string& collection,
                                                      const std::string& contextTag, const Engine::AssetType& type) {
  // Logged before the lookup, so a load that finds nothing still shows in loads and in Made().
  loads.push_back({path, collection, contextTag});
  if (path == MenuFactory::kRegistryPath && collection == MenuFactory::kRegistryCollection)
    return type.Matches(*registry) ? registry : nullptr;
  if (collection != "menus") return nullptr;
  for (const auto& [known, asset] : m_Templates)
    if (known == path && asset && type.Matches(*asset)) return asset;
  return nullptr;
}

// Takes the synchronous path, so both kinds of load end up in the same log.
Engine::Task<std::shared_ptr<Engine::Asset>> MenuContent::LoadAssetAsync(std::string path, std::string collection,
                                                                         std::string contextTag,
                                                                         Engine::AssetType type) {
  co_return LoadAsset(path, collection, contextTag, type);
}

Engine::Task<void> MenuContent::LoadCollectionAsync(std::string, std::string) { co_return; }

// The comma expression runs both resets before the content exists. As content is the first member
// declared, they also come before the factory and the manager are built.
MenuTestSystem::MenuTestSystem(MenuFactory::EMenuType variant)
    : content((Engine::FrameLoop::ResetForTests(), Vesko::UI::MenuSystem::TransitionRegistry::ResetForTests(),
               std::make_shared<MenuContent>())),
      factoryOwner(std::make_unique<MenuFactory>(variant)),
      managerOwner(std::make_unique<MenuManager>()),
      factory(*factoryOwner),
      manager(*managerOwner) {
  QztLogger::M::Init();
  Qzt::ResourceSystem::ResourceSystem::Init(content);
  manager.Init(&factory);
}

// The manager goes first because it was given a pointer to the factory.
MenuTestSystem::~MenuTestSystem() {
  managerOwner.reset();
  factoryOwner.reset();
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
  Vesko::UI::MenuSystem::TransitionRegistry::ResetForTests();
  Engine::FrameLoop::ResetForTests();
}

void MenuTestSystem::Register(const std::string& menuName, MenuFactory::Maker maker) {
  content->Add(menuName);
  factory.Register(menuName, std::move(maker));
}

void MenuTestSystem::Frames(int count) {
  for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(1.0f / 60.0f);
}

// For example, a load of "Prefabs/UI/Menus/Lobby" tagged "frontend" gives "Lobby frontend"; other
// paths are skipped.
std::vector<std::string> MenuTestSystem::Made() const {
  std::vector<std::string> made;
  const std::string prefix = "Prefabs/UI/Menus/";
  for (const MenuContent::Load& load : content->loads)
    if (load.path.rfind(prefix, 0) == 0) made.push_back(load.path.substr(prefix.size()) + " " + load.contextTag);
  return made;
}

// An idle manager costs no frame, since the check comes before each step.
bool MenuTestSystem::Settle() const {
  for (int i = 0; i < 100 && !manager.IsIdle(); ++i) Frames(1);
  return manager.IsIdle();
}

std::string MenuTestSystem::Shown(const std::function<std::string(const Menu&)>& name) const {
  // A null menu never reaches the caller's function.
  auto nameOf = [&](const std::shared_ptr<Menu>& menu) {
    return name && menu ? name(*menu) : Vesko::UI::MenuSystem::MenuTypeName(menu.get());
  };
  std::string text;
  for (const auto& root : manager.MenuStack()) {
    if (!text.empty()) text += " ";
    text += nameOf(root->menu);
    if (root->overlays.empty()) continue;
    text += "[";
    for (std::size_t i = 0; i < root->overlays.size(); ++i)
      text += (i ? " " : "") + nameOf(root->overlays[i]->menu);
    text += "]";
  }
  if (!manager.Overlays().empty()) {
    text += text.empty() ? "|" : " |";
    for (const auto& overlay : manager.Overlays())
      text += " " + nameOf(overlay->menu);
  }
  return text;
}

}  // namespace MenuTesting
