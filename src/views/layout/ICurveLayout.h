#pragma once
// A layout that lays its slots (UI rectangles) along a curve, as the
// request strip, the avatar frames' card fans and the other card rows see
// it; slots are spaced by a signed spacing (negative: overlapping). The curve layout's own work
// fills it in; views hold it by a weak handle (Engine::Ref<ICurveLayout>),
// so the implementation is a scene component.

namespace Engine {
class Transform;
}
namespace Engine::UI {
class RectTransform;
}

namespace Vesko::View {

class ICurveLayout {
public:
  virtual ~ICurveLayout() = default;

  // The transform the slots are children of.
  virtual Engine::Transform* LayoutTransform() const = 0;
  // Appends a slot at the end of the curve; removes one (unknown: nothing).
  virtual void AddNewTransform(Engine::UI::RectTransform* rect) = 0;
  virtual void RemoveTransform(Engine::UI::RectTransform* rect) = 0;
  // The slot at that index; null outside the slots.
  virtual Engine::UI::RectTransform* GetTransformAt(int index) const = 0;
  virtual float Spacing() const = 0;
  virtual void SetSpacing(float spacing) = 0;
  // The per-frame layout pass, run now (so new slots are placed at once).
  virtual void UpdateLayout() = 0;
};

}  // namespace Vesko::View
