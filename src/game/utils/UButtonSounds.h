#pragma once
// The sound helpers of the static helper U that the controls use: the
// sound name of a button sound, and whether hover sounds play.

#include <string>

#include "game/utils/EButtonSound.h"

namespace Vesko::U {

bool IsHoverSoundActive();
// The audio record's name; None gives the enum's name ("None"), which names
// no record.
std::string GetCorrespondingSound(EButtonSound buttonSound);

}  // namespace Vesko::U
