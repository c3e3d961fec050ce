// Building a strategy's components from content texts.

#include "../../board/BoardTestSupport.h"
#include "ComponentTestSupport.h"
#include "game/ai/AIStrategy.h"
#include "game/ai/AIStrategyManager.h"
#include "game/ai/components/AIComponentFactory.h"
#include "game/ai/components/AccusationAnalysis.h"
#include "game/ai/components/DefaultLocationPicker.h"
#include "game/ai/components/PrioritiseEnvelope.h"
#include "game/ai/components/ScorePositionBasedSuggestionPicker.h"
#include "game/ai/components/ViriCardPicker.h"
#include "game/content/AIConfig.h"
#include "game/content/EVeskoDataType.h"
#include "support/TestSupport.h"

namespace {

using namespace ComponentTesting;
using Vesko::AI::AIComponentFactory;
using Vesko::DataStore::AIConfig;
namespace DS = Vesko::DataStore;

// A complete record that builds, made anew on each call so that a test can spoil its own copy.
// Parameter lists run parallel to the member lists: entry i belongs to member i, so {"2", "1.5"}
// goes to PrioritiseEnvelope and the empty entry before it to BasicUtilityEvaluation. Kinds whose
// members take no parameters have no list.
std::shared_ptr<AIConfig> FullConfig() {
  auto config = std::make_shared<AIConfig>();
  config->Name = "Default";
  config->DeductionStrategies = {DS::EAIDeductionStrategy::PlayerLacksNotRespondedToCards,
                                 DS::EAIDeductionStrategy::CardInLastPossibleHand,
                                 DS::EAIDeductionStrategy::PlayerLacksNotRespondedToCards};
  config->UtilityEvaluators = {DS::EAIUtilityEvaluator::BasicUtilityEvaluation, DS::EAIUtilityEvaluator::PrioritiseEnvelope};
  config->UtilityEvaluatorsParameters = {{}, {"2", "1.5"}};
  config->OutcomeEstimators = {DS::EAIOutcomeEstimator::BasicOutcomeEstimator,
                               DS::EAIOutcomeEstimator::CardNumUnknownHandsOutcomeEstimator,
                               DS::EAIOutcomeEstimator::PlayerResponsesOutcomeEstimator};
  config->OutcomeEstimatorsParameters = {{}, {"1"}, {"0.5"}};
  config->ReachabilityEstimators = {DS::EAIReachabilityEstimator::RelativeHandDistanceReachabilityEstimator};
  config->SuggestionEvaluators = {DS::EAISuggestionEvaluator::DefaultSuggestionEvaluator,
                                  DS::EAISuggestionEvaluator::SimpleSuggestionEvaluator,
                                  DS::EAISuggestionEvaluator::ReduceAlreadyMadeSuggestionEvaluator};
  // The two pickers differ only in their parameters, so the values in the built picker tell which
  // entry was used.
  config->SuggestionPicker = {DS::EAISuggestionPicker::ScorePositionBasedSuggestionPicker,
                              DS::EAISuggestionPicker::ScorePositionBasedSuggestionPicker};
  config->SuggestionPickerParameters = {{"0.25", "0.5", "0.75"}, {"0.1", "0.1", "0.1"}};
  config->ResponsePicker = {DS::EAIResponsePicker::DefaultResponseSuggestionPicker};
  config->ResponsePickerParameters = {{"0.3"}};
  config->LocationPicker = {DS::EAILocationPicker::DefaultLocationPicker};
  config->LocationPickerParameters = {{"0.1", "0.8", "1"}};
  config->AccusationAnalysis = {DS::EAIAccusationAnalysis::AccusationAnalysis};
  config->AccusationAnalysisParameters = {{"3", "6", "1", "2", "4", "0.5", "0.2", "0.9", "0.5", "0.1", "0.7"}};
  return config;
}

TEST(AIComponentFactory, ParametersConvertCultureIndependently) {
  struct IntCase {
    const char* text;
    std::optional<int> value;
  };
  // Surrounding spaces and a single sign are accepted. A fraction, an empty text, two signs or a
  // number too large for an int give no value, rather than a truncated one.
  for (const IntCase& c : {IntCase{"2", 2}, IntCase{"-3", -3}, IntCase{"+4", 4}, IntCase{" 7 ", 7},
                           IntCase{"1.5", std::nullopt}, IntCase{"", std::nullopt}, IntCase{"x", std::nullopt},
                           IntCase{"99999999999", std::nullopt}, IntCase{"+-1", std::nullopt}}) {
    EXPECT_EQ(AIComponentFactory::ParseInt(c.text), c.value) << c.text;
  }
  struct FloatCase {
    const char* text;
    std::optional<float> value;
  };
  // The decimal separator is a point whatever the locale, so "1,5" is refused and not read as 1 or
  // 15. Exponents are accepted, but "nan" is not.
  for (const FloatCase& c : {FloatCase{"2", 2.0f}, FloatCase{"1.5", 1.5f}, FloatCase{"-0.25", -0.25f},
                             FloatCase{"1e-2", 0.01f}, FloatCase{"+3.5E1", 35.0f}, FloatCase{"1,5", std::nullopt},
                             FloatCase{"nan", std::nullopt}, FloatCase{"", std::nullopt},
                             FloatCase{"true", std::nullopt}}) {
    EXPECT_EQ(AIComponentFactory::ParseFloat(c.text), c.value) << c.text;
  }
}

TEST(AIComponentFactory, EveryMemberOfEveryKindHasAClassOfItsName) {
  // An empty text means that nothing is missing. The call after it shows what a gap looks like:
  // the missing name, then the names that were found.
  EXPECT_EQ(AIComponentFactory::CheckRegistries(), "");
  EXPECT_EQ(AIComponentFactory::FindMissingClass({"BasicUtilityEvaluation", "PrioritiseEnvelope"},
                                                 {"BasicUtilityEvaluation", "PrioritiseCategory"}),
            "Couldn't find PrioritiseEnvelope. Found: BasicUtilityEvaluation, PrioritiseCategory");
}

TEST(AIComponentFactory, BuildsEveryComponentWithItsConvertedParameters) {
  std::string error;
  const auto built = AIComponentFactory::Build(*FullConfig(), error);
  ASSERT_TRUE(built) << error;
  EXPECT_EQ(built->Name, "Default");
  // The rules in record order; a duplicate is a separate instance.
  ASSERT_EQ(built->DeductionStrategies.size(), 3u);
  EXPECT_STREQ(built->DeductionStrategies[0]->StrategyId(), "PlayerLacksNotRespondedToCards");
  EXPECT_STREQ(built->DeductionStrategies[1]->StrategyId(), "CardInLastPossibleHand");
  // The same rule is listed first and third in the record; each entry must get an object of its
  // own.
  EXPECT_NE(built->DeductionStrategies[0], built->DeductionStrategies[2]);
  EXPECT_EQ(built->UtilityEvaluators.size(), 2u);
  EXPECT_EQ(built->OutcomeEstimators.size(), 3u);
  EXPECT_EQ(built->ReachabilityEstimators.size(), 1u);
  EXPECT_EQ(built->SuggestionEvaluators.size(), 3u);
  // Components are held through their base types, so the cast both proves which class was built
  // and gives access to its converted parameters.
  const auto* envelope =
      dynamic_cast<const Vesko::AI::UtilityEvaluation::PrioritiseEnvelope*>(built->UtilityEvaluators[1].get());
  ASSERT_TRUE(envelope);
  EXPECT_EQ(envelope->m_WeightHasCard, 2.0f);
  EXPECT_EQ(envelope->m_WeightLacksCard, 1.5f);
  // Of two suggestion pickers the first is used.
  const auto* picker =
      dynamic_cast<const Vesko::AI::SuggestionPicker::ScorePositionBasedSuggestionPicker*>(built->SuggestionPicker.get());
  ASSERT_TRUE(picker);
  // 0.75 is the third parameter of the first entry; the second entry would have given 0.1.
  EXPECT_EQ(picker->m_PercentageUnknowns, 0.75f);
  const auto* location =
      dynamic_cast<const Vesko::AI::LocationPicker::DefaultLocationPicker*>(built->LocationPicker.get());
  ASSERT_TRUE(location);
  // The third parameter is the text "1", which a flag accepts as true.
  EXPECT_TRUE(location->m_FocusOnMostDesired);
  const auto* accusation =
      dynamic_cast<const Vesko::AI::AccusationAnalysis::AccusationAnalysis*>(built->AccusationAnalysis.get());
  ASSERT_TRUE(accusation);
  // The pair joins the second and the seventh of the eleven texts, "6" as an int and "0.2" as a
  // float, so a shift in the order of the parameters would show here.
  EXPECT_EQ(accusation->m_RiskProbabilities.at(1).at(1), std::make_pair(6, 0.2f));
  EXPECT_EQ(accusation->m_WeightAskFollowUp, 0.0f);
  // FullConfig names no picker of this kind, yet the built strategy has one.
  EXPECT_TRUE(dynamic_cast<const Vesko::AI::ViriCardPicker*>(built->ViriCardPicker.get()));
  EXPECT_TRUE(built->ResponsePicker);
}

// Each case spoils one thing in a record that otherwise builds, so the failure can only come from
// that change. No partly built strategy is returned.
TEST(AIComponentFactory, ABadParameterOrCountFailsTheWholeBuild) {
  struct Case {
    const char* name;
    std::function<void(AIConfig&)> spoil;
    const char* reason;
    const char* field;  // the family column the failure names
  };
  // Messages count parameters from 1 while the lists count from 0, so spoiling [1][1] is reported
  // as parameter 2 and [0][2] as parameter 3. A missing parameter list counts as none given, which
  // is an error only for a class that takes some.
  const Case cases[] = {
      {"not a float", [](AIConfig& c) { c.UtilityEvaluatorsParameters[1][1] = "1,5"; }, "PrioritiseEnvelope: parameter 2", "UtilityEvaluators"},
      {"not an int", [](AIConfig& c) { c.LocationPickerParameters[0][2] = "yes"; }, "DefaultLocationPicker: parameter 3", "LocationPicker"},
      {"too few", [](AIConfig& c) { c.ResponsePickerParameters[0].clear(); }, "takes 1 parameters, 0 given", "ResponsePicker"},
      {"too many", [](AIConfig& c) { c.OutcomeEstimatorsParameters[0] = {"1"}; }, "takes 0 parameters, 1 given", "OutcomeEstimators"},
      {"no parameters listed", [](AIConfig& c) { c.AccusationAnalysisParameters.clear(); }, "takes 11 parameters", "AccusationAnalysis"},
      {"unknown member", [](AIConfig& c) { c.OutcomeEstimators.push_back(static_cast<DS::EAIOutcomeEstimator>(9)); },
       "names no class", "OutcomeEstimators"},
      {"a rule takes no parameter", [](AIConfig& c) { c.DeductionStrategiesParameters = {{}, {"1"}}; },
       "CardInLastPossibleHand takes 0 parameters, 1 given", "DeductionStrategies"},
      {"unknown rule", [](AIConfig& c) { c.DeductionStrategies.push_back(static_cast<DS::EAIDeductionStrategy>(9)); },
       "names no class", "DeductionStrategies"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto config = FullConfig();
    c.spoil(*config);
    std::string error, field;
    EXPECT_FALSE(AIComponentFactory::Build(*config, error, &field));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the family name and not merely that it contains it.
    EXPECT_EQ(error.rfind(std::string(c.field) + ": ", 0), 0u) << error;
    EXPECT_EQ(field, c.field);
  }
}

// A record without parameter lists is enough for classes that take none. Only the counts have to
// agree, not the presence of an empty entry for each member.
TEST(AIComponentFactory, ComponentsWithoutParametersNeedNoParameterEntries) {
  AIConfig config;
  config.SuggestionEvaluators = {DS::EAISuggestionEvaluator::DefaultSuggestionEvaluator,
                                 DS::EAISuggestionEvaluator::DefaultSuggestionEvaluator};
  std::string error;
  const auto built = AIComponentFactory::Build(config, error);
  ASSERT_TRUE(built) << error;
  // Duplicates make separate instances; an empty picker list leaves the picker unset.
  EXPECT_NE(built->SuggestionEvaluators[0], built->SuggestionEvaluators[1]);
  EXPECT_FALSE(built->SuggestionPicker);
}

TEST(AIComponentFactory, TheManagerAssemblesStrategiesAndRefusesOnesThatDoNotBuild) {
  QztLogger::M::Init();
  // The manager keeps its strategies in static state, so the test clears it first and again at the
  // end, to neither inherit strategies nor pass them on.
  Vesko::AI::AIStrategyManager::ResetForTests();
  auto good = FullConfig();
  auto bad = FullConfig();
  bad->Name = "Example_Hard";
  bad->UniqueId = "hard";
  bad->ResponsePickerParameters = {{"often"}};
  auto laterHard = FullConfig();
  laterHard->Name = "Example_Hard";
  // Created before the load so that the error logged during it is captured.
  Testing::LogCapture log;
  std::string failures;
  // One bad record makes the whole call return false, but the good record is still stored, as the
  // checks of the Default strategy show.
  EXPECT_FALSE(Vesko::AI::AIStrategyManager::LoadStrategies({good, bad, laterHard}, {}, {}, &failures));
  const auto strategy = Vesko::AI::AIStrategyManager::GetAIStrategy(DS::EAIStrategy::Default);
  ASSERT_TRUE(strategy);
  EXPECT_TRUE(strategy->SuggestionPicker && strategy->ResponsePicker && strategy->LocationPicker &&
              strategy->AccusationAnalysis && strategy->ViriCardPicker);
  EXPECT_EQ(strategy->UtilityEvaluators.size(), 2u);
  // The broken record builds nothing and, being the first of its name, keeps
  // a later record of that name out too.
  EXPECT_FALSE(Vesko::AI::AIStrategyManager::HasStrategy(DS::EAIStrategy::Example_Hard));
  EXPECT_EQ(Vesko::AI::AIStrategyManager::GetAIStrategy(DS::EAIStrategy::Example_Hard), nullptr);
  const std::string reason =
      "AIConfig hard: ResponsePicker: DefaultResponseSuggestionPicker: parameter 1 'often' is not a float; strategy "
      "Example_Hard is not built";
  // Compared whole, not searched: the later record of the same name is kept out without adding a
  // line of its own to the failures.
  EXPECT_EQ(failures, reason);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, reason));
  // Loading the same records again fails again rather than finding the place taken.
  EXPECT_FALSE(Vesko::AI::AIStrategyManager::LoadStrategies({good, bad}, {}, {}));
  Vesko::AI::AIStrategyManager::ResetForTests();
}

TEST(AIComponentFactory, EveryShippedConfigurationBuildsCompletely) {
  const auto configs =
      BoardTesting::BuiltContent().GetMetadataCollectionArray<AIConfig>(Vesko::DataStore::EVeskoDataType::AIConfig);
  // With no records the loop below would pass without checking anything.
  ASSERT_FALSE(configs.empty());
  for (const auto& config : configs) {
    std::string error;
    const auto built = AIComponentFactory::Build(*config, error);
    ASSERT_TRUE(built) << config->Name << ": " << error;
    // Build leaves a picker unset when its list is empty and does not call that an error, so a
    // successful build alone would not show that a shipped record is complete.
    EXPECT_TRUE(built->SuggestionPicker && built->ResponsePicker && built->LocationPicker && built->AccusationAnalysis)
        << config->Name;
    EXPECT_FALSE(built->SuggestionEvaluators.empty()) << config->Name;
  }
}

}  // namespace
