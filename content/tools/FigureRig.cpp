/*
 * Keeps the skeleton as a table of parent links and offsets, and gathers skinned geometry for it.
 * Lathe and Sweep work in model space at the rest pose and append to the same arrays through
 * AddVertex, which keeps positions, normals, UVs, joints and weights equally long. Their triangles
 * go to the slot last chosen with SetSlot, so a slot is set before its part is added. Build turns
 * what has gathered into one mesh and derives the bind poses from the same bone table.
 */
#include "content/tools/FigureRig.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/geometry/Lathe.h"

namespace Vesko::ContentBuild {

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

// Indexed by FigureRig::Bone, so the rows must keep the enum's order. Offsets add up along the
// parents: the feet stand at 0.92 - 0.02 - 0.42 - 0.4 = 0.08 above the ground.
const FigureBone kBones[FigureRig::kBoneCount] = {
    {"Root", -1, {0.0f, 0.0f, 0.0f}},
    {"Hips", FigureRig::Root, {0.0f, 0.92f, 0.0f}},
    {"Spine", FigureRig::Hips, {0.0f, 0.14f, 0.0f}},
    {"Chest", FigureRig::Spine, {0.0f, 0.2f, 0.0f}},
    {"Neck", FigureRig::Chest, {0.0f, 0.2f, 0.0f}},
    {"Head", FigureRig::Neck, {0.0f, 0.08f, 0.0f}},
    {"ShoulderL", FigureRig::Chest, {-0.08f, 0.14f, 0.0f}},
    {"UpperArmL", FigureRig::ShoulderL, {-0.12f, 0.0f, 0.0f}},
    {"ForearmL", FigureRig::UpperArmL, {-0.03f, -0.28f, 0.0f}},
    {"HandL", FigureRig::ForearmL, {-0.02f, -0.26f, 0.0f}},
    {"ShoulderR", FigureRig::Chest, {0.08f, 0.14f, 0.0f}},
    {"UpperArmR", FigureRig::ShoulderR, {0.12f, 0.0f, 0.0f}},
    {"ForearmR", FigureRig::UpperArmR, {0.03f, -0.28f, 0.0f}},
    {"HandR", FigureRig::ForearmR, {0.02f, -0.26f, 0.0f}},
    {"ThighL", FigureRig::Hips, {-0.1f, -0.02f, 0.0f}},
    {"ShinL", FigureRig::ThighL, {0.0f, -0.42f, 0.0f}},
    {"FootL", FigureRig::ShinL, {0.0f, -0.4f, 0.0f}},
    {"ThighR", FigureRig::Hips, {0.1f, -0.02f, 0.0f}},
    {"ShinR", FigureRig::ThighR, {0.0f, -0.42f, 0.0f}},
    {"FootR", FigureRig::ShinR, {0.0f, -0.4f, 0.0f}},
};

// The rotation taking +Y onto the direction.
Engine::Quaternion TurnUpTo(const Vector3& direction) {
  const Vector3 up(0.0f, 1.0f, 0.0f);
  const Vector3 d = glm::normalize(direction);
  const float c = glm::dot(up, d);
  // Parallel vectors have a zero cross product, which cannot be normalised into an axis, so
  // straight up and straight down are answered apart.
  if (c > 0.9999f) return Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
  if (c < -0.9999f) return glm::angleAxis(glm::pi<float>(), Vector3(1.0f, 0.0f, 0.0f));
  return glm::angleAxis(std::acos(c), glm::normalize(glm::cross(up, d)));
}

}  // namespace

// An index out of range is clamped: -1 gives Root and 20 gives FootR.
const FigureBone& FigureRig::BoneOf(int bone) { return kBones[std::clamp(bone, 0, kBoneCount - 1)]; }

// Offsets can simply be summed because the bones carry no rotation at rest. HandR comes to x =
// 0.08 + 0.12 + 0.03 + 0.02 = 0.25 and y = 1.40 - 0.28 - 0.26 = 0.86.
Vector3 FigureRig::RestPosition(int bone) {
  Vector3 at(0.0f);
  for (int b = bone; b >= 0; b = kBones[b].parent) at += kBones[b].rest;
  return at;
}

// Climbs from the bone to the root, putting each parent's name in front. The index must be a real
// bone, as its name is read first.
std::string FigureRig::Path(int bone) {
  std::string path = kBones[bone].name;
  for (int b = kBones[bone].parent; b >= 0; b = kBones[b].parent) path = std::string(kBones[b].name) + "/" + path;
  return path;
}

void FigureMeshBuilder::AddVertex(const Vector3& p, const Vector3& n, const Vector2& uv, int boneA, int boneB,
                                  float weightA) {
  m_Positions.push_back(p);
  m_Normals.push_back(glm::normalize(n));
  m_Uv.push_back(uv);
  // One bone takes the full weight unless a different second bone has a share. Either way the
  // weights sum to 1.
  if (boneB < 0 || boneB == boneA || weightA >= 1.0f) {
    m_Joints.emplace_back(boneA, 0, 0, 0);
    m_Weights.emplace_back(1.0f, 0.0f, 0.0f, 0.0f);
  } else {
    m_Joints.emplace_back(boneA, boneB, 0, 0);
    m_Weights.emplace_back(weightA, 1.0f - weightA, 0.0f, 0.0f);
  }
}

void FigureMeshBuilder::Lathe(const std::vector<Vector2>& profile, const Vector3& from, const Vector3& to, int bone,
                              int segments, int blendBone, float blendShare, Vector2 squash) {
  const float length = glm::length(to - from);
  // A segment without length has no direction to turn to, and the division by length below would
  // fail, so nothing is added.
  if (length <= 0.0f || profile.size() < 2) return;
  std::vector<Vector2> scaled;
  scaled.reserve(profile.size());
  // Only t is scaled, being a share of the length; the radii are already in model units.
  for (const Vector2& p : profile) scaled.emplace_back(p.x, p.y * length);
  Engine::LatheOptions options;
  options.segments = segments;
  options.creaseAngleDegrees = 50.0f;
  const auto mesh = Engine::Lathe::Revolve(scaled, options, "Part");
  if (!mesh || mesh->vertexCount() == 0) return;
  const Engine::Quaternion turn = TurnUpTo(to - from);
  // The part's own indices count from 0, so they are shifted past the vertices gathered before it.
  const std::uint32_t first = static_cast<std::uint32_t>(m_Positions.size());
  const auto& vertices = mesh->vertices();
  const auto& normals = mesh->normals();
  const auto& uv = mesh->uv0();
  for (int i = 0; i < mesh->vertexCount(); ++i) {
    const Vector3 v = vertices[i];
    const Vector3 local(v.x * squash.x, v.y, v.z * squash.y);
    const Vector3 n = i < static_cast<int>(normals.size()) ? normals[i] : Vector3(0.0f, 1.0f, 0.0f);
    // Normals are divided by the factors that multiply the positions, which keeps them
    // perpendicular to the squashed surface. Both factors must be nonzero; AddVertex restores unit
    // length.
    const Vector3 localNormal(n.x / squash.x, n.y, n.z / squash.y);
    const float t = std::clamp(v.y / length, 0.0f, 1.0f);
    // Half on each bone at `from`, wholly on `bone` from blendShare onwards: with a share of 0.25,
    // t = 0.1 gives 0.5 + 0.5 * 0.1 / 0.25 = 0.7.
    const float weight = blendBone >= 0 && blendShare > 0.0f ? std::min(1.0f, 0.5f + 0.5f * t / blendShare) : 1.0f;
    AddVertex(from + turn * local, turn * localNormal, i < static_cast<int>(uv.size()) ? uv[i] : Vector2(0.0f), bone,
              blendBone, weight);
  }
  for (std::uint32_t index : mesh->triangles()) m_Triangles[m_Slot].push_back(first + index);
}

void FigureMeshBuilder::Sweep(const std::vector<Vector3>& path, const std::vector<float>& radii,
                              const std::vector<int>& bones, int segments) {
  const std::size_t n = path.size();
  if (n < 2 || radii.size() != n || bones.size() != n || segments < 3) return;
  // Frames carried along the path so the rings do not twist.
  std::vector<Vector3> tangents(n), normals(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Runs from the previous point to the next, one-sided at the ends, so a ring at a bend lies
    // midway between both directions. The two points must differ.
    const Vector3 ahead = path[std::min(i + 1, n - 1)] - path[i == 0 ? 0 : i - 1];
    tangents[i] = glm::normalize(ahead);
  }
  // The helper axis must not run along the first tangent, or the cross products vanish; X stands
  // in when the tube starts out close to Z.
  Vector3 side = std::abs(tangents[0].z) < 0.9f ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(1.0f, 0.0f, 0.0f);
  normals[0] = glm::normalize(glm::cross(tangents[0], glm::cross(side, tangents[0])));
  for (std::size_t i = 1; i < n; ++i) {
    // Removes the part of the last normal that lies along the new tangent, so the normal stays
    // perpendicular and turns as little as possible.
    const Vector3 carried = normals[i - 1] - tangents[i] * glm::dot(normals[i - 1], tangents[i]);
    normals[i] = glm::length(carried) > 1e-5f ? glm::normalize(carried) : normals[i - 1];
  }
  const std::uint32_t first = static_cast<std::uint32_t>(m_Positions.size());
  // The seam vertex is stored twice, with u = 0 and u = 1, so 10 segments give 11 vertices a ring.
  const int ring = segments + 1;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 binormal = glm::cross(tangents[i], normals[i]);
    // A point between two bones leans half on the next one, so joints bend smoothly.
    const int next = bones[std::min(i + 1, n - 1)];
    // The blend sits on the last point before the bone changes: for bones A, A, B, B the second
    // point is shared and the third is wholly B. The two end points never blend.
    const bool joint = i > 0 && i + 1 < n && bones[i] != next;
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * glm::pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const Vector3 out = normals[i] * std::cos(a) + binormal * std::sin(a);
      AddVertex(path[i] + out * radii[i], out,
                Vector2(static_cast<float>(s) / segments, static_cast<float>(i) / static_cast<float>(n - 1)),
                bones[i], joint ? next : -1, joint ? 0.5f : 1.0f);
    }
  }
  auto& tris = m_Triangles[m_Slot];
  for (std::size_t i = 0; i + 1 < n; ++i)
    for (int s = 0; s < segments; ++s) {
      // a and b are neighbours on ring i, c and d the matching pair on ring i + 1.
      const std::uint32_t a = first + static_cast<std::uint32_t>(i * ring + s);
      const std::uint32_t b = a + 1, c = a + ring, d = a + ring + 1;
      // Outward faces wind clockwise seen from outside in these axes.
      tris.insert(tris.end(), {a, c, b, b, c, d});
    }
  // Round ends: a fan to a point a radius beyond each end.
  for (int end = 0; end < 2; ++end) {
    const std::size_t i = end == 0 ? 0 : n - 1;
    const Vector3 dir = end == 0 ? -tangents[0] : tangents[n - 1];
    const std::uint32_t tip = static_cast<std::uint32_t>(m_Positions.size());
    // The tip lies 0.8 of the radius past the end, 0.04 for a radius of 0.05, and follows the
    // end's bone alone.
    AddVertex(path[i] + dir * radii[i] * 0.8f, dir, Vector2(0.5f, end), bones[i], -1, 1.0f);
    const std::uint32_t base = first + static_cast<std::uint32_t>(i * ring);
    for (int s = 0; s < segments; ++s) {
      // The two ends face opposite ways, so the second fan is wound in reverse.
      if (end == 0) tris.insert(tris.end(), {tip, base + s, base + s + 1});
      else tris.insert(tris.end(), {tip, base + s + 1, base + s});
    }
  }
}

std::shared_ptr<Engine::Mesh> FigureMeshBuilder::Build(const std::string& name) const {
  auto mesh = std::make_shared<Engine::Mesh>(name);
  mesh->SetVertices(m_Positions);
  mesh->SetNormals(m_Normals);
  mesh->SetUV0(m_Uv);
  mesh->SetJoints(m_Joints);
  mesh->SetWeights(m_Weights);
  // Slots without triangles keep their submesh, so a submesh's index stays equal to its
  // FigureSlot.
  mesh->SetSubMeshCount(static_cast<int>(m_Triangles.size()));
  for (std::size_t s = 0; s < m_Triangles.size(); ++s) mesh->SetTriangles(m_Triangles[s], static_cast<int>(s));
  std::vector<Engine::Matrix4x4> bindposes;
  // A bind pose undoes the bone's rest position, in bone order to match the joint indices: FootL
  // at (-0.1, 0.08, 0) gets a shift of (0.1, -0.08, 0).
  for (int b = 0; b < FigureRig::kBoneCount; ++b)
    bindposes.push_back(glm::translate(Engine::Matrix4x4(1.0f), -FigureRig::RestPosition(b)));
  mesh->SetBindposes(std::move(bindposes));
  return mesh;
}

}  // namespace Vesko::ContentBuild
