#pragma once
// The analysis stages a strategy runs after deduction, in this order:
// reachability, outcome probabilities, utilities, suggestion scores. Each
// multiplies its factors into the sheet's analysis; like the rules, one
// instance serves every seat and keeps no knowledge between calls.

namespace Vesko::Data {
class GameData;
}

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
  virtual void Evaluate(const Data::GameData& gameData, AIViriSheet& viriSheet) const = 0;
};

}  // namespace Vesko::AI
