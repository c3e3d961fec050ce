#pragma once
// Opens or closes the secret passage of a room: plays the room animator's
// "open_secret_passage" or "close_secret_passage" and lasts the length of
// the animator's first clip. A room without clips, and every passage while
// the saved-game loader replays, takes no time and plays nothing.

#include "engine/scene/IAnimator.h"
#include "engine/scene/Ref.h"
#include "game/board/GameBoard.h"
#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class IBoardSceneView;
}

namespace Vesko::Feedback {

class FeedbackToggleSecretPassage : public Feedback {
public:
  static constexpr const char* kLogChannel = "FeedbackToggleSecretPassage";
  static constexpr const char* kOpenState = "open_secret_passage";
  static constexpr const char* kCloseState = "close_secret_passage";

  // The location and the board outlive the step (the board is the
  // content's); boardView may be null (nothing is played then).
  FeedbackToggleSecretPassage(bool open, const GameBoard::Location* location, Logic::GameContext& gameContext,
                              View::IBoardSceneView* boardView);

  void OnStart() override;
  void OnUpdate() override;
  bool IsFinished() override { return m_TimePassed >= m_AnimDuration; }

  bool Open() const { return m_Open; }
  const GameBoard::Location* Location() const { return m_Location; }
  float Duration() const { return m_AnimDuration; }

private:
  const GameBoard::Location* m_Location;
  Logic::GameContext* m_GameContext;
  View::IBoardSceneView* m_BoardView;
  float m_TimePassed = 0.0f;
  float m_AnimDuration = 0.0f;
  Engine::Ref<Engine::IAnimator> m_Animator;
  bool m_Open;
};

}  // namespace Vesko::Feedback
