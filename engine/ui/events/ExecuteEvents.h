#pragma once
// Sending UI events to objects.
//
//   ExecuteEvents::Execute(target, data, ExecuteEvents::submitHandler);
//   SceneObject* handled = ExecuteEvents::ExecuteHierarchy(target, data, ExecuteEvents::pointerClickHandler);
//
// Execute calls every active and enabled component of the target that
// implements the handler interface, in component order; ExecuteHierarchy
// walks from the target up through its parents and stops at the first
// object that had a handler, returning it. A handler that throws is logged
// and the others still run.

#include <exception>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/AxisEventData.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI::ExecuteEvents {

template <class T>
using EventFunction = void (*)(T& handler, BaseEventData& eventData);

namespace Detail {
void ReportHandlerError(std::string_view handlerName, const char* what);
[[noreturn]] void ThrowWrongEventData(std::string_view expected);
bool ShouldSendTo(Component* component);
}  // namespace Detail

// The data as the handler's type; a mismatch throws (Execute logs it).
template <class T>
T& ValidateEventData(BaseEventData& data) {
  if (T* typed = dynamic_cast<T*>(&data)) return *typed;
  Detail::ThrowWrongEventData(BareTypeName(typeid(T)));
}

// The handlers on this object alone that would receive the event now.
template <class T>
std::vector<T*> GetEventList(SceneObject* target) {
  std::vector<T*> result;
  if (target == nullptr || target->IsDestroyed()) return result;
  for (Component* c : target->components()) {
    if (c->IsDestroyed()) continue;
    T* handler = dynamic_cast<T*>(c);
    if (handler != nullptr && Detail::ShouldSendTo(c)) result.push_back(handler);
  }
  return result;
}

template <class T>
bool CanHandleEvent(SceneObject* target) {
  return !GetEventList<T>(target).empty();
}

template <class T>
bool Execute(SceneObject* target, BaseEventData& eventData, EventFunction<T> functor) {
  std::vector<T*> handlers = GetEventList<T>(target);
  for (T* handler : handlers) {
    // An earlier handler may have destroyed or disabled this one.
    Component* component = dynamic_cast<Component*>(handler);
    if (component != nullptr && (component->IsDestroyed() || !Detail::ShouldSendTo(component))) continue;
    try {
      functor(*handler, eventData);
    } catch (const std::exception& e) {
      Detail::ReportHandlerError(BareTypeName(typeid(T)), e.what());
    }
  }
  return !handlers.empty();
}

// The object and its parents, nearest first.
std::vector<SceneObject*> GetEventChain(SceneObject* root);

template <class T>
SceneObject* ExecuteHierarchy(SceneObject* root, BaseEventData& eventData, EventFunction<T> functor) {
  for (SceneObject* object : GetEventChain(root)) {
    if (Execute<T>(object, eventData, functor)) return object;
  }
  return nullptr;
}

// The nearest object from root upwards that would handle T.
template <class T>
SceneObject* GetEventHandler(SceneObject* root) {
  for (SceneObject* object = root; object != nullptr; object = object->parent()) {
    if (CanHandleEvent<T>(object)) return object;
  }
  return nullptr;
}

// ---- The standard events ----------------------------------------------
inline constexpr EventFunction<IPointerEnterHandler> pointerEnterHandler =
    [](IPointerEnterHandler& h, BaseEventData& e) { h.OnPointerEnter(ValidateEventData<PointerEventData>(e)); };
inline constexpr EventFunction<IPointerExitHandler> pointerExitHandler =
    [](IPointerExitHandler& h, BaseEventData& e) { h.OnPointerExit(ValidateEventData<PointerEventData>(e)); };
inline constexpr EventFunction<IPointerMoveHandler> pointerMoveHandler =
    [](IPointerMoveHandler& h, BaseEventData& e) { h.OnPointerMove(ValidateEventData<PointerEventData>(e)); };
inline constexpr EventFunction<IPointerDownHandler> pointerDownHandler =
    [](IPointerDownHandler& h, BaseEventData& e) { h.OnPointerDown(ValidateEventData<PointerEventData>(e)); };
inline constexpr EventFunction<IPointerUpHandler> pointerUpHandler =
    [](IPointerUpHandler& h, BaseEventData& e) { h.OnPointerUp(ValidateEventData<PointerEventData>(e)); };
inline constexpr EventFunction<IPointerClickHandler> pointerClickHandler =
    [](IPointerClickHandler& h, BaseEventData& e) { h.OnPointerClick(ValidateEventData<PointerEventData>(e)); };
inline constexpr EventFunction<IInitializePotentialDragHandler> initializePotentialDrag =
    [](IInitializePotentialDragHandler& h, BaseEventData& e) {
      h.OnInitializePotentialDrag(ValidateEventData<PointerEventData>(e));
    };
inline constexpr EventFunction<IBeginDragHandler> beginDragHandler =
    [](IBeginDragHandler& h, BaseEventData& e) { h.OnBeginDrag(ValidateEventData<PointerEventData>(e)); };
inline constexpr EventFunction<IDragHandler> dragHandler =
    [](IDragHandler& h, BaseEventData& e) { h.OnDrag(ValidateEventData<PointerEventData>(e)); };
inline constexpr EventFunction<IEndDragHandler> endDragHandler =
    [](IEndDragHandler& h, BaseEventData& e) { h.OnEndDrag(ValidateEventData<PointerEventData>(e)); };
inline constexpr EventFunction<IDropHandler> dropHandler =
    [](IDropHandler& h, BaseEventData& e) { h.OnDrop(ValidateEventData<PointerEventData>(e)); };
inline constexpr EventFunction<IScrollHandler> scrollHandler =
    [](IScrollHandler& h, BaseEventData& e) { h.OnScroll(ValidateEventData<PointerEventData>(e)); };
inline constexpr EventFunction<IUpdateSelectedHandler> updateSelectedHandler =
    [](IUpdateSelectedHandler& h, BaseEventData& e) { h.OnUpdateSelected(e); };
inline constexpr EventFunction<ISelectHandler> selectHandler = [](ISelectHandler& h, BaseEventData& e) {
  h.OnSelect(e);
};
inline constexpr EventFunction<IDeselectHandler> deselectHandler = [](IDeselectHandler& h, BaseEventData& e) {
  h.OnDeselect(e);
};
inline constexpr EventFunction<IMoveHandler> moveHandler = [](IMoveHandler& h, BaseEventData& e) {
  h.OnMove(ValidateEventData<AxisEventData>(e));
};
inline constexpr EventFunction<ISubmitHandler> submitHandler = [](ISubmitHandler& h, BaseEventData& e) {
  h.OnSubmit(e);
};
inline constexpr EventFunction<ICancelHandler> cancelHandler = [](ICancelHandler& h, BaseEventData& e) {
  h.OnCancel(e);
};

}  // namespace Engine::UI::ExecuteEvents
