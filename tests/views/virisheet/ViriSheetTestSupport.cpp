#include "tests/views/virisheet/ViriSheetTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"

namespace ViriSheetTesting {

SheetMatch::SheetMatch(int players, const std::string& localPlayerId)
    : match(
          [players] {
            std::vector<UPlayersTesting::Seat> seats;
            for (int i = 0; i < players; ++i) seats.push_back({"s" + std::to_string(i), Vesko::Data::EPlayerType::Human, "", ""});
            return seats;
          }(),
          localPlayerId) {
  const auto* store = match.context.GetDataStore();
  std::vector<std::string> suspects;
  for (const auto& card : store->GetCategoryCards(Vesko::DataStore::ECardCategory::Suspect))
    if (suspects.size() < 6) suspects.push_back(card->UniqueId);
  auto deck = Vesko::Data::GameCardDeck::Create(*store, "Harrowmere", suspects);
  EXPECT_NE(deck, nullptr);
  if (!deck) return;
  match.gameData->ACTION_SetCardDeck(deck);
  std::vector<std::int32_t> order;
  for (int i = 0; i < players; ++i) order.push_back(i);
  match.gameData->ACTION_SetPlayOrder(order);
  // The first card of each category in the envelope; the others dealt
  // round the table.
  std::int64_t envelope = 0;
  for (const auto& category : deck->Categories()) envelope |= std::int64_t{1} << category.Offset;
  std::vector<std::int64_t> hands(static_cast<std::size_t>(players), 0);
  int dealt = 0;
  for (int card = 0; card < deck->NumCards(); ++card)
    if ((envelope & (std::int64_t{1} << card)) == 0)
      hands[static_cast<std::size_t>(dealt++ % players)] |= std::int64_t{1} << card;
  for (int i = 0; i < players; ++i) {
    auto& player = match.Player("s" + std::to_string(i));
    player.ACTION_SetCardHand(Vesko::Data::GameCardSet(hands[static_cast<std::size_t>(i)]));
    player.ACTION_SetSuspectId(suspects[static_cast<std::size_t>(i)], std::nullopt);
  }
}

}  // namespace ViriSheetTesting
