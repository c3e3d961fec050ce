/*
 * Shrinks the card's starting offset to zero as its time runs.
 */
#include "presentation/steps/common/FeedbackViriCardMoveToLeft.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::Feedback {

FeedbackViriCardMoveToLeft::FeedbackViriCardMoveToLeft(Engine::UI::RectTransform* toMove,
                                                       Engine::UI::RectTransform* leftTarget, float duration)
    : m_ToMove(toMove), m_LeftTarget(leftTarget), m_Duration(duration) {}

void FeedbackViriCardMoveToLeft::OnStart() {
  // Taken at the start, not at construction, so a move made in between counts.
  if (Engine::UI::RectTransform* card = m_ToMove.get()) m_From = card->anchoredPosition();
}

void FeedbackViriCardMoveToLeft::OnUpdate() {
  // Time is added before the card check, so the step still finishes when the card is gone.
  m_Elapsed += Engine::Time::deltaTime();
  Engine::UI::RectTransform* card = m_ToMove.get();
  if (card == nullptr) return;
  const float t = m_Duration > 0.0f ? std::clamp(m_Elapsed / m_Duration, 0.0f, 1.0f) : 1.0f;
  // An offset of 200 becomes 150 at t = 0.25.
  card->SetAnchoredPosition({m_From.x * (1.0f - t), m_From.y * (1.0f - t)});
}

void FeedbackViriCardMoveToLeft::OnEnd() {
  if (Engine::UI::RectTransform* card = m_ToMove.get()) card->SetAnchoredPosition({0.0f, 0.0f});
}

// A duration of 0 is finished before any update; OnEnd then places the card.
bool FeedbackViriCardMoveToLeft::IsFinished() { return m_Elapsed >= m_Duration; }

}  // namespace Vesko::Feedback
