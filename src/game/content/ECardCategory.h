#pragma once
// The three categories of card: suspect, weapon, room.

#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

enum class ECardCategory { Suspect = 0, Weapon = 1, Room = 2, Count = 3 };
ENGINE_ENUM(ECardCategory, ByNumber, "Vesko.DataStore.ECardCategory, Vesko", Suspect, Weapon, Room, Count)

}  // namespace Vesko::DataStore
