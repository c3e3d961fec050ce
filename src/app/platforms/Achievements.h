#pragma once
// The achievements library: the static facade the game calls, and the base
// of the per-platform achievement handlers it forwards every call to. The
// platform binding supplies the handlers; a platform without an achievement
// service has none, and then every call is accepted and does nothing.
//
// Every handler is given the same two record lists, so they share the
// records. Nothing is stored: each launch starts with every statistic at 0
// and every achievement unachieved.

#include <memory>
#include <string>
#include <vector>

#include "core/achievements/Achievement.h"
#include "core/achievements/AchievementStat.h"

namespace Qzt::Achievements {

using AchievementList = std::shared_ptr<std::vector<Achievement>>;
using AchievementStatList = std::shared_ptr<std::vector<AchievementStat>>;

class Achievements {
public:
  virtual ~Achievements() = default;

  // Keeps the handlers (null ones are dropped) and hands each, in order,
  // the records. Called once at start-up.
  static void Init(std::vector<Achievement> achievements, std::vector<AchievementStat> achievementStats,
                   std::vector<std::shared_ptr<Achievements>> achievementHandlers);
  static void GainAchievement(const std::string& achievementId);
  static void ResetAchievementStatProgress(const std::string& achievementStatId);
  static void IncrementAchievementStatProgress(const std::string& achievementStatId, int increment);
  // The first handler's maximum for that achievement; 0 without a handler
  // or for an unknown id.
  static int GetAchievementMaxValue(const std::string& achievementId);
  // Forgets the handlers (tests).
  static void ResetForTests();

protected:
  virtual void _Init(AchievementList achievements, AchievementStatList achievementStats);
  // Marks it achieved; an unknown id is logged and changes nothing.
  virtual void _GainAchievement(const std::string& achievementId);
  virtual void _ResetAchievementStatProgress(const std::string& achievementStatId);
  // Adds to the statistic, reports each milestone passed and grants every
  // achievement the statistic has reached (again on each later increment).
  virtual void _IncrementAchievementStatProgress(const std::string& achievementStatId, int increment);
  // Reports an achievement's progress to the platform's service.
  virtual void _NotifyAchievementStatProgress(const std::string& achievementId, int progress, int maxProgress) = 0;

  // First match in list order, or null.
  Achievement* _GetAchievement(const std::string& achievementId) const;
  AchievementStat* _GetAchievementStat(const std::string& achievementStatId) const;
  Achievement* _GetAchievementForStat(const std::string& statId) const;
  // False (and logged) when the achievement does not exist on the running platform.
  bool _IsAvailableOnPlatform(const Achievement& achievement) const;

  AchievementList m_Achievements;
  AchievementStatList m_AchievementStats;
};

}  // namespace Qzt::Achievements
