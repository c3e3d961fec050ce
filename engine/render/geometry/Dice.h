#pragma once
// Six-sided dice: the mesh (a rounded cube with sunken round pips) and the
// mapping between a die's rotation and the face it shows.
//
// Faces: 1 on +Y, 6 on -Y, 2 on +X, 5 on -X, 3 on +Z, 4 on -Z, so opposite
// faces add up to 7 and 1, 2, 3 run counter-clockwise round their shared
// corner as seen from outside.
//
// Submesh 0 is the body, submesh 1 the pips (the pit walls and floors), so
// the pips can take a material of their own. uv0 maps face n into cell
// (n - 1) of a 3 x 2 atlas: faces 1-3 in the top row, 4-6 below, each left
// to right; the rounded edges take the border of their face's cell.

#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Engine {

class Mesh;

struct DiceOptions {
  float size = 1.0f;         // edge length
  float edgeRadius = 0.12f;  // share of size rounded off each edge
  int bevelSegments = 3;     // steps per quarter round
  float pipRadius = 0.085f;  // share of size
  float pipDepth = 0.035f;   // share of size
  int pipSegments = 16;      // around each pip, rounded up to a multiple of 4
  // False: flat faces without pits (submesh 1 stays empty), for a die whose
  // faces are pictures in its atlas.
  bool pips = true;
};

class Dice {
public:
  static constexpr int kBodySubmesh = 0;
  static constexpr int kPipSubmesh = 1;

  // Bad sizes (not positive or pips that do not fit their face) give an
  // empty mesh and a logged error.
  static std::shared_ptr<Mesh> CreateMesh(const DiceOptions& options = {});

  // The outward normal of a face (1-6) in the die's own space; zero for others.
  static Vector3 FaceNormal(int face);
  // Pip centres on a face in its own (u, v) square [-1, 1]^2 (u right, v up
  // as seen from outside, in the frame BoxGrid gives that face).
  static std::vector<Vector2> PipLayout(int face);

  // The face that points most nearly up (+Y) for a die with this rotation.
  // alignment, when given, receives the cosine between that face's normal
  // and up (1 flat, about 0.707 balanced on an edge).
  static int FaceUp(const Quaternion& rotation, float* alignment = nullptr);
  // A rotation that shows face up, turned yawDegrees about the vertical;
  // the identity for face 1 and no yaw. Faces outside 1-6 give the identity.
  static Quaternion RotationForFaceUp(int face, float yawDegrees = 0.0f);
};

}  // namespace Engine
