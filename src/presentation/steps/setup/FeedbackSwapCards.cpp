/*
 * Moves two cards to each other's places along opposite curves and exchanges their stacking order
 * on the way. Sibling indices are recorded at construction but positions at start, so a delayed
 * swap begins from where the cards then are. OnUpdate follows the curves, and OnEnd completes
 * whatever an early end left undone.
 */
#include "presentation/steps/setup/FeedbackSwapCards.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace Vesko::Feedback {

namespace {

// A quadratic Bezier curve: it starts at from, ends at to and is only pulled towards control. At t
// = 0.5 the weights are 0.25, 0.5 and 0.25.
Engine::Vector3 QuadraticPoint(const Engine::Vector3& from, const Engine::Vector3& control, const Engine::Vector3& to,
                               float t) {
  const float u = 1.0f - t;
  return from * (u * u) + control * (2.0f * u * t) + to * (t * t);
}

}  // namespace

FeedbackSwapCards::FeedbackSwapCards(const std::array<Engine::Transform*, 2>& pair, float duration,
                                     float horizontalOffset)
    : m_Pair{Engine::Ref<Engine::Transform>(pair[0]), Engine::Ref<Engine::Transform>(pair[1])},
      m_Duration(duration),
      m_HorizontalOffset(horizontalOffset) {
  for (int i = 0; i < 2; ++i)
    if (pair[i]) m_SiblingIndices[i] = pair[i]->GetSiblingIndex();
}

void FeedbackSwapCards::OnStart() {
  for (int i = 0; i < 2; ++i)
    if (Engine::Transform* card = m_Pair[i].get()) m_Start[i] = card->position();
  m_End = {m_Start[1], m_Start[0]};
  const Engine::Vector3 left(-1.0f, 0.0f, 0.0f);
  const Engine::Vector3 right(1.0f, 0.0f, 0.0f);
  // The control points push the cards apart. With cards at x = 0 and 4 and an offset of 1 they lie
  // at -1 and 5, so halfway the cards are at 0.5 and 3.5.
  m_Control = {m_Start[0] + left * m_HorizontalOffset, m_Start[1] + right * m_HorizontalOffset};
}

void FeedbackSwapCards::OnUpdate() {
  if (m_Finished) return;
  const float t = m_Duration > 0.0f ? std::clamp(m_Elapsed / m_Duration, 0.0f, 1.0f) : 1.0f;
  for (int i = 0; i < 2; ++i)
    if (Engine::Transform* card = m_Pair[i].get()) card->SetPosition(QuadraticPoint(m_Start[i], m_Control[i], m_End[i], t));
  // The flag limits this to one exchange, and the comparison still catches it when a long frame
  // jumps past the threshold.
  if (!m_Swapped && t >= kSwapStackingAt) _ExchangeStacking();
  if (t >= 1.0f)
    m_Finished = true;
  else
    m_Elapsed += Engine::Time::deltaTime();
}

void FeedbackSwapCards::OnEnd() {
  // After a normal finish the last update has already placed the cards, so they are not moved
  // again.
  if (m_Finished) return;
  for (int i = 0; i < 2; ++i)
    if (Engine::Transform* card = m_Pair[i].get()) card->SetPosition(m_End[i]);
  if (!m_Swapped) _ExchangeStacking();
  m_Finished = true;
}

void FeedbackSwapCards::_ExchangeStacking() {
  m_Swapped = true;
  // Uses the recorded indices because the first move can shift the other card. In the order A, X,
  // B, moving A to 2 gives X, B, A, and moving B to 0 gives B, X, A.
  if (Engine::Transform* card = m_Pair[0].get()) card->SetSiblingIndex(m_SiblingIndices[1]);
  if (Engine::Transform* card = m_Pair[1].get()) card->SetSiblingIndex(m_SiblingIndices[0]);
}

}  // namespace Vesko::Feedback
