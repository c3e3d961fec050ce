#pragma once
// What a component is to the canvas drawer (a canvas, a group, a mask, a
// graphic...), found once per concrete class: the drawer walks every
// component of every canvas each frame, and a failed dynamic_cast compares
// type names all along the class hierarchy.

#include <cstdint>

namespace Engine {
class Component;
}

namespace Engine::UI {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class MaskableGraphic;
class RectMask2D;

enum UIComponentKind : std::uint8_t {
  kUICanvas = 1u << 0,
  kUICanvasGroup = 1u << 1,
  kUIRectMask2D = 1u << 2,
  kUIMask = 1u << 3,
  kUIGraphic = 1u << 4,
  kUIMaskableGraphic = 1u << 5,
};

// The kinds (bits of UIComponentKind) of the component's concrete class;
// 0 for nullptr.
std::uint8_t UIComponentKindsOf(const Component* component);

// The component as T when its class is one (nullptr otherwise), without a
// dynamic_cast once its class has been seen.
template <class T>
T* UIComponentAs(Component* component);
template <>
Canvas* UIComponentAs<Canvas>(Component* component);
template <>
CanvasGroup* UIComponentAs<CanvasGroup>(Component* component);
template <>
RectMask2D* UIComponentAs<RectMask2D>(Component* component);
template <>
Mask* UIComponentAs<Mask>(Component* component);
template <>
Graphic* UIComponentAs<Graphic>(Component* component);
template <>
MaskableGraphic* UIComponentAs<MaskableGraphic>(Component* component);

}  // namespace Engine::UI
