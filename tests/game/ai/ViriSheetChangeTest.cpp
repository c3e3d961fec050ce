// The one-line texts of the deduction change records, with the card names
// of the built content.

#include <gtest/gtest.h>

#include "AISheetTestSupport.h"
#include "game/ai/ViriSheetChange.h"
#include "game/logic/GameContext.h"
#include "game/content/Card.h"
#include "../state/ViriSheetNotesTestSupport.h"

namespace {

using namespace AISheetTesting;
using namespace Vesko::AI;

// Each test starts with a deck of the built content, a four-seat match in which seat n holds card
// n, and the sheet kept by seat 0.
class ViriSheetChangeTest : public ::testing::Test {
protected:
  void SetUp() override {
    const auto& store = NotesTesting::Store();
    deck = GameCardDeck::Create(store, "Harrowmere", store.GetSuspectIdsForTheme("Harrowmere"));
    ASSERT_NE(deck, nullptr);
    // The records below name cards up to index 11, so Name needs a deck of at least 12 cards to
    // look them all up.
    ASSERT_GE(deck->NumCards(), 12);
    // Four seats: the envelope is hand 4.
    game = Match({Cards({0}), Cards({1}), Cards({2}), Cards({3})}, deck);
    sheet = SheetOf(*game, 0);
  }
  std::string Name(int card) const { return deck->GetCardByGameCardId(NotesTesting::Store(), Card(card))->Name; }

  std::shared_ptr<const GameCardDeck> deck;
  std::shared_ptr<GameData> game;
  std::shared_ptr<AIViriSheet> sheet;
};

TEST_F(ViriSheetChangeTest, EveryRecordWritesOwnerRuleHandAndCardNames) {
  const auto* store = &NotesTesting::Store();
  // The sheet is that of seat 0, so each text opens with p0, whichever hand the record is about.
  const std::string p = "p0 - strategy:";
  struct Case {
    std::unique_ptr<ViriSheetChange> change;
    std::string text;
  };
  // Card names come out in index order, whatever order they were given in: {7, 1} is written as
  // card 1, then card 7. The two records about a single card take a mask of hands instead of one
  // hand, so bits 0 and 3 give "p[0], p[3]". Their verb stays plural even when the mask is bit 4
  // alone.
  Case cases[] = {
      {std::make_unique<ViriSheetPlayerLacksChange>("PlayerLacksCardsNotInKnownHand", 2, Cards({7, 1})),
       p + "PlayerLacksCardsNotInKnownHand - p[2] lacks " + Name(1) + ", " + Name(7)},
      {std::make_unique<ViriSheetPlayerHasChange>("PlayerHasCardsHeDoesNotLack", 1, Cards({5})),
       p + "PlayerHasCardsHeDoesNotLack - p[1] has " + Name(5)},
      {std::make_unique<ViriSheetHandHasChange>(*sheet, "CardInLastPossibleHand", 4, Cards({9})),
       p + "CardInLastPossibleHand - envelope has " + Name(9)},
      {std::make_unique<ViriSheetHandHasChange>(*sheet, "CardInLastPossibleHand", 2, Cards({9})),
       p + "CardInLastPossibleHand - p[2] has " + Name(9)},
      {std::make_unique<ViriSheetEnvelopeLacksChange>("PlayerOverlappingResponsesWithOtherPlayers3", Cards({0, 6})),
       p + "PlayerOverlappingResponsesWithOtherPlayers3 - envelope lacks " + Name(0) + ", " + Name(6)},
      {std::make_unique<ViriSheetEnvelopeHasChange>("EnvelopeMustHaveOneCardInCategory", Cards({11})),
       p + "EnvelopeMustHaveOneCardInCategory - envelope has " + Name(11)},
      {std::make_unique<ViriSheetCardLacksChange>("CardInOneHandIsNotInAnotherHand", Card(3), (1u << 0) | (1u << 3)),
       p + "CardInOneHandIsNotInAnotherHand - p[0], p[3] lack " + Name(3)},
      {std::make_unique<ViriSheetCardHasChange>("Anything", Card(3), 1u << 4),
       p + "Anything - envelope have " + Name(3)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.change->ToString(*sheet, store), c.text);

  // Through a match context, and without content (bit numbers, 1-based).
  auto shared = std::shared_ptr<const Vesko::DataStore::VeskoDataStore>(store, [](const auto*) {});
  // The context takes a shared pointer, but the store belongs to NotesTesting. The empty deleter
  // keeps the store alive when the last copy of that pointer goes.
  const Vesko::Logic::GameContext context(game, shared);
  EXPECT_EQ(cases[0].change->ToString(*sheet, context), cases[0].text);
  // Cards 1 and 7 are written as 2 and 8 here.
  EXPECT_EQ(cases[0].change->ToString(*sheet, nullptr), p + "PlayerLacksCardsNotInKnownHand - p[2] lacks 2,8");
}

}  // namespace
