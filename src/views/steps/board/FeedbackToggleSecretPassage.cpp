/*
 * Times a room animation by summing frame times in OnUpdate until they reach the clip length that
 * OnStart stored, which is when IsFinished turns true.
 */
#include "views/steps/board/FeedbackToggleSecretPassage.h"

#include <string>

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/steps/board/BoardStepSupport.h"
#include "views/board/IBoardSceneView.h"

namespace Vesko::Feedback {

FeedbackToggleSecretPassage::FeedbackToggleSecretPassage(bool open, const GameBoard::Location* location,
                                                         Logic::GameContext& gameContext,
                                                         View::IBoardSceneView* boardView)
    : m_Location(location), m_GameContext(&gameContext), m_BoardView(boardView), m_Open(open) {}

void FeedbackToggleSecretPassage::OnStart() {
  // Each early return here leaves m_AnimDuration at 0, and 0 >= 0 makes the step finished before
  // its first update.
  if (!m_Location || !m_BoardView) return;
  Engine::Transform* room = m_BoardView->GetRoomReference(m_Location->Name);
  Engine::IAnimator* animator = room ? room->sceneObject()->GetComponent<Engine::IAnimator>() : nullptr;
  m_Animator = animator;
  // An animator without clips has no first clip to measure, so this check must stay ahead of
  // GetFirstClipLength.
  if (!animator || animator->GetClips().empty()) return;
  if (IsReplayingSavedGame(m_GameContext)) return;
  m_AnimDuration = animator->GetFirstClipLength();
  animator->Play(m_Open ? kOpenState : kCloseState);
}

void FeedbackToggleSecretPassage::OnUpdate() {
  m_TimePassed += Engine::Time::deltaTime();
  QztLogger::M::Log(kLogChannel, "Secret passage elapsed " + std::to_string(m_TimePassed));
}

}  // namespace Vesko::Feedback
