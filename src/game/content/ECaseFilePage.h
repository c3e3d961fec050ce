#pragma once
// The pages of a case file, and the categories of its viris.

#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

enum class ECaseFilePage { Case = 0, Weapons = 1, Rooms = 2, Suspects = 3, PreEvent = 4, PostEvent = 5 };
ENGINE_ENUM(ECaseFilePage, ByNumber, "Vesko.DataStore.ECaseFilePage, Vesko", Case, Weapons, Rooms, Suspects,
            PreEvent, PostEvent)

enum class ECaseFileCategories { Case = 0, Weapons = 1, Rooms = 2, Suspects = 3 };
ENGINE_ENUM(ECaseFileCategories, ByNumber, "Vesko.DataStore.ECaseFileCategories, Vesko", Case, Weapons, Rooms,
            Suspects)

}  // namespace Vesko::DataStore
