#pragma once
// The walk of one token: a parallel container that, when it starts, sets
// the token's mover going (FeedbackAgentMove: along a square path, through
// world points, or a teleport) with the looping movement sound beside it,
// and fades every other token the walker passes through (FeedbackTokenFade:
// to 0 within 1.3 units, back to 1 when they part or the walk ends). A
// square path that is walked is pre-calculated when the step is built, so
// its door squares are known to whoever builds the steps around it; moves
// given as points or positions, and teleports, have no door list.
//
// Ended early (skipped), it also ends its running children and brings
// every token it faded back to full, so that no token is left invisible.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/utils/Coord.h"
#include "views/steps/board/MoverListeners.h"
#include "views/board/NavMeshAgentMover.h"

namespace Vesko::Data {
class GameData;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class IBoardSceneView;
class PlayerView;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class FeedbackTokenMove : public ParallelFeedback {
public:
  using ReachableSpaces = View::NavMeshAgentMover::ReachableSpaces;
  static constexpr const char* kLogChannel = "FeedbackPlayerView";
  static constexpr float TOKEN_FADE_DURATION = 0.3f;

  // Starts the token's mover and is finished when it no longer moves.
  class FeedbackAgentMove : public Feedback {
  public:
    FeedbackAgentMove(std::string playerId, Logic::GameContext& gameContext, View::IBoardSceneView* boardView,
                      bool teleport, bool explicitPath, ReachableSpaces reachablespaces, std::vector<Utils::Coord> path,
                      std::vector<Engine::Vector3> pathPoints);

    void OnStart() override;
    bool IsFinished() override;

  private:
    Engine::Ref<View::NavMeshAgentMover> m_AgentMover;
    Logic::GameContext* m_GameContext;
    View::IBoardSceneView* m_BoardView;
    std::string m_PlayerId;
    bool m_Teleport;
    bool m_ExplicitPath;
    ReachableSpaces m_ReachableSpaces;
    std::vector<Utils::Coord> m_Path;
    std::vector<Engine::Vector3> m_PathPoints;
  };

  // Runs a token material's "_FadeVertical" from the far end (1 for a
  // fade to 0, 0 for a fade to 1) to the target over the duration; already
  // at the target, it is done at once. Only a forced fade writes its target
  // when it ends.
  class FeedbackTokenFade : public Feedback {
  public:
    FeedbackTokenFade(std::shared_ptr<Engine::Material> tokenMaterial, float fadeValue, float duration,
                      bool forceValueAtEnd);

    void OnUpdate() override;
    void OnEnd() override;
    bool IsFinished() override { return m_Duration <= m_TimePassed; }

    float FadeValue() const { return m_FadeValue; }
    bool ForceValueAtEnd() const { return m_ForceValueAtEnd; }
    // The property id of "_FadeVertical", looked up once.
    static int FadeVertical();

  private:
    std::shared_ptr<Engine::Material> m_TokenMaterial;
    float m_FadeValue;
    float m_Duration;
    float m_TimePassed = 0.0f;
    bool m_ForceValueAtEnd;
  };

  // Along the square path (first the start square, last the destination).
  FeedbackTokenMove(Logic::GameContext& gameContext, View::IBoardSceneView* boardView, std::string playerId,
                    std::vector<Utils::Coord> path, bool teleport);
  // Through world points.
  FeedbackTokenMove(Logic::GameContext& gameContext, View::IBoardSceneView* boardView, std::string playerId,
                    std::vector<Engine::Vector3> pathPoints, bool teleport, bool useMovementSound);
  // To a world point.
  FeedbackTokenMove(Logic::GameContext& gameContext, View::IBoardSceneView* boardView, std::string playerId,
                    const Engine::Vector3& position, bool teleport);
  // To the navigation mesh's point of a square.
  FeedbackTokenMove(Logic::GameContext& gameContext, View::IBoardSceneView* boardView, std::string playerId,
                    Utils::Coord position, bool teleport);
  ~FeedbackTokenMove() override;

  void OnStart() override;
  void OnEnd() override;

  bool IsTeleport() const { return m_Teleport; }
  // The door squares of the pre-calculated walk; none for a move that was
  // not pre-calculated (points, positions, teleports).
  const std::optional<std::vector<Utils::Coord>>& DoorCoords() const { return m_DoorCoords; }
  bool ExplicitPath() const { return m_ExplicitPath; }
  bool UseMovementSound() const { return m_UseMovementSound; }

private:
  void _Common(View::IBoardSceneView* boardView);
  void _Init(std::vector<Engine::Vector3> pathPoints, bool useMovementSound);
  void _LookUpToken();
  ReachableSpaces _GetReachableSpacesFromPath(Logic::GameContext& gameContext,
                                              const std::vector<Utils::Coord>& path) const;
  void _OnBeforeTokenCollision(const std::string& playerId, const std::string& playerToCollide);
  void _OnAfterTokenCollision(const std::string& playerId, const std::string& playerToCollide);
  std::shared_ptr<Engine::Material> _MaterialOf(const std::string& playerId) const;

  Engine::Ref<View::PlayerView> m_PlayerView;
  View::IBoardSceneView* m_BoardView = nullptr;
  Engine::Ref<View::NavMeshAgentMover> m_AgentMover;
  bool m_Teleport = false;
  bool m_ExplicitPath = false;
  std::vector<Utils::Coord> m_Path;
  std::optional<std::vector<Utils::Coord>> m_DoorCoords;
  std::vector<Engine::Vector3> m_PathPoints;
  std::string m_PlayerId;
  Logic::GameContext* m_GameContext;
  bool m_UseMovementSound = true;
  MoverListeners m_Listeners;
  // The tokens this walk faded, shown in full again at its end.
  std::vector<std::shared_ptr<Engine::Material>> m_FadedTokens;
};

}  // namespace Vesko::Feedback
