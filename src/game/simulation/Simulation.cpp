/*
 * Plays headless matches to their end and checks finished ones by playing their recorded actions
 * again. LoadContent supplies the shared content and registers the types that saves and replays
 * need; Play and Replay call it when they are given no store. Play drives a SimulationMatch until
 * it ends or a cap on updates or time is hit, then returns a MatchResult or throws, with a dump of
 * the stuck match if asked. Replay rebuilds a match from a finished one, and CompareReplay says in
 * words where the two differ.
 */
#include "game/simulation/Simulation.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "core/filesystem/Application.h"
#include "core/filesystem/File.h"
#include "core/logging/M.h"
#include "engine/codec/Guid.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/actions/ActionTypes.h"
#include "game/ai/AIStrategyManager.h"
#include "game/ai/AIViriSheet.h"
#include "game/content/AIConfig.h"
#include "game/content/AIThinkingTimes.h"
#include "game/content/BotsConfig.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/FolderContentSource.h"
#include "game/content/GameDifficulty.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/LoadGameLogic.h"
#include "game/simulation/SimulationMatch.h"
#include "game/simulation/SimulationTurnLog.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/state/StateJson.h"
#include "game/state/StateTypes.h"
#include "game/state/avatar/AvatarTypes.h"

namespace Vesko::Simulation {

using Data::GameData;
using QztLogger::M;

namespace {

constexpr const char* kChannel = "Simulation";
// A replay runs one saved entry per update at most; a finished match has
// far fewer entries than this.
constexpr int kMaxReplayUpdates = 200000;

void WriteDump(const SimulationMatch& match, const std::string& outputFolder) {
  Simulation::SimulationDataToSerialize dump;
  dump.LoadGameData = std::make_shared<Data::LoadGameData>(match.context.GetGameDataPtr(), match.local);
  // A missing seat adds a null instead of being skipped, so entry i stays the sheet of seat i.
  for (const auto& seat : match.Data().Players()) dump.AIViriSheets.push_back(seat ? seat->AIViriSheet() : nullptr);
  const std::filesystem::path folder = Simulation::DumpFolder(outputFolder);
  // Creates missing parents too, and accepts a folder that already exists.
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / Simulation::NewDumpFileName();
  try {
    Qzt::FileSystem::File::WriteAllText(file.string(), Data::WriteState(dump));
  } catch (const std::exception& e) {
    throw std::runtime_error("could not write the simulation dump " + file.string() + ": " + e.what());
  }
  M::Log(kChannel, "wrote the failed match to " + file.string());
}

// Every accusation of the match, and those that do not name exactly one
// card of each category.
void CountAccusations(const GameData& g, int& accusations, int& malformed) {
  // Both counters start from zero here, whatever the caller passed in.
  accusations = malformed = 0;
  for (const auto& root : g.GameHistory().GetActions()) {
    // The cast gives null for other action types and for an empty entry alike, so both are passed
    // over.
    const auto* accuse = dynamic_cast<const Action::ActionAccuse*>(root.get());
    if (!accuse) continue;
    ++accusations;
    // Without a deck there are no categories to check against, and the accusation counts as
    // malformed. With one, two cards of one category and none of another fail, since those
    // intersections hold 2 and 0 cards instead of 1.
    bool wellFormed = g.CardDeck() != nullptr;
    if (wellFormed)
      for (const auto& category : g.CardDeck()->Categories())
        wellFormed = wellFormed && accuse->Accusation().Intersection(category.CardSet).GetNumCards() == 1;
    if (!wellFormed) ++malformed;
  }
}

// The built content's collections plus the tools' own difficulty.
class SimulationContentSource : public DataStore::ContentSource {
public:
  explicit SimulationContentSource(std::string folder) : m_Folder(std::move(folder)) {}

  // Reads the folder's collections and appends one difficulty in memory; the files are not
  // touched.
  Collections LoadMetadataCollections() override {
    Collections collections = m_Folder.LoadMetadataCollections();
    const std::string kind = Engine::Json::EnumToString(DataStore::EVeskoDataType::GameDifficulty);
    for (const auto& collection : collections) {
      if (!collection || collection->CollectionType != kind) continue;
      auto mixed = std::make_shared<DataStore::GameDifficulty>();
      mixed->UniqueId = mixed->Name = Simulation::kHardVsEasyDifficulty;
      mixed->Selectable = false;
      // Even seats play hard and odd ones easy: 0, 2, 4 against 1, 3, 5. Each slot is filled, so
      // the difficulty works for any seat count.
      for (int i = 0; i < DataStore::GameDifficulty::kSeatSlots; ++i)
        mixed->PlayerAIStrategies[static_cast<std::size_t>(i)] =
            i % 2 == 0 ? DataStore::EAIStrategy::Example_Hard : DataStore::EAIStrategy::Example_Easy;
      collection->Collection.push_back(mixed);
      // Stops at the first matching collection, so the difficulty is added once. If there is none,
      // nothing is added and SettingsProblem later reports the name as unknown.
      break;
    }
    return collections;
  }
  std::shared_ptr<DataStore::UserNames> LoadUserNames() override { return m_Folder.LoadUserNames(); }

private:
  DataStore::FolderContentSource m_Folder;
};

}  // namespace

// 6 players and 100 games give "6_100".
std::string Simulation::SimulationSettings::ToString() const {
  return std::to_string(NumPlayers) + "_" + std::to_string(NumGames);
}

// These strings are the keys of the dump's JSON, so changing one changes the format for whatever
// reads the dumps.
void Simulation::SimulationDataToSerialize::Reflect(Engine::Json::Archive& a) {
  a("LoadGameData", LoadGameData);
  a("AIViriSheets", AIViriSheets);
}

std::shared_ptr<const DataStore::VeskoDataStore> Simulation::LoadContent() {
  // Kept for the life of the process, so the folder is read once and later callers share one
  // store.
  static std::shared_ptr<DataStore::VeskoDataStore> store;
  if (!store) {
    const std::string folder = Engine::Application::StreamingAssetsPath() + "/pc/datastore";
    auto fresh = std::make_shared<DataStore::VeskoDataStore>(std::make_shared<SimulationContentSource>(folder));
    if (!fresh->TryLoad()) throw SimulationError("the content does not load from " + folder);
    // Assigned after a successful load and not before: a failed one leaves the pointer null, and
    // the next call tries again.
    store = fresh;
  }
  // Saves and replays read the match state back by type name.
  Data::RegisterStateTypes();
  // Outside the branch above, so the registration also runs when the store is already there.
  RegisterAvatarTypes();
  Action::RegisterActionTypes();
  // The strategy tables are process-wide; something may have emptied them
  // since the content was loaded.
  using DataStore::EVeskoDataType;
  // One strategy and the bot names stand for the two tables; if either is missing, both are filled
  // again from the store in memory. A failure throws but keeps the store, so the next call repeats
  // just this step.
  if (!AI::AIStrategyManager::HasStrategy(DataStore::EAIStrategy::Example_Medium) ||
      AI::AIStrategyManager::GetBotNames().empty()) {
    std::string failures;
    if (!AI::AIStrategyManager::LoadStrategies(
            store->GetMetadataCollectionArray<DataStore::AIConfig>(EVeskoDataType::AIConfig),
            store->GetMetadataCollectionArray<DataStore::AIThinkingTimes>(EVeskoDataType::AIThinkingTimes),
            store->GetMetadataCollectionArray<DataStore::BotsConfig>(EVeskoDataType::BotsConfig), &failures))
      throw SimulationError("the computer strategies do not load: " + failures);
  }
  return store;
}

// Returns the reason as text, empty when the settings work, so that Play can throw it while the
// game generator logs it and goes on.
std::string Simulation::SettingsProblem(const DataStore::VeskoDataStore& dataStore, const std::string& themeId,
                                        int numPlayers, const std::string& gameDifficulty) {
  // The theme limits the table as well: one with 5 suspects refuses 6 players, even if
  // NUM_MAX_PLAYERS allows them.
  if (numPlayers < 3 || numPlayers > GameData::NUM_MAX_PLAYERS ||
      numPlayers > static_cast<int>(dataStore.GetSuspectIdsForTheme(themeId).size()))
    return "a match of theme " + themeId + " cannot seat " + std::to_string(numPlayers) + " players";
  if (!dataStore.GetGameDifficulty(gameDifficulty)) return "no difficulty " + gameDifficulty;
  return {};
}

// The result is true whenever the call returns; a match that does not finish leaves through Play's
// exception.
bool Simulation::SimulateGame(const SimulationSettings& gameSettings,
                              std::shared_ptr<const DataStore::VeskoDataStore> dataStore, bool writeSoftlocksToDisk) {
  RunOptions options;
  options.WriteSoftlocksToDisk = writeSoftlocksToDisk;
  Play(gameSettings, std::move(dataStore), options);
  return true;
}

Simulation::MatchResult Simulation::Play(const SimulationSettings& gameSettings,
                                         std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                                         const RunOptions& options) {
  if (!dataStore) dataStore = LoadContent();
  const std::string themeId = gameSettings.ThemeId.value_or(dataStore->DefaultThemeId());
  const int seats = gameSettings.NumPlayers;
  if (const std::string problem = SettingsProblem(*dataStore, themeId, seats, gameSettings.GameDifficulty);
      !problem.empty())
    throw SimulationError(problem);
  // Seeded before the match is built, so that draws made during its setup follow the seed too.
  // Without a seed the generator goes on from where it stands.
  if (options.Seed) Engine::Random::InitState(*options.Seed);

  SimulationMatch match(dataStore, std::make_unique<Logic::GameLogic>(seats), std::make_shared<GameData>());
  auto lobby = std::make_shared<Action::ActionCreateLobby>(kHostPlayerId, Data::EGameType::Simulation,
                                                           gameSettings.GameMode, themeId, seats,
                                                           gameSettings.GameDifficulty, "Assisted");
  match.match.Start(lobby);

  std::optional<SimulationTurnLog> log;
  if (options.TurnLog) log.emplace(*dataStore, options.TurnLog);
  // Index of the first root action not yet described. With 12 described and two added by an
  // update, the loop below describes entries 12 and 13 and leaves it at 14.
  std::size_t logged = 0;
  bool started = false;

  const auto clockStarted = std::chrono::steady_clock::now();
  bool timeLimitHit = false;
  int updates = 0;
  while (updates < options.MaxUpdates && !match.Data().Ended()) {
    // The whole device's frame: the game logic, then this device's notes.
    match.match.Update();
    ++updates;
    match.clock->Update();
    if (log) {
      // The board's root actions, as the seats registered them.
      const GameData& g = match.Data();
      const auto& roots = g.GameHistory().GetActions();
      // Called once, at the first update that finds the match out of the lobby, and ahead of the
      // actions that this update added.
      if (!started && g.CurrentPhase() != Data::EPhase::Lobby) {
        started = true;
        log->Started(g);
      }
      for (; logged < roots.size(); ++logged)
        if (roots[logged]) log->Describe(g, *roots[logged]);
    }
    // Checked after each update, so one long update can overrun the limit. The steady clock does
    // not jump when the system time is changed.
    if (std::chrono::steady_clock::now() - clockStarted > std::chrono::seconds(kMaxSeconds)) {
      timeLimitHit = true;
      break;
    }
  }

  // Asks the match and not timeLimitHit: one that ends in the very update that passes the time
  // limit still counts as finished.
  if (!match.Data().Ended()) {
    // The dump has to come before the throw, which destroys the match on its way out.
    if (options.WriteSoftlocksToDisk) WriteDump(match, options.OutputFolder);
    throw SimulationError(timeLimitHit ? "Game took too many seconds (>" + std::to_string(kMaxSeconds) + "s) to complete!"
                                       : "Game took too many updates (>" + std::to_string(options.MaxUpdates) +
                                             ") to complete!");
  }

  MatchResult result;
  result.GameData = match.context.GetGameDataPtr();
  result.Local = match.local;
  result.Updates = updates;
  // Sums over the seats: 10, 10 and 9 turns give 29.
  for (const auto& seat : result.GameData->Players())
    if (seat) result.Turns += seat->Turn();
  CountAccusations(*result.GameData, result.Accusations, result.MalformedAccusations);
  result.WinnerPlayerId = result.GameData->WinnerPlayerId();
  // A match can end without a winner; WinnerStrategy then keeps its initial value.
  if (result.WinnerPlayerId)
    if (const auto winner = result.GameData->GetPlayerById(*result.WinnerPlayerId))
      result.WinnerStrategy = winner->AIStrat();
  // Written with the same function that CompareReplay uses, so this text can be passed there as
  // finishedJson.
  if (options.WriteFinalJson) result.FinalJson = Data::WriteState(*result.GameData);
  // The scores are held by ScoreController and not by the match, so they are taken now, before
  // another match or a replay scores its seats.
  result.ScoreEntries = Data::ScoreController::ScoreEntries();
  result.ScoredWinnerId = Data::ScoreController::WinnerId();
  if (log) log->Summary(*result.GameData);
  return result;
}

std::shared_ptr<GameData> Simulation::Replay(const GameData& finished,
                                             std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                                             std::string* error) {
  if (!dataStore) dataStore = LoadContent();
  const int seats = static_cast<int>(finished.Players().size());
  // Both are checked before a match is built, so an unusable input costs nothing but the message.
  if (seats < 1 || finished.GameHistory().Empty()) {
    if (error) *error = "the match has no seats or no board actions to replay";
    return nullptr;
  }
  // The load game logic replays a JSON copy of what it is given: the
  // finished match and its action objects stay as they are.
  // The replayed accusations score their seats again.
  auto loader = std::make_unique<Logic::LoadGameLogic>(seats);
  // The match takes the loader over below; this reference stays valid because the object itself
  // does not move.
  Logic::LoadGameLogic& load = *loader;
  SimulationMatch match(dataStore, std::move(loader), std::make_shared<GameData>());
  load.StartLoadGame(match.context, finished, Data::LoadGameOptions());
  // Ends when the loader is done or the cap is reached; the checks after the loop tell the cases
  // apart.
  for (int i = 0; i < kMaxReplayUpdates && !load.IsOver(); ++i) {
    load.Update(match.context);
    match.clock->Update();
  }
  // A failed load leaves a match that cannot go on: it is dropped here.
  if (load.Result() == Logic::LoadGameLogic::EResult::Failed) {
    if (error) *error = "the replay failed: " + load.FailureReason();
    return nullptr;
  }
  // Asked after the failure check, which has a reason to give. No following logic means that the
  // cap was reached first or that the load never got as far as handing over.
  if (!load.NextGameLogic()) {
    if (error) *error = "the replay did not finish";
    return nullptr;
  }
  // The shared pointer keeps the replayed state alive after the match is destroyed.
  return match.context.GetGameDataPtr();
}

// The narrow checks come first because they name what went wrong; the JSON comparison at the end
// catches any other difference that the saved state shows. An empty result means that the two are
// equal.
std::string Simulation::CompareReplay(const GameData& finished, const GameData* replayed,
                                      const std::string* finishedJson) {
  if (!replayed) return "nothing was replayed";
  if (replayed->Solution() != finished.Solution()) return "the solution differs";
  if (replayed->WinnerPlayerId() != finished.WinnerPlayerId())
    return "the winner differs: " + replayed->WinnerPlayerId().value_or("nobody") + " instead of " +
           finished.WinnerPlayerId().value_or("nobody");
  const std::string replayedJson = Data::WriteState(*replayed);
  // The text is compared character by character, so finishedJson must come from Data::WriteState
  // of the same match. When it is given, the finished match is not written a second time.
  if (finishedJson ? replayedJson != *finishedJson : replayedJson != Data::WriteState(finished))
    return "the GameData JSON differs";
  return {};
}

// An empty folder name selects the application's data folder; either way the dumps get a subfolder
// of their own.
std::string Simulation::DumpFolder(const std::string& outputFolder) {
  const std::string root = outputFolder.empty() ? Qzt::FileSystem::Application::persistentDataPath() : outputFolder;
  return (std::filesystem::path(root) / kDumpFolderName).string();
}

std::string Simulation::NewDumpFileName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the caller's own struct, where localtime would return a shared one that another thread
  // may overwrite.
  localtime_r(&now, &local);
  // The stamp takes 19 characters and a terminator, so 32 leaves room.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H-%M-%S", &local);
  // The stamp sorts the files by time, and the part of the Guid keeps two dumps of the same second
  // apart.
  return std::string(stamp) + "_" + Engine::Guid::NewGuid().ToString("N").substr(0, 16);
}

}  // namespace Vesko::Simulation
