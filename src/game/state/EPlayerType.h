#pragma once
// Who sits in a seat; written in JSON by name.

#include "engine/json/EnumInfo.h"

namespace Vesko::Data {

enum class EPlayerType { None = 0, Human = 1, AI = 2 };
ENGINE_ENUM(EPlayerType, ByName, "Vesko.Data.EPlayerType, Vesko", None, Human, AI)

}  // namespace Vesko::Data
