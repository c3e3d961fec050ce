/*
 * Maps a weapon's motion type to the suspect's animation state, and a hash back to its name. Both
 * work from the constants in the header and keep no changing state.
 */
#include "game/utils/AnimationHashes.h"

#include <array>
#include <utility>

#include "game/content/Weapon.h"

namespace Vesko {

std::int32_t AnimationHashes::State::ForWeaponMotion(DataStore::EWeaponMotionType motionType) {
  using DataStore::EWeaponMotionType;
  switch (motionType) {
    case EWeaponMotionType::Stick: return SuspectWeaponStick;
    case EWeaponMotionType::Stab: return SuspectWeaponStab;
    case EWeaponMotionType::Gun: return SuspectWeaponGun;
    case EWeaponMotionType::BigStick: return SuspectWeaponBigStick;
    case EWeaponMotionType::Misc: return SuspectWeaponMisc;
  }
  return SuspectWeaponMisc;
}

std::string_view AnimationHashes::NameOf(std::int32_t hash) {
  // A hash cannot be turned back into text, so the names are listed again here. A constant added
  // to the header needs a row and a larger array size, or NameOf returns an empty view for it. The
  // names are string literals, so the returned view stays valid.
  static constexpr std::array<std::pair<std::int32_t, std::string_view>, 13> kNames{{
      {State::VictimSitting, "victim_sitting"},
      {State::SuspectWeaponIdle, "suspect_weapon_idle"},
      {State::SuspectWeaponMisc, "suspect_weapon_misc"},
      {State::SuspectWeaponStick, "suspect_weapon_stick"},
      {State::SuspectWeaponBigStick, "suspect_weapon_bigstick"},
      {State::SuspectWeaponStab, "suspect_weapon_stab"},
      {State::SuspectWeaponGun, "suspect_weapon_gun"},
      {State::SuspectVictory, "suspect_won"},
      {State::SuspectLoss, "suspect_lost"},
      {State::SuspectArrested, "suspect_handcuffed"},
      {State::SuspectFadeIn, "suspect_fadein"},
      {Parameter::MotionTime, "MotionTime"},
      {Parameter::MotionTimeEffects, "MotionTimeEffects"},
  }};
  for (const auto& [value, name] : kNames)
    if (value == hash) return name;
  return {};
}

}  // namespace Vesko
