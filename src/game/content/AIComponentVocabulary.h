/*
 * Gives nine record types one shared shape, a single name that doubles as the unique id. The base
 * class does the work of setting the id and reflecting the name, while each derived class adds
 * just its own JSON type name. Init copies the name, so the name must be filled in before Init
 * runs.
 */
#pragma once
// The content lists from which the AI component enums are generated: one
// name per component. They have no record kind and the game does not load
// them.

#include <string>

#include "core/datastore/MetadataMultidimensionalArrays.h"

namespace Vesko::DataStore {

class AIComponentNameRecord : public Qzt::DataStore::MetadataMultidimensionalArrays {
public:
  std::string Name;

  // The id passed in is ignored. An empty Name gives an empty id, and two records with the same
  // Name end up with the same id.
  void Init(const std::string&) override { UniqueId = Name; }

  void Reflect(Engine::Json::Archive& a) override {
    MetadataMultidimensionalArrays::Reflect(a);
    a("Name", Name);
  }

protected:
  // Protected so that the base can't be created by itself, as it has no JSON type name of its own.
  AIComponentNameRecord() = default;
};

class AIDeductionStrategiesData : public AIComponentNameRecord {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AIDeductionStrategiesData, Vesko")
};
class AIUtilityEvaluatorsData : public AIComponentNameRecord {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AIUtilityEvaluatorsData, Vesko")
};
class AIOutcomeEstimatorsData : public AIComponentNameRecord {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AIOutcomeEstimatorsData, Vesko")
};
class AIReachabilityEstimatorsData : public AIComponentNameRecord {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AIReachabilityEstimatorsData, Vesko")
};
class AISuggestionEvaluatorsData : public AIComponentNameRecord {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AISuggestionEvaluatorsData, Vesko")
};
class AISuggestionPickerData : public AIComponentNameRecord {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AISuggestionPickerData, Vesko")
};
class AIResponsePickerData : public AIComponentNameRecord {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AIResponsePickerData, Vesko")
};
class AILocationPickerData : public AIComponentNameRecord {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AILocationPickerData, Vesko")
};
class AIAccusationAnalysisData : public AIComponentNameRecord {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AIAccusationAnalysisData, Vesko")
};

}  // namespace Vesko::DataStore
