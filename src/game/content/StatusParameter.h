/*
 * Pairs a presence parameter's name with a default text, both kept as strings; VeskoDataStore
 * finds a record by comparing Key with the name of an EStatusParameter value.
 */
#pragma once
// A rich-presence parameter and its default value.

#include <string>

#include "core/datastore/Metadata.h"
#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

// The member names are matched against the stored Key text, so renaming one needs the content
// changed too.
enum class EStatusParameter { GAME_MODE = 0, CRIME_SCENE = 1, ROOM_CODE = 2, Count = 3 };
ENGINE_ENUM(EStatusParameter, ByNumber, "Vesko.DataStore.EStatusParameter, Vesko", GAME_MODE, CRIME_SCENE,
            ROOM_CODE, Count)

class StatusParameter : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.StatusParameter, Vesko")

  // An EStatusParameter member name.
  std::string Key;
  std::string DefaultValue;

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Key", Key);
    a("DefaultValue", DefaultValue);
  }
};

}  // namespace Vesko::DataStore
