// The game controller over the application's services: the rooms it
// prepares per game type, the matches it makes, loads, ticks and ends, the
// saves it writes or moves aside, and the tasks it hands out.

#include "app/GameController.h"
#include "engine/runtime/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <utility>

#include "AppTestSupport.h"
#include "app/AppController.h"
#include "app/host/AppMatchServices.h"
#include "app/platforms/RichPresence.h"
#include "app/settings/SettingsController.h"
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
#include "engine/json/EnumInfo.h"
#include "engine/runtime/FrameLoop.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/actions/ReceiveValidator.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IDiceController.h"
#include "game/host/IFrontEnd.h"
#include "game/host/IGameView.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/host/MatchServices.h"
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
#include "app/tasks/MultiplayerConnectionHelper.h"
#include "net/NetworkHelper.h"
#include "net/VeskoRellixConnectionHandler.h"
#include "net/rejoin/RoomReturnRecord.h"
#include "net/rellix/support/FakeRellixClient.h"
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
using Vesko::RoomParameters;
using LoadGameSaves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Vesko::Data::LoadGameData>;
using P = RoomParameters::EParameter;

// A room service that says this device is in a room and records leaving it.
class RoomController : public Qzt::Network::MockMultiplayerController {
public:
  // Starts true, and only LeaveRoom changes it, to false. A test that makes several matches
  // therefore runs the later ones with the flag down unless it raises it again.
  bool inRoom = true;
  int leaves = 0;
  bool IsInRoom() const override { return inRoom; }
  // Does not look at inRoom, so a user is still there to seat after the room has been left. Each
  // call builds a new player. Tests must find the seat by the id "room-user" and not by comparing
  // pointers.
  PlayerPtr GetLocalPlayer() const override {
    auto player = std::make_shared<Qzt::Network::NetworkPlayer>();
    player->UserId = "room-user";
    player->IsLocal = player->IsMasterClient = true;
    return player;
  }
  // Counts requests, not changes of state: a second call with inRoom already false still raises
  // leaves. A check for exactly one therefore also fails when the controller leaves the same room
  // twice.
  bool LeaveRoom() override {
    ++leaves;
    inRoom = false;
    return true;
  }
};

// Neither override calls its base, so a match's end is only recorded here and no case file is
// worked out. The fixture and the application share one instance, which lets a test read the
// counts after the match is gone.
class CountingCaseFiles : public Vesko::CaseFiles {
public:
  int resolved = 0;
  // Overwritten by every call, so it speaks for the latest one only. The pointer itself is not
  // kept, since the match's local data need not outlive the call.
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
  // Reached through the logic factory that StartSinglePlayer installs. Only the logic type is
  // swapped: the feedback type is handed on as it came, so the seat keeps a human's feedback.
  // Seats of other types go to the base class unchanged.
  std::shared_ptr<Vesko::Logic::PlayerLogic> _CreatePlayerLogic(Vesko::Logic::EPlayerLogicType logicType,
                                                                Vesko::Logic::EPlayerLogicType feedbackType) override {
    if (logicType == Vesko::Logic::EPlayerLogicType::Human)
      return std::make_shared<Vesko::Logic::AIPlayerLogic>(feedbackType);
    return GameLogic::_CreatePlayerLogic(logicType, feedbackType);
  }
};

// Preferences, persistent storage, the save system, the platform and the random generator are
// reached through static calls and are shared by the whole process. SetUp puts them into a known
// state and TearDown takes the installed ones out. A test that replaces some other static hook has
// to put it back itself.
class GameControllerTest : public ::testing::Test {
protected:
  // Order matters here. The preferences are emptied before the storage that lies over them is
  // installed, and the application gets its content, facade, case files and tasks before the
  // controller is built on it.
  void SetUp() override {
    // Several tests check that a key such as "saved_lobby_sp_data" is present or absent. A value
    // left by an earlier test would decide those checks wrongly.
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    m_SaveFolder = Testing::NewTempSubdir("game-controller-saves");
    // The folder and the ".vz2" ending given here must agree with SavePath, which the tests use to
    // write, remove and look for the same files directly.
    LoadGameSaves::Init(std::make_shared<Qzt::Storage::SaveGameSystem::FileSaveGameSystem<Vesko::Data::LoadGameData>>(
        std::make_shared<Qzt::Storage::Serializers::JsonSerializer<Vesko::Data::LoadGameData>>(
            Vesko::Data::StateJsonOptions()),
        m_SaveFolder, ".vz2"));
    // LoadContent gives a pointer to const content, while store is declared non-const, hence the
    // cast. Treat the content as read-only in tests.
    store = std::const_pointer_cast<Vesko::DataStore::VeskoDataStore>(Vesko::Simulation::Simulation::LoadContent());
    app.m_DataStore = store;
    app.m_Multiplayer = std::make_shared<Vesko::VeskoMultiplayer>(std::make_shared<Vesko::Action::ReceiveValidator>());
    app.m_CaseFiles = caseFiles;
    app.m_AppTaskController = tasks;
    controller = std::make_unique<GameController>(app);
    // Reads the field at each call, so a test may change nextRoomCode after SetUp and the next
    // private room uses the new number. The number 4321 becomes the room code "4321".
    controller->SetRoomCodeSource([this] { return nextRoomCode; });
    // This name becomes the id of the human seat in single-player matches. HostReady and the
    // lookups of "test-machine" depend on the exact text.
    controller->SetMachineNameSource([] { return std::string("test-machine"); });
    controller->SetDiagnosticsFolder(Testing::NewTempSubdir("game-controller-debug"));
    // Comes last, so random draws made during the setup do not shift the sequence a test starts
    // with.
    Engine::Random::InitState(7);
  }
  // The controller goes first, while the save system and storage it works with are still
  // installed. Clearing those afterwards stops a later test from reaching this test's folder, and
  // the platform reset undoes a scripted platform.
  void TearDown() override {
    controller.reset();
    LoadGameSaves::Init(nullptr);
    PersistentStorage::Init(nullptr);
    Qzt::Platforms::Platform::ResetForTests();
  }

  // Call it before the match is made: the local player's id is needed when the lobby's seats are
  // filled. Tests that use a FakeRellixClient call InitNetworking instead.
  void UseRoom() { app.m_Multiplayer->SetController(room); }
  // Has no null check. The context is null between matches, so this may be called only while a
  // match is there; RunUntil tests IsPlaying first for that reason.
  Vesko::Data::GameData& Data() { return *controller->GameContext()->GetGameData(); }
  // Frames until the match ends or leaves its lobby (as asked), at most limit.
  bool RunUntil(bool (*done)(const Vesko::Data::GameData&), int limit = 20000) {
    // IsPlaying comes before done because done reads Data(). The default limit of 20000 frames at
    // 0.25 seconds allows 5000 seconds of game time, so a stuck match fails the test and does not
    // hang it.
    for (int frame = 0; frame < limit && controller->IsPlaying(); ++frame) {
      if (done(Data())) return true;
      // The engine's frame is stepped before the controller's update, so the match sees the time
      // already moved on by a quarter of a second.
      Engine::FrameLoop::Step(0.25f);
      controller->Update();
    }
    // Reached when the limit is used up or the match is gone. In the first case the state after
    // the last update has not been tested yet, so done gets one more look. In the second the short
    // circuit keeps Data() from being called.
    return controller->IsPlaying() && done(Data());
  }
  // Gives the member function the plain function-pointer shape that RunUntil takes.
  static bool Ended(const Vesko::Data::GameData& g) { return g.Ended(); }
  // On the board, with the first turn under way.
  static bool PastLobby(const Vesko::Data::GameData& g) {
    if (g.CurrentPhase() != EPhase::Board) return false;
    // A seat entry may be null, so each is checked before use. One started turn is enough: turns
    // of 0, 0, 1 and 0 give true at the third seat.
    for (const auto& seat : g.Players())
      if (seat && seat->Turn() > 0) return true;
    return false;
  }
  // The factory has to be set before CreateGame, which builds the logic. It stays set, so later
  // matches of the same test are played by the computer too. A failed assertion in here returns
  // from this helper only, not from the test that called it.
  void StartSinglePlayer(int seats = 4) {
    controller->SetGameLogicFactory([](int n) { return std::make_unique<HostPlayedByComputer>(n); });
    controller->CreateGame(EGameType::SinglePlayer, EGameMode::Classic, store->DefaultThemeId(), seats, "Normal");
    ASSERT_TRUE(controller->IsPlaying());
  }
  // The host says it is ready, as the lobby's menu does; the computer seats follow.
  void HostReady() {
    // The action names its seat by id, so this helper works only while the machine name source
    // still returns "test-machine".
    Vesko::Logic::GameContext& context = *controller->GameContext();
    context.GetGameLogic()->RegisterAction(
        context, std::make_shared<Vesko::Action::ActionToggleLobbyReady>("test-machine", true), true);
  }
  // For example "auto_Online" gives the save folder followed by "/auto_Online.vz2". The name of a
  // save moved aside is this path with "backup" added directly, so it ends in ".vz2backup".
  std::string SavePath(const std::string& name) const { return m_SaveFolder + "/" + name + ".vz2"; }

  std::shared_ptr<Vesko::DataStore::VeskoDataStore> store;
  // Declared before the controller, which is built on it. Members are destroyed in reverse order,
  // so the application outlives the controller even without TearDown's reset.
  Vesko::AppController app;
  std::shared_ptr<CountingCaseFiles> caseFiles = std::make_shared<CountingCaseFiles>();
  // Shared with the application so that tests can look at what the controller queued. The fixture
  // never runs the queue, so a queued task stays there and has no effect on the match.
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
  // Compared with a list of one, so both a second reset and a reset for another theme would fail.
  EXPECT_EQ(caseFiles->progressLogs, std::vector<std::string>{store->DefaultThemeId()});
  ASSERT_TRUE(RunUntil(&Ended)) << "the match did not end";
  EXPECT_TRUE(Data().WinnerPlayerId().has_value());
  // The score register is static and EndGame empties it, as the last check below shows. It must
  // therefore be read while the ended match is still held.
  EXPECT_FALSE(Vesko::Data::ScoreController::ScoreEntries().empty()) << "the accusation scored its seat";

  // A match that has reached its end is still playing for the controller until this call. The
  // count below covers both the frames up to the end and EndGame itself, so resolving in both
  // places would give 2.
  controller->EndGame(false);
  EXPECT_FALSE(controller->IsPlaying());
  EXPECT_EQ(controller->GameContext(), nullptr);
  EXPECT_EQ(caseFiles->resolved, 1);
  // The player's local data must still exist when the case files are resolved. Dropping it earlier
  // while ending the match would turn this false.
  EXPECT_TRUE(caseFiles->resolvedWithNotes);
  EXPECT_TRUE(PersistentStorage::HasKey("saved_lobby_sp_data")) << "the lobby's suspects are stored";
  EXPECT_FALSE(app.m_Multiplayer->IsLocal());
  EXPECT_TRUE(Vesko::Data::ScoreController::ScoreEntries().empty());
}

// [SECTION] Rooms per game type

struct RoomCase {
  EGameType type;
  int seats;
  bool visible;
  // Zero stands for a type without a room. The test then expects no network helper and a match
  // that does not count as multiplayer.
  int capacity;
  bool local;  // the facade runs offline
  bool roomClock;
};

// GoogleTest finds this overload by the argument's type and prints, for instance, "Online 5" for a
// failed case. Without it the message would show the struct's raw bytes.
void PrintTo(const RoomCase& c, std::ostream* out) { *out << Engine::Json::EnumToString(c.type) << " " << c.seats; }

class GameControllerRooms : public GameControllerTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(GameControllerRooms, CreateGamePreparesTheRoomOfItsType) {
  const RoomCase c = GetParam();
  // Used for the offline types as well. The service then claims to be in a room, so a local facade
  // and a missing helper in those rows must come from the game type alone.
  UseRoom();
  controller->CreateGame(c.type, EGameMode::Variant, store->DefaultThemeId(), c.seats, "Normal");
  ASSERT_TRUE(controller->IsPlaying());
  EXPECT_EQ(app.m_Multiplayer->IsLocal(), c.local);
  const auto* clock = controller->GameContext()->GetTimeProvider();
  // Both casts are checked, so the clock has to be one kind and not the other. A missing clock
  // fails the second check in offline rows and the first one in room rows.
  EXPECT_EQ(dynamic_cast<const Vesko::Logic::MultiplayerTimeProvider*>(clock) != nullptr, c.roomClock);
  EXPECT_EQ(dynamic_cast<const Vesko::Logic::LocalTimeProvider*>(clock) != nullptr, !c.roomClock);
  EXPECT_EQ(controller->GameContext()->GetLocalPlayNetworkHandler() != nullptr, c.type == EGameType::LocalPlay);
  EXPECT_EQ(Data().HasOnlineBots(), c.type == EGameType::Online);
  EXPECT_EQ(controller->IsPlayingMultiplayerGame(), c.capacity != 0);

  const NetworkHelper* helper = controller->NetworkHelper();
  // Offline rows stop here, since everything below reads through the helper.
  if (c.capacity == 0) {
    EXPECT_EQ(helper, nullptr) << "no room for an offline type";
    return;
  }
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->ConnectStep(), NetworkHelper::EConnectStep::CreateRoom);
  EXPECT_EQ(helper->IsVisible(), c.visible);
  EXPECT_EQ(helper->MaxPlayers(), c.capacity);
  // A visible room carries no code at all. The other rows show the number from the code source
  // turned into text.
  if (c.visible)
    EXPECT_FALSE(helper->RoomCode().has_value());
  else
    EXPECT_EQ(helper->RoomCode(), std::optional<std::string>("4321"));
  const RoomParameters& parameters = helper->Parameters();
  // Comparing whole lists demands exactly one value per parameter. The Online row must give {"5"}
  // for the seats; an added value, as in {"4", "5"}, would fail.
  EXPECT_EQ(parameters.GetParameterValues(P::Board), std::vector<std::string>{store->DefaultThemeId()});
  EXPECT_EQ(parameters.GetParameterValues(P::GameMode), std::vector<std::string>{"Variant"});
  EXPECT_EQ(parameters.GetParameterValues(P::NumPlayers), std::vector<std::string>{std::to_string(c.seats)});
  EXPECT_EQ(parameters.GetParameterValues(P::VeskoMultiplayerVersion), std::vector<std::string>{"6"});
  EXPECT_EQ(parameters.GetParameterValues(P::GameType), std::vector<std::string>{Engine::Json::EnumToString(c.type)});
  // The room service's user names this device's seat; the shared screen of
  // local play takes none.
  EXPECT_EQ(Data().GetPlayerById("room-user") != nullptr, c.type != EGameType::LocalPlay);
}

// Local play is the one row with a room whose capacity, 5, differs from its seats, 4. The last
// argument names each test after its type, and GoogleTest needs unique names, so a second row for
// the same type needs another naming scheme.
INSTANTIATE_TEST_SUITE_P(Types, GameControllerRooms,
                         ::testing::Values(RoomCase{EGameType::PlayWithFriends, 4, false, 4, false, true},
                                           RoomCase{EGameType::LocalPlay, 4, false, 5, false, true},
                                           RoomCase{EGameType::Online, 5, true, 5, false, true},
                                           RoomCase{EGameType::SinglePlayer, 4, false, 0, true, false},
                                           RoomCase{EGameType::Simulation, 4, false, 0, true, false}),
                         [](const auto& info) { return Engine::Json::EnumToString(info.param.type); });

TEST_F(GameControllerTest, APrivateRoomWithoutACodeSourceIsRefused) {
  controller->SetRoomCodeSource(nullptr);
  // Made before CreateGame so that it is listening when the refusal is logged.
  Testing::LogCapture log;
  controller->CreateGame(EGameType::PlayWithFriends, EGameMode::Classic, store->DefaultThemeId(), 4, "Normal");
  EXPECT_FALSE(controller->IsPlaying());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "a private room cannot be created"));
}

TEST_F(GameControllerTest, TheRoomParametersAreOneSetOverwrittenByEveryRoom) {
  UseRoom();
  // Taken before any match exists. The same address must come back after two matches and one end,
  // so whoever holds the reference sees the values of the latest room.
  const RoomParameters* kept = &controller->CreateRoomParameters();
  // Mode, seat count and type all differ from the second match's. If values were added and not
  // overwritten, the seat count would read {"3", "6"} and fail below.
  controller->CreateGame(EGameType::PlayWithFriends, EGameMode::ViriCards, "Brackwater", 3, "Normal");
  controller->EndGame(false);
  controller->CreateGame(EGameType::Online, EGameMode::Classic, store->DefaultThemeId(), 6, "Normal");
  EXPECT_EQ(&controller->CreateRoomParameters(), kept);
  const std::vector<std::pair<P, std::string>> expected = {{P::Board, store->DefaultThemeId()},
                                                           {P::GameMode, "Classic"},
                                                           {P::NumPlayers, "6"},
                                                           {P::VeskoMultiplayerVersion, "6"},
                                                           {P::GameType, "Online"}};
  for (const auto& [parameter, value] : expected) {
    EXPECT_EQ(kept->GetParameterValues(parameter), std::vector<std::string>{value}) << RoomParameters::Name(parameter);
    EXPECT_EQ(controller->NetworkHelper()->Parameters().GetParameterValues(parameter), std::vector<std::string>{value});
  }
  // The options cover every theme of the content.
  EXPECT_EQ(kept->GetDropdownOptions(P::Board).size(), store->GetAllThemes().size());
}

// Started before the device is connected, the match's room attempt asks the
// facade to connect with the match's version and waits.
TEST_F(GameControllerTest, TheRoomAttemptConnectsWithItsGameTypesVersion) {
  // Holds one way of entering a room together with the version it must ask for. The make functions
  // capture the theme by reference, so the cases must not outlive the test body.
  struct Case {
    const char* what;
    bool crossPlay;
    std::function<void(GameController&)> make;
    const char* version;
  };
  const std::string theme = store->DefaultThemeId();
  // Rooms reached through the service use "4" with cross-play and "4_android" without it. Local
  // play uses "4_LocalPlay" either way: one of its rows has cross-play off and the other has it
  // on. Neighbouring rows expect different versions, so one left over from the row before cannot
  // pass.
  const Case cases[] = {
      {"friends", true, [&](GameController& c) { c.CreateGame(EGameType::PlayWithFriends, EGameMode::Classic, theme, 4, "Normal"); }, "4"},
      {"friends without cross-play", false, [&](GameController& c) { c.CreateGame(EGameType::PlayWithFriends, EGameMode::Classic, theme, 4, "Normal"); }, "4_android"},
      {"local play", false, [&](GameController& c) { c.CreateGame(EGameType::LocalPlay, EGameMode::Classic, theme, 4, "Normal"); }, "4_LocalPlay"},
      {"join", true, [](GameController& c) { c.JoinGame("4321"); }, "4"},
      {"join a local game", true, [](GameController& c) { c.JoinLocalGame("ABCD"); }, "4_LocalPlay"},
      {"quick game", false, [](GameController& c) { c.JoinRandomGame(); }, "4_android"},
  };
  // The service client still knows this device's room member (its user id
  // names the seat) but has lost the connection.
  auto client = std::make_shared<NetTesting::FakeRellixClient>();
  // The member is stored under 1, carries the number 1, and is the one EnterRoom is told to be.
  // Keep the three the same when changing it.
  Qzt::Network::Rellix::ServiceRoom lost;
  lost.Players[1] = NetTesting::Member(1, "room-user", true);
  client->EnterRoom(lost, 1);
  // Set after EnterRoom so that nothing the entry does to the client's state can undo the lost
  // connection.
  client->ConnectedAndReady = false;
  client->ClientState = Qzt::Network::Rellix::EClientState::Disconnected;
  app.m_Multiplayer->InitNetworking(client);
  for (const Case& c : cases) {
    // The check is static and outlives this loop, and it captures the case by reference. Each
    // round replaces it, and it is cleared after the loop, before the cases go out of scope.
    Vesko::MultiplayerConnectionHelper::SetCrossPlayCheck([&c] { return c.crossPlay; });
    c.make(*controller);
    ASSERT_NE(controller->NetworkHelper(), nullptr) << c.what;
    // Making the match only prepares the helper; the test starts the attempt itself. With the
    // client disconnected the attempt cannot get further, so it is still pending when it is
    // checked.
    controller->NetworkHelper()->Start();
    EXPECT_TRUE(controller->NetworkHelper()->IsAttemptPending()) << c.what << ": waits for the connection";
    EXPECT_EQ(app.m_Multiplayer->ConnectionHandler()->MultiplayerVersion(), std::optional<std::string>(c.version))
        << c.what;
    controller->EndGame(false);
  }
  Vesko::MultiplayerConnectionHelper::SetCrossPlayCheck(nullptr);
}

// The lobby is made before the room is: the seat takes the user id the
// service client will enter the room with, so the match can start at all.
TEST_F(GameControllerTest, ARoomLobbyMadeBeforeItsRoomSeatsTheServiceClientsUser) {
  auto client = std::make_shared<NetTesting::FakeRellixClient>();
  client->Settings().UserId = "process-user";
  app.m_Multiplayer->InitNetworking(client);
  // Checks the precondition: with no local player in a room, the seat's id can come only from the
  // client's settings.
  ASSERT_EQ(app.m_Multiplayer->Controller().GetLocalPlayer(), nullptr) << "not in a room";
  for (EGameType type : {EGameType::PlayWithFriends, EGameType::Online}) {
    controller->CreateGame(type, EGameMode::Classic, store->DefaultThemeId(), 4, "Normal");
    ASSERT_TRUE(controller->IsPlaying()) << Engine::Json::EnumToString(type);
    ASSERT_NE(Data().GetPlayerById("process-user"), nullptr) << Engine::Json::EnumToString(type);
    EXPECT_EQ(Data().GetPlayerById("process-user")->OwnerId(), "process-user");
    controller->EndGame(false);
  }
}

// [SECTION] The return record

// The record through a room match's life: written once the match and a
// token are there, rewritten as the match's game changes, kept by an end
// for a reconnection, cleared by an end for good.
TEST_F(GameControllerTest, TheReturnRecordFollowsTheRoomMatchAndIsClearedByItsEnd) {
  auto client = std::make_shared<NetTesting::FakeRellixClient>();
  auto record = std::make_shared<Vesko::Network::RoomReturnRecord>(Testing::NewTempSubdir("return-record") + "/r.json");
  app.m_Multiplayer->SetReturnRecord(record);
  app.m_Multiplayer->InitNetworking(client);
  controller->CreateGame(EGameType::PlayWithFriends, EGameMode::Variant, store->DefaultThemeId(), 4, "Normal");
  ASSERT_TRUE(controller->IsPlaying());
  controller->Update();
  EXPECT_FALSE(record->Load()) << "no token yet: nothing to go back to";
  // Plays the service client handing over a token for a room code. No Update runs before the next
  // check, so the token's arrival alone has to write the record.
  client->Listener("4321", "tok1");
  ASSERT_TRUE(record->Load());
  EXPECT_EQ(*record->Load(), (Vesko::Network::RoomReturnRecord::Room{"4321", "PlayWithFriends", "Variant",
                                                                    store->DefaultThemeId(), "tok1"}));
  // Changes the running match's data and not the record. The new theme can therefore reach the
  // file only through the controller.
  Data().ACTION_SetThemeId(std::string("OtherTheme"));
  controller->Update();
  EXPECT_EQ(record->Load()->ThemeId, "OtherTheme") << "the master's game changed the theme";
  controller->EndGame(true);
  EXPECT_TRUE(record->Load()) << "an end for a reconnection keeps the room";

  controller->CreateGame(EGameType::PlayWithFriends, EGameMode::Classic, store->DefaultThemeId(), 4, "Normal");
  controller->Update();
  controller->EndGame(false);
  EXPECT_FALSE(record->Load()) << "the match's end or a leave for good forgets the room";
  // The record is already gone here. A new token followed by an update must not bring it back,
  // because a single-player match has no room to name.
  controller->CreateGame(EGameType::SinglePlayer, EGameMode::Classic, store->DefaultThemeId(), 4, "Normal");
  client->Listener("4321", "tok2");
  controller->Update();
  EXPECT_FALSE(record->Load()) << "a match without a room is nothing to return to";
}

TEST_F(GameControllerTest, ARejoinPresentsTheRecordsTokenAndARefusalForgetsTheRecord) {
  auto client = std::make_shared<NetTesting::FakeRellixClient>();
  auto record = std::make_shared<Vesko::Network::RoomReturnRecord>(Testing::NewTempSubdir("return-rejoin") + "/r.json");
  app.m_Multiplayer->SetReturnRecord(record);
  app.m_Multiplayer->InitNetworking(client);
  // The fields are room code, game type, mode, theme and token, in that order. Type and mode are
  // kept as text, and RejoinGame has to turn them back into the match's values.
  const Vesko::Network::RoomReturnRecord::Room kept{"5150", "Online", "Variant", store->DefaultThemeId(), "kept"};
  ASSERT_TRUE(record->Save(kept));

  controller->RejoinGame(kept);
  ASSERT_TRUE(controller->IsPlaying());
  // The token is with the client as soon as RejoinGame returns, before the attempt is started. A
  // missing entry makes at() throw, which also fails the test.
  EXPECT_EQ(client->Tokens.at("5150"), "kept");
  NetworkHelper* helper = controller->NetworkHelper();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->ConnectStep(), NetworkHelper::EConnectStep::RejoinRoom);
  EXPECT_EQ(helper->RoomCode(), std::optional<std::string>("5150"));
  EXPECT_EQ(Data().GameType(), EGameType::Online);
  EXPECT_EQ(Data().GameMode(), EGameMode::Variant);
  // Not connected: the attempt waits, and a lost connection ends it without
  // an answer from the service; the record stays for the next start.
  helper->Start();
  // Queued callbacks wait until Service is called, so the disconnection reaches the pending
  // attempt at a point the test chooses.
  client->QueueConnection([](Qzt::Network::Rellix::IConnectionCallbacks& t) {
    t.OnDisconnected(Qzt::Network::Rellix::EServiceDisconnectCause::ExceptionOnConnect);
  });
  client->Service();
  EXPECT_FALSE(helper->IsAttemptPending());
  EXPECT_TRUE(record->Load()) << "no refusal, nothing forgotten";
  controller->EndGame(false);
  // The same call clears the record of the created room in the test before. Here the attempt was a
  // rejoin that got no answer, so the room may still be waiting and the record has to survive.
  ASSERT_TRUE(record->Load()) << "the lobby that leaves at once keeps it too";

  controller->RejoinGame(kept);
  helper = controller->NetworkHelper();
  ASSERT_NE(helper, nullptr);
  // The connection is up before Start this time, so the attempt goes straight on to the rejoin
  // call and does not wait.
  client->BeConnected();
  helper->Start();
  EXPECT_EQ(client->Calls.back(), "OpRejoinRoom 5150");
  // The service refuses: the seat is no longer kept.
  client->QueueMatchmaking([](Qzt::Network::Rellix::IMatchmakingCallbacks& t) { t.OnJoinRoomFailed(32748, "stale"); });
  client->Service();
  EXPECT_FALSE(helper->IsAttemptPending());
  EXPECT_FALSE(record->Load()) << "refused: the record is forgotten";
  controller->EndGame(false);

  // A record whose game type is no room's starts nothing.
  for (const char* type : {"SinglePlayer", "Nonsense", "99"}) {
    // The three types are a real one that has no room, a word that is no type, and a number in
    // place of a name. No match is left from above, so IsPlaying shows only what this call did.
    controller->RejoinGame({"5150", type, "Classic", store->DefaultThemeId(), "kept"});
    EXPECT_FALSE(controller->IsPlaying()) << type;
  }
}

TEST_F(GameControllerTest, RandomJoinOffersAThreeOrSixSeatRoomAndStartsASixSeatMatchOnTheDefaultTheme) {
  UseRoom();
  std::set<std::string> offered;
  // Each round seeds the generator anew, so the draws repeat from run to run. The twelve seeds
  // together must yield both room sizes. Changing how many random numbers are drawn before the
  // size could upset this.
  for (int seed = 1; seed <= 12; ++seed) {
    Engine::Random::InitState(seed);
    controller->JoinRandomGame();
    ASSERT_TRUE(controller->IsPlaying());
    const NetworkHelper& helper = *controller->NetworkHelper();
    EXPECT_EQ(helper.ConnectStep(), NetworkHelper::EConnectStep::JoinRandomRoom);
    const auto& parameters = helper.Parameters();
    ASSERT_EQ(parameters.GetParameterValues(P::NumPlayers).size(), 1u);
    offered.insert(parameters.GetParameterValues(P::NumPlayers)[0]);
    EXPECT_EQ(std::to_string(helper.MaxPlayers()), parameters.GetParameterValues(P::NumPlayers)[0]);
    EXPECT_EQ(parameters.GetParameterValues(P::GameMode), std::vector<std::string>{"Classic"});
    EXPECT_EQ(parameters.GetParameterValues(P::GameType), std::vector<std::string>{"Online"});
    const auto& boards = parameters.GetDropdownOptions(P::Board);
    ASSERT_EQ(parameters.GetParameterValues(P::Board).size(), 1u);
    // The board asked for may be any of the offered options, while the match itself starts on the
    // default theme, as checked next.
    EXPECT_NE(std::find(boards.begin(), boards.end(), parameters.GetParameterValues(P::Board)[0]), boards.end());
    EXPECT_EQ(Data().ThemeId(), std::optional<std::string>(store->DefaultThemeId()));
    EXPECT_EQ(Data().GameType(), EGameType::Online);
    // The match has six seats even when the room asked for has three, so the two numbers must not
    // be tied together.
    EXPECT_EQ(Data().Players().size(), 6u);
    // Without this the next round would find a match running, which the controller logs as an
    // error before it ends the old one.
    controller->EndGame(false);
  }
  // Comparing the sets checks both directions: both sizes were offered, and no other size was.
  EXPECT_EQ(offered, (std::set<std::string>{"3", "6"}));
}

TEST_F(GameControllerTest, JoiningByCodeStartsAClassicSixSeatMatchOfTheRoomsType) {
  UseRoom();
  for (const auto type : {EGameType::Online, EGameType::LocalPlay}) {
    if (type == EGameType::Online)
      controller->JoinGame("5150");
    else
      controller->JoinLocalGame("5150");
    ASSERT_TRUE(controller->IsPlaying());
    EXPECT_EQ(controller->NetworkHelper()->ConnectStep(), NetworkHelper::EConnectStep::JoinRoom);
    // The given code is used as it is. The code source's "4321" plays no part in joining.
    EXPECT_EQ(controller->NetworkHelper()->RoomCode(), std::optional<std::string>("5150"));
    EXPECT_EQ(Data().GameType(), type);
    EXPECT_EQ(Data().GameMode(), EGameMode::Classic);
    controller->EndGame(false);
  }
}

// [SECTION] Ending

TEST_F(GameControllerTest, EndingForAReconnectKeepsTheRoomAndOtherwiseLeavesIt) {
  UseRoom();
  controller->CreateGame(EGameType::Online, EGameMode::Classic, store->DefaultThemeId(), 4, "Normal");
  // The flag and the presence entry are set to something first, so that the checks after EndGame
  // show they were reset.
  controller->MarkCutscenePassed();
  Qzt::Presence::RichPresence::SetData("room", "4321");
  controller->EndGame(true);
  EXPECT_FALSE(controller->IsPlaying());
  EXPECT_FALSE(controller->CutscenePassed());
  EXPECT_EQ(Qzt::Presence::RichPresence::GetData("room"), Qzt::Presence::RichPresence::kUnknown);
  EXPECT_EQ(room->leaves, 0);
  // After an end for a reconnection the helper remains although no match is playing. Code that
  // reads NetworkHelper() must not take it as proof of a running match.
  ASSERT_NE(controller->NetworkHelper(), nullptr);
  EXPECT_FALSE(controller->NetworkHelper()->HasExited());

  controller->CreateGame(EGameType::Online, EGameMode::Classic, store->DefaultThemeId(), 4, "Normal");
  controller->EndGame(false);
  EXPECT_EQ(room->leaves, 1);
  EXPECT_EQ(controller->NetworkHelper(), nullptr);
  EXPECT_EQ(caseFiles->resolved, 0) << "the match never left its lobby";
  EXPECT_FALSE(PersistentStorage::HasKey("saved_lobby_sp_data"));
  controller->EndGame(false);  // nothing runs: nothing happens
  EXPECT_EQ(room->leaves, 1);
}

TEST_F(GameControllerTest, AMatchMadeWhileOneRunsEndsTheOldOneAndKeepsItsOwnRoom) {
  UseRoom();
  controller->CreateGame(EGameType::Online, EGameMode::Classic, store->DefaultThemeId(), 4, "Normal");
  Testing::LogCapture log;
  controller->CreateGame(EGameType::PlayWithFriends, EGameMode::Classic, store->DefaultThemeId(), 4, "Normal");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "A match is running"));
  // The old room is left exactly once, and the checks below show that this leaves the new match's
  // helper alone. Ending the old match after the new helper is in place could close the wrong
  // room.
  EXPECT_EQ(room->leaves, 1) << "the old match's room is left";
  ASSERT_NE(controller->NetworkHelper(), nullptr) << "the new room is kept";
  EXPECT_FALSE(controller->NetworkHelper()->HasExited());
  EXPECT_EQ(controller->NetworkHelper()->RoomCode(), std::optional<std::string>("4321"));
  EXPECT_EQ(Data().GameType(), EGameType::PlayWithFriends);
}

// Ends the match from inside its own update, as a leaving flow may.
class EndsInItsUpdate : public Vesko::Logic::GameLogic {
public:
  EndsInItsUpdate(int seats, std::function<void()> end) : GameLogic(seats), m_End(std::move(end)) {}
  void Update(Vesko::Logic::GameContext& context) override {
    // The normal frame runs first, so the end comes from a match that has really been updated.
    GameLogic::Update(context);
    // The exchange empties m_End before the call, so the end happens once even if Update runs
    // again. The function being called is then a temporary that lives until the statement ends.
    // Nothing of this object is touched afterwards, which matters if ending the match gives up the
    // logic.
    if (m_End) std::exchange(m_End, nullptr)();
  }

private:
  std::function<void()> m_End;
};

TEST_F(GameControllerTest, AMatchEndedDuringItsOwnFrameFinishesThatFrameSafely) {
  controller->SetGameLogicFactory(
      [this](int n) { return std::make_unique<EndsInItsUpdate>(n, [this] { controller->EndGame(false); }); });
  controller->CreateGame(EGameType::SinglePlayer, EGameMode::Classic, store->DefaultThemeId(), 3, "Normal");
  ASSERT_TRUE(controller->IsPlaying());
  // EndGame runs inside this call, while the controller is still in the match's update. The logic
  // and context on the call stack must survive until it returns.
  controller->Update();
  EXPECT_FALSE(controller->IsPlaying());
  controller->Update();  // between matches: nothing
  EXPECT_EQ(controller->GameContext(), nullptr);
}

// The objects of the in-game scenes leave the match's events as they are
// destroyed, after the match has ended: its context and events stay until
// the scenes' unload releases them, and go a frame later.
TEST_F(GameControllerTest, AnEndedMatchsContextStaysUntilTheScenesReleaseItAndAFrameHasPassed) {
  for (const bool fromItsOwnFrame : {false, true}) {
    SCOPED_TRACE(fromItsOwnFrame ? "ended from its own frame" : "ended from outside");
    if (fromItsOwnFrame)
      controller->SetGameLogicFactory(
          [this](int n) { return std::make_unique<EndsInItsUpdate>(n, [this] { controller->EndGame(false); }); });
    controller->CreateGame(EGameType::SinglePlayer, EGameMode::Classic, store->DefaultThemeId(), 3, "Normal");
    ASSERT_TRUE(controller->IsPlaying());
    // Kept as an address only. After the end it is compared with the context the ended match
    // holds, which shows that it is the same object and not a copy.
    const Vesko::Logic::GameContext* context = controller->GameContext();
    if (fromItsOwnFrame)
      controller->Update();
    else
      controller->EndGame(false);
    ASSERT_FALSE(controller->IsPlaying());
    ASSERT_NE(controller->EndedMatch(), nullptr);
    EXPECT_EQ(&controller->EndedMatch()->Context(), context);
    // A new frame and an update pass without a release, so time alone must not free the ended
    // match.
    Engine::Time::BeginFrame(0.016f);
    controller->Update();
    EXPECT_NE(controller->EndedMatch(), nullptr) << "gone before the scenes asked";
    controller->ReleaseEndedMatch();
    // No frame begins between the release and this update. The match must outlast the frame of its
    // release, so an update in that same frame may not drop it.
    controller->Update();
    EXPECT_NE(controller->EndedMatch(), nullptr) << "gone in the frame of the release";
    Engine::Time::BeginFrame(0.016f);
    controller->Update();
    EXPECT_EQ(controller->EndedMatch(), nullptr);
  }
}

TEST_F(GameControllerTest, ASecondMatchStartsWithAnEmptyScoreRegister) {
  StartSinglePlayer();
  HostReady();
  ASSERT_TRUE(RunUntil(&Ended));
  ASSERT_FALSE(Vesko::Data::ScoreController::ScoreEntries().empty());
  // Made while the first is still there: the new match replaces it.
  controller->CreateGame(EGameType::SinglePlayer, EGameMode::Classic, store->DefaultThemeId(), 3, "Normal");
  ASSERT_TRUE(controller->IsPlaying());
  EXPECT_FALSE(Data().Ended());
  // The register is static, so a new match does not get an empty one by itself. It was seen filled
  // just above, so it must have been cleared while the first match was replaced.
  EXPECT_TRUE(Vesko::Data::ScoreController::ScoreEntries().empty());
  EXPECT_FALSE(Vesko::Data::ScoreController::WinnerId().has_value());
}

// [SECTION] Player ids

TEST_F(GameControllerTest, TheSinglePlayerSeatIsTheMachineNameOrElseThePlatformUser) {
  auto platform = std::make_unique<AppTesting::ScriptedPlatform>();
  platform->userId = "platform-user";
  // Installs the scripted platform for the whole process. TearDown's call without an argument
  // takes it out again.
  Qzt::Platforms::Platform::ResetForTests(std::move(platform));
  for (const std::string machine : {"desk-7", ""}) {
    // Captures a copy, because the source stays in the controller after this round's variable is
    // gone. The name "desk-7" gives a seat "desk-7", and an empty name falls back to
    // "platform-user".
    controller->SetMachineNameSource([machine] { return machine; });
    controller->CreateGame(EGameType::SinglePlayer, EGameMode::Classic, store->DefaultThemeId(), 3, "Normal");
    ASSERT_TRUE(controller->IsPlaying());
    const std::string expected = machine.empty() ? "platform-user" : machine;
    EXPECT_NE(Data().GetPlayerById(expected), nullptr) << expected;
    controller->EndGame(false);
  }
}

// [SECTION] Loading

TEST_F(GameControllerTest, LoadingSetsTheLocalFlagOnlyForOfflineTypesAndKeepsTheLocalClockForLocalPlay) {
  StartSinglePlayer();
  HostReady();
  ASSERT_TRUE(RunUntil(&PastLobby));
  // Taken as text before EndGame, while Data() is still valid. Each case below builds its own game
  // from this text.
  const std::string saved = Vesko::Data::WriteState(Data());
  controller->EndGame(false);
  // The deleter does nothing because the fixture's unique_ptr stays the owner. The application
  // needs this pointer since the loads below go through app.LoadGame. It is dropped at the end of
  // the test, before TearDown destroys the controller.
  app.m_GameController = std::shared_ptr<GameController>(controller.get(), [](GameController*) {});

  struct LoadCase {
    EGameType type;
    bool local;
    bool roomClock;
  };
  for (const LoadCase c : {LoadCase{EGameType::SinglePlayer, true, false}, LoadCase{EGameType::Simulation, true, false},
                           LoadCase{EGameType::LocalPlay, false, false}, LoadCase{EGameType::Online, false, true},
                           LoadCase{EGameType::PlayWithFriends, false, true}}) {
    const std::string name = Engine::Json::EnumToString(c.type);
    std::string text = saved;
    const std::string from = "\"m_GameType\":\"SinglePlayer\"";
    ASSERT_NE(text.find(from), std::string::npos) << "the saved text names its type";
    // Replaces every place that names the type. The search goes on from at + 1, which ends the
    // loop even for SinglePlayer, where the new text equals the old and would otherwise be found
    // again at the same place.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
      text.replace(at, from.size(), "\"m_GameType\":\"" + name + "\"");
    auto game = std::make_shared<Vesko::Data::GameData>();
    ASSERT_TRUE(Vesko::Data::TryReadState(text, *game)) << name;
    // Set to the opposite of what is expected, so the check passes only if loading really writes
    // the flag.
    app.m_Multiplayer->SetLocal(!c.local);
    app.LoadGame(game, std::make_shared<Vesko::LocalGameData>(), nullptr);
    EXPECT_EQ(app.m_Multiplayer->IsLocal(), c.local) << name;
    ASSERT_TRUE(controller->IsPlaying()) << name;
    const auto* clock = controller->GameContext()->GetTimeProvider();
    // Loading differs from creating for local play: a created match gets the room's clock, a
    // loaded one the local clock, though both have the local play network handler.
    EXPECT_EQ(dynamic_cast<const Vesko::Logic::MultiplayerTimeProvider*>(clock) != nullptr, c.roomClock) << name;
    EXPECT_EQ(controller->GameContext()->GetLocalPlayNetworkHandler() != nullptr, c.type == EGameType::LocalPlay);
    controller->EndGame(false);
  }
  app.m_GameController.reset();
}

TEST_F(GameControllerTest, ALoadedGameReplaysToItsBoardAndNamesTheHumanSeatFromTheUser) {
  // Uses the controller's own logic, so the human seat is not played by the computer. This is
  // enough, as the match only has to reach its first turn.
  controller->SetGameLogicFactory(nullptr);
  controller->CreateGame(EGameType::SinglePlayer, EGameMode::Classic, store->DefaultThemeId(), 4, "Normal");
  HostReady();
  ASSERT_TRUE(RunUntil(&PastLobby));
  auto saved = std::make_shared<Vesko::Data::GameData>();
  // Writing and reading back gives a copy of its own, so it outlives the match and can be altered
  // without touching it.
  ASSERT_TRUE(Vesko::Data::TryReadState(Vesko::Data::WriteState(Data()), *saved));
  // The saved name is made wrong on purpose. The name check after the load can then pass only if
  // loading sets it from the user.
  saved->GetPlayerById("test-machine")->ACTION_SetPlayerName("someone else");
  controller->EndGame(false);

  ASSERT_TRUE(controller->LoadGame(Vesko::Data::LoadGameData(saved, nullptr), Vesko::Data::LoadGameOptions()));
  // While the saved actions are replayed the context's logic is a LoadGameLogic, and the loop ends
  // when another logic takes its place. The limit of 2000 frames stops a replay that never
  // finishes.
  for (int frame = 0;
       frame < 2000 && dynamic_cast<Vesko::Logic::LoadGameLogic*>(controller->GameContext()->GetGameLogic()); ++frame) {
    Engine::FrameLoop::Step(0.25f);
    controller->Update();
  }
  ASSERT_TRUE(controller->IsPlaying());
  EXPECT_EQ(Data().CurrentPhase(), EPhase::Board);
  EXPECT_EQ(Data().GetPlayerById("test-machine")->PlayerName(), Vesko::User::GetDisplayName(*store));
  // At least as many and not equal, because the match may add actions of its own once the replay
  // has handed over.
  EXPECT_GE(Data().GameHistory().GetActions().size(), saved->GameHistory().GetActions().size());
}

struct BadSave {
  const char* what;
  std::string text;
};

void PrintTo(const BadSave& c, std::ostream* out) { *out << c.what; }

class GameControllerBadSaves : public GameControllerTest, public ::testing::WithParamInterface<BadSave> {};

TEST_P(GameControllerBadSaves, AnAutosaveThatDoesNotLoadIsLoggedAndMovedAsideNeverDeleted) {
  const std::string name = "auto_SinglePlayer";
  // Written past the save system, so the text reaches the disk exactly as given. This also lets
  // the backup be compared character for character.
  Qzt::FileSystem::File::WriteAllText(SavePath(name), GetParam().text);
  Testing::LogCapture log;
  EXPECT_FALSE(controller->LoadGameFromSave(name));
  EXPECT_FALSE(controller->IsPlaying());
  EXPECT_GE(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("moved aside"));
  // Both halves are needed: the old name must be free and the backup must be there. A copy would
  // fail the first check, and a deletion the second.
  EXPECT_FALSE(std::filesystem::exists(SavePath(name)));
  ASSERT_TRUE(std::filesystem::exists(SavePath(name) + "backup"));
  EXPECT_EQ(Qzt::FileSystem::File::ReadAllText(SavePath(name) + "backup"), GetParam().text);
}

// The first text breaks off inside an array and is not valid JSON. The second is valid but has no
// game. The third has a game that never started. Loading has to treat all three alike.
INSTANTIATE_TEST_SUITE_P(
    Saves, GameControllerBadSaves,
    ::testing::Values(BadSave{"Garbled", "{\"$type\": \"Vesko.Data.LoadGameData, Vesko\", \"GameData\": [1, "},
                      BadSave{"NoGame", "{\"$type\":\"Vesko.Data.LoadGameData, Vesko\",\"Version\":0}"},
                      // A match still in its lobby has no start to replay.
                      BadSave{"InTheLobby",
                              "{\"$type\":\"Vesko.Data.LoadGameData, Vesko\",\"Version\":0,\"GameData\":"
                              "{\"$type\":\"Vesko.Data.GameData, Vesko\"}}"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GameControllerTest, TheQuitSaveLoadsBackAndSavesNotAtFaultAreLeftAlone) {
  StartSinglePlayer();
  HostReady();
  ASSERT_TRUE(RunUntil(&PastLobby));
  // The application quits: the running match's autosave is written again
  // (the match writes it after every action, so it is removed first).
  std::filesystem::remove(SavePath("auto_SinglePlayer"));
  Engine::Application::RunQuitSequence();
  ASSERT_TRUE(std::filesystem::exists(SavePath("auto_SinglePlayer")));
  controller->EndGame(false);

  // Succeeds only because EndGame has left the autosave on disk.
  EXPECT_TRUE(controller->LoadGameFromSave("auto_SinglePlayer"));
  EXPECT_TRUE(controller->IsPlaying());
  EXPECT_TRUE(app.m_Multiplayer->IsLocal());
  controller->EndGame(false);
  // No such file exists. A missing save is a plain false, and no backup may appear for it.
  EXPECT_FALSE(controller->LoadGameFromSave("auto_Online"));
  EXPECT_FALSE(std::filesystem::exists(SavePath("auto_Online") + "backup"));
  // Without the application's facade the save is not at fault: it stays.
  app.m_Multiplayer.reset();
  EXPECT_FALSE(controller->LoadGameFromSave("auto_SinglePlayer"));
  EXPECT_TRUE(std::filesystem::exists(SavePath("auto_SinglePlayer")));
  EXPECT_FALSE(std::filesystem::exists(SavePath("auto_SinglePlayer") + "backup"));
}

// [SECTION] Tasks and local play

TEST_F(GameControllerTest, TheJoinTaskLeavesARunningMatchFirst) {
  auto join = controller->CreateJoinGameTask("1234");
  ASSERT_NE(dynamic_cast<Vesko::JoinGameTask*>(join.get()), nullptr);
  EXPECT_EQ(dynamic_cast<Vesko::JoinGameTask*>(join.get())->RoomCode(), "1234");
  // Without a match there is nothing to clean up, so callers must expect null here. The same call
  // gives a task once a match runs, as checked at the end.
  EXPECT_EQ(controller->GetGameCleanupAndReturnToMainMenuTask(), nullptr);

  StartSinglePlayer();
  auto leaveAndJoin =
      std::dynamic_pointer_cast<Vesko::CleanCurrentGameForJoinGameTask>(controller->CreateJoinGameTask("1234"));
  ASSERT_NE(leaveAndJoin, nullptr);
  EXPECT_EQ(leaveAndJoin->Code(), "1234");
  EXPECT_EQ(leaveAndJoin->GameContext(), controller->GameContext());
  EXPECT_NE(std::dynamic_pointer_cast<Vesko::CleanCurrentGameAndGoToMainMenuTask>(
                controller->GetGameCleanupAndReturnToMainMenuTask()),
            nullptr);
}

TEST_F(GameControllerTest, AnUnsuitableLocalPlayRoomLeavesTheMatchOnceWhileItRuns) {
  UseRoom();
  controller->CreateGame(EGameType::LocalPlay, EGameMode::Classic, store->DefaultThemeId(), 4, "Normal");
  // The event is static and is fired here directly. The controller answers by queueing a task and
  // does not end the match on the spot, so the test ends it itself below.
  Vesko::Network::LocalPlayNetworkHandler::OnRoomNotSuitable().Invoke();
  ASSERT_EQ(tasks->QueuedTasks().size(), 1u);
  EXPECT_NE(dynamic_cast<Vesko::CleanCurrentGameAndGoToMainMenuTask*>(tasks->QueuedTasks()[0].get()), nullptr);
  controller->EndGame(false);
  // The count stays at the 1 from before. A controller that still answered after the match's end
  // would make it 2.
  Vesko::Network::LocalPlayNetworkHandler::OnRoomNotSuitable().Invoke();
  EXPECT_EQ(tasks->QueuedTasks().size(), 1u) << "no match, no leaving";
}

// [SECTION] The presenter

class FakeDice : public Vesko::View::IDiceController {
public:
  bool input = true;
  std::vector<std::optional<std::vector<int>>> rolls;
  int DieCount() const override { return 2; }
  // Face indices start at zero, so index 0 shows 1 and index 5 shows 6, the same for both dice.
  int GetValueForFaceIndex(int, int face) const override { return face + 1; }
  std::shared_ptr<Vesko::View::DiceRollReplayData> FetchSimulationRollReplayData() override { return nullptr; }
  void SetInputEnabled(bool enabled) override { input = enabled; }
  bool IsInputEnabled() const override { return input; }
  // Only records the faces and leaves input alone. When a test finds input off after a roll, the
  // controller has turned it off.
  void Roll(const std::optional<std::vector<int>>& faces) override { rolls.push_back(faces); }
};

class FakeView : public Vesko::View::IGameView {
public:
  FakeDice dice;
  Vesko::Logic::GameContext* context = nullptr;
  int cleanups = 0;
  void SetContext(Vesko::Logic::GameContext& c) override { context = &c; }
  Vesko::Host::EAppType GetAppType() const override { return Vesko::Host::EAppType::MainBinary; }
  std::shared_ptr<Vesko::Feedback::IFeedback> OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override {
    return nullptr;
  }
  Vesko::View::IDiceController* GetDiceController() override { return &dice; }
  void Cleanup() override { ++cleanups; }
};

class FakeViews : public GameController::IGameViewFactory {
public:
  std::vector<std::string> made;
  // Owned here and replaced only by the next CreateGameView. DestroyGameView just counts, so a
  // test can still read the view's cleanups after EndGame.
  std::unique_ptr<FakeView> view;
  int destroyed = 0;
  Vesko::View::IGameView* CreateGameView(const std::string& path, const std::string& collection) override {
    made.push_back(collection + ":" + path);
    view = std::make_unique<FakeView>();
    return view.get();
  }
  void DestroyGameView(Vesko::View::IGameView* v) override {
    // Counts only the view handed out last, so destroying any other pointer leaves the count
    // unchanged.
    if (v == view.get()) ++destroyed;
  }
};

TEST_F(GameControllerTest, ThePresenterIsMadePerMatchForTheAppTypeAndCleanedUpAtItsEnd) {
  FakeViews views;
  controller->SetGameViewFactory(&views);
  for (const auto appType : {Vesko::Host::EAppType::MainBinary, Vesko::Host::EAppType::CompanionApp}) {
    app.m_AppType = appType;
    views.destroyed = 0;
    controller->CreateGame(EGameType::SinglePlayer, EGameMode::Classic, store->DefaultThemeId(), 3, "Normal");
    ASSERT_NE(controller->GameView(), nullptr);
    EXPECT_EQ(views.view->context, controller->GameContext()) << "the context hands itself to the presenter";
    EXPECT_EQ(controller->GameContext()->GetGameView(), views.view.get());
    // Taken before EndGame because the controller's own pointer is null afterwards. It stays valid
    // since the factory keeps the view.
    const FakeView* view = views.view.get();
    controller->EndGame(false);
    EXPECT_EQ(view->cleanups, 1);
    EXPECT_EQ(views.destroyed, 1);
    EXPECT_EQ(controller->GameView(), nullptr);
  }
  EXPECT_EQ(views.made,
            (std::vector<std::string>{"ingame:Views/Ingame/GameView", "ingame:Views/Ingame/CompanionGameView"}));
}

TEST_F(GameControllerTest, ARiggedRollThrowsOnlyWhileThePlayerMayThrow) {
  FakeViews views;
  controller->SetGameViewFactory(&views);
  controller->RiggedDiceRoll({1, 2});  // no match: nothing
  controller->CreateGame(EGameType::SinglePlayer, EGameMode::Classic, store->DefaultThemeId(), 3, "Normal");
  // A reference into the current view, valid until the factory makes another one.
  FakeDice& dice = views.view->dice;
  controller->RiggedDiceRoll({3, 5});
  ASSERT_EQ(dice.rolls.size(), 1u);
  EXPECT_EQ(dice.rolls[0], std::optional<std::vector<int>>({3, 5}));
  EXPECT_FALSE(dice.input) << "the rigged throw takes the dice from the player";
  // The first throw has turned input off, so this one is dropped entirely and not kept for later.
  controller->RiggedDiceRoll({4, 4});
  EXPECT_EQ(dice.rolls.size(), 1u) << "no second throw while input is off";
}

TEST_F(GameControllerTest, MatchesAskTheApplicationsServicesWhenGivenThem) {
  controller->CreateGame(EGameType::SinglePlayer, EGameMode::Classic, store->DefaultThemeId(), 3, "Normal");
  EXPECT_EQ(controller->GameContext()->Services().Shell, Vesko::Host::HeadlessServices().Shell);
  controller->EndGame(false);

  Vesko::AppMatchServices services(app, Vesko::Host::HeadlessFrontEnd());
  // The controller gets a bare pointer to a local object. The match is therefore ended and the
  // pointer cleared before the test returns and the services go out of scope.
  controller->SetMatchServices(&services.Services());
  controller->CreateGame(EGameType::SinglePlayer, EGameMode::Classic, store->DefaultThemeId(), 3, "Normal");
  EXPECT_EQ(controller->GameContext()->Services().Shell, services.Services().Shell);
  EXPECT_EQ(controller->GameContext()->Services().Profile, services.Services().Profile);
  controller->EndGame(false);
  controller->SetMatchServices(nullptr);
}

// [SECTION] Settings

TEST_F(GameControllerTest, TheNotesSheetFlagsFollowEverySavedSettingsChange) {
  struct FlagCase {
    std::optional<int> edit, hide;
    bool autoEdit, autoHide;
  };
  // An unset value stands for a missing key: auto-edit is then off and auto-hide on. Of the stored
  // numbers only 1 means on, so 2 turns both off just as 0 does.
  for (const FlagCase c : {FlagCase{std::nullopt, std::nullopt, false, true}, FlagCase{1, 0, true, false},
                           FlagCase{2, 2, false, false}, FlagCase{0, 1, false, true}}) {
    // Clears what the row before stored. Otherwise a row that leaves a key unset would read the
    // old number and not the default.
    PersistentStorage::DeleteKey(GameController::kViriSheetAutoEditKey);
    PersistentStorage::DeleteKey(GameController::kViriSheetAutoHideKey);
    if (c.edit) PersistentStorage::SetInt(GameController::kViriSheetAutoEditKey, *c.edit);
    if (c.hide) PersistentStorage::SetInt(GameController::kViriSheetAutoHideKey, *c.hide);
    // The flags are read through static functions and follow this event, so the stored numbers are
    // written first and the event is fired after them.
    Vesko::SettingsController::SettingsSavedEvent().Invoke();
    EXPECT_EQ(GameController::ViriSheetAutoEditEnabled(), c.autoEdit) << c.edit.value_or(-1);
    EXPECT_EQ(GameController::ViriSheetAutoHideEnabled(), c.autoHide) << c.hide.value_or(-1);
  }
}

// [SECTION] Diagnostics

TEST_F(GameControllerTest, TheDiagnosticFilesHoldTheRunningMatch) {
  EXPECT_FALSE(controller->SaveGameToDisk());
  EXPECT_FALSE(controller->SaveDebugDataToDisk());
  StartSinglePlayer();
  HostReady();
  ASSERT_TRUE(RunUntil(&PastLobby));
  ASSERT_TRUE(controller->SaveGameToDisk());
  ASSERT_TRUE(controller->SaveDebugDataToDisk());
  const std::string folder = controller->DiagnosticsFolder();
  const std::string gameText = Qzt::FileSystem::File::ReadAllText(folder + "/GameData.json");
  EXPECT_NE(gameText.find("\n  "), std::string::npos) << "indented";
  Vesko::Data::GameData read;
  ASSERT_TRUE(Vesko::Data::TryReadState(gameText, read));
  // The file is indented, so its text is not compared directly. Reading it back and writing both
  // games in the same form compares the contents only.
  EXPECT_EQ(Vesko::Data::WriteState(read), Vesko::Data::WriteState(Data()));
  const std::string debugText = Qzt::FileSystem::File::ReadAllText(folder + "/DebugData.json");
  EXPECT_NE(debugText.find("ActiveGamePhaseType"), std::string::npos);
  // Unlike the save format, whose objects carry "$type", the debug file must not contain it, so it
  // is not meant to be loaded back as a game.
  EXPECT_EQ(debugText.find("$type"), std::string::npos);
}

}  // namespace
