/*
 * Holds a save record together and checks its format version on reading. The constructors and
 * Reflect fill in default options where none are given, and GetOptions covers a pointer cleared
 * afterwards.
 */
#include "game/state/LoadGameData.h"

#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"

namespace Vesko::Data {

LoadGameData::LoadGameData() : Options(std::make_shared<LoadGameOptions>()) {}

LoadGameData::LoadGameData(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<Vesko::LocalGameData> localGameData)
    : LoadGameData(std::move(gameData), std::move(localGameData), nullptr) {}

LoadGameData::LoadGameData(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<Vesko::LocalGameData> localGameData,
                           std::shared_ptr<LoadGameOptions> options)
    : Version(VERSION),
      GameData(std::move(gameData)),
      LocalGameData(std::move(localGameData)),
      Options(options ? std::move(options) : std::make_shared<LoadGameOptions>()) {}

LoadGameData::~LoadGameData() = default;
// Copies share the match, local data and options objects, so a change made through one record
// shows in the other.
LoadGameData::LoadGameData(const LoadGameData&) = default;
LoadGameData& LoadGameData::operator=(const LoadGameData&) = default;

const LoadGameOptions& LoadGameData::GetOptions() const {
  // One static instance serves all records, so the returned reference stays valid after the call.
  static const LoadGameOptions kDefaults;
  return Options ? *Options : kDefaults;
}

void LoadGameData::Reflect(Engine::Json::Archive& a) {
  a("Version", Version);
  a("GameData", GameData);
  a("LocalGameData", LocalGameData);
  a("Options", Options);
  if (a.IsReading()) {
    // "Options": null reads like a record without it.
    if (!Options) Options = std::make_shared<LoadGameOptions>();
    // Only reading checks this; with VERSION at 0, a record holding 1 fails.
    if (Version != VERSION) a.Fail("Version: " + std::to_string(Version) + " is not a known save format");
  }
}

}  // namespace Vesko::Data
