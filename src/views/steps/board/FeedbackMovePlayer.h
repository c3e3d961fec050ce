#pragma once
// The presentation of a player's move on the 3D board: a sequence built
// when it starts, from the player's previous and current square in the
// game data at that moment. At its heart is the walk (FeedbackTokenMove) in
// a movement container, with the token's start, door, travel and stop
// animations, its sounds, the collider and door bookkeeping of the rooms
// left and entered, and the black screen fade as the token enters a room:
//
//   from a room:     [Token_Door if the room animates doors]
//                    [walk, collider on, door trigger on, open door,
//                     SFX_TokenStart, Token_Travel at the door, ...]
//   from a corridor: [[Token_Start, SFX_TokenStart]] [walk, ...]
//   then, in the movement container: [collider on, door trigger on] when
//   entering a room, the movement sound, SFX_TokenMovementStart and
//   Token_Stop near the destination;
//   after it: the 0.3 s black fade when entering a room (not through a
//   passage), and [collider off, door trigger off, door trigger reset]
//   for the room entered and again for the room left.
//
// A teleport has no animations or sounds; a secret passage has the door
// animation and SFX_TokenStart before the walk and only the movement sound
// and Token_Stop beside it. A move that stays in the same room is only the
// 0.3 s black fade when useFade is set. The collider and door steps need
// the walk's door list, which moves given as points or positions and
// teleports do not have.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/board/GameBoard.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/utils/Coord.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class IBoardSceneView;
class PlayerView;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class FeedbackTokenMove;

class FeedbackMovePlayer : public SequentialFeedback {
public:
  static constexpr const char* kLogChannel = "FeedbackPlayerView";
  static constexpr float kRoomFadeSeconds = 0.3f;

  FeedbackMovePlayer(Logic::GameContext& gameContext, std::string playerId, std::vector<Utils::Coord> path,
                     bool teleport, bool useFade = true);
  FeedbackMovePlayer(Logic::GameContext& gameContext, std::string playerId, std::vector<Engine::Vector3> pathPoints,
                     bool teleport, bool useFade, bool useSound);
  FeedbackMovePlayer(Logic::GameContext& gameContext, std::string playerId, const Engine::Vector3& position,
                     bool teleport, bool useFade = true);
  FeedbackMovePlayer(Logic::GameContext& gameContext, std::string playerId, Utils::Coord position, bool teleport,
                     bool useFade = true);

  void OnStart() override;

  // The content as it was built when the step started (empty before).
  const std::vector<FeedbackPtr>& Content() const { return m_Content; }
  // The movement container; null before the start or for a fade-only move.
  const std::shared_ptr<ParallelFeedback>& MovementContainer() const { return m_ParallelFeedback; }

private:
  // The game view's 3D board; null on a presenter without one.
  static View::IBoardSceneView* _BoardViewOf(Logic::GameContext& gameContext);

  void _BuildMoveFeedback(Logic::GameContext& gameContext, const std::string& playerId,
                          std::shared_ptr<FeedbackTokenMove> moveFeedback, bool useFade);
  void _RegularMove(const GameBoard::Location* prevLoc, const GameBoard::Location* nowLoc,
                    FeedbackTokenMove& moveFeedback);
  void _SecretPassageMove(const GameBoard::Location* prevLoc, const GameBoard::Location* nowLoc,
                          FeedbackTokenMove& moveFeedback);
  // Whether the room plays the token's door animation, and its unique id.
  bool _PlaysDoorAnimation(const GameBoard::Location& room, std::string* uniqueId) const;
  void _AddDoorsReleased(const std::vector<Utils::Coord>& doors);

  Engine::Ref<View::PlayerView> m_PlayerView;
  Logic::GameContext* m_GameContext;
  View::IBoardSceneView* m_BoardView;
  std::shared_ptr<ParallelFeedback> m_ParallelFeedback;
  bool m_UseFade = true;
  std::function<void()> m_CreateMoveFeedback;
  std::vector<FeedbackPtr> m_Content;
};

}  // namespace Vesko::Feedback
