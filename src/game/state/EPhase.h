#pragma once
// The phase of a match; written in JSON by name.

#include "engine/json/EnumInfo.h"

namespace Vesko::Data {

enum class EPhase { Lobby = 0, Board = 1, PostGameAnalysis = 2, None = 3 };
ENGINE_ENUM(EPhase, ByName, "Vesko.Data.EPhase, Vesko", Lobby, Board, PostGameAnalysis, None)

}  // namespace Vesko::Data
