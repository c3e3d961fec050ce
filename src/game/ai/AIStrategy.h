#pragma once
// One computer difficulty as the components its content record names. Shared
// by every seat that uses it, in every match of the process.
//
// Built from content so far: the deduction rules. The analysis arrays stay
// empty until the computer players' components exist, which gives every seat
// the deduction-only strategy: sound knowledge, no preferences.

#include <memory>
#include <string>
#include <vector>

#include "game/ai/AIAnalysisComponents.h"
#include "game/ai/IDeductionStrategy.h"
#include "game/content/AIEnums.h"

namespace Vesko::AI {

class AIStrategy {
public:
  std::string Name;
  // Run by the sheet's fixed-point loop in this order.
  std::vector<std::shared_ptr<const IDeductionStrategy>> DeductionStrategies;
  std::vector<std::shared_ptr<const IUtilityEvaluator>> UtilityEvaluators;
  std::vector<std::shared_ptr<const IOutcomeEstimator>> OutcomeEstimators;
  std::vector<std::shared_ptr<const IReachabilityEstimator>> ReachabilityEstimators;
  std::vector<std::shared_ptr<const ISuggestionEvaluator>> SuggestionEvaluators;

  // The rule of each member, in the given order; duplicates make separate
  // instances. A value outside the enumeration is logged and left out.
  static std::shared_ptr<AIStrategy> CreateDeductionOnly(const std::string& name,
                                                         const std::vector<DataStore::EAIDeductionStrategy>& rules);
  // Null (logged) for a value outside the enumeration.
  static std::shared_ptr<const IDeductionStrategy> CreateDeductionStrategy(DataStore::EAIDeductionStrategy rule);
};

}  // namespace Vesko::AI
