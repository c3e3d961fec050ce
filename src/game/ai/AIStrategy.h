#pragma once
// One computer difficulty as the components its content record names. Shared
// by every seat that uses it, in every match of the process.
//
// AIComponentFactory builds it from the record; a record that lists no
// analysis gives the deduction-only strategy: sound knowledge, no preferences.

#include <memory>
#include <string>
#include <vector>

#include "game/ai/AIAnalysisComponents.h"
#include "game/ai/IDeductionStrategy.h"
#include "game/ai/components/AIDecisionComponents.h"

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
  // The first entry of each content list; null when the record lists none.
  // The suggestion picker remembers its last key-question choice, so it is
  // the one component a seat's decision changes.
  std::shared_ptr<ISuggestionPicker> SuggestionPicker;
  std::shared_ptr<const IResponsePicker> ResponsePicker;
  std::shared_ptr<const ILocationPicker> LocationPicker;
  std::shared_ptr<const IAccusationAnalysis> AccusationAnalysis;
  // Always a ViriCardPicker: content cannot choose it.
  std::shared_ptr<const IViriCardPicker> ViriCardPicker;
};

}  // namespace Vesko::AI
