#pragma once
// One deduction rule of a computer strategy: a logical consequence of the
// game's rules that turns a sheet's knowledge into more knowledge. One
// instance serves every seat of every match that uses the strategy, so a
// rule keeps nothing between calls.

#include <memory>
#include <vector>

namespace Vesko::AI {

class AIViriSheet;
class ViriSheetChange;

using ViriSheetChangeList = std::vector<std::unique_ptr<ViriSheetChange>>;

class IDeductionStrategy {
public:
  virtual ~IDeductionStrategy() = default;
  // Adds to the sheet's has and lack sets (never removes); true when it
  // added at least one card. With a list, one record per deduction step is
  // appended in the order the steps happen; without one it deduces the same.
  virtual bool Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const = 0;
  // The class name; also the rule name in its change records.
  virtual const char* StrategyId() const = 0;
};

}  // namespace Vesko::AI
