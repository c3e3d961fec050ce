#pragma once
// Everything the event system knows about one pointer (the mouse's three
// buttons each have one, every touch has one): where it is, what it is over,
// what it pressed and drags, and the raycast hits of now and of the press.

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Engine::UI {

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// What a button did this frame.
enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

class PointerEventData : public BaseEventData {
public:
  explicit PointerEventData(EventSystem* eventSystem);

  // The object the pointer is over (the handler of enter/exit events).
  Ref<SceneObject> pointerEnter;
  // The object that got the press: the handler of the down event, or the
  // object a click would go to.
  SceneObject* pointerPress() const { return m_PointerPress.get(); }
  // Remembers the previous press target in lastPress when it changes.
  void SetPointerPress(SceneObject* object);
  SceneObject* lastPress() const { return m_LastPress.get(); }
  // The object under the pointer at the press, whether or not it handles it.
  Ref<SceneObject> rawPointerPress;
  // The object being dragged.
  Ref<SceneObject> pointerDrag;
  // The object that received the click.
  Ref<SceneObject> pointerClick;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The objects the pointer is inside of (enter sent, no exit yet).
  std::vector<Ref<SceneObject>> hovered;

  bool eligibleForClick = false;
  int pointerId = -1;
  Vector2 position{0.0f};
  Vector2 delta{0.0f};
  Vector2 pressPosition{0.0f};
  float clickTime = 0.0f;  // unscaled time of the last press
  int clickCount = 0;
  Vector2 scrollDelta{0.0f};
  bool useDragThreshold = true;
  bool dragging = false;
  InputButton button = InputButton::Left;

  bool IsPointerMoving() const;
  bool IsScrolling() const;
  // The camera of the raycaster of the current hit / of the press hit (null
  // for screen-space overlay canvases).
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;

  std::string ToString() const;

private:
  Ref<SceneObject> m_PointerPress;
  Ref<SceneObject> m_LastPress;
};

}  // namespace Engine::UI
