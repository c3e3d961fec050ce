// The game controller over the application's services: the rooms it
// prepares per game type, the matches it makes, loads, ticks and ends, the
// saves it writes or moves aside, and the tasks it hands out.

#include "app/GameController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "AppTestSupport.h"
#include "app/AppController.h"
#include "app/platforms/RichPresence.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/CleanCurrentGameAndGoToMainMenuTask.h"
#include "app/tasks/CleanCurrentGameForJoinGameTask.h"
#include "app/tasks/JoinGameTask.h"
#include "core/filesystem/File.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/runtime/FrameLoop.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/actions/ReceiveValidator.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/LoadGameLogic.h"
#include "game/logic/LocalTimeProvider.h"
#include "game/logic/Match.h"
#include "game/logic/MultiplayerTimeProvider.h"
#include "game/players/SeatControllers.h"
#include "game/simulation/Simulation.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/state/StateJson.h"
#include "net/NetworkHelper.h"
#include "net/VeskoMultiplayer.h"
#include "progression/CaseFiles.h"
#include "progression/User.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Storage::PersistentStorage;
using Vesko::GameController;
using Vesko::Data::EGameMode;
using Vesko::Data::EGameType;
using Vesko::Data::EPhase;
using Vesko::Network::NetworkHelper;
using Vesko::Network::RoomParameters;
using LoadGameSaves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Vesko::Data::LoadGameData>;
using P = RoomParameters::EParameter;

// A room service that says this device is in a room and records leaving it.
class RoomController : public Qzt::Network::MockMultiplayerController {
public:
  bool inRoom = true;
  int leaves = 0;
  bool IsInRoom() const override { return inRoom; }
  PlayerPtr GetLocalPlayer() const override {
    auto player = std::make_shared<Qzt::Network::NetworkPlayer>();
    player->UserId = "room-user";
    player->IsLocal = player->IsMasterClient = true;
    return player;
  }
  void LeaveRoom() override {
    ++leaves;
    inRoom = false;
  }
};

class CountingCaseFiles : public Vesko::CaseFiles {
public:
  int resolved = 0;
  bool resolvedWithNotes = false;
  std::vector<std::string> progressLogs;
  void ResolveTasks(const Vesko::Data::GameData&, const Vesko::LocalGameData* local, bool) override {
    ++resolved;
    resolvedWithNotes = local != nullptr;
  }
  void ResetProgressLog(const std::string& themeId) override { progressLogs.push_back(themeId); }
};

// Plays the host's seat with a computer controller, so a single-player match
// runs to its end without input.
class HostPlayedByComputer : public Vesko::Logic::GameLogic {
public:
  using GameLogic::GameLogic;

protected:
  std::shared_ptr<Vesko::Logic::PlayerLogic> _CreatePlayerLogic(Vesko::Logic::EPlayerLogicType logicType,
                                                                Vesko::Logic::EPlayerLogicType feedbackType) override {
    if (logicType == Vesko::Logic::EPlayerLogicType::Human)
      return std::make_shared<Vesko::Logic::AIPlayerLogic>(feedbackType);
    return GameLogic::_CreatePlayerLogic(logicType, feedbackType);
  }
};

class GameControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    m_SaveFolder = Testing::NewTempSubdir("game-controller-saves");
    LoadGameSaves::Init(std::make_shared<Qzt::Storage::SaveGameSystem::FileSaveGameSystem<Vesko::Data::LoadGameData>>(
        std::make_shared<Qzt::Storage::Serializers::JsonSerializer<Vesko::Data::LoadGameData>>(
            Vesko::Data::StateJsonOptions()),
        m_SaveFolder, ".vz2"));
    store = std::const_pointer_cast<Vesko::DataStore::VeskoDataStore>(Vesko::Simulation::Simulation::LoadContent());
    app.m_DataStore = store;
    app.m_Multiplayer = std::make_shared<Vesko::VeskoMultiplayer>(std::make_shared<Vesko::Action::ReceiveValidator>());
    app.m_CaseFiles = caseFiles;
    app.m_AppTaskController = tasks;
    controller = std::make_unique<GameController>(app);
    controller->SetRoomCodeSource([this] { return nextRoomCode; });
    controller->SetMachineNameSource([] { return std::string("test-machine"); });
    controller->SetDiagnosticsFolder(Testing::NewTempSubdir("game-controller-debug"));
    Engine::Random::InitState(7);
  }
  void TearDown() override {
    controller.reset();
    Engine::Application::RunQuitSequence();
    LoadGameSaves::Init(nullptr);
    PersistentStorage::Init(nullptr);
    Qzt::Platforms::Platform::ResetForTests();
  }

  void UseRoom() { app.m_Multiplayer->SetController(room); }
  Vesko::Data::GameData& Data() { return *controller->GameContext()->GetGameData(); }
  // Frames until the match ends or leaves its lobby (as asked), at most limit.
  bool RunUntil(bool (*done)(const Vesko::Data::GameData&), int limit = 20000) {
    for (int frame = 0; frame < limit && controller->IsPlaying(); ++frame) {
      if (done(Data())) return true;
      Engine::FrameLoop::Step(0.25f);
      controller->Update();
    }
    return controller->IsPlaying() && done(Data());
  }
  static bool Ended(const Vesko::Data::GameData& g) { return g.Ended(); }
  static bool PastLobby(const Vesko::Data::GameData& g) { return g.CurrentPhase() == EPhase::Board; }
  void StartSinglePlayer(int seats = 4) {
    controller->SetGameLogicFactory([](int n) { return std::make_unique<HostPlayedByComputer>(n); });
    controller->CreateGame(EGameType::SinglePlayer, EGameMode::Classic, store->DefaultThemeId(), seats, "Normal");
    ASSERT_TRUE(controller->IsPlaying());
  }
  // The host says it is ready, as the lobby's menu does; the computer seats follow.
  void HostReady() {
    Vesko::Logic::GameContext& context = *controller->GameContext();
    context.GetGameLogic()->RegisterAction(
        context, std::make_shared<Vesko::Action::ActionToggleLobbyReady>("test-machine", true), true);
  }
  std::string SavePath(const std::string& name) const { return m_SaveFolder + "/" + name + ".vz2"; }

  std::shared_ptr<Vesko::DataStore::VeskoDataStore> store;
  Vesko::AppController app;
  std::shared_ptr<CountingCaseFiles> caseFiles = std::make_shared<CountingCaseFiles>();
  std::shared_ptr<Vesko::AppTaskController> tasks = std::make_shared<Vesko::AppTaskController>();
  std::shared_ptr<RoomController> room = std::make_shared<RoomController>();
  std::unique_ptr<GameController> controller;
  int nextRoomCode = 4321;
  std::string m_SaveFolder;
};

TEST_F(GameControllerTest, SinglePlayerMatchRunsToItsEndThroughTheTickAndResolvesTheCaseFilesOnce) {
  StartSinglePlayer();
  HostReady();
  EXPECT_TRUE(app.m_Multiplayer->IsLocal());
  EXPECT_EQ(caseFiles->progressLogs, std::vector<std::string>{store->DefaultThemeId()});
  ASSERT_TRUE(RunUntil(&Ended)) << "the match did not end";
  EXPECT_TRUE(Data().WinnerPlayerId().has_value());
  EXPECT_FALSE(Vesko::Data::ScoreController::ScoreEntries().empty()) << "the accusation scored its seat";

  controller->EndGame(false);
  EXPECT_FALSE(controller->IsPlaying());
  EXPECT_EQ(controller->GameContext(), nullptr);
  EXPECT_EQ(caseFiles->resolved, 1);
  EXPECT_TRUE(caseFiles->resolvedWithNotes);
  EXPECT_TRUE(PersistentStorage::HasKey("saved_lobby_sp_data")) << "the lobby's suspects are stored";
  EXPECT_FALSE(app.m_Multiplayer->IsLocal());
  EXPECT_TRUE(Vesko::Data::ScoreController::ScoreEntries().empty());
}

}  // namespace
