#pragma once
// The skeleton every suspect figure, the victims and the silhouette share
// (twenty bones, standing on y = 0, facing +Z, right side on +X, arms
// hanging), and the builder that skins lathed and swept parts to it.
//
// A part is made in model space at the rest pose and bound to its bones:
// a lathe turned about the segment between two points, or a tube swept
// through a path whose points each name their bone. Weights blend between
// neighbouring bones where a part crosses a joint, so knees, elbows and
// the waist bend smoothly. Each part goes to a material slot (one submesh
// each), which the figure's template colours.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/math/MathTypes.h"

namespace Engine {
class Mesh;
}

namespace Vesko::ContentBuild {

struct FigureBone {
  const char* name;
  int parent;            // -1 for the root
  Engine::Vector3 rest;  // offset from the parent at rest
};

class FigureRig {
public:
  enum Bone {
    Root, Hips, Spine, Chest, Neck, Head,
    ShoulderL, UpperArmL, ForearmL, HandL,
    ShoulderR, UpperArmR, ForearmR, HandR,
    ThighL, ShinL, FootL, ThighR, ShinR, FootR,
    kBoneCount
  };
  static const FigureBone& BoneOf(int bone);
  // Where the bone stands at rest, in model space.
  static Engine::Vector3 RestPosition(int bone);
  // The path of child names from the skeleton's top object down ("Root/Hips/Spine").
  static std::string Path(int bone);
};

// The material slots of a figure, in submesh order: skin, the suspect's own
// colour, its darker trim, shoes and hair, the hat, and a light part
// (collar, ruff, beard).
enum class FigureSlot { Skin, Costume, Trim, Dark, Hat, Light, kCount };

class FigureMeshBuilder {
public:
  void SetSlot(FigureSlot slot) { m_Slot = static_cast<int>(slot); }

  // The profile's (radius, t) points, t from 0 at `from` to 1 at `to`,
  // turned about that segment; every vertex follows `bone`, blending into
  // `blendBone` (when set) over the first `blendShare` of the length.
  void Lathe(const std::vector<Engine::Vector2>& profile, const Engine::Vector3& from, const Engine::Vector3& to,
             int bone, int segments = 16, int blendBone = -1, float blendShare = 0.25f,
             Engine::Vector2 squash = Engine::Vector2(1.0f));
  // A closed tube through the path, of that radius at each point, each
  // point following its bone; round ends.
  void Sweep(const std::vector<Engine::Vector3>& path, const std::vector<float>& radii, const std::vector<int>& bones,
             int segments = 10);
  // The mesh with its joints, weights and the rest pose's bind poses.
  std::shared_ptr<Engine::Mesh> Build(const std::string& name) const;
  bool Empty() const { return m_Positions.empty(); }

private:
  void AddVertex(const Engine::Vector3& p, const Engine::Vector3& n, const Engine::Vector2& uv, int boneA, int boneB,
                 float weightA);

  int m_Slot = 0;
  std::vector<Engine::Vector3> m_Positions;
  std::vector<Engine::Vector3> m_Normals;
  std::vector<Engine::Vector2> m_Uv;
  std::vector<glm::u16vec4> m_Joints;
  std::vector<Engine::Vector4> m_Weights;
  std::vector<std::vector<std::uint32_t>> m_Triangles{static_cast<std::size_t>(FigureSlot::kCount)};
};

}  // namespace Vesko::ContentBuild
