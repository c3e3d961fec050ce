#pragma once
// Steps that move a UI rect transform's anchors over a duration. They count
// elapsed time without easing: each update first adds the frame's delta, so
// the first update already shows one frame of progress. Their end sets the
// new anchors, also when skipped.

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/Feedback.h"

namespace Vesko::Feedback::Common {

// Elapsed time over the duration, limited to [0, 1]; 1 for no duration.
float ElapsedRatio(float elapsed, float duration);

// Both anchors from their old to their new values; finished once the
// elapsed time reached the duration (at once for a duration of 0).
class FeedbackChangeAnchors : public Feedback {
public:
  FeedbackChangeAnchors(Engine::UI::RectTransform* toChange, const Engine::Vector2& oldMaxAnchors,
                        const Engine::Vector2& newMaxAnchors, const Engine::Vector2& oldMinAnchors,
                        const Engine::Vector2& newMinAnchors, float duration);

  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Duration <= m_Time; }

private:
  Engine::Ref<Engine::UI::RectTransform> m_ToChange;
  Engine::Vector2 m_OldMaxAnchors, m_NewMaxAnchors, m_OldMinAnchors, m_NewMinAnchors;
  float m_Duration;
  float m_Time = 0.0f;
};

// From the anchors the transform has when the step starts to the new ones.
// A corner whose new anchor is (0, 0) - squared length below 1e-10 - is
// left alone; setting the minimum anchor zeroes the left and bottom
// offsets, setting the maximum anchor the right and top offsets.
class FeedbackChangeRectTransformAnchors : public Feedback {
public:
  FeedbackChangeRectTransformAnchors(Engine::UI::RectTransform* rTransform, float duration,
                                     const Engine::Vector2& anchorMin, const Engine::Vector2& anchorMax);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override { _Apply(1.0f); }
  bool IsFinished() override { return m_Time >= m_Duration; }

private:
  void _Apply(float ratio);

  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
  float m_Duration;
  Engine::Vector2 m_AnchorMin, m_AnchorMax;
  Engine::Vector2 m_StartMin{0.0f}, m_StartMax{0.0f};
  float m_Time = 0.0f;
};

}  // namespace Vesko::Feedback::Common
