#pragma once
// The platform screens' interface sounds. The player is a component whose
// object keeps one sound source per sound playing at once: a sound takes
// the first source that is free, in list order, and a new source is added
// only when all of them play. The volume is kept in the local data store
// ("AudioPlayer.Volume", 1 when absent) and given to every source.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Orbix::Crypto {
class ILocalDataStore;
}

namespace Qzt::Hub::Audio {

class IOrbixAudioPlayer {
public:
  virtual ~IOrbixAudioPlayer() = default;
  virtual void PlaySfx(const std::string& id) = 0;
  virtual bool IsPlayingSfx(const std::string& id) = 0;
  virtual float Volume() = 0;
  virtual void SetVolume(float volume) = 0;
};

class OrbixAudioPlayer : public Engine::Cloneable<OrbixAudioPlayer>, public IOrbixAudioPlayer {
public:
  static constexpr const char* kVolumeKey = "AudioPlayer.Volume";
  // The template of the player ("Orbix/OrbixAudioPlayer" of the "orbix_ui"
  // bundle), built by RegisterTemplate with the clips of that bundle.
  static constexpr const char* kTemplateName = "OrbixAudioPlayer";
  static constexpr const char* kBundleName = "orbix_ui";
  static void RegisterTemplate();
  static constexpr std::array<const char*, 7> kSoundIds = {
      "Hub_Button_Invalid", "Hub_Button_Negative", "Hub_Button_Positive", "Hub_Carousel_Move",
      "Hub_NewMessage_Chime", "Hub_Toggle_Off",    "Hub_Toggle_On"};

  // Set on the template: one clip per id of kSoundIds.
  std::map<std::string, std::shared_ptr<Engine::AudioClip>> m_TemplateClips;

  // Injected before the component is created (a store outliving it).
  void SetLocalDataStore(Orbix::Crypto::ILocalDataStore* store) { m_LocalDataStore = store; }

  void PlaySfx(const std::string& id) override;
  bool IsPlayingSfx(const std::string& id) override;
  float Volume() override;
  void SetVolume(float volume) override;

  const std::vector<Engine::Ref<Engine::AudioSource>>& AudioSources() const { return m_AudioSources; }

  std::string_view className() const override { return "Qzt.Hub.Audio.OrbixAudioPlayer"; }
  void Awake() override;

private:
  Engine::AudioSource* AddSource(float volume);
  float StoredVolume() const;

  Orbix::Crypto::ILocalDataStore* m_LocalDataStore = nullptr;
  std::map<std::string, std::shared_ptr<Engine::AudioClip>> m_AudioClips;
  std::vector<Engine::Ref<Engine::AudioSource>> m_AudioSources;
};

// Plays nothing; the volume reads back what was set.
class NullAudioPlayer : public IOrbixAudioPlayer {
public:
  void PlaySfx(const std::string&) override {}
  bool IsPlayingSfx(const std::string&) override { return false; }
  float Volume() override { return m_Volume; }
  void SetVolume(float volume) override { m_Volume = volume; }

private:
  float m_Volume = 0.0f;
};

}  // namespace Qzt::Hub::Audio
