#pragma once
// The skinned figure of the frame benchmarks: a chain of 20 bones of 0.1
// each, rings of eight vertices at each joint height weighted half and
// half between the two bones they join, with its bind poses.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Mesh.h"

namespace Bench {

using namespace Engine;

constexpr int kBones = 20;
constexpr float kSegment = 0.1f;

inline std::shared_ptr<Mesh> ChainMesh() {
  auto mesh = std::make_shared<Mesh>("Chain");
  std::vector<Vector3> v, n;
  std::vector<JointIndices> j;
  std::vector<Vector4> w;
  std::vector<std::uint32_t> t;
  constexpr int kSides = 8;
  for (int ring = 0; ring <= kBones; ++ring) {
    const int lower = std::max(0, ring - 1), upper = std::min(kBones - 1, ring);
    for (int s = 0; s < kSides; ++s) {
      const float a = 6.2831853f * static_cast<float>(s) / kSides;
      const Vector3 dir(std::cos(a), 0.0f, std::sin(a));
      v.push_back(dir * 0.05f + Vector3(0.0f, kSegment * static_cast<float>(ring), 0.0f));
      n.push_back(dir);
      j.emplace_back(lower, upper, 0, 0);
      w.emplace_back(lower == upper ? 1.0f : 0.5f, lower == upper ? 0.0f : 0.5f, 0.0f, 0.0f);
    }
  }
  for (int ring = 0; ring < kBones; ++ring) {
    for (int s = 0; s < kSides; ++s) {
      const auto a = static_cast<std::uint32_t>(ring * kSides + s);
      const auto b = static_cast<std::uint32_t>(ring * kSides + (s + 1) % kSides);
      t.insert(t.end(), {a, b, b + kSides, a, b + kSides, a + kSides});
    }
  }
  mesh->SetVertices(v);
  mesh->SetNormals(n);
  mesh->SetJoints(j);
  mesh->SetWeights(w);
  mesh->SetTriangles(t);
  std::vector<Matrix4x4> bind;
  for (int b = 0; b < kBones; ++b)
    bind.push_back(glm::translate(Matrix4x4(1.0f), Vector3(0.0f, -kSegment * static_cast<float>(b), 0.0f)));
  mesh->SetBindposes(bind);
  return mesh;
}

}  // namespace Bench
