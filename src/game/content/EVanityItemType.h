#pragma once
// The kinds of cosmetic item.

#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

enum class EVanityItemType { Avatar = 0, CardBack = 1, ViriSheetStyle = 2, Dice = 3 };
ENGINE_ENUM(EVanityItemType, ByNumber, "Vesko.DataStore.EVanityItemType, Vesko", Avatar, CardBack, ViriSheetStyle,
            Dice)

}  // namespace Vesko::DataStore
