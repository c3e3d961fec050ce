/*
 * Passes the game's static calls on to the installed handlers, and gives those handlers a default
 * implementation that works on records in memory. Init must come first: it installs the handlers
 * and hands them one shared list of achievements and one of statistics. An increment then runs
 * from the statistic to the achievements tied to it, reporting milestones through the handler's
 * own _NotifyAchievementStatProgress and granting those that have reached their maximum.
 */
#include "app/platforms/Achievements.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Qzt::Achievements {

namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
std::vector<std::shared_ptr<Achievements>>& Handlers() {
  static std::vector<std::shared_ptr<Achievements>> s_Handlers;
  return s_Handlers;
}

// A copy: a handler may call back into the facade.
std::vector<std::shared_ptr<Achievements>> CurrentHandlers() { return Handlers(); }

}  // namespace

void Achievements::Init(std::vector<Achievement> achievements, std::vector<AchievementStat> achievementStats,
                        std::vector<std::shared_ptr<Achievements>> achievementHandlers) {
  // The loops over the handlers call through each pointer without a test, so nulls must go before
  // the list is stored.
  std::erase(achievementHandlers, nullptr);
  Handlers() = std::move(achievementHandlers);
  // One vector serves all handlers: a change made through one is seen by the others.
  auto sharedAchievements = std::make_shared<std::vector<Achievement>>(std::move(achievements));
  auto sharedStats = std::make_shared<std::vector<AchievementStat>>(std::move(achievementStats));
  for (const auto& handler : CurrentHandlers()) handler->_Init(sharedAchievements, sharedStats);
}

void Achievements::GainAchievement(const std::string& achievementId) {
  for (const auto& handler : CurrentHandlers()) handler->_GainAchievement(achievementId);
}

void Achievements::ResetAchievementStatProgress(const std::string& achievementStatId) {
  for (const auto& handler : CurrentHandlers()) handler->_ResetAchievementStatProgress(achievementStatId);
}

void Achievements::IncrementAchievementStatProgress(const std::string& achievementStatId, int increment) {
  for (const auto& handler : CurrentHandlers()) handler->_IncrementAchievementStatProgress(achievementStatId, increment);
}

int Achievements::GetAchievementMaxValue(const std::string& achievementId) {
  if (Handlers().empty()) return 0;
  const Achievement* achievement = Handlers().front()->_GetAchievement(achievementId);
  return achievement != nullptr ? achievement->MaxValue() : 0;
}

void Achievements::ResetForTests() { Handlers().clear(); }

void Achievements::_Init(AchievementList achievements, AchievementStatList achievementStats) {
  // A missing list becomes an empty one, so the lookups find nothing rather than meet null.
  m_Achievements = achievements ? std::move(achievements) : std::make_shared<std::vector<Achievement>>();
  m_AchievementStats =
      achievementStats ? std::move(achievementStats) : std::make_shared<std::vector<AchievementStat>>();
}

void Achievements::_GainAchievement(const std::string& achievementId) {
  Achievement* achievement = _GetAchievement(achievementId);
  if (achievement == nullptr) {
    Engine::Log::Error("Achievement " + achievementId + " unknown");
    return;
  }
  achievement->SetAchieved(true);
}

void Achievements::_ResetAchievementStatProgress(const std::string& achievementStatId) {
  // Only the statistic goes back to 0: achievements already granted stay so, and an unknown id
  // passes without a log.
  if (AchievementStat* stat = _GetAchievementStat(achievementStatId)) stat->SetProgress(0);
}

void Achievements::_IncrementAchievementStatProgress(const std::string& achievementStatId, int increment) {
  AchievementStat* stat = _GetAchievementStat(achievementStatId);
  if (stat == nullptr) {
    Engine::Log::Error("AchievementStat " + achievementStatId + " unknown");
    return;
  }
  // Widened, so a huge increment saturates instead of wrapping round.
  const long long sum = static_cast<long long>(stat->Progress()) + increment;
  const int progress = static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
  const int previous = static_cast<int>(std::clamp<long long>(static_cast<long long>(progress) - increment,
                                                              INT32_MIN, INT32_MAX));
  stat->SetProgress(progress);
  if (!m_Achievements) return;
  // By index, with the ids copied: a handler's grant may touch the lists.
  for (std::size_t i = 0; i < m_Achievements->size(); ++i) {
    // This reference would dangle if a report or a grant made the vector grow, so what is needed
    // afterwards is copied out first.
    const Achievement& achievement = (*m_Achievements)[i];
    if (achievement.StatId() != achievementStatId) continue;
    const std::string id = achievement.Id();
    const int maxValue = achievement.MaxValue();
    // With a step of 10, going from 8 to 23 compares 2 with 0 and sends one report, though 10 and
    // 20 were both passed. A step of 0 or less turns reports off and never reaches the division.
    const int step = achievement.MilestoneStep();
    // Integer division truncates towards zero, as the milestones count.
    if (step > 0 && progress / step > previous / step) _NotifyAchievementStatProgress(id, progress, maxValue);
    // Nothing here checks whether it was granted before, so a handler's _GainAchievement has to
    // accept repeats.
    if (progress >= maxValue) _GainAchievement(id);
  }
}

Achievement* Achievements::_GetAchievement(const std::string& achievementId) const {
  if (!m_Achievements) return nullptr;
  auto it = std::find_if(m_Achievements->begin(), m_Achievements->end(),
                         [&](const Achievement& a) { return a.Id() == achievementId; });
  // Points into the shared vector, so it holds only until that vector is resized.
  return it == m_Achievements->end() ? nullptr : &*it;
}

AchievementStat* Achievements::_GetAchievementStat(const std::string& achievementStatId) const {
  if (!m_AchievementStats) return nullptr;
  auto it = std::find_if(m_AchievementStats->begin(), m_AchievementStats->end(),
                         [&](const AchievementStat& s) { return s.Id() == achievementStatId; });
  return it == m_AchievementStats->end() ? nullptr : &*it;
}

// Several achievements may share a statistic and this gives only the first; the increment, which
// needs them all, walks the list itself.
Achievement* Achievements::_GetAchievementForStat(const std::string& statId) const {
  if (!m_Achievements) return nullptr;
  auto it = std::find_if(m_Achievements->begin(), m_Achievements->end(),
                         [&](const Achievement& a) { return a.StatId() == statId; });
  return it == m_Achievements->end() ? nullptr : &*it;
}

bool Achievements::_IsAvailableOnPlatform(const Achievement& achievement) const {
  const Engine::RuntimePlatform running = Engine::Application::Platform();
  const auto& platforms = achievement.Platforms();
  // An empty platform list matches nothing, so such an achievement counts as unavailable
  // everywhere.
  if (std::find(platforms.begin(), platforms.end(), running) != platforms.end()) return true;
  Engine::Log::Warning("Achievements: achievement " + achievement.Id() + " is not available on platform " +
                       Engine::Application::PlatformName(running));
  return false;
}

}  // namespace Qzt::Achievements
