#pragma once
// A weapon card.

#include <string>

#include "engine/json/EnumInfo.h"
#include "game/content/Card.h"

namespace Vesko::DataStore {

// The kind of motion a weapon is used with; the weapon-holding animation
// states are named after these.
enum class EWeaponMotionType { Stick = 0, Stab = 1, Gun = 2, BigStick = 3, Misc = 4 };
ENGINE_ENUM(EWeaponMotionType, ByNumber, "Vesko.DataStore.EWeaponMotionType, Vesko", Stick, Stab, Gun, BigStick,
            Misc)

class Weapon : public Card {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.Weapon, Vesko")

  Weapon() : Card(ECardCategory::Weapon) {}

  std::string Sound;
  EWeaponMotionType MotionType = EWeaponMotionType::Stick;

  void Reflect(Engine::Json::Archive& a) override {
    Card::Reflect(a);
    a("Sound", Sound);
    a("MotionType", MotionType);
  }
};

}  // namespace Vesko::DataStore
