#pragma once
// The one step most rules end in: add what is new to a hand and record it;
// and the card-set words of the rules that treat every card at once.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/ai/AIViriSheet.h"
#include "game/ai/ViriSheetChange.h"

namespace Vesko::AI::DeductionStrategies {

// The rules that work on every card at once keep a word per hand; hand sets
// are 32-bit masks.
constexpr int kMaxRuleHands = 32;

inline std::uint64_t Bits(Data::GameCardSet cards) { return static_cast<std::uint64_t>(cards.Value()); }
inline Data::GameCardSet Cards(std::uint64_t bits) { return Data::GameCardSet(static_cast<std::int64_t>(bits)); }
// The deck's cards 0 .. NumCards - 1.
inline std::uint64_t DeckBits(const AIViriSheet& viriSheet) {
  const int cards = viriSheet.NumCards();
  return cards >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << cards) - 1;
}

// Adds fresh to the seat's lacks (or has) with one record; false when fresh is empty.
inline bool AddPlayerLacks(AIViriSheet::HandInfo& hand, int seat, Data::GameCardSet fresh, std::string_view strategy,
                           ViriSheetChangeList* changes) {
  if (fresh.Empty()) return false;
  hand.AddLack(fresh);
  if (changes) changes->push_back(std::make_unique<ViriSheetPlayerLacksChange>(std::string(strategy), seat, fresh));
  return true;
}

inline bool AddPlayerHas(AIViriSheet::HandInfo& hand, int seat, Data::GameCardSet fresh, std::string_view strategy,
                         ViriSheetChangeList* changes) {
  if (fresh.Empty()) return false;
  hand.AddHas(fresh);
  if (changes) changes->push_back(std::make_unique<ViriSheetPlayerHasChange>(std::string(strategy), seat, fresh));
  return true;
}

inline bool AddEnvelopeLacks(AIViriSheet::HandInfo& envelope, Data::GameCardSet fresh, std::string_view strategy,
                             ViriSheetChangeList* changes) {
  if (fresh.Empty()) return false;
  envelope.AddLack(fresh);
  if (changes) changes->push_back(std::make_unique<ViriSheetEnvelopeLacksChange>(std::string(strategy), fresh));
  return true;
}

}  // namespace Vesko::AI::DeductionStrategies
