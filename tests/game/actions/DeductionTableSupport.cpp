/*
 * Builds a match in a known state for tests by running the real start action and then overwriting
 * what it dealt. The start has to come first, since the card lookups read the deck from the match.
 * Solution, hands, notes and sheets follow in that order, each resting on the one before.
 */
#include "DeductionTableSupport.h"

#include <gtest/gtest.h>

#include "game/actions/ActionStartGame.h"
#include "game/ai/AIViriSheet.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"

namespace ReplayTesting {

using namespace Vesko;
using Data::GameCardSet;

namespace {

// A negative index is added to the category's size, so -1 among 6 cards reads position 5; an index
// outside the category throws from at().
GameCardSet CardOf(const Data::GameData& g, DataStore::ECardCategory category, int i) {
  const auto cards = g.CardDeck()->GetCategory(category)->CardSet.Unpack();
  return GameCardSet(cards.at(static_cast<std::size_t>(i < 0 ? static_cast<int>(cards.size()) + i : i)));
}

}  // namespace

DealtTable::DealtTable(int seats, Data::EGameMode mode, const std::vector<Give>& given)
    : gameData(NewMatch(seats, mode)), store(Content()) {
  Action::ActionStartGame start;
  start.Do(*gameData, *store, true);
  std::vector<std::int32_t> order;
  for (int i = 0; i < seats; ++i) order.push_back(i);
  EXPECT_TRUE(gameData->ACTION_SetPlayOrder(order));
  EXPECT_TRUE(gameData->ACTION_SetCurrentPlayOrderIndex(0));

  const GameCardSet solution = CardOf(*gameData, DataStore::ECardCategory::Suspect, -1)
                                   .Add(CardOf(*gameData, DataStore::ECardCategory::Weapon, -1))
                                   .Add(CardOf(*gameData, DataStore::ECardCategory::Room, -1));
  gameData->ACTION_SetSolution(solution);
  std::vector<GameCardSet> hands(static_cast<std::size_t>(seats));
  int next = 0;
  for (const std::int64_t card : gameData->CardDeck()->CardSet().Subtract(solution).Unpack()) {
    int seat = -1;
    // Without a break, the last matching entry wins. An entry naming a solution card has no
    // effect, as those cards were already subtracted.
    for (const Give& give : given)
      if (CardOf(*gameData, give.category, give.index).Value() == card) seat = give.seat;
    // Only cards not given advance the round robin, so hands can differ in size: 7 cards for 3
    // seats, one given to seat 0, end as 3, 2 and 2.
    if (seat < 0) seat = next++ % seats;
    hands[static_cast<std::size_t>(seat)] = hands[static_cast<std::size_t>(seat)].Add(GameCardSet(card));
  }
  // Every seat's notes and sheet take the sizes of all hands, so the counts must be complete
  // before the first is made.
  std::vector<int> counts;
  for (const auto& hand : hands) counts.push_back(hand.GetNumCards());
  for (int i = 0; i < seats; ++i) {
    auto& seat = Seat(i);
    seat.ACTION_SetCardHand(hands[static_cast<std::size_t>(i)]);
    seat.ACTION_SetViriSheetAssistedNotes(
        std::make_shared<Data::ViriSheetNotes>(Data::ViriSheetNotes::Create(*gameData, seat.PlayerId(), counts)));
    // Reads the hand back from the seat, so it must follow ACTION_SetCardHand.
    seat.ACTION_SetViriSheet(AI::AIViriSheet::Create(*gameData, seat.PlayerId(), seat.CardHand(), counts));
  }
}

Data::PlayerData& DealtTable::Seat(int index) const { return *gameData->GetPlayerByIndex(index); }
const std::string& DealtTable::Id(int index) const { return Seat(index).PlayerId(); }
GameCardSet DealtTable::Suspect(int i) const { return CardOf(*gameData, DataStore::ECardCategory::Suspect, i); }
GameCardSet DealtTable::Weapon(int i) const { return CardOf(*gameData, DataStore::ECardCategory::Weapon, i); }
GameCardSet DealtTable::Room(int i) const { return CardOf(*gameData, DataStore::ECardCategory::Room, i); }

}  // namespace ReplayTesting
