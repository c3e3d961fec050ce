/*
 * Runs a text label inside a real canvas and checks what reaches the renderer, the preferred
 * sizes, hit tests, cloning and shared atlases. Setters only mark the label as changed; the new
 * layout appears in its TextInfo after a canvas update or a forced mesh update, so the tests call
 * one of these before reading results. The frame loop, update registry, drawer and screen keep
 * static state, which the fixture resets before building its objects and again afterwards. The
 * last test feeds the label pseudo-random markup and checks that indices stay in range.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "engine/assets/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "engine/ui/text/TextUtilities.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class TextLabelTest : public Testing::TextTest {
protected:
  void SetUp() override {
    TextTest::SetUp();
    // The resets come before any object is created, so that nothing registered by this test is
    // thrown away and nothing from an earlier one remains.
    FrameLoop::ResetForTests();
    CanvasUpdateRegistry::ResetForTests();
    CanvasDrawer::ResetForTests();
    Screen::SetHeadlessSize(400, 300);
    m_CanvasObject = SceneObject::Create("Canvas");
    m_CanvasObject->AddComponent<RectTransform>();
    m_Canvas = m_CanvasObject->AddComponent<Canvas>();
    m_Label = MakeLabel("Label", Vector2(300.0f, 60.0f));
  }
  void TearDown() override {
    FrameLoop::ResetForTests();
    CanvasUpdateRegistry::ResetForTests();
    CanvasDrawer::ResetForTests();
    Screen::ResetForTests();
    TextTest::TearDown();
  }

  // Returns a plain pointer that the caller must not delete; the label belongs to its scene
  // object, which is parented to the canvas.
  TextLabel* MakeLabel(const char* name, Vector2 size) {
    SceneObject* o = SceneObject::Create(name, m_CanvasObject);
    o->AddComponent<RectTransform>()->SetSizeDelta(size);
    auto* label = o->AddComponent<TextLabel>();
    label->SetFontSize(20.0f);
    return label;
  }

  // Where a point of the label's local space shows on screen.
  Vector2 ScreenPointOf(const TextLabel& label, Vector2 local, const Camera* camera) const {
    // Without a camera, world coordinates are taken as screen coordinates directly. With one, the
    // point has to be projected, the reverse of what the hit test does with it.
    const Vector3 world = label.transform()->TransformPoint(Vector3(local, 0.0f));
    if (!camera) return Vector2(world);
    return Vector2(camera->WorldToScreenPoint(world));
  }

  SceneObject* m_CanvasObject = nullptr;
  Canvas* m_Canvas = nullptr;
  TextLabel* m_Label = nullptr;
};

}  // namespace

TEST_F(TextLabelTest, LaysOutInItsRectAndHandsEveryTextureToTheRenderer) {
  auto icons = std::make_shared<TextSpriteAsset>("Icons", std::make_shared<Texture2D>(32, 32));
  icons->AddSprite("Coin", Rect(0, 0, 32, 32));
  m_Label->SetSpriteAsset(icons);
  m_Label->SetText("Pay <sprite name=Coin> <b>now</b>");
  Canvas::ForceUpdateCanvases();

  const TextInfo& info = m_Label->textInfo();
  ASSERT_EQ(info.characterCount(), 9);
  EXPECT_EQ(info.characters[4].elementType, TextElementType::Sprite);
  const Rect rect = m_Label->rectTransform()->rect();
  // Layout happens in the label's local space, so the first line is compared with the rect's own
  // top and left edges, not with screen positions.
  EXPECT_NEAR(info.lines[0].ascender, rect.yMax(), 0.01f);
  EXPECT_NEAR(info.characters[0].origin, rect.xMin(), 0.01f);
  // Regular glyphs, the sprite, bold glyphs: three submeshes.
  const CanvasRenderer& renderer = *m_Label->canvasRenderer();
  ASSERT_EQ(renderer.subMeshCount(), 3);
  ASSERT_EQ(renderer.materialCount(), 3);
  EXPECT_EQ(renderer.GetTexture(1).texture2D(), icons->texture());
  // Submesh order must match the texture order, or a mesh would be drawn with another atlas.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(renderer.GetTexture(i), m_Label->GetTextureForSubMesh(i));
  // Seven quads of four vertices: three letters, the sprite and three more letters. The two spaces
  // add none.
  EXPECT_EQ(renderer.vertexCount(), 4 * 7);

  // A change is laid out by the next canvas update, not before.
  m_Label->SetText("Pay later");
  // Still the old layout, in which index 4 is the sprite; in the new text that index is the "l" of
  // "later".
  EXPECT_EQ(m_Label->textInfo().characters[4].elementType, TextElementType::Sprite);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(m_Label->textInfo().characterCount(), 9);
  EXPECT_EQ(m_Label->textInfo().characters[4].character, U'l');
  EXPECT_EQ(m_Label->canvasRenderer()->subMeshCount(), 1);
  EXPECT_EQ(m_Label->canvasRenderer()->GetTexture(0), m_Label->mainTexture());
}

TEST_F(TextLabelTest, PreRenderListenersMaySetTheTextAndDoNotLoop) {
  int calls = 0;
  // The listener runs during the rebuild. Changing the text there causes another pass, so it is
  // called once for "{name}" and once for the replacement, which it leaves alone.
  m_Label->onPreRenderText().Add([&](TextLabel& label) {
    ++calls;
    if (label.text() == "{name}") label.SetText("Mrs Peacock");
  });
  m_Label->SetText("{name}");
  m_Label->ForceMeshUpdate();
  EXPECT_EQ(m_Label->text(), "Mrs Peacock");
  EXPECT_EQ(m_Label->textInfo().GetWord(1), "Peacock");
  EXPECT_EQ(calls, 2);

  // One that changes the text every time is cut off.
  SceneObject* other = SceneObject::Create("Counter", m_CanvasObject);
  other->AddComponent<RectTransform>();
  auto* counter = other->AddComponent<TextLabel>();
  int n = 0;
  counter->onPreRenderText().Add([&](TextLabel& label) { label.SetText(std::to_string(++n)); });
  counter->ForceMeshUpdate();
  // Three passes run: the original text, "1" and "2". The third call sets "3" but starts no
  // further pass, so text() is already one step ahead of the layout.
  EXPECT_EQ(n, 3);
  EXPECT_EQ(counter->text(), "3");
  EXPECT_EQ(counter->textInfo().characters[0].character, U'2') << "the last change waits for the next rebuild";
}

TEST_F(TextLabelTest, PreferredSizesAndSettableFontSize) {
  m_Label->SetText("abc def ghi");
  m_Label->SetMargins(Vector4(4.0f, 3.0f, 6.0f, 2.0f));
  const Vector2 preferred = m_Label->GetPreferredValues();
  // Removes the side margins, 4 + 6, to get the width of the text alone.
  const float lineWidth = m_Label->GetPreferredValues(m_Label->text(), TextGenerationSettings::kUnbounded).x - 10.0f;
  EXPECT_NEAR(m_Label->preferredWidth(), preferred.x, 0.01f);
  EXPECT_NEAR(m_Label->preferredHeight(), preferred.y, 0.01f);
  m_Label->ForceMeshUpdate();
  EXPECT_NEAR(m_Label->textInfo().lines[0].width, lineWidth, 0.01f);
  const float oneLine = preferred.y;

  // Narrower than the text: the height grows by lines; the width asked stays.
  m_Label->rectTransform()->SetSizeDelta(Vector2(lineWidth * 0.5f, 60.0f));
  EXPECT_NEAR(m_Label->preferredWidth(), preferred.x, 0.01f);
  // The factor stays under 2 because the top and bottom margins are counted once, however many
  // lines there are.
  EXPECT_GT(m_Label->preferredHeight(), oneLine * 1.8f);

  // A bigger font asks for more; the label's own size reads back.
  m_Label->SetFontSize(40.0f);
  EXPECT_FLOAT_EQ(m_Label->fontSize(), 40.0f);
  // Only the glyphs double with the font size. The margins stay at 10, so they are subtracted
  // before comparing.
  EXPECT_NEAR(m_Label->preferredWidth() - 10.0f, lineWidth * 2.0f, 0.5f);

  // Autosize: the size picked reads back after layout.
  m_Label->rectTransform()->SetSizeDelta(Vector2(80.0f, 30.0f));
  m_Label->SetEnableAutoSizing(true);
  m_Label->SetFontSizeMin(4.0f);
  m_Label->SetFontSizeMax(30.0f);
  m_Label->ForceMeshUpdate();
  // fontSizeUsed() gives the result of the search, so it is meaningful only after the forced
  // update. The small rect keeps it under the maximum.
  EXPECT_LT(m_Label->fontSizeUsed(), 30.0f);
  EXPECT_GE(m_Label->fontSizeUsed(), 4.0f);
  EXPECT_FALSE(m_Label->textInfo().overflows);
}

TEST_F(TextLabelTest, LinkHitTestAtScreenPointsWithAndWithoutACamera) {
  m_Label->SetText("Go <link=\"north\">north</link> or <link=south>south</link> now");
  // Run again for each canvas setup. A failing ASSERT leaves only this lambda, so the remaining
  // setups are still checked.
  const auto check = [&](const Camera* camera, const char* what) {
    // The canvas is updated first so that its transform suits the current camera before points are
    // projected through it.
    Canvas::ForceUpdateCanvases();
    m_Label->ForceMeshUpdate();
    const TextInfo& info = m_Label->textInfo();
    ASSERT_EQ(info.linkCount(), 2) << what;
    for (int i = 0; i < 2; ++i) {
      const Rect box = info.links[static_cast<std::size_t>(i)].boxes.at(0);
      EXPECT_EQ(TextUtilities::FindIntersectingLink(*m_Label, ScreenPointOf(*m_Label, box.center(), camera), camera), i)
          << what << " link " << i;
      // Just inside the box's left edge and just outside it.
      const Vector2 inside(box.xMin() + 0.5f, box.center().y);
      const Vector2 outside(box.xMin() - 1.0f, box.center().y);
      EXPECT_EQ(TextUtilities::FindIntersectingLink(*m_Label, ScreenPointOf(*m_Label, inside, camera), camera), i) << what;
      // Asks only that this link is not hit, one unit left of its box.
      EXPECT_NE(TextUtilities::FindIntersectingLink(*m_Label, ScreenPointOf(*m_Label, outside, camera), camera), i) << what;
    }
    // " or " between them, and above the text.
    const Rect between = info.characters[10].box();
    // Character 10 is the "r" of "or", which lies in neither link, so the result is -1.
    EXPECT_EQ(TextUtilities::FindIntersectingLink(*m_Label, ScreenPointOf(*m_Label, between.center(), camera), camera), -1);
    // Horizontally inside the first link but above its line, so that a test of x alone would
    // wrongly report a hit.
    const Vector2 above(info.links[0].boxes[0].center().x, info.lines[0].ascender + 5.0f);
    EXPECT_EQ(TextUtilities::FindIntersectingLink(*m_Label, ScreenPointOf(*m_Label, above, camera), camera), -1);
    const int word = TextUtilities::FindIntersectingWord(*m_Label, ScreenPointOf(*m_Label, info.characters[4].box().center(), camera), camera);
    EXPECT_EQ(info.GetWord(word), "north") << what;
  };
  check(nullptr, "overlay");

  SceneObject* cameraObject = SceneObject::Create("UICamera");
  Camera* camera = cameraObject->AddComponent<Camera>();
  // Moved off the origin, so that projected points differ from raw world coordinates and a mix-up
  // would show.
  cameraObject->transform()->SetPosition(Vector3(3.0f, -2.0f, -20.0f));
  m_Canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  m_Canvas->SetWorldCamera(camera);
  check(camera, "camera canvas");

  // Mirrored: the first link now shows right of the second, and still hits.
  const Rect north = m_Label->textInfo().links[0].boxes[0];
  const Rect south = m_Label->textInfo().links[1].boxes[0];
  // The boxes copied above are in local space and stay valid; the negative scale only changes
  // where they land on screen.
  m_Label->transform()->SetLocalScale(Vector3(-1.0f, 1.0f, 1.0f));
  check(camera, "mirrored");
  // Confirms that the mirroring took effect, as otherwise the preceding check would have repeated
  // the unmirrored case.
  EXPECT_GT(ScreenPointOf(*m_Label, north.center(), camera).x, ScreenPointOf(*m_Label, south.center(), camera).x);
}

TEST_F(TextLabelTest, ClonesKeepTheirSettings) {
  m_Label->SetText("<color=red>Clone</color> me");
  m_Label->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Bottom);
  m_Label->SetOverflowMode(TextOverflowMode::Ellipsis);
  m_Label->SetMargins(Vector4(1.0f, 2.0f, 3.0f, 4.0f));
  int calls = 0;
  m_Label->onPreRenderText().Add([&](TextLabel&) { ++calls; });
  // Copied after all setters and the listener are in place, so the clone shows which of them carry
  // over.
  SceneObject* copy = Instantiate(m_Label->sceneObject(), m_CanvasObject);
  auto* label = copy->GetComponent<TextLabel>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), m_Label->text());
  EXPECT_EQ(label->horizontalAlignment(), HorizontalAlignment::Right);
  EXPECT_EQ(label->overflowMode(), TextOverflowMode::Ellipsis);
  EXPECT_EQ(label->margins(), Vector4(1.0f, 2.0f, 3.0f, 4.0f));
  EXPECT_FLOAT_EQ(label->fontSize(), 20.0f);
  label->ForceMeshUpdate();
  EXPECT_EQ(calls, 0) << "listeners belong to the original";
  // Red comes from the tag in the copied text, which shows that the clone parses and lays out by
  // itself.
  EXPECT_EQ(label->textInfo().characters[0].color, Color32(255, 0, 0, 255));
}

TEST_F(TextLabelTest, AGrowingAtlasMovesItsLabelsToTheNewTexture) {
  m_Sans->ClearAtlases();  // start from small atlases
  m_Label->SetFontSize(93.0f);
  m_Label->SetText("ab");
  Canvas::ForceUpdateCanvases();
  const TextureRef before = m_Label->canvasRenderer()->GetTexture(0);
  ASSERT_TRUE(before.texture2D());
  // Stored now because the atlas is about to be outgrown.
  const int sizeBefore = before.width();

  TextLabel* other = MakeLabel("Other", Vector2(2000.0f, 400.0f));
  // The same font and size as the first label, so that both draw from one atlas and the new glyphs
  // force it to grow.
  other->SetFontSize(93.0f);
  other->SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ cdefghijklmnopqrstuvwxyz 0123456789");
  other->ForceMeshUpdate();
  const TextureRef grown = other->canvasRenderer()->GetTexture(0);
  EXPECT_GT(grown.width(), sizeBefore);
  // Until it is laid out again the first label draws from the old texture,
  // which still holds its glyphs where its mesh expects them.
  EXPECT_TRUE(m_Label->verticesDirty());
  EXPECT_EQ(m_Label->canvasRenderer()->GetTexture(0), before);
  Canvas::ForceUpdateCanvases();
  // Both labels end up on the larger texture after the ordinary update; the first one needed no
  // setter call.
  EXPECT_EQ(m_Label->canvasRenderer()->GetTexture(0), grown);
}

TEST_F(TextLabelTest, AnyTextLaysOutWithoutFailing) {
  auto icons = std::make_shared<TextSpriteAsset>("Icons", std::make_shared<Texture2D>(8, 8));
  // The code point equals the four-byte UTF-8 piece below, so the sprite is also reached through
  // plain text.
  icons->AddSprite("S", Rect(0, 0, 8, 8), 0x1F600);
  m_Label->SetSpriteAsset(icons);
  const char* pieces[] = {"<b>", "</b>", "<i>", "<u>", "</u>", "<s>", "<color=#FF0000>", "</color>", "<size=300%>",
                          "<size=0>", "</size>", "<link=x>", "</link>", "<sprite=0>", "<sprite name=S>", "<br>",
                          "<nobr>", "</nobr>", "<noparse>", "</noparse>", "<mark>", "<alpha=#00>", "<", ">", "=",
                          "\"", " ", "  ", "\n", "\t", "word", "-", "\xD7\x90\xD7\x91", "\xE4\xB8\xAD",
                          "\xF0\x9F\x98\x80", "\xFF", "\xC3", "\xE2\x80\x8B", "\xC2\xA0", "\r"};
  // A fixed seed gives the same texts on each run of a build, so a failure can be repeated.
  std::uint32_t seed = 12345;
  const auto next = [&] {
    // Unsigned arithmetic wraps at 32 bits by definition. The low bits of such a generator repeat
    // quickly, so the shift drops eight of them before the modulo operations use the value.
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  const TextOverflowMode modes[] = {TextOverflowMode::Overflow, TextOverflowMode::Ellipsis, TextOverflowMode::Truncate};
  const HorizontalAlignment aligns[] = {HorizontalAlignment::Left, HorizontalAlignment::Justified, HorizontalAlignment::Flush,
                                        HorizontalAlignment::Right};
  for (int round = 0; round < 300; ++round) {
    std::string text;
    // 0 to 23 pieces, so empty text occurs too. Tags are joined without pairing, and some pieces
    // are broken UTF-8.
    const int count = static_cast<int>(next() % 24);
    for (int i = 0; i < count; ++i) text += pieces[next() % (sizeof pieces / sizeof pieces[0])];
    m_Label->SetText(text);
    m_Label->SetOverflowMode(modes[next() % 3]);
    m_Label->SetHorizontalAlignment(aligns[next() % 4]);
    m_Label->SetWordWrapping(next() % 2 == 0);
    m_Label->SetEnableAutoSizing(next() % 4 == 0);
    // Widths of 0 to 199 and heights of 0 to 79 include rects with no area.
    m_Label->rectTransform()->SetSizeDelta(Vector2(static_cast<float>(next() % 200), static_cast<float>(next() % 80)));
    m_Label->ForceMeshUpdate();
    const TextInfo& info = m_Label->textInfo();
    for (const auto& line : info.lines) {
      // Equality is allowed for the empty line after a trailing break, which starts one past the
      // last character; the last index must stay below the count.
      ASSERT_LE(line.firstCharacterIndex, info.characterCount()) << text;
      ASSERT_LT(line.lastCharacterIndex, info.characterCount()) << text;
    }
    // index and stringLength refer to bytes of the source with its tags, so they are checked
    // against text.size() and not against the character count.
    for (const auto& c : info.characters) ASSERT_LE(c.index + c.stringLength, static_cast<int>(text.size())) << text;
    m_Label->GetPreferredValues();
  }
}
