#pragma once
// Builds a strategy from a content record: its deduction rules, analysis
// components and pickers. Each enum member names the class of the same name,
// and each component's parameter texts are converted to its constructor's
// parameter types (culture-independent: int as an optionally signed decimal,
// float with a point and an optional exponent).
//
// Per component kind a static table maps class names to factories; the
// registry of a kind pairs every enum member with the factory of its name
// and fails with "Couldn't find <member>. Found: <classes>" when one is
// missing. A parameter that does not convert, or a parameter count that
// does not match, fails the whole build: a strategy is either complete or
// not made.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/AIEnums.h"

namespace Vesko::DataStore {
class AIConfig;
}

namespace Vesko::AI {

class AIStrategy;
class IDeductionStrategy;

class AIComponentFactory {
public:
  // The whole strategy, named after the record. Null on failure, with the
  // reason in error ("<family column>: <component>: <why>") and, when asked
  // for, the family column that failed in failedField.
  static std::shared_ptr<AIStrategy> Build(const DataStore::AIConfig& config, std::string& error,
                                           std::string* failedField = nullptr);

  // The rule of a member; null for a value that names none.
  static std::shared_ptr<const IDeductionStrategy> CreateDeductionStrategy(DataStore::EAIDeductionStrategy rule);

  // The checks of every kind's registry (each enum member has a factory);
  // empty when all are complete, else the first failure message.
  static std::string CheckRegistries();

  // Culture-independent conversions of one parameter text.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);

  // "Couldn't find <member>. Found: <c1>, <c2>" for the first member of
  // memberNames without a class of that name; empty when none is missing.
  static std::string FindMissingClass(const std::vector<std::string>& memberNames,
                                      const std::vector<std::string>& classNames);
};

}  // namespace Vesko::AI
