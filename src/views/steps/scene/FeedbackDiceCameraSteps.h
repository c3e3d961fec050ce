#pragma once
// The dice are drawn by the dice controller's own overlay camera, which
// sits in the stack of the camera that shows the board (main screen) or the
// front end (companion phone); that base camera stops drawing the "Dice"
// layer itself. Errors go to the channel "FeedbackDiceController".

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class Canvas;
}
namespace Vesko {
class FrontendController;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class CameraOverMind;
class IGameView;
}  // namespace Vesko::View

namespace Vesko::Feedback {

// Removes the "Dice" layer from the camera's culling mask.
void RemoveDiceLayerFromCullingMask(Engine::Camera& camera);

// On end: the dice camera goes last in the board camera's stack.
class FeedbackReparentDiceCameraToThemeSceneCamera : public Feedback {
public:
  FeedbackReparentDiceCameraToThemeSceneCamera(Logic::GameContext& gameContext, View::IGameView* gameView)
      : m_GameContext(&gameContext), m_GameView(gameView) {}
  void OnEnd() override;

private:
  Logic::GameContext* m_GameContext;
  View::IGameView* m_GameView;
};

// On end: the dice camera goes into the front-end camera's stack just
// before "UICamera", and the front-end camera draws the companion board.
class FeedbackSetupCompanionAppCameras : public Feedback {
public:
  FeedbackSetupCompanionAppCameras(FrontendController* frontendController, Engine::UI::Canvas* boardViewCanvas);
  void OnEnd() override;

private:
  Engine::Ref<FrontendController> m_FrontendController;
  Engine::Ref<Engine::UI::Canvas> m_BoardViewCanvas;
};

// On end: the dice camera leaves the front-end camera's stack.
class FeedbackCleanupDiceCameraToFrontEndCamera : public Feedback {
public:
  explicit FeedbackCleanupDiceCameraToFrontEndCamera(FrontendController* frontendController);
  void OnEnd() override;

private:
  Engine::Ref<FrontendController> m_FrontendController;
};

// On start: the dice camera goes back into the rig's main camera's stack
// and the dice controller is cleaned up.
class FeedbackCleanupDiceController : public Feedback {
public:
  FeedbackCleanupDiceController(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind)
      : m_GameContext(&gameContext), m_CameraOverMind(cameraOverMind) {}
  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
  View::CameraOverMind* m_CameraOverMind;
};

}  // namespace Vesko::Feedback
