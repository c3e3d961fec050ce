#pragma once
// The one step most rules end in: add what is new to a hand and record it.

#include <memory>
#include <string>
#include <string_view>

#include "game/ai/AIViriSheet.h"
#include "game/ai/ViriSheetChange.h"

namespace Vesko::AI::DeductionStrategies {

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
