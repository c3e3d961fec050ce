#pragma once
// A suspect model of a reenactment (or the grey silhouette shown while no
// suspect is chosen): shown or hidden, animated through its animator's
// states and motion parameters, with the locators the cameras and the
// weapon use. The reenactment view creates them. Header only.

#include "views/board/reenactment/IMatCapChangeableModel.h"

namespace Engine {
class IAnimator;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Vesko::View {

class SuspectView : public IMatCapChangeableModel {
public:
  virtual void SetActive(bool active) = 0;
  // Null when the model has none.
  virtual Engine::IAnimator* GetAnimator() const = 0;
  // What the suspect close-up camera looks at.
  virtual Engine::Transform* TargetLocator() const = 0;
  // Where the weapon hangs in the suspect's hand.
  virtual Engine::Transform* WeaponLocator() const = 0;
  // Where the weapon close-up camera sits when the weapon has no orbit.
  virtual Engine::Transform* WeaponCameraLocator() const = 0;
  // The model's scene object, destroyed when the model is replaced.
  virtual Engine::SceneObject* GetSceneObject() const = 0;
};

}  // namespace Vesko::View
