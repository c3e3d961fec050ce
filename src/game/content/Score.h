#pragma once
// The points of one score component.

#include "core/datastore/Metadata.h"
#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

class Score : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.Score, Vesko")

  enum class EScoreComponent { CorrectSolution = 0, IncorrectAccusation = 1, CorrectAccusation = 2, NoAccusation = 3 };

  EScoreComponent Component = EScoreComponent::CorrectSolution;
  int Value = 0;

  void Reflect(Engine::Json::Archive& a) override;
};

ENGINE_ENUM(Score::EScoreComponent, ByNumber, "Vesko.DataStore.Score+EScoreComponent, Vesko", CorrectSolution,
            IncorrectAccusation, CorrectAccusation, NoAccusation)

// After the enum's name table, so the table is seen where the record is read.
inline void Score::Reflect(Engine::Json::Archive& a) {
  Metadata::Reflect(a);
  a("Component", Component);
  a("Value", Value);
}

}  // namespace Vesko::DataStore
