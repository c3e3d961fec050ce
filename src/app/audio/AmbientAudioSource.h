#pragma once
// AmbientAudioSource: binds the audio source on its object to a sound
// record, so that the audio system takes the source over (channels, mutes)
// once the board scene has loaded. Until the Ambient channel is faded in,
// the sound is silent.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class AudioSource;
}

namespace Vesko::Audio {

class AmbientAudioSource : public Engine::Cloneable<AmbientAudioSource> {
public:
  // The record's name; set in the scene.
  std::string m_AudioFile;

  // The audio source on the same object (added when missing).
  Engine::AudioSource* AudioSource();

protected:
  void Awake() override;

private:
  Engine::Ref<Engine::AudioSource> m_AudioSource;
};

}  // namespace Vesko::Audio
