#include "game/ai/AIStrategyManager.h"

#include "core/datastore/OrderedMap.h"
#include "core/logging/M.h"
#include "game/ai/AIStrategy.h"
#include "game/content/AIConfig.h"
#include "game/content/AIThinkingTimes.h"
#include "game/content/BotsConfig.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::AI {

namespace {

constexpr std::string_view kChannel = "AIStrategyManager";

struct Tables {
  Qzt::DataStore::OrderedMap<DataStore::EAIStrategy, std::shared_ptr<const DataStore::AIConfig>> strategies;
  Qzt::DataStore::OrderedMap<DataStore::EAIStrategy, std::shared_ptr<const AIStrategy>> built;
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
    const auto strategy = static_cast<DataStore::EAIStrategy>(*value);
    if (tables.strategies.TryAdd(strategy, config)) {
      tables.built.TryAdd(strategy, AIStrategy::CreateDeductionOnly(config->Name, config->DeductionStrategies));
    }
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

std::shared_ptr<const AIStrategy> AIStrategyManager::GetAIStrategy(DataStore::EAIStrategy strategy) {
  const auto* built = GetTables().built.Find(strategy);
  return built ? *built : nullptr;
}

std::shared_ptr<const AIStrategy> AIStrategyManager::GetAIStrategyOfPlayer(const Data::PlayerData& player) {
  return GetAIStrategy(player.AIStrat());
}

std::shared_ptr<const AIStrategy> AIStrategyManager::GetAIStrategyOfPlayer(const Data::GameData& gameData,
                                                                           const std::string& playerId) {
  const auto player = gameData.GetPlayerById(playerId);
  return player ? GetAIStrategyOfPlayer(*player) : nullptr;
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
  tables.built.clear();
  tables.thinkingTimes.clear();
  tables.bots.clear();
}

}  // namespace Vesko::AI
