#pragma once
// A difficulty level: one computer strategy per seat slot.

#include <string>
#include <vector>

#include "core/datastore/Metadata.h"
#include "game/content/AIEnums.h"

namespace Vesko::DataStore {

class GameDifficulty : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.GameDifficulty, Vesko")

  static constexpr const char* DEFAULT = "Normal";
  static constexpr const char* HARD = "Hard";
  static constexpr int kSeatSlots = 6;

  // The import makes it the unique id.
  std::string Name;
  // Offered to the player.
  bool Selectable = false;
  std::vector<EAIStrategy> PlayerAIStrategies = std::vector<EAIStrategy>(kSeatSlots, EAIStrategy::Default);

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Name", Name);
    a("Selectable", Selectable);
    a("PlayerAIStrategies", PlayerAIStrategies);
  }
};

}  // namespace Vesko::DataStore
