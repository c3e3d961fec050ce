#pragma once
// What a component is to the canvas drawer (a canvas, a group, a mask, a
// graphic...), found once per concrete class: the drawer walks every
// component of every canvas each frame, and a failed dynamic_cast compares
// type names all along the class hierarchy.

#include <cstdint>

namespace Engine {
class Component;
class Transform;
}

namespace Engine::UI {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class MaskableGraphic;
class ICanvasRaycastFilter;
class RectMask2D;
class RectTransform;

enum UIComponentKind : std::uint8_t {
  kUICanvas = 1u << 0,
  kUICanvasGroup = 1u << 1,
  kUIRectMask2D = 1u << 2,
  kUIMask = 1u << 3,
  kUIGraphic = 1u << 4,
  kUIMaskableGraphic = 1u << 5,
  kUIRaycastFilter = 1u << 6,
};

// The kinds (bits of UIComponentKind) of the component's concrete class;
// 0 for nullptr.
std::uint8_t UIComponentKindsOf(const Component* component);

template <class T>
struct UIComponentKindFor;
template <> struct UIComponentKindFor<Canvas> { static constexpr std::uint8_t value = kUICanvas; };
template <> struct UIComponentKindFor<CanvasGroup> { static constexpr std::uint8_t value = kUICanvasGroup; };
template <> struct UIComponentKindFor<RectMask2D> { static constexpr std::uint8_t value = kUIRectMask2D; };
template <> struct UIComponentKindFor<Mask> { static constexpr std::uint8_t value = kUIMask; };
template <> struct UIComponentKindFor<Graphic> { static constexpr std::uint8_t value = kUIGraphic; };
template <> struct UIComponentKindFor<MaskableGraphic> { static constexpr std::uint8_t value = kUIMaskableGraphic; };

// The component as T when its class is one (nullptr otherwise), without a
// dynamic_cast once its class has been seen. T's header must be included.
template <class T>
T* UIComponentAs(Component* component) {
  return (UIComponentKindsOf(component) & UIComponentKindFor<T>::value) != 0 ? static_cast<T*>(component) : nullptr;
}

// The component's raycast filter side, cast only for the classes that have one.
ICanvasRaycastFilter* UIRaycastFilterOf(Component* component);

// The transform as a rect transform (nullptr when it is another kind): the
// exact class is one comparison, where a failed dynamic_cast walks names.
RectTransform* UIRectTransformOf(Transform* transform);

}  // namespace Engine::UI
