// The game's image drawn offscreen and compared with stored pictures:
// three-slice and nine-slice sprites with and without preserveAspect,
// tiled images (a bordered frame, and a repeating texture the sampler
// tiles), and every radial fill from every origin both ways round. Each
// scene also checks its meshes, so without GL all but the pixels is tested.
//
// The sprites are drawn here. Rebuild a picture after a deliberate change
// with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/ScreenCapture.h"
#include "support/GoldenImage.h"
#include "tests/engine/ui/golden/UIGoldenTest.h"
#include "ui/widgets/NonDeformingSliceableImage.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Testing;
using Vesko::UI::NonDeformingSliceableImage;

namespace {

const Color32 kCap(235, 190, 70, 255);
const Color32 kBand(60, 110, 170, 255);
const Color32 kClear(0, 0, 0, 0);

class NonDeformingSliceableImageGoldenTest : public UIGoldenTest {
protected:
  // An image of size whose centre is at position from the screen's centre.
  static NonDeformingSliceableImage* Place(Canvas* canvas, const char* name, Vector2 position, Vector2 size,
                                           std::shared_ptr<Sprite> sprite, Image::Type type) {
    auto* image = Element(name, canvas->sceneObject(), position, size)->sceneObject()
                      ->AddComponent<NonDeformingSliceableImage>();
    image->SetSprite(std::move(sprite));
    image->SetType(type);
    return image;
  }
  static Color32 PixelUnder(const Texture2D& shot, const NonDeformingSliceableImage& image, Vector2 local) {
    return UIGoldenTest::PixelUnder(shot, *image.transform(), local);
  }
};

// 48 x 16: round ends (discs 16 across) on a band, the ends 16-pixel
// borders; or, turned, 16 x 48 with the ends at the bottom and top.
std::shared_ptr<Sprite> ThreeSlice(bool vertical) {
  const int w = vertical ? 16 : 48, h = vertical ? 48 : 16;
  auto texture = std::make_shared<Texture2D>(w, h);
  texture->SetName(vertical ? "VerticalThreeSlice" : "ThreeSlice");
  texture->SetWrapMode(TextureWrapMode::Clamp);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int along = vertical ? y : x, across = vertical ? x : y;
      Color32 c = across >= 4 && across < 12 ? kBand : kClear;
      if (along < 16 || along >= 32) {
        const float cx = along < 16 ? 7.5f : 39.5f;
        const float d = std::hypot(static_cast<float>(along) - cx, static_cast<float>(across) - 7.5f);
        c = d < 7.5f ? kCap : along < 8 || along >= 40 ? kClear : c;
      }
      texture->SetPixel(x, y, c);
    }
  }
  texture->Apply();
  const Vector4 border = vertical ? Vector4(0, 16, 0, 16) : Vector4(16, 0, 16, 0);
  return Sprite::Create(texture, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), Vector2(0.5f), 100.0f,
                        border);
}

// 24 x 24: a two-tone 8-pixel frame with rounded corners around a plain
// middle with a dot, so that stretching and tiling show.
std::shared_ptr<Sprite> NineSlice() {
  auto texture = std::make_shared<Texture2D>(24, 24);
  texture->SetName("Frame");
  texture->SetWrapMode(TextureWrapMode::Clamp);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const int edge = std::min(std::min(x, 23 - x), std::min(y, 23 - y));
      const bool corner = (x < 2 || x > 21) && (y < 2 || y > 21);
      const bool dot = x >= 11 && x <= 12 && y >= 11 && y <= 12;
      Color32 c = edge < 4 ? kCap : edge < 8 ? Color32(150, 95, 40, 255) : dot ? Color32(230, 230, 230, 255) : kBand;
      texture->SetPixel(x, y, corner ? kClear : c);
    }
  }
  texture->Apply();
  return Sprite::Create(texture, Rect(0, 0, 24, 24), Vector2(0.5f), 100.0f, Vector4(8.0f));
}

TEST_F(NonDeformingSliceableImageGoldenTest, ThreeAndNineSlicesWithAndWithoutKeptAspect) {
  constexpr int kWidth = 280, kHeight = 200;
  Canvas* canvas = BuildStage(kWidth, kHeight);
  const auto horizontal = ThreeSlice(false), vertical = ThreeSlice(true), frame = NineSlice();
  ASSERT_TRUE(horizontal && vertical && frame);
  // Left: horizontal three-slices 180 x 32, kept then stretched; nine-slices
  // 180 x 40, kept then not (the same). Right: vertical three-slices 32 x 180.
  auto* kept = Place(canvas, "Kept", {-40, 72}, {180, 32}, horizontal, Image::Type::Sliced);
  kept->SetPreserveAspect(true);
  auto* stretched = Place(canvas, "Stretched", {-40, 30}, {180, 32}, horizontal, Image::Type::Sliced);
  auto* frameKept = Place(canvas, "FrameKept", {-40, -20}, {180, 40}, frame, Image::Type::Sliced);
  frameKept->SetPreserveAspect(true);
  auto* frameFree = Place(canvas, "Frame", {-40, -70}, {180, 40}, frame, Image::Type::Sliced);
  auto* tallKept = Place(canvas, "TallKept", {80, 0}, {32, 180}, vertical, Image::Type::Sliced);
  tallKept->SetPreserveAspect(true);
  auto* tall = Place(canvas, "Tall", {120, 0}, {32, 180}, vertical, Image::Type::Sliced);
  Frame();

  for (const auto* image : {kept, stretched, frameKept, frameFree, tallKept, tall})
    EXPECT_EQ(image->canvasRenderer()->vertexCount(), 36) << image->name();

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  // Kept: the ends are 32 across, round; 26 units in is still the end's
  // disc. Stretched: the ends are 16 across and 26 units in is the band.
  EXPECT_TRUE(Near(PixelUnder(*shot, *kept, {-90 + 26, 0}), kCap, 12)) << "kept end";
  EXPECT_TRUE(Near(PixelUnder(*shot, *stretched, {-90 + 26, 0}), kBand, 12)) << "stretched band";
  EXPECT_TRUE(Near(PixelUnder(*shot, *tallKept, {0, 90 - 26}), kCap, 12)) << "kept top end";
  EXPECT_TRUE(Near(PixelUnder(*shot, *tall, {0, 90 - 26}), kBand, 12)) << "stretched vertical band";
  ExpectGolden(*shot, __FILE__, "sliced_aspect.png");
}

TEST_F(NonDeformingSliceableImageGoldenTest, TiledFrameAndRepeatingTexture) {
  constexpr int kWidth = 240, kHeight = 180;
  Canvas* canvas = BuildStage(kWidth, kHeight);
  // A 16 x 16 checker of 8-pixel squares with a texture of its own that
  // repeats.
  auto checker = std::make_shared<Texture2D>(16, 16);
  checker->SetName("Checker");
  checker->SetFilterMode(FilterMode::Point);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) checker->SetPixel(x, y, (x < 8) == (y < 8) ? kCap : kBand);
  checker->Apply();
  auto tile = Sprite::Create(checker, Rect(0, 0, 16, 16), Vector2(0.5f), 100.0f);
  ASSERT_TRUE(tile);

  auto* framed = Place(canvas, "Framed", {0, 42}, {200, 76}, NineSlice(), Image::Type::Tiled);
  auto* repeated = Place(canvas, "Repeated", {0, -46}, {200, 68}, tile, Image::Type::Tiled);
  Frame();
  // Framed: 8-unit tiles of the 8-pixel middle over 184 x 60 (23 x 8, the
  // last row cut), 2 x 8 sides, 2 x 23 top and bottom, 4 corners. The
  // repeating texture: one quad.
  EXPECT_EQ(framed->canvasRenderer()->vertexCount(), 4 * (23 * 8 + 16 + 46 + 4));
  EXPECT_EQ(repeated->canvasRenderer()->vertexCount(), 4);

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  // The checker repeats every 16 units from the lower-left corner.
  for (float x : {4.0f, 20.0f, 180.0f}) {
    EXPECT_TRUE(Near(PixelUnder(*shot, *repeated, {-100 + x, -34 + 4}), kCap, 12)) << x;
    EXPECT_TRUE(Near(PixelUnder(*shot, *repeated, {-100 + x + 8, -34 + 4}), kBand, 12)) << x;
  }
  ExpectGolden(*shot, __FILE__, "tiled.png");
}

TEST_F(NonDeformingSliceableImageGoldenTest, EveryRadialFillFromEveryOriginBothWays) {
  // Rows: 90, 180 and 360 degrees, each clockwise then counter-clockwise;
  // columns: origins 0 to 3. Cells of 40 on a pitch of 48, fill 0.3.
  constexpr int kWidth = 4 * 48 + 8, kHeight = 6 * 48 + 8;
  Canvas* canvas = BuildStage(kWidth, kHeight);
  auto gradient = std::make_shared<Texture2D>(32, 32);
  gradient->SetName("Gradient");
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      gradient->SetPixel(x, y, Color32(static_cast<std::uint8_t>(60 + x * 6), static_cast<std::uint8_t>(60 + y * 6), 170, 255));
  gradient->Apply();
  auto sprite = Sprite::Create(gradient, Rect(0, 0, 32, 32), Vector2(0.5f), 100.0f);
  ASSERT_TRUE(sprite);

  const Image::FillMethod methods[] = {Image::FillMethod::Radial90, Image::FillMethod::Radial180,
                                       Image::FillMethod::Radial360};
  NonDeformingSliceableImage* cells[6][4] = {};
  for (int row = 0; row < 6; ++row) {
    for (int origin = 0; origin < 4; ++origin) {
      const Vector2 centre(-72.0f + 48.0f * static_cast<float>(origin), 120.0f - 48.0f * static_cast<float>(row));
      auto* cell = Place(canvas, "Cell", centre, {40, 40}, sprite, Image::Type::Filled);
      cell->SetFillMethod(methods[row / 2]);
      cell->SetFillOrigin(origin);
      cell->SetFillClockwise(row % 2 == 0);
      cell->SetFillAmount(0.3f);
      cells[row][origin] = cell;
    }
  }
  Frame();
  for (auto& row : cells)
    for (auto* cell : row) EXPECT_GT(cell->canvasRenderer()->vertexCount(), 0);

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  auto filled = [&](const NonDeformingSliceableImage* cell, Vector2 local) {
    return !Near(PixelUnder(*shot, *cell, local), kBackground, 8);
  };
  // A quarter turn about the lower-left corner, clockwise from straight up:
  // the part along the left edge.
  EXPECT_TRUE(filled(cells[0][0], {-17, 15}));
  EXPECT_FALSE(filled(cells[0][0], {15, -17}));
  // Counter-clockwise from along the bottom edge.
  EXPECT_TRUE(filled(cells[1][0], {15, -17}));
  EXPECT_FALSE(filled(cells[1][0], {-17, 15}));
  // A full turn from the bottom, clockwise: the lower left; the other way:
  // the lower right.
  EXPECT_TRUE(filled(cells[4][0], {-8, -16}));
  EXPECT_FALSE(filled(cells[4][0], {8, -16}));
  EXPECT_TRUE(filled(cells[5][0], {8, -16}));
  EXPECT_FALSE(filled(cells[5][0], {-8, -16}));
  ExpectGolden(*shot, __FILE__, "radial_fills.png");
}

}  // namespace
