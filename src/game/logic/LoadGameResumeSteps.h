#pragma once
// What the replay needs from the front end, the audio system and the
// settings to hand a restored match back to the player: the loading screen,
// the theme's intro music and the channel levels. The application sets the
// instance; without one (headless tools, tests) a replay only switches the
// fast-forward off when it resumes.

#include <memory>
#include <optional>
#include <string>

namespace Vesko::Feedback {
class IFeedback;
}

namespace Vesko::Logic {

class GameContext;

class LoadGameResumeSteps {
public:
  using FeedbackPtr = std::shared_ptr<Feedback::IFeedback>;

  virtual ~LoadGameResumeSteps() = default;

  static LoadGameResumeSteps*& Instance() {
    static LoadGameResumeSteps* s_Instance = nullptr;
    return s_Instance;
  }

  // False on the companion phone, which plays no music.
  virtual bool IsMainScreen() const = 0;
  virtual FeedbackPtr ToggleLoadingScreenFeedback(GameContext& context, bool show) = 0;
  // Whether the content database has the audio, and what follows it.
  virtual bool HasAudio(const std::string& audioId) const = 0;
  virtual std::optional<std::string> FollowUpAudio(const std::string& audioId) const = 0;
  virtual bool IsAudioPlaying(const std::string& audioId) const = 0;
  // Interrupts the current music; the follow-up loops.
  virtual FeedbackPtr AudioWithFollowUpFeedback(const std::string& audioId) = 0;
  virtual FeedbackPtr SetAmbientLevelFeedback(float level) = 0;
  virtual FeedbackPtr FadeInSfxFeedback(float seconds, float targetLevel) = 0;
  // The player's "settings_sfx" level (0 when unset).
  virtual float SfxSetting() const = 0;
};

}  // namespace Vesko::Logic
