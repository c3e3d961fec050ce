// The room list over the real menus and content with a recording room
// service: when it asks (first activation, refresh button, every 10 s of
// fixed steps while shown and not held by a selection), how answers merge
// into pooled rows, which rooms the filters and the version hide, the order
// (full rooms last), the skipped unreadable rooms, selection and join, the
// messages, and the filter view hosted above it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/json/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "frontend/play/GameParamSelectionView.h"
#include "frontend/play/GameParamSetupView.h"
#include "frontend/play/NumberOfPlayersSelectionView.h"
#include "frontend/rooms/RoomListMenu.h"
#include "frontend/rooms/RoomListView.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/room/RoomParameters.h"
#include "support/TestSupport.h"
#include "tests/frontend/play/PlayTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/RoomEntry.h"

namespace {

using namespace PlayTesting;
using Qzt::Network::NetworkRoom;
using Vesko::RoomParameters;
using Vesko::Data::EGameMode;
using Vesko::Rooms::RoomListMenu;
using Vesko::Rooms::RoomListView;
using Vesko::UI::RoomEntry;
using EParameter = RoomParameters::EParameter;
using EPage = Vesko::Play::GameParamEntry::EGameParamSetupPage;
using Names = std::vector<std::string>;

// The fixture opens the real room list menu over a service that records requests, so one request
// is already out when a test body starts and roomListFilters has size 1. Tests play the service
// with Answer, move time on with Frames, counted as 60 to the second, and press the real buttons.
// They read the outcome from the rows, from the view's row and pool counters and from the number
// of recorded requests.
class RoomList : public PlayFixture {
protected:
  void SetUp() override {
    PlayFixture::SetUp();
    menus->AddContent(RoomListMenu::kMenuName);
    for (const auto& theme : store->GetAllThemes()) themes.push_back(theme->UniqueId);
    // Tests build rooms with themes 0 and 1, so fewer than two themes would put those indexes out
    // of range.
    ASSERT_GE(themes.size(), 2u);
    menu = Open<RoomListMenu>(RoomListMenu::kMenuName);
    ASSERT_NE(menu, nullptr);
    view = menu->ListView();
  }

  // A room as the game makes it: its properties are option indexes.
  NetworkRoom Room(const std::string& name, int themeIndex, EGameMode mode, int seats, int players,
                   const std::string& version = "6") const {
    RoomParameters parameters = RoomParameters::CreateDefault(store.get());
    parameters.SetParameterValues(EParameter::Board, {themes[themeIndex]});
    parameters.SetParameterValues(EParameter::GameMode, {Engine::Json::EnumToString(mode)});
    parameters.SetParameterValues(EParameter::NumPlayers, {std::to_string(seats)});
    parameters.SetParameterValues(EParameter::VeskoMultiplayerVersion, {version});
    const auto options = parameters.ToRoomOptions(static_cast<std::uint8_t>(seats), 0, 0);
    return NetworkRoom(name, true, true, static_cast<std::uint8_t>(seats), 1, options.CustomProperties, players);
  }
  // The event runs its listeners before it returns, so tests check the rows straight after this
  // call without running frames.
  void Answer(const std::vector<NetworkRoom>& list) { rooms.OnRoomListUpdateEvent.Invoke(list); }
  // Takes the rows in display order and leaves out those a filter hides, while Row searches all
  // the records the view holds.
  Names Shown() const {
    Names names;
    for (RoomEntry* row : view->ShownEntries()) names.push_back(row->RoomId());
    return names;
  }
  // Gives null when no record has this id. The pointer is borrowed from the view, and after a
  // later answer the same row may stand for another room.
  RoomEntry* Row(const std::string& id) const {
    for (const auto& record : view->RoomList())
      if (record.RoomId == id) return record.RoomEntry.get();
    return nullptr;
  }
  // Null counts as not active, and so does an object under a hidden parent. The name hides the
  // base fixture's Active, which has to be called with its class name.
  static bool Active(const Engine::SceneObject* object) { return object && object->activeInHierarchy(); }

  std::vector<std::string> themes;
  std::shared_ptr<RoomListMenu> menu;
  // Borrowed from menu, so it must not be used once the menu is released.
  RoomListView* view = nullptr;
};

TEST_F(RoomList, AsksOnFirstActivationThenEveryTenSecondsAndTheButtonWaitsForTheAnswer) {
  // Comparing the whole list checks both the filter text and that opening the menu asked exactly
  // once.
  ASSERT_EQ(rooms.roomListFilters, Names{"C0 >= 0"});
  EXPECT_TRUE(view->IsRefreshing());
  EXPECT_TRUE(Active(view->RefreshingMessage()));
  EXPECT_FALSE(Active(view->NoRoomsMessage())) << "not while a request is outstanding";
  view->RefreshButton()->InvokeClick();
  EXPECT_EQ(rooms.roomListFilters.size(), 1u) << "the button waits for the outstanding request";
  // Nine seconds pass without a second request. The 75 frames that follow bring the total to 615,
  // or 10.25 s, just past one period and far from two.
  MenuTesting::MenuTestSystem::Frames(9 * 60);
  EXPECT_EQ(rooms.roomListFilters.size(), 1u);
  MenuTesting::MenuTestSystem::Frames(75);
  EXPECT_EQ(rooms.roomListFilters.size(), 2u) << "the timer asks whether or not an answer came";
  // An empty answer still ends the request: the refreshing message goes, the no-rooms message
  // appears and the button works again.
  Answer({});
  EXPECT_FALSE(view->IsRefreshing());
  EXPECT_FALSE(Active(view->RefreshingMessage()));
  EXPECT_TRUE(Active(view->NoRoomsMessage()));
  view->RefreshButton()->InvokeClick();
  EXPECT_EQ(rooms.roomListFilters.size(), 3u);
  EXPECT_EQ(rooms.roomListFilters.back(), "C0 >= 0");
  // Losing focus and gaining it again does not ask at once.
  menu->OnFocusLost();
  menu->OnFocusGained();
  EXPECT_EQ(rooms.roomListFilters.size(), 3u);
}

TEST_F(RoomList, AnOpenFilterPageReplacesTheListAndStopsItsTimer) {
  auto* filter = menu->FilterView();
  filter->Parts().tabs->SetSelection({EPage::NumberOfPlayers});
  EXPECT_FALSE(Active(view->sceneObject()));
  EXPECT_FALSE(Active(menu->BackButton()->sceneObject()));
  // Twelve seconds would be enough for one request if the hidden list still counted time.
  MenuTesting::MenuTestSystem::Frames(12 * 60);
  EXPECT_EQ(rooms.roomListFilters.size(), 1u) << "a hidden list gets no fixed steps";
  filter->CloseButton()->InvokeClick();
  EXPECT_TRUE(Active(view->sceneObject()));
  EXPECT_TRUE(Active(menu->BackButton()->sceneObject()));
  // Eleven seconds after the list returns there is exactly one more request, so the hidden time is
  // not made up with extra ones.
  MenuTesting::MenuTestSystem::Frames(11 * 60);
  EXPECT_EQ(rooms.roomListFilters.size(), 2u);
}

TEST_F(RoomList, AnswersMergeByIdAndRowsComeBackFromThePool) {
  Answer({Room("A", 0, EGameMode::Classic, 4, 1), Room("B", 1, EGameMode::Variant, 5, 2),
          Room("C", 0, EGameMode::ViriCards, 6, 3)});
  EXPECT_EQ(view->RowsMade(), 3);
  RoomEntry* b = Row("B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->PlayersText(), "2/5");
  // A copy, since the row's own counters go on counting when the row is used again.
  const RoomEntry::Redraws before = b->RedrawCounts();

  // B is missing from this answer, so its row goes to the pool, while A keeps its row and only
  // changes its player count.
  Answer({Room("A", 0, EGameMode::Classic, 4, 2), Room("C", 0, EGameMode::ViriCards, 6, 3)});
  EXPECT_EQ(view->PoolSize(), 1u);
  EXPECT_FALSE(Active(b->sceneObject())) << "a pooled row is hidden";
  EXPECT_EQ(Row("A")->PlayersText(), "2/4");

  // A new room takes the pooled row, which draws everything again.
  Answer({Room("A", 0, EGameMode::Classic, 4, 2), Room("C", 0, EGameMode::ViriCards, 6, 3),
          Room("D", 1, EGameMode::Variant, 5, 2)});
  EXPECT_EQ(view->RowsMade(), 3);
  EXPECT_EQ(view->PoolSize(), 0u);
  ASSERT_EQ(Row("D"), b);
  EXPECT_EQ(b->RoomId(), "D");
  // D has the same theme, mode and counts as B had, so a row that compared only values would
  // redraw nothing. Each counter still rises by one, because a reused row must not rely on what it
  // drew for its last room.
  EXPECT_EQ(b->RedrawCounts().theme, before.theme + 1);
  EXPECT_EQ(b->RedrawCounts().mode, before.mode + 1);
  EXPECT_EQ(b->RedrawCounts().players, before.players + 1);
  EXPECT_TRUE(Active(b->sceneObject()));

  // An unchanged room redraws nothing; a changed count redraws only it.
  const RoomEntry::Redraws a = Row("A")->RedrawCounts();
  Answer({Room("A", 0, EGameMode::Classic, 4, 3), Room("C", 0, EGameMode::ViriCards, 6, 3),
          Room("D", 1, EGameMode::Variant, 5, 2)});
  EXPECT_EQ(Row("A")->RedrawCounts().theme, a.theme);
  EXPECT_EQ(Row("A")->RedrawCounts().mode, a.mode);
  EXPECT_EQ(Row("A")->RedrawCounts().players, a.players + 1);
}

TEST_F(RoomList, RowsMadeNeverExceedTheMostRoomsListedAtOnce) {
  std::size_t most = 0;
  for (int cycle = 0; cycle < 100; ++cycle) {
    std::vector<NetworkRoom> list;
    // The count runs from 3 to 11; cycle 5, for example, gives 3 + 35 % 9 = 11.
    const int count = 3 + (cycle * 7) % 9;
    for (int i = 0; i < count; ++i) {
      // The ids step by 3 and wrap at 20, so rooms come and go between answers. Cycle 5 lists 5,
      // 8, 11, 14, 17, 0, 3, 6, 9, 12 and 15.
      const int id = (cycle + i * 3) % 20;
      list.push_back(Room("R" + std::to_string(id), id % 2, EGameMode::Classic, 3 + id % 4, id % 3));
    }
    // std::unique drops only equal neighbours, so the sort by name has to come first.
    std::sort(list.begin(), list.end(), [](const NetworkRoom& x, const NetworkRoom& y) { return x.Name < y.Name; });
    list.erase(std::unique(list.begin(), list.end(), [](const NetworkRoom& x, const NetworkRoom& y) { return x.Name == y.Name; }),
               list.end());
    most = std::max(most, list.size());
    Answer(list);
    ASSERT_EQ(view->RoomList().size(), list.size());
    // Each row ever made is either in use or in the pool; a lost or doubly held row would break
    // this sum.
    ASSERT_EQ(view->RoomList().size() + view->PoolSize(), static_cast<std::size_t>(view->RowsMade()));
  }
  // The peak is 11 although 20 different ids appear, so rows are made for the largest answer and
  // not for each new room.
  EXPECT_EQ(static_cast<std::size_t>(view->RowsMade()), most);
}

TEST_F(RoomList, FiltersAndTheVersionHideRoomsAndFullRoomsShowLast) {
  Answer({Room("full4", 0, EGameMode::Classic, 4, 4), Room("open4", 0, EGameMode::Classic, 4, 1),
          Room("old", 0, EGameMode::Classic, 4, 1, "5"), Room("open5", 1, EGameMode::Variant, 5, 4),
          Room("full3", 1, EGameMode::ViriCards, 3, 3), Room("open3", 1, EGameMode::ViriCards, 3, 0)});
  // Equal ranks keep their order between answers; the walk shows them reversed.
  EXPECT_EQ(Shown(), (Names{"open3", "open5", "open4", "full3", "full4"}));
  // Six rooms were sent; "old" has version "5" and is not counted.
  EXPECT_EQ(view->NumVisibleRooms(), 5);

  // An empty list in a case means no limit on that property.
  struct Case {
    const char* what;
    Names themeFilter;
    std::vector<EGameMode> modes;
    std::vector<int> seats;
    Names shown;
  };
  // In the seats {4} case open4 has one player and open5 has four, so a filter on players would
  // pick the wrong rooms. In the last case the theme and the mode each match some room, but no
  // room has both.
  const std::vector<Case> cases = {
      {"seats {4}: the room's seat count, not its players", {}, {}, {4}, {"open4", "full4"}},
      {"seats {5}", {}, {}, {5}, {"open5"}},
      {"first theme", {themes[0]}, {}, {}, {"open4", "full4"}},
      {"ViriCards", {}, {EGameMode::ViriCards}, {}, {"open3", "full3"}},
      {"every value: every room of this version", themes, {EGameMode::Classic, EGameMode::Variant, EGameMode::ViriCards},
       {3, 4, 5, 6}, {"open3", "open5", "open4", "full3", "full4"}},
      {"nothing matches", {themes[1]}, {EGameMode::Classic}, {}, {}},
  };
  for (const Case& c : cases) {
    // Each call replaces the filters of the case before and applies to the rooms already held,
    // with no new answer needed.
    view->UpdateFilters(c.themeFilter, c.modes, c.seats);
    EXPECT_EQ(Shown(), c.shown) << c.what;
    EXPECT_EQ(view->NumVisibleRooms(), static_cast<int>(c.shown.size())) << c.what;
    EXPECT_EQ(Active(view->NoRoomsMessage()), c.shown.empty()) << c.what;
  }
}

TEST_F(RoomList, TheFilterViewsSeatPageNarrowsTheList) {
  Answer({Room("three", 0, EGameMode::Classic, 3, 1), Room("four", 0, EGameMode::Classic, 4, 1)});
  auto* filter = menu->FilterView();
  // The selection reaches the list through the menu's own wiring, as the test never calls
  // UpdateFilters.
  filter->Parts().seats->SetSelection({4});
  EXPECT_EQ(Shown(), Names{"four"});
  filter->Parts().seats->SetSelection({});
  EXPECT_EQ(Shown(), (Names{"four", "three"})) << "nothing chosen: every count";
}

TEST_F(RoomList, UnreadableRoomsAreSkippedWithOneWarningAndTheRestDraws) {
  Testing::LogCapture log;
  // Three kinds of bad property are tried: a key that is missing, an index of 42, and a string
  // where an index belongs.
  NetworkRoom noBoard = Room("noBoard", 0, EGameMode::Classic, 4, 1);
  noBoard.CustomProperties.erase(RoomParameters::CreateDefault(store.get()).GetParameterKey(EParameter::Board));
  NetworkRoom badSeats = Room("badSeats", 0, EGameMode::Classic, 4, 1);
  badSeats.CustomProperties[RoomParameters::CreateDefault(store.get()).GetParameterKey(EParameter::NumPlayers)] =
      std::int32_t{42};
  NetworkRoom badMode = Room("badMode", 0, EGameMode::Classic, 4, 1);
  badMode.CustomProperties[RoomParameters::CreateDefault(store.get()).GetParameterKey(EParameter::GameMode)] =
      std::string("x");
  // The good room stands between bad ones, so skipping one room must not end the walk over the
  // rest.
  const std::vector<NetworkRoom> list = {noBoard, Room("good", 1, EGameMode::Variant, 4, 2), badSeats, badMode};
  Answer(list);
  // The same answer comes twice, yet each bad room may warn only once, not once per answer.
  Answer(list);
  EXPECT_EQ(Shown(), Names{"good"});
  for (const char* name : {"'noBoard'", "'badSeats'", "'badMode'"}) {
    int warnings = 0;
    for (const auto& line : log.Lines())
      if (line.level == Engine::LogLevel::Warning && line.text.find(name) != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1) << name;
  }
}

TEST_F(RoomList, APressedRowHoldsTheTimerUntilTheNextAnswerDeselectsIt) {
  Answer({Room("A", 0, EGameMode::Classic, 4, 1), Room("B", 1, EGameMode::Variant, 5, 2)});
  RoomEntry* a = Row("A");
  RoomEntry* b = Row("B");
  EXPECT_FALSE(Active(a->JoinButton()->sceneObject()));
  // B is pressed first so that pressing A has a selection to clear.
  b->Button()->InvokeClick();
  a->Button()->InvokeClick();
  EXPECT_TRUE(a->IsSelected());
  EXPECT_FALSE(b->IsSelected()) << "one row at a time";
  EXPECT_TRUE(Active(a->JoinButton()->sceneObject()));
  EXPECT_FALSE(a->Button()->IsInteractable());
  // Fifteen seconds is well past the 10 s period, so only the selection can be holding the request
  // back.
  MenuTesting::MenuTestSystem::Frames(15 * 60);
  EXPECT_EQ(rooms.roomListFilters.size(), 1u) << "no automatic refresh while a row is selected";
  // The selection stops only the timer; the button still asks.
  view->RefreshButton()->InvokeClick();
  EXPECT_EQ(rooms.roomListFilters.size(), 2u);
  // A is in this answer too and still loses its selection, so it is the answer itself that clears
  // it and not the loss of the room.
  Answer({Room("A", 0, EGameMode::Classic, 4, 1), Room("B", 1, EGameMode::Variant, 5, 2)});
  EXPECT_FALSE(a->IsSelected());
  EXPECT_FALSE(Active(a->JoinButton()->sceneObject()));
  MenuTesting::MenuTestSystem::Frames(11 * 60);
  EXPECT_EQ(rooms.roomListFilters.size(), 3u) << "the answer switched the timer back on";
}

TEST_F(RoomList, JoinAsksTheGameControllerAndRaisesOnRoomJoined) {
  Testing::LogCapture log;
  int joinedEvents = 0;
  view->OnRoomJoined.Add([&] { ++joinedEvents; });
  Answer({Room("ROOM7", 0, EGameMode::Classic, 4, 1)});
  RoomEntry* row = Row("ROOM7");
  // The join button is hidden until its row is selected, so the row is pressed first, as a player
  // would do.
  row->Button()->InvokeClick();
  row->JoinButton()->InvokeClick();
  EXPECT_EQ(joined, Names{"ROOM7"});
  EXPECT_EQ(joinedEvents, 1);
  EXPECT_TRUE(log.Contains("Requesting to join room 'ROOM7'"));
  // Joining clears the selection at once, without waiting for another answer.
  EXPECT_FALSE(row->IsSelected());
}

TEST_F(RoomList, BackClosesTheListAndUnloadingLeavesTheRoomService) {
  menu->BackButton()->InvokeClick();
  menus->Settle();
  EXPECT_NE(PlayFixture::Active(), menu);
  // Drops the fixture's own reference so that the menu can be unloaded. From here on view, Shown
  // and Row must not be used.
  menu.reset();
  menus->Settle();
  // No listener is left on the service: an answer now reaches nothing.
  Answer({Room("A", 0, EGameMode::Classic, 4, 1)});
}

}  // namespace
