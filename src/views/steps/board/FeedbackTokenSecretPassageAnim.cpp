/*
 * Runs a secret passage's animation with the token attached to it. The constructor works out the
 * animator, the running time and the parent to return to, so the later calls only act on what was
 * remembered. OnUpdate keeps the step's clock, which decides both the one-time fade and the end of
 * the step. The fade sequence goes to the caller's container and can therefore run on after this
 * step has ended.
 */
#include "views/steps/board/FeedbackTokenSecretPassageAnim.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/IFeedbackContainer.h"
#include "game/feedback/SequentialFeedback.h"
#include "views/steps/board/BoardStepSupport.h"
#include "views/steps/board/FeedbackArmSecretPassageAudioPlayer.h"
#include "views/steps/board/FeedbackToggleSecretPassage.h"
#include "views/board/IBoardSceneView.h"
#include "views/board/PlayerView.h"

namespace Vesko::Feedback {

using M = QztLogger::M;

// Without a start room and board view the sequence built in OnUpdate holds the black fade alone.
FeedbackTokenSecretPassageAnim::FeedbackTokenSecretPassageAnim(bool open, View::PlayerView* playerView,
                                                               Engine::Transform* secPassLoc,
                                                               Logic::GameContext& gameContext,
                                                               IFeedbackContainer* parallelFeedback)
    : FeedbackTokenSecretPassageAnim(open, playerView, secPassLoc, gameContext, parallelFeedback, nullptr, nullptr) {}

FeedbackTokenSecretPassageAnim::FeedbackTokenSecretPassageAnim(bool open, View::PlayerView* playerView,
                                                               Engine::Transform* secPassLoc,
                                                               Logic::GameContext& gameContext,
                                                               IFeedbackContainer* parallelFeedback,
                                                               const GameBoard::Location* startLocation,
                                                               View::IBoardSceneView* boardView)
    : m_PlayerView(playerView),
      m_Locator(secPassLoc),
      m_GameContext(&gameContext),
      m_ParallelFeedback(parallelFeedback),
      m_Open(open),
      m_BoardView(boardView),
      m_StartLocation(startLocation) {
  Engine::Transform* parent = secPassLoc ? secPassLoc->parent() : nullptr;
  Engine::IAnimator* animator = parent ? parent->sceneObject()->GetComponent<Engine::IAnimator>() : nullptr;
  m_Animator = animator;
  // A first clip of 2 s gives 2.4 s. Without an animator the length is 0, and the step finishes on
  // the first update that adds any time.
  m_AnimDuration = animator ? kDurationFactor * animator->GetFirstClipLength() : 0.0f;
  // The parent is read while the step is being built, not when it starts, so two steps built
  // together for one token remember the same parent.
  if (playerView && playerView->transform()) m_PreviousTokenParent = playerView->transform()->parent();
  M::Log(kLogChannel, "create token sec pass feedback");
}

void FeedbackTokenSecretPassageAnim::OnStart() {
  View::PlayerView* view = m_PlayerView.get();
  if (View::NavMeshAgentMover* mover = view ? view->AgentMover() : nullptr) mover->ToggleAgent(false);
  Engine::Transform* locator = m_Locator.get();
  if (view && locator) {
    // The token joins without keeping its world pose, and the zero position and identity rotation
    // then put it exactly on the locator.
    view->transform()->SetParent(locator, false);
    view->transform()->SetLocalPositionAndRotation(Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  }
  Engine::IAnimator* animator = m_Animator.get();
  // Replaying skips only the clip; m_AnimDuration stays as it was, so the timing does not change.
  if (animator && m_AnimDuration > 0.0f && !IsReplayingSavedGame(m_GameContext))
    animator->Play(m_Open ? "secret_passage" : "close_secret_passage");
  M::Log(kLogChannel, "START SEC PASS: set player token to locator");
}

void FeedbackTokenSecretPassageAnim::OnUpdate() {
  m_TimePassed += Engine::Time::deltaTime();
  // At 2.4 s the fade goes out once more than 0.48 s have passed. There is no upper limit, so one
  // long frame that jumps past the whole duration still sends it.
  if (!m_Open || m_SentFadeEvent || m_TimePassed <= kFadeAt * m_AnimDuration) return;
  m_SentFadeEvent = true;
  auto sequence = std::make_shared<SequentialFeedback>();
  sequence->Add(MakeBlackScreenFade(*m_GameContext, kFadeSeconds));
  // Order matters in this sequence: the screen fades first, then the closing sound is armed, and
  // only then is the passage toggled shut.
  if (m_BoardView && m_StartLocation) {
    sequence->Add(std::make_shared<FeedbackArmSecretPassageAudioPlayer>(
        m_BoardView, m_StartLocation->Name, View::SecretPassageAnimationEvents::ESecretPassageAnimationEvent::Close));
    sequence->Add(std::make_shared<FeedbackToggleSecretPassage>(false, m_StartLocation, *m_GameContext, m_BoardView));
  }
  if (m_ParallelFeedback) m_ParallelFeedback->Add(sequence);
}

void FeedbackTokenSecretPassageAnim::OnEnd() {
  View::PlayerView* view = m_PlayerView.get();
  // Here the world pose is kept, so the token stays where the passage left it instead of jumping
  // with the change of parent.
  if (view) view->transform()->SetParent(m_PreviousTokenParent.get(), true);
  if (Engine::IAnimator* animator = m_Animator.get()) animator->Play("idle");
}

}  // namespace Vesko::Feedback
