#pragma once
// What the animation and skinning benchmarks share: the skinned figure (a
// chain of 20 bones of 0.1 each, all named "Bone", rings of eight vertices
// at each joint height weighted half and half between the two bones they
// join, with its bind poses), the scene's camera and light, and clip
// curves.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/ext/matrix_transform.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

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

// A camera at (0, y, z) looking at (0, 1, 0), and a directional light.
inline void CameraAndLight(float y, float z) {
  SceneObject* cam = SceneObject::Create("Main Camera");
  cam->transform()->SetPosition({0.0f, y, z});
  cam->transform()->LookAt(Vector3(0.0f, 1.0f, 0.0f));
  cam->AddComponent<Camera>();
  SceneObject* sun = SceneObject::Create("Sun");
  sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun->AddComponent<Light>();
}

// Figure f of a row of them (x = -3.5 + f): its bones, root first, skinned
// with the mesh and material.
inline std::vector<Transform*> ChainFigure(SceneObject* figure, int f, const std::shared_ptr<Mesh>& mesh,
                                           const std::shared_ptr<Material>& material) {
  figure->transform()->SetPosition({-3.5f + static_cast<float>(f), 0.0f, 0.0f});
  std::vector<Transform*> chain;
  SceneObject* parent = figure;
  for (int b = 0; b < kBones; ++b) {
    SceneObject* bone = SceneObject::Create("Bone", parent);
    bone->transform()->SetLocalPosition({0.0f, b == 0 ? 0.0f : kSegment, 0.0f});
    chain.push_back(bone->transform());
    parent = bone;
  }
  auto* skin = SceneObject::Create("Skin", figure)->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(mesh);
  skin->SetBones(chain);
  skin->SetSharedMaterial(material);
  return chain;
}

inline Vector4 Q(const Quaternion& q) { return Vector4(q.x, q.y, q.z, q.w); }

inline AnimationCurve Curve(std::string path, CurveTarget target, std::vector<float> times,
                            std::vector<Vector4> values) {
  AnimationCurve c;
  c.path = std::move(path);
  c.target = target;
  c.times = std::move(times);
  c.values = std::move(values);
  return c;
}

// A one-second clip that turns each bone from paths[first] on through
// eleven keys, 0.1 s apart; rotationAt(k) gives key k's rotation.
template <typename RotationAt>
std::shared_ptr<AnimationClip> KeyedRotationClip(const std::string& name, const std::vector<std::string>& paths,
                                                 size_t first, RotationAt rotationAt) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = 1.0f;
  for (size_t i = first; i < paths.size(); ++i) {
    std::vector<float> times;
    std::vector<Vector4> rotations;
    for (int k = 0; k <= 10; ++k) {
      times.push_back(static_cast<float>(k) * 0.1f);
      rotations.push_back(Q(rotationAt(k)));
    }
    clip->curves.push_back(Curve(paths[i], CurveTarget::Rotation, times, rotations));
  }
  return clip;
}

}  // namespace Bench
