#pragma once
// A board of the built content with its navigation mesh behind a board
// view (no 3D scene: the board view's squares are placed by the board's
// navigation alone), a match on it, and tokens made of a player view, a
// navigation agent and a mover, each counting the mover's events.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/board/GameBoard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/steps/BoardSceneFakes.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardView.h"
#include "views/board/movement/NavMeshAgentMover.h"

namespace Engine {
class NavMeshAgent;
class SceneObject;
}  // namespace Engine

namespace MoverTesting {

using Vesko::Utils::Coord;

struct MoverToken {
  Engine::SceneObject* object = nullptr;
  Vesko::View::PlayerView* view = nullptr;
  Engine::NavMeshAgent* agent = nullptr;
  Vesko::NavMesh::NavMeshAgentMover* mover = nullptr;
  std::shared_ptr<Vesko::Data::PlayerData> player;
  // Events by name ("node", "origin", "stretch", "inside <card>", "outside
  // <card>", "near", "before <other>", "after <other>").
  std::vector<std::string> events;
  int Count(const std::string& event) const;
  void Clear() { events.clear(); }
  Engine::Vector3 Position() const;
};

class MoverBoard {
public:
  // The board of the built content by id; seats p1..pN.
  explicit MoverBoard(const std::string& boardId, int seats = 1);
  ~MoverBoard();
  MoverBoard(const MoverBoard&) = delete;
  MoverBoard& operator=(const MoverBoard&) = delete;

  bool Valid() const { return navigation != nullptr; }
  MoverToken& Token(int seat) { return *tokens.at(seat); }
  // The player stood on from and is on to now; the token stands on from.
  void Place(MoverToken& token, Coord from, Coord to);
  // Pre-calculates and starts the move to the player's square over the
  // reachable squares; false when the mover left it unfinished after
  // maxFrames frames of frameSeconds.
  bool Move(MoverToken& token, const Vesko::GameBoard::ReachableSpaces& reachable, int maxFrames = 200,
            float frameSeconds = 0.1f);
  // Frames until the token stops moving; the frames it took, -1 past the
  // limit.
  static int RunUntilStill(MoverToken& token, int maxFrames, float frameSeconds);

  std::shared_ptr<Vesko::GameBoard> board;
  std::shared_ptr<const Vesko::BoardNavigation> navigation;
  std::shared_ptr<Vesko::Data::GameData> gameData;
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::View::BoardView view;
  BoardSceneFakes::FakeGameView gameView;
  std::unique_ptr<Vesko::Logic::GameContext> context;
  std::vector<std::unique_ptr<MoverToken>> tokens;
};

}  // namespace MoverTesting
