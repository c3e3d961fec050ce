/*
 * Fills the base class's transform, start and target lists from the cards still present, then lets
 * the base run the motion.
 */
#include "presentation/steps/setup/FeedbackTranslateCards.h"

#include "engine/scene/Transform.h"

namespace Vesko::Feedback {

FeedbackTranslateCards::FeedbackTranslateCards(const std::vector<Engine::Transform*>& cardTransforms,
                                               const Engine::Vector3& offset, float duration, EEasing easing)
    : m_Cards(cardTransforms.begin(), cardTransforms.end()), m_Offset(offset) {
  m_ProgressionFunc = FeedbackUtils::GetEasingFunction(easing);
  m_Duration = duration > 0.0f ? duration : 0.0f;
  // Written as not greater than zero, so that a zero, negative or NaN duration counts as finished
  // from the beginning.
  m_Finished = !(duration > 0.0f);
  m_Coordinates = Common::ECoordinates::World;
}

void FeedbackTranslateCards::OnStart() {
  m_Transforms.clear();
  m_FromPos.clear();
  m_ToPos.clear();
  for (const auto& card : m_Cards) {
    Engine::Transform* transform = card.get();
    if (!transform) continue;
    m_Transforms.emplace_back(transform);
    m_FromPos.push_back(transform->position());
    m_ToPos.push_back(transform->position() + m_Offset);
  }
  // Runs last because the lists have to be filled by then; skipping a missing card before the
  // pushes keeps them parallel.
  FeedbackTranslateMultiple::OnStart();
}

}  // namespace Vesko::Feedback
