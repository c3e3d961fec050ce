#pragma once
// Instant steps that hand one request to the presentation services: stop
// sounds, grant an achievement, raise an achievement statistic and rumble
// when they start; open the lobby when it ends.

#include <string>
#include <vector>

#include "game/feedback/Feedback.h"
#include "game/host/IPresentationServices.h"
#include "vocabulary/EAchievement.h"
#include "vocabulary/EAchievementStat.h"

namespace Vesko::Feedback {

class FeedbackStopAudio : public Feedback {
public:
  explicit FeedbackStopAudio(std::vector<std::string> soundIds) : m_SoundIds(std::move(soundIds)) {}
  void OnStart() override;
  const std::vector<std::string>& SoundIds() const { return m_SoundIds; }

private:
  std::vector<std::string> m_SoundIds;
};

// The platform identifier handed on is the member's name.
class FeedbackGainAchievement : public Feedback {
public:
  explicit FeedbackGainAchievement(DataStore::EAchievement achievement)
      : m_AchievementId(Engine::Json::EnumToString(achievement)) {}
  void OnStart() override;
  const std::string& AchievementId() const { return m_AchievementId; }

private:
  std::string m_AchievementId;
};

class FeedbackIncrementAchievementStatProgress : public Feedback {
public:
  FeedbackIncrementAchievementStatProgress(std::string statId, int increment)
      : m_StatId(std::move(statId)), m_Increment(increment) {}
  FeedbackIncrementAchievementStatProgress(DataStore::EAchievementStat stat, int increment)
      : FeedbackIncrementAchievementStatProgress(Engine::Json::EnumToString(stat), increment) {}
  void OnStart() override;
  const std::string& StatId() const { return m_StatId; }
  int Increment() const { return m_Increment; }

private:
  std::string m_StatId;
  int m_Increment;
};

class FeedbackRumble : public Feedback {
public:
  explicit FeedbackRumble(ERumbleMode mode) : m_Mode(mode) {}
  void OnStart() override;
  ERumbleMode Mode() const { return m_Mode; }

private:
  ERumbleMode m_Mode;
};

// The lobby-opening step: opens the lobby screen, or reuses the active one,
// and reloads its view. It acts in its end, so a skipped presentation (a
// replayed lobby) still leaves the lobby open. The context outlives the
// match's presentation queue.
class FeedbackCreateLobby : public Feedback {
public:
  explicit FeedbackCreateLobby(Logic::GameContext& gameContext) : m_GameContext(&gameContext) {}
  void OnEnd() override;

private:
  Logic::GameContext* m_GameContext;
};

}  // namespace Vesko::Feedback
