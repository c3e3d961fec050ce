#pragma once
// A room's reenactment view set up, reset and switched between its camera
// modes. Set-up hangs the rig's four reenactment cameras ("Reenactment",
// "ReenactmentSuspect", "ReenactmentWeapon", "ReenactmentEnd") under the
// view's overview, suspect close-up, weapon close-up and reenactment
// containers and marks the view as the active one; reset puts the cameras
// back under the rig, clears the view and marks it inactive. A camera-mode
// change switches the current mode's camera off and the new mode's on (the
// same mode again: off and on within one update) and, for the end of a
// reenactment, hides the suggestion hints of the tutorial.

#include "engine/scene/Ref.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "views/board/reenactment/ReenactmentView.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class CameraOverMind;
}

namespace Vesko::Feedback {

inline constexpr const char* kReenactmentCameraNames[] = {"Reenactment", "ReenactmentSuspect", "ReenactmentWeapon",
                                                          "ReenactmentEnd"};

class FeedbackReenactmentViewSetup : public SequentialFeedback {
public:
  FeedbackReenactmentViewSetup(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                               View::ReenactmentView* reenactmentView);
  void OnStart() override;

private:
  Engine::Ref<View::ReenactmentView> m_ReenactmentView;
  Engine::Ref<View::CameraOverMind> m_CameraOverMind;
};

class FeedbackReenactmentViewReset : public SequentialFeedback {
public:
  FeedbackReenactmentViewReset(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                               View::ReenactmentView* reenactmentView)
      : m_GameContext(&gameContext), m_ReenactmentView(reenactmentView), m_CameraOverMind(cameraOverMind) {}
  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
  Engine::Ref<View::ReenactmentView> m_ReenactmentView;
  Engine::Ref<View::CameraOverMind> m_CameraOverMind;
};

class FeedbackReenactmentViewSetCameraMode : public ParallelFeedback {
public:
  using EReenactmentCameraMode = View::ReenactmentView::EReenactmentCameraMode;

  FeedbackReenactmentViewSetCameraMode(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                                       View::ReenactmentView* reenactmentView, EReenactmentCameraMode cameraMode)
      : m_GameContext(&gameContext), m_ReenactmentView(reenactmentView), m_Mode(cameraMode),
        m_CameraOverMind(cameraOverMind) {}
  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
  Engine::Ref<View::ReenactmentView> m_ReenactmentView;
  EReenactmentCameraMode m_Mode;
  Engine::Ref<View::CameraOverMind> m_CameraOverMind;
};

}  // namespace Vesko::Feedback
