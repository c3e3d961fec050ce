/*
 * Checks how the static AIStrategyManager takes in content records and what its getters give back
 * by strategy value, action key or bot name, and what one AIConfig record derives from its own
 * columns. Small factories build the records, the tests hand them to LoadStrategies and compare
 * the pointers or values read back. The manager's tables outlive a single test and the first entry
 * wins, so the tests that load reset it before and after; a leftover table would otherwise keep
 * the next test's records out. The AIConfig test works on a local record and needs no reset.
 */
#include <gtest/gtest.h>

#include "core/logging/M.h"
#include "game/ai/AIStrategy.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/AIConfig.h"
#include "game/content/AIThinkingTimes.h"
#include "game/content/BotsConfig.h"
#include "game/state/GameData.h"
#include "support/TestSupport.h"

using namespace Vesko::DataStore;
using Vesko::AI::AIStrategyManager;

namespace {

// Passing {} as picker value-initialises the enum, so such a record still lists one picker, the
// one with value zero.
std::shared_ptr<AIConfig> Config(const std::string& id, const std::string& name, EAIResponsePicker picker) {
  auto config = std::make_shared<AIConfig>();
  config->UniqueId = id;
  config->Name = name;
  config->ResponsePicker = {picker};
  config->ResponsePickerParameters = {{"0.5"}};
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
  auto odd = Config("odd", "Sneaky", {});
  // The capture has to exist before the load, since the warning about 'Sneaky' is logged while the
  // records are taken in.
  Testing::LogCapture log;
  // A repeated name is no failure: hard-2 loses to hard-1 and the load still returns true.
  EXPECT_TRUE(AIStrategyManager::LoadStrategies({first, Config("hard-2", "Example_Hard", {}), odd},
                                                {Times("roll_dice", {0.5f}), Times("move", {0.2f, 0.8f})},
                                                {Bot("Ronja")}));
  EXPECT_EQ(AIStrategyManager::GetStrategyConfig(EAIStrategy::Example_Hard), first);
  // A name that is no strategy counts as Default.
  EXPECT_EQ(AIStrategyManager::GetStrategyConfig(EAIStrategy::Default), odd);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "'Sneaky' is no AI strategy; it counts as Default"));
  ASSERT_NE(AIStrategyManager::GetThinkingTime("move"), nullptr);
  EXPECT_EQ(AIStrategyManager::GetThinkingTime("move")->Time, (std::vector<float>{0.2f, 0.8f}));
  EXPECT_EQ(AIStrategyManager::GetThinkingTime("lobby_ready"), nullptr);

  // A second content database in the process.
  EXPECT_TRUE(AIStrategyManager::LoadStrategies(
      {Config("hard-3", "Example_Hard", {}), Config("def", "Default", {}), Config("easy", "Example_Easy", {})},
      {Times("move", {9.0f}), Times("lobby_ready", {1.0f})}, {Bot("Ivo")}));
  // Strategies merge value by value: Example_Hard and Default are taken, so hard-3 and def are
  // dropped, while the free Example_Easy is filled. Thinking times and bot names stay as they
  // were, so neither lobby_ready nor Ivo gets in.
  EXPECT_EQ(AIStrategyManager::GetStrategyConfig(EAIStrategy::Example_Hard), first);
  EXPECT_EQ(AIStrategyManager::GetStrategyConfig(EAIStrategy::Default), odd);
  EXPECT_TRUE(AIStrategyManager::HasStrategy(EAIStrategy::Example_Easy));
  EXPECT_EQ(AIStrategyManager::GetThinkingTime("move")->Time, (std::vector<float>{0.2f, 0.8f}));
  EXPECT_EQ(AIStrategyManager::GetThinkingTime("lobby_ready"), nullptr);  // the table was not empty
  EXPECT_EQ(AIStrategyManager::GetBotNames(), (std::vector<std::string>{"Ronja"}));
  AIStrategyManager::ResetForTests();
}

TEST(AIStrategyManager, RecordNamesAreMemberNamesOrNumbersAndAnythingElseIsDefault) {
  QztLogger::M::Init();
  struct Case {
    const char* name;
    EAIStrategy strategy;
  };
  // Matching is case sensitive: "default" and "EXAMPLE_EASY" match no member and reach Default
  // through the fallback. Digits are read as the enum's value, so "2" gives the same result as
  // "Example_Medium".
  for (const Case& c : {Case{"Example_Medium", EAIStrategy::Example_Medium}, Case{"2", EAIStrategy::Example_Medium},
                        Case{"4", EAIStrategy::Analysis}, Case{"Analysis", EAIStrategy::Analysis},
                        Case{"default", EAIStrategy::Default}, Case{"EXAMPLE_EASY", EAIStrategy::Default},
                        Case{"", EAIStrategy::Default}}) {
    EXPECT_EQ(AIStrategyManager::ParseStrategyName(c.name), c.strategy) << c.name;
  }
  // Built under the parsed value, named after the record: "default" wins Default as the first of it.
  AIStrategyManager::ResetForTests();
  // Four records compete for two values: a and c for Default, b and d for Example_Medium. The
  // earlier of each pair wins, and its raw name stays on the strategy.
  EXPECT_TRUE(AIStrategyManager::LoadStrategies(
      {Config("a", "default", {}), Config("b", "2", {}), Config("c", "Default", {}), Config("d", "Example_Medium", {})},
      {}, {}));
  ASSERT_TRUE(AIStrategyManager::GetAIStrategy(EAIStrategy::Default));
  EXPECT_EQ(AIStrategyManager::GetAIStrategy(EAIStrategy::Default)->Name, "default");
  ASSERT_TRUE(AIStrategyManager::GetAIStrategy(EAIStrategy::Example_Medium));
  EXPECT_EQ(AIStrategyManager::GetAIStrategy(EAIStrategy::Example_Medium)->Name, "2");
  EXPECT_FALSE(AIStrategyManager::HasStrategy(EAIStrategy::Example_Hard));
  AIStrategyManager::ResetForTests();
}

TEST(AIStrategyManager, ThinkingTimesAndBotNames) {
  AIStrategyManager::ResetForTests();
  auto times = Times("move", {1.0f, 3.0f});
  times->TimeOnline = {1.5f};
  AIStrategyManager::LoadStrategies({}, {times}, {Bot("Ronja"), Bot("Ivo"), Bot("Mira")});
  Vesko::Data::GameData game;
  // The result is random, so many draws are held against both ends; the ends themselves are
  // allowed.
  for (int i = 0; i < 200; ++i) {
    const float t = AIStrategyManager::GetRandomThinkingTime("move", game);
    EXPECT_GE(t, 1.0f);
    EXPECT_LE(t, 3.0f);
  }
  // One value is the value; online bots read the online table.
  game.SetHasOnlineBots(true);
  // 1.5 also lies inside the offline range, so it is the exact equality that shows the online
  // table was read.
  EXPECT_EQ(AIStrategyManager::GetRandomThinkingTime("move", game), 1.5f);
  // A simulation never waits; a key without times waits nothing either.
  game.ACTION_SetGameType(Vesko::Data::EGameType::Simulation);
  // The online flag is still set here, so the game type takes precedence over it.
  EXPECT_EQ(AIStrategyManager::GetRandomThinkingTime("move", game), 0.0f);
  game.ACTION_SetGameType(Vesko::Data::EGameType::SinglePlayer);
  EXPECT_EQ(AIStrategyManager::GetRandomThinkingTime("roll_dice", game), 0.0f);

  for (int i = 0; i < 30; ++i) EXPECT_EQ(AIStrategyManager::GetUnusedRandomBotName({"Mira", "Ronja"}), "Ivo");
  EXPECT_EQ(AIStrategyManager::GetUnusedRandomBotName({"Mira", "Ronja", "Ivo"}), "");
  AIStrategyManager::ResetForTests();
}

TEST(AIConfig, InitNamesTheRecordAndMakesItsDeductionView) {
  AIConfig config;
  config.Name = "Example_Easy";
  config.DeductionStrategies = {EAIDeductionStrategy::CardInLastPossibleHand};
  config.DeductionStrategiesStrings = {"CardInLastPossibleHand(1)"};
  config.DeductionStrategiesParameters = {{"1"}};
  // UniqueId is unset up to here; Init takes it from Name and builds AIDeductionStrategy from the
  // three deduction lists filled above.
  config.Init("");
  EXPECT_EQ(config.UniqueId, "Example_Easy");
  ASSERT_NE(config.AIDeductionStrategy, nullptr);
  EXPECT_EQ(config.AIDeductionStrategy->GetConditions(), config.DeductionStrategies);
  EXPECT_EQ(config.AIDeductionStrategy->GetConditionStrings(), config.DeductionStrategiesStrings);
  EXPECT_EQ(config.AIDeductionStrategy->GetParameters(), config.DeductionStrategiesParameters);

  // Every family's parameters are preserved, each from its own column.
  config.OnBeforeSerialize();
  // OnBeforeSerialize flattens the nested parameter lists into two parallel arrays, field names
  // and JSON texts, so entry 0 of one belongs to entry 0 of the other.
  EXPECT_EQ(config.m_ArrayFieldNames.size(), 9u);
  EXPECT_EQ(config.m_ArrayFieldNames.front(), "DeductionStrategiesParameters");
  EXPECT_EQ(config.m_ArrayData.front(), R"([["1"]])");
  auto fields = config.DescribeFields();
  EXPECT_EQ(fields.Find("UtilityEvaluatorsStrings")->GetAttribute<Qzt::DataStore::SimpleImportAttribute>()->ColumnNameOverride(),
            "UtilityEvaluators");
  EXPECT_EQ(fields.Find("LocationPickerParameters")->GetAttribute<Qzt::DataStore::MethodImportAttribute>()->ColumnNameOverride(),
            "LocationPicker");
}
