#pragma once
// The registry of task rules: a fixed table from class name to the kinds of
// its constructor's parameters and a factory. A task names its rule by the
// class name without the "CaseFileTaskEvaluator" suffix; records with the
// same method and parameters share one evaluator. The content build checks
// task records against the same table, so content that builds also starts.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "game/content/ECardCategory.h"

namespace Vesko::DataStore {
class CaseFileTask;
}

namespace Vesko {

class CaseFileTaskEvaluator;

class CaseFileTaskEvaluators {
public:
  static constexpr const char* kLogChannel = "CaseFileTaskEvaluators";
  static constexpr const char* kSuffix = "CaseFileTaskEvaluator";

  // Int: invariant decimal; Text: as it is; Category: an ECardCategory
  // member name (exact case) or its number; CategoryText: "any" in any case
  // or a Category.
  enum class EParameterType { Int, Text, Category, CategoryText };
  using Value = std::variant<int, std::string, DataStore::ECardCategory>;
  using Factory = std::function<std::unique_ptr<CaseFileTaskEvaluator>(const std::vector<Value>&)>;

  struct EvaluatorType {
    std::string ClassName;      // "EnterRoomsCaseFileTaskEvaluator"
    std::string FullClassName;  // with its namespace
    std::vector<EParameterType> Parameters;
    Factory Create;
  };

  using EvaluatorMap = std::map<std::string, std::unique_ptr<CaseFileTaskEvaluator>>;

  // Every evaluator class of the game, base excluded.
  static const std::vector<EvaluatorType>& Types();
  // Each method name's class (first candidate whose name is the method plus
  // the suffix). Throws std::runtime_error "Couldn't find <name><suffix>.
  // Found: <candidates>" for a name without one.
  static std::map<std::string, const EvaluatorType*> FindEvaluatorTypes(const std::vector<std::string>& methodNames);
  // One evaluator per distinct FullMethodName. Throws std::runtime_error
  // naming the first record that does not build (after logging why).
  static EvaluatorMap FindEvaluatorsWithParameters(
      const std::vector<std::shared_ptr<DataStore::CaseFileTask>>& tasks);
  // Throws std::invalid_argument for a text that does not convert.
  static Value _ConvertObjectToType(const std::string& parameter, EParameterType type);
  // Why a method with these parameters cannot be built; empty when it can.
  static std::string CheckMethod(const std::string& method, const std::vector<std::string>& parameters);
};

}  // namespace Vesko
