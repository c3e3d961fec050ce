#pragma once
// AudioSource: plays one AudioClip from a scene object. The play position
// follows the frame clock (unscaled time x pitch, stepped in Update), so
// the game reads the same position whether or not a sound device exists;
// the mixer only renders what the sources say they are playing.
//
// A sound started between frames has played through the next frame; one
// started inside a frame begins counting with the frame after it. A clip
// that ends on its own leaves the position at the clip's length until the
// source is played, stopped or moved again; Stop puts it back to 0.
//
// A program running its clock faster for development can have every
// source's position follow the scaled clock instead (FollowTimeScale), so
// that what waits for a sound to end waits the scaled time too.

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;

class AudioSource : public Cloneable<AudioSource> {
public:
  static constexpr float kMaxPitch = 3.0f;

  // Every source's position follows the scaled clock (true) or the
  // unscaled one (false, the default).
  static void FollowTimeScale(bool follow);
  static bool FollowsTimeScale();

  AudioSource();
  // The settings (clip, volume, pitch, loop, mute, play on awake), never the playback.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
  // Changing the clip stops the source.
  void SetClip(std::shared_ptr<AudioClip> clip);

  float volume() const { return m_Volume; }
  // Clamped to 0..1; non-finite values are ignored.
  void SetVolume(float volume);
  float pitch() const { return m_Pitch; }
  // Clamped to 0..kMaxPitch; 0 holds the position; non-finite values are ignored.
  void SetPitch(float pitch);
  bool loop() const { return m_Loop; }
  void SetLoop(bool loop) { m_Loop = loop; }
  // A muted source goes on playing, silently.
  bool mute() const { return m_Mute; }
  void SetMute(bool mute);
  bool playOnAwake() const { return m_PlayOnAwake; }
  void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }

  // From the start of the clip. Without a clip nothing plays.
  void Play();
  void Stop();
  bool isPlaying() const { return m_Playing; }

  // Seconds into the clip.
  float time() const { return static_cast<float>(m_Time); }
  // Clamped into the clip.
  void SetTime(float seconds);
  // The clip's length in seconds; 0 without a clip.
  float length() const;

  // Where the mixer reads, in clip sample frames (ahead of time() by what
  // the device has queued).
  double mixCursor() const { return m_MixCursor; }

protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

private:
  static bool s_FollowTimeScale;
  friend class AudioMixer;

  std::shared_ptr<AudioClip> m_Clip;
  float m_Volume = 1.0f;
  float m_Pitch = 1.0f;
  bool m_Loop = false;
  bool m_Mute = false;
  bool m_PlayOnAwake = true;

  bool m_Playing = false;
  double m_Time = 0.0;
  // The frame a Play inside a frame happened in: that frame does not count.
  std::int64_t m_StartedInFrame = -1;
  double m_MixCursor = 0.0;

  void _SyncMixCursor();
};

}  // namespace Engine
