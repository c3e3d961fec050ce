/*
 * Moves a rect transform's two anchors by adding the frame's delta to a running time, turning that
 * into a ratio with ElapsedRatio and interpolating by it. One step is given both ends of the move,
 * while the other reads its start from the transform in OnStart, so OnStart has to run before the
 * first OnUpdate or the move begins at (0, 0). Both fetch the target from its reference on each
 * use and skip the write when it is null, while the time keeps counting.
 */
#include "presentation/steps/common/FeedbackAnchorSteps.h"

#include <algorithm>

#include "engine/math/Vectors.h"
#include "engine/runtime/Time.h"

namespace Vesko::Feedback::Common {

namespace {

// Compared with a squared length, so it stands for a length of 1e-5 and saves the square root.
constexpr float kZeroAnchorSqrLength = 1e-10f;

bool IsZero(const Engine::Vector2& anchor) { return anchor.x * anchor.x + anchor.y * anchor.y < kZeroAnchorSqrLength; }

}  // namespace

float ElapsedRatio(float elapsed, float duration) {
  // The duration is tested first, so zero or less gives 1 and never divides: 0.5 of 2 gives 0.25,
  // and 3 of 2 is held at 1.
  return duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

FeedbackChangeAnchors::FeedbackChangeAnchors(Engine::UI::RectTransform* toChange,
                                             const Engine::Vector2& oldMaxAnchors,
                                             const Engine::Vector2& newMaxAnchors,
                                             const Engine::Vector2& oldMinAnchors,
                                             const Engine::Vector2& newMinAnchors, float duration)
    : m_ToChange(toChange), m_OldMaxAnchors(oldMaxAnchors), m_NewMaxAnchors(newMaxAnchors),
      m_OldMinAnchors(oldMinAnchors), m_NewMinAnchors(newMinAnchors), m_Duration(duration) {}

void FeedbackChangeAnchors::OnUpdate() {
  m_Time += Engine::Time::deltaTime();
  const float ratio = ElapsedRatio(m_Time, m_Duration);
  if (Engine::UI::RectTransform* rect = m_ToChange.get())
    rect->SetAnchors(Engine::Vectors::Lerp(m_OldMinAnchors, m_NewMinAnchors, ratio),
                     Engine::Vectors::Lerp(m_OldMaxAnchors, m_NewMaxAnchors, ratio));
}

void FeedbackChangeAnchors::OnEnd() {
  if (Engine::UI::RectTransform* rect = m_ToChange.get()) rect->SetAnchors(m_NewMinAnchors, m_NewMaxAnchors);
}

FeedbackChangeRectTransformAnchors::FeedbackChangeRectTransformAnchors(Engine::UI::RectTransform* rTransform,
                                                                       float duration,
                                                                       const Engine::Vector2& anchorMin,
                                                                       const Engine::Vector2& anchorMax)
    : m_RectTransform(rTransform), m_Duration(duration), m_AnchorMin(anchorMin), m_AnchorMax(anchorMax) {}

void FeedbackChangeRectTransformAnchors::OnStart() {
  // Read here and not in the constructor, so the move continues from wherever the anchors are when
  // the step begins.
  if (Engine::UI::RectTransform* rect = m_RectTransform.get()) {
    m_StartMin = rect->anchorMin();
    m_StartMax = rect->anchorMax();
  }
}

void FeedbackChangeRectTransformAnchors::OnUpdate() {
  m_Time += Engine::Time::deltaTime();
  _Apply(ElapsedRatio(m_Time, m_Duration));
}

void FeedbackChangeRectTransformAnchors::_Apply(float ratio) {
  Engine::UI::RectTransform* rect = m_RectTransform.get();
  if (!rect) return;
  // A zero target means "keep this corner", so a move to (0, 0) needs FeedbackChangeAnchors, which
  // has no such test.
  if (!IsZero(m_AnchorMin)) {
    // At the full ratio the target is used as given, so the last value carries no rounding from
    // the interpolation.
    rect->SetAnchorMin(ratio >= 1.0f ? m_AnchorMin : Engine::Vectors::Lerp(m_StartMin, m_AnchorMin, ratio));
    rect->SetOffsetMin({0.0f, 0.0f});
  }
  if (!IsZero(m_AnchorMax)) {
    rect->SetAnchorMax(ratio >= 1.0f ? m_AnchorMax : Engine::Vectors::Lerp(m_StartMax, m_AnchorMax, ratio));
    rect->SetOffsetMax({0.0f, 0.0f});
  }
}

}  // namespace Vesko::Feedback::Common
