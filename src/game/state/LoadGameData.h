#pragma once
// A saved match: the match state with its histories, this device's local
// data and the options that tell the loader how to restore it. Stored by the
// save-game system as compact JSON with type names on every object.

#include <memory>
#include <string>

#include "engine/json/JsonType.h"
#include "game/state/LoadGameOptions.h"

namespace Vesko {
class LocalGameData;
}

namespace Vesko::Data {

class GameData;

class LoadGameData {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.Data.LoadGameData, Vesko")

  static constexpr int VERSION = 0;
  // The autosave name of a match type: "auto_" plus the type's name.
  static constexpr const char* kAutoSavePrefix = "auto_";

  LoadGameData();
  LoadGameData(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<Vesko::LocalGameData> localGameData);
  // Null options mean the defaults.
  LoadGameData(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<Vesko::LocalGameData> localGameData,
               std::shared_ptr<LoadGameOptions> options);
  ~LoadGameData();
  LoadGameData(const LoadGameData&);
  LoadGameData& operator=(const LoadGameData&);

  int Version = VERSION;
  std::shared_ptr<Data::GameData> GameData;
  std::shared_ptr<Vesko::LocalGameData> LocalGameData;
  std::shared_ptr<LoadGameOptions> Options;

  // The options, never null (a record read without them has the defaults).
  const LoadGameOptions& GetOptions() const;

  void Reflect(Engine::Json::Archive& a);
};

}  // namespace Vesko::Data
