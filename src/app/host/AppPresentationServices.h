#pragma once
// The presentation steps' services as the application answers them: sounds
// and channel fades go to the root's audio system, grants and statistics to
// the achievements library (which does nothing on a platform without an
// achievement service), rumble to the input manager's rumbler - the
// handheld on the mobile platform type, which Linux builds take, the
// gamepad on every other. The lobby menu keeps the logged answer until its
// system is wired here. Without an audio system or a rumbler the requests
// are answered as headless.

#include "game/host/IPresentationServices.h"

namespace Vesko {

class AppPresentationServices final : public Feedback::IPresentationServices {
public:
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
