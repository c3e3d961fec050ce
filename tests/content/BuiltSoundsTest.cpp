// The clips the normal build rendered from the recipes in content/audio:
// their format, peaks, loudness per category, length, loops and hand-overs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "content/tools/SoundRecipe.h"
#include "content/tools/SoundRenderer.h"
#include "engine/assets/WavFile.h"
#include "engine/codec/Bytes.h"

namespace Vesko::ContentBuild {
namespace {

struct Clip {
  std::string bytes;
  Engine::PcmData pcm;
};

Clip Load(const std::string& name) {
  std::ifstream in(std::string(VESKO_CONTENT_AUDIO_DIR) + "/" + name + ".wav", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  Clip clip{s.str(), {}};
  std::string error;
  auto pcm = Engine::WavFile::Decode(Engine::AsBytes(clip.bytes), error);
  EXPECT_TRUE(pcm.has_value()) << name << ": " << error;
  if (pcm) clip.pcm = std::move(*pcm);
  return clip;
}

// The format tag and bits per sample of the "fmt " chunk (a canonical header).
std::pair<int, int> FormatAndBits(const std::string& wav) {
  const std::size_t fmt = wav.find("fmt ");
  if (fmt == std::string::npos || wav.size() < fmt + 24) return {0, 0};
  auto u16 = [&](std::size_t at) {
    return static_cast<unsigned char>(wav[at]) | static_cast<unsigned char>(wav[at + 1]) << 8;
  };
  return {u16(fmt + 8), u16(fmt + 22)};
}

// The 99.9th percentile of the steps between neighbouring samples.
float TypicalStep(const std::vector<float>& s, std::size_t end) {
  std::vector<float> steps;
  for (std::size_t i = 1; i < end; ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
  if (steps.empty()) return 0;
  const std::size_t at = steps.size() * 999 / 1000;
  std::nth_element(steps.begin(), steps.begin() + at, steps.end());
  return steps[at];
}

class BuiltSounds : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Diagnostics diag;
    s_Recipes = SoundRecipe::ReadFolder(VESKO_CONTENT_AUDIO_RECIPES, diag);
    s_RecipeErrors = diag.HasErrors();
  }
  static SoundRecipeSet s_Recipes;
  static bool s_RecipeErrors;
};
SoundRecipeSet BuiltSounds::s_Recipes;
bool BuiltSounds::s_RecipeErrors = false;

TEST_F(BuiltSounds, EveryClipIsMono16BitAt44100HzOfItsRecipesLengthWithPeaksUnderTheLimit) {
  ASSERT_FALSE(s_RecipeErrors);
  ASSERT_FALSE(s_Recipes.clips.empty());
  for (const SoundClip& recipe : s_Recipes.clips) {
    SCOPED_TRACE(recipe.name);
    const Clip clip = Load(recipe.name);
    EXPECT_EQ(FormatAndBits(clip.bytes), std::make_pair(1, 16)) << "integer PCM of 16 bits";
    EXPECT_EQ(clip.pcm.frequency, 44100);
    EXPECT_EQ(clip.pcm.channels, 1);
    const double seconds = static_cast<double>(clip.pcm.samples.size()) / 44100;
    EXPECT_NEAR(seconds, recipe.length + recipe.handOver, 1.5 / 44100);
    EXPECT_LE(SoundRenderer::PeakDb(clip.pcm.samples), -1.0f) << "clipped or too hot";
    EXPECT_GT(SoundRenderer::RmsDb(clip.pcm.samples), -60.0f) << "silent";
  }
}

TEST_F(BuiltSounds, TheClipsOfACategoryShareOneLoudness) {
  std::map<std::string, std::pair<float, float>> range;  // category -> lowest, highest RMS
  for (const SoundClip& recipe : s_Recipes.clips) {
    const float rms = SoundRenderer::RmsDb(Load(recipe.name).pcm.samples);
    auto [it, fresh] = range.try_emplace(recipe.category, rms, rms);
    it->second = {std::min(it->second.first, rms), std::max(it->second.second, rms)};
    EXPECT_NEAR(rms, s_Recipes.loudness.at(recipe.category), SoundRenderer::kLoudnessTolerance + 0.1f) << recipe.name;
  }
  for (const auto& [category, lowHigh] : range)
    EXPECT_LE(lowHigh.second - lowHigh.first, 2.0f) << category << ": the RMS of its clips spreads too far";
}

// A loop's end runs on into its start with a step no larger than those inside
// it; a one-shot ends on silence; the hand-over after a clip's body is quiet,
// since the follow-up starts there and cuts it.
TEST_F(BuiltSounds, LoopsJoinWithoutAClickAndEverythingElseEndsQuietly) {
  for (const SoundClip& recipe : s_Recipes.clips) {
    SCOPED_TRACE(recipe.name);
    const std::vector<float>& s = Load(recipe.name).pcm.samples;
    ASSERT_GT(s.size(), 100u);
    const std::size_t body = static_cast<std::size_t>(std::llround(recipe.length * 44100));
    ASSERT_LE(body, s.size());
    if (recipe.loop != SoundClip::Loop::None) {
      const float seam = std::fabs(s[0] - s[body - 1]);
      EXPECT_LE(seam, std::max(1.5f * TypicalStep(s, body), 0.01f)) << "a click where the loop joins";
    } else {
      EXPECT_LE(std::fabs(s[body - 1]), 0.002f) << "a one-shot cut off at its end";
    }
    float handOverPeak = 0;
    for (std::size_t i = body; i < s.size(); ++i) handOverPeak = std::max(handOverPeak, std::fabs(s[i]));
    EXPECT_LE(handOverPeak, 0.001f) << "the hand-over would cut off sound";
  }
}

}  // namespace
}  // namespace Vesko::ContentBuild
