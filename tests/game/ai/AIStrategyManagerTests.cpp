#include <gtest/gtest.h>

#include "core/logging/M.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/AIConfig.h"
#include "game/content/AIThinkingTimes.h"
#include "game/content/BotsConfig.h"
#include "support/TestSupport.h"

using namespace Vesko::DataStore;
using Vesko::AI::AIStrategyManager;

namespace {

std::shared_ptr<AIConfig> Config(const std::string& id, const std::string& name, EAIResponsePicker picker) {
  auto config = std::make_shared<AIConfig>();
  config->UniqueId = id;
  config->Name = name;
  config->ResponsePicker = {picker};
  return config;
}

std::shared_ptr<AIThinkingTimes> Times(const std::string& name, std::vector<float> time) {
  auto times = std::make_shared<AIThinkingTimes>();
  times->Name = name;
  times->Time = std::move(time);
  return times;
}

std::shared_ptr<BotsConfig> Bot(const std::string& name) {
  auto bot = std::make_shared<BotsConfig>();
  bot->Name = name;
  return bot;
}

}  // namespace

TEST(AIStrategyManager, FirstConfigurationOfANameWinsAndLaterDatabasesAddNothingPresent) {
  QztLogger::M::Init();
  AIStrategyManager::ResetForTests();
  auto first = Config("hard-1", "Example_Hard", EAIResponsePicker::DefaultResponseSuggestionPicker);
  Testing::LogCapture log;
  AIStrategyManager::LoadStrategies({first, Config("hard-2", "Example_Hard", {}), Config("odd", "Sneaky", {})},
                                    {Times("roll_dice", {0.5f}), Times("move", {0.2f, 0.8f})}, {Bot("Ronja")});
  EXPECT_EQ(AIStrategyManager::GetStrategyConfig(EAIStrategy::Example_Hard), first);
  EXPECT_FALSE(AIStrategyManager::HasStrategy(EAIStrategy::Default));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Sneaky' is not an AI strategy"));
  ASSERT_NE(AIStrategyManager::GetThinkingTime("move"), nullptr);
  EXPECT_EQ(AIStrategyManager::GetThinkingTime("move")->Time, (std::vector<float>{0.2f, 0.8f}));
  EXPECT_EQ(AIStrategyManager::GetThinkingTime("lobby_ready"), nullptr);

  // A second content database in the process.
  AIStrategyManager::LoadStrategies({Config("hard-3", "Example_Hard", {}), Config("def", "Default", {})},
                                    {Times("move", {9.0f}), Times("lobby_ready", {1.0f})}, {Bot("Ivo")});
  EXPECT_EQ(AIStrategyManager::GetStrategyConfig(EAIStrategy::Example_Hard), first);
  EXPECT_TRUE(AIStrategyManager::HasStrategy(EAIStrategy::Default));
  EXPECT_EQ(AIStrategyManager::GetThinkingTime("move")->Time, (std::vector<float>{0.2f, 0.8f}));
  EXPECT_EQ(AIStrategyManager::GetThinkingTime("lobby_ready"), nullptr);  // the table was not empty
  EXPECT_EQ(AIStrategyManager::GetBotNames(), (std::vector<std::string>{"Ronja"}));
  AIStrategyManager::ResetForTests();
}

TEST(AIConfig, InitNamesTheRecordAndMakesItsDeductionView) {
  AIConfig config;
  config.Name = "Example_Easy";
  config.DeductionStrategies = {EAIDeductionStrategy::CardInLastPossibleHand};
  config.DeductionStrategiesStrings = {"CardInLastPossibleHand(1)"};
  config.DeductionStrategiesParameters = {{"1"}};
  config.Init("");
  EXPECT_EQ(config.UniqueId, "Example_Easy");
  ASSERT_NE(config.AIDeductionStrategy, nullptr);
  EXPECT_EQ(config.AIDeductionStrategy->GetConditions(), config.DeductionStrategies);
  EXPECT_EQ(config.AIDeductionStrategy->GetConditionStrings(), config.DeductionStrategiesStrings);
  EXPECT_EQ(config.AIDeductionStrategy->GetParameters(), config.DeductionStrategiesParameters);

  // Every family's parameters are preserved, each from its own column.
  config.OnBeforeSerialize();
  EXPECT_EQ(config.m_ArrayFieldNames.size(), 9u);
  EXPECT_EQ(config.m_ArrayFieldNames.front(), "DeductionStrategiesParameters");
  EXPECT_EQ(config.m_ArrayData.front(), R"([["1"]])");
  auto fields = config.DescribeFields();
  EXPECT_EQ(fields.Find("UtilityEvaluatorsStrings")->GetAttribute<Qzt::DataStore::SimpleImportAttribute>()->ColumnNameOverride(),
            "UtilityEvaluators");
  EXPECT_EQ(fields.Find("LocationPickerParameters")->GetAttribute<Qzt::DataStore::MethodImportAttribute>()->ColumnNameOverride(),
            "LocationPicker");
}
