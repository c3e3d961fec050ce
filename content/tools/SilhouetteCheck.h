#pragma once
// The suspects told apart by their outline alone: within a theme, each pair
// of full-length poses (Pose/<suspect id>_FullBody, all drawn on one canvas
// size) must differ in their masks, the pixels at least half opaque, so the
// shared part of the two outlines (intersection over union) stays below
// kMaxOverlap, over the whole figure and over its head, hat and shoulders
// (the top kHeadShare of the picture), where figures differ most. Soft
// shadows under the feet are too faint to count.

#include <string>
#include <vector>

#include "content/tools/AtlasPacker.h"
#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class ArtLibrary;

class SilhouetteCheck {
public:
  static constexpr double kMaxOverlap = 0.8;
  static constexpr double kHeadShare = 0.4;

  // Intersection over union of the two masks in their rows [0, rows) from
  // the top (all rows when rows < 0); 0 when both are empty there. The
  // pictures must be of one size (else 1: not comparable, never passes).
  static double Overlap(const AtlasPacker::Picture& a, const AtlasPacker::Picture& b, int rows = -1);
  // Errors for each pair of a theme's full-length poses whose outlines overlap too much.
  static void Check(const ArtLibrary& art, Diagnostics& diag);
};

}  // namespace Vesko::ContentBuild
