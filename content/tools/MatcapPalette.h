#pragma once
// The look of each matcap, taken from its theme's palette (ArtPalette.h) so
// the board's models sit in the same light as the drawn art: a lit sphere
// (Canvas::LitSphere) whose key light comes from the palette's light
// direction. A matcap is named by its Reference: the theme id alone for
// the tokens (ivory under warm light), "<theme>_<room>" for a room (each
// room of the theme its own accent colour of the palette, in the order of
// its room records), or "<theme>_" + a staged scene: Suggestion (brass
// lamplight), Accusation (vermilion), IntroCutscene (the cool blue of the
// theme's water), ArrestCutscene (a flash photograph: near white, so the
// figures keep their own colours and faces).

#include <string>
#include <vector>

#include "content/tools/ArtPalette.h"
#include "content/tools/Canvas.h"

namespace Vesko::ContentBuild {

class MatcapPalette {
public:
  static constexpr int kSize = 128;

  // The palette's colours a room may take, in name order: all but the
  // ground, ink, white and greys, which light and shade the sphere.
  static std::vector<std::string> RoomAccents(const ArtPalette& palette);

  // The light of the matcap named reference; rooms are the theme's room names.
  static Canvas::SphereLight For(const std::string& reference, const std::string& themeId,
                                 const std::vector<std::string>& rooms, const ArtPalette& palette);
  // The matcap as PNG bytes.
  static std::string Paint(const Canvas::SphereLight& light);
};

}  // namespace Vesko::ContentBuild
