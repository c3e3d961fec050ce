#pragma once
// Steps that act on an in-game view the moment they are reached: show or
// hide it, switch its interactability, clean it up, dispose of it. Each
// acts only while the view still exists (its weak handle is alive); all
// are finished at once.

#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "presentation/steps/common/IFeedbackView.h"

namespace Vesko::Feedback::Common {

// The shared shape: an instant step holding one view.
class FeedbackViewStep : public IFeedback {
public:
  void OnUpdate() override {}
  void OnEnd() override {}
  bool IsFinished() override { return true; }

protected:
  explicit FeedbackViewStep(IFeedbackView* view) : m_View(view) {}
  Engine::Ref<IFeedbackView> m_View;
};

class FeedbackViewSetVisible : public FeedbackViewStep {
public:
  FeedbackViewSetVisible(IFeedbackView* view, bool state) : FeedbackViewStep(view), m_State(state) {}
  void OnStart() override;

private:
  bool m_State;
};

class FeedbackViewSetInteractable : public FeedbackViewStep {
public:
  FeedbackViewSetInteractable(IFeedbackView* view, bool state) : FeedbackViewStep(view), m_State(state) {}
  void OnStart() override;

private:
  bool m_State;
};

class FeedbackCleanupView : public FeedbackViewStep {
public:
  explicit FeedbackCleanupView(IFeedbackView* view) : FeedbackViewStep(view) {}
  void OnStart() override;
};

// The view factory's disposal: clean-up, then the view's scene object is
// destroyed. A view already gone is ignored.
class FeedbackViewDispose : public FeedbackViewStep {
public:
  explicit FeedbackViewDispose(IFeedbackView* baseView) : FeedbackViewStep(baseView) {}
  void OnStart() override;
};

}  // namespace Vesko::Feedback::Common
