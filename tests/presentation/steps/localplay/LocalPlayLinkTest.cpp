// The local-play link's watch over the room, with one main screen and
// phones in one process: whose notes the main screen keeps for the match's
// end, notes that wait for a main screen, a joined room without one, and the
// main screen's loss (the pause, one popup, closed on its return).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocalPlayRoom.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/host/IConnectionPopups.h"
#include "game/host/IMatchShell.h"
#include "game/host/MatchServices.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "support/TestSupport.h"

namespace {

using LocalPlayTesting::Device;
using LocalPlayTesting::LocalPlayRoom;
using Qzt::Network::EDisconnectCause;
using Vesko::LocalGameData;

class CompanionShell final : public Vesko::Host::IMatchShell {
public:
  Vesko::Host::EAppType AppType() const override { return Vesko::Host::EAppType::CompanionApp; }
  void SetSceneLoading(bool) override {}
  bool ReloadReceivedGame(Vesko::Logic::GameContext&, std::shared_ptr<Vesko::Data::GameData>) override { return false; }
  bool LeaveMatchToCaseFileProgress(Vesko::Logic::GameContext&) override { return false; }
};

struct Popup final : Vesko::Host::IConnectionPopup {
  bool open = true;
  bool IsOpen() const override { return open; }
  void Close() override { open = false; }
};

// Every popup asked for, with its left-for-good flag.
class Popups final : public Vesko::Host::IConnectionPopups {
public:
  std::shared_ptr<Vesko::Host::IConnectionPopup> ShowReconnectingPopup(Vesko::Logic::GameContext&) override {
    return nullptr;
  }
  std::shared_ptr<Vesko::Host::IConnectionPopup> ShowConnectionErrorPopup(Vesko::Logic::GameContext&,
                                                                          const std::string&) override {
    return nullptr;
  }
  std::shared_ptr<Vesko::Host::IConnectionPopup> ShowLocalPlayConnectionIssuesPopup(Vesko::Logic::GameContext&,
                                                                                    bool leftForGood) override {
    shown.push_back(std::make_shared<Popup>());
    leftForGoodFlags.push_back(leftForGood);
    return shown.back();
  }
  std::vector<std::shared_ptr<Popup>> shown;
  std::vector<bool> leftForGoodFlags;
};

class LocalPlayLinkTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Seats p1 (the platform account's) and p2 (a guest's).
    std::vector<std::shared_ptr<Vesko::Data::PlayerData>> seats;
    for (const char* id : {"p1", "p2"}) {
      seats.push_back(std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id,
                                                                std::nullopt, std::nullopt));
    }
    seats[0]->ACTION_SetLocalPlayPlatformPlayer(true);
    room.gameData->ACTION_SetPlayers(seats);
    for (auto& device : room.devices) {
      Vesko::Host::MatchServices services = Vesko::Host::HeadlessServices();
      services.ConnectionPopups = &popups;
      if (device.get() != &room.Main()) services.Shell = &companion;
      device->context.SetServices(services);
    }
    for (auto& device : room.devices) device->Present(3);
  }
  void TearDown() override {
    Vesko::Events::EventDispatcherRegistry registry;
    for (auto& device : room.devices) device->handler.Cleanup(registry);
  }
  static LocalGameData NotesOf(const std::string& seat) { return LocalGameData(std::optional<std::string>(seat), nullptr); }
  bool Paused(Device& device) {
    auto* board = device.logic.GetCurrentPhase<LocalPlayTesting::PresentingBoardPhase>();
    return board && board->GamePaused();
  }

  Testing::LogCapture log;
  CompanionShell companion;
  Popups popups;
  LocalPlayRoom room{2};
};

TEST_F(LocalPlayLinkTest, TheMainScreenKeepsOnlyThePlatformSeatsOwnNotesAndHandsOverTheFirst) {
  auto& main = room.Main().handler;
  // A guest's phone, and the platform seat's phone with another seat's
  // notes: both dropped.
  room.Phone(2).handler.SendLocalGameData(NotesOf("p2"));
  room.Phone(1).handler.SendLocalGameData(NotesOf("p2"));
  room.Pump();
  EXPECT_EQ(main.ReceivedLocalGameDataCount(), 0u);
  EXPECT_TRUE(log.Contains("Dropped the notes sent by actor 3 (p2) for seat p2"));
  EXPECT_TRUE(log.Contains("Dropped the notes sent by actor 2 (p1) for seat p2"));
  EXPECT_EQ(main.GetLocalPlayPlatformPlayerLocalData(), nullptr);
  EXPECT_TRUE(log.Contains("No platform local game data found"));

  room.Phone(1).handler.SendLocalGameData(LocalGameData(std::optional<std::string>("p1"), nullptr));
  room.Phone(1).handler.SendLocalGameData(NotesOf("p1"));
  room.Pump();
  ASSERT_EQ(main.ReceivedLocalGameDataCount(), 2u);
  const auto first = main.GetLocalPlayPlatformPlayerLocalData();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->LocalPlayerId(), std::optional<std::string>("p1"));
  EXPECT_TRUE(log.Contains("Multiple local game data found"));
  EXPECT_EQ(main.ReceivedLocalGameDataCount(), 1u);
}

TEST_F(LocalPlayLinkTest, WithoutAPlatformSeatNoNotesAreNoError) {
  room.gameData->GetPlayerById("p1")->ACTION_SetLocalPlayPlatformPlayer(false);
  EXPECT_EQ(room.Main().handler.GetLocalPlayPlatformPlayerLocalData(), nullptr);
  EXPECT_FALSE(log.Contains("No platform local game data found"));
}

TEST_F(LocalPlayLinkTest, NotesWaitForAMainScreenAndGoOutWhenOneEnters) {
  LocalPlayRoom lonely{1};
  Vesko::Host::MatchServices services = Vesko::Host::HeadlessServices();
  services.Shell = &companion;
  Device& phone = lonely.Phone(1);
  phone.context.SetServices(services);
  lonely.members.erase(lonely.members.begin());
  phone.room->players = lonely.members;
  Vesko::Network::RoomLocalPlayNetworkHandler link(&phone.multiplayer);
  link.Init(phone.context);
  std::vector<std::string> entered;
  link.OnPlayerConnected.Add([&](const std::string& userId) { entered.push_back(userId); });

  link.SendLocalGameData(NotesOf("p1"));
  EXPECT_TRUE(link.NotesPending());
  EXPECT_TRUE(lonely.delivered.empty());

  // A phone entering is reported and changes nothing; the main screen takes the notes.
  lonely.AddMember(7, "p9", "Player");
  EXPECT_TRUE(link.NotesPending());
  lonely.AddMember(9, "main2", "Spectator");
  EXPECT_FALSE(link.NotesPending());
  EXPECT_EQ(entered, (std::vector<std::string>{"p9", "main2"}));
  ASSERT_EQ(link.MainScreenActorNumber(), 9);
  Vesko::Events::EventDispatcherRegistry registry;
  link.Cleanup(registry);
}

TEST_F(LocalPlayLinkTest, AJoinedRoomWithoutAMainScreenSendsOnlyAPhoneAway) {
  int unsuitable = 0;
  const auto listener = Vesko::Network::LocalPlayNetworkHandler::OnRoomNotSuitable().Add([&] { ++unsuitable; });
  // With the main screen there, nothing.
  room.Phone(1).room->OnJoinedRoomEvent.Invoke();
  EXPECT_EQ(unsuitable, 0);
  // Without it: the phone is sent away; the main screen never is.
  room.members.erase(room.members.begin());
  for (auto& device : room.devices) device->room->players = room.members;
  room.Phone(1).room->OnJoinedRoomEvent.Invoke();
  EXPECT_EQ(unsuitable, 1);
  room.Main().room->OnJoinedRoomEvent.Invoke();
  EXPECT_EQ(unsuitable, 1);
  Vesko::Network::LocalPlayNetworkHandler::OnRoomNotSuitable().Remove(listener);
}

TEST_F(LocalPlayLinkTest, TheMainScreensLossPausesBehindOnePopupUntilItReturns) {
  Device& phone = room.Phone(1);
  auto main = room.members.front();
  main->IsInactive = true;  // its connection dropped: it may come back
  phone.room->OnPlayerLeftRoomEvent.Invoke(main);
  ASSERT_EQ(popups.shown.size(), 1u);
  EXPECT_EQ(popups.leftForGoodFlags[0], false);
  EXPECT_TRUE(Paused(phone));
  // A second loss while it shows opens none.
  phone.room->OnPlayerLeftRoomEvent.Invoke(main);
  EXPECT_EQ(popups.shown.size(), 1u);
  EXPECT_TRUE(phone.handler.ConnectionIssuesPopupOpen());

  // A phone entering leaves it; the main screen's return closes it and resumes.
  main->IsInactive = false;
  phone.room->OnPlayerEnteredRoomEvent.Invoke(room.members[2]);
  EXPECT_TRUE(phone.handler.ConnectionIssuesPopupOpen());
  phone.room->OnPlayerEnteredRoomEvent.Invoke(main);
  EXPECT_FALSE(phone.handler.ConnectionIssuesPopupOpen());
  EXPECT_FALSE(popups.shown[0]->open);
  EXPECT_FALSE(Paused(phone));

  // Gone for good: the popup says so; after the match's end, no popup.
  phone.room->OnPlayerLeftRoomEvent.Invoke(main);
  EXPECT_EQ(popups.leftForGoodFlags.back(), true);
  phone.handler.CloseConnectionIssuesPopup();
  room.gameData->ACTION_SetGameEnded();
  const size_t before = popups.shown.size();
  phone.room->OnPlayerLeftRoomEvent.Invoke(main);
  EXPECT_EQ(popups.shown.size(), before);
  EXPECT_TRUE(Paused(phone));
}

TEST_F(LocalPlayLinkTest, TheMainScreensOwnDisconnectShowsThePopupOnlyForARealCause) {
  Device& main = room.Main();
  struct Case {
    EDisconnectCause cause;
    bool popup;
  };
  for (const Case& c : {Case{EDisconnectCause::None, false}, Case{EDisconnectCause::DisconnectByClientLogic, false},
                        Case{EDisconnectCause::ServerTimeout, true}}) {
    SCOPED_TRACE(Qzt::Network::ToString(c.cause));
    popups.shown.clear();
    main.room->OnDisconnectedEvent.Invoke(c.cause, "");
    EXPECT_EQ(popups.shown.size(), c.popup ? 1u : 0u);
    EXPECT_EQ(Paused(main), c.popup);
    // Connected again: closed and resumed.
    main.room->OnConnectedEvent.Invoke();
    EXPECT_FALSE(main.handler.ConnectionIssuesPopupOpen());
    EXPECT_FALSE(Paused(main));
  }
  // A phone's own disconnect is not the main screen's loss.
  popups.shown.clear();
  room.Phone(1).room->OnDisconnectedEvent.Invoke(EDisconnectCause::ServerTimeout, "");
  EXPECT_TRUE(popups.shown.empty());
}

}  // namespace
