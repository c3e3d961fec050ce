// Images: the meshes of each type against hand-worked sizes, native size
// and layout sizes, and the alpha hit test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RawImage.h"
#include "support/TestSupport.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UITesting;

namespace {

class ImageTest : public UITest {
protected:
  void SetUp() override {
    UITest::SetUp();
    Screen::SetHeadlessSize(800, 600);
    canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Image", canvas->rectTransform());
    rt->SetSizeDelta({200.0f, 100.0f});
    image = rt->sceneObject()->AddComponent<Image>();
    // 40 x 40, opaque except a transparent left half; a 10 px border.
    texture = MakeTexture(40, 40, [](int x, int) { return Color32(255, 255, 255, x < 20 ? 0 : 255); });
    sprite = MakeSprite(texture, 100.0f, Vector4(10.0f));
  }

  const std::vector<UIVertex>& Built() {
    Canvas::ForceUpdateCanvases();
    return image->canvasRenderer()->vertices();
  }

  static std::vector<float> Sorted(std::vector<float> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end(), [](float a, float b) { return std::fabs(a - b) < 1e-3f; }), v.end());
    return v;
  }
  static std::vector<float> Xs(const std::vector<UIVertex>& vs) {
    std::vector<float> out;
    for (const auto& v : vs) out.push_back(v.position.x);
    return Sorted(out);
  }
  static std::vector<float> Ys(const std::vector<UIVertex>& vs) {
    std::vector<float> out;
    for (const auto& v : vs) out.push_back(v.position.y);
    return Sorted(out);
  }
  static void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << i;
  }

  Canvas* canvas = nullptr;
  Image* image = nullptr;
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<Sprite> sprite;
};

TEST_F(ImageTest, SimpleStretchesOrKeepsTheAspect) {
  image->SetSprite(sprite);
  auto vs = Built();
  ASSERT_EQ(vs.size(), 4u);
  ExpectValues(Xs(vs), {-100.0f, 100.0f});
  ExpectValues(Ys(vs), {-50.0f, 50.0f});
  EXPECT_EQ(Vector2(vs[2].uv0), Vector2(1.0f, 1.0f));

  image->SetPreserveAspect(true);
  vs = Built();
  ExpectValues(Xs(vs), {-50.0f, 50.0f});
  // A pivot on the left keeps the image at the left edge.
  image->rectTransform()->SetPivot({0.0f, 0.5f});
  vs = Built();
  ExpectValues(Xs(vs), {0.0f, 100.0f});
}

TEST_F(ImageTest, SlicedKeepsBordersAtTheirPixelSize) {
  image->SetSprite(sprite);
  image->SetType(Image::Type::Sliced);
  struct Case {
    const char* name;
    float referencePpu, multiplier;
    Vector2 size;
    std::vector<float> xs, ys;
  };
  const Case cases[] = {
      {"borders 10", 100.0f, 1.0f, {200, 100}, {-100, -90, 90, 100}, {-50, -40, 40, 50}},
      // Canvas pixels per unit twice the sprite's: a sprite pixel spans two units.
      {"reference ppu 200", 200.0f, 1.0f, {200, 100}, {-100, -80, 80, 100}, {-50, -30, 30, 50}},
      {"multiplier 2", 100.0f, 2.0f, {200, 100}, {-100, -95, 95, 100}, {-50, -45, 45, 50}},
      // Too small for its borders: they shrink in proportion, no middle.
      {"too small", 100.0f, 1.0f, {12, 100}, {-6, 0, 6}, {-50, -40, 40, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->SetReferencePixelsPerUnit(c.referencePpu);
    image->SetPixelsPerUnitMultiplier(c.multiplier);
    image->rectTransform()->SetSizeDelta(c.size);
    const auto vs = Built();
    ExpectValues(Xs(vs), c.xs);
    ExpectValues(Ys(vs), c.ys);
  }
  canvas->SetReferencePixelsPerUnit(100.0f);
  image->SetPixelsPerUnitMultiplier(1.0f);
  image->rectTransform()->SetSizeDelta({200.0f, 100.0f});
  EXPECT_EQ(Built().size(), 36u);
  image->SetFillCenter(false);
  EXPECT_EQ(Built().size(), 32u);
  // The inner texture coordinates sit at the border.
  image->SetFillCenter(true);
  const auto vs = Built();
  bool foundInner = false;
  for (const auto& v : vs)
    if (std::fabs(v.position.x + 90.0f) < 1e-3f && std::fabs(v.uv0.x - 0.25f) < 1e-5f) foundInner = true;
  EXPECT_TRUE(foundInner);
  EXPECT_FLOAT_EQ(image->preferredWidth(), 20.0f);
}

TEST_F(ImageTest, TiledRepeatsTheMiddle) {
  // A texture of its own that repeats is tiled by the sampler: one quad,
  // its coordinates over two and a half tiles.
  image->SetSprite(MakeSprite(texture, 100.0f));
  image->SetType(Image::Type::Tiled);
  image->rectTransform()->SetSizeDelta({100.0f, 40.0f});
  auto vs = Built();
  ASSERT_EQ(vs.size(), 4u);
  EXPECT_EQ(Vector2(vs[2].uv0), Vector2(2.5f, 1.0f));

  // Clamped: one quad per tile.
  texture->SetWrapMode(TextureWrapMode::Clamp);
  image->SetSprite(MakeSprite(texture, 100.0f));
  vs = Built();
  // 40 px tiles over 100 x 40: two whole and one half tile.
  EXPECT_EQ(vs.size(), 12u);
  ExpectValues(Xs(vs), {-50.0f, -10.0f, 30.0f, 50.0f});
  float maxU = 0.0f;
  for (const auto& v : vs)
    if (v.position.x > 49.0f) maxU = std::max(maxU, v.uv0.x);
  EXPECT_NEAR(maxU, 0.5f, 1e-5f);

  // With a border, edges and corners come too.
  image->SetSprite(sprite);
  vs = Built();
  const auto xs = Xs(vs);
  EXPECT_NEAR(xs.front(), -50.0f, 1e-3f);
  EXPECT_NEAR(xs.back(), 50.0f, 1e-3f);
  EXPECT_GT(vs.size(), 12u);

  // A rect far longer than it is tall, with no room for a middle: the
  // edges alone would need a million tiles. The tiles grow instead, and the
  // mesh still covers the whole length.
  image->rectTransform()->SetSizeDelta({2.0e7f, 20.0f});
  Testing::LogCapture log;
  vs = Built();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "too many tiles"));
  EXPECT_LE(vs.size(), static_cast<std::size_t>(Image::kMaxTiledVertices));
  EXPECT_NEAR(Xs(vs).front(), -1.0e7f, 1.0f);
  EXPECT_NEAR(Xs(vs).back(), 1.0e7f, 1.0f);
}

// The area of a mesh, from its triangles.
float Area(const CanvasRenderer& cr) {
  float area = 0.0f;
  const auto& v = cr.vertices();
  const auto& idx = cr.GetIndices(0);
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

bool Covers(const CanvasRenderer& cr, Vector2 p) {
  const auto& v = cr.vertices();
  const auto& idx = cr.GetIndices(0);
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vector2 a(v[idx[i]].position), b(v[idx[i + 1]].position), c(v[idx[i + 2]].position);
    const float d1 = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
    const float d2 = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
    const float d3 = (p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

TEST_F(ImageTest, FilledByAmountOriginAndDirection) {
  image->SetSprite(sprite);
  image->SetType(Image::Type::Filled);
  image->rectTransform()->SetSizeDelta({100.0f, 100.0f});
  const CanvasRenderer& cr = *image->canvasRenderer();
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vector2 inside, outside;
  };
  using M = Image::FillMethod;
  const Case cases[] = {
      {"horizontal from the left", M::Horizontal, 0, true, 0.3f, 3000.0f, {-40, 0}, {0, 0}},
      {"horizontal from the right", M::Horizontal, 1, true, 0.3f, 3000.0f, {40, 0}, {0, 0}},
      {"vertical from the top", M::Vertical, 1, true, 0.25f, 2500.0f, {0, 40}, {0, 0}},
      // A quarter of a full turn, clockwise from the bottom: the lower-left quadrant.
      {"radial 360 bottom clockwise", M::Radial360, 0, true, 0.25f, 2500.0f, {-25, -25}, {25, -25}},
      {"radial 360 bottom counter-clockwise", M::Radial360, 0, false, 0.25f, 2500.0f, {25, -25}, {-25, -25}},
      {"radial 360 top clockwise, three eighths", M::Radial360, 2, true, 0.375f, 3750.0f, {40, 10}, {-25, 25}},
      {"radial 180 bottom clockwise, half", M::Radial180, 0, true, 0.5f, 5000.0f, {-25, 25}, {25, 25}},
      {"radial 90 bottom-left counter-clockwise, half", M::Radial90, 0, false, 0.5f, 5000.0f, {40, -30}, {-30, 40}},
      // Clockwise about the top-right corner starts down its right edge.
      {"radial 90 top-right clockwise, half", M::Radial90, 2, true, 0.5f, 5000.0f, {40, -30}, {-30, 40}},
      {"empty", M::Radial360, 0, true, 0.0f, 0.0f, {200, 200}, {0, 0}},
      {"full", M::Radial360, 0, true, 1.0f, 10000.0f, {45, 45}, {200, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Area(cr), c.area, 1.0f);
    if (c.area > 0.0f) EXPECT_TRUE(Covers(cr, c.inside));
    EXPECT_FALSE(Covers(cr, c.outside));
  }
  image->SetFillAmount(7.0f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(ImageTest, NativeSizeAndLayoutSizesFollowPixelsPerUnit) {
  image->SetSprite(MakeSprite(texture, 50.0f));
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(80.0f, 80.0f));
  EXPECT_FLOAT_EQ(image->preferredWidth(), 80.0f);
  canvas->SetReferencePixelsPerUnit(25.0f);
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(20.0f, 20.0f));
  // The override is what counts while it is set.
  auto small = Sprite::Create(texture, Rect(0, 0, 10, 20), Vector2(0.5f), 50.0f);
  image->SetOverrideSprite(small);
  EXPECT_FLOAT_EQ(image->preferredHeight(), 10.0f);
  image->SetOverrideSprite(nullptr);
  EXPECT_FLOAT_EQ(image->preferredHeight(), 20.0f);

  RectTransform* rawRect = MakeRect("Raw", canvas->rectTransform());
  auto* raw = rawRect->sceneObject()->AddComponent<RawImage>();
  raw->SetTexture(texture);
  raw->SetUVRect(Rect(0.0f, 0.0f, 0.5f, 2.0f));
  raw->SetNativeSize();
  EXPECT_EQ(rawRect->rect().size(), Vector2(20.0f, 80.0f));
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(raw->canvasRenderer()->GetTexture(0), TextureRef(texture));
  EXPECT_EQ(Vector2(raw->canvasRenderer()->vertices()[2].uv0), Vector2(0.5f, 2.0f));
}

TEST_F(ImageTest, AlphaHitTestUsesTheSpritesPixels) {
  auto* raycaster = canvas->sceneObject()->AddComponent<GraphicRaycaster>();
  image->SetSprite(sprite);
  image->SetAlphaHitTestMinimumThreshold(0.5f);
  Canvas::ForceUpdateCanvases();
  auto hit = [&](Vector2 p) {
    std::vector<GraphicRaycastHit> hits;
    raycaster->Raycast(p, hits);
    return !hits.empty();
  };
  // The image spans x 300..500 on screen; its left half is transparent.
  EXPECT_FALSE(hit({350.0f, 300.0f}));
  EXPECT_TRUE(hit({450.0f, 300.0f}));
  // Sliced: the transparent half of the texture covers the left border and
  // the left half of the stretched middle.
  image->SetType(Image::Type::Sliced);
  Canvas::ForceUpdateCanvases();
  EXPECT_FALSE(hit({305.0f, 300.0f}));
  EXPECT_FALSE(hit({390.0f, 300.0f}));
  EXPECT_TRUE(hit({410.0f, 300.0f}));
  EXPECT_TRUE(hit({495.0f, 300.0f}));

  image->SetAlphaHitTestMinimumThreshold(0.0f);
  EXPECT_TRUE(hit({305.0f, 300.0f}));

  // An unreadable texture cannot be tested: a hit, and one error.
  Testing::LogCapture log;
  texture->Apply(true);
  image->SetAlphaHitTestMinimumThreshold(0.5f);
  EXPECT_TRUE(hit({305.0f, 300.0f}));
  EXPECT_TRUE(hit({305.0f, 300.0f}));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
