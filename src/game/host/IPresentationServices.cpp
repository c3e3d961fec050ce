/*
 * Stands in for audio, achievements, rumble and the lobby menu by writing a log line for each
 * request. The audio calls that have a body in the interface forward to the same shared logging
 * object, so an implementation that overrides only the pure virtual calls still answers them. The
 * end callbacks of the fades run inside the request itself, before it returns.
 */
#include "game/host/IPresentationServices.h"

#include "core/logging/M.h"

namespace Vesko::Feedback {

namespace {

constexpr const char* kLogChannel = "ServiceSteps";

std::string Joined(const std::vector<std::string>& ids) {
  std::string text;
  // Text that is still empty gets no separator, so "a" and "b" give "a, b", and an empty list
  // gives an empty text.
  for (const std::string& id : ids) text += (text.empty() ? "" : ", ") + id;
  return text;
}

std::string ChannelText(IPresentationServices::EVolumeChannel channel) {
  // A channel value without a name falls back to its number, so the log line still tells which
  // channel was asked for.
  if (auto name = Engine::Json::EnumName(channel)) return std::string(*name);
  return std::to_string(static_cast<int>(channel));
}

class LoggedOnly final : public IPresentationServices {
public:
  // onStop is dropped without being called, unlike the end callbacks of the fades, so nothing may
  // depend on it when no audio plays.
  void PlayAudio(const std::string& soundId, bool /*loop*/, bool /*interruptPrevious*/, Callback /*onStop*/,
                 bool /*loopFollowUp*/) override {
    QztLogger::M::Log(kLogChannel, "No audio to play " + soundId);
  }
  void StopMusic() override { QztLogger::M::Log(kLogChannel, "No music to stop"); }
  void FadeInChannel(EVolumeChannel channel, float /*duration*/, float /*finalValue*/, Callback onEnd) override {
    QztLogger::M::Log(kLogChannel, "No audio channel to fade in: " + ChannelText(channel));
    // Runs before this method returns, so the caller must have its own state ready before it asks
    // for the fade. The test is needed because calling an empty std::function throws.
    if (onEnd) onEnd();
  }
  void FadeOutChannel(EVolumeChannel channel, float /*duration*/, Callback onEnd, float /*initialValue*/) override {
    QztLogger::M::Log(kLogChannel, "No audio channel to fade out: " + ChannelText(channel));
    if (onEnd) onEnd();
  }
  void SetChannelVolume(EVolumeChannel channel, float /*volume*/) override {
    QztLogger::M::Log(kLogChannel, "No audio channel to set: " + ChannelText(channel));
  }
  void StopAudio(const std::vector<std::string>& soundIds) override {
    QztLogger::M::Log(kLogChannel, "No audio to stop: " + Joined(soundIds));
  }
  void GainAchievement(const std::string& achievementId) override {
    QztLogger::M::Log(kLogChannel, "No achievements to grant " + achievementId);
  }
  void IncrementAchievementStatProgress(const std::string& statId, int increment) override {
    QztLogger::M::Log(kLogChannel, "No achievements to raise " + statId + " by " + std::to_string(increment));
  }
  void Rumble(ERumbleMode mode) override {
    QztLogger::M::Log(kLogChannel, std::string("No gamepad to rumble ") + (mode == ERumbleMode::Hard ? "hard" : "soft"));
  }
  void OpenLobby(Logic::GameContext& /*gameContext*/) override { QztLogger::M::Log(kLogChannel, "No lobby menu to open"); }
};

}  // namespace

// Services that do not answer the audio requests answer them as headless.
void IPresentationServices::PlayAudio(const std::string& soundId, bool loop, bool interruptPrevious, Callback onStop,
                                      bool loopFollowUp) {
  // The call is virtual and lands in the override of LoggedOnly. That class must override each
  // method forwarded like this: without its override the call would come back here and recurse
  // without end.
  HeadlessPresentationServices().PlayAudio(soundId, loop, interruptPrevious, std::move(onStop), loopFollowUp);
}
void IPresentationServices::StopMusic() { HeadlessPresentationServices().StopMusic(); }
void IPresentationServices::FadeInChannel(EVolumeChannel channel, float duration, float finalValue, Callback onEnd) {
  HeadlessPresentationServices().FadeInChannel(channel, duration, finalValue, std::move(onEnd));
}
void IPresentationServices::FadeOutChannel(EVolumeChannel channel, float duration, Callback onEnd,
                                           float initialValue) {
  HeadlessPresentationServices().FadeOutChannel(channel, duration, std::move(onEnd), initialValue);
}
void IPresentationServices::SetChannelVolume(EVolumeChannel channel, float volume) {
  HeadlessPresentationServices().SetChannelVolume(channel, volume);
}

IPresentationServices& HeadlessPresentationServices() {
  static LoggedOnly services;
  return services;
}

}  // namespace Vesko::Feedback
