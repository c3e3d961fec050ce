// The widgets' test panel drawn offscreen and compared with stored pictures,
// once on the pointer-cursor menu variant and once on the mobile one: the
// button in each state (the hover cursor shows only on the pointer
// variant, where the highlighted button also grows), a slider, a switch
// mid-slide, an open dropdown and a text field being edited. What the
// panel shows is also checked by its values, so without GL all but the
// pixels is still tested.
//
// Rebuild a picture after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/controls/InputFieldCaret.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/FontRegistry.h"
#include "engine/ui/text/TextLabel.h"
#include "tests/engine/ui/golden/UIGoldenTest.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/utils/UIControlSettings.h"
#include "ui/widgets/VeskoDropdown.h"
#include "ui/widgets/VeskoInputField.h"
#include "ui/widgets/VeskoSlider.h"
#include "ui/widgets/VeskoToggle.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::TextLabel;
using State = Engine::UI::Selectable::SelectionState;
using namespace Vesko::UI;

const Color kFace(0.85f, 0.55f, 0.25f, 1.0f);
const Color kFrame(0.35f, 0.2f, 0.1f, 1.0f);
// Partly transparent, so the button still shows through it. Build gives the cursor picture an
// inset of -6, which also makes it stand out 6 units past the button on each side.
const Color kCursor(1.0f, 0.95f, 0.3f, 0.6f);

// The using-declaration makes the inherited state transition public, so DrawPanel can put a button
// into a chosen state directly, with no pointer or event system involved.
class ProbeButton : public Engine::Cloneable<ProbeButton, VeskoButton> {
public:
  using VeskoButton::DoStateTransition;
};

// Each test runs DrawPanel once: it installs a menu variant, builds the panel, steps time by fixed
// amounts, checks values and then compares the picture. The published settings, the menu factory
// instance and the tweens are global, so SetUp must prepare them before a widget exists and
// TearDown must clear them, or one test would change the next.
class WidgetPanelGoldenTest : public Testing::UIGoldenTest {
protected:
  void SetUp() override {
    UIGoldenTest::SetUp();
    Engine::Tween::Glidex::ResetForTests();
    settings = std::make_shared<Vesko::UIControlSettings>();
    settings->HighlightScale = 1.1f;
    Vesko::UIControlSettings::Published() = settings;
  }
  void TearDown() override {
    Vesko::UIControlSettings::Published().reset();
    // DrawPanel keeps the factory on its stack, so the global pointer to it is cleared before the
    // base class takes its own things down.
    Vesko::UI::MenuSystem::MenuFactory::SetInstance(nullptr);
    Engine::Tween::Glidex::ResetForTests();
    UIGoldenTest::TearDown();
  }
  static void Step(float dt) { Engine::FrameLoop::Step(dt); }

  // An element of size with its lower-left corner at (x, y) of the parent.
  static RectTransform* Place(const char* name, SceneObject* parent, float x, float y, float w, float h) {
    auto* rt = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
    // With both anchors on one point the size delta is the actual size, and with the pivot in the
    // element's own corner the anchored position is that corner. A caller that moves the pivot
    // afterwards has to set the position again, as Build does for the buttons and the arrow.
    rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rt->SetPivot(Vector2(0.0f));
    rt->SetSizeDelta(Vector2(w, h));
    rt->SetAnchoredPosition(Vector2(x, y));
    return rt;
  }
  static RectTransform* Stretched(const char* name, SceneObject* parent, float inset = 0.0f) {
    auto* rt = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    // The anchors span the parent, so the size delta is the difference from the parent's size. An
    // inset of 2 in a 56 by 30 button gives 52 by 26; a negative inset of -3 gives 62 by 36.
    rt->SetSizeDelta(Vector2(-2.0f * inset));
    rt->SetAnchoredPosition(Vector2(0.0f));
    return rt;
  }
  static Image* Picture(RectTransform* rt, const Color& color) {
    auto* image = rt->sceneObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }
  static TextLabel* Label(SceneObject* parent, const std::string& text, float size = 14.0f) {
    RectTransform* rt = Stretched("Label", parent, 2.0f);
    auto* label = rt->sceneObject()->AddComponent<TextLabel>();
    label->SetFontSize(size);
    label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
    label->SetWordWrapping(false);
    label->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
    label->SetText(text);
    return label;
  }

  // Plain pointers to objects that belong to the scene, valid while the stage stands. Index i in
  // buttons and in cursors is the same button, and it matches index i of the states in DrawPanel.
  struct Panel {
    std::vector<ProbeButton*> buttons;
    std::vector<Image*> cursors;
    VeskoSlider* slider = nullptr;
    VeskoToggle* toggle = nullptr;
    RectTransform* knob = nullptr;
    VeskoDropdown* dropdown = nullptr;
    RectTransform* arrow = nullptr;
    VeskoInputField* field = nullptr;
  };

  Panel Build(SceneObject* root) {
    Panel p;
    // Five buttons, one per state.
    const char* names[] = {"N", "H", "P", "S", "D"};
    for (int i = 0; i < 5; ++i) {
      // Left edges fall at 12, 80, 148, 216 and 284, so the last button ends at 340, inside the
      // stage's width of 360, with gaps of 12 between neighbours.
      RectTransform* rt = Place(names[i], root, 12.0f + 68.0f * static_cast<float>(i), 168.0f, 56.0f, 30.0f);
      rt->SetPivot(Vector2(0.5f));
      // The pivot is now the centre, so that scaling grows or shrinks the button evenly, and the
      // position must be the centre too: 12 + 56 / 2 = 40 and 168 + 30 / 2 = 183.
      rt->SetAnchoredPosition(Vector2(40.0f + 68.0f * static_cast<float>(i), 183.0f));
      Image* frame = Picture(Stretched("Background", rt->sceneObject(), -3.0f), kFrame);
      (void)frame;
      Image* face = Picture(Stretched("Face", rt->sceneObject()), kFace);
      Image* cursor = Picture(Stretched("Cursor", rt->sceneObject(), -6.0f), kCursor);
      // Hidden to begin with, so a cursor found active later was switched on by its button's state
      // change.
      cursor->sceneObject()->SetActive(false);
      TextLabel* label = Label(rt->sceneObject(), names[i]);
      auto* button = rt->sceneObject()->AddComponent<ProbeButton>();
      button->SetTargetGraphic(face);
      button->SetBackground(frame);
      button->SetCursor(cursor);
      button->SetOverrideCursorTexture(true);
      button->SetLabel(label);
      p.buttons.push_back(button);
      p.cursors.push_back(cursor);
    }

    // A slider at 0.6.
    RectTransform* track = Place("Slider", root, 16.0f, 132.0f, 160.0f, 12.0f);
    Picture(track, Color(0.25f, 0.28f, 0.36f, 1.0f));
    RectTransform* fill = Stretched("Fill", Stretched("Fill Area", track->sceneObject())->sceneObject());
    Picture(fill, Color(0.35f, 0.75f, 0.95f, 1.0f));
    RectTransform* handle = Stretched("Handle", Stretched("Handle Slide Area", track->sceneObject())->sceneObject());
    // A size delta adds to the span of the anchors: it is the handle's size on an axis where they
    // coincide, and the excess over its area on an axis where they stay stretched.
    handle->SetSizeDelta(Vector2(14.0f, 22.0f));
    Picture(handle, Color(0.95f, 0.95f, 0.95f, 1.0f));
    p.slider = track->sceneObject()->AddComponent<VeskoSlider>();
    p.slider->SetFillRect(fill);
    p.slider->SetHandleRect(handle);
    p.slider->SetValue(0.6f);

    // A switch; its knob slides.
    RectTransform* body = Place("Switch", root, 200.0f, 126.0f, 64.0f, 24.0f);
    Image* off = Picture(Stretched("Off", body->sceneObject()), Color(0.4f, 0.4f, 0.45f, 1.0f));
    Image* on = Picture(Stretched("On", body->sceneObject()), Color(0.3f, 0.8f, 0.4f, 1.0f));
    // Starts with its anchors at the left end. DrawPanel reads how far the knob has slid from
    // anchorMin().x, not from its position.
    p.knob = Place("Knob", body->sceneObject(), 0.0f, 0.0f, 22.0f, 22.0f);
    Image* knob = Picture(p.knob, Color(1.0f, 1.0f, 1.0f, 1.0f));
    p.toggle = body->sceneObject()->AddComponent<VeskoToggle>();
    p.toggle->SetOnGraphic(on);
    p.toggle->SetOffGraphic(off);
    p.toggle->SetGraphic(knob);

    // A text field with its text.
    RectTransform* fieldRect = Place("Field", root, 16.0f, 78.0f, 160.0f, 28.0f);
    Image* fieldBack = Picture(fieldRect, Color(1, 1, 1, 1));
    RectTransform* textRect = Stretched("Text", fieldRect->sceneObject(), 6.0f);
    auto* text = textRect->sceneObject()->AddComponent<TextLabel>();
    text->SetFontSize(16.0f);
    text->SetWordWrapping(false);
    text->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
    text->SetVerticalAlignment(Engine::UI::VerticalAlignment::Middle);
    p.field = fieldRect->sceneObject()->AddComponent<VeskoInputField>();
    p.field->SetTargetGraphic(fieldBack);
    p.field->SetTextComponent(text);
    p.field->SetText("AB12");
    p.field->SetOnFocusSelectAll(false);
    // Without blinking, neither the caret check nor the picture depends on how much time has been
    // stepped. For the same reason focus does not select the text, which would change how it is
    // drawn.
    p.field->SetCaretBlinkRate(0.0f);
    p.field->SetCaretWidth(2.0f);

    // A dropdown whose template opens a list of three below it.
    RectTransform* face = Place("Dropdown", root, 200.0f, 80.0f, 140.0f, 26.0f);
    Picture(face, Color(0.9f, 0.9f, 0.95f, 1.0f));
    SceneObject* holder = face->sceneObject();
    // Inactive while the parts are put together, so that the dropdown first becomes active with
    // its caption, template and options in place.
    holder->SetActive(false);
    p.dropdown = holder->AddComponent<VeskoDropdown>();
    p.arrow = Place("Arrow", holder, 116.0f, 3.0f, 20.0f, 20.0f);
    p.arrow->SetPivot(Vector2(0.5f));
    // The arrow turns about its centre and so stays in its place: 116 + 10 = 126 and 3 + 10 = 13.
    p.arrow->SetAnchoredPosition(Vector2(126.0f, 13.0f));
    p.dropdown->SetArrow(p.arrow->sceneObject());
    // A wedge: tall on the left, a point on the right, so the turn shows.
    auto* wedge = Place("Wedge", p.arrow->sceneObject(), 0.0f, 0.0f, 10.0f, 20.0f);
    Picture(wedge, Color(0.2f, 0.2f, 0.3f, 1.0f));
    // Centred on the wedge's height, 7 + 6 / 2 = 10 of 20, so a half turn just swaps the tip to
    // the left side.
    Picture(Place("Tip", p.arrow->sceneObject(), 10.0f, 7.0f, 10.0f, 6.0f), Color(0.2f, 0.2f, 0.3f, 1.0f));
    RectTransform* caption = Stretched("Caption", holder, 4.0f);
    auto* captionText = caption->sceneObject()->AddComponent<TextLabel>();
    captionText->SetFontSize(14.0f);
    captionText->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
    captionText->SetVerticalAlignment(Engine::UI::VerticalAlignment::Middle);
    p.dropdown->SetCaptionText(captionText);
    auto* templ = SceneObject::Create("Template", holder)->AddComponent<RectTransform>();
    // Anchored along the dropdown's bottom edge with the pivot at the top, so the list hangs below
    // and takes the dropdown's width. The dropdown stands at y 80 and the template is 70 high,
    // which leaves it 10 above the stage's lower edge.
    templ->SetAnchors(Vector2(0, 0), Vector2(1, 0));
    templ->SetPivot(Vector2(0.5f, 1.0f));
    templ->SetSizeDelta(Vector2(0, 70));
    templ->SetAnchoredPosition(Vector2(0.0f));
    Picture(templ, Color(0.3f, 0.32f, 0.4f, 1.0f));
    auto* scroll = templ->sceneObject()->AddComponent<Engine::UI::ScrollRect>();
    RectTransform* viewport = Stretched("Viewport", templ->sceneObject());
    viewport->sceneObject()->AddComponent<Engine::UI::RectMask2D>();
    auto* content = SceneObject::Create("Content", viewport->sceneObject())->AddComponent<RectTransform>();
    // Fixed to the top of the viewport, so added rows extend it downwards. Three rows of 22 come
    // to 66 and fit into the template's 70 without scrolling.
    content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1.0f));
    content->SetSizeDelta(Vector2(0, 22));
    content->SetAnchoredPosition(Vector2(0.0f));
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    auto* item = SceneObject::Create("Item", content->sceneObject())->AddComponent<RectTransform>();
    item->SetAnchors(Vector2(0, 0.5f), Vector2(1, 0.5f));
    item->SetSizeDelta(Vector2(0, 22));
    item->SetAnchoredPosition(Vector2(0.0f));
    Image* itemBack = Picture(item, Color(0.45f, 0.48f, 0.58f, 1.0f));
    auto* itemToggle = item->sceneObject()->AddComponent<Engine::UI::Toggle>();
    itemToggle->SetTargetGraphic(itemBack);
    RectTransform* itemLabel = Stretched("Item Label", item->sceneObject(), 4.0f);
    auto* itemText = itemLabel->sceneObject()->AddComponent<TextLabel>();
    itemText->SetFontSize(13.0f);
    itemText->SetColor(Color(1, 1, 1, 1));
    itemText->SetVerticalAlignment(Engine::UI::VerticalAlignment::Middle);
    p.dropdown->SetItemText(itemText);
    p.dropdown->SetTemplate(templ);
    p.dropdown->AddOptions(std::vector<std::string>{"Windowed", "Full screen", "Borderless"});
    holder->SetActive(true);
    return p;
  }

  // The panel on one menu variant: checks what it shows, then its pixels.
  void DrawPanel(WidgetTesting::EMenuType variant, const std::string& golden) {
    constexpr int kWidth = 360, kHeight = 220;
    Engine::UI::Canvas* canvas = BuildStage(kWidth, kHeight);
    auto sans = Testing::DejaVu("DejaVuSans");
    ASSERT_TRUE(sans);
    // The labels name no font themselves, so one has to be registered before Build makes them.
    Engine::UI::FontRegistry::Register("DejaVuSans", sans);
    WidgetTesting::VariantFactory factory;
    factory.SetMenuType(variant);
    // Installed before Build, so the widgets find the variant from their first frame on. It is
    // passed by address and must outlive the steps below.
    Vesko::UI::MenuSystem::MenuFactory::SetInstance(&factory);
    // The panel's own coordinates from the screen's lower-left corner.
    RectTransform* root = Place("Panel", canvas->sceneObject(), 0.0f, 0.0f, kWidth, kHeight);
    // Stretched over the canvas while keeping the lower-left pivot from Place, so Build's
    // coordinates count from the screen's corner.
    root->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    root->SetSizeDelta(Vector2(0.0f));
    Panel p = Build(root->sceneObject());
    Step(1.0f / 60.0f);  // everything started

    // Same order as the names in Build: N, H, P, S, D.
    const State states[] = {State::Normal, State::Highlighted, State::Pressed, State::Selected, State::Disabled};
    for (int i = 0; i < 5; ++i) p.buttons[static_cast<std::size_t>(i)]->DoStateTransition(states[i], true);
    p.dropdown->Show();
    p.field->ActivateInputField();
    // One second in all, 20 times 0.05.
    for (int i = 0; i < 20; ++i) Step(0.05f);  // fades, list and hover tween done
    // Switched after the long wait on purpose. Two steps, 0.1 seconds, leave the knob on its way
    // while all else has settled; switched before the wait, the slide would be over and the checks
    // for a mid-slide knob would fail.
    p.toggle->SetIsOn(true);
    Step(0.05f);
    Step(0.05f);

    const bool pointer = variant == WidgetTesting::kPointerVariant;
    // The 1.1 is the HighlightScale published in SetUp, so the two must change together, and the
    // pointer picture with them. The pressed scale below is the same on both variants.
    EXPECT_NEAR(p.buttons[1]->transform()->localScale().x, pointer ? 1.1f : 1.0f, 1e-5f) << "highlighted";
    EXPECT_NEAR(p.buttons[2]->transform()->localScale().x, 0.95f, 1e-5f) << "pressed";
    EXPECT_EQ(p.cursors[1]->sceneObject()->activeSelf(), pointer) << "the hover cursor";
    EXPECT_TRUE(p.toggle->IsSliding());
    const float knobAt = p.knob->anchorMin().x;
    EXPECT_GT(knobAt, 0.3f) << "mid-slide";
    EXPECT_LT(knobAt, 0.9f) << "mid-slide";
    ASSERT_TRUE(p.dropdown->IsExpanded());
    EXPECT_NEAR(p.arrow->localEulerAngles().z, 180.0f, 1e-3f);
    EXPECT_TRUE(p.field->isFocused());
    EXPECT_TRUE(p.field->caret()->caretVisible());

    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    // Nothing in the panel reaches this corner, so a wrong colour here means the capture itself or
    // the background is off, apart from any widget.
    EXPECT_TRUE(Testing::Near(Testing::PixelAt(*shot, 2, 2), kBackground));
    ExpectGolden(*shot, __FILE__, golden);
  }

  std::shared_ptr<Vesko::UIControlSettings> settings;
};

TEST_F(WidgetPanelGoldenTest, OnThePointerVariant) { DrawPanel(WidgetTesting::kPointerVariant, "panel_pointer.png"); }

TEST_F(WidgetPanelGoldenTest, OnTheMobileVariant) { DrawPanel(WidgetTesting::kMobileVariant, "panel_mobile.png"); }

}  // namespace
