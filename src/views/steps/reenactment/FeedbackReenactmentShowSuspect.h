#pragma once
// Shows the suspect picked for a reenactment (or the grey silhouette while
// none is picked) with the weapon (or the weapon silhouette) in its hand:
// the shown models are hidden, the new ones fade in (the weapon from the
// settings' fade-in start) and the suspect previews the weapon's motion
// (the silhouette the stab), and the close-up cameras are pointed at them.
// The new models become the view's current ones at the start; the old ones
// are destroyed only at the end, so both exist while the new fade in.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/ParallelFeedback.h"

namespace Vesko::View {
class ReenactmentView;
}

namespace Vesko::Feedback {

class FeedbackReenactmentShowSuspect : public ParallelFeedback {
public:
  FeedbackReenactmentShowSuspect(View::ReenactmentView* reenactmentView, std::string suspectId, std::string weaponId);

  void OnStart() override;
  void OnEnd() override;

private:
  Engine::Ref<View::ReenactmentView> m_ReenactmentView;
  std::string m_SuspectId;
  std::string m_WeaponId;
  Engine::Ref<Engine::SceneObject> m_CurrentSuspectScenode;
  Engine::Ref<Engine::SceneObject> m_CurrentWeaponScenode;
  Engine::Ref<Engine::SceneObject> m_NextSuspectScenode;
  Engine::Ref<Engine::SceneObject> m_NextWeaponScenode;
};

}  // namespace Vesko::Feedback
