#pragma once
// Plays a whole reenactment at once (a shown reenactment, an accusation's):
// built with the victim made anew and the suspect and weapon models of the
// ids, drawn with the matcap; the suspect and victim fade in and play
// their motions from the start to the end, the weapon fades in. The new
// models become the view's current ones at the start; the previous ones
// are destroyed only at the end.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/ParallelFeedback.h"

namespace Engine {
class Texture2D;
}
namespace Vesko::View {
class ReenactmentView;
class SuspectView;
class WeaponView;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class FeedbackReenactmentViewPlayFullReenactment : public ParallelFeedback {
public:
  FeedbackReenactmentViewPlayFullReenactment(View::ReenactmentView* reenactmentView, const std::string& suspectId,
                                             const std::string& weaponId,
                                             std::shared_ptr<Engine::Texture2D> matcapToApply);

  void OnStart() override;
  void OnEnd() override;

private:
  Engine::Ref<View::ReenactmentView> m_ReenactmentView;
  Engine::Ref<View::SuspectView> m_NextSuspect;
  Engine::Ref<View::WeaponView> m_NextWeapon;
  std::int32_t m_StateHash = 0;
  Engine::Ref<Engine::SceneObject> m_CurrentSuspectScenode;
  Engine::Ref<Engine::SceneObject> m_CurrentWeaponScenode;
};

}  // namespace Vesko::Feedback
