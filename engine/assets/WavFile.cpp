/*
 * Converts WAV files to float samples and writes float samples as 16-bit PCM WAV. Decode walks the
 * RIFF chunks, takes the sample layout from the format chunk and converts the first data chunk it
 * meets, so the format has to come first. Bounds are checked against the real byte count; the size
 * stored in the RIFF header is not consulted. Encode16 writes a fixed 44-byte header followed by
 * the samples.
 */
#include "engine/assets/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Builds the value from single bytes, so neither the host's byte order nor the pointer's alignment
// matters.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

void PutU16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Reads one little-endian sample; integers are scaled to -1 up to just below 1. Decode has already
// limited bits to the widths handled here, so a float that is not 32 bits is 64, and the default
// case is 32-bit PCM.
float Sample(const std::uint8_t* p, std::uint16_t format, int bits) {
  if (format == kFormatFloat) {
    if (bits == 32) {
      float f;
      std::uint32_t u = U32(p);
      std::memcpy(&f, &u, 4);
      // NaN and infinity become silence, so they cannot spread through later mixing.
      return std::isfinite(f) ? f : 0.0f;
    }
    std::uint64_t u = static_cast<std::uint64_t>(U32(p)) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
    double d;
    std::memcpy(&d, &u, 8);
    return std::isfinite(d) ? static_cast<float>(d) : 0.0f;
  }
  switch (bits) {
    // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
    // about 0.992.
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16: return static_cast<std::int16_t>(U16(p)) / 32768.0f;
    case 24: {
      std::int32_t v = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
      // Extends the sign from bit 23: 0xFFFFFF is 16777215, minus 16777216 gives -1.
      if (v & 0x800000) v -= 0x1000000;
      return static_cast<float>(v) / 8388608.0f;
    }
    // Divides as double, since a float cannot hold every 32-bit integer exactly.
    default: return static_cast<float>(static_cast<std::int32_t>(U32(p)) / 2147483648.0);
  }
}

}  // namespace

std::optional<PcmData> WavFile::Decode(ByteView bytes, std::string& error) {
  const std::uint8_t* data = bytes.data();
  const std::size_t size = bytes.size();
  if (size < 12 || !Tag(data, "RIFF") || !Tag(data + 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  std::uint16_t format = 0;
  int channels = 0, bits = 0, blockAlign = 0;
  std::uint32_t frequency = 0;
  bool haveFormat = false;
  std::size_t pos = 12;
  // Continues only while a full chunk header, a 4-byte tag and a 4-byte size, is left.
  while (pos + 8 <= size) {
    const std::uint8_t* chunk = data + pos;
    // Held in 64 bits so that adding it to body cannot wrap around, even where size_t has 32.
    const std::uint64_t chunkSize = U32(chunk + 4);
    const std::size_t body = pos + 8;
    if (Tag(chunk, "fmt ")) {
      if (chunkSize < 16 || body + chunkSize > size) {
        error = "the format chunk is truncated";
        return std::nullopt;
      }
      format = U16(data + body);
      channels = U16(data + body + 2);
      frequency = U32(data + body + 4);
      blockAlign = U16(data + body + 12);
      bits = U16(data + body + 14);
      if (format == kFormatExtensible) {
        if (chunkSize < 40) {
          error = "the extensible format chunk is truncated";
          return std::nullopt;
        }
        format = U16(data + body + 24);  // the sub-format GUID starts with the format tag
      }
      haveFormat = true;
    } else if (Tag(chunk, "data")) {
      if (!haveFormat) {
        error = "the data chunk comes before the format chunk";
        return std::nullopt;
      }
      if (format != kFormatPcm && format != kFormatFloat) {
        error = "format " + std::to_string(format) + " is not PCM or float";
        return std::nullopt;
      }
      const bool bitsOk = format == kFormatPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32)
                                               : (bits == 32 || bits == 64);
      if (!bitsOk) {
        error = std::to_string(bits) + "-bit samples are not supported";
        return std::nullopt;
      }
      if (channels < 1 || channels > kMaxChannels) {
        error = std::to_string(channels) + " channels are not supported";
        return std::nullopt;
      }
      if (frequency < 1 || frequency > static_cast<std::uint32_t>(kMaxFrequency)) {
        error = "the sample rate " + std::to_string(frequency) + " is not supported";
        return std::nullopt;
      }
      // Also makes the division below well defined, as channels and bits are known to be positive
      // here. Stereo 16-bit needs 2 * 16 / 8 = 4.
      if (blockAlign != channels * bits / 8) {
        error = "the block size does not match the channels and sample size";
        return std::nullopt;
      }
      if (body + chunkSize > size) {
        error = "the data chunk is truncated (" + std::to_string(size - body) + " of " + std::to_string(chunkSize) +
                " bytes)";
        return std::nullopt;
      }
      // Bytes that do not fill a whole frame are dropped: 10 bytes with a block size of 4 give 2
      // frames, so 4 stereo samples.
      const std::size_t frames = static_cast<std::size_t>(chunkSize) / static_cast<std::size_t>(blockAlign);
      PcmData pcm;
      pcm.channels = channels;
      pcm.frequency = static_cast<int>(frequency);
      pcm.samples.resize(frames * static_cast<std::size_t>(channels));
      const int sampleBytes = bits / 8;
      const std::uint8_t* p = data + body;
      for (std::size_t i = 0; i < pcm.samples.size(); ++i, p += sampleBytes) pcm.samples[i] = Sample(p, format, bits);
      return pcm;
    }
    // Chunks are padded to an even size.
    const std::uint64_t next = static_cast<std::uint64_t>(body) + chunkSize + (chunkSize & 1u);
    // A 5-byte chunk whose body starts at 20 puts the next one at 26, not 25. A chunk reaching
    // past the end stops the walk, and the error below then depends on whether a format was seen.
    if (next > size) break;
    pos = static_cast<std::size_t>(next);
  }
  error = haveFormat ? "the file has no data chunk" : "the file has no format chunk";
  return std::nullopt;
}

Bytes WavFile::Encode16(const PcmData& pcm) {
  const int channels = std::clamp(pcm.channels, 1, kMaxChannels);
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  Bytes out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus the samples.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, kFormatPcm);
  PutU16(out, static_cast<std::uint16_t>(channels));
  PutU32(out, static_cast<std::uint32_t>(pcm.frequency));
  // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
  PutU32(out, static_cast<std::uint32_t>(pcm.frequency) * channels * 2);
  PutU16(out, static_cast<std::uint16_t>(channels * 2));
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float s : pcm.samples) {
    // The finite test comes first because clamp would let a NaN through, and lround has no defined
    // result for one.
    const float c = std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f);
    // Scaling by 32767 keeps 1.0 inside the 16-bit range, where 32768 would not fit. 0.5 becomes
    // 16383.5 and rounds to 16384; -1.0 becomes -32767. Decode divides by 32768, so a full-scale
    // sample comes back slightly below 1.
    const auto v = static_cast<std::int16_t>(std::lround(c * 32767.0f));
    PutU16(out, static_cast<std::uint16_t>(v));
  }
  return out;
}

}  // namespace Engine
