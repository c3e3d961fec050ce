/*
 * Answers the questions of a resuming match and builds its feedback steps by passing them on to
 * the front end, data store, audio system and settings. It keeps nothing but the reference to the
 * AppController, which therefore has to outlive it.
 */
#include "frontend/lobby/ResumeSteps.h"

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "app/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "app/settings/SettingsController.h"
#include "game/content/Audio.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/EAppType.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/audio/FeedbackChannelSteps.h"

namespace Vesko {

// Any application type other than CompanionApp counts as the main screen.
bool ResumeSteps::IsMainScreen() const { return m_App.AppType() != Host::EAppType::CompanionApp; }

ResumeSteps::FeedbackPtr ResumeSteps::ToggleLoadingScreenFeedback(Logic::GameContext& context, bool show) {
  FrontendController* frontend = m_App.FrontendController();
  // Null when there is no front end controller, so the caller must be ready to get no step.
  return frontend ? frontend->ToggleLoadingScreenFeedback(context, show) : nullptr;
}

bool ResumeSteps::HasAudio(const std::string& audioId) const {
  return m_App.m_DataStore && m_App.m_DataStore->GetAudio(audioId) != nullptr;
}

std::optional<std::string> ResumeSteps::FollowUpAudio(const std::string& audioId) const {
  // No data store, an unknown id and an audio without a follow-up all give nullopt, so the caller
  // never receives an empty id.
  const auto audio = m_App.m_DataStore ? m_App.m_DataStore->GetAudio(audioId) : nullptr;
  if (!audio || audio->FollowUpAudio.empty()) return std::nullopt;
  return audio->FollowUpAudio;
}

bool ResumeSteps::IsAudioPlaying(const std::string& audioId) const {
  // Without a current audio system nothing counts as playing.
  const Audio::AudioSystem* audio = Audio::AudioSystem::Current();
  return audio && audio->IsAudioPlaying(audioId);
}

ResumeSteps::FeedbackPtr ResumeSteps::AudioWithFollowUpFeedback(const std::string& audioId) {
  return std::make_shared<Feedback::FeedbackAudioWithFollowUp>(audioId, true, true);
}

ResumeSteps::FeedbackPtr ResumeSteps::SetAmbientLevelFeedback(float level) {
  // The level travels inside the returned step; this method sets no channel itself.
  return std::make_shared<Feedback::FeedbackSetChannelLevel>(Feedback::EVolumeChannel::Ambient, level);
}

ResumeSteps::FeedbackPtr ResumeSteps::FadeInSfxFeedback(float seconds, float targetLevel) {
  return std::make_shared<Feedback::FeedbackFadeInChannel>(Feedback::EVolumeChannel::SFX, seconds, targetLevel);
}

// Read from the settings on every call, so a changed setting is seen the next time.
float ResumeSteps::SfxSetting() const { return SettingsController::GetFloat(SettingsController::KEY_SFX, 0.0f); }

}  // namespace Vesko
