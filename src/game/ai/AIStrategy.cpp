/*
 * Turns deduction rule values into rule objects and assembles strategies that hold nothing but
 * such rules. CreateDeductionOnly asks CreateDeductionStrategy for each value in turn, and that
 * picks a maker function from a table by the value's position. The table order therefore has to
 * follow the enum.
 */
#include "game/ai/AIStrategy.h"

#include <functional>

#include "core/logging/M.h"
#include "game/ai/DeductionStrategies/CardInEnvelopeMustBeOnlyOneInCategory.h"
#include "game/ai/DeductionStrategies/CardInLastPossibleHand.h"
#include "game/ai/DeductionStrategies/CardInOneHandIsNotInAnotherHand.h"
#include "game/ai/DeductionStrategies/EnvelopeMustHaveOneCardInCategory.h"
#include "game/ai/DeductionStrategies/PlayerHasCardsHeDoesNotLack.h"
#include "game/ai/DeductionStrategies/PlayerHasOnlyCardNotLackingFromResponse.h"
#include "game/ai/DeductionStrategies/PlayerLacksCardsNotInKnownHand.h"
#include "game/ai/DeductionStrategies/PlayerLacksNotRespondedToCards.h"
#include "game/ai/DeductionStrategies/PlayerOverlappingResponsesWithOtherPlayers.h"

namespace Vesko::AI {

namespace {

// Gives each rule class a function of one common type, so that plain function pointers can stand
// in the constant table.
template <class Rule>
std::shared_ptr<const IDeductionStrategy> Make() {
  return std::make_shared<Rule>();
}

using Factory = std::shared_ptr<const IDeductionStrategy> (*)();

// Indexed by EAIDeductionStrategy value; each member names the class of the same name.
constexpr Factory kDeductionFactories[] = {
    &Make<DeductionStrategies::CardInOneHandIsNotInAnotherHand>,
    &Make<DeductionStrategies::CardInLastPossibleHand>,
    &Make<DeductionStrategies::PlayerHasCardsHeDoesNotLack>,
    &Make<DeductionStrategies::PlayerLacksCardsNotInKnownHand>,
    &Make<DeductionStrategies::CardInEnvelopeMustBeOnlyOneInCategory>,
    &Make<DeductionStrategies::EnvelopeMustHaveOneCardInCategory>,
    &Make<DeductionStrategies::PlayerHasOnlyCardNotLackingFromResponse>,
    &Make<DeductionStrategies::PlayerLacksNotRespondedToCards>,
    &Make<DeductionStrategies::PlayerOverlappingResponsesWithOtherPlayers>,
};

}  // namespace

// The cast to an unsigned index lets one comparison refuse both ends: a negative value becomes
// huge, and 9 is already past the nine entries (0 to 8). Each successful call makes a new object.
std::shared_ptr<const IDeductionStrategy> AIStrategy::CreateDeductionStrategy(DataStore::EAIDeductionStrategy rule) {
  const auto index = static_cast<std::size_t>(rule);
  if (index >= std::size(kDeductionFactories)) {
    QztLogger::M::LogError("AIStrategyManager",
                           "Deduction rule " + std::to_string(static_cast<int>(rule)) + " names no rule; it is left out");
    return nullptr;
  }
  return kDeductionFactories[index]();
}

// Keeps the order of the given rules, which matters because deduction starts again from the first
// rule after each change. A value that names no rule is skipped and the rest still load. The
// analysis lists stay empty and the pickers null, so users of the result must test a picker before
// calling it.
std::shared_ptr<AIStrategy> AIStrategy::CreateDeductionOnly(const std::string& name,
                                                            const std::vector<DataStore::EAIDeductionStrategy>& rules) {
  auto strategy = std::make_shared<AIStrategy>();
  strategy->Name = name;
  for (DataStore::EAIDeductionStrategy rule : rules) {
    if (auto made = CreateDeductionStrategy(rule)) strategy->DeductionStrategies.push_back(std::move(made));
  }
  return strategy;
}

}  // namespace Vesko::AI
