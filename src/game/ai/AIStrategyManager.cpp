#include "game/ai/AIStrategyManager.h"

#include "core/datastore/OrderedMap.h"
#include "core/logging/M.h"
#include "game/content/AIConfig.h"
#include "game/content/AIThinkingTimes.h"
#include "game/content/BotsConfig.h"

namespace Vesko::AI {

namespace {

constexpr std::string_view kChannel = "AIStrategyManager";

struct Tables {
  Qzt::DataStore::OrderedMap<DataStore::EAIStrategy, std::shared_ptr<const DataStore::AIConfig>> strategies;
  Qzt::DataStore::OrderedMap<std::string, AIStrategyManager::ThinkingTime> thinkingTimes;
  Qzt::DataStore::OrderedMap<std::string, std::shared_ptr<const DataStore::BotsConfig>> bots;
};

Tables& GetTables() {
  static Tables tables;
  return tables;
}

}  // namespace

void AIStrategyManager::LoadStrategies(const std::vector<std::shared_ptr<DataStore::AIConfig>>& configs,
                                       const std::vector<std::shared_ptr<DataStore::AIThinkingTimes>>& aiThinkingTimes,
                                       const std::vector<std::shared_ptr<DataStore::BotsConfig>>& botsConfigs) {
  Tables& tables = GetTables();
  const Engine::Json::EnumTable* strategyNames = Engine::Json::EnumTableOf<DataStore::EAIStrategy>();
  for (const auto& config : configs) {
    if (!config) continue;
    auto value = strategyNames->ValueOf(config->Name);
    if (!value) {
      QztLogger::M::LogError(kChannel, "AIConfig " + config->UniqueId + ": '" + config->Name +
                                           "' is not an AI strategy; it is left out");
      continue;
    }
    tables.strategies.TryAdd(static_cast<DataStore::EAIStrategy>(*value), config);
  }
  if (tables.thinkingTimes.empty()) {
    for (const auto& times : aiThinkingTimes) {
      if (times) tables.thinkingTimes.TryAdd(times->Name, ThinkingTime{times->Time, times->TimeOnline});
    }
  }
  if (tables.bots.empty()) {
    for (const auto& bot : botsConfigs) {
      if (bot) tables.bots.TryAdd(bot->Name, bot);
    }
  }
}

bool AIStrategyManager::HasStrategy(DataStore::EAIStrategy strategy) {
  return GetTables().strategies.Contains(strategy);
}

std::shared_ptr<const DataStore::AIConfig> AIStrategyManager::GetStrategyConfig(DataStore::EAIStrategy strategy) {
  const auto* config = GetTables().strategies.Find(strategy);
  return config ? *config : nullptr;
}

const AIStrategyManager::ThinkingTime* AIStrategyManager::GetThinkingTime(const std::string& name) {
  return GetTables().thinkingTimes.Find(name);
}

std::shared_ptr<const DataStore::BotsConfig> AIStrategyManager::GetBotsConfig(const std::string& name) {
  const auto* bot = GetTables().bots.Find(name);
  return bot ? *bot : nullptr;
}

std::vector<std::string> AIStrategyManager::GetBotNames() { return GetTables().bots.Keys(); }

void AIStrategyManager::ResetForTests() {
  Tables& tables = GetTables();
  tables.strategies.clear();
  tables.thinkingTimes.clear();
  tables.bots.clear();
}

}  // namespace Vesko::AI
