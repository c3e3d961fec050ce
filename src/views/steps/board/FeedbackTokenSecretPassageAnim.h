#pragma once
// Hands a token to a secret passage: the token hangs under the passage's
// locator (its navigation agent off) while the passage animator on the
// locator's parent plays "secret_passage" at the room the token leaves
// (open) or "close_secret_passage" at the room it arrives in, for 1.2 times
// the animator's first clip (0 without clips). Leaving, once a fifth of
// that has passed, it adds to the given container a 0.5 s black screen
// fade and, with a board view, the closing of the start room's passage
// with its sound. At the end the token hangs under its old parent again
// and the animator goes back to "idle". While the saved-game loader
// replays, nothing is animated, but the step still waits and fades.

#include "engine/scene/IAnimator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/board/GameBoard.h"
#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class IBoardSceneView;
class PlayerView;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class IFeedbackContainer;

class FeedbackTokenSecretPassageAnim : public Feedback {
public:
  static constexpr const char* kLogChannel = "FeedbackPlayerView";
  static constexpr float kDurationFactor = 1.2f;
  static constexpr float kFadeAt = 0.2f;
  static constexpr float kFadeSeconds = 0.5f;

  // The container holds this step and outlives its updates.
  FeedbackTokenSecretPassageAnim(bool open, View::PlayerView* playerView, Engine::Transform* secPassLoc,
                                 Logic::GameContext& gameContext, IFeedbackContainer* parallelFeedback);
  // With the room left (the board's, which outlives the step) and the board
  // view, whose passage is closed after the fade.
  FeedbackTokenSecretPassageAnim(bool open, View::PlayerView* playerView, Engine::Transform* secPassLoc,
                                 Logic::GameContext& gameContext, IFeedbackContainer* parallelFeedback,
                                 const GameBoard::Location* startLocation, View::IBoardSceneView* boardView);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_AnimDuration < m_TimePassed; }

  float Duration() const { return m_AnimDuration; }

private:
  Engine::Ref<View::PlayerView> m_PlayerView;
  Engine::Ref<Engine::Transform> m_Locator;
  Engine::Ref<Engine::IAnimator> m_Animator;
  float m_AnimDuration = 0.0f;
  float m_TimePassed = 0.0f;
  Logic::GameContext* m_GameContext;
  Engine::Ref<Engine::Transform> m_PreviousTokenParent;
  bool m_SentFadeEvent = false;
  IFeedbackContainer* m_ParallelFeedback;
  bool m_Open;
  View::IBoardSceneView* m_BoardView = nullptr;
  const GameBoard::Location* m_StartLocation = nullptr;
};

}  // namespace Vesko::Feedback
