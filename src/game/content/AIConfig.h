#pragma once
// One computer strategy: per component family of the AI pipeline, which
// components to build (the enum array) and with which parameter texts (the
// parameters array, entry i for component i). The parameter tables are
// arrays of arrays, kept in their preserved JSON form when stored.

#include <memory>
#include <string>
#include <vector>

#include "core/datastore/MetadataMultidimensionalArrays.h"
#include "game/content/AIEnums.h"
#include "game/content/IEvaluable.h"

namespace Vesko::DataStore {

class AIConfig;

// The deduction family of a configuration seen as an evaluable list.
class DeductionStrategy : public IEvaluable<EAIDeductionStrategy> {
public:
  explicit DeductionStrategy(const AIConfig* cfg) : m_Cfg(cfg) {}
  const std::vector<EAIDeductionStrategy>& GetConditions() const override;
  const std::vector<std::string>& GetConditionStrings() const override;
  const std::vector<std::vector<std::string>>& GetParameters() const override;

private:
  const AIConfig* m_Cfg;
};

class AIConfig : public Qzt::DataStore::MetadataMultidimensionalArrays {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AIConfig, Vesko")

  using ParameterTable = std::vector<std::vector<std::string>>;

  AIConfig() = default;
  // The view points at its owner: a copy would point at the original.
  AIConfig(const AIConfig&) = delete;
  AIConfig& operator=(const AIConfig&) = delete;

  // An EAIStrategy member name.
  std::string Name;
  std::vector<EAIDeductionStrategy> DeductionStrategies;
  ParameterTable DeductionStrategiesParameters;
  std::vector<std::string> DeductionStrategiesStrings;
  std::vector<EAIUtilityEvaluator> UtilityEvaluators;
  ParameterTable UtilityEvaluatorsParameters;
  std::vector<std::string> UtilityEvaluatorsStrings;
  std::vector<EAIOutcomeEstimator> OutcomeEstimators;
  ParameterTable OutcomeEstimatorsParameters;
  std::vector<std::string> OutcomeEstimatorsStrings;
  std::vector<EAIReachabilityEstimator> ReachabilityEstimators;
  ParameterTable ReachabilityEstimatorsParameters;
  std::vector<std::string> ReachabilityEstimatorsStrings;
  std::vector<EAISuggestionEvaluator> SuggestionEvaluators;
  ParameterTable SuggestionEvaluatorsParameters;
  std::vector<std::string> SuggestionEvaluatorsStrings;
  // The AI uses the first entry of these four families.
  std::vector<EAIResponsePicker> ResponsePicker;
  ParameterTable ResponsePickerParameters;
  std::vector<std::string> ResponsePickerStrings;
  std::vector<EAISuggestionPicker> SuggestionPicker;
  ParameterTable SuggestionPickerParameters;
  std::vector<std::string> SuggestionPickerStrings;
  std::vector<EAILocationPicker> LocationPicker;
  ParameterTable LocationPickerParameters;
  std::vector<std::string> LocationPickerStrings;
  std::vector<EAIAccusationAnalysis> AccusationAnalysis;
  ParameterTable AccusationAnalysisParameters;
  std::vector<std::string> AccusationAnalysisStrings;
  // Made by Init, not stored.
  std::shared_ptr<DeductionStrategy> AIDeductionStrategy;

  void Init(const std::string& uniqueId) override;
  void Reflect(Engine::Json::Archive& a) override;

protected:
  void _DescribeFields(Qzt::DataStore::ImportFieldTable& fields) override;
};

inline const std::vector<EAIDeductionStrategy>& DeductionStrategy::GetConditions() const {
  return m_Cfg->DeductionStrategies;
}
inline const std::vector<std::string>& DeductionStrategy::GetConditionStrings() const {
  return m_Cfg->DeductionStrategiesStrings;
}
inline const std::vector<std::vector<std::string>>& DeductionStrategy::GetParameters() const {
  return m_Cfg->DeductionStrategiesParameters;
}

}  // namespace Vesko::DataStore
