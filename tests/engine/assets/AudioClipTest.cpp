/*
 * Builds WAVE files byte by byte and checks how AudioClip reads, refuses, creates, fills and drops
 * sample data. Clip lengths and offsets count frames, one sample per channel, while data() is the
 * flat interleaved array, so frame 500 of a stereo clip starts at float 1000. The last test
 * follows a clip decoded from a file, whose samples are read on first use, can be unloaded and are
 * then read from the file again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "AssetTestSupport.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/WavFile.h"

namespace {

using namespace Engine;

// A WAVE file with the given format fields and raw sample bytes.
Bytes MakeWav(std::uint16_t format, int channels, int rate, int bits, const Bytes& data, bool extensible = false,
              std::uint32_t declaredDataSize = UINT32_MAX) {
  // UINT32_MAX as the declared size stands for the real one; any other value is written as given,
  // so that a header can lie about its data.
  Bytes out;
  auto u16 = [&](std::uint16_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
  };
  // WAVE numbers are little-endian, so the low byte goes first.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size is left at 0, so a reader that accepts these files cannot depend on it.
  u32(0);
  tag("WAVE");
  tag("LIST");  // an unknown chunk of odd size, padded, comes first
  u32(3);
  // The declared size is 3 but chunks are padded to an even length, so a fourth byte follows. A
  // reader that skipped only three would miss the format chunk.
  out.insert(out.end(), {'a', 'b', 'c', 0});
  tag("fmt ");
  // 16 bytes of basic fields; the extensible form adds a 2-byte length and 22 bytes, which makes
  // 40.
  u32(extensible ? 40 : 16);
  u16(extensible ? 0xFFFE : format);
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * channels * bits / 8));
  u16(static_cast<std::uint16_t>(channels * bits / 8));
  u16(static_cast<std::uint16_t>(bits));
  if (extensible) {
    u16(22);
    u16(static_cast<std::uint16_t>(bits));
    u32(0);
    // In the extensible form the outer tag is 0xFFFE and the real format sits in the first two
    // bytes of the 16-byte sub-format. The other 14 are zero here.
    u16(format);
    for (int i = 0; i < 14; ++i) out.push_back(0);
  }
  tag("data");
  u32(declaredDataSize == UINT32_MAX ? static_cast<std::uint32_t>(data.size()) : declaredDataSize);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

TEST(AudioClipTest, Wav16RoundTripGivesChannelsRateAndLength) {
  PcmData pcm;
  pcm.channels = 2;
  pcm.frequency = 8000;
  // Interleaved stereo: even positions are the first channel at 0.25, odd ones the second at -0.5.
  for (int i = 0; i < 4000 * 2; ++i) pcm.samples.push_back(i % 2 ? -0.5f : 0.25f);
  std::string error;
  auto clip = AudioClip::FromWav(WavFile::Encode16(pcm), "beep", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->samples(), 4000);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  std::vector<float> two(4);
  ASSERT_TRUE(clip->GetData(two, 10));
  // The tolerance leaves room for rounding to 16 bits, where one step is about 0.00003.
  EXPECT_NEAR(two[0], 0.25f, 1e-4);
  EXPECT_NEAR(two[1], -0.5f, 1e-4);
  // Four floats are two frames, and frames 3999 and 4000 would be needed while 3999 is the last.
  // Counted in floats the request would fit, so this also fixes the unit of the offset.
  EXPECT_FALSE(clip->GetData(two, 3999)) << "past the end";
  EXPECT_FALSE(clip->GetData(two, -1));
}

TEST(AudioClipTest, EverySampleFormatDecodesToTheSameLevels) {
  struct Case {
    const char* name;
    std::uint16_t format;
    int bits;
    Bytes data;  // the samples 0.5 and -0.5, mono
    bool extensible;
  };
  float half = 0.5f, minusHalf = -0.5f;
  Bytes f32(8);
  // memcpy takes the byte order of the host, which matches the file format on a little-endian
  // machine.
  std::memcpy(f32.data(), &half, 4);
  std::memcpy(f32.data() + 4, &minusHalf, 4);
  double dh = 0.5, dm = -0.5;
  Bytes f64(16);
  std::memcpy(f64.data(), &dh, 8);
  std::memcpy(f64.data() + 8, &dm, 8);
  // 8-bit samples are unsigned around 128, so 192 is (192 - 128) / 128 = 0.5 and 64 is -0.5. The
  // wider integers are signed: 0x4000 is 16384 / 32768 = 0.5, and 0xC000 is -0.5.
  const std::vector<Case> cases = {
      {"pcm8", 1, 8, {192, 64}, false},
      {"pcm16", 1, 16, {0x00, 0x40, 0x00, 0xC0}, false},
      {"pcm24", 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}, false},
      {"pcm32", 1, 32, {0, 0, 0, 0x40, 0, 0, 0, 0xC0}, false},
      {"float32", 3, 32, f32, false},
      {"float64", 3, 64, f64, false},
      {"extensible16", 1, 16, {0x00, 0x40, 0x00, 0xC0}, true},
  };
  for (const Case& c : cases) {
    std::string error;
    auto clip = AudioClip::FromWav(MakeWav(c.format, 1, 22050, c.bits, c.data, c.extensible), c.name, error);
    ASSERT_TRUE(clip) << c.name << ": " << error;
    ASSERT_EQ(clip->samples(), 2) << c.name;
    // Tight enough to catch a wrong scale: dividing 16384 by 32767 would be off by about 0.000015.
    EXPECT_NEAR(clip->data()[0], 0.5f, 1e-6) << c.name;
    EXPECT_NEAR(clip->data()[1], -0.5f, 1e-6) << c.name;
  }
}

TEST(AudioClipTest, BrokenFilesAreRefusedWithAReason) {
  const Bytes good = MakeWav(1, 1, 8000, 16, Bytes(100, 0));
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reason;
  };
  // "truncated" loses 40 of its 100 data bytes. "lying size" declares almost 2 GiB over ten real
  // bytes. "header only" stops at byte 24, after the 12-byte RIFF header and the 12-byte LIST
  // chunk, just before the format chunk.
  const std::vector<Case> cases = {
      {"empty", {}, "not a RIFF/WAVE file"},
      {"png", AssetTesting::Png(2, 2), "not a RIFF/WAVE file"},
      {"truncated", Bytes(good.begin(), good.end() - 40), "the data chunk is truncated"},
      {"lying size", MakeWav(1, 1, 8000, 16, Bytes(10, 0), false, 0x7FFFFFF0), "the data chunk is truncated"},
      {"header only", Bytes(good.begin(), good.begin() + 24), "no format chunk"},
      {"adpcm", MakeWav(2, 1, 8000, 4, Bytes(10, 0)), "is not PCM or float"},
      {"12 bit", MakeWav(1, 1, 8000, 12, Bytes(10, 0)), "12-bit samples are not supported"},
      {"no channels", MakeWav(1, 0, 8000, 16, Bytes(10, 0)), "0 channels"},
      {"zero rate", MakeWav(1, 1, 0, 16, Bytes(10, 0)), "sample rate 0"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AudioClip::FromWav(c.bytes, "x", error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(AudioClip::FromOgg(good, "x", error));
  EXPECT_EQ(error, "not a readable Ogg Vorbis stream");
  // The right opening letters alone are not enough; the rest of the stream must be readable too.
  EXPECT_FALSE(AudioClip::FromOgg(Bytes{'O', 'g', 'g', 'S', 0, 2}, "x", error));
}

TEST(AudioClipTest, CreateAndSetDataCheckTheirRanges) {
  Testing::LogCapture log;
  EXPECT_FALSE(AudioClip::Create("bad", 10, 0, 44100));
  EXPECT_FALSE(AudioClip::Create("bad", -1, 1, 44100));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  auto clip = AudioClip::Create("tone", 100, 2, 44100);
  ASSERT_TRUE(clip);
  std::vector<float> in(20, 0.75f);
  // 20 floats are 10 stereo frames, so frames 90 to 99 exactly fill the end of the clip. Starting
  // at 91 would need a frame 100 that does not exist.
  EXPECT_TRUE(clip->SetData(in, 90));
  EXPECT_FALSE(clip->SetData(in, 91));
  EXPECT_FLOAT_EQ(clip->data()[199], 0.75f);
  clip->Destroy();
  EXPECT_TRUE(clip->data().empty());
  EXPECT_EQ(clip->samples(), 0);
}

// A sound read from content gives its samples back until it is played, and
// reads the same samples again from its file.
TEST(AudioClipTest, AClipFromAFileHoldsItsSamplesOnlyWhileNeeded) {
  // The process id keeps test runs that overlap from sharing a folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vesko-clip-" + std::to_string(::getpid()));
  const std::string file = (dir / "ramp.wav").string();
  const Bytes bytes = AssetTesting::Wav(1000, 2, 8000);
  AssetTesting::WriteBytes(file, bytes);
  std::string error;
  // The same bytes decoded in memory, used as the reference for what the clip from the file must
  // return.
  const auto whole = AudioClip::FromWav(bytes, "ramp", error);
  ASSERT_TRUE(whole) << error;

  DecodedAsset decoded = AssetDecoder::Read(file, "audio/ramp.wav", AssetKind::Audio);
  ASSERT_EQ(decoded.objects.size(), 1u) << decoded.error;
  auto clip = std::dynamic_pointer_cast<AudioClip>(decoded.objects[0]);
  ASSERT_TRUE(clip);
  // These checks have to come before data() is called, since that reads the samples in. Length and
  // channels are known without them: 1000 frames at 8000 per second are 0.125 seconds.
  EXPECT_FALSE(clip->isLoaded());
  EXPECT_EQ(clip->sampleBytes(), 0u);
  EXPECT_EQ(clip->samples(), 1000);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_FLOAT_EQ(clip->length(), 0.125f);
  EXPECT_EQ(clip->data(), whole->data()) << "read back on first use";
  EXPECT_TRUE(clip->isLoaded());
  EXPECT_EQ(clip->sampleBytes(), 2000 * sizeof(float));
  ASSERT_TRUE(clip->Unload());
  std::vector<float> some(4);
  // The samples were just unloaded, so this has to read the file again. Frame 500 of two channels
  // is float 1000 in the reference.
  ASSERT_TRUE(clip->GetData(some, 500));
  EXPECT_TRUE(std::equal(some.begin(), some.end(), whole->data().begin() + 1000));
  EXPECT_FALSE(whole->Unload()) << "a clip made in memory has nowhere to read its samples from";

  // A file that is gone or no longer the same sound plays as silence of the
  // clip's length, with one error.
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* reason;
  };
  // The order matters, because each step changes the same file: first a sound one frame shorter,
  // then four bytes of a header, then no file at all.
  const std::vector<Case> cases = {
      {"changed", [&] { AssetTesting::WriteBytes(file, AssetTesting::Wav(999, 2, 8000)); }, "not the sound it was"},
      {"broken", [&] { AssetTesting::WriteFile(file, "RIFF"); }, "not a RIFF/WAVE file"},
      {"gone", [&] { std::filesystem::remove(file); }, "the file cannot be read"},
  };
  for (const Case& c : cases) {
    // Drops what the clip holds, including the silence from the previous case, so that the next
    // access goes to the spoiled file.
    clip->Unload();
    c.spoil();
    Testing::LogCapture log;
    EXPECT_EQ(clip->data().size(), 2000u) << c.name;
    EXPECT_TRUE(std::all_of(clip->data().begin(), clip->data().end(), [](float v) { return v == 0.0f; })) << c.name;
    // data() was called several times above, so one error means the silence is kept after the
    // first failed read and the file is not tried again.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << c.name;
  }

  // Samples written into the clip are its own and never dropped.
  std::vector<float> in(2, 0.5f);
  ASSERT_TRUE(clip->SetData(in, 0));
  // The clip came from a file, but reading it again would lose the written samples, so Unload now
  // refuses.
  EXPECT_FALSE(clip->Unload());
  EXPECT_FLOAT_EQ(clip->data()[1], 0.5f);
  std::filesystem::remove_all(dir);
}

}  // namespace
