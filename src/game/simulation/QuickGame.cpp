/*
 * Turns the component's settings into a running match, along one of two paths that both end in
 * _LoadGame and the host. Start prepares the save system and the content, then either reads a
 * stored record through _StartLoad or starts PerformGenerateGame as a routine. The routine seeds
 * the engine's shared random generator, lets _GenerateGame play one headless match, and goes on
 * with another seed until a trigger fires or the attempts run out. The host pointer is
 * process-wide and is read both while a match is generated and when a game is loaded, so it has to
 * be set before Start runs.
 */
#include "game/simulation/QuickGame.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>

#include "core/filesystem/Application.h"
#include "core/filesystem/File.h"
#include "core/logging/M.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/savegame/SaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SystemInfo.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/ILocalProfile.h"
#include "game/host/MatchServices.h"
#include "game/simulation/GenerateGameLogic.h"
#include "game/simulation/IQuickGameHost.h"
#include "game/simulation/Simulation.h"
#include "game/simulation/SimulationMatch.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"

namespace Vesko {

using QztLogger::M;

namespace {

using LoadGameSaves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Data::LoadGameData>;

// A plain pointer, so that the static functions reach the host without a component. It is not
// cleared here when the host goes: whoever set it must call SetHost(nullptr) before destroying the
// host.
IQuickGameHost* s_Host = nullptr;
constexpr const char* kGeneratedName = Logic::GenerateGameLogic::kGeneratedSaveName;

// The generated match's local player: a device with nothing stored, so that
// what a seed plays does not depend on the player's name or cosmetics (a
// stored name draws no random numbers, a generated one does). The host
// seat's name is the player id; the load names the seat from the user.
class GeneratorProfile final : public Host::ILocalProfile {
public:
  explicit GeneratorProfile(std::string name) : m_Name(std::move(name)) {}

  std::string DisplayName(const DataStore::VeskoDataStore& /*dataStore*/) override { return m_Name; }
  std::optional<std::string> EquippedItemId(DataStore::EVanityItemType /*type*/) const override { return std::nullopt; }
  // Builds a new object from the base items on each call, so changing one result leaves the next
  // one alone.
  std::shared_ptr<Data::PlayerCustomisationData> LocalCustomisation() const override {
    using Data::PlayerCustomisationData;
    return std::make_shared<PlayerCustomisationData>(
        PlayerCustomisationData::kBaseViriSheet, PlayerCustomisationData::kBaseCardBack,
        PlayerCustomisationData::kBaseDice,
        std::make_shared<VanityItemAvatarProvider>(PlayerCustomisationData::kBaseAvatar));
  }
  const Host::IVanityRules* VanityRules() const override { return nullptr; }
  // The one answer that comes from the application: with a host its setting enters the generated
  // match, without one the caller's fallback comes back unchanged.
  std::string AssistMode(const std::string& fallback) const override {
    return s_Host ? s_Host->AssistMode(fallback) : fallback;
  }
  // Nothing here raises this event. It is a member because the interface hands out a reference,
  // which has to stay valid as long as the profile.
  Engine::Event<>& SettingsSaved() override { return m_SettingsSaved; }

private:
  std::string m_Name;
  Engine::Event<> m_SettingsSaved;
};

void LoadError(const std::string& name, const std::string& what) {
  Engine::Log::Error("[error] unable to load file: " + name + ": " + what);
}

// Whether the file is a save record of a negative version: the record's
// reader refuses every version but its own, and so never gets to say so.
bool HasNegativeVersion(const std::string& path) {
  try {
    const auto json = nlohmann::json::parse(Qzt::FileSystem::File::ReadAllText(path));
    // JSON that is no object has no keys to search; end() makes the test below false.
    const auto version = json.is_object() ? json.find("Version") : json.end();
    // Just an integer number counts: -3 gives true, while 3, -3.0 and the text "-3" give false.
    return version != json.end() && version->is_number_integer() && version->get<long long>() < 0;
  } catch (const std::exception&) {
    // A file that cannot be read or parsed is not called negative, so _StartLoad reports the
    // load's own exception instead.
    return false;
  }
}

}  // namespace

QuickGame::QuickGame() = default;
QuickGame::~QuickGame() = default;

void QuickGame::SetHost(IQuickGameHost* host) { s_Host = host; }
IQuickGameHost* QuickGame::Host() { return s_Host; }

void QuickGame::Start() {
  auto serializer =
      std::make_shared<Qzt::Storage::Serializers::JsonSerializer<Data::LoadGameData>>(Data::StateJsonOptions());
  // The default is written back into the member, so LoadGameLastDirectory() returns the folder
  // really used.
  if (m_LoadGameLastDirectory.empty())
    m_LoadGameLastDirectory = Qzt::FileSystem::Application::persistentDataPath() + "/" + kSaveGamesFolder;
  m_Saves = std::make_shared<Qzt::Storage::SaveGameSystem::FileSaveGameSystem<Data::LoadGameData>>(
      serializer, m_LoadGameLastDirectory, kSaveFileExtension);
  // The application's own handler of the same folder stays, with the saves
  // it has marked to be kept.
  const auto* installed = dynamic_cast<const Qzt::Storage::SaveGameSystem::FileSaveGameSystem<Data::LoadGameData>*>(
      LoadGameSaves::Handler());
  // Comparing the full path of one name covers folder and extension together. With no handler
  // installed, or one of another type, the cast gives null and m_Saves goes in.
  if (!installed || installed->SavePath(kGeneratedName) != m_Saves->SavePath(kGeneratedName))
    LoadGameSaves::Init(m_Saves);
  // LoadContent throws when the content does not load; the return below then stops the load path
  // as well as the generation.
  if (!m_DataStore) {
    try {
      m_DataStore = Simulation::Simulation::LoadContent();
    } catch (const std::exception& e) {
      M::LogError(kLogChannel, std::string("No content to play with: ") + e.what());
      return;
    }
  }

  // Loading is asked first because m_GenerateGame is true by default: setting m_LoadGame alone is
  // enough to choose the load.
  if (m_LoadGame) {
    _StartLoad();
    return;
  }
  if (!m_GenerateGame) return;
  // Theme, difficulty, human seat and update cap have no setting in the component and keep the
  // defaults of GenerateGameOptions.
  GenerateGameOptions options;
  options.GenerateGameTriggers = m_GenerateGameActionTriggers;
  options.LinearSeed = m_GenerateGameSeedLinear;
  options.MaxAttempts = m_GenerateGameMaxAttempts;
  options.Seed = m_GenerateGameSeed;
  options.GameMode = m_GenerateGameMode;
  options.NumPlayers = m_GenerateGameNumPlayers;
  // Taken now and passed by value, so later changes to the component's settings do not reach a
  // generation that already runs.
  const Data::LoadGameOptions loadGameOptions = _OverrideLoadGameOptions(Data::LoadGameOptions());
  // The routine is this component's: it stops if the component goes first.
  m_Generation = StartRoutine(PerformGenerateGame(
      m_DataStore, std::move(options), [this](const Data::LoadGameData&, int seed) { m_GenerateGameSeed = seed; },
      loadGameOptions));
}

// The folder goes first, so a dot in a folder name is never taken for an extension: "a.b/game"
// gives "game". Just the last extension is cut: "match.01.vz2" gives "match.01". A leading dot
// stays, so ".vz2" is kept whole, and "folder/" gives an empty name, which _StartLoad refuses.
std::string QuickGame::_BareSaveName(const std::string& loadGameName) {
  std::string name = loadGameName;
  if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos) name.erase(0, slash + 1);
  if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

void QuickGame::_StartLoad() {
  const std::string name = _BareSaveName(m_LoadGameName);
  std::shared_ptr<Data::LoadGameData> record;
  try {
    if (name.empty() || !LoadGameSaves::SaveExists(name)) {
      LoadError(m_LoadGameName, "no such file");
      return;
    }
    // The installed handler reads the file, and it need not be m_Saves. Start made sure that both
    // build the same path, which is why m_Saves can name the file in the handler below.
    record = LoadGameSaves::LoadGame(name);
  } catch (const std::exception& e) {
    // The save system has logged why; the file stays as it is.
    LoadError(m_LoadGameName, HasNegativeVersion(m_Saves->SavePath(name)) ? "invalid version" : e.what());
    return;
  }
  // Has to come before the version check, which dereferences the record.
  if (!record || !record->GameData) {
    LoadError(m_LoadGameName, "it holds no game");
    return;
  }
  if (record->Version < 0) {
    LoadError(m_LoadGameName, "invalid version");
    return;
  }
  // The record's options are the base, so what the component has no setting for, such as the
  // feedback resume point, comes from the save.
  _LoadGame(record->GameData, record->LocalGameData, _OverrideLoadGameOptions(record->GetOptions()));
}

Data::LoadGameOptions QuickGame::_OverrideLoadGameOptions(Data::LoadGameOptions loadGameOptions) const {
  loadGameOptions.QuickLoad = m_QuickLoad;
  loadGameOptions.SimulateIncomingActionsCount = m_SimulateIncomingActionsCount;
  loadGameOptions.AITakeoverEnable = m_AITakeoverEnable;
  loadGameOptions.GameMode = m_GameMode;
  return loadGameOptions;
}

void QuickGame::_LoadGame(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<LocalGameData> localGameData,
                          const Data::LoadGameOptions& loadGameOptions) {
  if (!s_Host) {
    M::LogError(kLogChannel, "No application to load the game into: nothing was loaded");
    return;
  }
  // The host gets a shared copy, since loadGameOptions is a reference that may end with the
  // caller.
  s_Host->LoadGame(std::move(gameData), std::move(localGameData),
                   std::make_shared<Data::LoadGameOptions>(loadGameOptions));
}

QuickGame::ActionTriggerDelegate QuickGame::_FindActionTriggerWithName(const std::string& name) {
  for (const auto& named : Logic::GenerateGameTriggers::Named())
    if (named.name == name) return named.trigger;
  return {};
}

// For example, 1700000123456 ms since the epoch give 456. The remainder is taken before the cast,
// so the large count never has to fit an int.
int QuickGame::_ClockSeed() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 1000);
}

// The parameters are values because the coroutine outlives the call: a reference to a caller's
// temporary would dangle after the first co_await.
Engine::Routine QuickGame::PerformGenerateGame(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                                               GenerateGameOptions generateGameOptions, GenerateGameResult callback,
                                               Data::LoadGameOptions loadGameOptions) {
  const GenerateGameOptions& options = generateGameOptions;
  if (!dataStore) dataStore = Simulation::Simulation::LoadContent();
  int seed = options.Seed;
  // With LinearSeed a zero is a real seed, and the attempts run 0, 1, 2 and so on.
  if (seed == 0 && !options.LinearSeed) seed = _ClockSeed();

  // Names are resolved once, ahead of the attempts. If the list stays empty, _GenerateGame falls
  // back to the start of the match.
  std::vector<ActionTriggerDelegate> triggers;
  for (const ActionTrigger& trigger : options.GenerateGameTriggers) {
    if (!trigger.enabled) continue;
    if (auto found = _FindActionTriggerWithName(trigger.name))
      triggers.push_back(std::move(found));
    else
      M::LogWarning(kLogChannel, "No trigger is named '" + trigger.name + "': it is skipped");
  }

  std::shared_ptr<Data::LoadGameData> generated;
  int attempts = 0;
  while (!generated && attempts < options.MaxAttempts) {
    ++attempts;
    M::LogF(kLogChannel, "Generate attempt {0}/{1}", attempts, options.MaxAttempts);
    if (attempts % kAttemptsPerFrame == 0) co_await Engine::WaitForEndOfFrame();
    // Seeding comes after the wait above: whatever draws from the shared generator during that
    // frame would otherwise change the match this seed plays.
    Engine::Random::InitState(seed);
    bool made = false;
    try {
      made = _GenerateGame(dataStore, options, triggers, generated);
    } catch (const std::exception& e) {
      // A fault of the rules in one match; another seed may play through.
      M::LogError(kLogChannel, "The match of seed " + std::to_string(seed) + " failed: " + e.what());
      // An exception may come after the result was assigned; without the reset the loop would end
      // and a half-prepared game would be loaded.
      generated.reset();
    }
    // Leaves before the seed moves on, so the callback gets the seed of this very match. Otherwise
    // the next one is seed + 1, or a draw from the generator as the failed match left it.
    if (made) break;
    // Wraps rather than overflows at the top of the range.
    seed =
        options.LinearSeed ? static_cast<int>(static_cast<std::uint32_t>(seed) + 1u) : Engine::Random::Range(0, 10000);
  }

  if (!generated) {
    M::LogF(kLogChannel, "No Filters triggered when generating {0} games", options.MaxAttempts);
    co_return;
  }
  // Runs ahead of the load, so the component learns the seed even when there is no host.
  if (callback) callback(*generated, seed);
  loadGameOptions.FeedbackResumeActionId = generated->GetOptions().FeedbackResumeActionId;
  loadGameOptions.FeedbackResumeActionSpecifier = generated->GetOptions().FeedbackResumeActionSpecifier;
  _LoadGame(generated->GameData, generated->LocalGameData, loadGameOptions);
}

bool QuickGame::_GenerateGame(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                              const GenerateGameOptions& generateGameOptions,
                              const std::vector<ActionTriggerDelegate>& triggerDelegates,
                              std::shared_ptr<Data::LoadGameData>& generatedGameData) {
  const GenerateGameOptions& options = generateGameOptions;
  // Cleared first, so that each return of false leaves the caller with null.
  generatedGameData.reset();
  if (!dataStore) dataStore = Simulation::Simulation::LoadContent();
  if (const std::string problem = Simulation::Simulation::SettingsProblem(*dataStore, options.ThemeId,
                                                                          options.NumPlayers, options.GameDifficulty);
      !problem.empty()) {
    M::LogError(kLogChannel, "No game can be generated: " + problem);
    return false;
  }

  auto logic = std::make_unique<Logic::GenerateGameLogic>(options.NumPlayers);
  logic->ActionTriggers = triggerDelegates;
  if (logic->ActionTriggers.empty()) logic->ActionTriggers.push_back(&Logic::GenerateGameTriggers::GameStart);
  logic->SetHumanPlayerIndex(options.HumanPlayerIndex);
  // Ownership moves into the match below, but moving a unique_ptr leaves the object in place. The
  // loop and the result read the trigger state through this reference while the match lives.
  const Logic::GenerateGameLogic& generator = *logic;

  std::string playerId = Engine::SystemInfo::machineName();
  if (playerId.empty()) playerId = Simulation::Simulation::kHostPlayerId;
  // Declared before the match, and so destroyed after it: the services hold a bare pointer to the
  // profile, and the match is given a pointer to the services.
  GeneratorProfile profile(playerId);
  Host::MatchServices services = Host::HeadlessServices();
  services.Profile = &profile;
  const std::string assistMode = profile.AssistMode(kDefaultAssistMode);
  auto lobby = std::make_shared<Action::ActionCreateLobby>(playerId, Data::EGameType::Simulation, options.GameMode,
                                                           options.ThemeId, options.NumPlayers, options.GameDifficulty,
                                                           assistMode);

  Simulation::SimulationMatch match(std::move(dataStore), std::move(logic), std::make_shared<Data::GameData>(), true,
                                    &services);
  match.match.Start(lobby);
  // The trigger is tested before each update, so the match does not move on once it has fired.
  for (int updates = 0; updates < options.MaxUpdates && !match.Data().Ended() && !generator.HasTriggered(); ++updates) {
    match.Logic().Update(match.context);
    match.clock->Update();
  }
  // Asked before anything else, so a match that triggered and ended in the same update still
  // counts.
  if (!generator.HasTriggered()) return false;
  generatedGameData = generator.GenerateGame;
  // Already so in the saved copy; a seat index outside the table changes nothing.
  if (const auto seat = generatedGameData->GameData->GetPlayerByIndex(options.HumanPlayerIndex))
    seat->SetPlayerType(Data::EPlayerType::Human);
  return true;
}

}  // namespace Vesko
