#pragma once
// The rules variant of a match; written in JSON as a number.

#include "engine/json/EnumInfo.h"

namespace Vesko::Data {

enum class EGameMode { Classic = 0, Variant = 1, ViriCards = 2, None = 3 };
ENGINE_ENUM(EGameMode, ByNumber, "Vesko.Data.EGameMode, Vesko", Classic, Variant, ViriCards, None)

}  // namespace Vesko::Data
