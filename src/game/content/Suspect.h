#pragma once
// A suspect card. Suspects with the same ColourId are one character in
// different themes.

#include <string>

#include "engine/math/Color.h"
#include "game/content/Card.h"
#include "game/content/ContentColor.h"

namespace Vesko::DataStore {

class Suspect : public Card {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.Suspect, Vesko")

  Suspect() : Card(ECardCategory::Suspect) {}

  std::string ColourId;
  // The player colour of this character.
  Engine::Color Colour;
  // The card front's background (red, green and blue used).
  Engine::Color CardColor;
  float CardColorTransparency = 0.0f;
  std::string LocKeyFullName;
  std::string PosesAssetBundle;
  // The character's marker in the interface.
  Engine::Color ColourScoreMarker;

  void Reflect(Engine::Json::Archive& a) override {
    Card::Reflect(a);
    a("ColourId", ColourId);
    ReflectColor(a, "Colour", Colour);
    ReflectColor(a, "CardColor", CardColor);
    a("CardColorTransparency", CardColorTransparency);
    a("LocKeyFullName", LocKeyFullName);
    a("PosesAssetBundle", PosesAssetBundle);
    ReflectColor(a, "ColourScoreMarker", ColourScoreMarker);
  }
};

}  // namespace Vesko::DataStore
