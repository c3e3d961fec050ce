/*
 * Builds a dropdown and its template from bare scene objects, then works it as a player would,
 * with clicks, submit, cancel and stick moves, and also through direct calls. The fixture's
 * handlers collect the values reported and count openings and closings, so the tests can check
 * both the state and the events raised on the way. Closing by a pick, an outside click or cancel
 * fades the list out, so those tests run Settle before they check that it is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/DropdownItem.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/text/TextLabel.h"
#include "tests/engine/ui/events/EventTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// The size delta is added to the span of the anchors. Anchors from 0 to 1 with a delta of 0 fill
// the parent; the template's (0,0) to (1,0) with pivot y 1 and delta (0, 100) gives the parent's
// width and 100 units hanging from its bottom edge.
RectTransform* MakeRect(const std::string& name, SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 pivot, Vector2 sizeDelta) {
  SceneObject* o = SceneObject::Create(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(sizeDelta);
  rt->SetAnchoredPosition(Vector2(0.0f));
  return rt;
}

// Corners 0 and 2 lie diagonally opposite, so their mean is the centre. The result is passed
// straight to Click as a screen position.
Vector2 ScreenCenter(RectTransform* rt) {
  const auto c = rt->GetWorldCorners();
  return (Vector2(c[0]) + Vector2(c[2])) * 0.5f;
}

// A 150 x 30 dropdown at (50, 200) whose template opens a 100-tall scroll
// list below it: viewport, content, and one 20-tall item with a toggle and
// a label.
class DropdownTest : public UITesting::EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    canvas = MakeCanvas();
    Build(Rect(50, 200, 150, 30));
    Frame();
  }

  // Separate from SetUp so that a test can destroy the dropdown and build another one elsewhere.
  // The members then point to the new objects, while the event counts carry on.
  void Build(Rect at) {
    Image* background = MakeImage("Dropdown", canvas->sceneObject(), at);
    dropdown = background->sceneObject()->AddComponent<Dropdown>();
    RectTransform* caption = MakeRect("Label", background->sceneObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    dropdown->SetCaptionText(caption->sceneObject()->AddComponent<TextLabel>());

    templ = MakeRect("Template", background->sceneObject(), {0, 0}, {1, 0}, {0.5f, 1.0f}, {0, 100});
    templ->sceneObject()->AddComponent<Image>();
    auto* scroll = templ->sceneObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = MakeRect("Viewport", templ->sceneObject(), {0, 0}, {1, 1}, {0, 1}, {0, 0});
    viewport->sceneObject()->AddComponent<RectMask2D>();
    RectTransform* content = MakeRect("Content", viewport->sceneObject(), {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 20});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    RectTransform* item = MakeRect("Item", content->sceneObject(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 20});
    auto* itemBackground = item->sceneObject()->AddComponent<Image>();
    auto* toggle = item->sceneObject()->AddComponent<Toggle>();
    toggle->SetTargetGraphic(itemBackground);
    RectTransform* itemLabel = MakeRect("Item Label", item->sceneObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    dropdown->SetItemText(itemLabel->sceneObject()->AddComponent<TextLabel>());
    dropdown->SetTemplate(templ);

    dropdown->AddOptions(std::vector<std::string>{"Zero", "One", "Two"});
    dropdown->onValueChanged().Add([this](int v) { values.push_back(v); });
    dropdown->onOpened().Add([this] { ++opened; });
    dropdown->onClosed().Add([this] { ++closed; });
  }

  // Leaves the button marked as down and runs one frame, in which the press is handled.
  void Press(const char* button) {
    input->buttonsDown[button] = true;
    Frame();
  }

  // Positive y is up. The second frame runs with the axis released, so that the next call counts
  // as a new push and not as one held down.
  void Move(float y) {
    input->axes["Vertical"] = y;
    Frame(0.3f);
    input->axes.clear();
    Frame(0.3f);
  }

  // Frames enough for any fade to end.
  void Settle() {
    for (int i = 0; i < 10; ++i) Frame();
  }

  std::string CaptionText() const { return dropdown->captionText()->text(); }

  Canvas* canvas = nullptr;
  Dropdown* dropdown = nullptr;
  RectTransform* templ = nullptr;
  std::vector<int> values;
  int opened = 0;
  int closed = 0;
};

TEST_F(DropdownTest, AClickOpensTheListAndPickingAnItemSetsTheValueAndCloses) {
  EXPECT_EQ(CaptionText(), "Zero");
  EXPECT_FALSE(templ->sceneObject()->activeSelf());
  Click(ScreenCenter(dropdown->rectTransform()));
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_EQ(opened, 1);

  // The open list is the dropdown's second scroll rect (the template's is
  // first), its content the first child of its first child, one item per
  // option of equal height, top to bottom.
  const auto scrolls = dropdown->sceneObject()->GetComponentsInChildren<ScrollRect>(true);
  ASSERT_EQ(scrolls.size(), 2u);
  EXPECT_EQ(scrolls[1]->sceneObject(), dropdown->list());
  const std::vector<DropdownItem*> items = dropdown->items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(scrolls[1]->content(), dropdown->list()->children()[0]->children()[0]->GetComponent<RectTransform>());
  // Three options of 20 each.
  EXPECT_FLOAT_EQ(scrolls[1]->content()->rect().height, 60.0f);
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->text()->text(), std::vector<std::string>({"Zero", "One", "Two"})[i]);
    EXPECT_FLOAT_EQ(items[i]->rectTransform()->rect().height, 20.0f);
    EXPECT_EQ(items[i]->toggle()->isOn(), i == 0);
    if (i > 0) {
      EXPECT_NEAR(ScreenCenter(items[i - 1]->rectTransform()).y - ScreenCenter(items[i]->rectTransform()).y, 20.0f,
                  0.01f);
    }
  }
  // Directly below the dropdown, drawn over everything, fading in.
  EXPECT_NEAR(ScreenCenter(items[0]->rectTransform()).y, 190.0f, 0.01f);
  EXPECT_EQ(dropdown->list()->GetComponent<Canvas>()->sortingOrder(), Dropdown::kListSortingOrder);
  // Selection moves to the item of the current value, so a gamepad can carry on from there.
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), items[0]->sceneObject());
  Settle();
  EXPECT_FLOAT_EQ(dropdown->list()->GetComponent<CanvasGroup>()->alpha(), 1.0f);

  Click(ScreenCenter(items[2]->rectTransform()));
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(values, std::vector<int>{2});
  EXPECT_EQ(CaptionText(), "Two");
  // The closed event has been raised by now, before the fade has run its course.
  EXPECT_EQ(closed, 1);
  Settle();
  EXPECT_FALSE(dropdown->IsExpanded());
  // Only the template's scroll rect is left, so the opened copy has been destroyed and not just
  // hidden.
  EXPECT_EQ(dropdown->sceneObject()->GetComponentsInChildren<ScrollRect>(true).size(), 1u);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), dropdown->sceneObject());

  // Opened again, the chosen item is on and selected.
  Click(ScreenCenter(dropdown->rectTransform()));
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_TRUE(dropdown->items()[2]->toggle()->isOn());
  EXPECT_FALSE(dropdown->items()[0]->toggle()->isOn());
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), dropdown->items()[2]->sceneObject());
}

TEST_F(DropdownTest, AClickOutsideOrACancelClosesWithoutAChange) {
  Click(ScreenCenter(dropdown->rectTransform()));
  ASSERT_TRUE(dropdown->IsExpanded());
  // Right of the dropdown, which ends at x = 200, and above both it and the list.
  Click({350, 280});  // the blocker
  Settle();
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(values.empty());

  Click(ScreenCenter(dropdown->rectTransform()));
  ASSERT_TRUE(dropdown->IsExpanded());
  // Leaves through the same closing path as the outside click, so the count below is 2 and the
  // value stays 0.
  Press("Cancel");
  Settle();
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(dropdown->value(), 0);

  // Switched off while open: the list goes at once, and says so.
  Click(ScreenCenter(dropdown->rectTransform()));
  ASSERT_TRUE(dropdown->IsExpanded());
  dropdown->sceneObject()->SetActive(false);
  // Checked without running a frame, because a switched-off dropdown cannot wait for a fade.
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(closed, 3);
  Frame();
  // The one child left under the canvas is the dropdown.
  EXPECT_EQ(canvas->sceneObject()->childCount(), 1);  // the blocker went too
}

TEST_F(DropdownTest, AGamepadOpensMovesThroughTheItemsAndPicks) {
  eventSystem->SetSelectedGameObject(dropdown->sceneObject());
  Press("Submit");
  ASSERT_TRUE(dropdown->IsExpanded());
  const std::vector<DropdownItem*> items = dropdown->items();
  // The value is 0, so the first item is selected on opening and one push down reaches the second.
  Move(-1);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), items[1]->sceneObject());
  Move(-1);
  Move(-1);  // the last item: no further
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), items[2]->sceneObject());
  // Up from the last item to the middle one, so the submit that follows picks value 1.
  Move(1);
  Press("Submit");
  EXPECT_EQ(dropdown->value(), 1);
  Settle();
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), dropdown->sceneObject());
}

TEST_F(DropdownTest, UpAndDownPassOverItemsThatCannotBeSelected) {
  dropdown->AddOptions(std::vector<std::string>{"Three"});
  eventSystem->SetSelectedGameObject(dropdown->sceneObject());
  Press("Submit");
  ASSERT_TRUE(dropdown->IsExpanded());
  const std::vector<DropdownItem*> items = dropdown->items();
  ASSERT_EQ(items.size(), 4u);
  // Made unselectable once the list is open: the links follow at once.
  items[1]->toggle()->SetInteractable(false);
  items[2]->toggle()->SetInteractable(false);
  // From item 0 the next two are passed over, so one push lands on item 3, and one push up goes
  // straight back.
  Move(-1);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), items[3]->sceneObject());
  Move(1);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), items[0]->sceneObject());
  items[2]->toggle()->SetInteractable(true);
  // Item 2 can be selected again while the list is open, and the next push from item 0 stops
  // there.
  Move(-1);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), items[2]->sceneObject());
  // The last item cannot be reached either: down from 2 goes nowhere.
  items[3]->toggle()->SetInteractable(false);
  Move(-1);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), items[2]->sceneObject());
}

TEST_F(DropdownTest, ALongListScrollsTheChosenItemIntoView) {
  dropdown->ClearOptions();
  std::vector<std::string> many;
  for (int i = 0; i < 12; ++i) many.push_back("Option " + std::to_string(i));
  dropdown->AddOptions(many);
  // Chosen before opening, since it is Show that has to bring the item into view.
  dropdown->SetValue(10);
  dropdown->Show();
  ASSERT_EQ(dropdown->items().size(), 12u);
  Frame();
  auto* scroll = dropdown->list()->GetComponent<ScrollRect>();
  EXPECT_FLOAT_EQ(scroll->content()->rect().height, 240.0f);
  EXPECT_FLOAT_EQ(dropdown->list()->GetComponent<RectTransform>()->rect().height, 100.0f);  // no shrinking
  // Item 10 starts 200 below the top of the content, so without scrolling its centre would be at
  // 200 - 210 = -10, well under the list. The content is 240 tall in a 100 view and can scroll by
  // at most 140, which puts the centre at 130.
  const float y = ScreenCenter(dropdown->items()[10]->rectTransform()).y;
  EXPECT_GT(y, 100.0f);  // inside the list's 100..200 on screen
  EXPECT_LT(y, 200.0f);
}

TEST_F(DropdownTest, ValuesClampAndCanBeSetQuietly) {
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(CaptionText(), "One");
  EXPECT_TRUE(values.empty());
  // Values are limited to the last index, 2 for three options, and -3 below becomes 0. The events
  // carry the limited values and not the requested ones.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 2);
  dropdown->SetValue(2);  // unchanged: no event
  dropdown->SetValue(-3);
  EXPECT_EQ(values, (std::vector<int>{2, 0}));

  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(CaptionText(), "");
  dropdown->SetValue(1);  // nothing to choose from
  EXPECT_EQ(dropdown->value(), 0);
  // Neither clearing the options nor setting a value on an empty list raises an event, as the
  // value was 0 all along.
  EXPECT_EQ(values.size(), 2u);
  dropdown->Show();
  EXPECT_TRUE(dropdown->IsExpanded());  // an empty list still opens
  EXPECT_TRUE(dropdown->items().empty());
  dropdown->Hide();
}

TEST_F(DropdownTest, AListThatWouldLeaveTheScreenOpensUpwards) {
  // Destroyed at once, so the first dropdown is gone before its replacement is built.
  Object::DestroyImmediate(dropdown->sceneObject());
  // This dropdown covers y = 40 to 70. A list of three items below it would reach down to 40 - 60
  // = -20, off the screen, so it has to open above.
  Build(Rect(50, 40, 150, 30));
  Frame();
  dropdown->Show();
  ASSERT_TRUE(dropdown->IsExpanded());
  const auto corners = dropdown->list()->GetComponent<RectTransform>()->GetWorldCorners();
  EXPECT_NEAR(corners[0].y, 70.0f, 0.01f);  // starts at the dropdown's top
  EXPECT_NEAR(corners[1].y, 130.0f, 0.01f);  // shrunk to its three items
}

TEST_F(DropdownTest, ABadTemplateIsReportedAndNothingOpens) {
  Testing::LogCapture capture;
  dropdown->SetTemplate(nullptr);
  dropdown->Show();
  // A missing template is logged and the dropdown stays closed, ready for another template to be
  // set.
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "template is not assigned"));

  // A template without an item toggle.
  RectTransform* bare = MakeRect("Bare", dropdown->sceneObject(), {0, 0}, {1, 0}, {0.5f, 1.0f}, {0, 100});
  dropdown->SetTemplate(bare);
  dropdown->Show();
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Toggle serving as the item"));
  // MakeRect does not deactivate what it creates, so it is the dropdown that hides the template,
  // and a failed Show must not leave it visible.
  EXPECT_FALSE(bare->sceneObject()->activeSelf());
}

}  // namespace
