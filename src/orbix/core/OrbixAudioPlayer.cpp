/*
 * Plays interface sounds through a growing set of audio sources on one scene object. The template
 * factory loads the clips from a bundle into m_TemplateClips; Awake turns them into the id-to-clip
 * map that PlaySfx and IsPlayingSfx search, and adds the first source. No source is taken out
 * again, so a burst of overlapping sounds leaves its sources behind for reuse. The volume goes
 * through the local data store, which may be null.
 */
#include "orbix/core/OrbixAudioPlayer.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "orbix/core/ILocalDataStore.h"

namespace Qzt::Hub::Audio {

void OrbixAudioPlayer::RegisterTemplate() {
  Engine::TemplateRegistry::Register(kTemplateName, [] {
    Engine::SceneObject* root = Engine::SceneObject::Create(kTemplateName);
    auto* player = root->AddComponent<OrbixAudioPlayer>();
    const std::string path = Engine::Application::StreamingAssetsPath() + "/pc/" + kBundleName;
    std::shared_ptr<Engine::AssetBundle> bundle = Engine::AssetBundle::LoadFromFile(path);
    // Without the bundle the template is still returned, with no clips, so a player exists but its
    // PlaySfx calls only warn.
    if (!bundle) {
      Engine::Log::Error("AudioPlayer: RegisterTemplate: No sound bundle [" + path + "]");
      return root;
    }
    for (const char* id : kSoundIds) {
      if (auto clip = bundle->LoadAsset<Engine::AudioClip>(std::string("Orbix/Audio/") + id + ".wav"))
        player->m_TemplateClips[id] = clip;
    }
    return root;
  });
}

void OrbixAudioPlayer::Awake() {
  for (const char* id : kSoundIds) {
    auto it = m_TemplateClips.find(id);
    // A missing clip is stored as null, so the map has an entry for each id of kSoundIds and
    // lookups must test the pointer as well as the iterator.
    m_AudioClips[id] = it == m_TemplateClips.end() ? nullptr : it->second;
    if (!m_AudioClips[id]) Engine::Log::Warning(std::string("AudioPlayer: Awake: No clip for [") + id + "]");
  }
  // The store has to be set before this runs; otherwise the first source starts at 1 until Volume
  // or SetVolume is called.
  AddSource(StoredVolume());
  Engine::SceneObject::DontDestroyOnLoad(sceneObject());
}

float OrbixAudioPlayer::StoredVolume() const {
  return m_LocalDataStore ? m_LocalDataStore->GetFloat(kVolumeKey, 1.0f) : 1.0f;
}

Engine::AudioSource* OrbixAudioPlayer::AddSource(float volume) {
  Engine::AudioSource* source = sceneObject()->AddComponent<Engine::AudioSource>();
  if (source == nullptr) return nullptr;
  source->SetPlayOnAwake(false);
  source->SetVolume(volume);
  m_AudioSources.emplace_back(source);
  return source;
}

// Reading has side effects: the stored value is given to the sources and written back, so an
// absent key is saved as 1.
float OrbixAudioPlayer::Volume() {
  const float volume = StoredVolume();
  SetVolume(volume);
  return volume;
}

void OrbixAudioPlayer::SetVolume(float volume) {
  for (auto& source : m_AudioSources)
    if (source) source->SetVolume(volume);
  // A full store or a locked folder must not take the sound down with it.
  if (m_LocalDataStore == nullptr) return;
  try {
    m_LocalDataStore->SetFloat(kVolumeKey, volume);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("AudioPlayer: Volume: Cannot store the volume [") + e.what() + "]");
  }
}

void OrbixAudioPlayer::PlaySfx(const std::string& id) {
  auto clip = m_AudioClips.find(id);
  if (clip == m_AudioClips.end() || !clip->second) {
    Engine::Log::Warning("AudioPlayer: PlaySfx: Cannot find mapped AudioClip with key [" + id + "].");
    return;
  }
  Engine::AudioSource* free = nullptr;
  for (auto& source : m_AudioSources) {
    if (source && !source->isPlaying()) {
      free = source.get();
      break;
    }
  }
  // A new source copies the first one's volume, so a volume that could not be stored still
  // applies: with one source playing at 0.4, a second sound also gets 0.4.
  if (free == nullptr) free = AddSource(m_AudioSources.empty() || !m_AudioSources.front() ? StoredVolume()
                                                                                          : m_AudioSources.front()->volume());
  if (free == nullptr) {
    Engine::Log::Error("AudioPlayer: Somehow the impossible happened and Engix did not create a component. Unable to play SFX id [" +
                       id + "]");
    return;
  }
  if (free->clip() != clip->second) free->SetClip(clip->second);
  free->SetLoop(false);
  free->Play();
}

bool OrbixAudioPlayer::IsPlayingSfx(const std::string& id) {
  auto clip = m_AudioClips.find(id);
  if (clip == m_AudioClips.end() || !clip->second) {
    Engine::Log::Warning("AudioPlayer: IsPlayingSfx: Cannot find mapped AudioClip with key [" + id + "].");
    return false;
  }
  // An idle source keeps its last clip, so matching the clip alone would report finished sounds.
  for (auto& source : m_AudioSources)
    if (source && source->isPlaying() && source->clip() == clip->second) return true;
  return false;
}

}  // namespace Qzt::Hub::Audio
