#pragma once
// The grade of a console trophy.

#include "engine/json/EnumInfo.h"

namespace Qzt::PS4 {

enum class ETrophyGrade { B = 0, S = 1, G = 2, P = 3 };
ENGINE_ENUM(ETrophyGrade, ByNumber, "Qzt.PS4.ETrophyGrade, Qzt.PS4", B, S, G, P)

}  // namespace Qzt::PS4
