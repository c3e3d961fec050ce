#pragma once
// AudioSystem: plays every piece of music and every sound effect, named by
// their sound records. It keeps the volume and mute channels, follow-up
// clips (an intro that hands over to its loop), per-sound fades and steps,
// and a pool of sources that only grows. It lives on the application's root
// object for the whole run; the application controller initialises it once.
//
// Volumes are always recomputed from the channels (level of every channel
// the record lists, times its own scale), so a channel change overwrites a
// per-sound volume set through the fade and step operations.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/audio/AudioFile.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/content/Audio.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Routine;
}  // namespace Engine
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Audio {

class AudioSystem : public Engine::Component {
public:
  using AudioRecord = DataStore::Audio;
  using EType = AudioRecord::EType;
  using EMuteChannel = AudioRecord::EMuteChannel;
  using EVolumeChannel = AudioRecord::EVolumeChannel;
  using VolumeFunc = std::function<float()>;
  using Callback = std::function<void()>;

  static constexpr int kChannelCount = static_cast<int>(EVolumeChannel::Count);
  static constexpr const char* kPlaybackLogChannel = "Audio System";
  static constexpr const char* kLogChannel = "AudioSystem";

  AudioSystem();
  ~AudioSystem() override;

  // The initialised audio system, for the components that come with the
  // board scenes; null before Init and after the system is destroyed. While
  // it is current, a timeline's audio cue plays its sound record as an
  // effect (Engine::TimelineAudio's handler).
  static AudioSystem* Current();

  // ---- Set in the root template -------------------------------------------
  // Clip bindings, record id -> clip.
  std::vector<AudioFile> AudioFiles;
  // Where pooled sources are added; this object when unset.
  void SetAudioSourcesObject(Engine::SceneObject* object) { m_AudioSourcesObject = object; }
  // The sources of interrupting music and effects; made on the pooling
  // object at first use when the template sets none.
  void SetStaticMusicAudioSource(Engine::AudioSource* source) { m_StaticMusicAudioSource = source; }
  void SetStaticSFXAudioSource(Engine::AudioSource* source) { m_StaticSFXAudioSource = source; }
  Engine::AudioSource* StaticMusicAudioSource();
  Engine::AudioSource* StaticSFXAudioSource();

  // ---- Set-up and channels ----------------------------------------------
  void Init(std::shared_ptr<DataStore::VeskoDataStore> dataStore, VolumeFunc musicVolumeFunc, VolumeFunc sfxVolumeFunc);
  void UpdateSettings();
  void SetSfxVolume(float volume);
  void SetMusicVolume(float volume);
  void SetChannelVolume(EVolumeChannel channel, float volume);
  float GetChannelVolume(EVolumeChannel channel) const;
  // The smallest level of the listed channels; +infinity for none.
  float GetChannelVolume(const std::vector<EVolumeChannel>& channels) const;
  float SfxVolume() const { return GetChannelVolume(EVolumeChannel::SFX); }
  float MusicVolume() const { return GetChannelVolume(EVolumeChannel::Music); }
  bool SFXMuted() const { return SfxVolume() == 0.0f; }
  bool MusicMuted() const { return MusicVolume() == 0.0f; }

  // (followUpAudio, loopFollowUp)
  Engine::Event<std::string, bool> OnFollowUpTriggered;

  // ---- Playing and stopping ---------------------------------------------
  // The source the sound plays on, or null when there is no playable record.
  Engine::AudioSource* Play(const std::string& audioName, bool loop, bool interruptPrevious, Callback onFinished = {},
                            bool loopFollowUp = false);
  Engine::AudioSource* PlayMusic(const std::string& audioName);
  Engine::AudioSource* PlayMusicWithFollowUp(const std::string& audioName, bool loopFollowUp);
  Engine::AudioSource* PlaySoundEffect(const std::string& audioName, bool interruptPrevious);
  // The multiplier is accepted and does not change the volume.
  Engine::AudioSource* PlayRandomDiceSound(float volumeMultiplier);
  // Exact, case-sensitive record name.
  void Stop(const std::string& audioName);
  void StopMusic();
  // Any case. A record counts as playing on its source until another
  // record replaces it there, even once its clip has ended.
  bool IsAudioPlaying(const std::string& audioName) const;
  std::shared_ptr<Engine::AudioClip> GetFile(const std::string& uniqueId) const;
  std::shared_ptr<Engine::AudioClip> GetAudioClipByName(const std::string& audioName) const;

  // ---- Per-sound adjustments, by the name of the clip on the source -------
  void FadeOutAudio(const std::string& audioName, float duration, Callback onEnd);
  void ChangeAudioVolume(const std::string& audioName, float difference, float minimumVolume, float maximumVolume,
                         Engine::Ref<Engine::AudioSource>& toChange, float& volumeScale);
  void ChangeAudioPitch(const std::string& audioName, float difference, float minimumPitch, float maximumPitch,
                        Engine::Ref<Engine::AudioSource>& toChange);
  void SetAudioVolume(const std::string& audioName, float newVolume, Engine::AudioSource* toChange = nullptr);
  void SetAudioPitch(const std::string& audioName, float newValue, Engine::AudioSource* toChange = nullptr);
  float GetAudioVolume(const std::string& audioName, Engine::Ref<Engine::AudioSource>& toChange);
  float GetAudioPitch(const std::string& audioName, Engine::Ref<Engine::AudioSource>& toChange);

  // ---- Mute channels, channel fades, scene sources ------------------------
  void MuteChannel(EMuteChannel muteChannel, bool mute);
  EMuteChannel MutedMuteChannels() const { return m_MutedMuteChannels; }
  void FadeInChannel(EVolumeChannel channel, float fadeDur, float finalValue, Callback action = {});
  void FadeOutChannel(EVolumeChannel channel, float fadeDur, Callback action = {}, float initialValue = 1.0f);
  void RegisterAudioSource(Engine::AudioSource* source);
  void FindSceneAudioSources();
  Engine::AudioSource* FindAvailableAudioSource();

  const std::shared_ptr<DataStore::VeskoDataStore>& GetDataStore() const { return m_DataStore; }
  // The record a known source last played; null for unknown sources.
  std::shared_ptr<AudioRecord> CurrentRecord(const Engine::AudioSource* source) const;
  const std::vector<Engine::Ref<Engine::AudioSource>>& DynamicAudioSources() const { return m_DynamicAudioSources; }

protected:
  void OnDestroy() override;

private:
  // No longer the current system: the timelines' cues are no longer its.
  void _Retire();

  using ActiveEntry = std::pair<Engine::Ref<Engine::AudioSource>, std::shared_ptr<AudioRecord>>;

  Engine::Ref<Engine::SceneObject> m_AudioSourcesObject;
  std::vector<Engine::Ref<Engine::AudioSource>> m_DynamicAudioSources;
  Engine::Ref<Engine::AudioSource> m_StaticMusicAudioSource;
  Engine::Ref<Engine::AudioSource> m_StaticSFXAudioSource;
  // In the order the sources became known.
  std::vector<ActiveEntry> m_ActiveAudio;
  std::vector<Engine::ObjectHandle> m_FadingAudioSources;
  std::shared_ptr<DataStore::VeskoDataStore> m_DataStore;
  EMuteChannel m_MutedMuteChannels = static_cast<EMuteChannel>(0);
  std::array<float, kChannelCount> m_ChannelVolumes{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<std::pair<Engine::ObjectHandle, Engine::RoutineHandle>> m_Coroutines;
  VolumeFunc m_SfxVolumeFunc;
  VolumeFunc m_MusicVolumeFunc;

  std::shared_ptr<AudioRecord> _GetRecord(const std::string& audioName) const;
  Engine::SceneObject* _PoolObject();
  Engine::AudioSource* _NewSource(const char* purpose);
  ActiveEntry& _Know(Engine::AudioSource* source);
  void _SanitizeActiveAudio();
  void _UpdateVolumes();
  bool _IsFading(const Engine::AudioSource* source) const;
  // Known sources (alive, with a clip) whose clip has this name, in order.
  std::vector<ActiveEntry*> _SourcesWithClip(const std::string& clipName);
  void _StopFollowUp(const Engine::AudioSource* source);
  void _StepVolume(Engine::AudioSource& source, float difference, float minimum, float maximum, float scale) const;
  static void _StepPitch(Engine::AudioSource& source, float difference, float minimum, float maximum);

  Engine::Routine _ExecuteOnClipEnd(Engine::Ref<Engine::AudioSource> source, Callback action);
  Engine::Routine _FollowUpTrigger(Engine::Ref<Engine::AudioSource> source, float whenToTrigger,
                                   std::string followUpAudio, bool loopFollowUp);
  Engine::Routine _Fade(float from, float to, float duration, std::function<void(float)> apply, Callback onEnd);
};

}  // namespace Vesko::Audio
