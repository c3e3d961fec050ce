/*
 * Turns a coverage function into a white sprite by sampling it at evenly spaced points in each
 * texel and storing the mean as alpha. PaintNormalised only rescales the coordinates and leaves
 * the work to Paint.
 */
#include "views/base/PaintedPicture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"

namespace Vesko::View {

std::shared_ptr<Engine::Sprite> PaintedPicture::Paint(int width, int height, const Coverage& coverage,
                                                      int samplesPerAxis) {
  // Sizes and sample counts below 1 become 1, so the texture is never empty and the divisions
  // below never divide by zero.
  width = std::max(width, 1);
  height = std::max(height, 1);
  const int n = std::max(samplesPerAxis, 1);
  const float step = 1.0f / static_cast<float>(n);
  const float samples = static_cast<float>(n * n);
  auto texture = std::make_shared<Engine::Texture2D>(width, height);
  texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
  std::vector<Engine::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                      Engine::Color32(255, 255, 255, 0));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float sum = 0.0f;
      // Samples sit in the middle of their cells: with n = 2 the step is 0.5, and texel 3 is
      // sampled at 3.25 and 3.75.
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx)
          sum += coverage(static_cast<float>(x) + step * (static_cast<float>(sx) + 0.5f),
                          static_cast<float>(y) + step * (static_cast<float>(sy) + 0.5f));
      // The clamp keeps the cast within a byte, and the added 0.5 rounds: a mean of 0.25 gives
      // 64.25, stored as 64.
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)].a =
          static_cast<std::uint8_t>(std::clamp(sum / samples, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

std::shared_ptr<Engine::Sprite> PaintedPicture::PaintNormalised(int width, int height, const Coverage& coverage,
                                                                int samplesPerAxis) {
  // The same lower limit as in Paint, so u and v match the picture really painted.
  const float w = static_cast<float>(std::max(width, 1));
  const float h = static_cast<float>(std::max(height, 1));
  return Paint(width, height, [&](float x, float y) { return coverage(x / w, y / h); }, samplesPerAxis);
}

}  // namespace Vesko::View
