// Music hands over to its follow-up on the beat: the clip is its bars plus
// the hand-over, and what the hand-over cuts off is quiet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/tools/SoundGenerator.h"
#include "engine/assets/WavFile.h"
#include "engine/codec/Bytes.h"

namespace Vesko::ContentBuild {
namespace {

// A clip that does not decode is recorded as a failure and comes back as empty PcmData, so the
// caller carries on and its own checks have to cope with no samples.
Engine::PcmData Decode(const std::string& wav) {
  std::string error;
  auto pcm = Engine::WavFile::Decode(Engine::AsBytes(wav), error);
  EXPECT_TRUE(pcm.has_value()) << error;
  return pcm.value_or(Engine::PcmData{});
}

// Seconds times frequency gives the sample index, with no factor for channels. The end is held to
// the sample count, and a start at or past it leaves the loop empty and the peak 0.
float Peak(const Engine::PcmData& pcm, float fromSeconds, float toSeconds) {
  const auto from = static_cast<std::size_t>(fromSeconds * pcm.frequency);
  const auto to = std::min(pcm.samples.size(), static_cast<std::size_t>(toSeconds * pcm.frequency));
  float peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(pcm.samples[i]));
  return peak;
}

TEST(SoundGenerator, MusicEndsItsBarsWhereTheFollowUpStarts) {
  struct Case {
    const char* name;
    float bars;  // seconds of music before the hand-over
  };
  for (const Case& c : {Case{"Music_FrontEnd_Intro", 4.0f}, Case{"Music_FrontEnd_Loop", 8.0f}}) {
    SCOPED_TRACE(c.name);
    // The last argument is the hand-over in seconds, so the intro must last 4 + 0.25 = 4.25
    // seconds.
    const Engine::PcmData pcm = Decode(SoundGenerator::Generate(c.name, true, false, 0.25f));
    ASSERT_EQ(pcm.frequency, SoundGenerator::kFrequency);
    EXPECT_NEAR(static_cast<float>(pcm.samples.size()) / pcm.frequency, c.bars + 0.25f, 1e-3f);
    const float body = Peak(pcm, 0, c.bars);
    EXPECT_GT(body, 0.3f);
    // The limit follows the music's own peak: a body peaking at 0.5 leaves the hand-over less than
    // 0.01.
    EXPECT_LT(Peak(pcm, c.bars, c.bars + 0.25f), body * 0.02f) << "the hand-over would cut off sound";
  }
}

TEST(SoundGenerator, TheSameNameMakesTheSameSound) {
  // Two calls in one process must agree, so nothing may carry over from the first into the second.
  EXPECT_EQ(SoundGenerator::Generate("SFX_CardFlip", false, false), SoundGenerator::Generate("SFX_CardFlip", false, false));
  EXPECT_NE(SoundGenerator::Generate("Music_FrontEnd_Loop", true, false),
            SoundGenerator::Generate("Music_Harrowmere_Loop", true, false));
}

}  // namespace
}  // namespace Vesko::ContentBuild
