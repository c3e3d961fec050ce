// The game generator: seeded headless matches stopped at a chosen kind of
// action, kept as the save "generated" that loads and resumes there, and
// the quick-game component that generates or loads and hands the game to
// its host.

#include "game/simulation/QuickGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionStartTurn.h"
#include "game/host/DisplayNameResolver.h"
#include "game/logic/LoadGameLogic.h"
#include "game/players/PlayerLogic.h"
#include "game/simulation/IQuickGameHost.h"
#include "game/simulation/Simulation.h"
#include "game/simulation/SimulationMatch.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

using Vesko::QuickGame;
using Vesko::Action::BaseAction;
using Vesko::Data::EPhase;
using Vesko::Data::EPlayerType;
using Vesko::Data::GameData;
using Vesko::Data::LoadGameData;
using Vesko::Data::LoadGameOptions;
using Vesko::Logic::LoadGameLogic;
using LoadGameSaves = Qzt::Storage::SaveGameSystem::SaveGameSystem<LoadGameData>;

// Few seats keep a whole match short; the component's own tests use its six.
constexpr int kSeats = 3;
constexpr int kSeed = 5;

// The application's side, recorded.
class RecordingHost : public Vesko::IQuickGameHost {
public:
  struct Load {
    std::shared_ptr<GameData> game;
    std::shared_ptr<Vesko::LocalGameData> local;
    LoadGameOptions options;
  };
  // Empty: the fallback it is given.
  std::string assistMode;
  mutable std::vector<std::string> assistFallbacks;
  std::vector<Load> loads;

  std::string AssistMode(const std::string& fallback) const override {
    assistFallbacks.push_back(fallback);
    return assistMode.empty() ? fallback : assistMode;
  }
  void LoadGame(std::shared_ptr<GameData> gameData, std::shared_ptr<Vesko::LocalGameData> localGameData,
                std::shared_ptr<LoadGameOptions> options) override {
    loads.push_back({std::move(gameData), std::move(localGameData), options ? *options : LoadGameOptions()});
  }
};

std::vector<QuickGame::ActionTrigger> Triggers(std::initializer_list<const char*> names) {
  std::vector<QuickGame::ActionTrigger> triggers;
  for (const char* name : names) triggers.push_back({name, true});
  return triggers;
}

QuickGame::GenerateGameOptions Options(std::vector<QuickGame::ActionTrigger> triggers, int seed, bool linear = true) {
  QuickGame::GenerateGameOptions options;
  options.GenerateGameTriggers = std::move(triggers);
  options.Seed = seed;
  options.LinearSeed = linear;
  options.NumPlayers = kSeats;
  return options;
}

// The entry of the board (or post-game) history a specifier points at; null
// when it points nowhere.
BaseAction::Ptr At(const GameData& game, const Vesko::Logic::ActionSpecifier& at) {
  const auto& roots =
      at.Phase == EPhase::PostGameAnalysis ? game.PostGameHistory().GetActions() : game.GameHistory().GetActions();
  if (at.Action < 0 || at.Action >= static_cast<int>(roots.size())) return nullptr;
  std::vector<BaseAction::Ptr> flattened;
  LoadGameLogic::FlattenAction(roots[static_cast<std::size_t>(at.Action)], flattened);
  if (at.Consequence < 0 || at.Consequence >= static_cast<int>(flattened.size())) return nullptr;
  return flattened[static_cast<std::size_t>(at.Consequence)];
}

// The first action of the board history, in replay order, that passes the test.
BaseAction::Ptr FirstOfKind(const GameData& game, const std::function<bool(const BaseAction&)>& kind) {
  for (const auto& root : game.GameHistory().GetActions()) {
    std::vector<BaseAction::Ptr> flattened;
    LoadGameLogic::FlattenAction(root, flattened);
    for (const auto& entry : flattened)
      if (entry && kind(*entry)) return entry;
  }
  return nullptr;
}

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class QuickGameTest : public ::testing::Test {
protected:
  void SetUp() override {
    content = Vesko::Simulation::Simulation::LoadContent();
    folder = Testing::NewTempSubdir("quick-game");
    LoadGameSaves::Init(std::make_shared<Qzt::Storage::SaveGameSystem::FileSaveGameSystem<LoadGameData>>(
        std::make_shared<Qzt::Storage::Serializers::JsonSerializer<LoadGameData>>(Vesko::Data::StateJsonOptions()),
        folder, ".vz2"));
    QuickGame::SetHost(&host);
  }
  void TearDown() override {
    QuickGame::SetHost(nullptr);
    LoadGameSaves::Init(nullptr);
    Engine::FrameLoop::ResetForTests();
  }

  // Starts the generation; it has ended on return unless an attempt waits
  // for a frame's end. The seed handed to the callback, when there was one.
  Engine::RoutineHandle Perform(const QuickGame::GenerateGameOptions& options,
                                const LoadGameOptions& loadOptions = LoadGameOptions()) {
    return Engine::RoutineScheduler::Start(QuickGame::PerformGenerateGame(
        content, options,
        [this](const LoadGameData& generated, int seed) {
          callbackSeed = seed;
          callbackGame = Vesko::Data::WriteState(*generated.GameData);
        },
        loadOptions));
  }

  // The one game handed to the host.
  const RecordingHost::Load& Loaded() const { return host.loads.at(0); }
  fs::path GeneratedFile() const { return fs::path(folder) / "generated.vz2"; }
  std::shared_ptr<LoadGameData> GeneratedSave() const { return LoadGameSaves::LoadGame("generated"); }

  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> content;
  std::string folder;
  RecordingHost host;
  std::optional<int> callbackSeed;
  std::string callbackGame;
};

// The load of a save by the load game logic, headless, as a device restores
// it: how it went, the restored match's state and seat 0's controller.
struct Restored {
  LoadGameLogic::EResult result = LoadGameLogic::EResult::NotStarted;
  std::shared_ptr<GameData> game;
  std::optional<Vesko::Logic::EPlayerLogicType> seat0;
};

Restored Restore(std::shared_ptr<const Vesko::DataStore::VeskoDataStore> content, const LoadGameData& save) {
  auto loader = std::make_unique<LoadGameLogic>(save.GameData->GetNumPlayers(true));
  LoadGameLogic& load = *loader;
  Vesko::Simulation::SimulationMatch match(std::move(content), std::move(loader), save.GameData);
  match.match.StartLoad(save.GetOptions());
  for (int i = 0; i < 200000 && !load.IsOver(); ++i) {
    load.Update(match.context);
    match.clock->Update();
  }
  Restored restored;
  restored.result = load.Result();
  restored.game = match.context.GetGameDataPtr();
  if (const auto* logic = load.NextGameLogic())
    if (const auto* seat = logic->GetPlayerLogic(0)) restored.seat0 = seat->LogicType();
  return restored;
}

struct TriggerCase {
  const char* name;
  std::function<bool(const BaseAction&)> kind;
  // Whether the action, at this seed, is a consequence inside its root.
  bool consequence;
};

template <class T>
std::function<bool(const BaseAction&)> Kind() {
  return [](const BaseAction& action) { return dynamic_cast<const T*>(&action) != nullptr; };
}

// Each trigger alone: the first action of its kind is where the saved game
// stops and what its options point at; the save is a single-player game
// with seat 0 a human's, it is what the host was given, and the load game
// logic restores it whole, to the same state, with seat 0 played by a human.
TEST_F(QuickGameTest, EachTriggerSavesAGameThatLoadsAndResumesAtItsFirstAction) {
  const TriggerCase cases[] = {
      {"GameStart", Kind<Vesko::Action::ActionStartGame>(), false},
      {"FirstTurn", Kind<Vesko::Action::ActionStartTurn>(), true},
      {"FirstMove", Kind<Vesko::Action::ActionMove>(), false},
      {"Accusation", Kind<Vesko::Action::ActionAccuse>(), false},
      {"GameEnded", Kind<Vesko::Action::ActionEndGame>(), true},
  };
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.name);
    host.loads.clear();
    fs::remove(GeneratedFile());
    Perform(Options(Triggers({c.name}), kSeed));
    ASSERT_EQ(host.loads.size(), 1u);
    ASSERT_TRUE(fs::exists(GeneratedFile()));
    const auto save = GeneratedSave();
    ASSERT_TRUE(save && save->GameData);
    EXPECT_EQ(Vesko::Data::WriteState(*save->GameData), Vesko::Data::WriteState(*Loaded().game))
        << "the file holds what was loaded";
    EXPECT_EQ(save->GameData->GameType(), Vesko::Data::EGameType::SinglePlayer);
    for (int seat = 0; seat < kSeats; ++seat)
      EXPECT_EQ(save->GameData->GetPlayerByIndex(seat)->PlayerType(), seat == 0 ? EPlayerType::Human : EPlayerType::AI);

    const LoadGameOptions& options = save->GetOptions();
    EXPECT_TRUE(options.QuickLoad);
    EXPECT_EQ(Loaded().options.FeedbackResumeActionId, options.FeedbackResumeActionId);
    EXPECT_EQ(Loaded().options.FeedbackResumeActionSpecifier, options.FeedbackResumeActionSpecifier);
    const auto& at = options.FeedbackResumeActionSpecifier;
    // The root of the moment is the last the match registered.
    EXPECT_EQ(at.Phase, EPhase::Board);
    EXPECT_EQ(at.Action, save->GameData->GameHistory().Count() - 1);
    EXPECT_EQ(at.Consequence > 0, c.consequence);
    const auto resumed = At(*save->GameData, at);
    ASSERT_TRUE(resumed);
    EXPECT_TRUE(c.kind(*resumed)) << resumed->JsonTypeName();
    EXPECT_EQ(resumed->ActionId(), options.FeedbackResumeActionId);
    const auto first = FirstOfKind(*save->GameData, c.kind);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ActionId(), options.FeedbackResumeActionId) << "not the first of its kind";

    const Restored restored = Restore(content, *save);
    EXPECT_EQ(restored.result, LoadGameLogic::EResult::LoadedWhole);
    ASSERT_TRUE(restored.game);
    // Saved mid-frame, a game-ending accusation's phase change is still
    // flagged; the load clears the flag as it hands over.
    save->GameData->CheckAndClearPhaseChanged();
    EXPECT_EQ(Vesko::Data::WriteState(*restored.game), Vesko::Data::WriteState(*save->GameData));
    const auto again = At(*restored.game, at);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ActionId(), options.FeedbackResumeActionId);
    EXPECT_EQ(restored.seat0, Vesko::Logic::EPlayerLogicType::Human);
  }
}

// Every enabled trigger must accept the same action: a turn start and a
// move never are one, so no match stops, and nothing is saved, called back
// or loaded.
TEST_F(QuickGameTest, FirstTurnWithFirstMoveNeverSucceeds) {
  Testing::LogCapture log;
  auto options = Options(Triggers({"FirstTurn", "FirstMove"}), kSeed);
  options.MaxAttempts = 3;
  Perform(options);
  for (int attempt = 1; attempt <= 3; ++attempt)
    EXPECT_TRUE(log.Contains("Generate attempt " + std::to_string(attempt) + "/3")) << attempt;
  EXPECT_TRUE(log.Contains("No Filters triggered when generating 3 games"));
  EXPECT_TRUE(host.loads.empty());
  EXPECT_FALSE(callbackSeed);
  EXPECT_FALSE(fs::exists(GeneratedFile()));
}

// The same seed on the same machine makes the same match to the byte, file
// and all; another seed another match.
TEST_F(QuickGameTest, ASeedGeneratesTheSameGameByteForByte) {
  std::string files[2], games[2];
  for (int run = 0; run < 2; ++run) {
    host.loads.clear();
    Perform(Options(Triggers({"GameEnded"}), 21));
    ASSERT_EQ(host.loads.size(), 1u);
    games[run] = Vesko::Data::WriteState(*Loaded().game);
    files[run] = FileText(GeneratedFile());
  }
  EXPECT_EQ(games[0], games[1]);
  EXPECT_EQ(files[0], files[1]);
  EXPECT_EQ(callbackGame, games[0]);
  host.loads.clear();
  Perform(Options(Triggers({"GameEnded"}), 22));
  ASSERT_EQ(host.loads.size(), 1u);
  EXPECT_NE(Vesko::Data::WriteState(*Loaded().game), games[0]);
}

// What the player keeps on the device (a chosen name, or none and so a
// generated one) neither changes what a seed plays nor is written by it.
TEST_F(QuickGameTest, ASeedPlaysTheSameWhateverThePlayerHasStored) {
  using Qzt::Storage::PersistentStorage;
  const auto options = Options(Triggers({"GameEnded"}), 13);
  PersistentStorage::Init(nullptr);
  Perform(options);
  const std::string nothingStored = callbackGame;
  Engine::Prefs::DeleteAll();
  PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
  Perform(options);
  EXPECT_EQ(callbackGame, nothingStored) << "an empty store";
  EXPECT_FALSE(PersistentStorage::HasKey(Vesko::Host::kGeneratedUserNameKey));
  PersistentStorage::SetString(Vesko::Host::kCustomUserNameKey, "Somebody Else");
  Perform(options);
  EXPECT_EQ(callbackGame, nothingStored) << "a chosen name";
  PersistentStorage::Init(nullptr);
  Engine::Prefs::DeleteAll();
}

// Seed 0 asks the clock for one below 1000 (which then makes the same game
// again); with linear seeding 0 is a seed like any other.
TEST_F(QuickGameTest, SeedZeroIsAClockSeedUnlessLinear) {
  Perform(Options(Triggers({"GameStart"}), 0, false));
  ASSERT_TRUE(callbackSeed);
  EXPECT_GE(*callbackSeed, 0);
  EXPECT_LT(*callbackSeed, 1000);
  const std::string clockSeeded = callbackGame;
  Perform(Options(Triggers({"GameStart"}), *callbackSeed, true));
  EXPECT_EQ(callbackGame, clockSeeded);

  callbackSeed.reset();
  Perform(Options(Triggers({"GameStart"}), 0, true));
  EXPECT_EQ(callbackSeed, 0);
  const std::string linearZero = callbackGame;
  std::shared_ptr<LoadGameData> direct;
  Engine::Random::InitState(0);
  ASSERT_TRUE(QuickGame::_GenerateGame(content, Options(Triggers({"GameStart"}), 0), {}, direct));
  EXPECT_EQ(Vesko::Data::WriteState(*direct->GameData), linearZero);
}

// The attempts run inside the routine's step; the tenth waits for the end of
// the frame first, and only that phase lets it go on. An attempt stops at
// its update cap and fails.
TEST_F(QuickGameTest, EveryTenthAttemptWaitsForTheEndOfTheFrame) {
  Testing::LogCapture log;
  auto options = Options(Triggers({"GameEnded"}), kSeed);
  options.MaxAttempts = 10;
  // No match ends in 30 updates.
  options.MaxUpdates = 30;
  const Engine::RoutineHandle routine = Perform(options);
  EXPECT_TRUE(Engine::RoutineScheduler::IsRunning(routine));
  EXPECT_TRUE(log.Contains("Generate attempt 9/10"));
  EXPECT_TRUE(log.Contains("Generate attempt 10/10"));
  EXPECT_FALSE(log.Contains("No Filters triggered"));
  Engine::RoutineScheduler::RunPhase(Engine::RoutinePhase::Update);
  EXPECT_TRUE(Engine::RoutineScheduler::IsRunning(routine));
  Engine::RoutineScheduler::RunPhase(Engine::RoutinePhase::EndOfFrame);
  EXPECT_FALSE(Engine::RoutineScheduler::IsRunning(routine));
  EXPECT_TRUE(log.Contains("No Filters triggered when generating 10 games"));
  EXPECT_TRUE(host.loads.empty());
  EXPECT_FALSE(fs::exists(GeneratedFile()));
  EXPECT_EQ(QuickGame::GenerateGameOptions().MaxUpdates, 500000);
}

// Names are looked up exactly; an unknown or disabled one is skipped, and
// with none left the start of the match triggers.
TEST_F(QuickGameTest, UnknownAndDisabledTriggersAreSkipped) {
  struct Case {
    std::vector<QuickGame::ActionTrigger> triggers;
    std::function<bool(const BaseAction&)> resumedKind;
    const char* warned;
  };
  const Case cases[] = {
      {{{"Nope", true}}, Kind<Vesko::Action::ActionStartGame>(), "No trigger is named 'Nope'"},
      {{{"gamestart", true}}, Kind<Vesko::Action::ActionStartGame>(), "No trigger is named 'gamestart'"},
      {{{"FirstMove", false}}, Kind<Vesko::Action::ActionStartGame>(), nullptr},
      {{{"FirstMove", false}, {"FirstTurn", true}}, Kind<Vesko::Action::ActionStartTurn>(), nullptr},
      {{}, Kind<Vesko::Action::ActionStartGame>(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.triggers.empty() ? "none" : c.triggers.back().name);
    Testing::LogCapture log;
    host.loads.clear();
    Perform(Options(c.triggers, kSeed));
    ASSERT_EQ(host.loads.size(), 1u);
    const auto resumed = At(*Loaded().game, Loaded().options.FeedbackResumeActionSpecifier);
    ASSERT_TRUE(resumed);
    EXPECT_TRUE(c.resumedKind(*resumed)) << resumed->JsonTypeName();
    if (c.warned) EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.warned));
  }
  for (const auto& named : Vesko::Logic::GenerateGameTriggers::Named())
    EXPECT_TRUE(QuickGame::_FindActionTriggerWithName(std::string(named.name))) << named.name;
  for (const char* name : {"", "GameStart ", "gameStart", "Named"})
    EXPECT_FALSE(QuickGame::_FindActionTriggerWithName(name)) << "'" << name << "'";
}

// The host's assistant mode is the one the generated host seat keeps; the
// host is asked with the setting's default.
TEST_F(QuickGameTest, TheHostsAssistModeIsTheGeneratedSeats) {
  host.assistMode = "Manual";
  Perform(Options(Triggers({"GameStart"}), kSeed));
  ASSERT_EQ(host.loads.size(), 1u);
  EXPECT_EQ(host.assistFallbacks, std::vector<std::string>{"Assisted"});
  EXPECT_EQ(Loaded().game->GetPlayerByIndex(0)->AssistantModeId(), "Manual");
}

// Without a host the game is still generated and saved; that nothing was
// loaded is an error on the log.
TEST_F(QuickGameTest, WithoutAHostTheGameIsSavedAndNothingIsLoaded) {
  QuickGame::SetHost(nullptr);
  Testing::LogCapture log;
  Perform(Options(Triggers({"FirstMove"}), kSeed));
  EXPECT_TRUE(callbackSeed);
  EXPECT_TRUE(fs::exists(GeneratedFile()));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "nothing was loaded"));
}

// A match that cannot be seated or has no such difficulty is refused with a
// reason, and no attempt plays.
TEST_F(QuickGameTest, SettingsThatCannotBePlayedAreRefused) {
  for (const auto& change : std::vector<std::function<void(QuickGame::GenerateGameOptions&)>>{
           [](auto& o) { o.NumPlayers = 2; }, [](auto& o) { o.NumPlayers = 99; },
           [](auto& o) { o.ThemeId = "NoSuchTheme"; }, [](auto& o) { o.GameDifficulty = "Impossible"; }}) {
    Testing::LogCapture log;
    auto options = Options(Triggers({"GameStart"}), kSeed);
    change(options);
    std::shared_ptr<LoadGameData> generated;
    EXPECT_FALSE(QuickGame::_GenerateGame(content, options, {}, generated));
    EXPECT_FALSE(generated);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No game can be generated: "));
  }
}

// The component in a scene: it generates with its six seats, writes the
// seed that worked back, and hands the game on with its own load settings
// and the game's resume point; the next start with that seed makes the
// same game.
TEST_F(QuickGameTest, TheComponentGeneratesWritesTheSeedBackAndLoadsWithItsSettings) {
  std::string games[2];
  int seeds[2] = {0, 0};
  const auto* handler = LoadGameSaves::Handler();
  for (int run = 0; run < 2; ++run) {
    host.loads.clear();
    auto* quick = Engine::SceneObject::Create("QuickGame")->AddComponent<QuickGame>();
    quick->SetDataStore(content);
    quick->SetLoadGameLastDirectory(folder);
    quick->SetGenerateGameActionTriggers(Triggers({"FirstMove"}));
    quick->SetGenerateGameSeed(run == 0 ? 0 : seeds[0]);
    quick->SetQuickLoad(false);
    quick->SetSimulateIncomingActionsCount(2);
    quick->SetAITakeoverEnable(true);
    quick->SetGameMode(Vesko::Data::EGameMode::Variant);
    Engine::FrameLoop::Step(0.016f);
    EXPECT_FALSE(quick->IsGenerating());
    ASSERT_EQ(host.loads.size(), 1u);
    seeds[run] = quick->GenerateGameSeed();
    games[run] = Vesko::Data::WriteState(*Loaded().game);
    EXPECT_EQ(Loaded().game->GetNumPlayers(false), 6);
    const LoadGameOptions& options = Loaded().options;
    EXPECT_FALSE(options.QuickLoad);
    EXPECT_EQ(options.SimulateIncomingActionsCount, 2);
    EXPECT_TRUE(options.AITakeoverEnable);
    EXPECT_EQ(options.GameMode, Vesko::Data::EGameMode::Variant);
    const auto save = GeneratedSave();
    ASSERT_TRUE(save);
    EXPECT_EQ(options.FeedbackResumeActionId, save->GetOptions().FeedbackResumeActionId);
    EXPECT_EQ(options.FeedbackResumeActionSpecifier, save->GetOptions().FeedbackResumeActionSpecifier);
    EXPECT_EQ(Loaded().game->GameMode(), Vesko::Data::EGameMode::Classic) << "the load options do not make the game";
  }
  EXPECT_LT(seeds[0], 1000);
  EXPECT_EQ(seeds[1], seeds[0]);
  EXPECT_EQ(games[1], games[0]);
  EXPECT_EQ(LoadGameSaves::Handler(), handler) << "the installed handler of that folder stays";

  // Another folder gets a handler of its own, and the game is saved there.
  const std::string elsewhere = Testing::NewTempSubdir("quick-game-elsewhere");
  auto* quick = Engine::SceneObject::Create("QuickGame")->AddComponent<QuickGame>();
  quick->SetDataStore(content);
  quick->SetLoadGameLastDirectory(elsewhere);
  quick->SetGenerateGameActionTriggers(Triggers({"GameStart"}));
  Engine::FrameLoop::Step(0.016f);
  EXPECT_NE(LoadGameSaves::Handler(), handler);
  EXPECT_TRUE(fs::exists(fs::path(elsewhere) / "generated.vz2"));
}

// The component's generation settings make the game: its rules variant and
// its seat count.
TEST_F(QuickGameTest, TheComponentGeneratesAMatchOfItsVariantAndSeatCount) {
  auto* quick = Engine::SceneObject::Create("QuickGame")->AddComponent<QuickGame>();
  quick->SetDataStore(content);
  quick->SetLoadGameLastDirectory(folder);
  quick->SetGenerateGameActionTriggers(Triggers({"GameStart"}));
  quick->SetGenerateGameSeed(kSeed);
  quick->SetGenerateGameMode(Vesko::Data::EGameMode::ViriCards);
  quick->SetGenerateGameNumPlayers(4);
  Engine::FrameLoop::Step(0.016f);
  ASSERT_EQ(host.loads.size(), 1u);
  EXPECT_EQ(Loaded().game->GameMode(), Vesko::Data::EGameMode::ViriCards);
  EXPECT_EQ(Loaded().game->GetNumPlayers(false), 4);
}

// The component's load: a name is looked up by its bare name in the
// configured folder; a missing, blank, damaged or negative-version save is
// the error line and nothing is loaded. A loaded save gets the component's
// load settings and keeps its own resume point. Nothing is generated.
TEST_F(QuickGameTest, TheComponentLoadsASaveByItsBareName) {
  Perform(Options(Triggers({"FirstMove"}), kSeed));
  ASSERT_EQ(host.loads.size(), 1u);
  const auto generated = GeneratedSave();
  ASSERT_TRUE(generated);
  LoadGameData old = *generated;
  old.Version = -1;
  LoadGameSaves::SaveGame(old, "old");
  std::ofstream(fs::path(folder) / "broken.vz2") << "{ not a save";

  struct Case {
    std::string name;
    // Null: it loads.
    const char* error;
  };
  const Case cases[] = {
      {"generated", nullptr},
      {"/somewhere/else/generated.vz2", nullptr},
      {"generated.vz2", nullptr},
      {"../other/generated", nullptr},
      {"", "[error] unable to load file: : no such file"},
      {"missing", "[error] unable to load file: missing: no such file"},
      {"dir/missing.vz2", "[error] unable to load file: dir/missing.vz2: no such file"},
      {"old", "[error] unable to load file: old: invalid version"},
      {"broken.vz2", "[error] unable to load file: broken.vz2: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.loads.clear();
    Testing::LogCapture log;
    auto* quick = Engine::SceneObject::Create("QuickGame")->AddComponent<QuickGame>();
    quick->SetDataStore(content);
    quick->SetLoadGameLastDirectory(folder);
    quick->SetLoadGame(true);
    quick->SetLoadGameName(c.name);
    quick->SetSimulateIncomingActionsCount(1);
    Engine::FrameLoop::Step(0.016f);
    EXPECT_FALSE(log.Contains("Generate attempt"));
    if (c.error) {
      EXPECT_TRUE(host.loads.empty());
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error));
      continue;
    }
    ASSERT_EQ(host.loads.size(), 1u);
    EXPECT_EQ(Vesko::Data::WriteState(*Loaded().game), Vesko::Data::WriteState(*generated->GameData));
    EXPECT_EQ(Loaded().options.SimulateIncomingActionsCount, 1);
    EXPECT_TRUE(Loaded().options.QuickLoad);
    EXPECT_EQ(Loaded().options.FeedbackResumeActionSpecifier, generated->GetOptions().FeedbackResumeActionSpecifier);
  }
  EXPECT_EQ(FileText(fs::path(folder) / "broken.vz2"), "{ not a save");
}

TEST(QuickGameNames, ABareNameDropsFolderAndExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"generated", "generated"},
      {"generated.vz2", "generated"},
      {"/a/b/generated.vz2", "generated"},
      {"a\\b\\generated.vz2", "generated"},
      {"my.game.vz2", "my.game"},
      {".hidden", ".hidden"},
      {"folder/", ""},
      {"", ""},
  };
  for (const auto& [name, bare] : cases) EXPECT_EQ(QuickGame::_BareSaveName(name), bare) << name;
}

}  // namespace
