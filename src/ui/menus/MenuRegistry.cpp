/*
 * Looks up a menu's template entry in one pass over the registry.
 */
#include "ui/menus/MenuRegistry.h"

#include "engine/json/TypeRegistry.h"

namespace Vesko::UI::MenuSystem {

const MenuRegistryEntry* MenuRegistry::GetEntry(const std::string& fileName,
                                                MenuFactory::EMenuType preferredMenuType) const {
  const MenuRegistryEntry* fallback = nullptr;
  for (const MenuRegistryEntry& entry : m_Menus) {
    if (entry.AssetName() != fileName) continue;
    if (entry.MenuType() == preferredMenuType) return &entry;
    // The scan goes on, since a preferred entry may still follow. The returned pointer refers into
    // m_Menus, so changing that list can invalidate it.
    if (!fallback && entry.MenuType() == MenuFactory::EMenuType::Default) fallback = &entry;
  }
  return fallback;
}

void MenuRegistry::RegisterType() { Engine::Json::TypeRegistry::Instance().Register<MenuRegistry>(); }

}  // namespace Vesko::UI::MenuSystem
