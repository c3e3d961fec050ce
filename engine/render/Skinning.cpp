/*
 * Computes skinned vertices on the CPU in three steps: a matrix per joint, a blend of four of them
 * per vertex, and a pass over the whole mesh. It keeps no state; results go into vectors the
 * caller owns, which are resized to fit.
 */
#include "engine/render/Skinning.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Engine {

void Skinning::ComputePalette(const Matrix4x4& worldToMesh, const std::vector<Matrix4x4>& jointToWorld,
                              const std::vector<Matrix4x4>& bindposes, std::vector<Matrix4x4>& palette) {
  palette.resize(jointToWorld.size());
  for (size_t i = 0; i < jointToWorld.size(); ++i) {
    const Matrix4x4 bind = i < bindposes.size() ? bindposes[i] : Matrix4x4(1.0f);
    // Applied from right to left. For a joint bound at y = 2 and now at y = 5, with the mesh at
    // the origin, a vertex at y = 3 goes to 1 in joint space and then to 6.
    palette[i] = worldToMesh * jointToWorld[i] * bind;
  }
}

Matrix4x4 Skinning::BlendedMatrix(const std::vector<Matrix4x4>& palette, const JointIndices& joints,
                                  const Vector4& weights) {
  // The negated test also catches a NaN sum. Weights are used as given: a sum of 0.5 would halve
  // the position.
  if (palette.empty() || !(weights.x + weights.y + weights.z + weights.w > 0.0f)) return Matrix4x4(1.0f);
  const auto last = static_cast<unsigned>(palette.size() - 1);
  const auto at = [&](unsigned j) -> const Matrix4x4& { return palette[std::min(j, last)]; };
  return weights.x * at(joints.x) + weights.y * at(joints.y) + weights.z * at(joints.z) + weights.w * at(joints.w);
}

void Skinning::SkinVertices(const Mesh& mesh, const std::vector<Matrix4x4>& palette, std::vector<Vector3>& positions,
                            std::vector<Vector3>* normals) {
  const std::vector<Vector3>& v = mesh.vertices();
  const std::vector<JointIndices>& j = mesh.joints();
  const std::vector<Vector4>& w = mesh.weights();
  const std::vector<Vector3>& n = mesh.normals();
  const bool skinned = !palette.empty() && j.size() == v.size() && w.size() == v.size();
  const bool withNormals = normals != nullptr && n.size() == v.size();
  positions.resize(v.size());
  // Clears the caller's old normals when the mesh has none to give.
  if (normals) normals->resize(withNormals ? v.size() : 0);
  for (size_t i = 0; i < v.size(); ++i) {
    if (!skinned) {
      positions[i] = v[i];
      if (withNormals) (*normals)[i] = n[i];
      continue;
    }
    const Matrix4x4 m = BlendedMatrix(palette, j[i], w[i]);
    positions[i] = Vector3(m * Vector4(v[i], 1.0f));
    if (withNormals) {
      // The 3x3 part leaves out translation, which must not turn a normal. Blending rotations
      // shortens vectors, so the result is normalised again, or the stored normal kept if nothing
      // is left.
      const Vector3 k = glm::mat3(m) * n[i];
      const float len = glm::length(k);
      (*normals)[i] = len > 0.0f ? k / len : n[i];
    }
  }
}

}  // namespace Engine
