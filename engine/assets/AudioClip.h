#pragma once
// AudioClip: a decoded sound, as interleaved float samples (-1..1). Content
// holds WAV (read by WavFile) and Ogg Vorbis files.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/codec/Bytes.h"

namespace Engine {

class AudioClip : public Asset {
public:
  // A silent clip; null (with an error) for sizes out of range.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // Decoded files; null with the reason in error.
  static std::shared_ptr<AudioClip> FromWav(ByteView bytes, std::string name, std::string& error);
  static std::shared_ptr<AudioClip> FromOgg(ByteView bytes, std::string name, std::string& error);

  AudioClip() = default;
  const char* kindName() const override { return "AudioClip"; }

  int channels() const { return m_Channels; }
  int frequency() const { return m_Frequency; }
  // Sample frames (one sample per channel each).
  int samples() const;
  float length() const;
  const std::vector<float>& data() const { return m_Data; }

  // Copies interleaved samples from frame offsetSamples on; false when the
  // range leaves the clip.
  bool GetData(std::span<float> out, int offsetSamples) const;
  bool SetData(std::span<const float> in, int offsetSamples);

protected:
  void OnDestroy() override;

private:
  int m_Channels = 0;
  int m_Frequency = 0;
  std::vector<float> m_Data;
};

}  // namespace Engine
