#pragma once
// The kinds of cosmetic item.

#include <string>

#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

enum class EVanityItemType { Avatar = 0, CardBack = 1, ViriSheetStyle = 2, Dice = 3 };
ENGINE_ENUM(EVanityItemType, ByNumber, "Vesko.DataStore.EVanityItemType, Vesko", Avatar, CardBack, ViriSheetStyle,
            Dice)

// Where this device stores the equipped item of the kind:
// "equipped_vanity_..."; throws std::invalid_argument for a value that names
// no kind.
std::string VanityStorageKey(EVanityItemType type);

}  // namespace Vesko::DataStore
