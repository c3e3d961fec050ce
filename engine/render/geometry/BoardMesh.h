#pragma once
// The board's 3D floor from a BoardGrid: corridor tiles with thin gaps, one
// seamless floor per room, door tiles, secret-passage marks, raised walls
// round the rooms with openings at the doors, and a base slab under it all.
//
// World placement follows BoardGrid: square (x, y) is centred at
// ((x + 0.5) * s, 0, -(y + 0.5) * s), the board spanning x in [0, width * s]
// and z in [-height * s, 0], floors at y = 0.
//
// uv0 spans the whole board as a picture of its map, (0, 0) at the bottom
// left (the outer corner of square (0, height - 1)) and (1, 1) at the top
// right, so one image can cover every floor; uv1 counts squares (one unit
// per square) for repeating tile textures.

#include <map>
#include <memory>
#include <vector>

#include "engine/geometry/BoardGrid.h"
#include "engine/geometry/BoardWalls.h"
#include "engine/math/MathTypes.h"

namespace Engine {

class Mesh;

struct BoardMeshOptions {
  // Lengths below are in squares and scaled by squareSize.
  float squareSize = 1.0f;
  float tileGap = 0.06f;  // between corridor (and door) tiles
  float wallHeight = 0.3f;
  float wallThickness = 0.08f;
  float passageInset = 0.2f;   // margin round a secret-passage mark
  float markLift = 0.003f;     // marks float this far above the floor
  float baseThickness = 0.1f;  // the slab under the board; 0 for none
  float baseDrop = 0.01f;      // its top lies this far below the floors
};

struct BoardMesh {
  enum Submesh {
    kBase = 0,
    kCorridor = 1,
    kDoor = 2,
    kWall = 3,
    kSecretPassage = 4,
    kFirstRoom = 5,  // then one per room, in rising room id
  };

  std::shared_ptr<Mesh> mesh;
  std::map<int, int> roomSubmeshes;  // room id -> submesh
  // World centre of every square (index y * width + x), walls included.
  std::vector<Vector3> squareCenters;
  float squareSize = 1.0f;

  // An empty mesh and no centres (with an error logged) for an invalid grid.
  static BoardMesh Build(const BoardGrid& grid, const BoardMeshOptions& options = {});

  // The room walls the mesh raises (see BoardWallSegments).
  static std::vector<BoardWallSegment> WallSegments(const BoardGrid& grid) { return BoardWallSegments(grid); }
};

}  // namespace Engine
