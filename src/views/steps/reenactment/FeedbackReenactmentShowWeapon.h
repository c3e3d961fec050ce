#pragma once
// Shows the weapon picked for a reenactment in the current suspect's hand:
// a weapon id, or changedWeapon (the pick was taken back: the weapon
// silhouette), makes a new weapon model that replaces the shown one (faded
// in when changedWeapon is set) and the weapon close-up camera is pointed
// at it; an empty id without changedWeapon keeps the current weapon. Either
// way the suspect previews the weapon's motion again, without fading in.
// The replaced weapon is destroyed at the end. Without a current suspect
// there is no preview.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/ParallelFeedback.h"

namespace Vesko::View {
class ReenactmentView;
}

namespace Vesko::Feedback {

class FeedbackReenactmentShowWeapon : public ParallelFeedback {
public:
  FeedbackReenactmentShowWeapon(View::ReenactmentView* reenactmentView, std::string weaponId, bool changedWeapon);

  void OnStart() override;
  void OnEnd() override;

private:
  Engine::Ref<View::ReenactmentView> m_ReenactmentView;
  std::string m_WeaponId;
  bool m_ChangedWeapon;
  Engine::Ref<Engine::SceneObject> m_CurrentWeaponScenode;
  Engine::Ref<Engine::SceneObject> m_NextWeaponScenode;
  bool m_Replaced = false;
};

}  // namespace Vesko::Feedback
