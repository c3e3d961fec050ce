#pragma once
// The static helper U's operations on scene objects and the interface:
// facing tests, pixel snapping, child search and destruction, scroll
// snapping, scaling about a pivot, graphic colours, overlay camera stacks
// and bulk creation of instances. They keep no state.

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/utils/ERenderOrder.h"

namespace Engine {
class Camera;
}  // namespace Engine
namespace Engine::UI {
class Canvas;
class Graphic;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Vesko::U {

// The object faces the viewer: its forward axis points away from the eye.
// The eye looks along world forward, or, for a canvas drawn by a camera in
// screen space, from that camera towards the object.
bool IsTransformFacingForward(const Engine::Transform& transform, const Engine::UI::Canvas* canvas);

// floor(value / scale) * scale: down to the multiple at or below. A scale
// of zero (or not finite) leaves the value as it is.
float AdjustValueToPixelCoordinate(float value, float scaleCompensation);
Engine::Vector2 AdjustWorldPointToPixelCoordinate(const Engine::Vector2& point, float scaleCompensation);

// The first descendant with exactly that name, depth first: a child's own
// children are searched before its next sibling. Null when none.
Engine::Transform* SearchForChild(const Engine::Transform* transform, std::string_view name);

// Scrolls so that target sits where the content's origin is: every
// canvas's pending layout is rebuilt first, then the content's anchored
// position becomes its position minus the target's, both in the scroll
// view's space.
void SnapTo(const Engine::UI::ScrollRect& scrollView, Engine::UI::RectTransform& contentPanel,
            const Engine::UI::RectTransform& target);

// Local position = pivot + factors * (position - pivot); local scale =
// factors * scale (component-wise).
void ScaleAroundRelative(Engine::Transform& transform, const Engine::Vector3& pivot, const Engine::Vector3& scaleFactors);

void SetAlpha(Engine::UI::Graphic& graphic, float alpha);
// The colour's red, green and blue with the graphic's own alpha.
void SetRGB(Engine::UI::Graphic& graphic, const Engine::Color& color);

// Every child object, at the end of the frame.
void DestroyChildren(Engine::Transform& transform);
// Every child object now, from the last to the first.
void DestroyChildrenImmediately(Engine::Transform& transform);

// Their transforms in the same order (null for a null entry).
template <class T>
std::vector<Engine::Transform*> ToTransformArray(const std::vector<T*>& items) {
  static_assert(std::is_base_of_v<Engine::Component, T> || std::is_same_v<Engine::SceneObject, T>,
                "ToTransformArray takes components or scene objects");
  std::vector<Engine::Transform*> result;
  result.reserve(items.size());
  for (T* item : items) result.push_back(item ? item->transform() : nullptr);
  return result;
}

// Inserts the overlay camera into the base camera's stack: first, last,
// just before or just after the camera whose object has the identifier as
// its name. Nothing when it is already there. A name that no camera of the
// stack has puts the camera last for RenderBefore and first for RenderAfter,
// with a warning.
void AddOverlayCameraToBaseCamera(Engine::Camera& baseCamera, Engine::Camera& overlayCamera, ERenderOrder renderOrder,
                                  std::string_view identifier = {});
// The first entry that is the overlay camera; nothing when absent.
void RemoveOverlayCameraFromBaseCamera(Engine::Camera& baseCamera, Engine::Camera& overlayCamera);

namespace Detail {
template <class T>
T* SlotGet(T* slot) {
  return slot;
}
template <class T>
T* SlotGet(const Engine::Ref<T>& slot) {
  return slot.get();
}
}  // namespace Detail

// Makes instances hold count new copies of the template under container
// (local poses kept), unless it already holds count and force is off. The
// scene objects of the old entries are destroyed at the end of the frame.
// Slots are T* or Ref<T>. A missing template or a negative count is logged
// and changes nothing.
template <class T, class Slot>
void CreateInstances(int count, std::vector<Slot>& instances, const T* templ, Engine::Transform* container,
                     bool force = false) {
  static_assert(std::is_base_of_v<Engine::Component, T>, "CreateInstances copies a component's object");
  if (static_cast<int>(instances.size()) == count && !force) return;
  if (templ == nullptr || count < 0) {
    Engine::Log::Error("U.CreateInstances: no template to copy, or a negative count");
    return;
  }
  for (const Slot& slot : instances)
    if (T* existing = Detail::SlotGet(slot)) Engine::Object::Destroy(existing->sceneObject());
  instances.assign(static_cast<std::size_t>(count), Slot{});
  Engine::SceneObject* parent = container ? container->sceneObject() : nullptr;
  for (int i = 0; i < count; ++i) instances[static_cast<std::size_t>(i)] = Engine::Instantiate(templ, parent, false);
}

}  // namespace Vesko::U
