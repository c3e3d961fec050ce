#pragma once
// A weapon model of a reenactment (or the weapon silhouette): shown or
// hidden, faded by an alpha in one of two ways, with the target its
// close-up camera looks at. The reenactment view creates them. Header only.

#include "presentation/settings/EWeaponFade.h"
#include "views/board/reenactment/IMatCapChangeableModel.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Vesko::View {

class WeaponView : public IMatCapChangeableModel {
public:
  using EFade = Feedback::Settings::EWeaponFade;

  virtual void SetActive(bool active) = 0;
  // 0 gone, 1 shown; mode: how the fade sweeps over the model.
  virtual void SetAlpha(float alpha, EFade mode) = 0;
  virtual float GetAlpha() const = 0;
  virtual Engine::Transform* LookAtTarget() const = 0;
  virtual Engine::SceneObject* GetSceneObject() const = 0;
};

}  // namespace Vesko::View
