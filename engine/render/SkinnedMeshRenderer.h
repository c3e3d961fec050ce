#pragma once
// SkinnedMeshRenderer: draws its mesh bent by a skeleton. Each joint of the
// mesh (the index in its JOINTS data) follows one bone transform; the mesh's
// bindposes are the inverse bind matrices. Every frame the renderer turns
// the bones' current poses into a joint palette (see Skinning) that the GL
// shaders "Lit/Simple", "Unlit/Texture" and "Matcap" (all built-in shaders
// share the vertex stage) blend by the vertex weights, and that the null
// renderer applies on the CPU.
//
// A mesh without joints or weights, with no bones, or with more bones than
// Skinning::kMaxJoints, is drawn as stored (the last two logged once).
// Materials work as on every renderer: shared ones, or own copies.

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Transform;

class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer, Renderer> {
public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

  const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

  // One bone per joint of the mesh; a destroyed bone reads as null and
  // leaves its joint in the bind pose.
  std::vector<Transform*> bones() const;
  void SetBones(const std::vector<Transform*>& bones);
  // The top of the skeleton (informational, as the file names it).
  Transform* rootBone() const { return m_RootBone.get(); }
  void SetRootBone(Transform* root) { m_RootBone = root; }

  // The palette for the bones' current poses (empty when drawn unskinned).
  const std::vector<Matrix4x4>& UpdateJointMatrices();
  // As computed by the last update or draw.
  const std::vector<Matrix4x4>& jointMatrices() const { return m_Palette; }
  bool isSkinned() const;

  const Mesh* drawMesh() const override { return m_Mesh.get(); }
  // Where the posed mesh can be: the mesh bounds moved by every joint.
  Bounds bounds() const override;
  const std::vector<Matrix4x4>* drawJointMatrices() override;

private:
  std::shared_ptr<Mesh> m_Mesh;
  std::vector<Ref<Transform>> m_Bones;
  Ref<Transform> m_RootBone;
  std::vector<Matrix4x4> m_Palette;
  std::vector<Matrix4x4> m_BoneMatrices;
  bool m_WarnedTooMany = false;
};

}  // namespace Engine
