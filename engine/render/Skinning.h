#pragma once
// Joint-palette skinning on the CPU: the same sums the GL vertex stage
// makes, for the null renderer, bounds and tests.
//
// A palette entry takes a vertex from the mesh's bind pose to where its
// joint has moved it, in the mesh's own space:
//   palette[i] = worldToMesh * jointToWorld[i] * bindposes[i]
// and a vertex is sum over its four influences of weight * palette[joint].

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Skinning {
public:
  // What the built-in shaders hold; a mesh with more joints draws unskinned.
  static constexpr int kMaxJoints = 64;

  // A joint without a bind pose (bindposes shorter) uses the identity.
  static void ComputePalette(const Matrix4x4& worldToMesh, const std::vector<Matrix4x4>& jointToWorld,
                             const std::vector<Matrix4x4>& bindposes, std::vector<Matrix4x4>& palette);
  // The blended matrix of one vertex; joint indices past the palette use
  // its last entry (as the shader clamps them); a vertex without weight
  // (a primitive of the mesh that is not skinned) keeps the identity.
  static Matrix4x4 BlendedMatrix(const std::vector<Matrix4x4>& palette, const JointIndices& joints,
                                 const Vector4& weights);
  // Skinned positions (and normals when asked and the mesh has them). A
  // mesh without joints or weights comes out as stored.
  static void SkinVertices(const Mesh& mesh, const std::vector<Matrix4x4>& palette, std::vector<Vector3>& positions,
                           std::vector<Vector3>* normals = nullptr);
};

}  // namespace Engine
