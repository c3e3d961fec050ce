/*
 * Tells from the equipped item ids whether a player shows something beyond the base cosmetics.
 */
#include "ui/menus/LobbyMenus.h"

#include <optional>

#include "game/content/EVanityItemType.h"
#include "game/host/ILocalProfile.h"

namespace Vesko::UI::MenuSystem {

bool ProfileMenu::HasAlternateVanityItemEquipped(const Host::ILocalProfile& profile) {
  using DataStore::EVanityItemType;
  for (EVanityItemType type : {EVanityItemType::ViriSheetStyle, EVanityItemType::CardBack, EVanityItemType::Dice}) {
    const std::optional<std::string> id = profile.EquippedItemId(type);
    // rfind at position 0 tests the prefix only: "BaseX" gives 0, "XBase" gives npos and counts.
    if (id && !id->empty() && id->rfind("Base", 0) != 0) return true;
  }
  return false;
}

}  // namespace Vesko::UI::MenuSystem
