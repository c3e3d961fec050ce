/*
 * Moves the reenactment cameras between the shared rig and a room's view, and turns them on and
 * off as the mode changes. Setup and reset are a pair that walk the same list of camera names. The
 * mode change relies on the view remembering its current mode, which tells it which camera to
 * switch off.
 */
#include "views/steps/reenactment/FeedbackReenactmentViewSteps.h"

#include <memory>

#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/logic/GameContext.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "views/steps/camera/FeedbackSetVirtualCameraParent.h"
#include "views/steps/camera/FeedbackSetVirtualCameraState.h"
#include "views/board/CameraOverMind.h"

namespace Vesko::Feedback {

FeedbackReenactmentViewSetup::FeedbackReenactmentViewSetup(Logic::GameContext& gameContext,
                                                           View::CameraOverMind* cameraOverMind,
                                                           View::ReenactmentView* reenactmentView)
    : m_ReenactmentView(reenactmentView), m_CameraOverMind(cameraOverMind) {
  if (!reenactmentView) return;
  // The order must match kReenactmentCameraNames, as the loop pairs them by index: entry 1, the
  // suspect close-up container, receives "ReenactmentSuspect".
  Engine::Transform* containers[] = {reenactmentView->OverviewContainer(), reenactmentView->SuspectCloseUpContainer(),
                                     reenactmentView->WeaponCloseUpContainer(),
                                     reenactmentView->ReenactmentContainer()};
  for (int i = 0; i < 4; ++i)
    Add(std::make_shared<FeedbackSetVirtualCameraParent>(gameContext, cameraOverMind, kReenactmentCameraNames[i],
                                                         containers[i]));
}

void FeedbackReenactmentViewSetup::OnStart() {
  if (View::ReenactmentView* view = m_ReenactmentView.get()) view->SetActive(true);
  SequentialFeedback::OnStart();
}

// The rig and the view are handled separately, so the cameras go back even when the view is
// already gone, and the other way round.
void FeedbackReenactmentViewReset::OnStart() {
  if (View::CameraOverMind* rig = m_CameraOverMind.get())
    for (const char* name : kReenactmentCameraNames) rig->FEEDBACK_ResetCamera(name);
  if (View::ReenactmentView* view = m_ReenactmentView.get()) {
    view->Reset();
    view->SetActive(false);
  }
  SequentialFeedback::OnStart();
}

void FeedbackReenactmentViewSetCameraMode::OnStart() {
  View::ReenactmentView* view = m_ReenactmentView.get();
  // The steps are built at start, since the mode to leave is only known then. The old camera's
  // step is added before the new one's, so for an unchanged mode the camera is told off first and
  // on last; the other order would leave it off.
  if (view) {
    auto cameras = std::make_shared<ParallelFeedback>();
    View::CameraOverMind* rig = m_CameraOverMind.get();
    if (Engine::SceneObject* current = view->GetCameraForMode(view->GetCurrentCameraMode()))
      cameras->Add(std::make_shared<FeedbackSetVirtualCameraState>(*m_GameContext, rig, current, false, true));
    if (Engine::SceneObject* next = view->GetCameraForMode(m_Mode))
      cameras->Add(std::make_shared<FeedbackSetVirtualCameraState>(*m_GameContext, rig, next, true, true));
    Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher();
    // Both hints have a companion app variant, and only the pair that fits the current kind of
    // play is hidden.
    if (m_Mode == EReenactmentCameraMode::ReenactmentEnd && registry) {
      auto& hide = registry->ViewFeedbackDispatchers.FTUEHideDispatcher;
      const bool companion = U::IsCompanionApp(*m_GameContext);
      cameras->Add(MakeFeedbackDispatchEvent(hide, companion ? EFTUEStep::SUGGESTION_SUGGEST_COMPANION_APP
                                                             : EFTUEStep::SUGGESTION_SUGGEST));
      cameras->Add(MakeFeedbackDispatchEvent(hide, companion ? EFTUEStep::VARNELL_KEY_SUGGESTION_COMPANION_APP
                                                             : EFTUEStep::VARNELL_KEY_SUGGESTION));
    }
    // Stored only after the old mode was used above to find the camera to switch off.
    view->SetCurrentCameraMode(m_Mode);
    Add(std::make_shared<SequentialFeedback>(std::initializer_list<FeedbackPtr>{cameras}));
  }
  ParallelFeedback::OnStart();
}

}  // namespace Vesko::Feedback
