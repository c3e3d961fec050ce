/*
 * Gives the object's audio source the clip of a named sound record when the object wakes, at
 * volume zero. The clip comes from the current AudioSystem, so that system must have been
 * initialised first; otherwise Awake leaves the source as it is.
 * AudioSystem::FindSceneAudioSources later recognises the source by this clip.
 */
#include "app/audio/AmbientAudioSource.h"

#include "app/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko::Audio {

Engine::AudioSource* AmbientAudioSource::AudioSource() {
  if (!m_AudioSource && sceneObject() != nullptr) {
    Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
    if (source == nullptr) source = sceneObject()->AddComponent<Engine::AudioSource>();
    m_AudioSource = source;
  }
  return m_AudioSource.get();
}

void AmbientAudioSource::Awake() {
  AudioSystem* audio = AudioSystem::Current();
  if (audio == nullptr || !audio->GetDataStore()) return;
  // A missing record has been reported by the content database.
  const auto record = audio->GetDataStore()->GetAudio(m_AudioFile);
  Engine::AudioSource* source = AudioSource();
  if (!record || source == nullptr) return;
  source->SetClip(audio->GetFile(record->UniqueId));
  // Silenced before Play, so that nothing is heard ahead of the channel fade.
  source->SetVolume(0.0f);
  if (source->playOnAwake()) source->Play();
}

}  // namespace Vesko::Audio
