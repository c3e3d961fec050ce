#pragma once
// AudioClip: a decoded sound, as interleaved float samples (-1..1). Content
// holds WAV (read by WavFile) and Ogg Vorbis files.
//
// A clip read from a file can give its samples back (ReadAgainFrom) and keep
// only its format and length: the samples are read from the file again when
// something next reads them (data, GetData, Load), so only the clips that
// play hold memory. A file that cannot be read again plays as silence of the
// clip's length, with an error logged once.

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

  // Drops the samples of a clip decoded from path (.ogg or .wav); they are
  // read again from there when next needed.
  void ReadAgainFrom(std::string path);
  // Drops the samples of a clip that can read them again; false (nothing
  // dropped) for a clip made in memory.
  bool Unload();
  // Reads the samples back if they were dropped; false when the file failed
  // (the clip is then silent).
  bool Load() const;
  bool isLoaded() const { return m_Loaded; }
  // Bytes the samples take while loaded.
  std::size_t sampleBytes() const;

  int channels() const { return m_Channels; }
  int frequency() const { return m_Frequency; }
  // Sample frames (one sample per channel each).
  int samples() const;
  float length() const;
  // The samples (reads them back first if they were dropped).
  const std::vector<float>& data() const;

  // Copies interleaved samples from frame offsetSamples on; false when the
  // range leaves the clip.
  bool GetData(std::span<float> out, int offsetSamples) const;
  // A clip written to keeps its samples (no longer read again from its file).
  bool SetData(std::span<const float> in, int offsetSamples);

protected:
  void OnDestroy() override;

private:
  int m_Channels = 0;
  int m_Frequency = 0;
  int m_Frames = 0;
  // Where dropped samples are read back from; empty for a clip made in memory.
  std::string m_Path;
  mutable bool m_Loaded = true;
  mutable std::vector<float> m_Data;
};

}  // namespace Engine
