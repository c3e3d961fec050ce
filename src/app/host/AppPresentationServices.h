#pragma once
// The presentation steps' services as the application answers them: sounds
// and channel fades go to the root's audio system, grants and statistics to
// the achievements library (which does nothing on a platform without an
// achievement service), rumble to the input manager's rumbler - the
// handheld on the mobile platform type, which Linux builds take, the
// gamepad on every other. Opening the lobby reuses the active lobby screen
// or shows a new one made in "frontend", then initialises its view with the
// game controller's room helper and reloads it. Without an audio system, a
// rumbler or a menu manager the requests are answered as headless.

#include "game/host/IPresentationServices.h"

namespace Vesko {

class AppPresentationServices final : public Feedback::IPresentationServices {
public:
  static constexpr const char* kLobbyContextTag = "frontend";
  static constexpr const char* kLobbyLogChannel = "LobbyFeedback";

  void PlayAudio(const std::string& soundId, bool loop, bool interruptPrevious, Callback onStop,
                 bool loopFollowUp) override;
  void StopAudio(const std::vector<std::string>& soundIds) override;
  void StopMusic() override;
  void FadeInChannel(EVolumeChannel channel, float duration, float finalValue, Callback onEnd) override;
  void FadeOutChannel(EVolumeChannel channel, float duration, Callback onEnd, float initialValue) override;
  void SetChannelVolume(EVolumeChannel channel, float volume) override;
  void GainAchievement(const std::string& achievementId) override;
  void IncrementAchievementStatProgress(const std::string& statId, int increment) override;
  void Rumble(Feedback::ERumbleMode mode) override;
  void OpenLobby(Logic::GameContext& gameContext) override;
};

}  // namespace Vesko
