#pragma once
// Whom or what a viri card reveals or moves.

#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

enum class EViriCardTarget { Suspect = 0, Weapon = 1, Location = 2, Player = 3, AllPlayers = 4, AllPlayersToLeftPlayer = 5 };
ENGINE_ENUM(EViriCardTarget, ByNumber, "Vesko.DataStore.EViriCardTarget, Vesko", Suspect, Weapon, Location, Player,
            AllPlayers, AllPlayersToLeftPlayer)

}  // namespace Vesko::DataStore
