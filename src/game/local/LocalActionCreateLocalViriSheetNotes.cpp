/*
 * Builds the device's notes from the match state by gathering one hand size per seat and storing
 * the new notes in the local data, replacing what was set there.
 */
#include "game/local/LocalActionCreateLocalViriSheetNotes.h"

#include <vector>

#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"

namespace Vesko {

void LocalActionCreateLocalViriSheetNotes::Do(const DataStore::VeskoDataStore* /*dataStore*/,
                                              LocalGameData& localGameData, const Data::GameData& readonlyGameData) {
  const int seats = readonlyGameData.GetNumPlayers(true);
  std::vector<int> cardCounts;
  // A negative count cast to size_t would become an enormous reservation, hence the clamp to 0.
  cardCounts.reserve(static_cast<std::size_t>(seats > 0 ? seats : 0));
  for (int seat = 0; seat < seats; ++seat) {
    const auto player = readonlyGameData.GetPlayerByIndex(seat);
    // A seat without a player still adds a 0, so positions in cardCounts stay equal to seat
    // numbers.
    cardCounts.push_back(player ? player->CardHand().GetNumCards() : 0);
  }
  const std::string owner = localGameData.LocalPlayerId().value_or(std::string());
  localGameData.ACTION_SetLocalViriSheetNotes(
      std::make_shared<Data::ViriSheetNotes>(Data::ViriSheetNotes::Create(readonlyGameData, owner, cardCounts)));
}

}  // namespace Vesko
