/*
 * Turns a menu name into a bound, inactive menu. Init has to run first: it loads the registry that
 * each creation looks names up in and makes the factory the one the static creators use. The
 * creators meet in _Create, which resolves the registry entry, picks a maker, instantiates the
 * template and binds the menu to the new object; a name without an entry throws, while later
 * failures are logged and give null.
 */
#include "ui/menus/MenuFactory.h"

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/SceneObject.h"
#include "ui/menus/MenuRegistry.h"

namespace Vesko::UI::MenuSystem {

namespace {

using QztLogger::M;

MenuFactory* s_Instance = nullptr;

}  // namespace

MenuFactory::MenuFactory(EMenuType preferredMenuType) : m_PreferredMenuType(preferredMenuType) {}

MenuFactory::~MenuFactory() {
  if (s_Instance == this) s_Instance = nullptr;
}

MenuFactory* MenuFactory::Instance() { return s_Instance; }
void MenuFactory::SetInstance(MenuFactory* factory) { s_Instance = factory; }

void MenuFactory::SetParentObject(Engine::SceneObject* parent) { m_Parent = parent; }
Engine::SceneObject* MenuFactory::ParentObject() const { return m_Parent.get(); }

// Drops a variant set through SetMenuType. When the load fails the factory stays the instance with
// a null registry, so each later creation throws for its missing entry.
void MenuFactory::Init() {
  m_MenuType = m_PreferredMenuType;
  s_Instance = this;
  MenuRegistry::RegisterType();
  m_MenuRegistry = Qzt::ResourceSystem::ResourceSystem::Load<MenuRegistry>(kRegistryPath, kRegistryCollection,
                                                                          kRegistryContextTag);
  if (!m_MenuRegistry)
    M::LogError(kChannel, std::string("The menu registry ") + kRegistryPath + " could not be loaded from the collection " +
                              kRegistryCollection + ": no menu can be made");
}

void MenuFactory::Register(const std::string& menuName, Maker maker) {
  if (!maker) {
    m_Makers.erase(menuName);
    return;
  }
  m_Makers[menuName] = std::move(maker);
}

// A registry that did not load counts as a missing entry, so callers get either a usable reference
// or the exception, not null.
const MenuRegistryEntry& MenuFactory::_RequireEntry(const std::string& menuName) const {
  const MenuRegistryEntry* entry = m_MenuRegistry ? m_MenuRegistry->GetEntry(menuName, m_MenuType) : nullptr;
  if (!entry) {
    throw Qzt::MissingReferenceException(QztLogger::Format("Couldn't find menu in registry: {0}, preferred type: {1}",
                                                           menuName, Engine::Json::EnumToString(m_MenuType)));
  }
  return *entry;
}

Engine::SceneObject* MenuFactory::_Instantiate(const MenuRegistryEntry& entry, const std::string& contextTag,
                                               Engine::SceneObject* parent) const {
  const auto templ =
      Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(entry.Path(), entry.AssetBundle(), contextTag);
  Engine::SceneObject* object = templ ? templ->Instantiate(parent ? parent : m_Parent.get()) : nullptr;
  if (!object)
    M::LogError(kChannel, "The template " + entry.Path() + " of the menu " + entry.AssetName() +
                              " could not be loaded from the collection " + entry.AssetBundle() + "; no menu is made");
  return object;
}

std::shared_ptr<Menu> MenuFactory::_Create(const std::string& menuName, const std::string& contextTag,
                                           Engine::SceneObject* parent, const Maker& fallback) {
  MenuFactory* factory = s_Instance;
  if (!factory) return nullptr;
  const MenuRegistryEntry& entry = factory->_RequireEntry(menuName);
  auto it = factory->m_Makers.find(menuName);
  // A registered maker wins over the fallback, so a caller asking for T may be given another
  // class; _CreateAs checks the cast afterwards.
  const Maker& maker = it != factory->m_Makers.end() ? it->second : fallback;
  // Checked before instantiating, so a name without a maker leaves no stray object in the scene.
  if (!maker) {
    M::LogError(kChannel, "No menu class is made for " + menuName + " in this build; no menu is made");
    return nullptr;
  }
  Engine::SceneObject* object = factory->_Instantiate(entry, contextTag, parent);
  if (!object) return nullptr;
  std::shared_ptr<Menu> menu = maker();
  if (!menu) {
    M::LogError(kChannel, "The maker of " + menuName + " made no menu");
    // The object has no menu to close it, so it is destroyed here instead of staying under its
    // parent.
    Engine::Object::DestroyImmediate(object);
    return nullptr;
  }
  menu->Bind(object);
  // Under a given parent the menu keeps the template's own layout; under the default canvas it is
  // stretched.
  if (!parent) menu->ResizeAndPosition();
  // Hidden and deaf until it is shown: the caller may fill it over frames.
  menu->_SetActive(false);
  menu->_SetHitTesting(false);
  return menu;
}

std::shared_ptr<Menu> MenuFactory::CreateInstanceByName(const std::string& menuName, const std::string& contextTag,
                                                        Engine::SceneObject* parent) {
  // The null fallback becomes an empty maker: no class is known here, so the name must be
  // registered.
  return _Create(menuName, contextTag, parent, nullptr);
}

void MenuFactory::_LogWrongClass(const std::string& menuName, const Menu& made) {
  M::LogError(kChannel, "The menu made for " + menuName + " is a " + MenuTypeName(&made) + "; no menu is made");
}

void MenuFactory::_LogMissing(const Qzt::MissingReferenceException& error) { M::LogError(kChannel, error.what()); }

}  // namespace Vesko::UI::MenuSystem
