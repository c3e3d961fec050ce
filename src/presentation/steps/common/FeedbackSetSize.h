/*
 * Provides one size tween and two thin subclasses that only fix its axis. FeedbackTween drives the
 * clock and calls the three hooks, which all end in _Apply with the start size, an interpolated
 * size or the end size. The transform sits behind a weak handle that _Apply checks before each
 * write.
 */
#pragma once
// Resizes a UI rect transform along one axis, kept against its current
// anchors, interpolated clamped: FeedbackSetWidth the horizontal size,
// FeedbackSetHeight the vertical one. The set forms use no easing.

#include "engine/scene/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "presentation/steps/common/FeedbackTween.h"

namespace Vesko::Feedback::Common {

class FeedbackSetSize : public FeedbackTween {
protected:
  FeedbackSetSize(Engine::UI::RectTransform* transform, Engine::UI::RectTransform::Axis axis, float from, float to,
                  float duration, EEasing easing);

  void _ApplyStart() override { _Apply(m_From); }
  void _ApplyProgress(float progress) override;
  // Writes m_To itself rather than an interpolated value, so a skipped tween gets the exact end
  // size.
  void _ApplyEnd() override { _Apply(m_To); }

private:
  void _Apply(float size);

  Engine::Ref<Engine::UI::RectTransform> m_Transform;
  Engine::UI::RectTransform::Axis m_Axis;
  float m_From;
  float m_To;
};

class FeedbackSetWidth : public FeedbackSetSize {
public:
  // Equal ends and duration 0 make the step finished from construction; start and end both write
  // the same width, and no update does anything.
  FeedbackSetWidth(Engine::UI::RectTransform* transform, float width)
      : FeedbackSetWidth(transform, width, width, 0.0f, EEasing::None) {}
  FeedbackSetWidth(Engine::UI::RectTransform* transform, float fromWidth, float toWidth, float duration,
                   EEasing easing = EEasing::None)
      : FeedbackSetSize(transform, Engine::UI::RectTransform::Axis::Horizontal, fromWidth, toWidth, duration,
                        easing) {}
};

class FeedbackSetHeight : public FeedbackSetSize {
public:
  FeedbackSetHeight(Engine::UI::RectTransform* transform, float height)
      : FeedbackSetHeight(transform, height, height, 0.0f, EEasing::None) {}
  FeedbackSetHeight(Engine::UI::RectTransform* transform, float fromHeight, float toHeight, float duration,
                    EEasing easing = EEasing::None)
      : FeedbackSetSize(transform, Engine::UI::RectTransform::Axis::Vertical, fromHeight, toHeight, duration,
                        easing) {}
};

}  // namespace Vesko::Feedback::Common
