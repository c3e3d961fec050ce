#include "app/host/AppPresentationServices.h"

#include "app/platforms/Achievements.h"

namespace Vesko {

using Qzt::Achievements::Achievements;

void AppPresentationServices::StopAudio(const std::vector<std::string>& soundIds) {
  Feedback::HeadlessPresentationServices().StopAudio(soundIds);
}

void AppPresentationServices::GainAchievement(const std::string& achievementId) {
  Achievements::GainAchievement(achievementId);
}

void AppPresentationServices::IncrementAchievementStatProgress(const std::string& statId, int increment) {
  Achievements::IncrementAchievementStatProgress(statId, increment);
}

void AppPresentationServices::Rumble(Feedback::ERumbleMode mode) { Feedback::HeadlessPresentationServices().Rumble(mode); }

void AppPresentationServices::OpenLobby(Logic::GameContext& gameContext) {
  Feedback::HeadlessPresentationServices().OpenLobby(gameContext);
}

}  // namespace Vesko
