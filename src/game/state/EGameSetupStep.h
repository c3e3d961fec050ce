#pragma once
// The step of the shared-screen setup flow (flags); written in JSON as a number.

#include "engine/json/EnumInfo.h"

namespace Vesko::Data {

enum class EGameSetupStep { GatherPlayers = 1, CrimeSceneSelection = 2, GameModeSelection = 4, Lobby = 8 };
ENGINE_ENUM(EGameSetupStep, ByNumber, "Vesko.Data.EGameSetupStep, Vesko", GatherPlayers, CrimeSceneSelection, GameModeSelection, Lobby)

}  // namespace Vesko::Data
