/*
 * Connects the token steps to the application's audio system and lets another implementation take
 * its place. The adapter keeps no state: it asks for the current audio system on every call that
 * needs one, so a system that appears or goes later is noticed. Without a system, commands do
 * nothing and queries answer false or 0. Callers go through ITokenAudio::Current, which prefers
 * the installed object over the adapter.
 */
#include "views/steps/board/ITokenAudio.h"

#include "app/audio/AudioSystem.h"
#include "app/settings/SettingsController.h"
#include "core/logging/M.h"
#include "engine/assets/AudioClip.h"

namespace Vesko::Feedback {

namespace {

constexpr const char* kLogChannel = "FeedbackAudio";

// The application's audio system; without one (headless) nothing plays.
class ApplicationTokenAudio final : public ITokenAudio {
public:
  bool Play(const std::string& audioName, bool loop, bool interruptPrevious, Callback onFinished) override {
    Audio::AudioSystem* audio = Audio::AudioSystem::Current();
    if (!audio) {
      QztLogger::M::Log(kLogChannel, "No audio to play " + audioName);
      return false;
    }
    // Only whether something plays is passed on; the returned source itself is not handed to the
    // caller.
    return audio->Play(audioName, loop, interruptPrevious, std::move(onFinished)) != nullptr;
  }
  void Stop(const std::string& audioName) override {
    if (Audio::AudioSystem* audio = Audio::AudioSystem::Current()) audio->Stop(audioName);
  }
  void FadeOutAudio(const std::string& audioName, float duration, Callback onEnd) override {
    if (Audio::AudioSystem* audio = Audio::AudioSystem::Current()) {
      audio->FadeOutAudio(audioName, duration, std::move(onEnd));
    } else if (onEnd) {
      // With nothing to fade, the end is reported at once, inside this call. A caller that resets
      // or stops the sound in onEnd thus still gets there, but must be ready for the callback to
      // run before FadeOutAudio returns.
      onEnd();
    }
  }
  bool IsAudioPlaying(const std::string& audioName) const override {
    const Audio::AudioSystem* audio = Audio::AudioSystem::Current();
    return audio && audio->IsAudioPlaying(audioName);
  }
  void ChangeAudioVolume(const std::string& audioName, float difference, float minimumVolume, float maximumVolume,
                         Source& source, float& volumeScale) override {
    // Without an audio system, source and volumeScale keep the caller's values.
    if (Audio::AudioSystem* audio = Audio::AudioSystem::Current())
      audio->ChangeAudioVolume(audioName, difference, minimumVolume, maximumVolume, source, volumeScale);
  }
  void ChangeAudioPitch(const std::string& audioName, float difference, float minimumPitch, float maximumPitch,
                        Source& source) override {
    if (Audio::AudioSystem* audio = Audio::AudioSystem::Current())
      audio->ChangeAudioPitch(audioName, difference, minimumPitch, maximumPitch, source);
  }
  float GetAudioVolume(const std::string& audioName, Source& source) override {
    Audio::AudioSystem* audio = Audio::AudioSystem::Current();
    return audio ? audio->GetAudioVolume(audioName, source) : 0.0f;
  }
  float GetAudioPitch(const std::string& audioName, Source& source) override {
    Audio::AudioSystem* audio = Audio::AudioSystem::Current();
    return audio ? audio->GetAudioPitch(audioName, source) : 0.0f;
  }
  void SetAudioVolume(const std::string& audioName, float volume, Engine::AudioSource* source) override {
    if (Audio::AudioSystem* audio = Audio::AudioSystem::Current()) audio->SetAudioVolume(audioName, volume, source);
  }
  void SetAudioPitch(const std::string& audioName, float pitch, Engine::AudioSource* source) override {
    if (Audio::AudioSystem* audio = Audio::AudioSystem::Current()) audio->SetAudioPitch(audioName, pitch, source);
  }
  // Read from the settings rather than the audio system, so it gives the saved value in a headless
  // run too.
  float GetSfxVolume() const override { return SettingsController::GetSfxVolume(); }
  float GetClipLength(const std::string& audioName) const override {
    const Audio::AudioSystem* audio = Audio::AudioSystem::Current();
    // No system and no clip both come out as 0, so a caller using the length as a time limit has
    // none left to wait.
    const auto clip = audio ? audio->GetAudioClipByName(audioName) : nullptr;
    return clip ? clip->length() : 0.0f;
  }
};

// A static inside a function is built on first use, so Install also works during the start-up of
// other static objects.
std::shared_ptr<ITokenAudio>& Installed() {
  static std::shared_ptr<ITokenAudio> installed;
  return installed;
}

}  // namespace

ITokenAudio& ITokenAudio::Current() {
  // The reference is to an object Install can replace, so it should be fetched anew for each use
  // rather than stored. The adapter below is created on first need and lasts until the program
  // ends.
  if (const auto& installed = Installed()) return *installed;
  static ApplicationTokenAudio application;
  return application;
}

void ITokenAudio::Install(std::shared_ptr<ITokenAudio> audio) { Installed() = std::move(audio); }

}  // namespace Vesko::Feedback
