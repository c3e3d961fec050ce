/*
 * Holds the process's tables of computer strategies, thinking times and personas, and answers
 * lookups on them. LoadStrategies fills the tables and has to run before the lookups find
 * anything; until then they give null, zero or an empty result. A strategy's record and its built
 * form are stored together, so a record that fails to build appears in neither table. Player
 * lookups go from seat to strategy value to built strategy, and the random draws read the same
 * tables.
 */
#include "game/ai/AIStrategyManager.h"

#include "core/datastore/OrderedMap.h"
#include "core/logging/M.h"
#include "game/ai/AIStrategy.h"
#include "game/ai/components/AIComponentFactory.h"
#include "game/content/AIConfig.h"
#include "game/content/AIThinkingTimes.h"
#include "game/content/BotsConfig.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "engine/core/Random.h"
#include "game/logic/GameContext.h"

#include <algorithm>
#include <set>

namespace Vesko::AI {

namespace {

constexpr std::string_view kChannel = "AIStrategyManager";

// The first two tables share their keys: LoadStrategies adds to both or to neither.
struct Tables {
  Qzt::DataStore::OrderedMap<DataStore::EAIStrategy, std::shared_ptr<const DataStore::AIConfig>> strategies;
  Qzt::DataStore::OrderedMap<DataStore::EAIStrategy, std::shared_ptr<const AIStrategy>> built;
  Qzt::DataStore::OrderedMap<std::string, AIStrategyManager::ThinkingTime> thinkingTimes;
  Qzt::DataStore::OrderedMap<std::string, std::shared_ptr<const DataStore::BotsConfig>> bots;
};

Tables& GetTables() {
  // Made on first use, so the tables exist however early another static object asks for them.
  static Tables tables;
  return tables;
}

}  // namespace

bool AIStrategyManager::LoadStrategies(const std::vector<std::shared_ptr<DataStore::AIConfig>>& configs,
                                       const std::vector<std::shared_ptr<DataStore::AIThinkingTimes>>& aiThinkingTimes,
                                       const std::vector<std::shared_ptr<DataStore::BotsConfig>>& botsConfigs,
                                       std::string* failures) {
  Tables& tables = GetTables();
  // Logs each reason and, if the caller wants them, joins the reasons as "first; second". The
  // separator depends on the text already there, so a string passed in with content is continued
  // and not replaced.
  const auto fail = [failures](const std::string& text) {
    QztLogger::M::LogError(kChannel, text);
    if (failures) *failures += (failures->empty() ? "" : "; ") + text;
  };
  // Every enum member must name a component class before any strategy exists.
  const std::string missing = AIComponentFactory::CheckRegistries();
  if (!missing.empty()) {
    fail(missing);
    return false;
  }
  // One bad record makes the result false but does not stop the loop: the records after it, the
  // thinking times and the personas still load.
  bool loaded = true;
  std::set<DataStore::EAIStrategy> seen;
  for (const auto& config : configs) {
    if (!config) continue;
    // A name that parses to nothing becomes Default here, so such a record competes with a real
    // Default record and the earlier of the two counts.
    const DataStore::EAIStrategy strategy = ParseStrategyName(config->Name);
    // The first record of a value wins, even when it does not build.
    if (!seen.insert(strategy).second || tables.strategies.Contains(strategy)) continue;
    // Build reports its reason through this string, which starts empty for each record so that
    // reasons do not run together.
    std::string error;
    auto built = AIComponentFactory::Build(*config, error);
    if (!built) {
      // Left unregistered: a later load of the same content fails again
      // instead of finding the strategy's place taken and reporting success.
      fail("AIConfig " + config->UniqueId + ": " + error + "; strategy " + config->Name + " is not built");
      loaded = false;
      continue;
    }
    tables.strategies.TryAdd(strategy, config);
    tables.built.TryAdd(strategy, std::move(built));
  }
  // Filled only while empty: a second load leaves the times alone, even for names the first load
  // did not have. The personas below follow the same rule.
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
  return loaded;
}

DataStore::EAIStrategy AIStrategyManager::ParseStrategyName(const std::string& name) {
  if (const auto value = Engine::Json::EnumParse<DataStore::EAIStrategy>(name)) return *value;
  QztLogger::M::LogWarning(kChannel, "AIConfig name '" + name + "' is no AI strategy; it counts as Default");
  return DataStore::EAIStrategy::Default;
}

bool AIStrategyManager::HasStrategy(DataStore::EAIStrategy strategy) {
  return GetTables().strategies.Contains(strategy);
}

std::shared_ptr<const DataStore::AIConfig> AIStrategyManager::GetStrategyConfig(DataStore::EAIStrategy strategy) {
  const auto* config = GetTables().strategies.Find(strategy);
  // The table holds shared pointers, so the caller gets its own share of the record, or null when
  // the key is absent.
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

// The pointer leads into the table itself, so it must not be kept across ResetForTests, which
// destroys the entries.
const AIStrategyManager::ThinkingTime* AIStrategyManager::GetThinkingTime(const std::string& name) {
  return GetTables().thinkingTimes.Find(name);
}

std::shared_ptr<const DataStore::BotsConfig> AIStrategyManager::GetBotsConfig(const std::string& name) {
  const auto* bot = GetTables().bots.Find(name);
  return bot ? *bot : nullptr;
}

std::vector<std::string> AIStrategyManager::GetBotNames() { return GetTables().bots.Keys(); }

float AIStrategyManager::GetRandomThinkingTime(const std::string& id, const Logic::GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  // Without a match there is nothing to wait for, so the time is zero.
  return gameData ? GetRandomThinkingTime(id, *gameData) : 0.0f;
}

float AIStrategyManager::GetRandomThinkingTime(const std::string& id, const Data::GameData& gameData) {
  // Tested before the lookup, so a simulation neither waits, nor logs a missing key, nor draws
  // from the shared generator.
  if (gameData.IsSimulation()) return 0.0f;
  const ThinkingTime* times = GetThinkingTime(id);
  if (!times) {
    QztLogger::M::LogWarning(kChannel, "No thinking time for " + id);
    return 0.0f;
  }
  const std::vector<float>& values = gameData.HasOnlineBots() ? times->TimeOnline : times->Time;
  if (values.empty()) return 0.0f;
  // A single value is a fixed time and uses no random draw. With two or more, the first two are
  // the ends of the range and further values are ignored.
  if (values.size() == 1) return values[0];
  return Engine::Random::Range(values[0], values[1]);
}

// With names A, B and C and B used, a draw of B is thrown away and repeated, which leaves A and C
// equally likely. The number of draws taken from the shared generator therefore varies.
std::string AIStrategyManager::GetUnusedRandomBotName(const std::vector<std::string>& usedNames) {
  const std::vector<std::string> names = GetBotNames();
  std::vector<std::string> unused;
  for (const auto& name : names)
    if (std::find(usedNames.begin(), usedNames.end(), name) == usedNames.end()) unused.push_back(name);
  if (unused.empty()) return {};
  // Redraw by position among all names until a free one comes up; the check
  // above makes sure one exists, so the loop cannot run forever.
  for (;;) {
    const std::string& name = names[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(names.size())))];
    if (std::find(unused.begin(), unused.end(), name) != unused.end()) return name;
  }
}

// Clearing the time and persona tables also lets the next LoadStrategies fill them again, as it
// does so only while they are empty.
void AIStrategyManager::ResetForTests() {
  Tables& tables = GetTables();
  tables.strategies.clear();
  tables.built.clear();
  tables.thinkingTimes.clear();
  tables.bots.clear();
}

}  // namespace Vesko::AI
