#pragma once
// Animation state and parameter names of the board scene's characters,
// hashed once so that the scene never hashes a name per frame. The values
// are what the animation assets store: they must never change.

#include <cstdint>
#include <string_view>

#include "engine/core/AnimationHash.h"

namespace Vesko::DataStore {
enum class EWeaponMotionType;
}

namespace Vesko {

class AnimationHashes {
public:
  class State {
  public:
    static constexpr std::int32_t VictimSitting = Engine::AnimationHash("victim_sitting");
    static constexpr std::int32_t SuspectWeaponIdle = Engine::AnimationHash("suspect_weapon_idle");
    static constexpr std::int32_t SuspectWeaponMisc = Engine::AnimationHash("suspect_weapon_misc");
    static constexpr std::int32_t SuspectWeaponStick = Engine::AnimationHash("suspect_weapon_stick");
    static constexpr std::int32_t SuspectWeaponBigStick = Engine::AnimationHash("suspect_weapon_bigstick");
    static constexpr std::int32_t SuspectWeaponStab = Engine::AnimationHash("suspect_weapon_stab");
    static constexpr std::int32_t SuspectWeaponGun = Engine::AnimationHash("suspect_weapon_gun");
    static constexpr std::int32_t SuspectVictory = Engine::AnimationHash("suspect_won");
    static constexpr std::int32_t SuspectLoss = Engine::AnimationHash("suspect_lost");
    static constexpr std::int32_t SuspectArrested = Engine::AnimationHash("suspect_handcuffed");
    static constexpr std::int32_t SuspectFadeIn = Engine::AnimationHash("suspect_fadein");

    // The weapon state a suspect plays for a weapon's motion type; the
    // miscellaneous state for a value that names no motion type.
    static std::int32_t ForWeaponMotion(DataStore::EWeaponMotionType motionType);
  };

  class Parameter {
  public:
    static constexpr std::int32_t MotionTime = Engine::AnimationHash("MotionTime");
    static constexpr std::int32_t MotionTimeEffects = Engine::AnimationHash("MotionTimeEffects");
  };

  // The name a hash of this table stands for, for log lines about a state
  // an animation asset lacks; empty for any other hash.
  static std::string_view NameOf(std::int32_t hash);
};

}  // namespace Vesko
