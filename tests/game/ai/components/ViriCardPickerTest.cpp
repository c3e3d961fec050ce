// The viri-card choices of a computer seat.

#include <set>

#include "../../board/BoardTestSupport.h"
#include "ComponentTestSupport.h"
#include "game/ai/components/LocationDesire.h"
#include "game/ai/components/ViriCardPicker.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/logic/GameContext.h"

namespace {

using namespace ComponentTesting;
using Vesko::AI::ViriCardPicker;
using Vesko::Logic::GameContext;

class ViriCardPickerTest : public ComponentTest {
protected:
  std::shared_ptr<GameData> game = FourSeats();
  // Seat 1 holds 1, 7, 15, 16, 17.
  std::shared_ptr<AIViriSheet> sheet = SheetOf(*game, 1);
  // Shared by all calls within a test; the card a seat has revealed is remembered on the sheet, as
  // ViriCardRevealsSet shows.
  ViriCardPicker picker;
};

TEST_F(ViriCardPickerTest, TheFirstRevealPrefersACardAlreadyShownAndIsReusedAfterwards) {
  sheet->GiveResponse("p0", Cards({16}));
  sheet->GiveResponse("p2", Cards({16}));
  for (int seed = 1; seed <= 20; ++seed) {
    // The first pick records its reveal on the sheet, so each seed gets its own copy. On a shared
    // sheet, seeds after the first would test only the reuse.
    auto s = std::make_shared<AIViriSheet>(*sheet);
    SeededRandom rng(seed);
    EXPECT_EQ(picker.PickHandCard(rng, *s, nullptr), Card(16));
    for (int again = 0; again < 5; ++again) EXPECT_EQ(picker.PickHandCard(rng, *s, nullptr), Card(16));
    // Six calls leave one entry: reusing a card adds nothing to the set.
    EXPECT_EQ(s->ViriCardRevealsSet(), Cards({16}));
  }
}

TEST_F(ViriCardPickerTest, ASeatThatShowedNothingRevealsOneOfItsOwnCardsAndKeepsIt) {
  std::set<std::int64_t> first;
  for (int seed = 1; seed <= 40; ++seed) {
    // A fresh sheet without any GiveResponse, so no card is preferred and the seed decides.
    auto s = SheetOf(*game, 1);
    SeededRandom rng(seed);
    const GameCardId card = picker.PickHandCard(rng, *s, nullptr);
    EXPECT_TRUE(Cards({1, 7, 15, 16, 17}).Contains(card));
    // The generator may have moved on since the first call, so the same card has to come from the
    // sheet and not from a repeated draw.
    EXPECT_EQ(picker.PickHandCard(rng, *s, nullptr), card);
    first.insert(card.Value());
  }
  // Guards against a picker that passes the checks above by naming one fixed card.
  EXPECT_GT(first.size(), 1u);
}

TEST_F(ViriCardPickerTest, PickCardNamesWhatThePlayerHasSeenFromThisSeatFirst) {
  const GameCardSet weapons = Cards({6, 7, 8, 9, 10, 11});
  sheet->GiveResponse("p0", Cards({7}));
  // Unknown weapons are left: one of them (7 is the seat's own, so known).
  for (int seed = 1; seed <= 30; ++seed) {
    SeededRandom rng(seed);
    const GameCardId card = picker.PickCard("p0", rng, *sheet, weapons);
    EXPECT_TRUE(sheet->GetUnknownCards().Intersection(weapons).Contains(card)) << seed;
  }
  // Every weapon known: the one shown to p0.
  for (int card : {6, 8, 9, 10, 11}) sheet->GetHand(0).AddHas(Card(card));
  // Seat 0 now has five weapons and the owner holds 7, so no weapon is unknown and the choice
  // falls back to what p0 was shown.
  for (int seed = 1; seed <= 30; ++seed) {
    SeededRandom rng(seed);
    EXPECT_EQ(picker.PickCard("p0", rng, *sheet, weapons), Card(7));
  }
  // And for someone it showed nothing: any weapon.
  SeededRandom rng(2);
  // With neither an unknown weapon nor one shown to p3, only membership in the asked set is
  // promised.
  EXPECT_TRUE(weapons.Contains(picker.PickCard("p3", rng, *sheet, weapons)));
}

TEST_F(ViriCardPickerTest, PickPlayerChoosesTheSeatWithTheFewestKnownCards) {
  // Seat 1 (the owner) knows its own 5; seat 0 two, seat 3 none, seat 2 none: the first of those.
  sheet->GetHand(0).AddHas(Cards({0, 6}));
  SeededRandom rng(1), reference(1);
  // Known cards per seat are 2, 5, 0 and 0; the tie between seats 2 and 3 goes to the lower one,
  // without a draw.
  EXPECT_EQ(picker.PickPlayer(rng, *sheet), "p2");
  EXPECT_EQ(rng.NextDouble(), reference.NextDouble());
}

TEST_F(ViriCardPickerTest, PickLocationNeverChoosesTheLeastDesiredRoom) {
  const auto& content = BoardTesting::BuiltContent();
  // The deleter does nothing because the content is only borrowed here; a default deleter would
  // destroy an object this pointer does not own.
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store(&content, [](const auto*) {});
  const auto theme = content.GetThemeById("Harrowmere");
  ASSERT_TRUE(theme);
  std::vector<std::string> suspects;
  for (const auto& suspect : content.GetSuspectsForTheme("Harrowmere")) suspects.push_back(suspect->UniqueId);
  // Keeps three suspects for the deck, which is then dealt to a match of three seats.
  suspects.resize(3);
  auto deck = GameCardDeck::Create(content, "Harrowmere", suspects);
  ASSERT_TRUE(deck);
  auto match = Match({Cards({0}), Cards({1}), Cards({2})}, deck);
  match->ACTION_SetBoardId(theme->BoardId);
  auto s = SheetOf(*match, 0);
  // Rooms desired in deck order: the last room card is the least desired.
  const auto* rooms = deck->GetCategory(Vesko::DataStore::ECardCategory::Room);
  ASSERT_TRUE(rooms);
  for (auto& entry : s->Suggestions()) {
    // The room card's bit index less the category offset is its place among the rooms. With an
    // offset of 9, card 11 would be room 2 and score 98.
    const int room = GameCardSet::BitIndex(entry.Suggestion.Intersection(rooms->CardSet).Value()) - rooms->Offset;
    entry.Score = 100.0f - static_cast<float>(room);
  }
  GameContext context(match, store);
  const auto board = content.GetGameBoardById(theme->BoardId);
  ASSERT_TRUE(board);
  const auto desired = Vesko::AI::GetLocationsSortedByDesire(*s, *board, context);
  // With three or more rooms, leaving out the last still leaves a real choice.
  ASSERT_GE(desired.size(), 3u);
  // Rooms are compared by address, so the ranking and the lookup below both use the same board
  // object.
  std::set<const Vesko::GameBoard::Location*> picked;
  for (int seed = 1; seed <= 200; ++seed) {
    SeededRandom rng(seed);
    const auto square = picker.PickLocation("p0", rng, *s, context);
    // The picker answers with a square; it has to lie in a room, or the lookup gives null and the
    // test stops.
    const auto* room = board->GetBoardLocation(square);
    ASSERT_TRUE(room) << square.ToString();
    EXPECT_NE(room, desired.back().first);
    picked.insert(room);
  }
  // Over 200 seeds every other room must turn up, so a picker that settles on the most desired
  // room fails too.
  EXPECT_EQ(picked.size(), desired.size() - 1);
}

}  // namespace
