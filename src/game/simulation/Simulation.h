#pragma once
// Plays whole matches between computer seats as fast as the processor
// allows, with no view, presentation or network, to find matches that never
// end. The match is a real one of the Simulation game type: the lobby
// creation, the game logic with its phase logics and master-client duties,
// and every seat a computer seat run by its state machine, which neither
// waits its thinking times nor throws physical dice. A match that overruns
// the update or wall-clock limit raises SimulationError, after writing a
// dump (the saved game and every seat's knowledge sheet) when asked to.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/JsonType.h"
#include "game/content/AIEnums.h"
#include "game/state/EGameMode.h"

namespace Vesko {
class LocalGameData;
}
namespace Vesko::AI {
class AIViriSheet;
}
namespace Vesko::Data {
class GameData;
class LoadGameData;
class PlayerScoreEntry;
}  // namespace Vesko::Data
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Simulation {

class SimulationError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class Simulation {
public:
  static constexpr int kMaxUpdates = 1500;
  static constexpr int kMaxSeconds = 90;
  static constexpr const char* kDumpFolderName = "FailedSimulations";
  // The player id of the match's creator, seat 0.
  static constexpr const char* kHostPlayerId = "player_0";
  // A difficulty only the tools know: Hard and Easy seats alternate, for
  // matching the two strategies against each other.
  static constexpr const char* kHardVsEasyDifficulty = "HardVsEasy";

  struct SimulationSettings {
    int NumPlayers = 4;
    // Read by callers only: how many matches to run with these settings.
    int NumGames = 10;
    std::optional<std::string> ThemeId;
    Data::EGameMode GameMode = Data::EGameMode::Classic;
    std::string GameDifficulty = "Normal";

    // "<NumPlayers>_<NumGames>".
    std::string ToString() const;
  };

  struct SimulationDataToSerialize {
    ENGINE_JSON_VALUE_TYPE("Vesko.Simulation.Simulation+SimulationDataToSerialize, Vesko")
    std::shared_ptr<Data::LoadGameData> LoadGameData;
    std::vector<std::shared_ptr<AI::AIViriSheet>> AIViriSheets;
    void Reflect(Engine::Json::Archive& a);
  };

  // The tool's knobs beyond the settings.
  struct RunOptions {
    // Seeds the engine's shared generator first; unset leaves it as it is.
    std::optional<int> Seed;
    bool WriteSoftlocksToDisk = false;
    // Where "FailedSimulations/" goes; empty: the persistent data folder.
    std::string OutputFolder;
    int MaxUpdates = kMaxUpdates;
    // Called with one readable line per action, when set.
    std::function<void(const std::string&)> TurnLog;
    // The finished match's state as text in the result (FinalJson): what a
    // replay check or a golden recording compares. Writing it costs about as
    // much as a sixth of a match, so only those ask for it.
    bool WriteFinalJson = false;
  };

  struct MatchResult {
    std::shared_ptr<Data::GameData> GameData;
    std::shared_ptr<Vesko::LocalGameData> Local;
    int Updates = 0;
    int Turns = 0;
    int Accusations = 0;
    // Accusations that do not name one card of each category.
    int MalformedAccusations = 0;
    std::optional<std::string> WinnerPlayerId;
    DataStore::EAIStrategy WinnerStrategy = DataStore::EAIStrategy::Default;
    // The final match state as written to saves; empty unless the run
    // options asked for it.
    std::string FinalJson;
    // The score register as the match left it: one entry per scored seat
    // and the seat scored as the winner. The register itself is cleared
    // when the match ends.
    std::vector<std::shared_ptr<const Data::PlayerScoreEntry>> ScoreEntries;
    std::optional<std::string> ScoredWinnerId;
  };

  Simulation() = default;

  // Each match, played or replayed, starts with an empty score register and
  // clears it when it is over (ended, or stopped by a limit).
  //
  // True when the match ended within the limits; raises SimulationError
  // when it did not. A null dataStore loads the built content for the call.
  static bool SimulateGame(const SimulationSettings& gameSettings,
                           std::shared_ptr<const DataStore::VeskoDataStore> dataStore, bool writeSoftlocksToDisk);
  // The same match, with what the tool reports about it.
  static MatchResult Play(const SimulationSettings& gameSettings,
                          std::shared_ptr<const DataStore::VeskoDataStore> dataStore, const RunOptions& options);

  // Restores a finished match from its saved actions on a fresh state, as
  // a saved game is loaded (the load game logic, no presentation); the
  // restored game data, or null (the reason in error) when the record
  // cannot be replayed.
  static std::shared_ptr<Data::GameData> Replay(const Data::GameData& finished,
                                                std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                                                std::string* error = nullptr);
  // Empty when the replay gives the same solution, winner and GameData
  // JSON as the finished match; else what differs. finishedJson, when
  // given, is the finished match's JSON already written (its FinalJson).
  static std::string CompareReplay(const Data::GameData& finished, const Data::GameData* replayed,
                                   const std::string* finishedJson = nullptr);

  // Why a headless match of these settings cannot be played (a seat count
  // outside 3 to the theme's suspects, an unknown theme or difficulty);
  // empty when it can.
  static std::string SettingsProblem(const DataStore::VeskoDataStore& dataStore, const std::string& themeId,
                                     int numPlayers, const std::string& gameDifficulty);

  // The built content, with the computer strategies registered and the
  // tools' own difficulty added.
  static std::shared_ptr<const DataStore::VeskoDataStore> LoadContent();

  // <folder>/FailedSimulations, the folder defaulting to the persistent one.
  static std::string DumpFolder(const std::string& outputFolder);
  // "yyyy-MM-dd-HH-mm-ss_" and 16 hex digits of a new GUID, local time.
  static std::string NewDumpFileName();
};

}  // namespace Vesko::Simulation
