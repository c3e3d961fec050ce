#pragma once
// The base of the suspect, weapon and room cards. A card's unique id is
// theme-qualified: the theme id, "_" and the card's id within the theme.

#include <string>

#include "engine/json/EnumInfo.h"
#include "game/content/ECardCategory.h"
#include "game/content/ThemedAsset.h"

namespace Vesko::DataStore {

class Card : public ThemedAsset {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.Card, Vesko")

  // Set by the concrete class; not stored.
  ECardCategory Category = ECardCategory::Count;
  // The card's name inside its theme (for rooms, the name the board's areas use).
  std::string Name;
  std::string LocKey;
  std::string LocKeyAbbreviated;

  void Reflect(Engine::Json::Archive& a) override {
    ThemedAsset::Reflect(a);
    a("Name", Name);
    a("LocKey", LocKey);
    a("LocKeyAbbreviated", LocKeyAbbreviated);
  }

protected:
  explicit Card(ECardCategory category) : Category(category) {}
};

}  // namespace Vesko::DataStore
