/*
 * Pins the animation hash constants to fixed numbers, and checks that hashing each name gives the
 * same number and that the reverse lookup gives the name back. A second test maps weapon motion
 * types to their suspect states, including a value outside the enum.
 */
#include "game/utils/AnimationHashes.h"

#include <gtest/gtest.h>

#include "game/content/Weapon.h"

namespace Vesko {
namespace {

using H = AnimationHashes;

// Expected values are the CRC-32 of the names worked out independently of
// the engine, so a change in the hash function shows up here.
TEST(AnimationHashesTest, ConstantsAreTheStoredHashesOfTheirNames) {
  struct Case {
    std::int32_t value;
    const char* name;
    std::int32_t expected;
  };
  // Hashes are stored as signed 32-bit values, so a CRC of 3721592045 appears as -573375251.
  // Constant and state name can differ, as with SuspectVictory and "suspect_won"; the string is
  // what gets hashed.
  const Case cases[] = {
      {H::State::VictimSitting, "victim_sitting", 574996917},
      {H::State::SuspectWeaponIdle, "suspect_weapon_idle", 2119258946},
      {H::State::SuspectWeaponMisc, "suspect_weapon_misc", -573375251},
      {H::State::SuspectWeaponStick, "suspect_weapon_stick", -1172923549},
      {H::State::SuspectWeaponBigStick, "suspect_weapon_bigstick", -460372022},
      {H::State::SuspectWeaponStab, "suspect_weapon_stab", 1981393959},
      {H::State::SuspectWeaponGun, "suspect_weapon_gun", 1477238904},
      {H::State::SuspectVictory, "suspect_won", -1470453779},
      {H::State::SuspectLoss, "suspect_lost", 588063304},
      {H::State::SuspectArrested, "suspect_handcuffed", -537886245},
      {H::State::SuspectFadeIn, "suspect_fadein", 2091717324},
      {H::Parameter::MotionTime, "MotionTime", 207790219},
      {H::Parameter::MotionTimeEffects, "MotionTimeEffects", -1113640635},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value, c.expected);
    EXPECT_EQ(Engine::AnimationHash(c.name), c.expected);
    EXPECT_EQ(H::NameOf(c.value), c.name);
  }
  // An unknown hash gives an empty name instead of failing.
  EXPECT_EQ(H::NameOf(12345), "");
}

TEST(AnimationHashesTest, WeaponMotionTypesPickTheirWeaponStates) {
  using DataStore::EWeaponMotionType;
  EXPECT_EQ(H::State::ForWeaponMotion(EWeaponMotionType::Stick), H::State::SuspectWeaponStick);
  EXPECT_EQ(H::State::ForWeaponMotion(EWeaponMotionType::Stab), H::State::SuspectWeaponStab);
  EXPECT_EQ(H::State::ForWeaponMotion(EWeaponMotionType::Gun), H::State::SuspectWeaponGun);
  EXPECT_EQ(H::State::ForWeaponMotion(EWeaponMotionType::BigStick), H::State::SuspectWeaponBigStick);
  EXPECT_EQ(H::State::ForWeaponMotion(EWeaponMotionType::Misc), H::State::SuspectWeaponMisc);
  // 42 is no weapon motion type and must fall back to the Misc state.
  EXPECT_EQ(H::State::ForWeaponMotion(static_cast<EWeaponMotionType>(42)), H::State::SuspectWeaponMisc);
}

}  // namespace
}  // namespace Vesko
