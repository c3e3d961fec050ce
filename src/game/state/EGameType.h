#pragma once
// The kind of match; written in JSON by name.

#include "engine/json/EnumInfo.h"

namespace Vesko::Data {

enum class EGameType { SinglePlayer = 0, PlayWithFriends = 1, Online = 2, LocalPlay = 3, Simulation = 4 };
ENGINE_ENUM(EGameType, ByName, "Vesko.Data.EGameType, Vesko", SinglePlayer, PlayWithFriends, Online, LocalPlay, Simulation)

}  // namespace Vesko::Data
