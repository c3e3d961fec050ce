// The game's image: the sliced grid at sprite pixels with the three-slice
// aspect, its vertex counts, the tile limit, empty fills, the alpha hit
// test at its threshold, the sprite setter's rebuild skips and the images
// that wait for their sprite's atlas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/VertexHelper.h"
#include "support/TestSupport.h"
#include "tests/engine/ui/core/UITestSupport.h"
#include "ui/widgets/NonDeformingSliceableImage.h"

using namespace Engine;
using namespace Engine::UI;
using Vesko::UI::NonDeformingSliceableImage;

namespace {

// Each test sets up the one image here, a centred 600 x 50 rect on the canvas, then calls Built()
// to force the rebuild and reads the mesh from the canvas renderer. Positions are measured from
// the rect's centre, so an untouched rect runs from -300 to 300 and from -25 to 25. Distinct()
// reduces a mesh to its grid lines, and ExpectValues() compares those with a written list.
class NonDeformingSliceableImageTest : public UITesting::UITest {
protected:
  void SetUp() override {
    UITest::SetUp();
    // The hit tests give screen points, so the size must be fixed: a centred image then has its
    // middle at x 400, y 300.
    Screen::SetHeadlessSize(800, 600);
    canvas = UITesting::MakeCanvas();
    RectTransform* rt = UITesting::MakeRect("Header", canvas->rectTransform());
    rt->SetSizeDelta({600.0f, 50.0f});
    image = rt->sceneObject()->AddComponent<NonDeformingSliceableImage>();
  }

  // Setters only mark the image for rebuilding, so the mesh must be brought up to date before it
  // is read. The result refers to the renderer's own vertices, not a copy: call this again after a
  // change rather than keep an earlier result.
  const std::vector<UIVertex>& Built() {
    Canvas::ForceUpdateCanvases();
    return image->canvasRenderer()->vertices();
  }

  // A sprite of the whole of a w x h texture with that border.
  static std::shared_ptr<Sprite> SpriteOf(int w, int h, Vector4 border, Color32 fill = Color32(255, 255, 255, 255)) {
    auto texture = UITesting::MakeTexture(w, h, [fill](int, int) { return fill; });
    texture->SetWrapMode(TextureWrapMode::Clamp);
    return Sprite::Create(texture, Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)), Vector2(0.5f),
                          100.0f, border);
  }

  // The distinct values of one coordinate, in order.
  static std::vector<float> Distinct(const std::vector<UIVertex>& vs, int axis) {
    std::vector<float> v;
    for (const auto& vertex : vs) v.push_back(vertex.position[axis]);
    std::sort(v.begin(), v.end());
    // std::unique drops only neighbours, hence the sort before it. The tolerance merges edges
    // shared by adjoining quads, and also the edges of an empty row: a three-slice without top and
    // bottom borders has rows at -25, -25, 25, 25, which come out as -25, 25.
    v.erase(std::unique(v.begin(), v.end(), [](float a, float b) { return std::fabs(a - b) < 1e-3f; }), v.end());
    return v;
  }
  static void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A failed ASSERT leaves only this helper, which keeps the loop from reading past the shorter
    // list; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << i;
  }

  Canvas* canvas = nullptr;
  NonDeformingSliceableImage* image = nullptr;
};

TEST_F(NonDeformingSliceableImageTest, SlicedBordersStayAtSpritePixelsAndThreeSlicesKeepTheirAspect) {
  struct Case {
    const char* name;
    Vector2 spriteSize;
    Vector4 border;  // left, bottom, right, top
    bool preserveAspect;
    Vector2 rectSize;
    std::vector<float> xs, ys;
    // These defaults are no trimmed margin and neutral scales, so only the cases about them need
    // to give values.
    Vector4 padding{0.0f};
    float referencePpu = 100.0f, multiplier = 1.0f;
  };
  // The kept aspect scales the caps by the rect's short side over the sprite's: 50 / 100 turns a
  // 40-pixel cap into 20 units, and the inner line falls at -300 + 20 = -280. Stretched, the cap
  // stays 40 units and the line is at -260. With borders on both axes the flag makes no
  // difference. Caps that don't fit are shrunk after that scaling: at 60 x 100 the scale is 1, and
  // 40 + 40 become 30 + 30. A 10-pixel margin at scale 0.5 moves the outer line to -295, while the
  // inner one stays at -280.
  const Case cases[] = {
      // The 40:100 caps of the sprite stay 40:100 at a height of 50.
      {"three-slice, aspect kept", {300, 100}, {40, 0, 40, 0}, true, {600, 50}, {-300, -280, 280, 300}, {-25, 25}},
      {"three-slice, stretched", {300, 100}, {40, 0, 40, 0}, false, {600, 50}, {-300, -260, 260, 300}, {-25, 25}},
      {"vertical three-slice, aspect kept", {100, 300}, {0, 40, 0, 40}, true, {50, 600}, {-25, 25},
       {-300, -280, 280, 300}},
      {"nine-slice, aspect asked for", {300, 100}, {40, 20, 40, 20}, true, {600, 50}, {-300, -260, 260, 300},
       {-25, -5, 5, 25}},
      {"nine-slice", {300, 100}, {40, 20, 40, 20}, false, {600, 50}, {-300, -260, 260, 300}, {-25, -5, 5, 25}},
      // 40 + 40 in 60: both shrink to 30 and meet in the middle.
      {"borders wider than the image", {300, 100}, {40, 0, 40, 0}, false, {60, 50}, {-30, 0, 30}, {-25, 25}},
      {"kept caps wider than the image", {300, 100}, {40, 0, 40, 0}, true, {60, 100}, {-30, 0, 30}, {-50, 50}},
      // Neither the canvas's pixels per unit nor the multiplier scale the border.
      {"pixels per unit ignored", {300, 100}, {40, 0, 40, 0}, false, {600, 50}, {-300, -260, 260, 300}, {-25, 25},
       Vector4(0.0f), 200.0f, 2.0f},
      // Trimmed margins are sprite pixels too, scaled with the caps.
      {"margins scale with the caps", {300, 100}, {40, 0, 40, 0}, true, {600, 50}, {-295, -280, 280, 295}, {-25, 25},
       {10, 0, 10, 0}},
  };
  image->SetType(Image::Type::Sliced);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sprite = SpriteOf(static_cast<int>(c.spriteSize.x), static_cast<int>(c.spriteSize.y), c.border);
    ASSERT_TRUE(sprite);
    sprite->SetPadding(c.padding);
    // One image serves all cases, so every setting is written on every pass; one left out would
    // carry over from the case before.
    image->SetSprite(sprite);
    image->SetPreserveAspect(c.preserveAspect);
    image->rectTransform()->SetSizeDelta(c.rectSize);
    canvas->SetReferencePixelsPerUnit(c.referencePpu);
    image->SetPixelsPerUnitMultiplier(c.multiplier);
    const auto& vs = Built();
    // Nine quads of four vertices, also where borders are zero or the middle has shrunk to
    // nothing: empty quads are still emitted.
    EXPECT_EQ(vs.size(), 36u);
    ExpectValues(Distinct(vs, 0), c.xs);
    ExpectValues(Distinct(vs, 1), c.ys);
  }
}

TEST_F(NonDeformingSliceableImageTest, SlicedMeshHasNineQuadsInColumnOrderOrEightWithoutTheCentre) {
  image->SetSprite(SpriteOf(300, 100, {40, 0, 40, 0}));
  image->SetType(Image::Type::Sliced);
  image->SetPreserveAspect(true);
  Built();
  const CanvasRenderer& cr = *image->canvasRenderer();
  ASSERT_EQ(cr.vertexCount(), 36);
  // Nine quads of two triangles, three indices each: 54.
  EXPECT_EQ(cr.GetIndices(0).size(), 18u * 3u);
  // The second quad is column 0, row 1: (X0, Y1) to (X1, Y2), texture
  // coordinates from (outer left, inner bottom) to (inner left, inner top);
  // the first, row 0, is empty (no bottom border) but present.
  const auto& vs = cr.vertices();
  // Four vertices to a quad, so index 4 starts the second one at its lower left and index 6 is its
  // upper right. The kept aspect halves the 40-pixel cap, which puts that corner at x -280, while
  // the texture coordinate still covers the whole cap, 40 of 300 pixels.
  EXPECT_EQ(Vector2(vs[4].position), Vector2(-300.0f, -25.0f));
  EXPECT_EQ(Vector2(vs[6].position), Vector2(-280.0f, 25.0f));
  EXPECT_NEAR(vs[6].uv0.x, 40.0f / 300.0f, 1e-6f);
  EXPECT_EQ(vs[4].uv0.x, 0.0f);
  // Vertices 0 and 1 are the lower and upper left of the bottom row's quad; with no bottom border
  // they coincide.
  EXPECT_EQ(Vector2(vs[0].position), Vector2(vs[1].position));
  const std::vector<std::uint32_t> first(cr.GetIndices(0).begin(), cr.GetIndices(0).begin() + 6);
  EXPECT_EQ(first, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));

  // Only the middle quad goes, leaving 8 x 4 = 32 vertices and 8 x 6 = 48 indices.
  image->SetFillCenter(false);
  Built();
  EXPECT_EQ(cr.vertexCount(), 32);
  EXPECT_EQ(cr.GetIndices(0).size(), 16u * 3u);
}

TEST_F(NonDeformingSliceableImageTest, SlicedWithoutABorderDrawsOneQuadNeverFitted) {
  image->SetSprite(SpriteOf(300, 100, Vector4(0.0f)));
  image->SetType(Image::Type::Sliced);
  image->SetPreserveAspect(true);
  const auto& vs = Built();
  ASSERT_EQ(vs.size(), 4u);
  // Fitting the 3:1 sprite into a height of 50 would make it 150 wide, from -75 to 75. The full
  // width shows that the aspect flag is ignored here.
  ExpectValues(Distinct(vs, 0), {-300.0f, 300.0f});
  ExpectValues(Distinct(vs, 1), {-25.0f, 25.0f});
}

TEST_F(NonDeformingSliceableImageTest, TiledMeshStopsAtItsVertexLimitWithTheMessage) {
  image->SetSprite(SpriteOf(40, 40, Vector4(10.0f)));
  image->SetType(Image::Type::Tiled);
  // 20-unit tiles over the 19,980 x 1,980 middle would be 98,901 quads.
  image->rectTransform()->SetSizeDelta({20000.0f, 2000.0f});
  // The message is logged during the rebuild, so the capture has to exist before Built() runs.
  Testing::LogCapture log;
  const auto& vs = Built();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Too many sprite tiles on Image \"Header\". The tile size will be increased. "
                                            "To remove the limit on the number of tiles, set the Wrap mode to Repeat "
                                            "in the Image Import Settings"));
  // 65,000 vertices are 16,250 quads, far fewer than the tiles asked for. The lower bound catches
  // tiles that grow much more than the limit requires.
  EXPECT_LE(vs.size(), 65000u);
  EXPECT_GT(vs.size(), 60000u) << "the tiles grew no more than needed";
  const auto xs = Distinct(vs, 0), ys = Distinct(vs, 1);
  // Larger tiles must still cover the rect to its edges. The tolerance is wider than elsewhere
  // because neighbouring floats near 10,000 are about 0.001 apart.
  EXPECT_NEAR(xs.front(), -10000.0f, 1e-2f);
  EXPECT_NEAR(xs.back(), 10000.0f, 1e-2f);
  EXPECT_NEAR(ys.front(), -1000.0f, 1e-2f);
  EXPECT_NEAR(ys.back(), 1000.0f, 1e-2f);

  // Within the limit: every tile, and no message.
  log.Clear();
  // Less the 10-unit borders, the middle is 200 x 40, which 20-unit tiles fill exactly, with no
  // cut row or column.
  image->rectTransform()->SetSizeDelta({220.0f, 60.0f});
  // 10 x 2 middle tiles, 2 x 2 side pieces, 2 x 10 top and bottom, 4 corners.
  EXPECT_EQ(Built().size(), 4u * (20u + 4u + 20u + 4u));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(NonDeformingSliceableImageTest, FillsBelowOneThousandthDrawNothing) {
  image->SetSprite(SpriteOf(40, 40, Vector4(0.0f)));
  image->SetType(Image::Type::Filled);
  // The two amounts lie either side of 0.001. Going from empty to filled on the same image also
  // shows that a changed amount rebuilds the mesh.
  for (const auto method : {Image::FillMethod::Horizontal, Image::FillMethod::Radial90, Image::FillMethod::Radial360}) {
    SCOPED_TRACE(static_cast<int>(method));
    image->SetFillMethod(method);
    image->SetFillAmount(0.0009f);
    EXPECT_TRUE(Built().empty());
    image->SetFillAmount(0.002f);
    EXPECT_FALSE(Built().empty());
  }
}

TEST_F(NonDeformingSliceableImageTest, LoadedFillSettingsOutsideTheirRangeAreMended) {
  struct Case {
    Image::FillMethod method;
    int origin, mended;
  };
  using M = Image::FillMethod;
  // Horizontal and vertical fills have origins 0 and 1, the radial ones 0 to 3. Anything outside
  // goes back to 0 instead of to the nearest valid value: 4 on a radial fill becomes 0, not 3.
  const Case cases[] = {{M::Horizontal, 1, 1}, {M::Vertical, 2, 0}, {M::Radial90, 3, 3},
                        {M::Radial360, 4, 0}, {M::Radial180, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.origin);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    // Called directly in place of a real load. The method must be set by then, since it decides
    // which origins are valid.
    image->OnAfterDeserialize();
    EXPECT_EQ(image->fillOrigin(), c.mended);
  }
}

// A 300 x 100 sprite with 40-pixel ends: the left end opaque, the middle at
// alpha 128 (0.502), the right end clear.
class NonDeformingSliceableImageHitTest : public NonDeformingSliceableImageTest {
protected:
  // The base set-up comes first, as it makes the canvas and the image used here.
  void SetUp() override {
    NonDeformingSliceableImageTest::SetUp();
    raycaster = canvas->sceneObject()->AddComponent<GraphicRaycaster>();
    texture = UITesting::MakeTexture(300, 100, [](int x, int) {
      return Color32(255, 255, 255, static_cast<std::uint8_t>(x < 40 ? 255 : x < 260 ? 128 : 0));
    });
    texture->SetName("HeaderTexture");
    image->SetSprite(Sprite::Create(texture, Rect(0, 0, 300, 100), Vector2(0.5f), 100.0f, Vector4(40, 0, 40, 0)));
    image->SetType(Image::Type::Sliced);
    // Drawn 600 x 100 from x 100 to 700 on the 800 x 600 screen.
    image->rectTransform()->SetSizeDelta({600.0f, 100.0f});
  }

  // Tests a point at mid-height, y 300, which stays inside the image at either height used. The
  // canvases are updated first so that the raycast meets the current rect; the image is the only
  // graphic these tests put there, so any hit is the image.
  bool Hit(float screenX) {
    Canvas::ForceUpdateCanvases();
    std::vector<GraphicRaycastHit> hits;
    raycaster->Raycast(Vector2(screenX, 300.0f), hits);
    return !hits.empty();
  }

  GraphicRaycaster* raycaster = nullptr;
  std::shared_ptr<Texture2D> texture;
};

TEST_F(NonDeformingSliceableImageHitTest, AlphaAtTheThresholdCounts) {
  struct Case {
    const char* name;
    float threshold;
    float screenX;
    bool hit;
    float multiplier = 1.0f;
  };
  // Screen x maps to sprite pixels zone by zone. 120 is 20 units into the left end, pixel 20,
  // opaque. 400 is 260 units into the 520-unit middle, halfway through its 220 pixels: pixel 150,
  // alpha 0.502. 680 is 20 units from the right edge, pixel 280, clear. In the last case, a border
  // halved by the multiplier would put x 130 in the middle, where 0.502 fails against 0.51.
  const Case cases[] = {
      {"middle alpha just above the threshold", 0.5f, 400.0f, true},
      {"middle alpha just below the threshold", 0.51f, 400.0f, false},
      {"opaque end at threshold 1", 1.0f, 120.0f, true},
      {"clear end", 0.1f, 680.0f, false},
      {"threshold 0 takes every point", 0.0f, 680.0f, true},
      {"threshold above 1 takes none", 1.01f, 120.0f, false},
      // The end is drawn 40 units wide whatever the multiplier: 30 units in
      // is sprite pixel 30, opaque.
      {"the border zone follows the drawn border", 0.51f, 130.0f, true, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->SetAlphaHitTestMinimumThreshold(c.threshold);
    image->SetPixelsPerUnitMultiplier(c.multiplier);
    EXPECT_EQ(Hit(c.screenX), c.hit);
  }
  // The two properties are one setting seen from opposite ends, each being 1 minus the other.
  image->SetAlphaHitTestMinimumThreshold(0.25f);
  EXPECT_FLOAT_EQ(image->eventAlphaThreshold(), 0.75f);
  image->SetEventAlphaThreshold(0.25f);
  EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold(), 0.75f);
}

TEST_F(NonDeformingSliceableImageHitTest, ThreeSliceWithKeptAspectMapsItsNarrowEndsOntoTheSpritesEnds) {
  image->SetPreserveAspect(true);
  image->rectTransform()->SetSizeDelta({600.0f, 50.0f});
  image->SetAlphaHitTestMinimumThreshold(0.9f);
  // The ends are 20 units wide: 15 units in is opaque, 25 units in is the middle.
  EXPECT_TRUE(Hit(115.0f));
  // Were the ends still taken as 40 units wide, this point would fall on an opaque end pixel and
  // count as a hit. With 20-unit ends it lies 5 units into the middle, whose alpha of 0.502 is
  // under 0.9.
  EXPECT_FALSE(Hit(125.0f));
}

TEST_F(NonDeformingSliceableImageHitTest, UnreadableTextureOrNoSpriteAcceptsThePoint) {
  // From here on the texture's pixels can't be read, so the alpha test has nothing to compare.
  texture->Apply(true);
  image->SetAlphaHitTestMinimumThreshold(0.5f);
  Testing::LogCapture log;
  // x 680 is over the clear end, which misses at this threshold while the texture is readable; a
  // hit therefore comes from the fallback.
  EXPECT_TRUE(Hit(680.0f));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be "
                           "read. Texture 'HeaderTexture' is not readable. Also make sure to disable sprite packing "
                           "for this sprite."));
  image->SetSprite(nullptr);
  EXPECT_TRUE(Hit(680.0f));
}

TEST_F(NonDeformingSliceableImageTest, SpriteChangesSkipTheRebuildsTheyDoNotNeed) {
  int layouts = 0, materials = 0, vertices = 0;
  image->onDirtyLayout().Add([&] { ++layouts; });
  image->onDirtyMaterial().Add([&] { ++materials; });
  image->onDirtyVertices().Add([&] { ++vertices; });
  auto texture = UITesting::MakeTexture(64, 64, [](int, int) { return Color32(255, 255, 255, 255); });
  auto other = UITesting::MakeTexture(64, 64, [](int, int) { return Color32(0, 0, 0, 255); });
  auto make = [](const std::shared_ptr<Texture2D>& t, float size) {
    return Sprite::Create(t, Rect(0, 0, size, size), Vector2(0.5f), 100.0f);
  };
  struct Step {
    const char* name;
    std::shared_ptr<Sprite> sprite;
    bool layout, material;
  };
  // Each step is judged against the sprite left by the one before, so their order matters. A
  // changed size needs a new layout and a changed texture a new material; going to or from no
  // sprite needs both. The second step uses a separate sprite object with equal size and texture,
  // so it isn't merely the same pointer set again.
  const Step steps[] = {
      {"first sprite", make(texture, 32), true, true},
      {"same size, same texture", make(texture, 32), false, false},
      {"other size", make(texture, 16), true, false},
      {"other texture", make(other, 16), false, true},
      {"no sprite", nullptr, true, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    layouts = materials = vertices = 0;
    image->SetSprite(s.sprite);
    EXPECT_EQ(layouts > 0, s.layout);
    EXPECT_EQ(materials > 0, s.material);
    // Any change of sprite redraws, even with equal size and texture, because the new sprite may
    // show another part of the texture.
    EXPECT_GT(vertices, 0);
  }
  // Null over null changes nothing.
  vertices = 0;
  image->SetSprite(nullptr);
  EXPECT_EQ(vertices, 0);
}

TEST_F(NonDeformingSliceableImageTest, ImagesWaitForTheAtlasOfASpriteWithoutTexture) {
  auto pending = std::make_shared<Sprite>();
  pending->SetName("Pending");
  image->SetSprite(pending);
  EXPECT_TRUE(image->isTracked());
  RectTransform* otherRect = UITesting::MakeRect("Other", canvas->rectTransform());
  auto* other = otherRect->sceneObject()->AddComponent<NonDeformingSliceableImage>();
  // An override sprite without a texture makes an image wait just as its own sprite does.
  other->SetOverrideSprite(pending);
  EXPECT_EQ(NonDeformingSliceableImage::TrackedImageCount(), 2);
  // Leaving the scene leaves the list.
  otherRect->sceneObject()->SetActive(false);
  EXPECT_FALSE(other->isTracked());
  EXPECT_EQ(NonDeformingSliceableImage::TrackedImageCount(), 1);

  // An atlas without the sprite changes nothing; one with it redraws the image.
  auto unrelated = std::make_shared<SpriteAtlas>("Unrelated");
  SpriteAtlasManager::Register(unrelated);
  EXPECT_TRUE(image->isTracked());
  // Clears the dirty flag left by the earlier changes, so that the check for dirty vertices below
  // can only be met by the second atlas.
  Canvas::ForceUpdateCanvases();
  auto atlas = std::make_shared<SpriteAtlas>("Headers");
  // The sprite has to be in the atlas before registration, since registering is what looks through
  // the waiting images.
  atlas->Add(pending);
  SpriteAtlasManager::Register(atlas);
  EXPECT_FALSE(image->isTracked());
  EXPECT_TRUE(image->verticesDirty());
  EXPECT_EQ(NonDeformingSliceableImage::TrackedImageCount(), 0);
}

}  // namespace
