#pragma once
// How a weapon model fades in or out on the board (the weapon view's fade
// kinds, chosen by the reenactment settings).

#include "engine/json/EnumInfo.h"

namespace Vesko::Feedback::Settings {

enum class EWeaponFade { Vertical = 0, BackToFront = 1 };
ENGINE_ENUM(EWeaponFade, ByNumber, "Vesko.View.WeaponView+EFade, Vesko", Vertical, BackToFront)

}  // namespace Vesko::Feedback::Settings
