/*
 * Turns the current poses of the bones into the joint palette a mesh is drawn with. A draw goes
 * through drawJointMatrices, which refreshes the palette, while bounds only reads the last one and
 * so follows the bones no sooner than the next update or draw. An empty palette is the sign for
 * "unskinned" that the methods share.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <string>

#include <glm/matrix.hpp>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Skinning.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Lost bones stay in the list as nulls, so that index i still means joint i.
std::vector<Transform*> SkinnedMeshRenderer::bones() const {
  std::vector<Transform*> out;
  out.reserve(m_Bones.size());
  for (const Ref<Transform>& b : m_Bones) out.push_back(b.get());
  return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
  m_Bones.clear();
  m_Bones.reserve(bones.size());
  for (Transform* b : bones) m_Bones.emplace_back(b);
  // A new list may earn its own message.
  m_WarnedTooMany = false;
}

// Joints and weights must match the vertex count exactly, as there is one entry of each per
// vertex.
bool SkinnedMeshRenderer::isSkinned() const {
  if (!m_Mesh || m_Bones.empty() || m_Bones.size() > static_cast<size_t>(Skinning::kMaxJoints)) return false;
  const auto n = static_cast<size_t>(m_Mesh->vertexCount());
  return n > 0 && m_Mesh->joints().size() == n && m_Mesh->weights().size() == n;
}

const std::vector<Matrix4x4>& SkinnedMeshRenderer::UpdateJointMatrices() {
  if (!isSkinned()) {
    if (m_Bones.size() > static_cast<size_t>(Skinning::kMaxJoints) && !m_WarnedTooMany) {
      m_WarnedTooMany = true;
      Log::Error("SkinnedMeshRenderer on '" + (sceneObject() ? sceneObject()->name() : std::string()) + "' has " +
                 std::to_string(m_Bones.size()) + " bones, more than the " + std::to_string(Skinning::kMaxJoints) +
                 " a shader holds; drawn unskinned");
    }
    // Drops the palette of an earlier skinned state, which bounds would otherwise go on using.
    m_Palette.clear();
    return m_Palette;
  }
  const Matrix4x4 worldToMesh = transform() ? transform()->worldToLocalMatrix() : Matrix4x4(1.0f);
  const Matrix4x4 meshToWorld = transform() ? transform()->localToWorldMatrix() : Matrix4x4(1.0f);
  const std::vector<Matrix4x4>& bindposes = m_Mesh->bindposes();
  m_BoneMatrices.resize(m_Bones.size());
  for (size_t i = 0; i < m_Bones.size(); ++i) {
    Transform* bone = m_Bones[i].get();
    // A lost bone keeps its joint where the bind pose has it.
    if (bone != nullptr) {
      m_BoneMatrices[i] = bone->localToWorldMatrix();
    } else {
      // This cancels out in ComputePalette: worldToMesh * meshToWorld * inverse(bind) * bind is
      // the identity, so the joint's vertices stay as stored. Without a bind pose, meshToWorld
      // alone does the same.
      m_BoneMatrices[i] = i < bindposes.size() ? meshToWorld * glm::inverse(bindposes[i]) : meshToWorld;
    }
  }
  Skinning::ComputePalette(worldToMesh, m_BoneMatrices, bindposes, m_Palette);
  return m_Palette;
}

const std::vector<Matrix4x4>* SkinnedMeshRenderer::drawJointMatrices() {
  const std::vector<Matrix4x4>& palette = UpdateJointMatrices();
  return palette.empty() ? nullptr : &palette;
}

Bounds SkinnedMeshRenderer::bounds() const {
  if (!m_Mesh) return Renderer::bounds();
  if (m_Palette.empty()) return m_Mesh->bounds().Transformed(drawMatrix());
  const Bounds local = m_Mesh->bounds();
  // With weights that are not negative and sum to 1, a blended vertex lies between the places its
  // single joints would take it, so the union of the mesh box moved by each joint encloses it. The
  // palette works in mesh space, hence drawMatrix comes last.
  Bounds posed = local.Transformed(m_Palette[0]);
  for (size_t i = 1; i < m_Palette.size(); ++i) posed.Encapsulate(local.Transformed(m_Palette[i]));
  return posed.Transformed(drawMatrix());
}

}  // namespace Engine
