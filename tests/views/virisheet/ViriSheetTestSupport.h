#pragma once
// The viri sheet's test tree (ViriSheetTestTree.h) and a match over the
// built content with a full deck dealt to its seats.

#include <string>

#include "game/utils/UPlayersTestSupport.h"
#include "tests/views/virisheet/ViriSheetTestTree.h"

namespace ViriSheetTesting {

// Seats "s0" .. "s<n-1>" in play order first, second, ...; the full deck
// dealt round the table; each seat's suspect is the deck's suspect of its
// index.
struct SheetMatch {
  explicit SheetMatch(int players, const std::string& localPlayerId = "s0");
  UPlayersTesting::Match match;
};

}  // namespace ViriSheetTesting
