// UI scenes drawn offscreen on overlay canvases and compared with stored
// pictures: a nine-sliced panel, wrapped rich text with a link and an
// inline sprite, outlined words, a grid of cells scrolled under a padded rect mask, line
// graphics, and stencil masks with a soft rect mask. Every scene also checks what it drew by its geometry, so
// under the null renderer (no GL) all but the pixels is still tested.
//
// Rebuild a picture after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/Mask.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "engine/ui/core/UILineRenderer.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/TextAnchor.h"
#include "engine/ui/text/FontRegistry.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "engine/ui/text/TextUtilities.h"
#include "support/GoldenImage.h"
#include "tests/engine/ui/golden/UIGoldenTest.h"
#include "tests/engine/ui/text/TextTestSupport.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Testing;

namespace {

// The stage, placing and comparison: UIGoldenTest.h.
class UIGoldenSceneTest : public UIGoldenTest {};

// --- a nine-sliced panel ----------------------------------------------------

const Color32 kFrame(230, 200, 120, 255);
const Color32 kFrameShade(140, 90, 40, 255);
const Color32 kFill(50, 80, 120, 255);

// 24 x 24: an 8-pixel frame (a lighter outer half, a darker inner half)
// around a plain middle, transparent in the outermost corner pixels so the
// corners read as rounded.
std::shared_ptr<Texture2D> PanelTexture() {
  auto texture = std::make_shared<Texture2D>(24, 24);
  texture->SetName("Panel");
  texture->SetWrapMode(TextureWrapMode::Clamp);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const int edge = std::min(std::min(x, 23 - x), std::min(y, 23 - y));
      const bool corner = (x < 2 || x > 21) && (y < 2 || y > 21);
      Color32 c = edge < 4 ? kFrame : edge < 8 ? kFrameShade : kFill;
      if (corner) c = Color32(0, 0, 0, 0);
      texture->SetPixel(x, y, c);
    }
  }
  texture->Apply();
  return texture;
}

TEST_F(UIGoldenSceneTest, SlicedPanelKeepsItsFrameAtPixelSize) {
  constexpr int kWidth = 200, kHeight = 140;
  Canvas* canvas = BuildStage(kWidth, kHeight);
  auto texture = PanelTexture();
  auto sprite = Sprite::Create(texture, Rect(0, 0, 24, 24), Vector2(0.5f), 100.0f, Vector4(8.0f));
  ASSERT_TRUE(sprite);

  RectTransform* panelRect = Element("Panel", canvas->sceneObject(), {-10.0f, 5.0f}, {160.0f, 100.0f});
  auto* panel = panelRect->sceneObject()->AddComponent<Image>();
  panel->SetSprite(sprite);
  panel->SetType(Image::Type::Sliced);
  // A small hollow frame over the panel's corner, tinted: the middle is left
  // out and the panel shows through.
  RectTransform* badgeRect = Element("Badge", canvas->sceneObject(), {55.0f, -30.0f}, {40.0f, 40.0f});
  auto* badge = badgeRect->sceneObject()->AddComponent<Image>();
  badge->SetSprite(sprite);
  badge->SetType(Image::Type::Sliced);
  badge->SetFillCenter(false);
  badge->SetColor(Color(0.5f, 1.0f, 0.6f, 1.0f));
  Frame();

  // Nine quads for the panel, eight for the hollow badge, in one batch (one
  // texture, one material).
  EXPECT_EQ(panel->canvasRenderer()->vertexCount(), 9 * 4);
  EXPECT_EQ(badge->canvasRenderer()->vertexCount(), 8 * 4);
  ASSERT_EQ(canvas->drawList().batches.size(), 1u);
  EXPECT_EQ(canvas->drawList().batches[0].graphicCount, 2);

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  // The frame keeps its 8 pixels on the long panel: outer half light, inner
  // half dark, then the middle.
  const Transform& t = *panelRect;
  EXPECT_TRUE(Near(PixelUnder(*shot, t, {-78.0f, 0.0f}), kFrame, 10)) << "outer frame";
  EXPECT_TRUE(Near(PixelUnder(*shot, t, {-74.0f, 0.0f}), kFrameShade, 10)) << "inner frame";
  EXPECT_TRUE(Near(PixelUnder(*shot, t, {-60.0f, 0.0f}), kFill, 10)) << "stretched middle";
  EXPECT_TRUE(Near(PixelUnder(*shot, t, {0.0f, 45.0f}), kFrameShade, 10)) << "top edge stretched";
  EXPECT_TRUE(Near(PixelUnder(*shot, t, {-79.5f, 49.5f}), kBackground, 10)) << "rounded corner";
  // Through the badge's open middle the panel's fill shows untinted (away
  // from the panel's frame: bilinear filtering blends the stretched middle
  // with the frame over half a stretched texel).
  EXPECT_TRUE(Near(PixelUnder(*shot, *badgeRect, {-8.0f, 5.0f}), kFill, 10)) << "hollow badge";
  ExpectGolden(*shot, __FILE__, "sliced_panel.png");
}

// --- wrapped rich text ------------------------------------------------------

const Color32 kCoinGold(240, 190, 40, 255);

// A gold disc with a dark rim on transparent ground.
std::shared_ptr<Texture2D> CoinTexture() {
  auto texture = std::make_shared<Texture2D>(32, 32);
  texture->SetName("Coin");
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const float dx = static_cast<float>(x) - 15.5f;
      const float dy = static_cast<float>(y) - 15.5f;
      const float r = std::sqrt(dx * dx + dy * dy);
      if (r < 12.0f) texture->SetPixel(x, y, kCoinGold);
      else if (r < 15.0f) texture->SetPixel(x, y, Color32(120, 80, 10, 255));
      else texture->SetPixel(x, y, Color32(255, 255, 255, 0));
    }
  }
  texture->Apply();
  return texture;
}

TEST_F(UIGoldenSceneTest, WrappedRichTextWithALinkAndAnInlineSprite) {
  constexpr int kWidth = 240, kHeight = 120;
  Canvas* canvas = BuildStage(kWidth, kHeight);
  auto sans = DejaVu("DejaVuSans");
  auto bold = DejaVu("DejaVuSans-Bold");
  ASSERT_TRUE(sans && bold);
  sans->SetStyleVariant(FontStyles::Bold, bold);
  FontRegistry::Register("DejaVuSans", sans);

  RectTransform* rect = Element("Label", canvas->sceneObject(), {0.0f, 0.0f}, {kWidth - 16.0f, kHeight - 12.0f});
  auto* label = rect->sceneObject()->AddComponent<TextLabel>();
  auto icons = std::make_shared<TextSpriteAsset>("Icons", CoinTexture());
  icons->AddSprite("Coin", Rect(0, 0, 32, 32));
  label->SetSpriteAsset(icons);
  label->SetFontSize(16.0f);
  label->SetText(
      "Win <color=#FFD040><size=150%>100</size></color> coins <sprite name=\"Coin\"> and read the "
      "<link=\"rules\"><u><color=#60B0FF>house rules</color></u></link> before you <b>accuse</b> "
      "<color=#FF6060>anyone</color>.");
  Frame();

  const TextInfo& info = label->textInfo();
  ASSERT_GE(info.lineCount(), 3) << "the text wraps";
  ASSERT_EQ(info.linkCount(), 1);
  EXPECT_EQ(info.links[0].text, "house rules");
  EXPECT_EQ(info.spriteCount, 1);
  // Glyphs at 16 and at 24, the sprite, bold glyphs.
  EXPECT_EQ(label->canvasRenderer()->subMeshCount(), 4);
  EXPECT_GE(Canvas::lastFrameStats().batches, 4);

  // The link is hit where it shows on screen (an overlay canvas: no camera),
  // and nothing is hit beside the text.
  const Rect box = info.links[0].boxes.at(0);
  const Vector3 centre = label->transform()->TransformPoint(Vector3(box.center(), 0.0f));
  EXPECT_EQ(TextUtilities::FindIntersectingLink(*label, Vector2(centre), nullptr), 0);
  EXPECT_EQ(TextUtilities::FindIntersectingLink(*label, Vector2(2.0f, 2.0f), nullptr), -1);

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  int sprite = -1;
  for (int i = 0; i < info.characterCount(); ++i) {
    if (info.characters[static_cast<std::size_t>(i)].elementType == TextElementType::Sprite) sprite = i;
  }
  ASSERT_GE(sprite, 0);
  const TextCharacterInfo& coin = info.characters[static_cast<std::size_t>(sprite)];
  const Vector3 coinCentre = label->transform()->TransformPoint((coin.bottomLeft + coin.topRight) * 0.5f);
  EXPECT_TRUE(Near(PixelAt(*shot, static_cast<int>(coinCentre.x), static_cast<int>(coinCentre.y)), kCoinGold, 12))
      << "the inline sprite";
  EXPECT_TRUE(Near(PixelAt(*shot, 1, 1), kBackground)) << "background";
  ExpectGolden(*shot, __FILE__, "rich_text.png");
}

// --- outlined text -----------------------------------------------------------

// Dark and light names on a dark red plate: each outlined word gets a halo
// of its own colour round every glyph, under the glyphs, and the word
// without one shows none; a label-wide outline rings every glyph.
TEST_F(UIGoldenSceneTest, OutlinedWordsGetAHaloOfTheirOwnColourUnderTheirGlyphs) {
  constexpr int kWidth = 240, kHeight = 100;
  Canvas* canvas = BuildStage(kWidth, kHeight);
  auto bold = DejaVu("DejaVuSans-Bold");
  ASSERT_TRUE(bold);
  FontRegistry::Register("DejaVuSans-Bold", bold);
  const Color32 plate(133, 31, 36, 255), navy(59, 63, 143, 255), ivory(255, 250, 240, 255), ink(18, 10, 11, 255);
  RectTransform* back = Element("Plate", canvas->sceneObject(), {0.0f, 0.0f}, {kWidth, kHeight});
  back->sceneObject()->AddComponent<Image>()->SetColor(plate.ToColor());
  const auto word = [&](const char* name, Vector2 at, const std::string& text) {
    RectTransform* rect = Element(name, canvas->sceneObject(), at, {110.0f, 40.0f});
    auto* label = rect->sceneObject()->AddComponent<TextLabel>();
    label->SetFont(bold);
    label->SetFontSize(26.0f);
    label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label->SetText(text);
    return label;
  };
  TextLabel* outlined = word("Outlined", {-60.0f, 25.0f}, "<outline=#FFFAF0><color=#3B3F8F>Navy</color></outline>");
  TextLabel* plain = word("Plain", {60.0f, 25.0f}, "<color=#3B3F8F>Navy</color>");
  word("Gold", {-60.0f, -25.0f}, "<outline><color=#D4A017>Gold</color></outline>");
  TextLabel* whole = word("Whole", {60.0f, -25.0f}, "Cream");
  whole->SetColor(Color32(232, 224, 200, 255).ToColor());
  whole->SetOutlineColor(ink.ToColor());
  whole->SetOutlineWidth(10.0f);
  Frame();

  // Sixteen halo copies of every glyph, drawn before the glyphs themselves.
  const auto quads = [](const TextLabel* label) {
    int n = 0;
    for (const TextQuadBatch& batch : label->textInfo().meshes) n += batch.quadCount();
    return n;
  };
  EXPECT_EQ(quads(outlined), 17 * 4);
  EXPECT_EQ(quads(plain), 4);
  EXPECT_EQ(quads(whole), 17 * 5);
  ASSERT_FALSE(outlined->textInfo().meshes.empty());
  EXPECT_EQ(outlined->textInfo().meshes[0].vertices.front().color, ivory) << "the halo comes first";
  EXPECT_EQ(outlined->textInfo().meshes[0].vertices.back().color, navy) << "the glyphs over it";

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  // Pixels of each colour inside a label's box.
  const auto count = [&](const TextLabel* label, const Color32& colour) {
    const Rect box = label->rectTransform()->rect();
    int n = 0;
    for (float y = box.yMin(); y < box.yMax(); y += 1.0f)
      for (float x = box.xMin(); x < box.xMax(); x += 1.0f)
        if (Near(PixelUnder(*shot, *label->transform(), {x, y}), colour, 24)) ++n;
    return n;
  };
  EXPECT_GT(count(outlined, ivory), 60) << "the navy word's ivory halo";
  EXPECT_GT(count(outlined, navy), 60) << "the navy glyphs over it";
  EXPECT_EQ(count(plain, ivory), 0) << "no halo without the tag";
  EXPECT_GT(count(whole, ink), 60) << "the label-wide halo";
  ExpectGolden(*shot, __FILE__, "outlined_text.png");
}

// --- a grid in a scroll view under a padded mask ----------------------------

Color CellColor(int i) {
  const float hue = static_cast<float>(i % 6) / 6.0f;
  const float shade = i < 6 ? 1.0f : i < 12 ? 0.75f : 0.5f;
  const auto channel = [&](float offset) {
    const float h = std::fmod(hue + offset, 1.0f);
    return std::clamp(std::fabs(h * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f) * shade;
  };
  return Color(channel(0.0f), channel(2.0f / 3.0f), channel(1.0f / 3.0f), 1.0f);
}

TEST_F(UIGoldenSceneTest, GridInAScrollViewUnderAPaddedMask) {
  constexpr int kWidth = 200, kHeight = 160;
  Canvas* canvas = BuildStage(kWidth, kHeight);

  // A 170 x 130 view whose viewport clips 10 units in from every side.
  RectTransform* viewRect = Element("ScrollView", canvas->sceneObject(), {0.0f, 0.0f}, {170.0f, 130.0f});
  viewRect->sceneObject()->AddComponent<Image>()->SetColor(Color(0.2f, 0.22f, 0.3f, 1.0f));
  auto* scroll = viewRect->sceneObject()->AddComponent<ScrollRect>();
  auto* viewport = SceneObject::Create("Viewport", viewRect->sceneObject())->AddComponent<RectTransform>();
  viewport->SetAnchors(Vector2(0.0f), Vector2(1.0f));
  viewport->SetSizeDelta(Vector2(0.0f));
  auto* mask = viewport->sceneObject()->AddComponent<RectMask2D>();
  mask->SetPadding(Vector4(10.0f));

  // Content pinned to the top, as tall as its grid: 18 cells of 40 x 30 in
  // rows of three, 6 apart, inside 7 of padding.
  auto* content = SceneObject::Create("Content", viewport->sceneObject())->AddComponent<RectTransform>();
  content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
  content->SetPivot(Vector2(0.5f, 1.0f));
  content->SetSizeDelta(Vector2(0.0f));
  auto* grid = content->sceneObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({40.0f, 30.0f});
  grid->SetSpacing({6.0f, 6.0f});
  grid->SetPadding(RectOffset(7, 7, 7, 7));
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  content->sceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<Image*> cells;
  for (int i = 0; i < 18; ++i) {
    auto* cell = SceneObject::Create("Cell" + std::to_string(i), content->sceneObject())->AddComponent<RectTransform>();
    auto* image = cell->sceneObject()->AddComponent<Image>();
    image->SetColor(CellColor(i));
    cells.push_back(image);
  }
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Frame();

  // Six rows: 7 + 6 x 30 + 5 x 6 + 7.
  ASSERT_FLOAT_EQ(content->rect().height, 224.0f);
  // Scroll to the middle: the content's top goes (224 - 130) / 2 above the view.
  scroll->SetVerticalNormalizedPosition(0.5f);
  Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 47.0f, 0.01f);

  // Row 0 now spans 40 to 10 above the view's top edge and row 5 lies as
  // far below its bottom: both miss the padded rect (10 in from each edge)
  // and are culled; rows 1 to 4 are drawn, clipped to it.
  const Rect clip = mask->canvasRect();
  EXPECT_EQ(clip, Rect::MinMaxRect(-75.0f, -55.0f, 75.0f, 55.0f));
  for (int i = 0; i < 18; ++i) {
    const int row = i / 3;
    const bool culled = row == 0 || row == 5;
    EXPECT_EQ(cells[static_cast<std::size_t>(i)]->canvasRenderer()->cull(), culled) << "cell " << i;
    if (!culled) {
      EXPECT_EQ(cells[static_cast<std::size_t>(i)]->canvasRenderer()->clipRect(), clip) << "cell " << i;
    }
  }
  EXPECT_EQ(canvas->drawList().culledGraphics, 6);

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Color32 viewColor(51, 56, 77, 255);
  // Cell 4 (row 1, middle column) is cut by the mask's top edge: inside it
  // shows, in the padding the view's own background does.
  const Transform& cell4 = *cells[4]->rectTransform();
  const Vector3 cell4Centre = cell4.TransformPoint(Vector3(0.0f));
  const int cx = static_cast<int>(cell4Centre.x);
  const int top = static_cast<int>(clip.yMax()) + kHeight / 2;
  EXPECT_TRUE(Near(PixelAt(*shot, cx, top - 2), CellColor(4).ToColor32(), 10)) << "just inside the mask";
  EXPECT_TRUE(Near(PixelAt(*shot, cx, top + 2), viewColor, 10)) << "in the mask's padding";
  EXPECT_TRUE(Near(PixelAt(*shot, 1, 1), kBackground)) << "background";
  ExpectGolden(*shot, __FILE__, "scrolled_grid.png");
}

// --- stencil masks and soft rect masks --------------------------------------

const Color32 kStripeA(220, 90, 60, 255);
const Color32 kStripeB(60, 160, 220, 255);

// A white disc on transparent ground, size x size.
std::shared_ptr<Texture2D> DiscTexture(int size) {
  auto texture = std::make_shared<Texture2D>(size, size);
  texture->SetName("Disc");
  const float r = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
      texture->SetPixel(x, y, dx * dx + dy * dy < (r - 1.0f) * (r - 1.0f) ? Color32(255, 255, 255, 255)
                                                                          : Color32(255, 255, 255, 0));
    }
  }
  texture->Apply();
  return texture;
}

// Vertical stripes 8 pixels wide.
std::shared_ptr<Texture2D> StripeTexture() {
  auto texture = std::make_shared<Texture2D>(64, 8);
  texture->SetName("Stripes");
  texture->SetFilterMode(FilterMode::Point);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 64; ++x) texture->SetPixel(x, y, (x / 8) % 2 == 0 ? kStripeA : kStripeB);
  texture->Apply();
  return texture;
}

TEST_F(UIGoldenSceneTest, StencilMasksShapeWhatTheyShowAndASoftRectMaskFades) {
  constexpr int kWidth = 240, kHeight = 120;
  Canvas* canvas = BuildStage(kWidth, kHeight);
  auto disc = Sprite::Create(DiscTexture(64), Rect(0, 0, 64, 64), Vector2(0.5f), 100.0f);
  auto stripes = Sprite::Create(StripeTexture(), Rect(0, 0, 64, 8), Vector2(0.5f), 100.0f);
  ASSERT_TRUE(disc && stripes);

  // Left: a hidden round mask over stripes wider than it.
  RectTransform* lensRect = Element("Lens", canvas->sceneObject(), {-70.0f, 0.0f}, {80.0f, 80.0f});
  auto* lens = lensRect->sceneObject()->AddComponent<Image>();
  lens->SetSprite(disc);
  lensRect->sceneObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  RectTransform* behindRect = Element("Stripes", lensRect->sceneObject(), {0.0f, 0.0f}, {100.0f, 100.0f});
  behindRect->sceneObject()->AddComponent<Image>()->SetSprite(stripes);

  // Middle: a shown, tinted round mask with a second round mask inside it,
  // off its centre: the inner stripes show only where both discs cover.
  RectTransform* outerRect = Element("Outer", canvas->sceneObject(), {10.0f, 0.0f}, {70.0f, 70.0f});
  auto* outer = outerRect->sceneObject()->AddComponent<Image>();
  outer->SetSprite(disc);
  outer->SetColor(Color(0.3f, 0.8f, 0.4f, 1.0f));
  outerRect->sceneObject()->AddComponent<Mask>();
  RectTransform* innerRect = Element("Inner", outerRect->sceneObject(), {25.0f, 0.0f}, {50.0f, 50.0f});
  auto* inner = innerRect->sceneObject()->AddComponent<Image>();
  inner->SetSprite(disc);
  innerRect->sceneObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  RectTransform* innerStripesRect = Element("InnerStripes", innerRect->sceneObject(), {0.0f, 0.0f}, {60.0f, 60.0f});
  innerStripesRect->sceneObject()->AddComponent<Image>()->SetSprite(stripes);

  // Right: a white square under a rect mask whose edges fade over 12 units.
  RectTransform* softRect = Element("Soft", canvas->sceneObject(), {90.0f, 0.0f}, {50.0f, 80.0f});
  softRect->sceneObject()->AddComponent<RectMask2D>()->SetSoftness(Vector2Int(12, 12));
  Element("White", softRect->sceneObject(), {0.0f, 0.0f}, {100.0f, 100.0f})->sceneObject()->AddComponent<Image>();
  Frame();

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  auto isStripe = [&](Color32 c) { return Near(c, kStripeA, 12) || Near(c, kStripeB, 12); };
  EXPECT_TRUE(isStripe(PixelUnder(*shot, *lensRect, {3.0f, 3.0f}))) << "inside the lens";
  EXPECT_TRUE(Near(PixelUnder(*shot, *lensRect, {36.0f, 36.0f}), kBackground, 10)) << "the lens's corner: outside the disc";
  EXPECT_TRUE(Near(PixelUnder(*shot, *lensRect, {0.0f, 46.0f}), kBackground, 10)) << "stripes beyond the lens";
  const Color32 green = Color(0.3f, 0.8f, 0.4f, 1.0f).ToColor32();
  EXPECT_TRUE(Near(PixelUnder(*shot, *outerRect, {-25.0f, 0.0f}), green, 10)) << "the shown outer mask";
  EXPECT_TRUE(isStripe(PixelUnder(*shot, *outerRect, {20.0f, 0.0f}))) << "inside both discs";
  EXPECT_TRUE(Near(PixelUnder(*shot, *innerRect, {22.0f, 0.0f}), kBackground, 10))
      << "inside the inner disc, outside the outer one";
  const Color32 centre = PixelUnder(*shot, *softRect, {0.0f, 0.0f});
  const Color32 edge = PixelUnder(*shot, *softRect, {-22.0f, 0.0f});
  EXPECT_TRUE(Near(centre, Color32(255, 255, 255, 255), 4)) << "well inside the soft mask";
  EXPECT_GT(edge.r, kBackground.r + 10) << "fading, not gone";
  EXPECT_LT(edge.r, 200) << "fading, not full";
  ExpectGolden(*shot, __FILE__, "masks.png");
}

// --- line graphics ----------------------------------------------------------

TEST_F(UIGoldenSceneTest, PolylineWithMitredJoinsAndSeparateSegments) {
  constexpr int kWidth = 200, kHeight = 120;
  Canvas* canvas = BuildStage(kWidth, kHeight);

  // A zigzag across the upper half, in units from the element's centre.
  RectTransform* zigRect = Element("Zigzag", canvas->sceneObject(), {0.0f, 20.0f}, {180.0f, 60.0f});
  auto* zigzag = zigRect->sceneObject()->AddComponent<UILineRenderer>();
  zigzag->SetLineMode(UILineRenderer::LineMode::Polyline);
  zigzag->SetThickness(8.0f);
  zigzag->SetColor(Color(1.0f, 0.55f, 0.2f, 1.0f));
  const std::vector<Vector2> zig = {{-80.0f, -20.0f}, {-40.0f, 20.0f}, {0.0f, -20.0f}, {40.0f, 20.0f}, {80.0f, -20.0f}};
  zigzag->SetPoints(zig);

  // Two separate strokes of an X and a lone last point, below.
  RectTransform* crossRect = Element("Cross", canvas->sceneObject(), {0.0f, -35.0f}, {60.0f, 40.0f});
  auto* cross = crossRect->sceneObject()->AddComponent<UILineRenderer>();
  cross->SetLineMode(UILineRenderer::LineMode::Segments);
  cross->SetThickness(4.0f);
  cross->SetColor(Color(0.4f, 0.8f, 1.0f, 1.0f));
  cross->SetPoints({{-15.0f, -15.0f}, {15.0f, 15.0f}, {-15.0f, 15.0f}, {15.0f, -15.0f}, {30.0f, 0.0f}});
  Frame();

  // Four quads with shared mitred ends for the polyline, two for the X.
  const CanvasRenderer& zr = *zigzag->canvasRenderer();
  ASSERT_EQ(zr.vertexCount(), 16);
  EXPECT_EQ(cross->canvasRenderer()->vertexCount(), 8);
  // The 90-degree joint at (-40, 20) is mitred: its outer point lies
  // half the thickness / cos(45) straight above it.
  const float reach = 4.0f * std::sqrt(2.0f);
  bool outerTip = false;
  for (const UIVertex& v : zr.vertices()) {
    if (std::fabs(v.position.x + 40.0f) < 1e-3f && std::fabs(v.position.y - (20.0f + reach)) < 1e-3f) outerTip = true;
  }
  EXPECT_TRUE(outerTip) << "mitred outer point";

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Color32 orange = Color(1.0f, 0.55f, 0.2f, 1.0f).ToColor32();
  const Color32 blue = Color(0.4f, 0.8f, 1.0f, 1.0f).ToColor32();
  EXPECT_TRUE(Near(PixelUnder(*shot, *zigRect, {-40.0f, 20.0f + reach - 1.5f}), orange, 10)) << "mitre tip filled";
  EXPECT_TRUE(Near(PixelUnder(*shot, *zigRect, {-20.0f, 0.0f}), orange, 10)) << "on the line";
  EXPECT_TRUE(Near(PixelUnder(*shot, *zigRect, {-40.0f, -10.0f}), kBackground, 10)) << "under the peak";
  EXPECT_TRUE(Near(PixelUnder(*shot, *crossRect, {0.0f, 0.0f}), blue, 10)) << "where the strokes cross";
  EXPECT_TRUE(Near(PixelUnder(*shot, *crossRect, {25.0f, 0.0f}), kBackground, 10)) << "the lone point";
  ExpectGolden(*shot, __FILE__, "lines.png");
}

}  // namespace
