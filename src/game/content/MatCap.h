#pragma once
// A matcap texture, asked for by models through its reference.

#include <string>

#include "game/content/GameAsset.h"

namespace Vesko::DataStore {

class MatCap : public GameAsset {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.MatCap, Vesko")

  std::string Name;
  std::string Reference;

  void Reflect(Engine::Json::Archive& a) override {
    GameAsset::Reflect(a);
    a("Name", Name);
    a("Reference", Reference);
  }
};

}  // namespace Vesko::DataStore
