#pragma once
// The analysis stages a strategy runs after deduction, in this order:
// reachability, outcome probabilities, utilities, suggestion scores. Each
// multiplies its factors into the sheet's analysis; like the rules, one
// instance serves every seat and keeps no knowledge between calls.

#include "game/state/EGameMode.h"

namespace Vesko::AI {

class AIViriSheet;

class IReachabilityEstimator {
public:
  virtual ~IReachabilityEstimator() = default;
  virtual void Estimate(AIViriSheet& viriSheet) const = 0;
};

class IOutcomeEstimator {
public:
  virtual ~IOutcomeEstimator() = default;
  virtual void Estimate(AIViriSheet& viriSheet) const = 0;
};

class IUtilityEvaluator {
public:
  virtual ~IUtilityEvaluator() = default;
  virtual void Evaluate(AIViriSheet& viriSheet) const = 0;
};

class ISuggestionEvaluator {
public:
  virtual ~ISuggestionEvaluator() = default;
  // The match's mode is the only thing beyond the sheet a score may depend on.
  virtual void Evaluate(Data::EGameMode gameMode, AIViriSheet& viriSheet) const = 0;
};

}  // namespace Vesko::AI
