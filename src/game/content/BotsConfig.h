#pragma once
// The persona of an online computer opponent.

#include <string>

#include "core/datastore/MetadataMultidimensionalArrays.h"

namespace Vesko::DataStore {

class BotsConfig : public Qzt::DataStore::MetadataMultidimensionalArrays {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.BotsConfig, Vesko")

  // The opponent's display name and the key.
  std::string Name;
  std::string Persona;
  std::string Gender;
  std::string ContentType;

  void Init(const std::string&) override { UniqueId = Name; }

  void Reflect(Engine::Json::Archive& a) override {
    MetadataMultidimensionalArrays::Reflect(a);
    a("Name", Name);
    a("Persona", Persona);
    a("Gender", Gender);
    a("ContentType", ContentType);
  }
};

}  // namespace Vesko::DataStore
