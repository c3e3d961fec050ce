#pragma once
// The match opens on its intro cutscene while the theme's intro music
// ("Music_<theme>_Intro") plays; when the music ends its loop follows. So the
// intro clip, its hand-over's quiet included, lasts as long as the intro
// timeline of the theme's board scene ("Cutscenes/Intro", its
// TimelineDirector's duration): a longer one would still be playing its
// opening over the first turn, a shorter one would start the loop while the
// suspects are still being shown.

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class BundleWriter;
class ContentSet;

class IntroMusicCheck {
public:
  // How far the clip may differ from the timeline: under a frame at 60 Hz.
  static constexpr double kToleranceSeconds = 0.01;

  // For every generated board scene with an intro timeline and a theme
  // with an intro music record whose clip is in the bundles: the two agree,
  // or an error at the audio record names both lengths.
  static void Check(const ContentSet& content, const BundleWriter& bundles, Diagnostics& diag);

  // The intro timeline's duration in a board scene template's text; negative when it has none.
  static double IntroSeconds(const std::string& sceneText);
};

}  // namespace Vesko::ContentBuild
