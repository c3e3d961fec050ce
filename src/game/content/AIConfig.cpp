/*
 * Connects a strategy's fields to content import and to stored JSON, and gives the strategy its
 * id. _DescribeFields maps each component family to one import column through a shared helper,
 * while Reflect lists the name, the enum arrays and the call texts under the same field names. A
 * new family has to be added in both functions, or it is lost on one of the two routes.
 */
#include "game/content/AIConfig.h"

namespace Vesko::DataStore {

using namespace Qzt::DataStore;

// Name has to be filled before this runs, as the id passed in is ignored.
void AIConfig::Init(const std::string&) {
  UniqueId = Name;
  // The view keeps a raw pointer to this object, so a shared copy of it must not be used after the
  // configuration is gone. It is null until Init has run. It reads the arrays on each call, so
  // later changes to them show through.
  AIDeductionStrategy = std::make_shared<DeductionStrategy>(this);
}

void AIConfig::Reflect(Engine::Json::Archive& a) {
  MetadataMultidimensionalArrays::Reflect(a);
  // The parameter tables travel in m_ArrayData.
  a("Name", Name);
  a("DeductionStrategies", DeductionStrategies);
  a("DeductionStrategiesStrings", DeductionStrategiesStrings);
  a("UtilityEvaluators", UtilityEvaluators);
  a("UtilityEvaluatorsStrings", UtilityEvaluatorsStrings);
  a("OutcomeEstimators", OutcomeEstimators);
  a("OutcomeEstimatorsStrings", OutcomeEstimatorsStrings);
  a("ReachabilityEstimators", ReachabilityEstimators);
  a("ReachabilityEstimatorsStrings", ReachabilityEstimatorsStrings);
  a("SuggestionEvaluators", SuggestionEvaluators);
  a("SuggestionEvaluatorsStrings", SuggestionEvaluatorsStrings);
  a("ResponsePicker", ResponsePicker);
  a("ResponsePickerStrings", ResponsePickerStrings);
  a("SuggestionPicker", SuggestionPicker);
  a("SuggestionPickerStrings", SuggestionPickerStrings);
  a("LocationPicker", LocationPicker);
  a("LocationPickerStrings", LocationPickerStrings);
  a("AccusationAnalysis", AccusationAnalysis);
  a("AccusationAnalysisStrings", AccusationAnalysisStrings);
}

void AIConfig::_DescribeFields(ImportFieldTable& fields) {
  using Portion = MethodImportAttribute::EMethodPortion;
  // Each family is one content column of calls: the name portion fills the
  // enum array, the parameter portion the parameters table.
  const auto family = [&fields](const std::string& column, auto& names, ParameterTable& parameters,
                                std::vector<std::string>& strings) {
    // For ResponsePicker this adds three fields: ResponsePicker, ResponsePickerParameters and
    // ResponsePickerStrings. The last two pass the column name along because their own names
    // differ from the column they read.
    fields.Add(column, names, {MakeAttribute<MethodImportAttribute>(Portion::Name)});
    fields.Add(column + "Parameters", parameters, {MakeAttribute<MethodImportAttribute>(Portion::Parameters, column)});
    fields.Add(column + "Strings", strings, {MakeAttribute<SimpleImportAttribute>(false, column)});
  };
  fields.Add("Name", Name, {MakeAttribute<SimpleImportAttribute>(), MakeAttribute<NameOverrideAttribute>()});
  family("DeductionStrategies", DeductionStrategies, DeductionStrategiesParameters, DeductionStrategiesStrings);
  family("UtilityEvaluators", UtilityEvaluators, UtilityEvaluatorsParameters, UtilityEvaluatorsStrings);
  family("OutcomeEstimators", OutcomeEstimators, OutcomeEstimatorsParameters, OutcomeEstimatorsStrings);
  family("ReachabilityEstimators", ReachabilityEstimators, ReachabilityEstimatorsParameters,
         ReachabilityEstimatorsStrings);
  family("SuggestionEvaluators", SuggestionEvaluators, SuggestionEvaluatorsParameters, SuggestionEvaluatorsStrings);
  family("ResponsePicker", ResponsePicker, ResponsePickerParameters, ResponsePickerStrings);
  family("SuggestionPicker", SuggestionPicker, SuggestionPickerParameters, SuggestionPickerStrings);
  family("LocationPicker", LocationPicker, LocationPickerParameters, LocationPickerStrings);
  family("AccusationAnalysis", AccusationAnalysis, AccusationAnalysisParameters, AccusationAnalysisStrings);
}

}  // namespace Vesko::DataStore
