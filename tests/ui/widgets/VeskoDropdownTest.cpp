// The game's dropdown: the arrow turned to 180 degrees about z exactly while
// the list is open, the list's scroll speed by menu variant, the 0.15 s
// fade, the click sound and the state feedback.

#include "ui/widgets/VeskoDropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/text/TextLabel.h"
#include "tests/ui/widgets/WidgetTestSupport.h"

namespace {

using Engine::Quaternion;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;
using Vesko::UI::VeskoDropdown;

// Assembles a complete dropdown by hand and drives it with clicks, buttons and timed frames. Part
// makes each rectangle; Build joins them under an inactive holder, activates it and runs one
// frame. Opening the dropdown copies the template into a separate list, so the tests look at the
// template before Show and at list() after it. The menu variant and the settings must be in place
// before Build, and fades advance only as Frame() is given time.
RectTransform* Part(const char* name, SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                    Vector2 size) {
  auto* rt = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(Vector2(0.0f));
  return rt;
}

// A 150 x 30 dropdown at (50, 200) with an arrow, whose template opens a
// 100-tall scroll list of 20-tall items below it.
class VeskoDropdownTest : public WidgetTesting::WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Deliberately unlike the template's own 3, so the value found on a scroll list tells which of
    // the two sources it came from.
    settings->ScrollSensitivity = 27.0f;
    canvas = MakeCanvas();
  }

  VeskoDropdown* Build() {
    Image* face = MakeImage("Dropdown", canvas->sceneObject(), Rect(50, 200, 150, 30));
    SceneObject* holder = face->sceneObject();
    holder->SetActive(false);  // put together first, created when shown
    auto* dropdown = holder->AddComponent<VeskoDropdown>();
    dropdown->SetColors(AlphaColors());
    arrow = Part("Arrow", holder, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {20, 20});
    dropdown->SetArrow(arrow->sceneObject());
    RectTransform* caption = Part("Label", holder, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    dropdown->SetCaptionText(caption->sceneObject()->AddComponent<Engine::UI::TextLabel>());
    // Anchored along the dropdown's bottom edge with its pivot at the top, so the 100-tall list
    // hangs below the face.
    RectTransform* templ = Part("Template", holder, {0, 0}, {1, 0}, {0.5f, 1.0f}, {0, 100});
    templ->sceneObject()->AddComponent<Image>();
    auto* scroll = templ->sceneObject()->AddComponent<ScrollRect>();
    scroll->SetScrollSensitivity(3.0f);
    RectTransform* viewport = Part("Viewport", templ->sceneObject(), {0, 0}, {1, 1}, {0, 1}, {0, 0});
    viewport->sceneObject()->AddComponent<Engine::UI::RectMask2D>();
    RectTransform* content = Part("Content", viewport->sceneObject(), {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 20});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    RectTransform* item = Part("Item", content->sceneObject(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 20});
    auto* itemBackground = item->sceneObject()->AddComponent<Image>();
    item->sceneObject()->AddComponent<Engine::UI::Toggle>()->SetTargetGraphic(itemBackground);
    RectTransform* itemLabel = Part("Item Label", item->sceneObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    dropdown->SetItemText(itemLabel->sceneObject()->AddComponent<Engine::UI::TextLabel>());
    dropdown->SetTemplate(templ);
    dropdown->AddOptions(std::vector<std::string>{"Windowed", "Full screen", "Borderless"});
    holder->SetActive(true);
    Frame();
    return dropdown;
  }

  // Degrees about z. The tests use it for the open state and compare the closed state with the
  // identity quaternion (w = 1) exactly, as closing must leave no rotation behind.
  float ArrowTurn() const { return arrow->localEulerAngles().z; }

  Engine::UI::Canvas* canvas = nullptr;
  RectTransform* arrow = nullptr;
};

TEST_F(VeskoDropdownTest, TheArrowPointsTheOtherWayExactlyWhileTheListIsOpen) {
  VeskoDropdown* dropdown = Build();
  EXPECT_EQ(arrow->localRotation(), Quaternion(1, 0, 0, 0));
  // Inside the face, which spans 50 to 200 across and 200 to 230 up.
  Click({100, 215});
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_NEAR(ArrowTurn(), 180.0f, 1e-3f);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SFX_ButtonPress"}));
  // Closing turns it back at once, while the list still fades out.
  input->buttonsDown["Cancel"] = true;
  Frame(0.05f);
  EXPECT_TRUE(dropdown->IsExpanded()) << "still fading";
  EXPECT_EQ(arrow->localRotation(), Quaternion(1, 0, 0, 0));
  // One 0.05 s frame of the 0.15 s fade has passed; another 0.25 s is more than enough to finish
  // it and remove the list.
  for (int i = 0; i < 5; ++i) Frame(0.05f);
  EXPECT_FALSE(dropdown->IsExpanded());

  // A close under way is no reason to keep it turned; nor is switching off.
  dropdown->Show();
  EXPECT_NEAR(ArrowTurn(), 180.0f, 1e-3f);
  dropdown->Hide();
  // The second Hide arrives while the first is still fading, and must not turn the arrow again.
  dropdown->Hide();
  EXPECT_EQ(arrow->localRotation(), Quaternion(1, 0, 0, 0));
  // Lets the fade finish, so the next Show opens a new list.
  for (int i = 0; i < 5; ++i) Frame(0.05f);
  dropdown->Show();
  dropdown->SetEnabled(false);
  EXPECT_EQ(arrow->localRotation(), Quaternion(1, 0, 0, 0));
}

TEST_F(VeskoDropdownTest, TheListFadesInOverFifteenHundredthsOfASecond) {
  VeskoDropdown* dropdown = Build();
  EXPECT_FLOAT_EQ(dropdown->alphaFadeSpeed(), 0.15f);
  dropdown->Show();
  auto* group = dropdown->list()->GetComponent<Engine::UI::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  // Half of 0.15 s, hence an alpha of 0.5; the second half brings it to 1.
  Frame(0.075f);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
  Frame(0.075f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(VeskoDropdownTest, TheScrollSpeedComesFromTheSettingsWithoutAFactoryOrOnThePointerVariant) {
  struct Case {
    const char* name;
    bool factory;
    WidgetTesting::EMenuType variant;
    float sensitivity;
  };
  const std::vector<Case> cases = {
      {"no factory", false, WidgetTesting::kPointerVariant, 27.0f},
      {"pointer variant", true, WidgetTesting::kPointerVariant, 27.0f},
      {"mobile variant: the template's own", true, WidgetTesting::kMobileVariant, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before Build, since the template's scroll speed is already checked before the
    // list is first opened. Without a factory the row's variant is not used.
    if (c.factory) {
      UseVariant(c.variant);
    } else {
      NoFactory();
    }
    VeskoDropdown* dropdown = Build();
    // Passing true includes inactive objects; the template is inactive, so the search would miss
    // it otherwise. Before Show it holds the only scroll list.
    const auto scrolls = dropdown->sceneObject()->GetComponentsInChildren<ScrollRect>(true);
    ASSERT_EQ(scrolls.size(), 1u) << "the template's, inactive";
    EXPECT_FLOAT_EQ(scrolls[0]->scrollSensitivity(), c.sensitivity);
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_FLOAT_EQ(dropdown->list()->GetComponent<ScrollRect>()->scrollSensitivity(), c.sensitivity)
        << "the open list is a copy of the template";
    // The next case builds another dropdown in the same place, so this one is switched off with
    // its list still open.
    dropdown->sceneObject()->SetActive(false);
  }
}

TEST_F(VeskoDropdownTest, TheDropdownShowsTheStateFeedbackOnItself) {
  VeskoDropdown* dropdown = Build();
  // Rests the pointer on the face for a frame, so that the highlighted scale of 1.1 is seen before
  // the press shrinks it to 0.95.
  input->mouse = Vector2(100, 215);
  Frame();
  EXPECT_NEAR(dropdown->transform()->localScale().x, 1.1f, 1e-5f) << "highlighted on the pointer variant";
  input->Press();
  Frame();
  EXPECT_NEAR(dropdown->transform()->localScale().x, 0.95f, 1e-5f);
  input->Release();
  Frame();
}

}  // namespace
