// The deal: every card dealt round robin from seat 0, the suspect fillers of
// free colours, one envelope card per category, the origin's recorded
// decisions, and the same deal rebuilt from JSON alone, in this process and
// in two separate processes over 1,000 seeds x 3-6 seats x every theme.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <unistd.h>

#include "DealSupport.h"
#include "game/actions/ActionStartTurn.h"
#include "game/board/GameBoard.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/state/ViriSheetChanges.h"
#include "support/TestSupport.h"

namespace {

using namespace ActionTesting;
using Vesko::Data::EGameMode;
using Vesko::Data::GameCardSet;

class StartGame : public ::testing::Test {
protected:
  void SetUp() override {
    store = Content();
    ASSERT_NE(store, nullptr) << "the built content under " << Engine::Application::StreamingAssetsPath();
    // The themes come from the built content, so a newly added one is covered without a change
    // here. The list must not be empty: the loops over it would pass without checking anything,
    // and themes[0] would be out of range.
    for (const auto& theme : store->GetAllThemes()) themes.push_back(theme->UniqueId);
    ASSERT_FALSE(themes.empty());
  }
  std::shared_ptr<VeskoDataStore> store;
  std::vector<std::string> themes;
};

TEST_F(StartGame, EveryCardIsDealtRoundRobinFromSeatZero) {
  for (const std::string& theme : themes) {
    for (int n = 3; n <= 6; ++n) {
      SCOPED_TRACE(theme + " seats " + std::to_string(n));
      Deal deal = DealOnOrigin(*store, theme, n, 1234 + n);
      const GameData& g = *deal.game;
      ASSERT_NE(g.CardDeck(), nullptr);
      const auto& deck = *g.CardDeck();
      // One card of each category in the envelope.
      for (const auto& category : deck.Categories())
        EXPECT_EQ(g.Solution().Intersection(category.CardSet).GetNumCards(), 1) << category.Name;
      // Three cards, one per category, are in the envelope. With a 21-card deck 18 are dealt: for
      // 4 seats 18 / 4 = 4 and 18 % 4 = 2, so seats 0 and 1 hold five cards and seats 2 and 3 hold
      // four.
      const int dealt = deck.NumCards() - 3;
      // Starts as the envelope, so the first hand is checked against it as well. Disjoint hands
      // whose union is the deck mean that no card is doubled or lost.
      GameCardSet all = g.Solution();
      for (int seat = 0; seat < n; ++seat) {
        const GameCardSet hand = g.Players()[static_cast<std::size_t>(seat)]->CardHand();
        EXPECT_TRUE(hand.Intersection(all).Empty()) << "a card in two hands";
        all = all.Union(hand);
        // The first (dealt mod n) seats hold one card more.
        EXPECT_EQ(hand.GetNumCards(), dealt / n + (seat < dealt % n ? 1 : 0)) << seat;
      }
      EXPECT_EQ(all, deck.CardSet());
      EXPECT_TRUE(g.NonDistributedCards().Empty());
      auto* start = dynamic_cast<Vesko::Action::ActionStartGame*>(deal.roots[2].get());
      EXPECT_TRUE(start->RemainingHand().Empty());
      EXPECT_FALSE(start->Changes().GetChanges("me").empty()) << "the deal's own notes";
    }
  }
}

TEST_F(StartGame, FreeSuspectSlotsTakeColoursNoSeatHolds) {
  for (const std::string& theme : themes) {
    // With 3 seats three suspect slots need fillers, with 6 seats none does.
    for (int n : {3, 6}) {
      Deal deal = DealOnOrigin(*store, theme, n, 77);
      const auto suspects = deal.game->CardDeck()->Categories()[0];
      ASSERT_EQ(suspects.Count, 6);
      std::set<std::string> colours;
      // Suspects are the first category, so the first six entries of the card list are the suspect
      // slots. Slot i below n belongs to seat i.
      const auto ids = deal.game->CardDeck()->GetDataStoreCards();
      for (int i = 0; i < 6; ++i) {
        const auto suspect = store->GetSuspectById(ids[static_cast<std::size_t>(i)]);
        ASSERT_NE(suspect, nullptr) << ids[static_cast<std::size_t>(i)];
        colours.insert(suspect->ColourId);
        if (i < n) EXPECT_EQ(deal.game->Players()[static_cast<std::size_t>(i)]->SuspectId(), suspect->UniqueId);
      }
      EXPECT_EQ(colours.size(), 6u) << theme;
    }
  }
}

TEST_F(StartGame, TheOriginRecordsItsDecisionsAndStartsTheFirstTurn) {
  Deal deal = DealOnOrigin(*store, themes[0], 5, 4242);
  auto& start = dynamic_cast<Vesko::Action::ActionStartGame&>(*deal.roots[2]);
  const auto& order = start.PlayOrder();
  ASSERT_EQ(order.size(), 5u);
  // The order is a rotation of the seats: from 3 among five it runs 3, 4, 0, 1, 2.
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], (order[0] + static_cast<int>(i)) % 5);
  ASSERT_EQ(start.Consequences().size(), 1u);
  auto* turn = dynamic_cast<Vesko::Action::ActionStartTurn*>(start.Consequences()[0].get());
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(turn->PlayerId(), deal.game->Players()[static_cast<std::size_t>(order[0])]->PlayerId());
  ASSERT_EQ(start.GameId().size(), 16u);
  // The cast keeps a negative char away from isxdigit, where it would be undefined. Digits pass
  // the isupper test, so the id is 16 lowercase hex digits.
  for (char c : start.GameId()) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c)) << c;
  EXPECT_EQ(deal.game->GameId(), start.GameId());
  EXPECT_EQ(start.ToString(), "Game started. Order of play " + [&] {
    std::string s;
    for (int seat : order) s += std::to_string(seat) + " ";
    return s;
  }());
}

TEST_F(StartGame, StartSquaresRepeatOnlyOnceAllAreUsed) {
  for (EGameMode mode : {EGameMode::Classic, EGameMode::Variant}) {
    Deal deal = DealOnOrigin(*store, themes[0], 6, 9, mode);
    const auto board = store->GetGameBoardById(*deal.game->BoardId());
    ASSERT_NE(board, nullptr);
    const auto squares = board->GetPlayerStartPositions(mode);
    ASSERT_FALSE(squares.empty());
    const auto& starts = dynamic_cast<Vesko::Action::ActionStartGame&>(*deal.roots[2]).PlayerStartPositions();
    ASSERT_EQ(starts.size(), 6u);
    // With 4 squares the first four seats must all differ and seats 4 and 5 may reuse a square;
    // with six or more, all six differ.
    const std::size_t firstRound = std::min<std::size_t>(squares.size(), 6);
    std::set<Vesko::Utils::Coord> seen(starts.begin(), starts.begin() + static_cast<std::ptrdiff_t>(firstRound));
    EXPECT_EQ(seen.size(), firstRound);
    for (std::size_t seat = 0; seat < 6; ++seat) {
      const auto& player = *deal.game->Players()[seat];
      EXPECT_EQ(player.BoardPosition(), starts[seat]);
      // A start in a room (every Variant start) is the seat's spot in it.
      if (board->GetBoardLocation(starts[seat])) EXPECT_EQ(player.RoomLocator(), starts[seat]);
    }
  }
}

TEST_F(StartGame, APeerRebuildsTheSameDealFromTheJsonAlone) {
  // The smallest 32-bit seed, written as a subtraction because 2147483648 does not fit an int.
  Deal deal = DealOnOrigin(*store, themes.back(), 4, -2147483647 - 1);
  std::vector<std::string> roots;
  for (const auto& root : deal.roots) roots.push_back(Vesko::Data::WriteState(root));
  // The peer's own generator is elsewhere: nothing may be drawn from it.
  Engine::Random::InitState(5);
  auto mirror = Replay(*store, roots);
  ASSERT_NE(mirror, nullptr);
  EXPECT_EQ(DealText(*mirror, true), DealText(*deal.game, true));
  EXPECT_EQ(Vesko::Data::WriteState(*mirror), Vesko::Data::WriteState(*deal.game));
}

// [SECTION] Two processes

// The two halves of the cross-process check; run only when the test below
// starts this binary with a role (and a seat count, so the cases run four
// processes at a time).
TEST_F(StartGame, DealDeviceRole) {
  const char* role = std::getenv("VESKO_DEAL_ROLE");
  // An ordinary run of the binary has no role and skips here. The parent's command sets the seat
  // count and the output path together with the role, and the lines below rely on them.
  if (!role) GTEST_SKIP() << "run by the cross-process test";
  const int seats = std::atoi(std::getenv("VESKO_DEAL_SEATS"));
  std::ofstream out(std::getenv("VESKO_DEAL_OUT"));
  if (std::string(role) == "origin") {
    for (const std::string& theme : themes)
      for (int seed = 0; seed < Testing::SweepSize(1000); ++seed) {
        // Spreads the seeds over both signs: 0 gives -3000000 and 999 gives 4911081.
        Deal deal = DealOnOrigin(*store, theme, seats, seed * 7919 - 3000000);
        // One deal is four lines: create, close, start, then the deal text. Both readers count on
        // this, so the JSON must stay on one line.
        for (const auto& root : deal.roots) out << Vesko::Data::WriteState(root) << "\n";
        out << DealText(*deal.game) << "\n";
      }
  } else {
    std::ifstream input(std::getenv("VESKO_DEAL_IN"));
    std::vector<std::string> roots(3);
    std::string recorded;
    // recorded is read only to step over it; the comparison is made in the parent process.
    while (std::getline(input, roots[0]) && std::getline(input, roots[1]) && std::getline(input, roots[2]) &&
           std::getline(input, recorded)) {
      auto game = Replay(*store, roots);
      // Writes a line even for an unreadable deal, which keeps the two files in step.
      out << (game ? DealText(*game) : std::string("unreadable")) << "\n";
    }
  }
}

TEST_F(StartGame, DealsAreIdenticalOnTwoDevices) {
  // Keeps a child process from starting children of its own.
  if (std::getenv("VESKO_DEAL_ROLE")) GTEST_SKIP();
  char self[4096] = {};
  // readlink adds no terminator. The zeroed buffer and the byte held back supply one.
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
  const std::string dir = Testing::NewTempSubdir("deal-devices");
  // The filter must match the fixture and test name above; otherwise the children write nothing
  // and the count at the end fails.
  const std::string run = std::string(self) + " --gtest_filter=StartGame.DealDeviceRole > /dev/null 2>&1";
  auto file = [&](const std::string& device, int seats) { return dir + "/" + device + std::to_string(seats) + ".txt"; };
  // Every origin process writes its actions and deals, then the peers replay them.
  std::string origins = "(", mirrors = "(";
  for (int n = 3; n <= 6; ++n) {
    origins += "VESKO_DEAL_ROLE=origin VESKO_DEAL_SEATS=" + std::to_string(n) + " VESKO_DEAL_OUT=" + file("origin", n) +
               " " + run + " & ";
    mirrors += "VESKO_DEAL_ROLE=mirror VESKO_DEAL_SEATS=" + std::to_string(n) + " VESKO_DEAL_IN=" + file("origin", n) +
               " VESKO_DEAL_OUT=" + file("mirror", n) + " " + run + " & ";
  }
  // The peers read the origins' files, so all origins must be done first. A plain wait returns 0
  // whatever the children returned; their failures show up in the file comparison instead.
  ASSERT_EQ(std::system((origins + "wait)").c_str()), 0);
  ASSERT_EQ(std::system((mirrors + "wait)").c_str()), 0);
  std::size_t deals = 0;
  for (int n = 3; n <= 6; ++n) {
    std::ifstream origin(file("origin", n)), mirror(file("mirror", n));
    std::string line, expected, got;
    // The loop head and the two reads below it skip the three action lines; the fourth holds the
    // expected deal.
    while (std::getline(origin, line)) {
      std::getline(origin, line);
      std::getline(origin, line);
      ASSERT_TRUE(std::getline(origin, expected));
      ASSERT_TRUE(std::getline(mirror, got)) << "the peer stopped after " << deals << " deals";
      ASSERT_EQ(got, expected) << "seats " << n << ", deal " << deals;
      ++deals;
    }
  }
  // Guards against an empty origin file, which would skip the loop without an error. Two themes
  // with 1,000 seeds each would make 2 * 4 * 1000 = 8000 deals.
  EXPECT_EQ(deals, themes.size() * 4 * static_cast<std::size_t>(Testing::SweepSize(1000)));
}

}  // namespace
