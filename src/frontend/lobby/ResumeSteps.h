#pragma once
// What the replay of a saved match asks of the application to hand the
// match back to the player: the loading screen's hide sequence, the
// theme's intro music with its follow-up and the channel levels, through
// the front end's controller, the audio system and the settings.

#include "game/logic/LoadGameResumeSteps.h"

namespace Vesko {

class AppController;

class ResumeSteps : public Logic::LoadGameResumeSteps {
public:
  explicit ResumeSteps(AppController& app) : m_App(app) {}

  // Sets the instance the loader reads; Uninstall clears it when it is this.
  void Install() { Instance() = this; }
  void Uninstall() {
    if (Instance() == this) Instance() = nullptr;
  }

  bool IsMainScreen() const override;
  FeedbackPtr ToggleLoadingScreenFeedback(Logic::GameContext& context, bool show) override;
  bool HasAudio(const std::string& audioId) const override;
  std::optional<std::string> FollowUpAudio(const std::string& audioId) const override;
  bool IsAudioPlaying(const std::string& audioId) const override;
  FeedbackPtr AudioWithFollowUpFeedback(const std::string& audioId) override;
  FeedbackPtr SetAmbientLevelFeedback(float level) override;
  FeedbackPtr FadeInSfxFeedback(float seconds, float targetLevel) override;
  float SfxSetting() const override;

private:
  AppController& m_App;
};

}  // namespace Vesko
