#pragma once
// Renders a sound recipe's clip with sox (run with -R, so noise and dither
// repeat from build to build): each voice on its own, then their mix with the
// master effects, a loop's tail laid over its start, the hand-over's quiet,
// and last the gain that brings the clip to its category's loudness with its
// peaks at most -1 dBFS. The result is a mono 16-bit WAV at 44.1 kHz.

#include <cstdint>
#include <string>
#include <vector>

#include "content/tools/SoundRecipe.h"

namespace Vesko::ContentBuild {

class SoundRenderer {
public:
  static constexpr int kFrequency = 44100;
  static constexpr float kPeakLimitDb = -1.0f;
  // How far below its category's loudness a clip may end when its peaks hold it down.
  static constexpr float kLoudnessTolerance = 1.0f;

  explicit SoundRenderer(std::string sox = "sox") : m_Sox(std::move(sox)) {}

  // Writes the clip to outPath, using workFolder (created, then removed) for
  // the pieces. False with the reason when sox fails or the clip cannot meet
  // its loudness under the peak limit.
  bool Render(const SoundClip& clip, float loudnessDb, const std::string& workFolder, const std::string& outPath,
              std::string& error) const;

  // The samples a rendered clip holds: its body and its hand-over's quiet.
  static std::int64_t RecipeSamples(const SoundClip& clip);
  // Whether the WAV file at wavPath is the clip's recipe's length at kFrequency; else false with the reason.
  static bool HasItsLength(const SoundClip& clip, const std::string& wavPath, std::string& error);

  // Level over the whole clip and its highest sample, in dBFS.
  static float RmsDb(const std::vector<float>& samples);
  static float PeakDb(const std::vector<float>& samples);

private:
  bool Sox(const std::vector<std::string>& args, const std::string& log, std::string& error) const;

  std::string m_Sox;
};

}  // namespace Vesko::ContentBuild
