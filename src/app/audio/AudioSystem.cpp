/*
 * Plays sound records and keeps their volume, mute state and follow-ups in step with the channels.
 * Music and interrupting effects each have one fixed source, while other sounds take an idle
 * source from a growing pool. Play is the centre: the music, effect, timeline and follow-up calls
 * all end there, and it notes in m_ActiveAudio which record each source last played. Channel
 * volumes and mutes are applied by walking that list. Routines handle what happens over time: clip
 * ends, follow-ups and fades. AudioFiles must be filled before Init, which checks the records
 * against it.
 */
#include "app/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/audio/AmbientAudioSource.h"
#include "core/logging/M.h"
#include "engine/assets/AudioClip.h"
#include "engine/async/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/json/EnumInfo.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/TimelineAudio.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/VeskoDataStore.h"
#include "vocabulary/AudioFiles.h"

namespace Vesko::Audio {

using Engine::AudioSource;
using QztLogger::M;

namespace {

// Not an owner. Init points it at the instance initialised last, and _Retire clears it.
AudioSystem* s_Current = nullptr;

// The single channels, listed so that a combined flag value such as a record's Mutes can be taken
// apart one channel at a time.
constexpr std::array<AudioSystem::EMuteChannel, 4> kMuteChannels{
    AudioSystem::EMuteChannel::General, AudioSystem::EMuteChannel::Ambient, AudioSystem::EMuteChannel::Music,
    AudioSystem::EMuteChannel::Cinematic};

// Needs every bit of flags, where HasAny below is content with one. For the set 01 and the flags
// 11, HasAll is false and HasAny is true.
bool HasAll(AudioSystem::EMuteChannel set, AudioSystem::EMuteChannel flags) {
  return (set & flags) == flags;
}
bool HasAny(AudioSystem::EMuteChannel set, AudioSystem::EMuteChannel flags) {
  return static_cast<std::uint32_t>(set & flags) != 0;
}

std::string ClipName(const AudioSource& source) { return source.clip() ? source.clip()->name() : std::string(); }

// A value without an enum name is shown as its number, so log lines work for any channel value.
std::string ChannelName(AudioSystem::EVolumeChannel channel) {
  if (auto name = Engine::Json::EnumName(channel)) return std::string(*name);
  return std::to_string(static_cast<int>(channel));
}

}  // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() { _Retire(); }

AudioSystem* AudioSystem::Current() { return s_Current; }

// Reached from both OnDestroy and the destructor; the second call stops at the first check. That
// check also keeps an older instance, destroyed after a newer one was initialised, from removing
// the newer one's timeline handler.
void AudioSystem::_Retire() {
  if (s_Current != this) return;
  s_Current = nullptr;
  Engine::TimelineAudio::SetHandler({});
}

void AudioSystem::OnDestroy() {
  _Retire();
}

// ---- Set-up and channels ---------------------------------------------------

void AudioSystem::Init(std::shared_ptr<DataStore::VeskoDataStore> dataStore, VolumeFunc musicVolumeFunc,
                       VolumeFunc sfxVolumeFunc) {
  m_DataStore = std::move(dataStore);
  m_MusicVolumeFunc = std::move(musicVolumeFunc);
  m_SfxVolumeFunc = std::move(sfxVolumeFunc);
  // Filled before UpdateSettings, because a channel whose volume function is absent keeps this
  // value and so plays at full level.
  m_ChannelVolumes.fill(1.0f);
  UpdateSettings();
  // Ambience stays silent until a board fades its channel in.
  SetChannelVolume(EVolumeChannel::Ambient, 0.0f);

  std::string missing;
  if (m_DataStore && m_DataStore->HasMetadataOfType(DataStore::EVeskoDataType::Audio)) {
    for (const auto& record :
         m_DataStore->GetMetadataCollectionArray<AudioRecord>(DataStore::EVeskoDataType::Audio)) {
      // A record without a file has no clip to bind, so it does not count as missing.
      if (record->File.empty() || GetFile(record->UniqueId)) continue;
      missing += (missing.empty() ? "" : ", ") + record->Name;
    }
  }
  if (!missing.empty()) M::LogError(kLogChannel, "AudioSystem object is out of sync with Audio Metadata! Missing: " + missing);

  // A second Init must not start every follow-up twice.
  OnFollowUpTriggered.RemoveReceiver(this);
  OnFollowUpTriggered.Add(this, [this](std::string followUp, bool loopFollowUp) {
    PlayMusicWithFollowUp(followUp, loopFollowUp);
  });
  s_Current = this;
  // A timeline's audio track cues its sounds by record name, as effects.
  Engine::TimelineAudio::SetHandler([](const std::string& sound, Engine::SceneObject*) {
    // Looked up at each cue instead of capturing this, so a cue that arrives after the system has
    // retired does nothing. Passing false takes a pooled source, which lets cues overlap without
    // cutting each other off.
    if (AudioSystem* audio = Current()) audio->PlaySoundEffect(sound, false);
  });
}

void AudioSystem::UpdateSettings() {
  if (m_SfxVolumeFunc) SetSfxVolume(m_SfxVolumeFunc());
  if (m_MusicVolumeFunc) SetMusicVolume(m_MusicVolumeFunc());
}

void AudioSystem::SetSfxVolume(float volume) { SetChannelVolume(EVolumeChannel::SFX, volume); }

void AudioSystem::SetMusicVolume(float volume) { SetChannelVolume(EVolumeChannel::Music, volume); }

void AudioSystem::SetChannelVolume(EVolumeChannel channel, float volume) {
  const int index = static_cast<int>(channel);
  if (index < 0 || index >= kChannelCount) {
    M::LogError(kLogChannel, "No volume channel " + std::to_string(index));
    return;
  }
  // A NaN would pass through std::max unchanged and then, through the multiplication in
  // _UpdateVolumes, reach every source on this channel. Infinity is refused too.
  if (!std::isfinite(volume)) {
    M::LogError(kLogChannel, "Ignored a volume that is not a number for " + ChannelName(channel));
    return;
  }
  // Negative values become 0. There is no upper limit here, so 1.5 is kept as 1.5.
  m_ChannelVolumes[static_cast<std::size_t>(index)] = std::max(volume, 0.0f);
  _UpdateVolumes();
}

float AudioSystem::GetChannelVolume(EVolumeChannel channel) const {
  const int index = static_cast<int>(channel);
  return index >= 0 && index < kChannelCount ? m_ChannelVolumes[static_cast<std::size_t>(index)] : 0.0f;
}

float AudioSystem::GetChannelVolume(const std::vector<EVolumeChannel>& channels) const {
  // The result is the lowest of the listed channels, not their product: 0.8 and 0.5 give 0.5. An
  // empty list gives infinity.
  float lowest = std::numeric_limits<float>::infinity();
  for (EVolumeChannel c : channels) lowest = std::min(lowest, GetChannelVolume(c));
  return lowest;
}

// ---- Sources ---------------------------------------------------------------

Engine::SceneObject* AudioSystem::_PoolObject() {
  // A separate holder object is preferred; when it is unset or gone, the sources are added to this
  // component's own object.
  if (Engine::SceneObject* object = m_AudioSourcesObject.get()) return object;
  return sceneObject();
}

AudioSource* AudioSystem::_NewSource(const char* purpose) {
  Engine::SceneObject* object = _PoolObject();
  // Null travels up from here through the source getters to Play, which then returns null as well.
  if (object == nullptr) {
    M::LogError(kLogChannel, std::string("No object to hold the ") + purpose + " source");
    return nullptr;
  }
  AudioSource* source = object->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  return source;
}

AudioSource* AudioSystem::StaticMusicAudioSource() {
  // Created on first use, and created again if the earlier source has been destroyed.
  if (!m_StaticMusicAudioSource) m_StaticMusicAudioSource = _NewSource("music");
  return m_StaticMusicAudioSource.get();
}

AudioSource* AudioSystem::StaticSFXAudioSource() {
  if (!m_StaticSFXAudioSource) m_StaticSFXAudioSource = _NewSource("sound effect");
  return m_StaticSFXAudioSource.get();
}

// Returns the first idle pooled source and grows the pool only when all are busy: three
// overlapping sounds make three sources, and a later one reuses whichever is free. The returned
// source is not reserved, so it must be started before the next request or it will be handed out
// twice.
AudioSource* AudioSystem::FindAvailableAudioSource() {
  for (const auto& pooled : m_DynamicAudioSources)
    if (AudioSource* source = pooled.get(); source && !source->isPlaying()) return source;
  AudioSource* source = _NewSource("pooled");
  if (source) m_DynamicAudioSources.emplace_back(source);
  return source;
}

// Keeps one entry per source. A source seen for the first time gets a null record, which the
// volume and mute walks skip.
AudioSystem::ActiveEntry& AudioSystem::_Know(AudioSource* source) {
  for (auto& entry : m_ActiveAudio)
    if (entry.first.get() == source) return entry;
  return m_ActiveAudio.emplace_back(source, nullptr);
}

// Gives the record last played on the source, even after the sound has ended, since stopping does
// not remove the entry. The null test matters because an entry whose source was destroyed also
// yields null and would otherwise match a null argument.
std::shared_ptr<AudioSystem::AudioRecord> AudioSystem::CurrentRecord(const AudioSource* source) const {
  for (const auto& [known, record] : m_ActiveAudio)
    if (source != nullptr && known.get() == source) return record;
  return nullptr;
}

// Drops entries whose source no longer exists. It has to run before the walks that use a source
// without checking it, as in _UpdateVolumes, _SourcesWithClip and MuteChannel.
void AudioSystem::_SanitizeActiveAudio() {
  std::erase_if(m_ActiveAudio, [](const ActiveEntry& entry) { return !entry.first; });
  std::erase_if(m_FadingAudioSources, [](Engine::ObjectHandle h) { return Engine::Object::Resolve(h) == nullptr; });
}

// Sets each source to its record's VolumeScale times the level of every channel the record lists.
// Channels at 0.5 and 0.8 with a scale of 0.5 give 0.2. A record with no channels plays at its
// scale alone, and a channel listed twice counts once, because the loop runs over the channels and
// not over the record's list. A volume set directly with SetAudioVolume lasts until the next run
// of this method.
void AudioSystem::_UpdateVolumes() {
  _SanitizeActiveAudio();
  for (const auto& [source, record] : m_ActiveAudio) {
    if (!record) continue;
    float level = 1.0f;
    for (int c = 0; c < kChannelCount; ++c)
      if (std::find(record->VolumeChannels.begin(), record->VolumeChannels.end(), static_cast<EVolumeChannel>(c)) !=
          record->VolumeChannels.end())
        level *= m_ChannelVolumes[static_cast<std::size_t>(c)];
    source->SetVolume(level * record->VolumeScale);
  }
}

// ---- Playing and stopping --------------------------------------------------

std::shared_ptr<AudioSystem::AudioRecord> AudioSystem::_GetRecord(const std::string& audioName) const {
  return m_DataStore ? m_DataStore->GetAudio(audioName) : nullptr;
}

// Returns the source in use, or null when the record, its file name or a source is missing.
// onFinished is used only for sounds that do not loop, and loopFollowUp is just handed on to the
// follow-up routine.
AudioSource* AudioSystem::Play(const std::string& audioName, bool loop, bool interruptPrevious, Callback onFinished,
                               bool loopFollowUp) {
  const std::shared_ptr<AudioRecord> record = _GetRecord(audioName);
  if (!record) {
    M::LogError(kLogChannel, "Audio asset not found! " + audioName);
    return nullptr;
  }
  if (record->File.empty()) {
    M::LogError(kLogChannel, "Audio asset " + audioName + " has no AudioClip!");
    return nullptr;
  }

  // An interrupting sound takes the fixed source of its record type, so its clip replaces the one
  // there. Any other sound goes to the pool, whatever its type.
  AudioSource* source = !interruptPrevious             ? FindAvailableAudioSource()
                        : record->Type == EType::Music ? StaticMusicAudioSource()
                                                       : StaticSFXAudioSource();
  if (source == nullptr) return nullptr;
  // This reference points into m_ActiveAudio. MuteChannel below may erase entries from that list,
  // so the reference must not be used after that call.
  ActiveEntry& entry = _Know(source);

  // A loop already sounding with this record goes on; one stopped meanwhile starts again.
  const bool alreadyLooping = entry.second == record && loop && source->isPlaying();
  // For a loop that is already sounding the whole block is skipped, so asking for the same music
  // again neither restarts the clip nor schedules another follow-up.
  if (!alreadyLooping) {
    entry.second = record;
    source->SetClip(GetFile(record->UniqueId));
    source->SetVolume(record->VolumeScale);
    source->SetLoop(loop);
    // The line names the callback only when there is one: no dangling "with".
    if (onFinished)
      M::LogF(kPlaybackLogChannel, "Started playing: {0} with {1}", record->UniqueId, "a completion callback");
    else
      M::LogF(kPlaybackLogChannel, "Started playing: {0}", record->UniqueId);
    source->Play();

    // Channels muted now silence the new sound; a source reused from a
    // muted sound is heard again when none of its new channels is muted.
    source->SetMute(HasAny(m_MutedMuteChannels, record->MuteChannels));
    for (EMuteChannel m : kMuteChannels)
      if (HasAny(record->Mutes, m)) MuteChannel(m, true);

    // The routine waits for the source to stop playing, which a looping clip does not do by
    // itself; hence only sounds played once get one.
    if (!loop && (onFinished || static_cast<std::uint32_t>(record->Mutes) != 0)) {
      // Name and mutes are copied now, because the source may be playing another record by the
      // time the routine runs.
      const std::string clipName = ClipName(*source);
      const EMuteChannel mutes = record->Mutes;
      StartRoutine(_ExecuteOnClipEnd(source, [this, clipName, mutes, onFinished] {
        M::Log(kPlaybackLogChannel, "Audio finished: " + clipName + " - Unmuting");
        for (EMuteChannel m : kMuteChannels)
          if (HasAny(mutes, m)) MuteChannel(m, false);
        // Runs after the unmuting, so a sound started by the callback finds those channels open.
        if (onFinished) {
          M::Log(kPlaybackLogChannel, "Audio finished: " + clipName + " - Custom Function");
          onFinished();
        }
      }));
    }

    // A follow-up name made only of blanks counts as none.
    if (!Engine::Text::Trim(record->FollowUpAudio).empty()) {
      if (!_GetRecord(record->FollowUpAudio)) {
        M::LogError(kLogChannel, "Follow up clip " + record->FollowUpAudio + " not found for clip " + audioName);
      } else {
        // Cancels the follow-up still waiting on this source. Without this, playing the sound
        // again before its trigger point would start the follow-up twice.
        _StopFollowUp(source);
        const Engine::RoutineHandle handle =
            StartRoutine(_FollowUpTrigger(source, record->FollowUpTrigger, record->FollowUpAudio, loopFollowUp));
        m_Coroutines.emplace_back(source->handle(), handle);
      }
    }
  }
  // Replaces the plain VolumeScale set above with the value that includes the channels: a scale of
  // 0.8 on a channel at 0.5 ends at 0.4.
  _UpdateVolumes();
  return source;
}

// Loops and interrupts. The fixed music source is used only if the record's own type is Music;
// another type goes to the effect source.
AudioSource* AudioSystem::PlayMusic(const std::string& audioName) { return Play(audioName, true, true, {}, false); }

// Plays the sound once. Its follow-up comes back to this method through the OnFollowUpTriggered
// handler, so a chain from A to B to C goes on as long as each record names a next one.
AudioSource* AudioSystem::PlayMusicWithFollowUp(const std::string& audioName, bool loopFollowUp) {
  return Play(audioName, false, true, {}, loopFollowUp);
}

AudioSource* AudioSystem::PlaySoundEffect(const std::string& audioName, bool interruptPrevious) {
  return Play(audioName, false, interruptPrevious, {}, false);
}

AudioSource* AudioSystem::PlayRandomDiceSound(float /*volumeMultiplier*/) {
  return Play(AudioFiles::SFX_ROLL_DICE_3, false, false, {}, false);
}

// Stops the waiting routines of one source and forgets them in the same pass. The source must not
// be null.
void AudioSystem::_StopFollowUp(const AudioSource* source) {
  std::erase_if(m_Coroutines, [this, source](const auto& pending) {
    if (pending.first != source->handle()) return false;
    StopRoutine(pending.second);
    return true;
  });
}

// Stops every source whose last record has exactly this name, including upper and lower case.
// Changing m_Coroutines inside the loop does not disturb it, since the walk is over m_ActiveAudio.
void AudioSystem::Stop(const std::string& audioName) {
  for (const auto& [source, record] : m_ActiveAudio) {
    AudioSource* s = source.get();
    if (s == nullptr || !record || record->Name != audioName) continue;
    s->Stop();
    _StopFollowUp(s);
  }
}

void AudioSystem::StopMusic() {
  // Reads the member directly, because StaticMusicAudioSource() would create a source only to stop
  // it.
  AudioSource* music = m_StaticMusicAudioSource.get();
  if (music == nullptr) return;
  music->Stop();
  // A stopped intro must not hand over to its loop later.
  _StopFollowUp(music);
}

bool AudioSystem::IsAudioPlaying(const std::string& audioName) const {
  for (const auto& [source, record] : m_ActiveAudio)
    if (source && record && Engine::Text::EqualsIgnoreCase(record->Name, audioName)) return true;
  return false;
}

// The first binding with this id and a clip wins; one with the id but no clip is passed over. The
// result is null when none fits, which is how Init finds missing clips.
std::shared_ptr<Engine::AudioClip> AudioSystem::GetFile(const std::string& uniqueId) const {
  for (const AudioFile& file : AudioFiles)
    if (file.UniqueId == uniqueId && file.Clip) return file.Clip;
  return nullptr;
}

std::shared_ptr<Engine::AudioClip> AudioSystem::GetAudioClipByName(const std::string& audioName) const {
  const std::shared_ptr<AudioRecord> record = _GetRecord(audioName);
  return record ? GetFile(record->UniqueId) : nullptr;
}

// ---- Per-sound adjustments -------------------------------------------------

std::vector<AudioSystem::ActiveEntry*> AudioSystem::_SourcesWithClip(const std::string& clipName) {
  // Matches by the clip's name, not the record's, so the audioName given to the fade, volume and
  // pitch methods is a clip name, and records sharing a clip all match. The returned pointers lead
  // into m_ActiveAudio and hold only until entries are added or removed.
  _SanitizeActiveAudio();
  std::vector<ActiveEntry*> found;
  for (auto& entry : m_ActiveAudio)
    if (entry.first->clip() && entry.first->clip()->name() == clipName) found.push_back(&entry);
  return found;
}

bool AudioSystem::_IsFading(const AudioSource* source) const {
  return std::find(m_FadingAudioSources.begin(), m_FadingAudioSources.end(), source->handle()) !=
         m_FadingAudioSources.end();
}

// Fades the first source that has the clip. If there is none, or it is fading already, nothing
// happens and onEnd is not called. The fade ends at volume 0 but does not stop the source.
void AudioSystem::FadeOutAudio(const std::string& audioName, float duration, Callback onEnd) {
  const auto found = _SourcesWithClip(audioName);
  if (found.empty() || _IsFading(found.front()->first.get())) return;
  Engine::Ref<AudioSource> source = found.front()->first;
  // Marked before the routine starts, so that even a fade of zero length finds the mark to remove
  // at its end.
  m_FadingAudioSources.push_back(source->handle());
  // The handle is kept apart from the reference so that the mark can be removed even if the source
  // is destroyed during the fade.
  const Engine::ObjectHandle handle = source->handle();
  StartRoutine(_Fade(
      source->volume(), 0.0f, duration,
      [source](float v) {
        if (AudioSource* s = source.get()) s->SetVolume(v);
      },
      [this, handle, onEnd] {
        std::erase(m_FadingAudioSources, handle);
        if (onEnd) onEnd();
      }));
}

// Moves the volume one step if there is room in that direction and the source is not fading. The
// first clamp keeps the caller's range, the second the record's scale: 0.95 plus 0.1 with a
// maximum of 1 and a scale of 0.8 becomes 1 and then 0.8. std::clamp requires minimum not above
// maximum, and scale not below 0.
void AudioSystem::_StepVolume(AudioSource& source, float difference, float minimum, float maximum, float scale) const {
  const float volume = source.volume();
  if (!((difference > 0 && volume < maximum) || (difference < 0 && volume > minimum)) || _IsFading(&source)) return;
  const float v = std::clamp(volume + difference, minimum, maximum);
  source.SetVolume(std::clamp(v, 0.0f, scale));
}

// A step that would overshoot lands on the limit: 1.0 plus 0.25 with a maximum of 1.2 gives 1.2. A
// pitch already beyond the limit in the direction of the step, such as 1.5 going up, is set to
// that limit.
void AudioSystem::_StepPitch(AudioSource& source, float difference, float minimum, float maximum) {
  const float pitch = source.pitch();
  if ((difference > 0 && pitch <= maximum) || (difference < 0 && pitch >= minimum))
    source.SetPitch(std::clamp(pitch + difference, minimum, maximum));
  else
    source.SetPitch(difference > 0 ? maximum : minimum);
}

// The caller keeps toChange and volumeScale between calls. The first call looks up the sources,
// starts each from its scaled minimum and remembers the last one; later calls step only that one.
// With a scale of 0.5, a minimum of 0.2, a maximum of 1 and a difference of 0.1, the first call
// sets 0.1, and the step then brings it to 0.2.
void AudioSystem::ChangeAudioVolume(const std::string& audioName, float difference, float minimumVolume,
                                    float maximumVolume, Engine::Ref<AudioSource>& toChange, float& volumeScale) {
  if (AudioSource* cached = toChange.get()) {
    _StepVolume(*cached, difference, minimumVolume, maximumVolume, volumeScale);
    return;
  }
  for (ActiveEntry* entry : _SourcesWithClip(audioName)) {
    AudioSource& source = *entry->first;
    volumeScale = entry->second ? entry->second->VolumeScale : 1.0f;
    source.SetVolume(volumeScale * minimumVolume);
    _StepVolume(source, difference, minimumVolume, maximumVolume, volumeScale);
    toChange = &source;
  }
}

// Follows the same pattern as ChangeAudioVolume, with the minimum unscaled: a minimum of 0.8 and a
// difference of 0.1 give 0.9 on the first call, if the maximum allows it.
void AudioSystem::ChangeAudioPitch(const std::string& audioName, float difference, float minimumPitch,
                                   float maximumPitch, Engine::Ref<AudioSource>& toChange) {
  if (AudioSource* cached = toChange.get()) {
    _StepPitch(*cached, difference, minimumPitch, maximumPitch);
    return;
  }
  for (ActiveEntry* entry : _SourcesWithClip(audioName)) {
    AudioSource& source = *entry->first;
    source.SetPitch(minimumPitch);
    _StepPitch(source, difference, minimumPitch, maximumPitch);
    toChange = &source;
  }
}

// A given source takes precedence and the name is then ignored. Without one, every source with the
// clip changes, whereas SetAudioPitch changes only the first. The value is not clamped here.
void AudioSystem::SetAudioVolume(const std::string& audioName, float newVolume, AudioSource* toChange) {
  if (toChange != nullptr) {
    toChange->SetVolume(newVolume);
    return;
  }
  for (ActiveEntry* entry : _SourcesWithClip(audioName)) entry->first->SetVolume(newVolume);
}

void AudioSystem::SetAudioPitch(const std::string& audioName, float newValue, AudioSource* toChange) {
  if (toChange != nullptr) {
    toChange->SetPitch(newValue);
    return;
  }
  const auto found = _SourcesWithClip(audioName);
  if (!found.empty()) found.front()->first->SetPitch(newValue);
}

// Remembers the source it finds in toChange, so the next call skips the search. When nothing is
// found it returns 0 and leaves toChange empty, so the search is repeated next time.
float AudioSystem::GetAudioVolume(const std::string& audioName, Engine::Ref<AudioSource>& toChange) {
  if (AudioSource* cached = toChange.get()) return cached->volume();
  const auto found = _SourcesWithClip(audioName);
  if (found.empty()) {
    M::LogError(kLogChannel, "No source playing the audio! " + audioName);
    return 0.0f;
  }
  toChange = found.front()->first;
  return toChange->volume();
}

float AudioSystem::GetAudioPitch(const std::string& audioName, Engine::Ref<AudioSource>& toChange) {
  if (AudioSource* cached = toChange.get()) return cached->pitch();
  const auto found = _SourcesWithClip(audioName);
  if (found.empty()) {
    M::LogError(kLogChannel, "No source playing the audio! " + audioName);
    return 0.0f;
  }
  toChange = found.front()->first;
  return toChange->pitch();
}

// ---- Mute channels, channel fades, scene sources ---------------------------

void AudioSystem::MuteChannel(EMuteChannel muteChannel, bool mute) {
  const auto bits = static_cast<std::uint32_t>(muteChannel);
  const auto muted = static_cast<std::uint32_t>(m_MutedMuteChannels);
  // Sets or clears just the given bits: with 0101 muted, unmuting 0100 leaves 0001. Play reads
  // this state, so sounds started later are muted as well.
  m_MutedMuteChannels = static_cast<EMuteChannel>(mute ? (muted | bits) : (muted & ~bits));
  _SanitizeActiveAudio();
  // A call with several channels combined reaches only the sources whose record belongs to all of
  // them.
  for (const auto& [source, record] : m_ActiveAudio)
    if (record && HasAll(record->MuteChannels, muteChannel)) source->SetMute(mute);
}

void AudioSystem::FadeInChannel(EVolumeChannel channel, float fadeDur, float finalValue, Callback action) {
  M::LogF(kLogChannel, "Starting fade in for {0}", ChannelName(channel));
  SetChannelVolume(channel, 0.0f);
  // The fade writes the stored channel level itself, so finalValue stays in force until the next
  // SetChannelVolume.
  StartRoutine(_Fade(0.0f, finalValue, fadeDur, [this, channel](float v) { SetChannelVolume(channel, v); },
                     std::move(action)));
}

void AudioSystem::FadeOutChannel(EVolumeChannel channel, float fadeDur, Callback action, float initialValue) {
  M::LogF(kLogChannel, "Starting fade out for {0}", ChannelName(channel));
  // The fade starts from the given value and not from the present level: with initialValue 1, a
  // channel at 0.6 first jumps to 1.
  SetChannelVolume(channel, initialValue);
  StartRoutine(_Fade(initialValue, 0.0f, fadeDur, [this, channel](float v) { SetChannelVolume(channel, v); },
                     std::move(action)));
}

void AudioSystem::RegisterAudioSource(AudioSource* source) {
  // Null sources, sources already listed and sources without a clip are not added. The clip must
  // therefore be set before registration, as AmbientAudioSource does in Awake.
  if (source != nullptr &&
      std::none_of(m_ActiveAudio.begin(), m_ActiveAudio.end(),
                   [source](const ActiveEntry& e) { return e.first.get() == source; }) &&
      source->clip()) {
    const std::string clipName = source->clip()->name();
    std::shared_ptr<AudioRecord> match;
    if (m_DataStore && m_DataStore->HasMetadataOfType(DataStore::EVeskoDataType::Audio)) {
      for (const auto& record :
           m_DataStore->GetMetadataCollectionArray<AudioRecord>(DataStore::EVeskoDataType::Audio)) {
        const auto clip = GetFile(record->UniqueId);
        if (clip && clip->name() == clipName) {
          // When several records share the clip, the first in the collection gives the source its
          // channels and scale.
          match = record;
          break;
        }
      }
    }
    if (match)
      m_ActiveAudio.emplace_back(source, match);
    else
      M::LogWarning(kLogChannel, "Did not recognize clip " + clipName + " (playing on source: " + source->name() + ")");
  }
  _UpdateVolumes();
}

void AudioSystem::FindSceneAudioSources() {
  for (AmbientAudioSource* ambient : Engine::FindObjectsOfType<AmbientAudioSource>())
    if (ambient->isActiveAndEnabled()) RegisterAudioSource(ambient->AudioSource());
  _UpdateVolumes();
}

// ---- Routines --------------------------------------------------------------

Engine::Routine AudioSystem::_ExecuteOnClipEnd(Engine::Ref<AudioSource> source, Callback action) {
  // The routine's parameters are taken by value, because a coroutine outlives the call that
  // started it and a reference could dangle after the first wait.
  co_await Engine::WaitWhile([source] {
    const AudioSource* s = source.get();
    return s != nullptr && s->isPlaying();
  });
  // A source destroyed mid-sound still releases the channels its sound muted.
  M::Log(kPlaybackLogChannel, "Audio finished: " + (source ? ClipName(*source) : std::string()));
  action();
}

Engine::Routine AudioSystem::_FollowUpTrigger(Engine::Ref<AudioSource> source, float whenToTrigger,
                                              std::string followUpAudio, bool loopFollowUp) {
  if (!source || !source->clip()) co_return;
  // The trigger time counts back from the end: a clip of 10 seconds with 0.5 hands over once
  // playback reaches 9.5. A value longer than the clip gives a negative time, and the wait ends at
  // once.
  const float timeToStop = source->clip()->length() - whenToTrigger;
  co_await Engine::WaitWhile([source, timeToStop] {
    const AudioSource* s = source.get();
    return s != nullptr && s->time() < timeToStop;
  });
  // The wait also ends when the source is destroyed, and then no follow-up starts.
  if (!source) co_return;
  OnFollowUpTriggered.Invoke(followUpAudio, loopFollowUp);
}

// Fades follow real time, so a paused game does not hold a fade half way;
// on a clock run faster for development they follow it as the sounds do.
Engine::Routine AudioSystem::_Fade(float from, float to, float duration, std::function<void(float)> apply,
                                   Callback onEnd) {
  float elapsed = 0.0f;
  // A duration of zero or less skips the loop, which also avoids dividing by zero, and goes
  // straight to the final value. Otherwise the steps are linear: from 1 to 0 over 2 seconds, 0.5
  // seconds in gives 0.75.
  while (duration > 0.0f && elapsed < duration) {
    apply(from + (to - from) * (elapsed / duration));
    co_await Engine::NextFrame{};
    elapsed += Engine::AudioSource::FollowsTimeScale() ? Engine::Time::deltaTime() : Engine::Time::unscaledDeltaTime();
  }
  // The loop ends without applying the exact target; its last step, say at 1.98 of 2 seconds,
  // would leave 0.01. The callback comes after this, so it sees the final level.
  apply(to);
  if (onEnd) onEnd();
}

}  // namespace Vesko::Audio
