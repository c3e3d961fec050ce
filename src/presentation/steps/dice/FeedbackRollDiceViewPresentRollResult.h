#pragma once
// Shows a throw's result: the dice glide from where they came to rest into
// a row in front of the dice camera, each turning its rolled face towards
// it. The glide takes 0.75 s of the match's time (its time provider's frame
// delta, not the engine's), eased out with q = 1 - (1 - p)^5, so the dice
// have covered about 97 % of the way at half time; rotations blend linearly
// and are normalised. The update that reaches the end places the dice
// exactly on their targets; skipped, the end does.

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::Logic {
class ITimeProvider;
}
namespace Vesko::View {
class IDiceController;
}

namespace Vesko::Feedback {

class FeedbackRollDiceViewPresentRollResult : public IFeedback {
public:
  static constexpr float kDuration = 0.75f;

  // The eased share of the way at that share of the time (both clamped).
  static float Ease(float p);

  FeedbackRollDiceViewPresentRollResult(View::IDiceController* diceController, const Logic::ITimeProvider* timeProvider);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }

private:
  void _Place(float q);

  Engine::Ref<View::IDiceController> m_DiceController;
  const Logic::ITimeProvider* m_TimeProvider;
  float m_Duration = kDuration;
  float m_Time = 0.0f;
  bool m_Finished = false;
  std::vector<Engine::Vector3> fromPos;
  std::vector<Engine::Vector3> toPos;
  std::vector<Engine::Quaternion> fromRot;
  std::vector<Engine::Quaternion> toRot;
};

}  // namespace Vesko::Feedback
