#pragma once
// Helpers of the interaction views: the cards to show for a card set and
// whether a seat is this device's own.

#include <string>
#include <vector>

#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

// In bit order. A negative set (every bit set: the reply that stands for an
// answer still being chosen) holds no card to show.
inline std::vector<Data::GameCardId> CardsToShow(Data::GameCardSet set) {
  std::vector<Data::GameCardId> cards;
  if (set.Value() < 0) return cards;
  for (const std::int64_t card : set.Unpack()) cards.emplace_back(card);
  return cards;
}

// Whether the seat is this device's local player.
bool IsLocalPlayer(const Logic::GameContext& context, const std::string& playerId);

}  // namespace Vesko::View
