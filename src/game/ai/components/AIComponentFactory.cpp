/*
 * Turns the enum values and parameter texts of an AI configuration into the component objects of
 * an AIStrategy. A static table per component family pairs each class name with its parameter
 * count and a maker function. BuildRegistry joins a table to the enum's member names, and
 * CreateClassInstances uses the result to look up, check and build each configured entry. Build
 * runs this for the families in turn and stops at the first error, which travels upwards as text
 * and gains context at each level. CheckRegistries tests the tables against the enums without
 * building components.
 */
#include "game/ai/components/AIComponentFactory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "engine/json/EnumInfo.h"
#include "game/ai/AIStrategy.h"
#include "game/ai/DeductionStrategies/CardInEnvelopeMustBeOnlyOneInCategory.h"
#include "game/ai/DeductionStrategies/CardInLastPossibleHand.h"
#include "game/ai/DeductionStrategies/CardInOneHandIsNotInAnotherHand.h"
#include "game/ai/DeductionStrategies/EnvelopeMustHaveOneCardInCategory.h"
#include "game/ai/DeductionStrategies/PlayerHasCardsHeDoesNotLack.h"
#include "game/ai/DeductionStrategies/PlayerHasOnlyCardNotLackingFromResponse.h"
#include "game/ai/DeductionStrategies/PlayerLacksCardsNotInKnownHand.h"
#include "game/ai/DeductionStrategies/PlayerLacksNotRespondedToCards.h"
#include "game/ai/DeductionStrategies/PlayerOverlappingResponsesWithOtherPlayers.h"
#include "game/ai/components/AccusationAnalysis.h"
#include "game/ai/components/BasicOutcomeEstimator.h"
#include "game/ai/components/BasicUtilityEvaluation.h"
#include "game/ai/components/CardNumUnknownHandsOutcomeEstimator.h"
#include "game/ai/components/DefaultLocationPicker.h"
#include "game/ai/components/DefaultResponseSuggestionPicker.h"
#include "game/ai/components/DefaultSuggestionEvaluator.h"
#include "game/ai/components/PlayerResponsesOutcomeEstimator.h"
#include "game/ai/components/PrioritiseCategory.h"
#include "game/ai/components/PrioritiseEnvelope.h"
#include "game/ai/components/PrioritiseLeastUnknownCard.h"
#include "game/ai/components/PrioritiseMostUnknownCard.h"
#include "game/ai/components/ReduceAlreadyMadeSuggestionEvaluator.h"
#include "game/ai/components/RelativeHandDistanceReachabilityEstimator.h"
#include "game/ai/components/ScorePositionBasedSuggestionPicker.h"
#include "game/ai/components/SimpleSuggestionEvaluator.h"
#include "game/ai/components/ViriCardPicker.h"
#include "game/ai/components/WeightedRandomSuggestionPicker.h"
#include "game/content/AIConfig.h"

namespace Vesko::AI {

namespace {

using Parameters = std::vector<std::string>;

// [SECTION] Parameter conversion

// from_chars takes no leading plus; the content's texts may carry one.
std::string_view DropPlus(std::string_view text) {
  // Drops a single plus only, so "+5" becomes "5". The texts "+", "++5" and "+-5" stay whole and
  // are then refused by from_chars, where stripping would have turned "+-5" into a valid -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

// Has no general body: only int and float are specialised below. A table entry with another
// parameter type needs its own specialisation, and a name in TypeName.
template <class A>
bool Convert(const std::string& text, A& out);

template <>
bool Convert<int>(const std::string& text, int& out) {
  // On failure out keeps its old value, so callers must look at the returned flag.
  const auto value = AIComponentFactory::ParseInt(text);
  if (value) out = *value;
  return value.has_value();
}

template <>
bool Convert<float>(const std::string& text, float& out) {
  const auto value = AIComponentFactory::ParseFloat(text);
  if (value) out = *value;
  return value.has_value();
}

template <class A>
constexpr const char* TypeName() {
  // Whatever is not int is reported as float, which holds while these two are the only parameter
  // types.
  if constexpr (std::is_same_v<A, int>) return "int";
  return "float";
}

// [SECTION] Factories

template <class T>
struct Factory {
  // Must match the enum member's name exactly, since that text is the only link between the two.
  const char* ClassName;
  // Has to be compared with the number of texts before Make is called, because ConvertAll indexes
  // the texts without a bounds check.
  std::size_t Arity;
  // Gives null and sets error when a text does not convert.
  std::shared_ptr<T> (*Make)(const Parameters& parameters, std::string& error);
};

// Converts each text into the tuple slot of the same index. The comma fold runs from left to
// right, so the error names the first bad parameter: the texts "1" and "x" for an int and a float
// give "parameter 2 'x' is not a float".
template <class... A, std::size_t... I>
bool ConvertAll(const Parameters& parameters, std::tuple<A...>& values, std::string& error,
                std::index_sequence<I...>) {
  bool ok = true;
  // For a class without parameters the fold is empty and this lambda goes unused, which is why it
  // is cast to void afterwards.
  auto one = [&](const std::string& text, auto& out, std::size_t index) {
    using Arg = std::remove_reference_t<decltype(out)>;
    // Once one text has failed the rest are skipped, so the first message is not overwritten.
    if (!ok || Convert<Arg>(text, out)) return;
    ok = false;
    error = "parameter " + std::to_string(index + 1) + " '" + text + "' is not a " + TypeName<Arg>();
  };
  (one(parameters[I], std::get<I>(values), I), ...);
  (void)one;
  return ok;
}

// T is the family's interface, C the class to build and A its constructor argument types in order.
// C is constructed only after all texts have converted, so no object is made from half-read
// values.
template <class T, class C, class... A>
std::shared_ptr<T> Make(const Parameters& parameters, std::string& error) {
  std::tuple<A...> values;
  if (!ConvertAll(parameters, values, error, std::index_sequence_for<A...>{})) return nullptr;
  return std::apply([](const auto&... v) { return std::make_shared<C>(v...); }, values);
}

// Takes the parameter count from the type list, so the two cannot drift apart.
// Entry<ILocationPicker, DefaultLocationPicker, float, float, int> gives an Arity of 3.
template <class T, class C, class... A>
constexpr Factory<T> Entry(const char* className) {
  return {className, sizeof...(A), &Make<T, C, A...>};
}

using namespace DeductionStrategies;
using namespace ReachabilityEstimation;
using namespace OutcomeEstimation;
using namespace UtilityEvaluation;
using namespace SuggestionEvaluation;
using namespace SuggestionPicker;
using namespace ResponsePicker;
using namespace LocationPicker;

// Every class of a kind, also those no enum member names.
const Factory<IDeductionStrategy> kDeductionStrategies[] = {
    Entry<IDeductionStrategy, CardInOneHandIsNotInAnotherHand>("CardInOneHandIsNotInAnotherHand"),
    Entry<IDeductionStrategy, CardInLastPossibleHand>("CardInLastPossibleHand"),
    Entry<IDeductionStrategy, PlayerHasCardsHeDoesNotLack>("PlayerHasCardsHeDoesNotLack"),
    Entry<IDeductionStrategy, PlayerLacksCardsNotInKnownHand>("PlayerLacksCardsNotInKnownHand"),
    Entry<IDeductionStrategy, CardInEnvelopeMustBeOnlyOneInCategory>("CardInEnvelopeMustBeOnlyOneInCategory"),
    Entry<IDeductionStrategy, EnvelopeMustHaveOneCardInCategory>("EnvelopeMustHaveOneCardInCategory"),
    Entry<IDeductionStrategy, PlayerHasOnlyCardNotLackingFromResponse>("PlayerHasOnlyCardNotLackingFromResponse"),
    Entry<IDeductionStrategy, PlayerLacksNotRespondedToCards>("PlayerLacksNotRespondedToCards"),
    Entry<IDeductionStrategy, PlayerOverlappingResponsesWithOtherPlayers>(
        "PlayerOverlappingResponsesWithOtherPlayers"),
};
// The types after the class name follow the order of the configured texts and of the constructor's
// arguments. Reordering them changes how existing content is read.
const Factory<IUtilityEvaluator> kUtilityEvaluators[] = {
    Entry<IUtilityEvaluator, BasicUtilityEvaluation>("BasicUtilityEvaluation"),
    Entry<IUtilityEvaluator, PrioritiseEnvelope, float, float>("PrioritiseEnvelope"),
    Entry<IUtilityEvaluator, PrioritiseCategory, int>("PrioritiseCategory"),
    Entry<IUtilityEvaluator, PrioritiseLeastUnknownCard, int, float>("PrioritiseLeastUnknownCard"),
    Entry<IUtilityEvaluator, PrioritiseMostUnknownCard, int, float>("PrioritiseMostUnknownCard"),
};
const Factory<IOutcomeEstimator> kOutcomeEstimators[] = {
    Entry<IOutcomeEstimator, BasicOutcomeEstimator>("BasicOutcomeEstimator"),
    Entry<IOutcomeEstimator, CardNumUnknownHandsOutcomeEstimator, float>("CardNumUnknownHandsOutcomeEstimator"),
    Entry<IOutcomeEstimator, PlayerResponsesOutcomeEstimator, float>("PlayerResponsesOutcomeEstimator"),
};
const Factory<IReachabilityEstimator> kReachabilityEstimators[] = {
    Entry<IReachabilityEstimator, RelativeHandDistanceReachabilityEstimator>(
        "RelativeHandDistanceReachabilityEstimator"),
};
const Factory<ISuggestionEvaluator> kSuggestionEvaluators[] = {
    Entry<ISuggestionEvaluator, DefaultSuggestionEvaluator>("DefaultSuggestionEvaluator"),
    Entry<ISuggestionEvaluator, SimpleSuggestionEvaluator>("SimpleSuggestionEvaluator"),
    Entry<ISuggestionEvaluator, ReduceAlreadyMadeSuggestionEvaluator>("ReduceAlreadyMadeSuggestionEvaluator"),
};
// Three texts for the first picker and two for the second; a configuration that switches pickers
// must change its parameter list as well.
const Factory<ISuggestionPicker> kSuggestionPickers[] = {
    Entry<ISuggestionPicker, ScorePositionBasedSuggestionPicker, float, float, float>(
        "ScorePositionBasedSuggestionPicker"),
    Entry<ISuggestionPicker, WeightedRandomSuggestionPicker, float, float>("WeightedRandomSuggestionPicker"),
};
const Factory<IResponsePicker> kResponsePickers[] = {
    Entry<IResponsePicker, DefaultResponseSuggestionPicker, float>("DefaultResponseSuggestionPicker"),
};
const Factory<ILocationPicker> kLocationPickers[] = {
    Entry<ILocationPicker, DefaultLocationPicker, float, float, int>("DefaultLocationPicker"),
};
// Eleven parameters, five int and then six float. A text such as "1.5" in one of the first five
// places is refused, not rounded.
const Factory<IAccusationAnalysis> kAccusationAnalyses[] = {
    Entry<IAccusationAnalysis, AccusationAnalysis::AccusationAnalysis, int, int, int, int, int, float, float, float,
          float, float, float>("AccusationAnalysis"),
};

// [SECTION] Registries

template <class T>
using Registry = std::map<std::int64_t, const Factory<T>*>;

// Maps each enum value to the table row whose class has the member's name. The map holds pointers
// into the table, which works because the tables are static. A class that no member names gets no
// entry and causes no error, while a member without a class fails the whole family.
template <class E, class T, std::size_t N>
std::optional<Registry<T>> BuildRegistry(const Factory<T> (&table)[N], std::string& error) {
  const Engine::Json::EnumTable* members = Engine::Json::EnumTableOf<E>();
  std::vector<std::string> memberNames, classNames;
  for (const auto& [value, name] : members->entries) memberNames.push_back(name);
  for (const auto& factory : table) classNames.emplace_back(factory.ClassName);
  // Passing this check guarantees that the search below finds a row for every member. It also
  // clears any earlier text in error.
  error = AIComponentFactory::FindMissingClass(memberNames, classNames);
  if (!error.empty()) return std::nullopt;
  Registry<T> registry;
  for (const auto& [value, name] : members->entries) {
    for (const auto& factory : table) {
      if (name == factory.ClassName) {
        registry.emplace(value, &factory);
        break;
      }
    }
  }
  return registry;
}

// One instance per entry, in entry order; duplicates make separate instances.
template <class E, class T, std::size_t N>
std::optional<std::vector<std::shared_ptr<T>>> CreateClassInstances(const Factory<T> (&table)[N],
                                                                    const std::vector<E>& classTypes,
                                                                    const std::vector<Parameters>& parameters,
                                                                    std::string& error) {
  // The whole enum is checked on every call, so a member without a class fails even a list that
  // does not use it.
  const auto registry = BuildRegistry<E>(table, error);
  if (!registry) return std::nullopt;
  std::vector<std::shared_ptr<T>> instances;
  for (std::size_t i = 0; i < classTypes.size(); ++i) {
    const auto value = static_cast<std::int64_t>(classTypes[i]);
    const auto found = registry->find(value);
    // Reached when the configured number is not a member of the enum, since every member has an
    // entry by now.
    if (found == registry->end()) {
      error = "Component value " + std::to_string(value) + " of " + Engine::Json::EnumTableOf<E>()->typeName +
              " names no class";
      return std::nullopt;
    }
    const Factory<T>& factory = *found->second;
    // Static so that texts can bind to it by reference. A parameter list shorter than the class
    // list means no parameters for the remaining entries, which suits only classes with an Arity
    // of 0. Surplus parameter lists are ignored.
    static const Parameters kNone;
    const Parameters& texts = i < parameters.size() ? parameters[i] : kNone;
    // Guards the unchecked indexing in ConvertAll. One text for WeightedRandomSuggestionPicker
    // gives "WeightedRandomSuggestionPicker takes 2 parameters, 1 given".
    if (texts.size() != factory.Arity) {
      error = std::string(factory.ClassName) + " takes " + std::to_string(factory.Arity) + " parameters, " +
              std::to_string(texts.size()) + " given";
      return std::nullopt;
    }
    std::string reason;
    auto instance = factory.Make(texts, reason);
    if (!instance) {
      // Puts the class name before the conversion error, as in "PrioritiseCategory: parameter 1
      // 'x' is not a int".
      error = std::string(factory.ClassName) + ": " + reason;
      return std::nullopt;
    }
    instances.push_back(std::move(instance));
  }
  return instances;
}

// Every instance of the list appended to into; false (error set) when one does not build.
template <class E, class T, std::size_t N>
bool AddInstances(std::vector<std::shared_ptr<const T>>& into, const Factory<T> (&table)[N],
                  const std::vector<E>& classTypes, const std::vector<Parameters>& parameters, std::string& error) {
  // Builds the complete list first, so into is unchanged when any entry fails.
  const auto made = CreateClassInstances(table, classTypes, parameters, error);
  if (!made) return false;
  into.insert(into.end(), made->begin(), made->end());
  return true;
}

// The first instance of the list into into (left null for an empty list),
// though every entry must build.
template <class E, class T, class Into, std::size_t N>
bool SetFirstInstance(std::shared_ptr<Into>& into, const Factory<T> (&table)[N], const std::vector<E>& classTypes,
                      const std::vector<Parameters>& parameters, std::string& error) {
  // Later entries are built only to be checked and are released on return. An empty list is no
  // error here, so users of a picker must allow for null, as the analysis game does.
  const auto made = CreateClassInstances(table, classTypes, parameters, error);
  if (!made) return false;
  if (!made->empty()) into = made->front();
  return true;
}

}  // namespace

// Accepts a text only if all of it, apart from surrounding space and one plus, is a decimal
// integer. " +12 " gives 12; "12a", "1.5" and an empty text give nothing.
std::optional<int> AIComponentFactory::ParseInt(std::string_view text) {
  text = DropPlus(Engine::Text::Trim(text));
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An error code covers texts without digits and values too large for int. Comparing end catches
  // trailing characters, which from_chars leaves unread without an error.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Reads with from_chars, so the decimal separator is a point whatever the locale. Both "0.5" and
// "5e-1" give 0.5, while "0,5" stops at the comma and is refused.
std::optional<float> AIComponentFactory::ParseFloat(std::string_view text) {
  text = DropPlus(Engine::Text::Trim(text));
  float value = 0.0f;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // The isfinite test is needed because from_chars accepts "inf" and "nan" as valid numbers.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// An empty result means that every member has a class. With members A and B and classes A and C it
// gives "Couldn't find B. Found: A, C".
std::string AIComponentFactory::FindMissingClass(const std::vector<std::string>& memberNames,
                                                 const std::vector<std::string>& classNames) {
  for (const std::string& member : memberNames) {
    if (std::find(classNames.begin(), classNames.end(), member) != classNames.end()) continue;
    std::string found;
    for (const std::string& name : classNames) found += (found.empty() ? "" : ", ") + name;
    return "Couldn't find " + member + ". Found: " + found;
  }
  return std::string();
}

std::string AIComponentFactory::CheckRegistries() {
  std::string error;
  // The chain stops at the first family that fails, so error holds that family's message alone. A
  // new family has to be added here as well as in Build, or its table goes unchecked until a
  // strategy is built.
  if (!BuildRegistry<DataStore::EAIDeductionStrategy>(kDeductionStrategies, error) ||
      !BuildRegistry<DataStore::EAIUtilityEvaluator>(kUtilityEvaluators, error) ||
      !BuildRegistry<DataStore::EAIOutcomeEstimator>(kOutcomeEstimators, error) ||
      !BuildRegistry<DataStore::EAIReachabilityEstimator>(kReachabilityEstimators, error) ||
      !BuildRegistry<DataStore::EAISuggestionEvaluator>(kSuggestionEvaluators, error) ||
      !BuildRegistry<DataStore::EAISuggestionPicker>(kSuggestionPickers, error) ||
      !BuildRegistry<DataStore::EAIResponsePicker>(kResponsePickers, error) ||
      !BuildRegistry<DataStore::EAILocationPicker>(kLocationPickers, error) ||
      !BuildRegistry<DataStore::EAIAccusationAnalysis>(kAccusationAnalyses, error)) {
    return error;
  }
  return std::string();
}

// Passes no parameters, so it can build only rules whose Arity is 0, as all rows of the table are
// now. A failure is logged and gives null, which the caller has to handle.
std::shared_ptr<const IDeductionStrategy> AIComponentFactory::CreateDeductionStrategy(
    DataStore::EAIDeductionStrategy rule) {
  std::string error;
  auto made = CreateClassInstances(kDeductionStrategies, std::vector<DataStore::EAIDeductionStrategy>{rule}, {}, error);
  if (!made) {
    QztLogger::M::LogError("AIComponentFactory", error);
    return nullptr;
  }
  // One requested rule gives exactly one instance, so front is valid here.
  return made->front();
}

// Returns null at the first family that fails, dropping the part-built strategy. On success error
// is left empty, because each family's registry check clears it, and failedField is not written.
std::shared_ptr<AIStrategy> AIComponentFactory::Build(const DataStore::AIConfig& config, std::string& error,
                                                      std::string* failedField) {
  auto strategy = std::make_shared<AIStrategy>();
  strategy->Name = config.Name;
  // The family's column leads the reason, so the content build can point at its line.
  const auto fail = [&](const char* column) -> std::shared_ptr<AIStrategy> {
    // The finished text reads from the outside in, for example "UtilityEvaluators:
    // PrioritiseCategory: parameter 1 'x' is not a int".
    error = std::string(column) + ": " + error;
    if (failedField) *failedField = column;
    return nullptr;
  };
  // The families added through AddInstances keep every configured entry in order, duplicates
  // included.
  if (!AddInstances(strategy->DeductionStrategies, kDeductionStrategies, config.DeductionStrategies,
                    config.DeductionStrategiesParameters, error))
    return fail("DeductionStrategies");
  if (!AddInstances(strategy->UtilityEvaluators, kUtilityEvaluators, config.UtilityEvaluators,
                    config.UtilityEvaluatorsParameters, error))
    return fail("UtilityEvaluators");
  if (!AddInstances(strategy->OutcomeEstimators, kOutcomeEstimators, config.OutcomeEstimators,
                    config.OutcomeEstimatorsParameters, error))
    return fail("OutcomeEstimators");
  if (!AddInstances(strategy->ReachabilityEstimators, kReachabilityEstimators, config.ReachabilityEstimators,
                    config.ReachabilityEstimatorsParameters, error))
    return fail("ReachabilityEstimators");
  if (!AddInstances(strategy->SuggestionEvaluators, kSuggestionEvaluators, config.SuggestionEvaluators,
                    config.SuggestionEvaluatorsParameters, error))
    return fail("SuggestionEvaluators");
  // From here on a family fills a single slot. Only the first entry is used, but a bad second one
  // still fails the build.
  if (!SetFirstInstance(strategy->SuggestionPicker, kSuggestionPickers, config.SuggestionPicker,
                        config.SuggestionPickerParameters, error))
    return fail("SuggestionPicker");
  if (!SetFirstInstance(strategy->ResponsePicker, kResponsePickers, config.ResponsePicker,
                        config.ResponsePickerParameters, error))
    return fail("ResponsePicker");
  if (!SetFirstInstance(strategy->LocationPicker, kLocationPickers, config.LocationPicker,
                        config.LocationPickerParameters, error))
    return fail("LocationPicker");
  if (!SetFirstInstance(strategy->AccusationAnalysis, kAccusationAnalyses, config.AccusationAnalysis,
                        config.AccusationAnalysisParameters, error))
    return fail("AccusationAnalysis");
  // Not configurable: it has no table or column, and each strategy gets its own instance.
  strategy->ViriCardPicker = std::make_shared<ViriCardPicker>();
  return strategy;
}

}  // namespace Vesko::AI
