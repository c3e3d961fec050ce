#pragma once
// One node of the token path search: a square reached from its parent, with
// the search key it was reached at.

#include "engine/math/MathTypes.h"
#include "game/board/OffMeshLinkMoveMethod.h"
#include "game/utils/Coord.h"

namespace Vesko {

struct AStarNode {
  AStarNode(Utils::Coord coord_, float fitness_, float cost_, float heuristic_, AStarNode* parent_,
            Engine::Vector2 direction_, View::OffMeshLinkMoveMethod moveType_)
      : fitness(fitness_),
        cost(cost_),
        heuristic(heuristic_),
        coord(coord_),
        parent(parent_),
        direction(direction_),
        moveType(moveType_) {}

  // The search key: the step costs and the heuristics of every node on the
  // way from the start, this one's included.
  float fitness;
  float cost;
  // Euclidean distance to the finish square.
  float heuristic;
  Utils::Coord coord;
  // Null for a start node.
  AStarNode* parent;
  // This square minus the parent's; (0, 0) for a start node.
  Engine::Vector2 direction;
  View::OffMeshLinkMoveMethod moveType;
  // On the navigation mesh; set on the nodes of a built path.
  Engine::Vector3 worldPos{0.0f};
};

}  // namespace Vesko
