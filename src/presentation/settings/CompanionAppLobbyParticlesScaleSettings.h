/*
 * Pairs suspect names with scale factors in a list that is empty by default, and maps both the
 * list and its entries to JSON.
 */
#pragma once
// Per-suspect scale of the companion lobby's particles (no reader yet).

#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace Vesko::Feedback::Settings {

// A plain value held directly in the list, so its Reflect is not virtual and it has no asset base.
struct LobbyCharacterParticleScaleFactor {
  ENGINE_JSON_VALUE_TYPE("Vesko.Feedback.Settings.LobbyCharacterParticleScaleFactor, Vesko")

  std::string SuspectName;
  // Starts at zero, not one, so an entry created without a factor does not mean normal size.
  float ScaleFactor = 0.0f;

  void Reflect(Engine::Json::Archive& a) {
    a("SuspectName", SuspectName);
    a("ScaleFactor", ScaleFactor);
  }
};

class CompanionAppLobbyParticlesScaleSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.CompanionAppLobbyParticlesScaleSettings, Vesko")

  std::vector<LobbyCharacterParticleScaleFactor> ScaleCharacterOverride;

  void Reflect(Engine::Json::Archive& a) override { a("ScaleCharacterOverride", ScaleCharacterOverride); }
};

}  // namespace Vesko::Feedback::Settings
