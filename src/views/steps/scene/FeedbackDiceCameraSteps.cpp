/*
 * Moves the dice controller's overlay camera between the stacks of the board camera and the
 * front-end camera, keeping the base camera from drawing the dice layer itself. Each step looks
 * its cameras up when it runs, not when it is built, so the scenes that hold them must be loaded
 * by then. A missing camera or controller is logged and skips the work that depends on it; nothing
 * is thrown. The steps that set up or detach search the loaded scenes for the controller, while
 * the final clean-up takes it from the game view.
 */
#include "views/steps/scene/FeedbackDiceCameraSteps.h"

#include "app/FrontendController.h"
#include "core/logging/M.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "game/host/IDiceController.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "ui/utils/UScene.h"
#include "views/board/CameraOverMind.h"

namespace Vesko::Feedback {

namespace {
constexpr const char* kDiceChannel = "FeedbackDiceController";
constexpr const char* kUICamera = "UICamera";
constexpr const char* kNoBoardCamera = "Failed to find board scene camera for initial setup";
constexpr const char* kNoFrontendCamera = "Failed to find frontend camera for initial setup";
constexpr const char* kNoDiceController = "No DiceController instance found.";

// The dice controller's camera; null (logged) without a controller.
Engine::Camera* FindDiceCamera(bool& found) {
  // The true argument extends the search to inactive objects, so a controller that is switched off
  // still counts.
  View::IDiceController* controller = Engine::FindObjectOfType<View::IDiceController>(true);
  // Tells the two null results apart: no controller at all, already logged here, or a controller
  // that has no camera, which is not logged.
  found = controller != nullptr;
  if (!found) {
    QztLogger::M::LogError(kDiceChannel, kNoDiceController);
    return nullptr;
  }
  return controller->DiceCamera();
}

Engine::Camera* FrontendCameraOf(FrontendController* frontend) {
  Engine::Camera* camera = frontend ? frontend->FrontendCamera() : nullptr;
  if (camera == nullptr) QztLogger::M::LogError(kDiceChannel, kNoFrontendCamera);
  return camera;
}
}  // namespace

void RemoveDiceLayerFromCullingMask(Engine::Camera& camera) {
  // A negative index means the layer name is unknown. It has to be caught before the shift below,
  // because shifting by a negative count is undefined.
  const int layer = Engine::LayerMask::NameToLayer(View::IDiceController::LAYER_NAME);
  if (layer < 0) {
    QztLogger::M::LogWarning(kDiceChannel, "No render layer is named \"Dice\"; the camera's culling mask is kept.");
    return;
  }
  // Clears one bit and keeps the rest: for layer 3, 1u << 3 is 8, so a mask of 15 becomes 7. A
  // second call changes nothing, so several steps may do this to the same camera.
  camera.SetCullingMask(Engine::LayerMask(camera.cullingMask().value() & ~(1u << layer)));
}

void FeedbackReparentDiceCameraToThemeSceneCamera::OnEnd() {
  View::CameraOverMind* rig = m_GameView ? m_GameView->GetCameraOverMind() : nullptr;
  Engine::Camera* boardCamera = rig ? rig->MainCamera() : nullptr;
  if (boardCamera == nullptr) {
    QztLogger::M::LogError(kDiceChannel, kNoBoardCamera);
    return;
  }
  // Done before the dice camera is looked up, so the mask changes even when no controller is
  // found.
  RemoveDiceLayerFromCullingMask(*boardCamera);
  bool found = false;
  Engine::Camera* diceCamera = FindDiceCamera(found);
  if (diceCamera != nullptr) U::AddOverlayCameraToBaseCamera(*boardCamera, *diceCamera, ERenderOrder::RenderLast);
}

FeedbackSetupCompanionAppCameras::FeedbackSetupCompanionAppCameras(FrontendController* frontendController,
                                                                   Engine::UI::Canvas* boardViewCanvas)
    : m_FrontendController(frontendController), m_BoardViewCanvas(boardViewCanvas) {}

void FeedbackSetupCompanionAppCameras::OnEnd() {
  Engine::Camera* frontendCamera = FrontendCameraOf(m_FrontendController.get());
  if (frontendCamera == nullptr) return;
  RemoveDiceLayerFromCullingMask(*frontendCamera);
  bool found = false;
  Engine::Camera* diceCamera = FindDiceCamera(found);
  // Without a controller the canvas keeps its present camera. A controller without a camera only
  // skips the stacking, and the canvas is still assigned below.
  if (!found) return;
  if (diceCamera != nullptr) {
    U::AddOverlayCameraToBaseCamera(*frontendCamera, *diceCamera, ERenderOrder::RenderBefore, kUICamera);
  }
  if (Engine::UI::Canvas* canvas = m_BoardViewCanvas.get()) canvas->SetWorldCamera(frontendCamera);
}

FeedbackCleanupDiceCameraToFrontEndCamera::FeedbackCleanupDiceCameraToFrontEndCamera(
    FrontendController* frontendController)
    : m_FrontendController(frontendController) {}

void FeedbackCleanupDiceCameraToFrontEndCamera::OnEnd() {
  Engine::Camera* frontendCamera = FrontendCameraOf(m_FrontendController.get());
  if (frontendCamera == nullptr) return;
  RemoveDiceLayerFromCullingMask(*frontendCamera);
  bool found = false;
  if (Engine::Camera* diceCamera = FindDiceCamera(found)) U::RemoveOverlayCameraFromBaseCamera(*frontendCamera, *diceCamera);
}

// Cleanup needs only the controller: a missing main camera is logged and the clean-up still runs.
// The dice camera is restacked first, while the controller has not yet been cleaned up.
void FeedbackCleanupDiceController::OnStart() {
  View::IGameView* gameView = m_GameContext->GetGameView();
  View::IDiceController* controller = gameView ? gameView->GetDiceController() : nullptr;
  if (controller == nullptr) {
    QztLogger::M::LogError(kDiceChannel, "Null DiceController reference.");
    return;
  }
  Engine::Camera* mainCamera = m_CameraOverMind ? m_CameraOverMind->MainCamera() : nullptr;
  if (mainCamera == nullptr) {
    QztLogger::M::LogError(kDiceChannel, kNoBoardCamera);
  } else if (Engine::Camera* diceCamera = controller->DiceCamera()) {
    U::AddOverlayCameraToBaseCamera(*mainCamera, *diceCamera, ERenderOrder::RenderLast);
  }
  controller->Cleanup(*m_GameContext);
}

}  // namespace Vesko::Feedback
