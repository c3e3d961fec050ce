/*
 * Moves several rects to one shared anchored position over a duration. OnStart records where each
 * begins, OnUpdate interpolates by elapsed time, and OnEnd sets the exact target.
 */
#include "views/virisheet/old/FeedbackMoveAnchoredPosition.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::View::ViriSheet {

FeedbackMoveAnchoredPosition::FeedbackMoveAnchoredPosition(std::vector<Engine::UI::RectTransform*> rects,
                                                           const Engine::Vector2& target, float duration)
    : m_Target(target), m_Duration(duration) {
  for (Engine::UI::RectTransform* rect : rects) m_Rects.emplace_back(rect);
}

void FeedbackMoveAnchoredPosition::OnStart() {
  m_Elapsed = 0.0f;
  m_Start.clear();
  // A missing rect still gets an entry, so m_Start and m_Rects keep matching indexes.
  for (const auto& rect : m_Rects) m_Start.push_back(rect ? rect->anchoredPosition() : Engine::Vector2(0.0f));
}

void FeedbackMoveAnchoredPosition::OnUpdate() {
  m_Elapsed += Engine::Time::deltaTime();
  // A duration of 0 or less goes straight to the target and avoids the division.
  _Apply(m_Duration > 0.0f ? std::clamp(m_Elapsed / m_Duration, 0.0f, 1.0f) : 1.0f);
}

void FeedbackMoveAnchoredPosition::OnEnd() { _Apply(1.0f); }

void FeedbackMoveAnchoredPosition::_Apply(float progress) {
  for (std::size_t i = 0; i < m_Rects.size() && i < m_Start.size(); ++i)
    if (Engine::UI::RectTransform* rect = m_Rects[i].get())
      rect->SetAnchoredPosition(m_Start[i] + (m_Target - m_Start[i]) * progress);
}

}  // namespace Vesko::View::ViriSheet
