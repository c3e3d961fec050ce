// The lobby's decisions on their own: the seat controls per game type and
// device, which set-up screen shows for a step, the slot mapping and the
// visual order, and the countdown's numbers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/lobby/LobbyRules.h"

namespace {

using Vesko::Data::EGameSetupStep;
using Vesko::Data::EGameType;
using Vesko::Data::EPlayerType;
using Vesko::Lobby::ControlsFor;
using Vesko::Lobby::SlotControls;
using Vesko::Lobby::SlotStatus;
using Vesko::Logic::EPlayerLogicType;

SlotStatus Empty(EGameType type) {
  SlotStatus s;
  s.GameType = type;
  return s;
}
SlotStatus Seat(EGameType type, EPlayerLogicType logic, EPlayerType player) {
  SlotStatus s = Empty(type);
  s.Filled = true;
  s.PlayerLogicType = logic;
  s.PlayerType = player;
  return s;
}
SlotStatus Computer(EGameType type) { return Seat(type, EPlayerLogicType::AI, EPlayerType::AI); }
SlotStatus Own(EGameType type) { return Seat(type, EPlayerLogicType::Human, EPlayerType::Human); }
SlotStatus Remote(EGameType type) { return Seat(type, EPlayerLogicType::Remote, EPlayerType::Human); }
SlotStatus Hosting(SlotStatus s) {
  s.IsHostingOnlineWithFriends = true;
  return s;
}
SlotStatus Leading(SlotStatus s) {
  s.IsLocalPrimaryPlayer = true;
  return s;
}
SlotStatus Ready(SlotStatus s) {
  s.IsPrimaryPlayerReady = true;
  return s;
}
SlotStatus SeatReady(SlotStatus s) {
  s.SeatReady = true;
  return s;
}

// What a slot offers, as letters: A add, W waiting, R remove, E edit, C
// computer edit, I the invisible edit over the figure, K the ready mark.
std::string Offers(const SlotControls& c) {
  std::string s;
  if (c.AddCPU) s += 'A';
  if (c.WaitingIndicator) s += 'W';
  if (c.Remove) s += 'R';
  if (c.Edit) s += 'E';
  if (c.EditAI) s += 'C';
  if (c.InvisibleEdit) s += 'I';
  if (c.ReadyMark) s += 'K';
  return s;
}

TEST(LobbySlotRules, EachGameTypeOffersTheControlsOfItsDevice) {
  const EGameType SP = EGameType::SinglePlayer, PWF = EGameType::PlayWithFriends, ON = EGameType::Online,
                  LP = EGameType::LocalPlay;
  struct Case {
    const char* what;
    SlotStatus slot;
    const char* offers;
  } cases[] = {
      {"single player: an empty seat", Empty(SP), "A"},
      {"single player: a computer seat", Computer(SP), "RCI"},
      {"single player: the own seat", Own(SP), "EI"},
      {"single player, ready: an empty seat", Ready(Empty(SP)), ""},
      {"single player, ready: a computer seat", Ready(Computer(SP)), ""},
      {"single player: a ready seat shows no mark", SeatReady(Own(SP)), ""},
      {"friends, master: an empty seat", Hosting(Empty(PWF)), "A"},
      {"friends, master: a computer seat", Hosting(Computer(PWF)), "RCI"},
      {"friends, master: another player's seat", Hosting(Remote(PWF)), ""},
      {"friends, master: a ready seat", Hosting(SeatReady(Remote(PWF))), "K"},
      {"friends, guest: an empty seat", Empty(PWF), "W"},
      {"friends, guest: a computer seat", Computer(PWF), ""},
      {"friends, guest: the own seat", Own(PWF), "EI"},
      {"friends, guest: the own seat once ready", SeatReady(Ready(Own(PWF))), "K"},
      {"online: an empty seat", Empty(ON), "W"},
      {"online: a computer seat", Computer(ON), ""},
      {"online: the own seat", Own(ON), "EI"},
      {"local play, leading phone: an empty seat", Leading(Empty(LP)), "A"},
      {"local play, leading phone: a computer seat", Leading(Computer(LP)), "RCI"},
      {"local play, leading phone: a seat without a human", Leading(Seat(LP, EPlayerLogicType::Remote, EPlayerType::None)), "REI"},
      {"local play, leading phone: a human's seat", Leading(Remote(LP)), ""},
      {"local play, other phone: an empty seat", Empty(LP), ""},
      {"local play, other phone: a computer seat", Computer(LP), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Offers(ControlsFor(c.slot)), c.offers) << c.what;
}

TEST(LobbySlotRules, AnEmptiedSlotShowsItsEmptyContainerAndTheAddButtonAgain) {
  SlotControls filled = ControlsFor(Computer(EGameType::SinglePlayer));
  EXPECT_TRUE(filled.FilledContainer);
  EXPECT_FALSE(filled.EmptyContainer);
  SlotControls emptied = ControlsFor(Empty(EGameType::SinglePlayer));
  EXPECT_TRUE(emptied.EmptyContainer);
  EXPECT_FALSE(emptied.FilledContainer);
  EXPECT_TRUE(emptied.AddCPU);
}

TEST(SetupScreenVisibility, AStepShowsTheScreensThatServeAllItsBitsOnTheirApplication) {
  using Vesko::Lobby::ShouldShowForStep;
  constexpr int lobby = 8, allSteps = 15, both = 6, phone = 2, mainScreen = 4;
  struct Case {
    int served, flow;
    EGameSetupStep step;
    bool localPlay, companion, shown;
  } cases[] = {
      // Outside local play only the steps count.
      {lobby, both, EGameSetupStep::Lobby, false, false, true},
      {lobby, phone, EGameSetupStep::Lobby, false, false, true},
      {lobby, both, EGameSetupStep::GatherPlayers, false, false, false},
      {6, phone, EGameSetupStep::CrimeSceneSelection, false, false, true},
      // In local play the application must be the screen's.
      {allSteps, phone, EGameSetupStep::Lobby, true, false, false},
      {allSteps, phone, EGameSetupStep::Lobby, true, true, true},
      {1, mainScreen, EGameSetupStep::GatherPlayers, true, false, true},
      {1, mainScreen, EGameSetupStep::GatherPlayers, true, true, false},
      {lobby, both, EGameSetupStep::Lobby, true, true, true},
      {lobby, both, EGameSetupStep::Lobby, true, false, true},
      {6, phone, EGameSetupStep::GameModeSelection, true, true, true},
      {6, phone, EGameSetupStep::Lobby, true, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShouldShowForStep(c.served, c.flow, c.step, c.localPlay, c.companion), c.shown)
        << "served " << c.served << ", flow " << c.flow << ", step " << static_cast<int>(c.step)
        << (c.localPlay ? ", local play" : "") << (c.companion ? " on a phone" : "");
}

TEST(LobbySlotMapping, SlotZeroShowsThePrimarySeatAndTheRestFollowInSeatOrder) {
  using Vesko::Lobby::BuildSlotMapping;
  using Vesko::Lobby::SlotMappingNeedsRebuild;
  EXPECT_EQ(BuildSlotMapping(6, 4), (std::vector<int>{4, 0, 1, 2, 3, 5}));
  EXPECT_EQ(BuildSlotMapping(4, 0), (std::vector<int>{0, 1, 2, 3}));
  // No primary player (the main screen of local play): seat 0 first.
  EXPECT_EQ(BuildSlotMapping(3, -1), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(BuildSlotMapping(0, 0).empty());

  EXPECT_FALSE(SlotMappingNeedsRebuild({4, 0, 1, 2, 3, 5}, 6, 4));
  EXPECT_TRUE(SlotMappingNeedsRebuild({0, 1, 2, 3, 4, 5}, 6, 4)) << "the primary player moved";
  EXPECT_TRUE(SlotMappingNeedsRebuild({0, 1, 2, 3}, 6, 0)) << "the seat count changed";
  EXPECT_TRUE(SlotMappingNeedsRebuild({}, 4, 0));
}

TEST(LobbyVisualOrder, OccupiedSeatsComeFirstAndThePrimaryPlayerLeadsOutsideLocalPlay) {
  using Vesko::Lobby::NextVisualOrder;
  const auto occupiedOf = [](std::vector<int> seats) {
    return [seats](int seat) { return std::find(seats.begin(), seats.end(), seat) != seats.end(); };
  };
  // A joiner at seat 4 of an online room stands first.
  EXPECT_EQ(NextVisualOrder({0, 1, 2, 3, 4, 5}, occupiedOf({0, 1, 4}), 4, false), (std::vector<int>{4, 0, 1, 2, 3, 5}));
  // Emptied seats move behind the occupied ones, each group in its order.
  EXPECT_EQ(NextVisualOrder({0, 1, 2, 3, 4, 5}, occupiedOf({0, 2, 4}), 0, false), (std::vector<int>{0, 2, 4, 1, 3, 5}));
  // A seat filled again joins the occupied ones where it stood.
  EXPECT_EQ(NextVisualOrder({0, 2, 4, 1, 3, 5}, occupiedOf({0, 1, 2, 4}), 0, false),
            (std::vector<int>{0, 2, 4, 1, 3, 5}));
  // In local play the seats keep their order.
  EXPECT_EQ(NextVisualOrder({0, 1, 2, 3}, occupiedOf({1, 3}), 3, true), (std::vector<int>{1, 3, 0, 2}));
}

TEST(LobbyCountdown, ShowsThreeTwoOneAtOneSecondIntervalsThenZero) {
  using Vesko::Lobby::CountdownNumber;
  const double start = 100.0;
  // The frames after the countdown's start, as the view sees them.
  std::vector<int> shown;
  for (double now = start + 0.05; now <= start + 6.0; now += 0.1) {
    const int n = CountdownNumber(start, now);
    if (n >= 0 && (shown.empty() || shown.back() != n)) shown.push_back(n);
  }
  EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(CountdownNumber(start, start + 1.01), 2);
  EXPECT_EQ(CountdownNumber(start, start + 2.01), 1);
  // The integer part is taken toward zero: 1 stays until four seconds past.
  EXPECT_EQ(CountdownNumber(start, start + 3.9), 1);
  EXPECT_EQ(CountdownNumber(start, start + 4.1), 0);
  EXPECT_LT(CountdownNumber(start, start + 5.1), 0);
}

}  // namespace
