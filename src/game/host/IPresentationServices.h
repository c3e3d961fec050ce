#pragma once
// What the presentation's service steps reach: the audio system, the
// achievements library, the device's rumble and the lobby menu. The
// application shell installs the real services; without one (headless
// matches, tools) the steps only log what they would have done, and a
// channel fade reports its end at once, so no presentation waits for a
// fade that nothing plays.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/content/Audio.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

enum class ERumbleMode { Soft = 0, Hard = 1 };

class IPresentationServices {
public:
  using EVolumeChannel = DataStore::Audio::EVolumeChannel;
  using Callback = std::function<void()>;

  virtual ~IPresentationServices() = default;
  // Plays the sound record of that name; onStop (may be empty) is called
  // when it has finished playing. With loopFollowUp the record's follow-up
  // clip loops once the record has played.
  virtual void PlayAudio(const std::string& soundId, bool loop, bool interruptPrevious, Callback onStop,
                         bool loopFollowUp);
  virtual void StopAudio(const std::vector<std::string>& soundIds) = 0;
  virtual void StopMusic();
  // The channel from 0 to finalValue over the duration; onEnd then.
  virtual void FadeInChannel(EVolumeChannel channel, float duration, float finalValue, Callback onEnd);
  // The channel from initialValue to 0 over the duration; onEnd then.
  virtual void FadeOutChannel(EVolumeChannel channel, float duration, Callback onEnd, float initialValue);
  virtual void SetChannelVolume(EVolumeChannel channel, float volume);
  virtual void GainAchievement(const std::string& achievementId) = 0;
  virtual void IncrementAchievementStatProgress(const std::string& statId, int increment) = 0;
  virtual void Rumble(ERumbleMode mode) = 0;
  // Opens the lobby menu unless it is open, then initialises and reloads its view.
  virtual void OpenLobby(Logic::GameContext& gameContext) = 0;

  // Null until installed; the previous services are replaced.
  static IPresentationServices* Get();
  // The installed services, else the headless ones.
  static IPresentationServices& Current();
  static void Install(std::shared_ptr<IPresentationServices> services);
};

// No presentation services: each request is only logged.
IPresentationServices& HeadlessPresentationServices();

}  // namespace Vesko::Feedback
