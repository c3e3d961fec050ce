#pragma once
// The base of the views that present a match's set-up (the deal, the
// viri-card deck, the key tokens). Every set-up view in the presenter's
// scene shows itself when the set-up starts and is cleaned up by the step
// its set-up end returns; the presenter's clean-up at match end finds it
// already released and does nothing more. Its canvas draws two orders
// above the screen fade, so the deal shows over the darkened board.

#include <vector>

#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Engine::UI {
class Canvas;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko::View {

class AvatarFrameView;
class PlayerOrderView;

class GameModeSetupView : public BaseView {
public:
  // Above the screen fade (its canvas order + 2).
  static int SetupCanvasSortingOrder();

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  // The handlers of the set-up start and end.
  Feedback::FeedbackPtr OnGameSetupStart() { return _OnGameSetupStart(); }
  Feedback::FeedbackPtr OnGameSetupEnd() { return _OnGameSetupEnd(); }

  // Setting: the view's canvas.
  Engine::Ref<Engine::UI::Canvas> m_Canvas;
  // Setting: the turn-order strip whose frames the cards and tokens go to
  // when no frames are given (the strip makes its frames at the match's
  // start, after the screen was built).
  Engine::Ref<PlayerOrderView> m_PlayerOrderView;

protected:
  GameModeSetupView() = default;
  GameModeSetupView(const GameModeSetupView& other)
      : BaseView(other), m_Canvas(other.m_Canvas), m_PlayerOrderView(other.m_PlayerOrderView) {}

  // The frames given, else the strip's, one per seat in seat order (null for a
  // seat without one).
  std::vector<AvatarFrameView*> _AvatarFrames(const std::vector<Engine::Ref<AvatarFrameView>>& given) const;

  // The step that cleans the view up.
  virtual Feedback::FeedbackPtr _OnGameSetupEnd() = 0;
  virtual Feedback::FeedbackPtr _OnGameSetupStart() = 0;

  // The registry subscribed to in Init (null once unsubscribed), so a
  // second clean-up unsubscribes nothing.
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
};

}  // namespace Vesko::View
