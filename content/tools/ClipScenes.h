#pragma once
// The boot screens' moving pictures, drawn frame by frame: the title scene
// (a manor on the marsh at night, looping seamlessly every clip length),
// the animated logo (an emblem that assembles and is sealed), the two splash
// pictures, and the stills that stand in when video cannot play.

#include <string>

#include "content/tools/Canvas.h"

namespace Vesko::ContentBuild {

class ClipScenes {
public:
  // The title scene at t seconds into a loop of period seconds; with a
  // figure the suspect whose title picture it is stands in the foreground.
  static Canvas Title(int width, int height, float t, float period, bool figure);
  // The logo at t of duration seconds; transparent ground for the picture;
  // the ribbon marks the long (international) title.
  static Canvas Logo(int width, int height, float t, float duration, bool transparent, bool ribbon);
  // The licensor's and the maker's splash pictures.
  static Canvas LicensorSplash(int width, int height);
  static Canvas MakerSplash(int width, int height);
};

}  // namespace Vesko::ContentBuild
