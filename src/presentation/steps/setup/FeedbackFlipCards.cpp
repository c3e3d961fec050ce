/*
 * Plays the turn sound once, then sets one shared rotation on all the cards each update until the
 * half turn is complete. The cards are held as references that are tested at each use, so one that
 * is gone is skipped and the others carry on.
 */
#include "presentation/steps/setup/FeedbackFlipCards.h"

#include <algorithm>

#include "engine/math/Quat.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "presentation/steps/audio/FeedbackAudio.h"

namespace Vesko::Feedback {

FeedbackFlipCards::FeedbackFlipCards(const std::vector<Engine::Transform*>& cardTransforms, float duration)
    : m_Duration(duration) {
  m_Cards.reserve(cardTransforms.size());
  for (Engine::Transform* card : cardTransforms) m_Cards.emplace_back(card);
}

void FeedbackFlipCards::OnStart() { FeedbackAudio(kCardsTurnSound).OnStart(); }

void FeedbackFlipCards::OnUpdate() {
  if (m_Finished) return;
  // A duration of 0 or less shows the full turn on the first update. Time is added only after
  // drawing, so the final rotation is applied before the step finishes.
  const float t = m_Duration > 0.0f ? std::clamp(m_Elapsed / m_Duration, 0.0f, 1.0f) : 1.0f;
  const Engine::Quaternion turned = Engine::Quat::Euler(0.0f, 180.0f, 0.0f);
  const Engine::Quaternion rotation = Engine::Quat::Lerp(Engine::Quat::Identity(), turned, t);
  for (const auto& card : m_Cards)
    if (Engine::Transform* transform = card.get()) transform->SetLocalRotation(rotation);
  if (t >= 1.0f)
    m_Finished = true;
  else
    m_Elapsed += Engine::Time::deltaTime();
}

}  // namespace Vesko::Feedback
