// A match through the room's life: a lost connection and its popups, the
// rejoin by the room's name once the connection is back, the answers to a
// failed rejoin (among them the vanished room created again), and the master
// role moving between devices.

#include <gtest/gtest.h>

#include "game/host/IConnectionPopups.h"
#include "game/host/MatchServices.h"
#include "game/host/room/GameRoomLobby.h"
#include "game/logic/MatchTestSupport.h"
#include "game/logic/master/LobbyMatchSupport.h"

namespace {

using namespace Vesko;
using Data::EGameType;
using Data::EPhase;
using MatchTesting::Journal;
using MatchTesting::RoomMatch;
using Qzt::Network::EDisconnectCause;
using Qzt::Network::EErrorCode;
using Strings = std::vector<std::string>;

// The expected request strings in the tests spell this name out, so a change here has to be made
// there too.
constexpr const char* kRoom = "1234";

// Every popup shown and closed, in order: "show reconnecting",
// "show error <term>", "close <what>".
class RecordingPopups : public Host::IConnectionPopups {
public:
  // Each popup writes to the log of the recorder that made it through a plain pointer, so it must
  // not be closed once that recorder is gone.
  class Popup : public Host::IConnectionPopup {
  public:
    Popup(std::string what, Strings* log) : m_What(std::move(what)), m_Log(log) {}
    bool IsOpen() const override { return m_Open; }
    // There is no check of m_Open, so closing twice would log two lines. The expected lists
    // therefore also prove that a popup is closed just once.
    void Close() override {
      m_Open = false;
      m_Log->push_back("close " + m_What);
    }

  private:
    std::string m_What;
    Strings* m_Log;
    bool m_Open = true;
  };

  std::shared_ptr<Host::IConnectionPopup> ShowReconnectingPopup(Logic::GameContext&) override {
    return _Show("reconnecting");
  }
  std::shared_ptr<Host::IConnectionPopup> ShowConnectionErrorPopup(Logic::GameContext&,
                                                                   const std::string& textTerm) override {
    return _Show("error " + textTerm);
  }

  Strings log;

private:
  std::shared_ptr<Host::IConnectionPopup> _Show(const std::string& what) {
    log.push_back("show " + what);
    return std::make_shared<Popup>(what, &log);
  }
};

// Stands in for the real master logic and journals when the duties start, end and check the room.
// The two empty overrides keep departures and frames out of the journal, so the tests can compare
// it whole.
class JournalMaster : public Logic::MasterClientPhaseLogic {
public:
  void Enter(Logic::GameContext& context) override {
    MasterClientPhaseLogic::Enter(context);
    Journal().push_back("master enter");
  }
  void Exit(Logic::GameContext&) override { Journal().push_back("master exit"); }
  void _OnPlayerLeftRoomEvent(PlayerPtr) override {}
  void Update(Logic::GameContext&) override {}
  void CheckIfValidRoom(Logic::GameContext&) override { Journal().push_back("check room"); }
};

// An online match of this device (master unless told) in room 1234, with
// the popups recorded.
struct OnlineMatch : RoomMatch {
  explicit OnlineMatch(EPhase phase = EPhase::Board, bool master = true, EGameType type = EGameType::Online)
      : RoomMatch(type, phase, master) {
    // Set before Start and used again whenever the match takes the duties back: after a rejoin the
    // journal shows a second master coming from here.
    scripts.master = [] { return std::make_unique<JournalMaster>(); };
    // The match and the network room each hold the name. The rejoin uses the one in the game data,
    // as the test without a room name shows by clearing only that one.
    gameData->ACTION_SetRoomName(std::string(kRoom));
    room->roomName = kRoom;
    Host::MatchServices services = Host::HeadlessServices();
    services.ConnectionPopups = &popups;
    context.SetServices(services);
    Start();
    // Drops whatever starting the match journalled, so a test sees only what its own events cause.
    Journal().clear();
  }
  Logic::GamePhaseLogic& Phase() { return *logic.GetCurrentPhaseLogic(); }
  // Lost and back: the rejoin is under way.
  void LoseAndRegainTheConnection() {
    // This cause raises the reconnecting popup, so after this helper the popup log begins with
    // "show reconnecting". Regain then sends the rejoin, provided the game data has a room name.
    room->Drop(EDisconnectCause::ServerTimeout);
    room->Regain();
  }

  RecordingPopups popups;
};

// Server timeouts and exceptions raise the popup, and a disconnect by the client's logic, an
// operation limit or a disconnect message takes down one that is up. Of the remaining two, a
// client timeout leaves an open popup alone and a failed connect opens none.
TEST(RoomEvents, TheDisconnectCauseDecidesTheReconnectingPopup) {
  struct Case {
    EDisconnectCause cause;
    bool popupShowing;
    Strings popups;
  };
  const std::vector<Case> cases = {
      {EDisconnectCause::ServerTimeout, false, {"show reconnecting"}},
      {EDisconnectCause::Exception, false, {"show reconnecting"}},
      {EDisconnectCause::ClientTimeout, true, {}},
      {EDisconnectCause::ExceptionOnConnect, false, {}},
      {EDisconnectCause::DisconnectByClientLogic, false, {}},
      {EDisconnectCause::DisconnectByClientLogic, true, {"close reconnecting"}},
      {EDisconnectCause::DisconnectByOperationLimit, true, {"close reconnecting"}},
      {EDisconnectCause::DisconnectByDisconnectMessage, true, {"close reconnecting"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Qzt::Network::ToString(c.cause) + (c.popupShowing ? " with the popup up" : ""));
    OnlineMatch match;
    // Without this check the last expectation could pass for a match that had no master logic to
    // begin with.
    ASSERT_NE(match.Phase().GetMasterClientPhaseLogic(), nullptr);
    // A first loss puts the popup up in the way a match would. Clearing the log afterwards leaves
    // only the reaction to the cause under test, so an empty list means "no second popup and no
    // close".
    if (c.popupShowing) match.room->Drop(EDisconnectCause::ServerTimeout);
    match.popups.log.clear();
    match.room->Drop(c.cause);
    EXPECT_EQ(match.popups.log, c.popups);
    EXPECT_EQ(match.Phase().GetMasterClientPhaseLogic(), nullptr) << "a lost connection ends the master's duties";
  }
}

TEST(RoomEvents, OnlyTheLocalPlayMainScreenGoesWithoutTheReconnectingPopup) {
  for (const std::string role : {"Spectator", "Player"}) {
    SCOPED_TRACE(role);
    OnlineMatch match(EPhase::Board, true, EGameType::LocalPlay);
    // The role is set after the match has started, and the two runs differ in nothing else, so the
    // match must look it up when the connection drops.
    match.room->localPlayer->CustomProperties["Vesko.Data.EPlayerNetworkType"] = role;
    match.room->Drop(EDisconnectCause::ServerTimeout);
    EXPECT_EQ(match.popups.log, role == "Spectator" ? Strings{} : Strings{"show reconnecting"});
  }
}

TEST(RoomEvents, TheReturningConnectionRejoinsTheRoomByItsName) {
  OnlineMatch match;
  match.LoseAndRegainTheConnection();
  EXPECT_EQ(match.room->requests, Strings{"rejoin 1234"});
  EXPECT_EQ(match.popups.log, Strings{"show reconnecting"}) << "the popup stays until the room is back";

  // Invoking the event only runs its handlers, so the test first sets by hand that the device is
  // in the room.
  match.room->inRoom = true;
  match.room->OnJoinedRoomEvent.Invoke();
  EXPECT_EQ(match.popups.log, (Strings{"show reconnecting", "close reconnecting"}));
  // The exit was journalled at the drop and the other two entries on joining, because the journal
  // has not been cleared since the match was built.
  EXPECT_EQ(Journal(), (Strings{"master exit", "master enter", "check room"}))
      << "the master gives up its duties with the connection and takes them up again in the room";

  // The rejoin is over: a later refusal of another request is only logged.
  match.room->OnJoinRoomFailedEvent.Invoke(EErrorCode::GameFull, "full");
  // During a rejoin the same code would add an error popup, so an unchanged count of two shows
  // that the refusal was not taken for a rejoin's answer.
  EXPECT_EQ(match.popups.log.size(), 2u);
  EXPECT_EQ(match.room->requests, Strings{"rejoin 1234"});
}

TEST(RoomEvents, AMatchWithoutARoomNameOnlyClosesThePopupWhenConnected) {
  OnlineMatch match;
  // The network room keeps its name, so this also shows that the match does not fall back on that
  // one.
  match.gameData->ACTION_SetRoomName(std::nullopt);
  match.LoseAndRegainTheConnection();
  EXPECT_TRUE(match.room->requests.empty());
  EXPECT_EQ(match.popups.log, (Strings{"show reconnecting", "close reconnecting"}));
}

// The phase matters for a rejoiner who is not found: in the lobby the match tries an ordinary
// join, while on the board and in the analysis it gives up with an error. A closed game brings no
// request and leaves the popup up, and a missing game is created again with the popup still up.
TEST(RoomEvents, AFailedRejoinIsAnsweredByItsCode) {
  const std::string gone = "show error Popups/Popup/GameDoesNotExist";
  struct Case {
    EPhase phase;
    EErrorCode code;
    Strings requests;
    Strings popups;
  };
  const std::vector<Case> cases = {
      {EPhase::Board, EErrorCode::JoinFailedWithRejoinerNotFound, {"rejoin 1234"}, {"close reconnecting", gone}},
      {EPhase::PostGameAnalysis, EErrorCode::JoinFailedWithRejoinerNotFound, {"rejoin 1234"}, {"close reconnecting", gone}},
      {EPhase::Lobby, EErrorCode::JoinFailedWithRejoinerNotFound, {"rejoin 1234", "join 1234"}, {"close reconnecting"}},
      {EPhase::Board, EErrorCode::GameFull, {"rejoin 1234"}, {"close reconnecting", "show error Popups/Popup/GameFull"}},
      {EPhase::Lobby, EErrorCode::GameFull, {"rejoin 1234"}, {"close reconnecting", "show error Popups/Popup/GameFull"}},
      {EPhase::Board, EErrorCode::GameClosed, {"rejoin 1234"}, {}},
      {EPhase::Board, EErrorCode::GameDoesNotExist, {"rejoin 1234", "create 1234"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Json::EnumToString(c.phase) + " " + Qzt::Network::ToString(c.code));
    OnlineMatch match(c.phase);
    match.LoseAndRegainTheConnection();
    // The popup log is cleared but the requests are not, which is why each row's requests begin
    // with "rejoin 1234" and no row lists "show reconnecting".
    match.popups.log.clear();
    match.room->OnJoinRoomFailedEvent.Invoke(c.code, "refused");
    EXPECT_EQ(match.room->requests, c.requests);
    EXPECT_EQ(match.popups.log, c.popups);
    // The rejoin is over: the same refusal again changes nothing.
    match.room->OnJoinRoomFailedEvent.Invoke(c.code, "refused");
    // For the missing game this means that a repeated refusal must not send a second "create
    // 1234".
    EXPECT_EQ(match.room->requests, c.requests);
    EXPECT_EQ(match.popups.log, c.popups);
  }
}

// The connection is never dropped here, so even the code that would have a room created sends
// nothing.
TEST(RoomEvents, ARefusalWhileNotRejoiningChangesNothing) {
  OnlineMatch match;
  for (const EErrorCode code :
       {EErrorCode::GameFull, EErrorCode::GameDoesNotExist, EErrorCode::JoinFailedWithRejoinerNotFound}) {
    match.room->OnJoinRoomFailedEvent.Invoke(code, "refused");
  }
  EXPECT_TRUE(match.room->requests.empty());
  EXPECT_TRUE(match.popups.log.empty());
  EXPECT_TRUE(Journal().empty());
}

TEST(RoomEvents, AVanishedRoomIsCreatedAgainClosedAndInvisibleUnderItsName) {
  OnlineMatch match;
  match.LoseAndRegainTheConnection();
  match.room->OnJoinRoomFailedEvent.Invoke(EErrorCode::GameDoesNotExist, "gone");
  // An assertion, because the next line dereferences the stored options and must not be reached
  // when no creation was asked for.
  ASSERT_TRUE(match.room->createdWith);
  const Qzt::Network::NetworkRoomOptions& asked = *match.room->createdWith;
  EXPECT_EQ(match.room->createdName, kRoom);
  EXPECT_TRUE(asked.PublishUserId);
  EXPECT_FALSE(asked.IsOpen);
  EXPECT_FALSE(asked.IsVisible);
  EXPECT_EQ(asked.MaxPlayers, 6);
  EXPECT_EQ(asked.PlayerTtl, -1);
  EXPECT_EQ(asked.EmptyRoomTtl, 60000);
  EXPECT_EQ(match.room->createdIn.Name, Host::kGameRoomLobbyName);
  EXPECT_EQ(match.room->createdIn.Type, Qzt::Network::NetworkLobby::EType::Sql);

  // The service says created, then joined: the room is taken up once.
  Journal().clear();
  match.room->AnswerCreation();
  // The exit from the loss was cleared just above. Handling both announcements would list each of
  // these entries twice.
  EXPECT_EQ(Journal(), (Strings{"master enter", "check room"}));
  EXPECT_EQ(match.popups.log, (Strings{"show reconnecting", "close reconnecting"}));
  EXPECT_EQ(match.room->GetRoomName(), kRoom);

  // A later connection loss and return rejoins the room made anew.
  match.LoseAndRegainTheConnection();
  match.room->inRoom = true;
  Journal().clear();
  match.room->OnJoinedRoomEvent.Invoke();
  EXPECT_EQ(Journal(), (Strings{"master enter", "check room"}));
  // The second return sends a rejoin and not another creation, so the creation is finished and the
  // name has been kept.
  EXPECT_EQ(match.room->requests, (Strings{"rejoin 1234", "create 1234", "rejoin 1234"}));
}

TEST(RoomEvents, ARoomThatCannotBeCreatedAgainEndsInTheErrorPopup) {
  for (const bool refusedAtOnce : {true, false}) {
    SCOPED_TRACE(refusedAtOnce ? "not sent" : "refused by the service");
    OnlineMatch match;
    match.LoseAndRegainTheConnection();
    // Set only after the rejoin has gone out, so the creation is the request that gets refused.
    match.room->refuseRequests = refusedAtOnce;
    match.room->OnJoinRoomFailedEvent.Invoke(EErrorCode::GameDoesNotExist, "gone");
    // When the request is not sent there is no later answer, and the match has to reach the same
    // popups from the refused call alone.
    if (!refusedAtOnce) match.room->OnCreateRoomFailedEvent.Invoke(EErrorCode::GameIdAlreadyExists, "taken");
    EXPECT_EQ(match.popups.log,
              (Strings{"show reconnecting", "close reconnecting", "show error Popups/Popup/GameDoesNotExist"}));
    // No creation is awaited any more.
    Journal().clear();
    // A late success must not take the room up once the error has been shown.
    match.room->OnCreatedRoomEvent.Invoke();
    EXPECT_EQ(Journal(), Strings{});
  }
}

TEST(RoomEvents, AConnectionLostDuringTheCreationStartsOverWithARejoin) {
  OnlineMatch match;
  match.LoseAndRegainTheConnection();
  match.room->OnJoinRoomFailedEvent.Invoke(EErrorCode::GameDoesNotExist, "gone");
  // The loss comes between the creation request and its answer, so the match has to forget that it
  // was waiting for one.
  match.room->Drop(EDisconnectCause::ServerTimeout);
  Journal().clear();
  match.room->OnCreatedRoomEvent.Invoke();
  EXPECT_EQ(Journal(), Strings{}) << "a creation answered after the loss is not this match's";
  match.room->Regain();
  EXPECT_EQ(match.room->requests, (Strings{"rejoin 1234", "create 1234", "rejoin 1234"}));
}

// The same through the real lobby and its master-client logic.
class RoomEventsLobby : public ::testing::Test {
protected:
  // The device joins as master. The services are copied from the match and put back with only the
  // popups replaced, so the platform that the last test reads stays in place.
  void SetUp() override {
    lobby.JoinRoom(true);
    lobby.Create(EGameType::PlayWithFriends, 3);
    Host::MatchServices services = lobby.context.Services();
    services.ConnectionPopups = &popups;
    lobby.context.SetServices(services);
  }
  LobbyTesting::LobbyMatch lobby;
  RecordingPopups popups;
};

TEST_F(RoomEventsLobby, TheRoomCreatedAgainGetsDefaultParametersFromTheMaster) {
  // The lobby starts without a name, and without one the returning connection would send no
  // rejoin.
  lobby.gameData->ACTION_SetRoomName(std::string("ROOM42"));
  lobby.room->Drop(EDisconnectCause::ServerTimeout);
  lobby.room->Regain();
  lobby.room->OnJoinRoomFailedEvent.Invoke(EErrorCode::GameDoesNotExist, "gone");
  ASSERT_EQ(lobby.room->requests, (Strings{"rejoin ROOM42", "create ROOM42"}));
  // Leaves only the properties set after the creation. Setting them on both announcements would
  // list C0 to C4 twice.
  lobby.room->roomProperties.clear();
  lobby.room->AnswerCreation();
  EXPECT_EQ(lobby.room->roomProperties, (Strings{"C0", "C1", "C2", "C3", "C4"}))
      << "set once, though the service announced the room twice";
  ASSERT_TRUE(lobby.room->options);
  EXPECT_EQ(lobby.room->options->CustomProperties.size(), 5u);
  EXPECT_EQ(popups.log, (Strings{"show reconnecting", "close reconnecting"}));
}

TEST_F(RoomEventsLobby, TheMasterRoleMovesTheMastersDutiesAndLeavesTheFriendLobby) {
  auto* phase = lobby.logic.GetCurrentPhaseLogic();
  ASSERT_NE(phase->GetMasterClientPhaseLogic(), nullptr);
  auto other = lobby.room->Add("bo", 2);
  // Both flags change before the event is invoked, so its handlers already find the new master in
  // the room.
  lobby.room->localPlayer->IsMasterClient = false;
  other->IsMasterClient = true;
  lobby.platform->calls.clear();
  lobby.room->OnMasterClientSwitchedEvent.Invoke(other);
  EXPECT_EQ(phase->GetMasterClientPhaseLogic(), nullptr);
  EXPECT_EQ(lobby.platform->calls, Strings{"exit"});

  // Back to this device: it takes the duties up and names the unnamed room.
  ASSERT_FALSE(lobby.Data().RoomName().has_value());
  other->IsMasterClient = false;
  lobby.room->localPlayer->IsMasterClient = true;
  lobby.room->OnMasterClientSwitchedEvent.Invoke(lobby.room->localPlayer);
  EXPECT_NE(phase->GetMasterClientPhaseLogic(), nullptr);
  EXPECT_EQ(lobby.Data().RoomName(), std::optional<std::string>("ROOM42"));
  // The calls are not cleared in between: the first exit belongs to losing the role, the second
  // exit and the creation to regaining it. The 3 is the player count passed to Create in SetUp.
  EXPECT_EQ(lobby.platform->calls, (Strings{"exit", "exit", "create ROOM42 3"}))
      << "the named room gets the new master's friend lobby";
}

}  // namespace
