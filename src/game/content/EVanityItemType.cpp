/*
 * Maps each kind of cosmetic item to the fixed key under which its equipped choice is stored.
 */
#include "game/content/EVanityItemType.h"

#include <stdexcept>

namespace Vesko::DataStore {

std::string VanityStorageKey(EVanityItemType type) {
  switch (type) {
    case EVanityItemType::Avatar: return "equipped_vanity_avatar_icon";
    case EVanityItemType::CardBack: return "equipped_vanity_card_back";
    case EVanityItemType::ViriSheetStyle: return "equipped_vanity_viri_sheet";
    case EVanityItemType::Dice: return "equipped_vanity_dice_skin";
  }
  // Reached only when an integer outside the named values was cast to the enum, since every member
  // returns above.
  throw std::invalid_argument("VanityController.GetStorageKeyForType: unknown vanity item type " +
                              std::to_string(static_cast<int>(type)));
}

}  // namespace Vesko::DataStore
