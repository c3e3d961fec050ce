#pragma once
// Fades a reenactment weapon's alpha from one value to another with the
// weapon fade-in settings (duration, easing, mode) when it grows, else the
// fade-out ones: set to from at the start, eased each update until the
// eased progress reaches 1, set to to at the end. A weapon that is gone
// makes the step finish at its first update.

#include <memory>

#include "engine/scene/Ref.h"
#include "game/feedback/FeedbackUtils.h"
#include "game/feedback/IFeedback.h"
#include "presentation/settings/EWeaponFade.h"

namespace Vesko::Feedback::Settings {
class ReenactmentFeedbackSettings;
}
namespace Vesko::View {
class WeaponView;
}

namespace Vesko::Feedback {

class FeedbackReenactmentFadeWeapon : public IFeedback {
public:
  FeedbackReenactmentFadeWeapon(View::WeaponView* weaponView, float from, float to);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }

  float From() const { return m_From; }
  float To() const { return m_To; }

private:
  std::shared_ptr<const Settings::ReenactmentFeedbackSettings> m_FeedbackSettings;
  Engine::Ref<View::WeaponView> m_WeaponView;
  float m_From;
  float m_To;
  FeedbackUtils::EasingFunction m_ProgressionFunc;
  Settings::EWeaponFade m_Mode;
  float m_Time = 0.0f;
  float m_Duration;
  bool m_Finished = false;
};

}  // namespace Vesko::Feedback
