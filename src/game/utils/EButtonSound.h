#pragma once
// The sounds interface controls play; each member's sound name is given by
// U::GetCorrespondingSound (game/utils/UButtonSounds.h).

#include "engine/json/EnumInfo.h"

namespace Vesko {

enum class EButtonSound {
  None = 0,
  ButtonPress = 1,
  ButtonBack = 2,
  Play = 3,
  Accuse = 4,
  Tick = 5,
  StartGame = 6,
  ButtonHover = 7,
};
ENGINE_ENUM(EButtonSound, ByNumber, "Vesko.EButtonSound, Vesko", None, ButtonPress, ButtonBack, Play, Accuse, Tick,
            StartGame, ButtonHover)

}  // namespace Vesko
