// The game's text field: a field that does not edit on selection shows
// Selected under the gamepad and starts editing on a submit at the late
// update (raising its begin-edit event once); the target graphic fades to
// the input-active colour and back in real time; after a press every state
// shows as Selected until the edit ends; the caret blinks at 0.85 a second.

#include "ui/widgets/VeskoInputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/InputFieldCaret.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/ui/widgets/WidgetTestSupport.h"

namespace {

using Engine::Color;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Vesko::UI::VeskoInputField;

bool Near(const Color& a, const Color& b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

// A 200 x 40 field at (50, 100) whose background is the target graphic.
class VeskoInputFieldTest : public WidgetTesting::WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    canvas = MakeCanvas();
    background = MakeImage("RoomCode", canvas->sceneObject(), Rect(50, 100, 200, 40));
    field = background->sceneObject()->AddComponent<VeskoInputField>();
    field->SetColors(AlphaColors());
    group = background->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
    field->SetCanvasGroup(group);
    SceneObject* text = SceneObject::Create("Text", background->sceneObject());
    auto* rect = text->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetSizeDelta(Vector2(0.0f));
    rect->SetAnchoredPosition(Vector2(0.0f));
    label = text->AddComponent<Engine::UI::TextLabel>();
    label->SetFont(Testing::DejaVu("DejaVuSans"));
    label->SetFontSize(20.0f);
    field->SetTextComponent(label);
    field->onBeginEdit().Add([this](const std::string& t) { began.push_back(t); });
    field->SetText("AB12");
    Frame();
  }

  Color Tint() const { return background->canvasRenderer()->GetColor(); }

  Engine::UI::Canvas* canvas = nullptr;
  Image* background = nullptr;
  VeskoInputField* field = nullptr;
  Engine::UI::CanvasGroup* group = nullptr;
  Engine::UI::TextLabel* label = nullptr;
  std::vector<std::string> began;
};

TEST_F(VeskoInputFieldTest, TheGamepadSelectsWithoutEditingAndASubmitEditsAtTheLateUpdate) {
  EXPECT_FALSE(field->ActivateInputOnSelect());
  eventSystem->SetSelectedGameObject(field->sceneObject());
  Frame();
  EXPECT_FLOAT_EQ(group->alpha(), 0.8f) << "Selected";
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(input->textInputOn) << "no keyboard";
  Engine::UI::BaseEventData data(eventSystem);
  field->OnSubmit(data);
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(began.empty());
  Frame();
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(input->textInputOn);
  EXPECT_EQ(began, std::vector<std::string>{"AB12"});
  Frame();
  EXPECT_EQ(began.size(), 1u) << "once";

  // With editing on selection, selecting is enough.
  field->DeactivateInputField();
  eventSystem->SetSelectedGameObject(nullptr);
  field->SetActivateInputOnSelect(true);
  eventSystem->SetSelectedGameObject(field->sceneObject());
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(began.size(), 2u);
}

TEST_F(VeskoInputFieldTest, EditingFadesTheTargetToTheActiveColourAndBackInRealTime) {
  const Color active(0.0f, 0.6666667f, 1.0f, 1.0f);
  EXPECT_TRUE(Near(field->InputActiveColor(), active));
  Engine::Time::SetTimeScale(0.0f);
  field->ActivateInputField();
  Frame(0.1f);  // half of the 0.2 s fade
  EXPECT_TRUE(Near(Tint(), Color::Lerp(Color(0.8f, 0.8f, 0.8f, 1.0f), active, 0.5f), 0.35f)) << "on its way";
  Frame(0.1f);
  Frame(0.1f);
  EXPECT_TRUE(Near(Tint(), active));
  input->KeyDown(Engine::KeyCode::Return);
  Frame(0.05f);
  input->KeyUp(Engine::KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_TRUE(Near(Tint(), Color(1, 1, 1, 1))) << "the colour block's normal colour";
}

TEST_F(VeskoInputFieldTest, AfterAPressEveryStateShowsSelectedUntilTheEditEnds) {
  input->mouse = Vector2(100, 120);
  Frame();
  input->Press();
  Frame();
  EXPECT_EQ(field->currentSelectionState(), Engine::UI::Selectable::SelectionState::Pressed);
  EXPECT_FLOAT_EQ(group->alpha(), 0.8f) << "shown as Selected";
  EXPECT_NEAR(field->transform()->localScale().x, 1.0f, 1e-5f) << "no pressed scale";
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"SFX_ButtonPress"});
  input->Release();
  Frame();
  ASSERT_TRUE(field->isFocused());
  // The caret blinks: shown for half of each 1/0.85 s from the focus.
  ASSERT_NE(field->caret(), nullptr);
  EXPECT_FLOAT_EQ(field->caretBlinkRate(), 0.85f);
  Frame(0.3f);  // 0.35 s since the focus
  EXPECT_TRUE(field->caret()->caretVisible());
  Frame(0.3f);  // 0.65 s: past half of 1.176 s
  EXPECT_FALSE(field->caret()->caretVisible());
  Frame(0.3f);
  Frame(0.3f);  // 1.25 s: the next period's first half
  EXPECT_TRUE(field->caret()->caretVisible());

  field->DeactivateInputField();
  eventSystem->SetSelectedGameObject(nullptr);
  input->mouse = Vector2(10, 10);
  Frame();
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "Normal again once the edit ended";
}

}  // namespace
