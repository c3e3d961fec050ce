/*
 * Finds the cameras for the arrest picture, owns the texture the picture is drawn into, and
 * renders one frame on request. Init must come first: it looks up both cameras, sizes the texture
 * and joins the take-photo event. That event is answered with a step that holds this object, and
 * TakeTheShot then draws into the shared texture and passes it to the listeners. Cleanup undoes
 * Init in reverse and may run more than once.
 */
#include "views/board/reenactment/ArrestPhotographer.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "views/steps/reenactment/FeedbackModelSteps.h"
#include "views/board/CameraOverMind.h"
#include "views/board/CutsceneView.h"

namespace Vesko::View {

namespace {

using QztLogger::M;

constexpr float kAspect = 1.7777778f;

// Under the rig; before the presenter has its rig (the photographer is set
// up right after the board scene loads), among every loaded camera.
Engine::Camera* FindSnapshotCamera(CameraOverMind* rig) {
  // The rig type is cast to a component to reach its scene object. A null rig gives a null
  // component and so a null root, which selects the search over all loaded cameras below.
  auto* component = dynamic_cast<Engine::Component*>(rig);
  Engine::SceneObject* root = component ? component->sceneObject() : nullptr;
  // Inactive objects are searched too; TakeTheShot leaves the snapshot camera's object inactive,
  // so a later Init would otherwise miss it.
  const std::vector<Engine::Camera*> cameras =
      root ? root->GetComponentsInChildren<Engine::Camera>(true) : Engine::FindObjectsOfType<Engine::Camera>(true);
  for (Engine::Camera* camera : cameras)
    if (camera->sceneObject() && camera->sceneObject()->name() == ArrestPhotographer::kSnapshotCameraName)
      return camera;
  return nullptr;
}

}  // namespace

std::pair<int, int> ArrestPhotographer::PhotographSize(int screenHeight, float scaleFactor) {
  const float height = static_cast<float>(screenHeight);
  // At scale 0.5 a height of 1080 gives 960 x 540. A height of 1081 gives 961 x 540, since the
  // half in 540.5 goes to the even number.
  const float width = scaleFactor * (height * kAspect);
  // nearbyint rounds halves to even in the default rounding mode.
  return {static_cast<int>(std::nearbyint(width)), static_cast<int>(std::nearbyint(scaleFactor * height))};
}

void ArrestPhotographer::Init(Logic::GameContext& gameContext) {
  // A second Init first leaves the earlier match's event and drops its picture, so the handler is
  // never joined twice.
  Cleanup();
  m_GameContext = &gameContext;
  IGameView* gameView = gameContext.GetGameView();
  CameraOverMind* rig = gameView ? gameView->GetCameraOverMind() : nullptr;
  m_SnapshotCamera = FindSnapshotCamera(rig);
  m_ArrestVirtualCamera = nullptr;
  for (CutsceneView* cutscenes : Engine::FindObjectsOfType<CutsceneView>(true)) {
    auto* timeline = dynamic_cast<Engine::Component*>(cutscenes->GetTimeline(CutsceneView::ECutscene::Arrest));
    // The search ends at the first cutscene view whose arrest timeline is on an object, even when
    // no virtual camera is found below it; the shot then keeps the snapshot camera's own field of
    // view.
    if (timeline && timeline->sceneObject()) {
      m_ArrestVirtualCamera = timeline->sceneObject()->GetComponentInChildren<Engine::VirtualCamera>(true);
      break;
    }
  }
  if (!m_SnapshotCamera) M::LogError(kLogChannel, std::string("No ") + kSnapshotCameraName + " under the camera rig");

  const auto [width, height] = PhotographSize(Engine::Screen::height(), m_ScaleFactor);
  m_RenderTarget = std::make_shared<Engine::RenderTexture>(width, height, kDepthBits,
                                                           Engine::RenderTextureFormat::ARGB32);
  if (Engine::Camera* camera = m_SnapshotCamera.get()) camera->SetTargetTexture(m_RenderTarget);
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher()) {
    registry->ViewFeedbackDispatchers.TakePhotoDispatcher.Subscribe<&ArrestPhotographer::ConstructTakeShotFeedback>(
        this);
    m_Subscribed = true;
  }
  M::Log(kLogChannel, "Events bound");
}

void ArrestPhotographer::Cleanup() {
  if (m_GameContext && m_Subscribed)
    if (Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher())
      registry->ViewFeedbackDispatchers.TakePhotoDispatcher
          .Unsubscribe<&ArrestPhotographer::ConstructTakeShotFeedback>(this);
  m_Subscribed = false;
  // The camera is only detached while it still draws into this picture, so a target set by other
  // code stays.
  if (Engine::Camera* camera = m_SnapshotCamera.get(); camera && camera->targetTexture() == m_RenderTarget)
    camera->SetTargetTexture(nullptr);
  m_RenderTarget.reset();
  m_GameContext = nullptr;
}

Feedback::FeedbackPtr ArrestPhotographer::ConstructTakeShotFeedback() {
  return std::make_shared<Feedback::FeedbackTakePhoto>(this);
}

void ArrestPhotographer::TakeTheShot() {
  if (Engine::SceneObject* self = sceneObject()) self->SetActive(true);
  Engine::Camera* camera = m_SnapshotCamera.get();
  if (!camera || !m_RenderTarget) {
    M::LogError(kLogChannel, "No snapshot camera or picture to take the photograph with");
    return;
  }
  // Each shot detaches the camera when it is done, so the texture has to be attached again here
  // for a further one.
  camera->SetTargetTexture(m_RenderTarget);
  camera->sceneObject()->SetActive(true);
  if (Engine::VirtualCamera* arrest = m_ArrestVirtualCamera.get()) camera->SetFieldOfView(arrest->fieldOfView);
  camera->Render();
  M::Log(kLogChannel, "Taking the photograph");
  camera->SetTargetTexture(nullptr);
  camera->sceneObject()->SetActive(false);
  PhotographTakenEvent& taken = OnPhotographTaken();
  // Counted before the call, as a listener may leave the event while it is being told.
  const std::size_t listeners = taken.Count();
  taken.Invoke(m_RenderTarget);
  M::Log(kLogChannel, listeners == 0 ? std::string("No delegates") : std::to_string(listeners) + " delegates");
}

}  // namespace Vesko::View
