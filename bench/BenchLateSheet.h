#pragma once
// A seat's knowledge sheet deep into a match, for the sheet and turn
// benchmarks: the deck dealt round robin around an envelope of each
// category's first card, then suggestions asked around the table.

#include <functional>
#include <vector>

#include "../tests/game/ai/AISheetTestSupport.h"
#include "game/utils/SeededRandom.h"

namespace BenchLateSheet {

using namespace AISheetTesting;

// Every card but each category's first, dealt round robin from seat 0.
inline std::vector<GameCardSet> RoundRobin(const GameCardDeck& deck, int seats) {
  std::vector<GameCardSet> hands(static_cast<std::size_t>(seats));
  int next = 0;
  for (const auto& category : deck.Categories()) {
    for (int i = 1; i < category.Count; ++i) {
      auto& hand = hands[static_cast<std::size_t>(next++ % seats)];
      hand = hand.Add(Card(category.Offset + i));
    }
  }
  return hands;
}

// The answer the sheet has not learned yet.
struct HeldBack {
  int answerer = 0;
  GameCardSet suggestion;
};

// turns suggestions of drawn cards, seat t % seats suggesting: the seats
// after it are asked in turn, and the sheet learns every lack and the first
// answer, with the card when the sheet's seat asked. evaluate runs first and
// after every fact. The answer of the last turn is held back and returned.
inline HeldBack AskAround(AIViriSheet& sheet, const GameCardDeck& deck, const std::vector<GameCardSet>& hands,
                          int observer, int turns, const std::function<void()>& evaluate) {
  const int seats = static_cast<int>(hands.size());
  evaluate();
  Vesko::Utils::SeededRandom rng(20261226);
  for (int turn = 0; turn < turns; ++turn) {
    const int suggester = turn % seats;
    GameCardSet suggestion;
    for (int c = 0; c < 3; ++c) {
      const auto& category = deck.Categories()[static_cast<std::size_t>(c)];
      suggestion = suggestion.Add(Card(category.Offset + rng.Next(category.Count)));
    }
    for (int step = 1; step < seats; ++step) {
      const int asked = (suggester + step) % seats;
      const GameCardSet held = suggestion.Intersection(hands[static_cast<std::size_t>(asked)]);
      if (held.Empty()) {
        sheet.GetHand(asked).AddLack(suggestion);
        evaluate();
        continue;
      }
      if (turn == turns - 1) return {asked, suggestion};
      sheet.GetHand(asked).AddResponse(suggestion);
      if (suggester == observer) sheet.GetHand(asked).AddHas(held.Lowest());
      evaluate();
      break;
    }
  }
  return {};
}

}  // namespace BenchLateSheet
