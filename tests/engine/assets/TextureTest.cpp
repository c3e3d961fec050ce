/*
 * Checks pixel access, PNG loading and saving, the version counter and the readable flag of
 * Texture2D, then the values a Sprite derives from its texture and rectangle. The Png helper gives
 * pixel (x, y) the color (x, y, 7, 255) with y counted from the bottom, so a flipped or shifted
 * image shows at once. Failures are expected as a false or empty result plus a logged error.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"

namespace {

using namespace Engine;
using AssetTesting::Png;

TEST(TextureTest, PngRoundTripKeepsPixelsBottomRowFirst) {
  Bytes png = Png(5, 3);
  ASSERT_FALSE(png.empty());
  Texture2D t(1, 1);
  const auto before = t.version();
  ASSERT_TRUE(t.LoadImage(png));
  EXPECT_EQ(t.width(), 5);
  EXPECT_EQ(t.height(), 3);
  EXPECT_GT(t.version(), before);
  EXPECT_EQ(t.GetPixel(0, 0), Color32(0, 0, 7, 255));
  EXPECT_EQ(t.GetPixel(4, 2), Color32(4, 2, 7, 255));
  // PNG rows go top first: the first decoded row must be the image's top (y = 2).
  EXPECT_EQ(t.GetPixel(3, 2).g, 2);
  // x 99 is clamped to 4 and y -5 to 0, the bottom right pixel.
  EXPECT_EQ(t.GetPixel(99, -5), t.GetPixel(4, 0)) << "coordinates clamp";

  Texture2D again(1, 1);
  ASSERT_TRUE(again.LoadImage(t.EncodeToPNG()));
  // PNG is lossless, so the pixels must come back exactly equal.
  EXPECT_EQ(again.GetPixels32(), t.GetPixels32());
}

TEST(TextureTest, ChangesMoveTheVersionAndNonReadableRefusesAccess) {
  Texture2D t(2, 2);
  auto v = t.version();
  ASSERT_TRUE(t.SetPixels32(std::vector<Color32>(4, Color32(1, 2, 3, 4))));
  EXPECT_GT(t.version(), v);
  v = t.version();
  t.SetPixel(1, 1, Color32(9, 9, 9, 9));
  t.Apply();
  EXPECT_GT(t.version(), v);

  Testing::LogCapture log;
  EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(3))) << "wrong count";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SetPixels32 needs 4 pixels, got 3"));

  // Passing true gives up read access. The two reads below then come back empty and log one error
  // each, hence the count of 2.
  t.Apply(true);
  EXPECT_FALSE(t.isReadable());
  log.Clear();
  EXPECT_TRUE(t.GetPixels32().empty());
  EXPECT_TRUE(t.EncodeToPNG().empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  // Index 3 is pixel (1, 1) of the 2x2 texture: rows lie one after another, 1 * 2 + 1 = 3.
  EXPECT_EQ(t.rawPixels()[3], Color32(9, 9, 9, 9)) << "the renderer still has the pixels";

  // Loading is still allowed on a texture that cannot be read.
  ASSERT_TRUE(t.LoadImage(Png(2, 2), true));
  EXPECT_FALSE(t.isReadable());
}

TEST(TextureTest, BadImagesFailCleanlyAndLeaveTheTextureAlone) {
  Bytes png = Png(8, 8);
  Bytes truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
  // 33 bytes are the 8-byte PNG signature and the complete 25-byte IHDR chunk, so the size is
  // known but no pixel data follows.
  Bytes headerOnly(png.begin(), png.begin() + 33);
  Bytes wavInDisguise = AssetTesting::Wav(10, 1, 8000);
  // A PNG header claiming a width beyond what textures allow.
  Bytes huge = png;
  // Width and height are big-endian at offsets 16 and 20: 20000 is 0x4E20, written as 00 00 4E 20.
  // The chunk's checksum is not renewed, yet the size is the reason expected.
  for (int i = 0; i < 4; ++i) huge[16 + i] = static_cast<std::uint8_t>((20000u >> (24 - 8 * i)) & 0xFF);
  for (int i = 0; i < 4; ++i) huge[20 + i] = static_cast<std::uint8_t>((1u >> (24 - 8 * i)) & 0xFF);
  const std::vector<std::pair<const Bytes*, std::string>> cases = {
      {&truncated, "the image cannot be decoded"},
      {&headerOnly, "the image cannot be decoded (corrupt data)"},
      {&wavInDisguise, "the image cannot be decoded (unknown image type)"},
      {&huge, "the image is 20000x1, beyond the largest size allowed"},
  };
  for (const auto& [bad, reason] : cases) {
    Texture2D t(3, 1);
    t.SetPixel(0, 0, Color32(1, 1, 1, 1));
    // Read after SetPixel, so only a change made by the failed load could move it.
    const auto version = t.version();
    Testing::LogCapture log;
    EXPECT_FALSE(t.LoadImage(*bad)) << reason;
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, reason)) << reason;
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.GetPixel(0, 0), Color32(1, 1, 1, 1));
    EXPECT_EQ(t.version(), version);
  }
  Texture2D t(1, 1);
  EXPECT_FALSE(t.LoadImage(Bytes{}));
}

TEST(TextureTest, SpriteCreateComputesItsRecordAndRefusesBadRectangles) {
  auto texture = std::make_shared<Texture2D>(200, 100);
  auto s = Sprite::Create(texture, Rect(50, 20, 100, 60), Vector2(0.25f, 0.5f), 50.0f, Vector4(10, 5, 20, 15));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->texture(), texture);
  EXPECT_EQ(s->rect(), Rect(50, 20, 100, 60));
  // The pivot is kept in pixels of the rectangle: 0.25 * 100 = 25 and 0.5 * 60 = 30.
  EXPECT_EQ(s->pivot(), Vector2(25.0f, 30.0f));
  EXPECT_EQ(s->normalizedPivot(), Vector2(0.25f, 0.5f));
  EXPECT_FLOAT_EQ(s->pixelsPerUnit(), 50.0f);
  // Pixels divided by pixels per unit: 100 / 50 = 2 and 60 / 50 = 1.2.
  EXPECT_EQ(s->size(), Vector2(2.0f, 1.2f));
  EXPECT_EQ(s->outerUV(), Vector4(0.25f, 0.2f, 0.75f, 0.8f));
  // The border is left, bottom, right, top, taken inward from the rectangle's edges: 50 + 10, 20 +
  // 5, 150 - 20 and 80 - 15, then divided by the texture size.
  EXPECT_EQ(s->innerUV(), Vector4(60.0f / 200, 25.0f / 100, 130.0f / 200, 65.0f / 100));
  EXPECT_FALSE(s->packed());

  Testing::LogCapture log;
  // Refused in turn: 150 + 51 passes the width of 200, the width is zero, pixels per unit is zero,
  // the borders 6 + 6 exceed the width of 10, and there is no texture. Each logs one error.
  EXPECT_FALSE(Sprite::Create(texture, Rect(150, 0, 51, 10)));
  EXPECT_FALSE(Sprite::Create(texture, Rect(0, 0, 0, 10)));
  EXPECT_FALSE(Sprite::Create(texture, Rect(0, 0, 10, 10), Vector2(0.5f, 0.5f), 0.0f));
  EXPECT_FALSE(Sprite::Create(texture, Rect(0, 0, 10, 10), Vector2(0.5f, 0.5f), 100.0f, Vector4(6, 0, 6, 0)));
  EXPECT_FALSE(Sprite::Create(nullptr, Rect(0, 0, 10, 10)));
  EXPECT_EQ(log.Count(LogLevel::Error), 5);
}

}  // namespace
