#pragma once
// The kind of a seat's controller on this device, which is also the kind of
// presentation the seat receives here; written in JSON by name.

#include "engine/json/EnumInfo.h"

namespace Vesko::Logic {

enum class EPlayerLogicType { None = 0, Human = 1, AI = 2, Remote = 3, Load = 4 };
ENGINE_ENUM(EPlayerLogicType, ByName, "Vesko.Logic.EPlayerLogicType, Vesko", None, Human, AI, Remote, Load)

}  // namespace Vesko::Logic
