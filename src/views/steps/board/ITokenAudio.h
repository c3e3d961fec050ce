#pragma once
// The audio system as the token steps use it: sounds played and stopped by
// record name, a sound faded out, and a playing sound's volume and pitch
// stepped, read and set on the source that plays it (remembered by the
// caller between calls), with the SFX volume setting and the length of a
// record's clip. The application's audio system answers it unless another
// is installed (tests install recorders).

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"

namespace Vesko::Feedback {

class ITokenAudio {
public:
  using Source = Engine::Ref<Engine::AudioSource>;
  using Callback = std::function<void()>;

  virtual ~ITokenAudio() = default;

  // False when nothing plays (no record, or a record without a clip):
  // onFinished then never comes.
  virtual bool Play(const std::string& audioName, bool loop, bool interruptPrevious, Callback onFinished) = 0;
  virtual void Stop(const std::string& audioName) = 0;
  virtual void FadeOutAudio(const std::string& audioName, float duration, Callback onEnd) = 0;
  virtual bool IsAudioPlaying(const std::string& audioName) const = 0;
  // Steps the volume by difference within [minimum, maximum] and the
  // record's volume scale; an unset source is looked up (and set first to
  // the scale times the minimum) and remembered with the scale.
  virtual void ChangeAudioVolume(const std::string& audioName, float difference, float minimumVolume,
                                 float maximumVolume, Source& source, float& volumeScale) = 0;
  virtual void ChangeAudioPitch(const std::string& audioName, float difference, float minimumPitch, float maximumPitch,
                                Source& source) = 0;
  virtual float GetAudioVolume(const std::string& audioName, Source& source) = 0;
  virtual float GetAudioPitch(const std::string& audioName, Source& source) = 0;
  // On the given source, or (null) on the sources playing the sound.
  virtual void SetAudioVolume(const std::string& audioName, float volume, Engine::AudioSource* source) = 0;
  virtual void SetAudioPitch(const std::string& audioName, float pitch, Engine::AudioSource* source) = 0;
  // The saved SFX volume setting, 0 to 1.
  virtual float GetSfxVolume() const = 0;
  // Seconds; 0 for a record without a clip.
  virtual float GetClipLength(const std::string& audioName) const = 0;

  // The installed audio, else the application's.
  static ITokenAudio& Current();
  // Null: the application's again.
  static void Install(std::shared_ptr<ITokenAudio> audio);
};

}  // namespace Vesko::Feedback
