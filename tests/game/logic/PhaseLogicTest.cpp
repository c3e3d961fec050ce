// The phase logics around the pipeline: the frame order with the master
// client, room events, the board's input map and presentation hooks, and the
// lobby's handling of a joining device.

#include <gtest/gtest.h>

#include "core/storage/PersistentStorage.h"
#include "core/storage/ReadOnlyPersistentStorage.h"
#include "core/storage/SaveData.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/payloads/ThemeScrollEvent.h"
#include "game/host/IInputActivity.h"
#include "game/host/MatchServices.h"
#include "game/logic/MatchTestSupport.h"
#include "game/support/RecordingServices.h"

namespace {

using namespace Vesko;
using Data::EGameType;
using Data::EPhase;
using MatchTesting::Journal;
using MatchTesting::Match;
using MatchTesting::RoomMatch;
using MatchTesting::StepAction;
using Vesko::Action::BaseAction;
using Strings = std::vector<std::string>;

// The seat state that the scripts in this file are hung on. ScriptState logs the number rather
// than the name, so this one appears as 4 in the expected strings such as "me:enter 4".
constexpr int kRoll = static_cast<int>(Players::EPlayerState::RollDice);

// Writes into the same journal as the test actions, so one list shows how master calls and
// presentation steps interleave. A player leaving the room adds no entry.
class JournalMaster : public Logic::MasterClientPhaseLogic {
public:
  void Enter(Logic::GameContext& context) override {
    MasterClientPhaseLogic::Enter(context);
    Journal().push_back("master enter");
  }
  void Exit(Logic::GameContext&) override { Journal().push_back("master exit"); }
  void _OnPlayerLeftRoomEvent(PlayerPtr) override {}
  void Update(Logic::GameContext&) override { Journal().push_back("master update"); }
};

// Call this before Match::Start: ScriptedPhase asks for the factory at the moment it creates its
// master logic, and an empty factory yields none. Each call builds a new JournalMaster, so a lost
// and regained role shows up as another "master enter".
void UseJournalMaster(Match& match) {
  match.scripts.master = [] { return std::make_unique<JournalMaster>(); };
}

// Gives an action the JSON form in which Receive feeds it to the match. StepAction::Reflect adds
// just m_Value and m_NextState to the base fields, so spawn counts and feedback frames set on the
// sender's object are not carried over.
std::string Text(const BaseAction::Ptr& action) { return Data::WriteState(action); }

TEST(PhaseLogic, TheMasterClientRunsFirstEvenWhilePresentationGatesTheBoard) {
  Match match;
  UseJournalMaster(match);
  // A null script makes ScriptState::Update return true without registering an action, so the
  // state is finished on its first update.
  match.scripts.states = {{kRoll, nullptr}};
  match.Start();
  auto longStep = std::make_shared<StepAction>("me", 1);
  // Far longer than the two updates below, so the step is still playing when the seat log is
  // checked.
  longStep->m_FeedbackFrames = 50;
  match.logic.RegisterAction(match.context, longStep, true);
  // Gives the seat a state to run. Without it an empty seat log would not show that the
  // presentation is holding the seats back.
  match.Data().GetPlayerById("me")->ACTION_SetLogicState(kRoll);
  // Drops "master enter" from the start and "run 1" from the registration, which has already run
  // the action; what remains to be seen is its presentation.
  Journal().clear();
  match.logic.Update(match.context);
  match.logic.Update(match.context);
  EXPECT_EQ(Journal(), (Strings{"master update", "present 1", "master update"}));
  EXPECT_TRUE(match.scripts.log.empty()) << "the seats wait for the presentation";

  // While the local-play link pauses the board only the master runs.
  auto* board = match.logic.GetCurrentPhase<Logic::BoardPhaseLogic>();
  ASSERT_NE(board, nullptr);
  board->SetGamePaused(true);
  // Ends the long step, so that the pause is the one thing left holding the seats.
  match.feedback.OnEnd();
  Journal().clear();
  match.logic.Update(match.context);
  EXPECT_EQ(Journal(), (Strings{"master update"}));
  EXPECT_TRUE(match.scripts.log.empty());
  board->SetGamePaused(false);
  match.logic.Update(match.context);
  // One update takes the state through enter, update and exit, because its null script is done at
  // once.
  EXPECT_EQ(match.scripts.log, (Strings{"me:enter 4", "me:update 4", "me:exit 4"}));
}

TEST(PhaseLogic, TheMasterClientLogicFollowsTheMasterRole) {
  RoomMatch match(EGameType::PlayWithFriends, EPhase::Board, false);
  UseJournalMaster(match);
  match.Start();
  Logic::GamePhaseLogic* board = match.logic.GetCurrentPhaseLogic();
  EXPECT_EQ(board->GetMasterClientPhaseLogic(), nullptr);

  // The role flag is set by hand before the event is raised, so the flag and the event's argument
  // name the same master. The same order is kept for the handover to the other player below.
  match.room->localPlayer->IsMasterClient = true;
  match.room->OnMasterClientSwitchedEvent.Invoke(match.room->localPlayer);
  EXPECT_NE(board->GetMasterClientPhaseLogic(), nullptr);
  auto other = match.room->Add("bo", 4);
  match.room->localPlayer->IsMasterClient = false;
  other->IsMasterClient = true;
  match.room->OnMasterClientSwitchedEvent.Invoke(other);
  EXPECT_EQ(board->GetMasterClientPhaseLogic(), nullptr);
  // No "master update" appears because this test changes roles without calling GameLogic::Update.
  EXPECT_EQ(Journal(), (Strings{"master enter", "master exit"}));

  // A phase switch exits the old phase's master logic and stops its subscriptions.
  match.room->localPlayer->IsMasterClient = true;
  match.room->OnJoinedRoomEvent.Invoke();
  match.gameData->ACTION_SetCurrentPhase(EPhase::PostGameAnalysis);
  // Carries out the phase switch without a full update. The journal is cleared after it, so the
  // entries checked next come from the one event that follows.
  match.logic.CheckPhaseLogicState(match.context);
  Journal().clear();
  match.room->OnMasterClientSwitchedEvent.Invoke(match.room->localPlayer);
  // The listening phase replaces its master logic even though this device stays master: the old
  // one exits, then a new one enters. A board still subscribed would add entries of its own to
  // this single pair.
  EXPECT_EQ(Journal(), (Strings{"master exit", "master enter"})) << "only the post-game phase listens";
}

TEST(PhaseLogic, APlayerLeavingTheRoomHandsTheSeatToTheMastersComputer) {
  RoomMatch match(EGameType::Online);
  auto guest = StateTesting::Human("bo");
  match.gameData->ACTION_SetPlayers({StateTesting::Human("me"), guest});
  auto bo = match.room->Add("bo", 4);
  // The guest is in both the seat list and the room before the start, which is what makes its
  // controller Remote at first.
  match.Start();
  EXPECT_EQ(match.logic.GetPlayerLogic(std::string("bo"))->LogicType(), Logic::EPlayerLogicType::Remote);
  // The guest was added to the room last, so pop_back removes exactly that player. The list is
  // changed before the event, so a handler that looks the player up finds it gone; the return
  // below likewise restores the list first.
  match.room->players.pop_back();
  match.room->OnPlayerLeftRoomEvent.Invoke(bo);
  EXPECT_EQ(match.logic.GetPlayerLogic(std::string("bo"))->LogicType(), Logic::EPlayerLogicType::AI);
  match.room->players.push_back(bo);
  match.room->OnPlayerEnteredRoomEvent.Invoke(bo);
  EXPECT_EQ(match.logic.GetPlayerLogic(std::string("bo"))->LogicType(), Logic::EPlayerLogicType::Remote);
}

// Keeps the order of the control switches, so a missing, repeated or swapped call changes the
// list.
class RecordingInput : public Host::IInputActivity {
public:
  void SetInGameControls(bool enabled) override { calls.push_back(enabled ? "enable" : "disable"); }
  bool PlayerActedThisFrame() const override { return false; }
  Strings calls;
};

TEST(PhaseLogic, TheBoardSwitchesTheInGameInputMapExceptInASimulation) {
  RecordingInput input;
  Host::MatchServices services = Host::HeadlessServices();
  services.Input = &input;
  for (EGameType type : {EGameType::SinglePlayer, EGameType::Simulation}) {
    input.calls.clear();
    Match match(type);
    // The services must be in place before Start, since entering the board is what records
    // "enable"; Exit then records "disable".
    match.context.SetServices(services);
    match.Start();
    match.logic.Exit(match.context);
    EXPECT_EQ(input.calls, type == EGameType::Simulation ? Strings{} : (Strings{"enable", "disable"}))
        << Engine::Json::EnumToString(type);
  }
  input.calls.clear();
  Match lobby(EGameType::SinglePlayer, EPhase::Lobby);
  lobby.context.SetServices(services);
  lobby.Start();
  EXPECT_TRUE(input.calls.empty());
}

TEST(PhaseLogic, TheBoardTracksWhichActionsPresentationPlays) {
  RoomMatch match(EGameType::LocalPlay);
  match.Start();
  auto* board = match.logic.GetCurrentPhase<Logic::BoardPhaseLogic>();
  // The root has value 1 and spawns one consequence, numbered 1*10+1 = 11. Its next state of -1
  // leaves the seat's state alone.
  auto root = std::make_shared<StepAction>("me", 1, -1, 1);
  root->m_FeedbackFrames = 5;
  match.logic.RegisterAction(match.context, root, true);
  match.logic.Update(match.context);
  EXPECT_EQ(board->CurrentFeedbackAction(), root);
  // Nothing has finished after one update, as the root lasts five frames.
  EXPECT_EQ(board->LastFeedbackAction(), nullptr);
  while (!match.feedback.IsFinished()) match.logic.Update(match.context);
  EXPECT_EQ(board->CurrentFeedbackAction(), nullptr);
  // The consequence is presented after its root, so it is the last action played once the feedback
  // is finished.
  const BaseAction::Ptr last = root->Consequences().at(0);
  EXPECT_EQ(board->LastFeedbackAction(), last);
  // Local play publishes how far this device's presentation has come.
  const auto& property = match.room->localPlayer->CustomProperties.at("FeedbackActionId");
  EXPECT_EQ(std::get<std::int32_t>(property), last->ActionId());
}

// A device that joins a room whose lobby the master runs.
class JoiningLobbyTest : public ::testing::Test {
protected:
  // These preferences are the source of the name "Ada" and the mode "Manual" that a joiner without
  // a seat sends to the master.
  void SetUp() override {
    auto prefs = std::make_shared<Qzt::Storage::SaveData>();
    prefs->Strings["settings_assist_mode"] = "Manual";
    prefs->Strings["vz2_custom_username"] = "Ada";
    m_Storage = std::make_shared<Qzt::Storage::ReadOnlyPersistentStorage<Qzt::Storage::SaveData>>(prefs);
    Qzt::Storage::PersistentStorage::Init(m_Storage);
  }
  // The storage is global to the process, so it is taken out again and later tests do not read
  // these preferences.
  void TearDown() override { Qzt::Storage::PersistentStorage::Init(nullptr); }

  // The master's lobby: seats "host" and a computer, one free seat reserved
  // for "guest", and this device's player seated or with a seat reserved.
  static std::string MasterLobby(bool withMe) {
    Data::GameData lobby;
    // Seats count from 0: the host is 0, the computer 1, the guest's free seat 2 and this device's
    // seat 3. The null entries keep the free seats in the list, and the reservations below refer
    // to them by these indices.
    std::vector<Data::GameData::PlayerPtr> seats = {StateTesting::Human("host"), StateTesting::Computer(1), nullptr};
    seats.push_back(withMe ? StateTesting::Human("me") : nullptr);
    lobby.ACTION_SetPlayers(seats);
    lobby.ACTION_SetGameType(EGameType::PlayWithFriends);
    lobby.ACTION_ReserveSlot("guest", 2);
    if (!withMe) lobby.ACTION_ReserveSlot("me", 3);
    return Data::WriteState(lobby);
  }

  std::shared_ptr<Qzt::Storage::PersistentStorage> m_Storage;
};

TEST_F(JoiningLobbyTest, APlayerActionBeforeTheMastersGameStateWaitsForItAndItsSeat) {
  RoomMatch match(EGameType::PlayWithFriends, EPhase::Lobby, false);
  match.gameData->ACTION_SetPlayers({StateTesting::Human("me")});
  match.Start();
  auto early = std::make_shared<StepAction>("guest", 5);
  // The ids are set by hand so that the history check can tell which of the two actions was let
  // through.
  early->SetActionId(55);
  auto stranger = std::make_shared<StepAction>("stranger", 6);
  stranger->SetActionId(66);
  match.Receive(0, Text(early));
  match.Receive(0, Text(stranger));
  match.logic.Update(match.context);
  auto* lobby = match.logic.GetCurrentPhase<Logic::LobbyPhaseLogic>();
  ASSERT_NE(lobby, nullptr);
  // Before the master's state arrives neither action can be matched to a seat, so both wait and
  // the history stays empty.
  EXPECT_EQ(lobby->QueuedPlayerActionCount(), 2u);
  EXPECT_EQ(match.Data().LobbyHistory().Count(), 0);

  Testing::LogCapture log;
  match.Receive(1, MasterLobby(true));
  match.logic.Update(match.context);
  // The context now points to another GameData object while match.gameData still holds the old
  // one, so later checks must go through match.Data().
  EXPECT_NE(match.context.GetGameDataPtr(), match.gameData) << "the master's lobby replaces ours";
  EXPECT_TRUE(lobby->HistoryReceived());
  ASSERT_EQ(match.Data().LobbyHistory().Count(), 1) << "the guest's seat is reserved, the stranger's is not";
  EXPECT_EQ(match.Data().LobbyHistory().Actions()[0]->ActionId(), 55);
  EXPECT_EQ(lobby->QueuedPlayerActionCount(), 1u);
  EXPECT_TRUE(log.Contains("[VQA: JOINED LOBBY]"));
  // This device already has a seat in the received lobby, so it has no player data to send.
  EXPECT_TRUE(match.Sink().SentMessages().empty());
  EXPECT_GE(match.feedback.Count(), 1) << "the quick-load step of the lobby view";
}

TEST_F(JoiningLobbyTest, AJoinerWithoutASeatSendsItsOwnLobbyData) {
  RoomMatch match(EGameType::PlayWithFriends, EPhase::Lobby, false);
  match.gameData->ACTION_SetPlayers({StateTesting::Human("me")});
  // The choice is stored in the device's own game data, which the master's lobby then replaces; it
  // has to be carried over into the action checked below.
  match.gameData->GetPlayerById("me")->ACTION_SetSuspectId(std::string("Harrowmere_Red"), std::nullopt);
  match.Start();
  // Here seat 3 is reserved for "me" but empty, which leads the joiner to add itself.
  match.Receive(1, MasterLobby(false));
  match.logic.Update(match.context);
  ASSERT_EQ(match.Data().LobbyHistory().Count(), 1);
  auto* add = dynamic_cast<Action::ActionAddLobbyPlayer*>(match.Data().LobbyHistory().Actions()[0].get());
  ASSERT_NE(add, nullptr);
  ASSERT_NE(add->PlayerData(), nullptr);
  EXPECT_EQ(add->PlayerId(), "me");
  EXPECT_EQ(add->PlayerData()->OwnerId(), "me");
  EXPECT_EQ(add->PlayerData()->PlayerName(), "Ada");
  EXPECT_EQ(add->PlayerData()->AssistantModeId(), "Manual");
  EXPECT_EQ(add->PlayerData()->SuspectId(), "Harrowmere_Red") << "the suspect this device had chosen";
  // The bits from 27 up hold the originating actor, here 3, so ids from 402653184 to 536870911
  // pass. The unsigned cast keeps the shift from spreading a sign bit for high actor numbers.
  EXPECT_EQ(static_cast<std::uint32_t>(add->ActionId()) >> 27, 3u) << "originated here";
}

TEST_F(JoiningLobbyTest, AGameStatePastTheLobbyAndAThemeScroll) {
  struct Listener {
    void OnScroll(const ThemeScrollEvent& e) { positions.push_back(e.NormalizedHorizontal); }
    std::vector<float> positions;
  } listener;
  RoomMatch match(EGameType::PlayWithFriends, EPhase::Lobby, false);
  match.registry.InputDispachers.CompanionAppScrolledThemeSelectionScrollView.Subscribe<&Listener::OnScroll>(
      &listener);
  HostTesting::RecordingShell shell;
  // Starts from a copy of the current services, so that replacing the shell leaves the other
  // entries as they were.
  Host::MatchServices services = match.context.Services();
  services.Shell = &shell;
  match.context.SetServices(services);
  match.Start();
  Data::GameData board;
  board.ACTION_SetPlayers({StateTesting::Human("me")});
  board.ACTION_SetCurrentPhase(EPhase::Board);
  Testing::LogCapture log;
  // The scrolls first: the game past the lobby ends the lobby's messages.
  match.Receive(3, R"({"NormalizedHorizontal":0.25})");
  // A string where a number belongs: the error is logged, the listener is not called, and the game
  // state received next is still handled.
  match.Receive(3, R"({"NormalizedHorizontal":"left"})");
  match.Receive(1, Data::WriteState(board));
  match.logic.Update(match.context);
  // A device back in its seat after a restart waits in a lobby made anew:
  // the master's game past the lobby is the one it goes on with.
  EXPECT_TRUE(log.Contains("Received history from master, already past Lobby phase: the game is loaded"));
  EXPECT_NE(match.context.GetGameDataPtr(), match.gameData);
  EXPECT_EQ(match.context.GetGameData()->CurrentPhase(), EPhase::Board);
  EXPECT_EQ(shell.reloads.size(), 1u) << "the received game is loaded through the application";
  // Just the well-formed scroll arrives. The value 0.25 is exact in binary, so comparing floats
  // for equality works here.
  EXPECT_EQ(listener.positions, (std::vector<float>{0.25f}));
  EXPECT_TRUE(log.Contains("Got exception while deserializing theme scroll"));
  // The registry was given the address of a local object, so the subscription is removed before
  // the test returns.
  match.registry.InputDispachers.CompanionAppScrolledThemeSelectionScrollView.Unsubscribe<&Listener::OnScroll>(
      &listener);
}

}  // namespace
