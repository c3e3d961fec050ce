#include "app/host/AppPresentationServices.h"

#include "app/audio/AudioSystem.h"
#include "app/platforms/Achievements.h"
#include "engine/audio/AudioSource.h"

namespace Vesko {

using Qzt::Achievements::Achievements;

void AppPresentationServices::StopAudio(const std::vector<std::string>& soundIds) {
  // A match without the root's audio system (tools, tests) has nothing to stop.
  Audio::AudioSystem* audio = Audio::AudioSystem::Current();
  if (!audio) return Feedback::HeadlessPresentationServices().StopAudio(soundIds);
  for (const std::string& soundId : soundIds) audio->Stop(soundId);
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
