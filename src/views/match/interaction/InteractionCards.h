#pragma once
// The cards an interaction view shows for a card set, in bit order. A
// negative set (every bit set: the reply that stands for an answer still
// being chosen) holds no card to show.

#include <vector>

#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"

namespace Vesko::View {

inline std::vector<Data::GameCardId> CardsToShow(Data::GameCardSet set) {
  std::vector<Data::GameCardId> cards;
  if (set.Value() < 0) return cards;
  for (const std::int64_t card : set.Unpack()) cards.emplace_back(card);
  return cards;
}

}  // namespace Vesko::View
