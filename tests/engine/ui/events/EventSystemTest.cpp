/*
 * Drives scripted pointer, touch and navigation input through whole frames and compares the labels
 * that recorders append to a shared log, so both the targets and the order of events are checked.
 * Pointer tests register rectangles with a raycaster; selection tests set the selected object and
 * feed axes and buttons. The input module needs one frame to become active before input counts,
 * which the pointer fixture spends in SetUp(). As the log keeps growing, tests clear it before the
 * step they judge. Some tests call ExecuteEvents directly, to check dispatch without a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "support/TestSupport.h"
#include "tests/engine/ui/events/EventTestSupport.h"

using namespace Engine;
using namespace Engine::UI;
using UITesting::EventRecorder;
using UITesting::Join;
using UITesting::RectRaycaster;

namespace {

class PointerEventsTest : public UITesting::EventTest {
protected:
  void SetUp() override {
    // Comes first because it makes the event system, module and input that Frame() relies on.
    EventTest::SetUp();
    canvas = SceneObject::Create("Canvas");
    raycaster = canvas->AddComponent<RectRaycaster>();
    Frame();  // the module becomes active; it processes from the next frame
  }

  // The recorder is what makes an object a handler here; an object without one can still be hit.
  // The returned pointer lets a test read lastClickCount or set selectOnDown.
  EventRecorder* Recorded(SceneObject* o, const std::string& label) {
    auto* r = o->AddComponent<EventRecorder>();
    r->label = label;
    r->log = &log;
    return r;
  }

  // The events of the move are in the log on return. A pressed button stays held meanwhile, so
  // Press(), Frame() and then MoveTo() make a drag.
  void MoveTo(float x, float y) {
    input->mouse = Vector2(x, y);
    Frame();
  }

  SceneObject* canvas = nullptr;
  RectRaycaster* raycaster = nullptr;
  std::vector<std::string> log;
};

// Events climb from the hit object through its parents, child first. From A to B the climb stops
// at the shared panel, so P gets neither event; at (500, 50) no rectangle lies under the pointer,
// so B and P are both left.
TEST_F(PointerEventsTest, EnterAndExitStopAtTheCommonParent) {
  SceneObject* panel = SceneObject::Create("Panel", canvas);
  SceneObject* a = SceneObject::Create("A", panel);
  SceneObject* b = SceneObject::Create("B", panel);
  Recorded(panel, "P");
  Recorded(a, "A");
  Recorded(b, "B");
  raycaster->Add(panel, Rect(0, 0, 200, 100), 0);
  raycaster->Add(a, Rect(0, 0, 100, 100), 1);
  raycaster->Add(b, Rect(100, 0, 100, 100), 1);

  MoveTo(50, 50);
  EXPECT_EQ(Join(log), "A:Enter P:Enter");
  log.clear();
  MoveTo(150, 50);
  EXPECT_EQ(Join(log), "A:Exit B:Enter");
  log.clear();
  MoveTo(150, 60);  // moving inside sends nothing new
  EXPECT_EQ(Join(log), "");
  MoveTo(500, 50);
  EXPECT_EQ(Join(log), "B:Exit P:Exit");
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}

// Pointer moves, with the pointer's id and the step it made.
class MoveRecorder : public Cloneable<MoveRecorder>, public IPointerMoveHandler {
public:
  void OnPointerMove(PointerEventData& e) override {
    ids.push_back(e.pointerId);
    deltas.push_back(e.delta);
  }
  std::vector<int> ids;
  std::vector<Vector2> deltas;
};

TEST_F(PointerEventsTest, MovesInsideReachEveryHoveredObjectWithTheirDelta) {
  SceneObject* panel = SceneObject::Create("Panel", canvas);
  SceneObject* a = SceneObject::Create("A", panel);
  auto* panelMoves = panel->AddComponent<MoveRecorder>();
  auto* aMoves = a->AddComponent<MoveRecorder>();
  raycaster->Add(panel, Rect(0, 0, 200, 100), 0);
  raycaster->Add(a, Rect(0, 0, 100, 100), 1);
  MoveTo(50, 50);  // entering is no move
  EXPECT_TRUE(aMoves->deltas.empty());
  MoveTo(53, 46);
  MoveTo(53, 46);  // standing still is none either
  ASSERT_EQ(aMoves->deltas.size(), 1u);
  EXPECT_EQ(aMoves->deltas[0], Vector2(3, -4));
  EXPECT_EQ(panelMoves->deltas.size(), 1u);
  EXPECT_EQ(aMoves->ids[0], PointerInputModule::kMouseLeftId);

  // The finger's first frame enters A and so counts as no move; the second adds one entry, hence
  // two ids in all.
  input->touches = {Touch{4, Vector2(20, 20), Vector2(0.0f), TouchPhase::Began, 1}};
  Frame();
  input->touches = {Touch{4, Vector2(25, 20), Vector2(5, 0), TouchPhase::Moved, 1}};
  Frame();
  ASSERT_EQ(aMoves->ids.size(), 2u);
  EXPECT_EQ(aMoves->ids[1], 4);
  EXPECT_EQ(aMoves->deltas[1], Vector2(5, 0));
}

// At (20, 20) the pointer is inside all three rectangles and the label wins with depth 2. It has
// no handler, so the press climbs to its parent, the button. Behind gets nothing: the search
// follows the parents of the topmost hit, not the hits below it.
TEST_F(PointerEventsTest, PressAndClickGoToTheNearestHandlerAboveTheTopmostHit) {
  SceneObject* button = SceneObject::Create("Button", canvas);
  SceneObject* label = SceneObject::Create("Label", button);  // no handlers of its own
  SceneObject* behind = SceneObject::Create("Behind", canvas);
  Recorded(button, "Btn");
  Recorded(behind, "Behind");
  raycaster->Add(behind, Rect(0, 0, 100, 100), 0);
  raycaster->Add(button, Rect(0, 0, 80, 80), 1);
  raycaster->Add(label, Rect(10, 10, 40, 40), 2);

  MoveTo(20, 20);
  log.clear();
  input->Press();
  Frame();
  EXPECT_EQ(Join(log), "Btn:Down Btn:InitDrag");
  log.clear();
  input->Release();
  Frame();
  EXPECT_EQ(Join(log), "Btn:Up Btn:Click");
  EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
}

TEST_F(PointerEventsTest, ReleasingElsewhereGivesUpButNoClick) {
  SceneObject* a = SceneObject::Create("A", canvas);
  SceneObject* b = SceneObject::Create("B", canvas);
  Recorded(a, "A");
  Recorded(b, "B");
  eventSystem->SetPixelDragThreshold(1000);  // no drag: only the press matters
  raycaster->Add(a, Rect(0, 0, 50, 50), 0);
  raycaster->Add(b, Rect(50, 0, 50, 50), 0);
  MoveTo(10, 10);
  input->Press();
  Frame();
  log.clear();
  // Set without a frame of its own, so the move and the release fall in the same frame. The log
  // then shows the order inside it: the pressed object gets its Up before the hover changes.
  input->mouse = Vector2(70, 10);
  input->Release();
  Frame();
  EXPECT_EQ(Join(log), "A:Up A:Exit B:Enter");
}

// The count arrives with the click event, so it is read after the release frame. Presses 0.1 s
// apart count 1, 2, 3.
TEST_F(PointerEventsTest, QuickPressesCountClicksAndSlowOnesStartOver) {
  SceneObject* a = SceneObject::Create("A", canvas);
  EventRecorder* rec = Recorded(a, "A");
  raycaster->Add(a, Rect(0, 0, 50, 50), 0);
  MoveTo(10, 10);
  const int expected[] = {1, 2, 3};
  for (int count : expected) {
    input->Press();
    Frame(0.05f);
    input->Release();
    Frame(0.05f);
    EXPECT_EQ(rec->lastClickCount, count);
  }
  // The pause ends the series, so the next click counts as 1 and not 4.
  Frame(0.5f);
  input->Press();
  Frame();
  input->Release();
  Frame();
  EXPECT_EQ(rec->lastClickCount, 1);

  input->Press(1);  // the right button has a pointer of its own
  Frame();
  input->Release(1);
  Frame();
  EXPECT_EQ(rec->lastButton, InputButton::Right);
}

TEST_F(PointerEventsTest, DragStartsPastTheThresholdAndDropsOnTheTarget) {
  SceneObject* card = SceneObject::Create("Card", canvas);
  SceneObject* slot = SceneObject::Create("Slot", canvas);
  EventRecorder* cardRec = Recorded(card, "Card");
  Recorded(slot, "Slot");
  raycaster->Add(card, Rect(0, 0, 50, 50), 1);
  raycaster->Add(slot, Rect(100, 0, 50, 50), 1);

  MoveTo(10, 10);
  input->Press();
  Frame();
  log.clear();
  MoveTo(15, 10);  // 5 px: under the 10 px threshold
  EXPECT_EQ(Join(log), "");
  // Now 15 px from the press at (10, 10). BeginDrag and the first Drag come in the same frame.
  MoveTo(25, 10);
  EXPECT_EQ(Join(log), "Card:BeginDrag Card:Drag");
  log.clear();
  MoveTo(120, 10);
  EXPECT_EQ(Join(log), "Card:Exit Slot:Enter Card:Drag");
  // 10 px from the frame that began the drag (15 to 25) plus 95 px from the next (25 to 120); the
  // 5 px moved under the threshold are left out.
  EXPECT_FLOAT_EQ(cardRec->dragDelta.x, 105.0f);  // the moves since the drag began
  log.clear();
  input->Release();
  Frame();
  // The pressed card gets up but no click: the pointer left it.
  EXPECT_EQ(Join(log), "Card:Up Slot:Drop Card:EndDrag");
}

TEST_F(PointerEventsTest, ScrollGoesToTheHandlerUnderThePointer) {
  SceneObject* list = SceneObject::Create("List", canvas);
  SceneObject* item = SceneObject::Create("Item", list);
  Recorded(list, "List");
  // Only the item has a rectangle and only the list has a handler, so the scroll must climb one
  // parent to arrive.
  raycaster->Add(item, Rect(0, 0, 50, 50), 0);
  MoveTo(10, 10);
  log.clear();
  input->scroll = Vector2(0, -1);
  Frame();
  EXPECT_EQ(Join(log), "List:Scroll");
}

TEST_F(PointerEventsTest, TouchPressAndReleaseClickAndLeaveNothingHovered) {
  SceneObject* a = SceneObject::Create("A", canvas);
  Recorded(a, "A");
  raycaster->Add(a, Rect(0, 0, 50, 50), 0);
  // Parked outside A, so that the mouse adds no Enter once the touches are gone.
  input->mouse = Vector2(500, 500);
  input->touches = {Touch{7, Vector2(10, 10), Vector2(0.0f), TouchPhase::Began, 1}};
  Frame();
  EXPECT_EQ(Join(log), "A:Enter A:Down A:InitDrag");
  log.clear();
  // Frame() does not clear touches, so the test moves the finger to its last phase itself. A
  // lifted finger hovers nothing, hence the Exit after the Click.
  input->touches = {Touch{7, Vector2(10, 10), Vector2(0.0f), TouchPhase::Ended, 1}};
  Frame();
  EXPECT_EQ(Join(log), "A:Up A:Click A:Exit");
  input->touches.clear();
  log.clear();
  Frame();
  EXPECT_EQ(Join(log), "");  // touches replace the mouse; none left means the mouse again, still outside
}

// Sort order is compared before depth: Low has depth 10 against 0, yet High wins with order 5
// against 0.
TEST_F(PointerEventsTest, TheRaycasterWithHigherSortOrderWins) {
  SceneObject* low = SceneObject::Create("Low", canvas);
  SceneObject* topCanvas = SceneObject::Create("TopCanvas");
  auto* topRaycaster = topCanvas->AddComponent<RectRaycaster>();
  topRaycaster->sortOrder = 5;
  SceneObject* high = SceneObject::Create("High", topCanvas);
  Recorded(low, "Low");
  Recorded(high, "High");
  raycaster->Add(low, Rect(0, 0, 50, 50), 10);
  topRaycaster->Add(high, Rect(0, 0, 50, 50), 0);
  MoveTo(10, 10);
  EXPECT_EQ(Join(log), "High:Enter");

  topRaycaster->SetEnabled(false);
  log.clear();
  MoveTo(11, 10);
  EXPECT_EQ(Join(log), "High:Exit Low:Enter");
}

TEST_F(PointerEventsTest, PressingOutsideTheSelectionDeselects) {
  SceneObject* a = SceneObject::Create("A", canvas);
  SceneObject* bare = SceneObject::Create("Bare", canvas);
  Recorded(a, "A")->selectOnDown = true;
  raycaster->Add(a, Rect(0, 0, 50, 50), 0);
  raycaster->Add(bare, Rect(50, 0, 50, 50), 0);
  MoveTo(10, 10);
  input->Press();
  Frame();
  input->Release();
  Frame();
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), a);
  log.clear();
  MoveTo(60, 10);
  // Bare has no recorder to select anything, so this press clears the selection. The Exit in the
  // log stems from the move before it, the Deselect from the press.
  input->Press();
  Frame();
  EXPECT_EQ(Join(log), "A:Exit A:Deselect");
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

// ---------------------------------------------------------------------------

class SelectionAndNavigationTest : public UITesting::EventTest {
protected:
  // No rectangle is registered: these tests reach objects through the selection or by direct
  // dispatch. Each object starts without a parent.
  EventRecorder* Make(const std::string& name) {
    SceneObject* o = SceneObject::Create(name);
    auto* r = o->AddComponent<EventRecorder>();
    r->label = name;
    r->log = &log;
    return r;
  }
  std::vector<std::string> log;
};

// Asks for another selection from inside its own select event, the nested call that the event
// system refuses.
class Reselector : public Cloneable<Reselector>, public ISelectHandler {
public:
  Ref<SceneObject> other;
  void OnSelect(BaseEventData& e) override { e.eventSystem()->SetSelectedGameObject(other.get()); }
};

TEST_F(SelectionAndNavigationTest, SelectingSendsDeselectThenSelectAndRefusesNestedSelection) {
  EventRecorder* a = Make("A");
  EventRecorder* b = Make("B");
  std::vector<SceneObject*> changes;
  eventSystem->selectionChanged().Add([&](SceneObject* s) { changes.push_back(s); });

  eventSystem->SetSelectedGameObject(a->sceneObject());
  eventSystem->SetSelectedGameObject(a->sceneObject());  // no change, no events
  eventSystem->SetSelectedGameObject(b->sceneObject());
  EXPECT_EQ(Join(log), "A:Select A:Deselect B:Select");
  EXPECT_EQ(changes, (std::vector<SceneObject*>{a->sceneObject(), b->sceneObject()}));

  Testing::LogCapture capture;
  SceneObject* c = SceneObject::Create("C");
  c->AddComponent<Reselector>()->other = a->sceneObject();
  // The inner request is logged as an error and dropped, so C stays selected. The last check makes
  // sure the selecting state has ended with the outer call.
  eventSystem->SetSelectedGameObject(c);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "while already selecting an object"));
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), c);
  EXPECT_FALSE(eventSystem->alreadySelecting());
}

TEST_F(SelectionAndNavigationTest, ActivatingTheModuleSelectsTheFirstSelected) {
  EventRecorder* a = Make("A");
  eventSystem->SetFirstSelectedGameObject(a->sceneObject());
  Frame();
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), a->sceneObject());
  EXPECT_EQ(eventSystem->currentInputModule(), module);
}

TEST_F(SelectionAndNavigationTest, AHeldDirectionMovesAtOnceThenRepeatsAfterTheDelay) {
  EventRecorder* a = Make("A");
  eventSystem->SetSelectedGameObject(a->sceneObject());
  // Lets the module become active before the axis is pushed, so the first counted frame already
  // handles input.
  Frame();
  input->axes["Horizontal"] = 1.0f;
  int moves = 0;
  // Counts over the whole log, so the loop subtracts the total so far to get the moves of one
  // frame.
  auto countMoves = [&] {
    int n = 0;
    for (const auto& l : log) n += l == "A:Move" ? 1 : 0;
    return n;
  };
  // 0.1 s frames: a move now, the first repeat 0.5 s later, then every 0.1 s.
  std::vector<int> perFrame;
  for (int i = 0; i < 9; ++i) {
    Frame(0.1f);
    perFrame.push_back(countMoves() - moves);
    moves = countMoves();
  }
  EXPECT_EQ(perFrame, (std::vector<int>{1, 0, 0, 0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(a->lastMove, MoveDirection::Right);

  input->axes["Horizontal"] = 0.0f;
  input->axes["Vertical"] = -0.3f;  // inside the dead zone
  Frame(0.2f);
  EXPECT_EQ(countMoves(), moves);
  input->axes["Vertical"] = -0.9f;
  Frame(0.2f);
  EXPECT_EQ(a->lastMove, MoveDirection::Down);
}

TEST_F(SelectionAndNavigationTest, SubmitAndCancelGoToTheSelectedObject) {
  EventRecorder* a = Make("A");
  eventSystem->SetSelectedGameObject(a->sceneObject());
  Frame();
  log.clear();
  input->buttonsDown["Submit"] = true;
  Frame();
  // The Submit flag was cleared after the previous frame, so this frame sends Cancel alone.
  input->buttonsDown["Cancel"] = true;
  Frame();
  EXPECT_EQ(Join(log), "A:Submit A:Cancel");

  eventSystem->SetSendNavigationEvents(false);
  log.clear();
  input->buttonsDown["Submit"] = true;
  Frame();
  EXPECT_EQ(Join(log), "");
}

// ---------------------------------------------------------------------------

class Thrower : public Cloneable<Thrower>, public ISubmitHandler {
public:
  void OnSubmit(BaseEventData&) override { throw std::runtime_error("boom"); }
};

// Thrower sits between the two recorders, so A2:Submit in the log shows that the exception did not
// end the loop over the handlers. Execute still returns true.
TEST_F(SelectionAndNavigationTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  EventRecorder* a = Make("A");
  SceneObject* o = a->sceneObject();
  o->AddComponent<Thrower>();
  auto* second = o->AddComponent<EventRecorder>();
  second->label = "A2";
  second->log = &log;
  Testing::LogCapture capture;
  BaseEventData data(eventSystem);
  EXPECT_TRUE(ExecuteEvents::Execute(o, data, ExecuteEvents::submitHandler));
  EXPECT_EQ(Join(log), "A:Submit A2:Submit");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));

  // Disabled handlers are skipped; with none left the object does not handle it.
  a->SetEnabled(false);
  second->SetEnabled(false);
  o->GetComponent<Thrower>()->SetEnabled(false);
  EXPECT_FALSE(ExecuteEvents::Execute(o, data, ExecuteEvents::submitHandler));
  // Wrong data for the handler is reported, not a crash.
  capture.Clear();
  a->SetEnabled(true);
  // The object has an enabled click handler, so the call counts as handled although plain
  // BaseEventData does not fit it.
  EXPECT_TRUE(ExecuteEvents::Execute(o, data, ExecuteEvents::pointerClickHandler));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "PointerEventData"));
}

// Leaf has no handler, M takes the event, and P is not reached although it has one. With M's
// recorder disabled the search goes on to P; a null start gives null.
TEST_F(SelectionAndNavigationTest, ExecuteHierarchyStopsAtTheFirstObjectWithAHandler) {
  EventRecorder* parent = Make("P");
  EventRecorder* mid = Make("M");
  mid->sceneObject()->SetParent(parent->sceneObject());
  SceneObject* leaf = SceneObject::Create("Leaf", mid->sceneObject());
  BaseEventData data(eventSystem);
  EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(leaf, data, ExecuteEvents::submitHandler), mid->sceneObject());
  EXPECT_EQ(Join(log), "M:Submit");
  EXPECT_EQ(ExecuteEvents::GetEventHandler<ISubmitHandler>(leaf), mid->sceneObject());
  mid->SetEnabled(false);
  EXPECT_EQ(ExecuteEvents::GetEventHandler<ISubmitHandler>(leaf), parent->sceneObject());
  EXPECT_EQ(ExecuteEvents::GetEventHandler<ISubmitHandler>(nullptr), nullptr);
}

}  // namespace
