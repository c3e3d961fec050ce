/*
 * Keeps two positions for a sound: m_Time, in seconds, which Update steps by the frame clock, and
 * m_MixCursor, in clip frames, which the mixer moves on as it renders. Play, Stop and SetTime
 * change m_Time and then call _SyncMixCursor, which derives the cursor from it and marks a jump.
 * The constructors and the destructor keep the mixer's list in step with the living sources, and
 * that list also decides when a large clip's samples can be released.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

// Long clips (music, ambience) give their samples back once no source holds
// them; short ones stay, as they are played again and again.
constexpr std::size_t kKeptClipBytes = 1u << 20;

// Only sources count as holders here; other shared pointers to the clip do not keep its samples
// loaded. Play loads them again when needed.
void ReleaseIfUnheld(const std::shared_ptr<AudioClip>& clip, const AudioSource* leaving) {
  if (!clip || !clip->isLoaded() || clip->sampleBytes() <= kKeptClipBytes) return;
  for (const AudioSource* source : AudioMixer::Sources())
    if (source != leaving && source->clip() == clip) return;
  clip->Unload();
}

}  // namespace

AudioSource::AudioSource() { AudioMixer::Register(this); }

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      m_Clip(other.m_Clip),
      m_Volume(other.m_Volume),
      m_Pitch(other.m_Pitch),
      m_Loop(other.m_Loop),
      m_Mute(other.m_Mute),
      m_PlayOnAwake(other.m_PlayOnAwake) {
  AudioMixer::Register(this);
}

AudioSource::~AudioSource() {
  // Sound already queued would otherwise be heard after the source is gone.
  if (m_Playing) AudioMixer::MarkJump();
  AudioMixer::Unregister(this);
  ReleaseIfUnheld(m_Clip, this);
}

void AudioSource::SetMute(bool mute) {
  if (mute == m_Mute) return;
  m_Mute = mute;
  if (m_Playing) AudioMixer::MarkJump();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == m_Clip) return;
  Stop();
  std::shared_ptr<AudioClip> previous = std::exchange(m_Clip, std::move(clip));
  // Runs after the exchange, when this source no longer holds the old clip.
  ReleaseIfUnheld(previous, this);
}

// Marks no jump, so a new volume is heard once the sound already queued has played.
void AudioSource::SetVolume(float volume) {
  if (std::isfinite(volume)) m_Volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
  if (std::isfinite(pitch)) m_Pitch = std::clamp(pitch, 0.0f, kMaxPitch);
}

void AudioSource::Play() {
  m_Time = 0.0;
  _SyncMixCursor();
  m_Playing = m_Clip != nullptr && m_Clip->samples() > 0;
  // A clip that gave its samples back reads them now, not in the middle of a mix.
  if (m_Playing) m_Clip->Load();
  // Started in frame 10, the source skips that frame's Update and first moves in frame 11. The -1
  // matches no frame, so a start between frames counts from the next Update.
  m_StartedInFrame = FrameLoop::IsInFrame() ? Time::frameCount() : -1;
  if (m_Playing) AudioMixer::EnsureDevice();
}

void AudioSource::Stop() {
  m_Playing = false;
  m_Time = 0.0;
  _SyncMixCursor();
}

void AudioSource::SetTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  m_Time = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(length()));
  _SyncMixCursor();
}

float AudioSource::length() const { return m_Clip ? m_Clip->length() : 0.0f; }

bool AudioSource::s_FollowTimeScale = false;

void AudioSource::FollowTimeScale(bool follow) { s_FollowTimeScale = follow; }
bool AudioSource::FollowsTimeScale() { return s_FollowTimeScale; }

void AudioSource::Awake() {
  if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::Update() {
  // Comes before the playing check so that a stopped source still drives the mixer, which then
  // drops the queued sound after a Stop.
  AudioMixer::RenderFrame();
  if (!m_Playing || m_StartedInFrame == Time::frameCount()) return;
  const double clipLength = length();
  m_Time += static_cast<double>(s_FollowTimeScale ? Time::deltaTime() : Time::unscaledDeltaTime()) * m_Pitch;
  if (m_Time < clipLength) return;
  if (m_Loop && clipLength > 0.0) {
    // Keeps the overshoot: 3.25 s in a clip of 3 s becomes 0.25 s.
    m_Time = std::fmod(m_Time, clipLength);
  } else {
    // No cursor sync here: a natural end is not a jump, and the queued tail must play out.
    m_Time = clipLength;
    m_Playing = false;
  }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::_SyncMixCursor() {
  // Seconds to clip frames: 1.5 s at 44100 Hz is 66150.
  m_MixCursor = m_Clip ? m_Time * m_Clip->frequency() : 0.0;
  AudioMixer::MarkJump();
}

}  // namespace Engine
