#pragma once
// The instant steps around entering and leaving a match: initialise the
// arrest photographer and the presenter, and switch the front end's cameras
// and objects off for the match and back on after it.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Vesko {
class FrontendController;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class IGameView;
class PhotographerController;
}  // namespace Vesko::View

namespace Vesko::Feedback {

// On end; without a photographer handed in, the first one of the loaded
// scenes (inactive ones too).
class FeedbackInitPhographController : public Feedback {
public:
  FeedbackInitPhographController(View::PhotographerController* controller, Logic::GameContext& gameContext)
      : m_PhotographerController(controller), m_GameContext(&gameContext) {}
  void OnEnd() override;

private:
  View::PhotographerController* m_PhotographerController;
  Logic::GameContext* m_GameContext;
};

// On start: the presenter's one-time set-up.
class FeedbackGameViewInit : public Feedback {
public:
  explicit FeedbackGameViewInit(View::IGameView* gameView) : m_GameView(gameView) {}
  void OnStart() override;

private:
  View::IGameView* m_GameView;
};

// On start: the rig's main camera becomes the rendered one and the front
// end goes dark; the scene is no longer loading.
class FeedbackFrontendGoInGame : public Feedback {
public:
  FeedbackFrontendGoInGame(FrontendController* frontendController, Logic::GameContext& gameContext,
                           View::IGameView* gameView);
  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
  Engine::Ref<FrontendController> m_FrontendController;
  View::IGameView* m_GameView;
};

// On start.
class FeedbackFrontendReturnFromGame : public Feedback {
public:
  explicit FeedbackFrontendReturnFromGame(FrontendController* frontendController);
  void OnStart() override;

private:
  Engine::Ref<FrontendController> m_FrontendController;
};

}  // namespace Vesko::Feedback
