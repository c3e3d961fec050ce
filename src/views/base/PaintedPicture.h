#pragma once
// Pictures painted in code for the views' templates: white texels whose
// alpha is a coverage function, so that the image showing one tints it.
//
//   auto disc = PaintedPicture::Paint(64, 64, [](float x, float y) {
//     return std::hypot(x - 32.0f, y - 32.0f) <= 30.0f ? 1.0f : 0.0f;
//   }, 2);
//
// Coordinates are texels from the lower left corner; a texel's alpha is the
// mean of samplesPerAxis x samplesPerAxis samples spread evenly over it (one
// sample: its centre), clamped to [0, 1].

#include <functional>
#include <memory>

namespace Engine {
class Sprite;
}

namespace Vesko::View {

class PaintedPicture {
public:
  using Coverage = std::function<float(float x, float y)>;

  // A clamped sprite of the whole width x height picture.
  static std::shared_ptr<Engine::Sprite> Paint(int width, int height, const Coverage& coverage,
                                               int samplesPerAxis = 1);
  // The same with coverage(u, v), u and v in [0, 1] across the picture.
  static std::shared_ptr<Engine::Sprite> PaintNormalised(int width, int height, const Coverage& coverage,
                                                         int samplesPerAxis = 1);
};

}  // namespace Vesko::View
