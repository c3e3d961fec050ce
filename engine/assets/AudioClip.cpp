/*
 * Builds decoded clips and manages whether their samples are in memory. The factories set the
 * format, frame count and interleaved samples; after ReadAgainFrom names a file, Unload can drop
 * the samples while the format and frame count stay. Load fills them again, and data, GetData and
 * SetData call it first, so const readers may do file work and change the mutable fields. A
 * non-empty m_Path is what marks a clip as able to drop its samples.
 */
#include "engine/assets/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstdlib>
#include <fstream>
#include <limits>

#include "engine/assets/WavFile.h"
#include "engine/core/Log.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  if (lengthSamples < 0 || channels < 1 || channels > WavFile::kMaxChannels || frequency < 1 ||
      frequency > WavFile::kMaxFrequency) {
    Log::Error("AudioClip.Create: length " + std::to_string(lengthSamples) + ", " + std::to_string(channels) +
               " channels at " + std::to_string(frequency) + " Hz is not a valid clip");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::move(name));
  clip->m_Channels = channels;
  clip->m_Frequency = frequency;
  clip->m_Frames = lengthSamples;
  clip->m_Data.assign(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(ByteView bytes, std::string name, std::string& error) {
  std::optional<PcmData> pcm = WavFile::Decode(bytes, error);
  if (!pcm) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::move(name));
  clip->m_Channels = pcm->channels;
  clip->m_Frequency = pcm->frequency;
  clip->m_Data = std::move(pcm->samples);
  clip->m_Frames = static_cast<int>(clip->m_Data.size() / static_cast<std::size_t>(clip->m_Channels));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(ByteView bytes, std::string name, std::string& error) {
  // The decoder takes its length as an int, so a larger size must be refused before the cast.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    error = "the file is too large";
    return nullptr;
  }
  int channels = 0, rate = 0;
  short* output = nullptr;
  // The decoder allocates output with malloc and returns frames per channel, so each return below
  // comes after a std::free.
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
  if (frames < 0 || output == nullptr) {
    std::free(output);
    error = "not a readable Ogg Vorbis stream";
    return nullptr;
  }
  if (channels < 1 || channels > WavFile::kMaxChannels || rate < 1 || rate > WavFile::kMaxFrequency) {
    std::free(output);
    error = "unsupported channel count or sample rate";
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::move(name));
  clip->m_Channels = channels;
  clip->m_Frequency = rate;
  const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  clip->m_Data.resize(count);
  // Dividing by 32768 maps 16-bit samples into -1 to just under 1: -32768 gives -1.0 and 16384
  // gives 0.5.
  for (std::size_t i = 0; i < count; ++i) clip->m_Data[i] = output[i] / 32768.0f;
  std::free(output);
  clip->m_Frames = frames;
  return clip;
}

void AudioClip::ReadAgainFrom(std::string path) {
  m_Path = std::move(path);
  Unload();
}

bool AudioClip::Unload() {
  if (m_Path.empty()) return false;
  m_Data.clear();
  m_Data.shrink_to_fit();
  m_Loaded = false;
  return true;
}

bool AudioClip::Load() const {
  if (m_Loaded) return true;
  // Set before reading, so a failed read is not tried again, nor its error logged again, until
  // Unload clears the flag.
  m_Loaded = true;
  std::string error;
  std::shared_ptr<AudioClip> again;
  {
    std::ifstream in(m_Path, std::ios::binary | std::ios::ate);
    // The stream opens at its end, so tellg gives the size; a file that did not open gives -1, and
    // its failed state is caught below.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    Bytes bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size > 0) in.seekg(0).read(reinterpret_cast<char*>(bytes.data()), size);
    if (!in) {
      error = "the file cannot be read";
    } else {
      const bool ogg = m_Path.size() >= 4 && (m_Path.compare(m_Path.size() - 4, 4, ".ogg") == 0 ||
                                              m_Path.compare(m_Path.size() - 4, 4, ".OGG") == 0);
      again = ogg ? FromOgg(bytes, name(), error) : FromWav(bytes, name(), error);
    }
  }
  // samples() and length() kept answering from m_Frames while the data was gone, so a file with
  // another shape is rejected instead of contradicting them.
  if (again && (again->m_Channels != m_Channels || again->m_Frames != m_Frames)) {
    error = "it is not the sound it was";
    again.reset();
  }
  if (!again) {
    Log::Error("AudioClip " + name() + ": " + m_Path + " cannot be read again (" + error + "); it plays silently");
    m_Data.assign(static_cast<std::size_t>(m_Frames) * static_cast<std::size_t>(m_Channels), 0.0f);
    return false;
  }
  m_Data = std::move(again->m_Data);
  return true;
}

std::size_t AudioClip::sampleBytes() const { return m_Loaded ? m_Data.size() * sizeof(float) : 0; }

const std::vector<float>& AudioClip::data() const {
  Load();
  return m_Data;
}

int AudioClip::samples() const { return m_Frames; }

float AudioClip::length() const {
  return m_Frequency > 0 ? static_cast<float>(samples()) / static_cast<float>(m_Frequency) : 0.0f;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  if (offsetSamples < 0 || m_Channels < 1) return false;
  Load();
  const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(m_Channels);
  // The first test keeps the subtraction from wrapping. With 100 stereo frames (200 floats),
  // offset 90 starts at 180 and leaves room for 20 floats; offset 100 accepts only an empty span.
  if (start > m_Data.size() || out.size() > m_Data.size() - start) return false;
  std::copy(m_Data.begin() + static_cast<std::ptrdiff_t>(start),
            m_Data.begin() + static_cast<std::ptrdiff_t>(start + out.size()), out.begin());
  return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
  if (offsetSamples < 0 || m_Channels < 1) return false;
  // Samples outside the written range must be present too. A refused range leaves m_Path set, so
  // the clip can still be dropped.
  Load();
  const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(m_Channels);
  if (start > m_Data.size() || in.size() > m_Data.size() - start) return false;
  m_Path.clear();  // written samples exist only here now
  std::copy(in.begin(), in.end(), m_Data.begin() + static_cast<std::ptrdiff_t>(start));
  return true;
}

void AudioClip::OnDestroy() {
  m_Path.clear();
  m_Frames = 0;
  // With no path left, marking the clip loaded keeps later reads from trying a file; they see an
  // empty clip.
  m_Loaded = true;
  m_Data.clear();
  m_Data.shrink_to_fit();
}

}  // namespace Engine
