#pragma once
// A developer tool that brings the application straight into a match in a
// chosen situation. When the component starts it either loads a saved game
// from the save folder, or generates one: it plays whole headless matches
// between computer seats from a seed until a chosen kind of action happens
// (the triggers of GenerateGameTriggers), keeps the match at that moment as
// the saved game "generated", and loads it with one seat made a human's, so
// that play goes on from exactly there. The seed that produced the game is
// written back into the component, so the next start makes the same game.
//
// The application is reached only through the host (IQuickGameHost): the
// load of the game and the player's assistant-mode setting. Without a host
// the tool still generates and saves, and says that nothing was loaded.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "game/simulation/GenerateGameTriggers.h"
#include "game/state/EGameMode.h"
#include "game/state/LoadGameOptions.h"

namespace Vesko {
class IQuickGameHost;
class LocalGameData;
}  // namespace Vesko
namespace Vesko::Data {
class GameData;
class LoadGameData;
}  // namespace Vesko::Data
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Qzt::Storage::SaveGameSystem {
template <class T>
class FileSaveGameSystem;
}

namespace Vesko {

class QuickGame : public Engine::Component {
public:
  using ActionTrigger = Logic::GenerateGameTriggers::ActionTrigger;
  using ActionTriggerDelegate = Logic::GenerateGameTriggers::ActionTriggerDelegate;

  static constexpr const char* kLogChannel = "QuickGame";
  static constexpr const char* kSaveGamesFolder = "SaveGames";
  static constexpr const char* kSaveFileExtension = ".vz2";
  static constexpr const char* kDefaultAssistMode = "Assisted";
  // An attempt whose match neither triggers nor ends stops here.
  static constexpr int kMaxUpdatesPerAttempt = 500000;
  // Every this many attempts the routine lets a frame end.
  static constexpr int kAttemptsPerFrame = 10;

  struct GenerateGameOptions {
    std::vector<ActionTrigger> GenerateGameTriggers;
    int MaxAttempts = 1;
    // 0 without LinearSeed: a seed from the clock.
    int Seed = 0;
    // After a failed attempt: seed + 1 rather than a random seed.
    bool LinearSeed = false;
    // The seat made a human's in the result.
    int HumanPlayerIndex = 0;
    int NumPlayers = 6;
    std::string ThemeId = "Harrowmere";
    Data::EGameMode GameMode = Data::EGameMode::Classic;
    std::string GameDifficulty = "Normal";
    // The update cap of one attempt.
    int MaxUpdates = kMaxUpdatesPerAttempt;
  };

  // Called with the generated game and the seed that produced it.
  using GenerateGameResult = std::function<void(const Data::LoadGameData& generated, int seed)>;

  QuickGame();
  ~QuickGame() override;

  // The application's side; null: nothing is loaded (logged), the assistant
  // mode is the default. Not owned; process-wide, as the application is.
  static void SetHost(IQuickGameHost* host);
  static IQuickGameHost* Host();

  // The content to play with, the application's; null (the default): the
  // built content is loaded at start.
  void SetDataStore(std::shared_ptr<const DataStore::VeskoDataStore> dataStore) { m_DataStore = std::move(dataStore); }

  bool QuickLoad() const { return m_QuickLoad; }
  void SetQuickLoad(bool value) { m_QuickLoad = value; }
  int SimulateIncomingActionsCount() const { return m_SimulateIncomingActionsCount; }
  void SetSimulateIncomingActionsCount(int value) { m_SimulateIncomingActionsCount = value; }
  bool AITakeoverEnable() const { return m_AITakeoverEnable; }
  void SetAITakeoverEnable(bool value) { m_AITakeoverEnable = value; }
  Data::EGameMode GameMode() const { return m_GameMode; }
  void SetGameMode(Data::EGameMode value) { m_GameMode = value; }
  bool LoadGame() const { return m_LoadGame; }
  void SetLoadGame(bool value) { m_LoadGame = value; }
  const std::string& LoadGameName() const { return m_LoadGameName; }
  void SetLoadGameName(std::string value) { m_LoadGameName = std::move(value); }
  const std::string& LoadGameLastDirectory() const { return m_LoadGameLastDirectory; }
  void SetLoadGameLastDirectory(std::string value) { m_LoadGameLastDirectory = std::move(value); }
  bool GenerateGame() const { return m_GenerateGame; }
  void SetGenerateGame(bool value) { m_GenerateGame = value; }
  int GenerateGameMaxAttempts() const { return m_GenerateGameMaxAttempts; }
  void SetGenerateGameMaxAttempts(int value) { m_GenerateGameMaxAttempts = value; }
  int GenerateGameSeed() const { return m_GenerateGameSeed; }
  void SetGenerateGameSeed(int value) { m_GenerateGameSeed = value; }
  bool GenerateGameSeedLinear() const { return m_GenerateGameSeedLinear; }
  void SetGenerateGameSeedLinear(bool value) { m_GenerateGameSeedLinear = value; }
  // The rules variant and the seat count of the generated matches (the
  // load option GameMode above does not make the game).
  Data::EGameMode GenerateGameMode() const { return m_GenerateGameMode; }
  void SetGenerateGameMode(Data::EGameMode value) { m_GenerateGameMode = value; }
  int GenerateGameNumPlayers() const { return m_GenerateGameNumPlayers; }
  void SetGenerateGameNumPlayers(int value) { m_GenerateGameNumPlayers = value; }
  const std::vector<ActionTrigger>& GenerateGameActionTriggers() const { return m_GenerateGameActionTriggers; }
  void SetGenerateGameActionTriggers(std::vector<ActionTrigger> value) {
    m_GenerateGameActionTriggers = std::move(value);
  }

  // Whether the generation started at the component's start still runs.
  bool IsGenerating() const { return Engine::RoutineScheduler::IsRunning(m_Generation); }

  // The generation: attempts until one triggers or MaxAttempts were made,
  // letting a frame end every kAttemptsPerFrame attempts; then the
  // callback and the load of the game (with the resume point of the game
  // copied into loadGameOptions). A null dataStore: the built content.
  static Engine::Routine PerformGenerateGame(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                                             GenerateGameOptions generateGameOptions, GenerateGameResult callback,
                                             Data::LoadGameOptions loadGameOptions);
  // One attempt, from the engine's shared generator as it is: true with the
  // game in generatedGameData when a trigger fired. Without triggers the
  // start of the match triggers.
  static bool _GenerateGame(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                            const GenerateGameOptions& generateGameOptions,
                            const std::vector<ActionTriggerDelegate>& triggerDelegates,
                            std::shared_ptr<Data::LoadGameData>& generatedGameData);
  // The trigger of GenerateGameTriggers of exactly that name; empty when none.
  static ActionTriggerDelegate _FindActionTriggerWithName(const std::string& name);
  // Through the host; logged when there is none.
  static void _LoadGame(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<LocalGameData> localGameData,
                        const Data::LoadGameOptions& loadGameOptions);
  // The options with QuickLoad, SimulateIncomingActionsCount,
  // AITakeoverEnable and GameMode replaced by this component's settings.
  Data::LoadGameOptions _OverrideLoadGameOptions(Data::LoadGameOptions loadGameOptions) const;

  // The bare name a load name stands for: without folder or extension.
  static std::string _BareSaveName(const std::string& loadGameName);
  // The millisecond part (0 to 999) of the current UTC time.
  static int _ClockSeed();

protected:
  void Start() override;

private:
  void _StartLoad();

  bool m_QuickLoad = true;
  int m_SimulateIncomingActionsCount = 0;
  bool m_AITakeoverEnable = false;
  Data::EGameMode m_GameMode = Data::EGameMode::Classic;
  bool m_LoadGame = false;
  std::string m_LoadGameName;
  std::string m_LoadGameLastDirectory;
  bool m_GenerateGame = true;
  int m_GenerateGameMaxAttempts = 10;
  int m_GenerateGameSeed = 0;
  bool m_GenerateGameSeedLinear = false;
  Data::EGameMode m_GenerateGameMode = Data::EGameMode::Classic;
  int m_GenerateGameNumPlayers = 6;
  std::vector<ActionTrigger> m_GenerateGameActionTriggers;

  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;
  // The save folder's handler, installed at start.
  std::shared_ptr<Qzt::Storage::SaveGameSystem::FileSaveGameSystem<Data::LoadGameData>> m_Saves;
  Engine::RoutineHandle m_Generation;
};

}  // namespace Vesko
