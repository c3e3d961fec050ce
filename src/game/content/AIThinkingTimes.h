#pragma once
// The thinking delay of one kind of computer decision: one value, or two
// giving a range, in seconds; a second table for games with online
// computer opponents.

#include <string>
#include <vector>

#include "core/datastore/MetadataMultidimensionalArrays.h"

namespace Vesko::DataStore {

class AIThinkingTimes : public Qzt::DataStore::MetadataMultidimensionalArrays {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AIThinkingTimes, Vesko")

  // The decision key.
  std::string Name;
  std::string Actions;
  std::vector<float> Time;
  std::vector<float> TimeOnline;

  void Init(const std::string&) override { UniqueId = Name; }

  void Reflect(Engine::Json::Archive& a) override {
    MetadataMultidimensionalArrays::Reflect(a);
    a("Name", Name);
    a("Actions", Actions);
    a("Time", Time);
    a("TimeOnline", TimeOnline);
  }
};

}  // namespace Vesko::DataStore
