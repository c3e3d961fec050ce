/*
 * Gives UI event tests a running event system whose input and hits the test decides. A test sets
 * fields on the scripted input and calls Frame(), which steps the frame loop, where the input
 * module reads them, and then clears the one-frame flags. Raycasters report what lies under the
 * pointer, and recorders write the events they get to a log that Join() turns into one string to
 * compare. The fixture and the module share the same input object, so a change made by the test is
 * seen at the next step.
 */
#pragma once
// Helpers for UI event tests: scripted input, a raycaster over plain screen
// rectangles, and a component that records the events it gets.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/BaseInput.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/StandaloneInputModule.h"

namespace UITesting {

// Input set by the test; "down" and "up" flags last one frame (cleared by
// EndFrame, which Frame() calls after the frame ran).
class ScriptedInput : public Engine::UI::BaseInput {
public:
  // Position, held buttons, touches, axes and held keys last until the test changes them;
  // EndFrame() leaves them alone.
  Engine::Vector2 mouse{0.0f};
  Engine::Vector2 scroll{0.0f};
  bool held[3] = {false, false, false};
  bool down[3] = {false, false, false};
  bool up[3] = {false, false, false};
  std::vector<Engine::UI::Touch> touches;
  std::map<std::string, float> axes;
  std::map<std::string, bool> buttonsDown;

  // Text input: what is typed this frame, the IME's composition, keys.
  std::string typed;
  std::string composition;
  int compositionCursor = 0;
  std::set<Engine::KeyCode> keysHeld;
  std::set<Engine::KeyCode> keysDown;
  std::string clip;
  bool textInputOn = false;
  Engine::Rect textInputRect;

  // Sets the lasting and the one-frame state together: down reads true for one frame, held until
  // Release(). Calling both before the same Frame() gives down and up at once with held false. The
  // button number indexes arrays of three, so it must be 0 to 2.
  void Press(int b = 0) { held[b] = true; down[b] = true; }
  void Release(int b = 0) { held[b] = false; up[b] = true; }
  void KeyDown(Engine::KeyCode k) { keysHeld.insert(k); keysDown.insert(k); }
  // Leaves keysDown as it is, so a key pressed and released before one frame still reads as down
  // in that frame.
  void KeyUp(Engine::KeyCode k) { keysHeld.erase(k); }
  void EndFrame() {
    for (int i = 0; i < 3; ++i) down[i] = up[i] = false;
    scroll = Engine::Vector2(0.0f);
    buttonsDown.clear();
    typed.clear();
    keysDown.clear();
  }

  Engine::Vector2 mousePosition() const override { return mouse; }
  Engine::Vector2 mouseScrollDelta() const override { return scroll; }
  bool GetMouseButton(int b) const override { return held[b]; }
  bool GetMouseButtonDown(int b) const override { return down[b]; }
  bool GetMouseButtonUp(int b) const override { return up[b]; }
  bool touchSupported() const override { return true; }
  int touchCount() const override { return static_cast<int>(touches.size()); }
  // The index must lie in 0 to touchCount() - 1.
  Engine::UI::Touch GetTouch(int i) const override { return touches[static_cast<std::size_t>(i)]; }
  // A name the test has not set reads as 0, an axis at rest. The view is copied into a string
  // because the map is keyed by string.
  float GetAxisRaw(std::string_view name) const override {
    auto it = axes.find(std::string(name));
    return it == axes.end() ? 0.0f : it->second;
  }
  bool GetButtonDown(std::string_view name) const override {
    auto it = buttonsDown.find(std::string(name));
    return it != buttonsDown.end() && it->second;
  }
  std::string inputString() const override { return typed; }
  std::string compositionString() const override { return composition; }
  int compositionCursorPos() const override { return compositionCursor; }
  bool GetKey(Engine::KeyCode k) const override { return keysHeld.count(k) > 0; }
  bool GetKeyDown(Engine::KeyCode k) const override { return keysDown.count(k) > 0; }
  // Keeps the request for a test to check. StopTextInput() leaves the rectangle in place, so
  // textInputOn tells whether it still applies.
  void StartTextInput(const Engine::Rect& r) override {
    textInputOn = true;
    textInputRect = r;
  }
  void StopTextInput() override { textInputOn = false; }
  std::string clipboard() const override { return clip; }
  void SetClipboard(const std::string& text) override { clip = text; }
};

// Hits every registered object whose screen rectangle holds the pointer,
// higher depth first.
class RectRaycaster : public Engine::Cloneable<RectRaycaster, Engine::UI::BaseRaycaster> {
public:
  struct Target {
    Engine::Ref<Engine::SceneObject> object;
    Engine::Rect screenRect;
    int depth = 0;
  };
  std::vector<Target> targets;
  // Ranks this raycaster against others, while depth ranks the targets within it.
  int sortOrder = 0;

  void Add(Engine::SceneObject* o, Engine::Rect r, int depth) { targets.push_back({o, r, depth}); }

  void Raycast(const Engine::UI::PointerEventData& data, std::vector<Engine::UI::RaycastResult>& out) override {
    std::vector<Engine::UI::RaycastResult> hits;
    for (const Target& t : targets) {
      Engine::SceneObject* o = t.object.get();
      // Targets stay in the list when their object is gone or inactive, so both cases are passed
      // over here at each raycast.
      if (o == nullptr || !o->activeInHierarchy() || !t.screenRect.Contains(data.position)) continue;
      Engine::UI::RaycastResult r;
      r.gameObject = o;
      r.module = this;
      r.depth = t.depth;
      r.sortingOrder = sortOrder;
      r.screenPosition = data.position;
      hits.push_back(r);
    }
    // Stable, so targets of equal depth keep the order in which they were added.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.depth > b.depth; });
    for (std::size_t i = 0; i < hits.size(); ++i) {
      // The list may already hold hits from other raycasters, so the index goes on from its size:
      // with two there, the first hit added here gets 2.
      hits[i].index = static_cast<float>(out.size());
      out.push_back(hits[i]);
    }
  }
  Engine::Camera* eventCamera() const override { return nullptr; }
  int sortOrderPriority() const override { return sortOrder; }
};

// Appends "<label>:<Event>" for every event it handles to a shared log.
class EventRecorder : public Engine::Cloneable<EventRecorder>,
                      public Engine::UI::IPointerEnterHandler,
                      public Engine::UI::IPointerExitHandler,
                      public Engine::UI::IPointerDownHandler,
                      public Engine::UI::IPointerUpHandler,
                      public Engine::UI::IPointerClickHandler,
                      public Engine::UI::IInitializePotentialDragHandler,
                      public Engine::UI::IBeginDragHandler,
                      public Engine::UI::IDragHandler,
                      public Engine::UI::IEndDragHandler,
                      public Engine::UI::IDropHandler,
                      public Engine::UI::IScrollHandler,
                      public Engine::UI::ISelectHandler,
                      public Engine::UI::IDeselectHandler,
                      public Engine::UI::IMoveHandler,
                      public Engine::UI::ISubmitHandler,
                      public Engine::UI::ICancelHandler {
public:
  std::string label;
  // Not owned, and must stay alive while events can arrive. With null nothing is logged, but
  // fields such as lastClickCount still change.
  std::vector<std::string>* log = nullptr;
  int lastClickCount = 0;
  Engine::UI::InputButton lastButton = Engine::UI::InputButton::Left;
  // Sums the steps of the drag events and is not reset when a new drag begins.
  Engine::Vector2 dragDelta{0.0f};
  Engine::UI::MoveDirection lastMove = Engine::UI::MoveDirection::None;
  bool selectOnDown = false;

  void OnPointerEnter(Engine::UI::PointerEventData&) override { Add("Enter"); }
  void OnPointerExit(Engine::UI::PointerEventData&) override { Add("Exit"); }
  void OnPointerDown(Engine::UI::PointerEventData& e) override {
    Add("Down");
    // Comes after the logging, so a Select or Deselect caused by the press is listed after its
    // Down.
    if (selectOnDown) e.SetSelectedObject(sceneObject());
  }
  void OnPointerUp(Engine::UI::PointerEventData&) override { Add("Up"); }
  void OnPointerClick(Engine::UI::PointerEventData& e) override {
    lastClickCount = e.clickCount;
    lastButton = e.button;
    Add("Click");
  }
  void OnInitializePotentialDrag(Engine::UI::PointerEventData&) override { Add("InitDrag"); }
  void OnBeginDrag(Engine::UI::PointerEventData&) override { Add("BeginDrag"); }
  void OnDrag(Engine::UI::PointerEventData& e) override {
    dragDelta += e.delta;
    Add("Drag");
  }
  void OnEndDrag(Engine::UI::PointerEventData&) override { Add("EndDrag"); }
  void OnDrop(Engine::UI::PointerEventData&) override { Add("Drop"); }
  void OnScroll(Engine::UI::PointerEventData&) override { Add("Scroll"); }
  void OnSelect(Engine::UI::BaseEventData&) override { Add("Select"); }
  void OnDeselect(Engine::UI::BaseEventData&) override { Add("Deselect"); }
  void OnMove(Engine::UI::AxisEventData& e) override {
    lastMove = e.moveDir;
    Add("Move");
  }
  void OnSubmit(Engine::UI::BaseEventData&) override { Add("Submit"); }
  void OnCancel(Engine::UI::BaseEventData&) override { Add("Cancel"); }

private:
  void Add(const char* what) {
    if (log) log->push_back(label + ":" + what);
  }
};

// An empty list gives an empty string, which is how tests check that no event came.
inline std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) {
    if (!s.empty()) s += ' ';
    s += x;
  }
  return s;
}

// An event system with a standalone module reading a ScriptedInput.
class EventTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Reset here as well as in TearDown(), so the fixture does not depend on what a test outside
    // it left in the loop or the registry.
    Engine::FrameLoop::ResetForTests();
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
    Engine::Screen::SetHeadlessSize(400, 300);
    input = std::make_shared<ScriptedInput>();
    Engine::SceneObject* es = Engine::SceneObject::Create("EventSystem");
    eventSystem = es->AddComponent<Engine::UI::EventSystem>();
    module = es->AddComponent<Engine::UI::StandaloneInputModule>();
    // The module gets the same shared object that the fixture keeps, so the fields a test sets are
    // the ones the module reads.
    module->SetInputOverride(input);
    module->SetForceModuleActive(true);
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
  }

  // A screen-space overlay canvas covering the 400 x 300 screen, with a
  // raycaster.
  static Engine::UI::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name);
    auto* canvas = o->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // Makes the images on this canvas reachable by the pointer; with it disabled they are still
    // drawn but take no hits.
    o->AddComponent<Engine::UI::GraphicRaycaster>();
    return canvas;
  }

  // An image at (x, y) (its lower-left corner, in screen pixels from the
  // canvas's lower-left corner) of that size.
  static Engine::UI::Image* MakeImage(const std::string& name, Engine::SceneObject* parent, Engine::Rect r,
                                      Engine::Color color = Engine::Color::white()) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name, parent);
    auto* rect = o->AddComponent<Engine::UI::RectTransform>();
    // With both anchors and the pivot at the lower left, the size delta is the full size and the
    // anchored position is the corner: Rect(50, 50, 200, 100) spans x 50 to 250 and y 50 to 150.
    // Anchors refer to the parent, so under a nested parent the offset counts from that parent's
    // corner.
    rect->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(0.0f));
    rect->SetPivot(Engine::Vector2(0.0f));
    rect->SetSizeDelta(r.size());
    rect->SetAnchoredPosition(r.position());
    auto* image = o->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    return image;
  }

  // A left click at a screen point: after a pause long enough not to make
  // it a double click, the pointer moves there, presses and releases.
  void Click(Engine::Vector2 at) {
    // Runs with the pointer still at its old place. The move, the press and the release then take
    // a frame each, so the pointer has arrived before the button goes down. A whole click lasts
    // 0.5 + 3 * 0.05 = 0.65 s.
    Frame(0.5f);
    input->mouse = at;
    Frame();
    input->Press();
    Frame();
    input->Release();
    Frame();
  }

  // One frame; the one-frame input flags are cleared after it.
  void Frame(float dt = 0.05f) {
    // The step must come before the clearing: the other way round the module would miss each
    // press, and without the clearing one press would read as new on every frame.
    Engine::FrameLoop::Step(dt);
    input->EndFrame();
  }

  std::shared_ptr<ScriptedInput> input;
  Engine::UI::EventSystem* eventSystem = nullptr;
  Engine::UI::StandaloneInputModule* module = nullptr;
};

}  // namespace UITesting
