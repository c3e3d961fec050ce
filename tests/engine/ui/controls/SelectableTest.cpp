/*
 * Tests how the UI selection moves between controls and how a control's state follows the pointer,
 * the selection and its interactable flag. The navigation tests feed axis values through the event
 * system over a 3 x 3 grid and compare the name of the object selected after a move. The state
 * tests call the handlers directly, so their results can be read without a frame. Presses change
 * the current selection as moves do, and several expected states depend on what an earlier step
 * left selected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "tests/engine/ui/events/EventTestSupport.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class NavigationTest : public UITesting::EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    root = SceneObject::Create("Root");
    root->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
    // A 3 x 3 grid, 100 apart: names "r<row>c<col>", row 0 at the top.
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) grid[r][c] = Make("r" + std::to_string(r) + "c" + std::to_string(c), c, r);
    }
    Frame();  // the module becomes active
  }

  // Rows count down the screen while y grows up: row 0 is at y = 100 and row 2 at y = -100. So
  // r0c2 is at (100, 100) and the centre, r1c1, at (0, 0).
  Selectable* Make(const std::string& name, int col, int row) {
    SceneObject* o = SceneObject::Create(name, root);
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetSizeDelta({50, 50});
    rect->SetAnchoredPosition({(col - 1) * 100.0f, (1 - row) * 100.0f});
    return o->AddComponent<Selectable>();
  }

  // Reads the settings, alters the mode and wrapping and writes them back, so the rest of them is
  // kept.
  void SetMode(Navigation::Mode mode, bool wrap = false) {
    for (auto& row : grid) {
      for (Selectable* s : row) {
        Navigation n = s->navigation();
        n.mode = mode;
        n.wrapAround = wrap;
        s->SetNavigation(n);
      }
    }
  }

  // Holds the direction for one frame, then lets go for one (so each call is one move).
  std::string Move(float x, float y) {
    input->axes["Horizontal"] = x;
    input->axes["Vertical"] = y;
    Frame(0.2f);
    input->axes.clear();
    Frame(0.2f);
    SceneObject* s = eventSystem->currentSelectedGameObject();
    return s ? s->name() : "none";
  }

  SceneObject* root = nullptr;
  Selectable* grid[3][3] = {};
};

TEST_F(NavigationTest, EachModeMovesTheSelectionItsWay) {
  struct Step {
    float x, y;
    const char* expected;
  };
  struct Case {
    const char* name;
    Navigation::Mode mode;
    bool wrap;
    std::vector<Step> steps;  // from the centre
  };
  // Steps follow on from one another within a case. In the first, the second move right from r1c2
  // finds nothing and stays; up, left, down and down then lead through r0c2, r0c1 and r1c1 to
  // r2c1. With horizontal wrapping, right from r1c2 comes round to r1c0, not to the next row.
  const std::vector<Case> cases = {
      {"automatic: both axes, stopping at the edges", Navigation::Mode::Automatic, false,
       {{1, 0, "r1c2"}, {1, 0, "r1c2"}, {0, 1, "r0c2"}, {-1, 0, "r0c1"}, {0, -1, "r1c1"}, {0, -1, "r2c1"}}},
      {"horizontal: vertical moves stay", Navigation::Mode::Horizontal, false,
       {{0, 1, "r1c1"}, {0, -1, "r1c1"}, {-1, 0, "r1c0"}, {-1, 0, "r1c0"}}},
      {"horizontal with wrap-around, staying in the row", Navigation::Mode::Horizontal, true,
       {{1, 0, "r1c2"}, {1, 0, "r1c0"}, {-1, 0, "r1c2"}}},
      {"vertical: horizontal moves stay", Navigation::Mode::Vertical, false,
       {{1, 0, "r1c1"}, {0, 1, "r0c1"}, {0, 1, "r0c1"}}},
      {"vertical with wrap-around, staying in the column", Navigation::Mode::Vertical, true,
       {{0, 1, "r0c1"}, {0, 1, "r2c1"}}},
      {"none: nothing moves", Navigation::Mode::None, false, {{1, 0, "r1c1"}, {0, -1, "r1c1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMode(c.mode, c.wrap);
    eventSystem->SetSelectedGameObject(grid[1][1]->sceneObject());
    for (const Step& s : c.steps) EXPECT_EQ(Move(s.x, s.y), s.expected);
  }
}

TEST_F(NavigationTest, ExplicitTargetsAndWhatCannotBeReached) {
  Selectable* centre = grid[1][1];
  Navigation n;
  n.mode = Navigation::Mode::Explicit;
  n.selectOnRight = grid[2][0];  // anywhere, not the nearest
  centre->SetNavigation(n);
  eventSystem->SetSelectedGameObject(centre->sceneObject());
  EXPECT_EQ(Move(1, 0), "r2c0");
  eventSystem->SetSelectedGameObject(centre->sceneObject());
  EXPECT_EQ(Move(-1, 0), "r1c1");  // no target set

  // Automatic search skips what cannot take the selection: here only the
  // middle row is left, and neither neighbour can take it.
  centre->SetNavigation(Navigation{});
  for (int c = 0; c < 3; ++c) {
    grid[0][c]->sceneObject()->SetActive(false);
    grid[2][c]->sceneObject()->SetActive(false);
  }
  SceneObject* group = SceneObject::Create("Group", root);
  group->AddComponent<RectTransform>();
  auto* canvasGroup = group->AddComponent<CanvasGroup>();
  // Blocks r1c2 through its parent once it is moved under the group; its own interactable flag is
  // not touched.
  canvasGroup->SetInteractable(false);
  grid[1][2]->sceneObject()->SetParent(group, true);
  EXPECT_FALSE(grid[1][2]->IsInteractable());
  Navigation none;
  none.mode = Navigation::Mode::None;
  // A control whose own mode is None is not found by a neighbour's automatic search either, though
  // it is interactable.
  grid[1][0]->SetNavigation(none);
  eventSystem->SetSelectedGameObject(centre->sceneObject());
  EXPECT_EQ(Move(1, 0), "r1c1");
  EXPECT_EQ(Move(-1, 0), "r1c1");
  EXPECT_EQ(Move(0, 1), "r1c1");
  // Gives r1c0 its default navigation back and blocks it by its own flag instead, so the two
  // reasons are tested apart.
  grid[1][0]->SetNavigation(Navigation{});
  grid[1][0]->SetInteractable(false);
  EXPECT_EQ(Move(-1, 0), "r1c1");
  canvasGroup->SetInteractable(true);
  EXPECT_EQ(Move(1, 0), "r1c2");
}

TEST_F(NavigationTest, ExplicitLinksPassOverWhatCannotTakeTheSelection) {
  // r1c0 -> r1c1 -> r1c2 to the right, explicitly; the middle one is off.
  auto link = [](Selectable* from, Selectable* right) {
    Navigation n;
    n.mode = Navigation::Mode::Explicit;
    n.selectOnRight = right;
    from->SetNavigation(n);
  };
  link(grid[1][0], grid[1][1]);
  link(grid[1][1], grid[1][2]);
  grid[1][1]->SetInteractable(false);
  eventSystem->SetSelectedGameObject(grid[1][0]->sceneObject());
  // The target r1c1 cannot take the selection, so the move follows that control's own right link
  // on to r1c2.
  EXPECT_EQ(Move(1, 0), "r1c2");
  // A chain that comes round to where it started, or leaves explicit
  // links, gives no target: the selection stays.
  link(grid[1][1], grid[1][0]);
  // Now r1c0 leads to r1c1, which is off and leads back to r1c0. Following the links has to stop
  // there, or it would go round without end.
  eventSystem->SetSelectedGameObject(grid[1][0]->sceneObject());
  EXPECT_EQ(Move(1, 0), "r1c0");
  // The middle control has no explicit link to go on with, and the automatic search does not step
  // in, although r1c2 lies to the right.
  grid[1][1]->SetNavigation(Navigation{});
  EXPECT_EQ(Move(1, 0), "r1c0");
}

TEST_F(NavigationTest, ARotatedSelectableSearchesAlongItsOwnAxes) {
  // Turned a quarter to the left: its "right" points up the screen.
  grid[1][1]->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
  eventSystem->SetSelectedGameObject(grid[1][1]->sceneObject());
  // A turn of 90 degrees about z takes local (1, 0) to (0, 1), which is towards row 0.
  EXPECT_EQ(Move(1, 0), "r0c1");
}

// ---------------------------------------------------------------------------

class SelectableStateTest : public UITesting::EventTest {};

bool ColorNear(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
         std::abs(a.a - b.a) < 1e-4f;
}

// Logs the transition and then passes it on, so the base class still applies the colours that the
// test reads. Repeated states are logged too, which shows transitions that leave the state as it
// was.
class StateRecorder : public Cloneable<StateRecorder, Selectable> {
public:
  std::vector<SelectionState> states;

protected:
  void DoStateTransition(SelectionState state, bool instant) override {
    states.push_back(state);
    Selectable::DoStateTransition(state, instant);
  }
};

TEST_F(SelectableStateTest, StatesFollowPointerSelectionAndInteractivity) {
  SceneObject* o = SceneObject::Create("Widget");
  o->AddComponent<RectTransform>();
  auto* image = o->AddComponent<Image>();
  auto* s = o->AddComponent<StateRecorder>();
  EXPECT_EQ(s->targetGraphic(), image);  // found on the object
  ColorBlock colors;
  colors.highlightedColor = Color::yellow();
  colors.pressedColor = Color::red();
  colors.selectedColor = Color::blue();
  colors.disabledColor = Color::gray();
  // A multiplier of 1 leaves the colours as given and a fade time of 0 applies them at once, so
  // the renderer's colour can be compared right after a handler call.
  colors.colorMultiplier = 1.0f;
  colors.fadeDuration = 0.0f;
  s->SetColors(colors);
  s->states.clear();

  PointerEventData pointer(eventSystem);
  s->OnPointerEnter(pointer);
  EXPECT_EQ(s->currentSelectionState(), Selectable::SelectionState::Highlighted);
  EXPECT_TRUE(ColorNear(image->canvasRenderer()->GetColor(), Color::yellow()));
  s->OnPointerDown(pointer);  // a press selects it
  EXPECT_EQ(s->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), o);
  // The pointer is still over the widget, yet the state is Selected: selection takes precedence
  // over hovering.
  s->OnPointerUp(pointer);
  EXPECT_EQ(s->currentSelectionState(), Selectable::SelectionState::Selected);
  s->OnPointerExit(pointer);
  eventSystem->SetSelectedGameObject(nullptr);
  EXPECT_EQ(s->currentSelectionState(), Selectable::SelectionState::Normal);

  using S = Selectable::SelectionState;
  // Five steps give six entries, because the press selects the object first and records Selected
  // before Pressed. The pointer leaving records Selected again, as the object is still selected,
  // and clearing the selection gives Normal.
  EXPECT_EQ(s->states, (std::vector<S>{S::Highlighted, S::Selected, S::Pressed, S::Selected, S::Selected, S::Normal}));

  // Right-button presses do not press.
  pointer.button = InputButton::Right;
  s->OnPointerDown(pointer);
  EXPECT_EQ(s->currentSelectionState(), S::Normal);

  // A canvas group above that is not interactable disables it.
  SceneObject* parent = SceneObject::Create("Panel");
  parent->AddComponent<RectTransform>();
  auto* group = parent->AddComponent<CanvasGroup>();
  o->SetParent(parent);
  // The group's change reaches the widget without a frame. The widget's own flag stays on, so
  // turning the group back on restores Normal.
  group->SetInteractable(false);
  EXPECT_EQ(s->currentSelectionState(), S::Disabled);
  EXPECT_EQ(s->states.back(), S::Disabled);
  EXPECT_TRUE(ColorNear(image->canvasRenderer()->GetColor(), Color::gray()));
  group->SetInteractable(true);
  EXPECT_EQ(s->states.back(), S::Normal);

  // Turning interactable off drops the selection.
  s->Select();
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), o);
  s->SetInteractable(false);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
  EXPECT_EQ(s->currentSelectionState(), S::Disabled);
}

TEST_F(SelectableStateTest, SpriteSwapAnimationAndTheAllSelectablesList) {
  SceneObject* o = SceneObject::Create("Widget");
  o->AddComponent<RectTransform>();
  auto* image = o->AddComponent<Image>();
  auto* s = o->AddComponent<Selectable>();
  auto pressed = std::make_shared<Sprite>();
  SpriteState sprites;
  // No sprite is given for the other states, so they clear the override. That is why it is null
  // after the release, when the state is Selected.
  sprites.pressedSprite = pressed;
  s->SetSpriteState(sprites);
  s->SetTransition(Selectable::Transition::SpriteSwap);
  PointerEventData pointer(eventSystem);
  s->OnPointerDown(pointer);
  EXPECT_EQ(image->overrideSprite(), pressed);
  s->OnPointerUp(pointer);
  EXPECT_EQ(image->overrideSprite(), nullptr);

  std::vector<std::string> triggers;
  s->animationTriggered().Add([&](const std::string& t) { triggers.push_back(t); });
  s->SetTransition(Selectable::Transition::Animation);
  // The object is still selected from the press above, so the triggers read Selected and then
  // Pressed, named after the states.
  s->OnPointerDown(pointer);
  EXPECT_EQ(triggers, (std::vector<std::string>{"Selected", "Pressed"}));

  // Compared with its earlier value, not a fixed number, as the count covers other selectables as
  // well. This one is included in before, so deactivating it and destroying it both give before -
  // 1.
  const int before = Selectable::allSelectableCount();
  o->SetActive(false);
  EXPECT_EQ(Selectable::allSelectableCount(), before - 1);
  EXPECT_EQ(triggers.back(), "Normal");  // cleared at once
  o->SetActive(true);
  EXPECT_EQ(Selectable::allSelectableCount(), before);
  // From here on s and image point to destroyed components and must not be used.
  Object::DestroyImmediate(o);
  EXPECT_EQ(Selectable::allSelectableCount(), before - 1);
}

TEST_F(SelectableStateTest, ButtonClicksAndSubmitsOnlyWhileInteractable) {
  SceneObject* o = SceneObject::Create("Button");
  o->AddComponent<RectTransform>();
  o->AddComponent<Image>();
  auto* button = o->AddComponent<Button>();
  int clicks = 0;
  ListenerId id = button->onClick().Add([&] { ++clicks; });
  PointerEventData pointer(eventSystem);
  button->OnPointerClick(pointer);
  pointer.button = InputButton::Middle;
  button->OnPointerClick(pointer);
  EXPECT_EQ(clicks, 1);

  BaseEventData data(eventSystem);
  button->OnSubmit(data);
  EXPECT_EQ(clicks, 2);
  button->SetInteractable(false);
  // The listener is still registered; the interactable flag alone keeps the count at 2.
  button->OnSubmit(data);
  EXPECT_EQ(clicks, 2);

  button->SetInteractable(true);
  button->onClick().Remove(id);
  button->OnSubmit(data);
  EXPECT_EQ(clicks, 2);
  // Adds 10 and not 1, so a listener that survived RemoveAll would show up as 12.
  button->onClick().Add([&] { clicks += 10; });
  button->onClick().RemoveAll();
  button->onClick().Invoke();
  EXPECT_EQ(clicks, 2);
}

}  // namespace
