/*
 * Glides the dice from where they lie to poses that show their upward faces to the dice camera.
 * OnStart records start and target poses in four parallel arrays, OnUpdate places the dice at the
 * eased time, and OnEnd completes a glide cut short. The controller is looked up anew for each
 * placement, and nothing is moved once it is gone.
 */
#include "presentation/steps/dice/FeedbackRollDiceViewPresentRollResult.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/runtime/Time.h"
#include "game/host/IDiceController.h"
#include "game/logic/ITimeProvider.h"

namespace Vesko::Feedback {

// Fast first, slow last: p = 0.5 gives 1 - 0.5^5 = 0.96875, and p = 1 gives exactly 1.
float FeedbackRollDiceViewPresentRollResult::Ease(float p) {
  const float clamped = std::clamp(p, 0.0f, 1.0f);
  return std::clamp(1.0f - std::pow(1.0f - clamped, 5.0f), 0.0f, 1.0f);
}

FeedbackRollDiceViewPresentRollResult::FeedbackRollDiceViewPresentRollResult(
    View::IDiceController* diceController, const Logic::ITimeProvider* timeProvider)
    : m_DiceController(diceController), m_TimeProvider(timeProvider) {}

void FeedbackRollDiceViewPresentRollResult::OnStart() {
  // Cleared before the controller check, so a restart without dice leaves nothing for _Place to
  // move.
  fromPos.clear();
  toPos.clear();
  fromRot.clear();
  toRot.clear();
  View::IDiceController* dice = m_DiceController.get();
  if (dice == nullptr) return;
  const Engine::Vector2 reference = dice->GetReferencePointerPos(false, false);
  const Engine::Camera* camera = dice->DiceCamera();
  for (int die = 0; die < dice->DieCount(); ++die) {
    fromPos.push_back(dice->GetDiePosition(die));
    fromRot.push_back(dice->GetDieRotation(die));
    toPos.push_back(dice->GetDiePositionForPointerPosition(die, reference, true));
    toRot.push_back(dice->GetFaceShowRotationForCamera(die, dice->GetDieFaceUpIndex(die), camera));
  }
}

void FeedbackRollDiceViewPresentRollResult::_Place(float q) {
  View::IDiceController* dice = m_DiceController.get();
  if (dice == nullptr) return;
  // Bounded by the recorded poses, not by DieCount(), so a die without a start pose is not
  // touched.
  for (std::size_t die = 0; die < fromPos.size(); ++die) {
    const int index = static_cast<int>(die);
    dice->FEEDBACK_SetDiePosition(index, fromPos[die] + (toPos[die] - fromPos[die]) * q);
    dice->FEEDBACK_SetDieRotation(index, Engine::Quat::Lerp(fromRot[die], toRot[die], q));
  }
}

void FeedbackRollDiceViewPresentRollResult::OnUpdate() {
  if (m_Finished) return;
  const float p = std::clamp(m_Time / m_Duration, 0.0f, 1.0f);
  // Placed before time is added, so the last update sets the full pose before m_Finished is
  // raised; OnEnd relies on that.
  _Place(Ease(p));
  if (p >= 1.0f) {
    m_Finished = true;
  } else {
    // Without the match clock the engine's frame time keeps the glide going.
    m_Time += m_TimeProvider ? m_TimeProvider->GetDeltaTime() : Engine::Time::deltaTime();
  }
}

void FeedbackRollDiceViewPresentRollResult::OnEnd() {
  // A skipped glide leaves the dice where a played one would.
  if (!m_Finished) _Place(1.0f);
}

}  // namespace Vesko::Feedback
