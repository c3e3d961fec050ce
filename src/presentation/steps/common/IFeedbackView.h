#pragma once
// What the view steps ask of an in-game view. The view base (a scene
// component of the views layer, above this one) implements it, so steps
// hold a view through a weak handle (Engine::Ref<IFeedbackView>) that reads
// null once the view's component is destroyed.

#include "engine/math/MathTypes.h"

namespace Vesko::Feedback::Common {

class IFeedbackView {
public:
  virtual ~IFeedbackView() = default;

  // Shows or hides the view (through its active-state slot).
  virtual void SetVisible(bool visible) = 0;
  virtual void SetInteractable(bool interactable) = 0;
  // Hides the view, makes it not interactable and drops its context.
  virtual void Cleanup() = 0;
  // The view's rect transform: anchored position, local scale, local rotation.
  virtual void SetPosition(const Engine::Vector2& anchoredPos) = 0;
  virtual void SetScale(const Engine::Vector3& scale) = 0;
  virtual void SetRotation(const Engine::Quaternion& rotation) = 0;
  // The view factory's disposal: clean-up, then the view's scene object is
  // destroyed.
  virtual void Dispose() = 0;
};

}  // namespace Vesko::Feedback::Common
