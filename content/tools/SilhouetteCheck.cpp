/*
 * Decodes the full-length poses of an art library into masks, grouped by theme, and measures how
 * much each two of a group cover each other. Check gathers every mask first, as the pairs need the
 * whole group at hand, then calls Overlap twice a pair. Findings go to the diagnostics without
 * stopping the run, so one build can list several.
 */
#include "content/tools/SilhouetteCheck.h"

#include <cstdio>
#include <map>

#include "content/tools/ArtAtlases.h"
#include "content/tools/ArtLibrary.h"
#include "content/tools/TextUtil.h"

namespace Vesko::ContentBuild {

namespace {

constexpr const char* kFullBody = "_FullBody";

// "art/<Theme>/Pose/<Id>.svg" -> "<Theme>".
std::string ThemeOf(const std::string& source) {
  // For "art/Noir/Pose/X.svg" start is 4 and end is 8, which gives "Noir". With fewer than two
  // slashes the result is empty, and such pictures form a group of their own.
  const std::size_t start = source.find('/') + 1, end = source.find('/', start);
  return end == std::string::npos ? std::string() : source.substr(start, end - start);
}

}  // namespace

double SilhouetteCheck::Overlap(const AtlasPacker::Picture& a, const AtlasPacker::Picture& b, int rows) {
  if (a.width != b.width || a.height != b.height) return 1.0;
  const std::size_t all = static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height);
  // Ends here before the loop could read past a buffer shorter than four bytes a pixel.
  if (a.rgba.size() < all * 4 || b.rgba.size() < all * 4) return 1.0;
  // Pixels lie row by row from the top, so the first width * rows of them are the head part; more
  // rows than the picture has means all of it.
  const std::size_t pixels =
      rows < 0 || rows > a.height ? all : static_cast<std::size_t>(a.width) * static_cast<std::size_t>(rows);
  std::size_t both = 0, either = 0;
  for (std::size_t i = 0; i < pixels; ++i) {
    // The fourth byte of a pixel is its alpha; colours play no part.
    const bool inA = a.rgba[i * 4 + 3] >= 128, inB = b.rgba[i * 4 + 3] >= 128;
    // 300 shared pixels out of 400 covered by either give 0.75, which is below the limit.
    both += inA && inB;
    either += inA || inB;
  }
  return either == 0 ? 0.0 : static_cast<double>(both) / static_cast<double>(either);
}

void SilhouetteCheck::Check(const ArtLibrary& art, Diagnostics& diag) {
  struct Pose {
    std::string suspect, source;
    AtlasPacker::Picture mask;
  };
  std::map<std::string, std::vector<Pose>> themes;
  for (const auto& [id, picture] : art.Each("Pose")) {
    if (!EndsWith(id, kFullBody)) continue;
    Pose pose{id.substr(0, id.size() - std::string(kFullBody).size()), picture->source, {}};
    std::string error;
    // A pose that fails to decode stays out of its group and is compared with nothing.
    if (!ArtAtlases::Decode(picture->reference, pose.mask, error)) {
      diag.Error({picture->source, 0}, "the rendering cannot be read: " + error);
      continue;
    }
    themes[ThemeOf(picture->source)].push_back(std::move(pose));
  }
  for (const auto& [theme, poses] : themes)
    for (std::size_t i = 0; i < poses.size(); ++i)
      for (std::size_t j = i + 1; j < poses.size(); ++j) {
        const AtlasPacker::Picture &a = poses[i].mask, &b = poses[j].mask;
        if (a.width != b.width || a.height != b.height) {
          // Sizes A, A, B report the third pose once, against the first; the pair of second and
          // third is skipped silently.
          if (i == 0)  // once a pose, against the first
            diag.Error({poses[j].source, 0}, "drawn at " + std::to_string(b.width) + " x " + std::to_string(b.height) +
                                                 ", not the " + std::to_string(a.width) + " x " +
                                                 std::to_string(a.height) + " of " + poses[i].suspect +
                                                 ": a theme's full-length poses share one canvas");
          continue;
        }
        const struct {
          const char* part;
          int rows;
        } parts[] = {{"outline", -1},
                     {"head and shoulders", static_cast<int>(poses[j].mask.height * kHeadShare)}};
        for (const auto& part : parts) {
          const double overlap = Overlap(poses[i].mask, poses[j].mask, part.rows);
          if (overlap < kMaxOverlap) continue;
          char share[16];
          std::snprintf(share, sizeof share, "%.0f %%", overlap * 100);
          diag.Error({poses[j].source, 0}, "the " + std::string(part.part) + " of " + poses[j].suspect + " is " +
                                               share + " that of " + poses[i].suspect + " (at most " +
                                               std::to_string(static_cast<int>(kMaxOverlap * 100)) +
                                               " % shared, so the suspects are told apart by their outline)");
        }
      }
}

}  // namespace Vesko::ContentBuild
