#pragma once
// The process-wide register of the computer players' strategies, thinking
// times and online personas, filled from the content's AI configuration
// records when a content database loads.
//
// Per strategy it keeps the configuration record (the first record of a
// name wins) and the strategy built from it. So far a built strategy holds
// the record's deduction rules only (the deduction-only strategy); the
// computer players' analysis and pickers are added to it where they are built.

#include <memory>
#include <string>
#include <vector>

#include "game/content/AIEnums.h"

namespace Vesko::Data {
class GameData;
class PlayerData;
}  // namespace Vesko::Data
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

  // Registers one strategy per configuration whose Name is an EAIStrategy
  // member and not yet registered (others are logged and skipped); then,
  // only while their tables are empty, the thinking times and personas by
  // Name. A second content database in the process adds nothing present.
  static void LoadStrategies(const std::vector<std::shared_ptr<DataStore::AIConfig>>& configs,
                             const std::vector<std::shared_ptr<DataStore::AIThinkingTimes>>& aiThinkingTimes,
                             const std::vector<std::shared_ptr<DataStore::BotsConfig>>& botsConfigs);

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

  // Back to the state at process start (tests).
  static void ResetForTests();
};

}  // namespace Vesko::AI
