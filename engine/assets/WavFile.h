#pragma once
// RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits and IEEE float of 32
// or 64 bits, plain or in the extensible format. Decoding checks every size
// against the data it has, so a truncated or lying file is refused, never
// read past its end.

#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Bytes.h"

namespace Engine {

struct PcmData {
  int channels = 0;
  int frequency = 0;
  // Interleaved, -1..1.
  std::vector<float> samples;
};

class WavFile {
public:
  static constexpr int kMaxChannels = 16;
  static constexpr int kMaxFrequency = 768000;

  // Nothing (with the reason in error) for anything that is not a sound
  // WAVE file of the formats above.
  static std::optional<PcmData> Decode(ByteView bytes, std::string& error);
  // 16-bit PCM; samples are clamped to -1..1.
  static Bytes Encode16(const PcmData& pcm);
};

}  // namespace Engine
