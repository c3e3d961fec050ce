#pragma once
// The process-wide register of the computer players' strategies, thinking
// times and online personas, filled from the content's AI configuration
// records when a content database loads.
//
// Per strategy it keeps the configuration record (the first record of a
// name wins) and the strategy built from it: the record's deduction rules,
// analysis components and pickers (AIComponentFactory).

#include <memory>
#include <string>
#include <vector>

#include "game/content/AIEnums.h"

namespace Vesko::Data {
class GameData;
class PlayerData;
}  // namespace Vesko::Data
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::DataStore {
class AIConfig;
class AIThinkingTimes;
class BotsConfig;
}  // namespace Vesko::DataStore

namespace Vesko::AI {

class AIStrategy;

class AIStrategyManager {
public:
  struct ThinkingTime {
    // One value, or two giving a range, in seconds.
    std::vector<float> Time;
    std::vector<float> TimeOnline;
  };

  // Registers one strategy per configuration under its parsed Name (see
  // ParseStrategyName) unless that strategy is registered already: the first
  // record of a strategy wins, also across calls. Then, only while their
  // tables are empty, the thinking times and personas by Name. False (logged,
  // and each reason appended to failures when given, "; " between them)
  // when loading failed: a component kind whose enum names a missing class
  // builds no strategy at all; a record whose components do not build (a
  // value naming no class, a parameter that does not convert, a wrong
  // parameter count) registers nothing, so every later load of it fails too.
  static bool LoadStrategies(const std::vector<std::shared_ptr<DataStore::AIConfig>>& configs,
                             const std::vector<std::shared_ptr<DataStore::AIThinkingTimes>>& aiThinkingTimes,
                             const std::vector<std::shared_ptr<DataStore::BotsConfig>>& botsConfigs,
                             std::string* failures = nullptr);

  // A member name (exact case) or a decimal value; any other text counts as
  // Default (logged), so "default" builds Default while no Default exists.
  static DataStore::EAIStrategy ParseStrategyName(const std::string& name);
  static bool HasStrategy(DataStore::EAIStrategy strategy);
  // The configuration the strategy is built from; null when none.
  static std::shared_ptr<const DataStore::AIConfig> GetStrategyConfig(DataStore::EAIStrategy strategy);
  // The built strategy; null when no record defined it.
  static std::shared_ptr<const AIStrategy> GetAIStrategy(DataStore::EAIStrategy strategy);
  static std::shared_ptr<const AIStrategy> GetAIStrategyOfPlayer(const Data::PlayerData& player);
  // Null also for an id no seat has.
  static std::shared_ptr<const AIStrategy> GetAIStrategyOfPlayer(const Data::GameData& gameData,
                                                                 const std::string& playerId);
  // Null for a decision key without times.
  static const ThinkingTime* GetThinkingTime(const std::string& name);
  static std::shared_ptr<const DataStore::BotsConfig> GetBotsConfig(const std::string& name);
  // The personas' names in content order.
  static std::vector<std::string> GetBotNames();
  // Seconds a computer seat thinks before the decision of that key: 0 in a
  // simulation; else from the online table with online bots, the offline one
  // otherwise, drawn from the engine's shared generator between the first
  // two values (both included). 0 for a key without times.
  static float GetRandomThinkingTime(const std::string& id, const Logic::GameContext& gameContext);
  static float GetRandomThinkingTime(const std::string& id, const Data::GameData& gameData);
  // A persona's name not among usedNames, drawn uniformly by load order;
  // empty when every name is used (callers never ask for more).
  static std::string GetUnusedRandomBotName(const std::vector<std::string>& usedNames);

  // Back to the state at process start (tests).
  static void ResetForTests();
};

}  // namespace Vesko::AI
