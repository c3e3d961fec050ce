#pragma once
// Tweens of an in-game view's own transform through the view's operations:
// its anchored position, its scale, its rotation. Clamped, without easing;
// the set forms set the value once. A view destroyed meanwhile is skipped
// and the step still finishes on time.

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "presentation/steps/common/FeedbackTween.h"
#include "presentation/steps/common/IFeedbackView.h"

namespace Vesko::Feedback::Common {

// Clamped interpolation of the values the views take.
Engine::Vector2 ViewTweenLerp(const Engine::Vector2& from, const Engine::Vector2& to, float progress);
Engine::Vector3 ViewTweenLerp(const Engine::Vector3& from, const Engine::Vector3& to, float progress);
Engine::Quaternion ViewTweenLerp(const Engine::Quaternion& from, const Engine::Quaternion& to, float progress);

// Value is the type the view takes; Apply calls the view with one value.
template <class Value, void (IFeedbackView::*Apply)(const Value&)>
class FeedbackBaseViewTween : public FeedbackTween {
public:
  FeedbackBaseViewTween(IFeedbackView* view, const Value& value) : FeedbackBaseViewTween(view, value, value, 0.0f) {}
  FeedbackBaseViewTween(IFeedbackView* view, const Value& from, const Value& to, float duration)
      : FeedbackTween(duration, EEasing::None), m_View(view), m_From(from), m_To(to) {}

protected:
  void _ApplyStart() override { _Apply(m_From); }
  void _ApplyProgress(float progress) override { _Apply(ViewTweenLerp(m_From, m_To, progress)); }
  void _ApplyEnd() override { _Apply(m_To); }

private:
  void _Apply(const Value& value) {
    if (IFeedbackView* view = m_View.get()) (view->*Apply)(value);
  }

  Engine::Ref<IFeedbackView> m_View;
  Value m_From;
  Value m_To;
};

class FeedbackBaseViewTranslate final : public FeedbackBaseViewTween<Engine::Vector2, &IFeedbackView::SetPosition> {
public:
  using FeedbackBaseViewTween::FeedbackBaseViewTween;
};

class FeedbackBaseViewScale final : public FeedbackBaseViewTween<Engine::Vector3, &IFeedbackView::SetScale> {
public:
  using FeedbackBaseViewTween::FeedbackBaseViewTween;
};

class FeedbackBaseViewRotate final : public FeedbackBaseViewTween<Engine::Quaternion, &IFeedbackView::SetRotation> {
public:
  using FeedbackBaseViewTween::FeedbackBaseViewTween;
};

}  // namespace Vesko::Feedback::Common
