/*
 * Carries out the single-call steps at the edges of a match: preparing the photographer,
 * initialising the game view, and handing the screen from the front end to the board camera and
 * back. Each does its work in one start or end call and tolerates missing objects by skipping
 * them.
 */
#include "views/steps/scene/FeedbackMatchEntrySteps.h"

#include <vector>

#include "app/FrontendController.h"
#include "app/GameController.h"
#include "app/IAdaptiveResolution.h"
#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "game/host/IGameView.h"
#include "views/board/CameraOverMind.h"
#include "views/board/PhotographerController.h"

namespace Vesko::Feedback {

void FeedbackInitPhographController::OnEnd() {
  // A local copy, so a controller found by the search is not stored in the step.
  View::PhotographerController* controller = m_PhotographerController;
  // Without one handed in, the loaded board scene's own photographer.
  if (controller == nullptr) {
    const std::vector<View::PhotographerController*> found =
        Engine::FindObjectsOfType<View::PhotographerController>(true);
    if (!found.empty()) controller = found.front();
  }
  if (controller != nullptr) controller->Init(*m_GameContext);
}

void FeedbackGameViewInit::OnStart() {
  QztLogger::M::Log("GameController", "FeedbackGameViewInit OnStart()");
  if (m_GameView != nullptr) m_GameView->Init();
}

FeedbackFrontendGoInGame::FeedbackFrontendGoInGame(FrontendController* frontendController,
                                                   Logic::GameContext& gameContext, View::IGameView* gameView)
    : m_GameContext(&gameContext), m_FrontendController(frontendController), m_GameView(gameView) {}

void FeedbackFrontendGoInGame::OnStart() {
  View::CameraOverMind* rig = m_GameView ? m_GameView->GetCameraOverMind() : nullptr;
  // May be null when there is no view, rig or main camera; the front end is still switched over
  // and is given the null.
  Engine::Camera* camera = rig ? rig->MainCamera() : nullptr;
  if (FrontendController* frontend = m_FrontendController.get()) {
    // Adaptive resolution is optional, and is pointed at the match camera before the front end's
    // objects go inactive.
    if (IAdaptiveResolution* adaptive = frontend->AdaptiveResolution()) adaptive->SetCurrentCamera(camera);
    frontend->SetGoingIngameCamera(camera);
    frontend->ToggleFrontendActiveObjects(false);
    frontend->SetBackgroundCanvasState(false);
  }
  // Outside the check above, so the loading flag is cleared even when the front end no longer
  // exists.
  GameController::SetSceneLoading(false);
}

FeedbackFrontendReturnFromGame::FeedbackFrontendReturnFromGame(FrontendController* frontendController)
    : m_FrontendController(frontendController) {}

void FeedbackFrontendReturnFromGame::OnStart() {
  if (FrontendController* frontend = m_FrontendController.get()) frontend->SetReturnFromGameCamera();
}

}  // namespace Vesko::Feedback
