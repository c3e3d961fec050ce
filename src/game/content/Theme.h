#pragma once
// A crime scene: a board, its cards and its look.

#include <string>

#include "engine/math/Color.h"
#include "game/content/ContentColor.h"
#include "game/content/GameAsset.h"

namespace Vesko::DataStore {

class Theme : public GameAsset {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.Theme, Vesko")

  // The theme's name as reported to rich presence.
  std::string DisplayName;
  // A board belongs to the theme when the board's id contains this text.
  std::string BoardId;
  Engine::Color Colour;
  // Empty for the themes of the base content.
  std::string LocationIAP;

  std::string GetLocalisationKey() const { return UniqueId + "/Text/CrimeSceneName"; }

  void Reflect(Engine::Json::Archive& a) override {
    GameAsset::Reflect(a);
    a("DisplayName", DisplayName);
    a("BoardId", BoardId);
    ReflectColor(a, "Colour", Colour);
    a("LocationIAP", LocationIAP);
  }
};

}  // namespace Vesko::DataStore
