#pragma once
// What a glTF file holds, as plain engine data: meshes (one submesh per
// primitive), the node tree with local transforms, materials with their
// base colour, skins and animation clips. The scene layer, the renderer and
// later skinned animation build their objects from it.
//
// Everything is in the engine's axes (see GltfLoadOptions): glTF's
// right-handed +Z-forward space is mirrored on X, so a model faces +Z with
// its right side on +X; texture coordinates have v = 0 at the image bottom.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Engine {

class Mesh;
class Texture2D;

struct GltfNode {
  std::string name;
  int parent = -1;  // index into GltfModel::nodes, -1 for a root
  std::vector<int> children;
  Vector3 translation{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 scale{1.0f};
  int mesh = -1;  // index into GltfModel::meshes
  int skin = -1;  // index into GltfModel::skins

  Matrix4x4 LocalMatrix() const;
};

enum class GltfAlphaMode { Opaque, Mask, Blend };

struct GltfMaterial {
  std::string name;
  Color baseColorFactor = Color::white();
  std::shared_ptr<Texture2D> baseColorTexture;  // null when there is none
  int baseColorTexCoord = 0;                    // uv channel it reads
  float metallicFactor = 1.0f;
  float roughnessFactor = 1.0f;
  GltfAlphaMode alphaMode = GltfAlphaMode::Opaque;
  float alphaCutoff = 0.5f;
  bool doubleSided = false;
};

struct GltfMesh {
  std::string name;
  std::shared_ptr<Mesh> mesh;
  std::vector<int> submeshMaterials;  // material index per submesh, -1 for the default material
};

struct GltfSkin {
  std::string name;
  std::vector<int> joints;                     // node indices
  int skeleton = -1;                           // the common root node, when the file names one
  std::vector<Matrix4x4> inverseBindMatrices;  // one per joint (identity when the file has none)
};

enum class GltfAnimationPath { Translation, Rotation, Scale };
enum class GltfInterpolation { Linear, Step, CubicSpline };

struct GltfAnimationChannel {
  int node = -1;
  GltfAnimationPath path = GltfAnimationPath::Translation;
  GltfInterpolation interpolation = GltfInterpolation::Linear;
  std::vector<float> times;  // seconds, never decreasing
  // Per key: translation and scale in xyz; rotation as a quaternion in
  // (x, y, z, w) order. CubicSpline keys hold three entries each: in-tangent,
  // value, out-tangent.
  std::vector<Vector4> values;
};

struct GltfAnimationClip {
  std::string name;
  float duration = 0.0f;  // the last key time of any channel
  std::vector<GltfAnimationChannel> channels;
};

struct GltfModel {
  std::vector<GltfNode> nodes;
  std::vector<int> rootNodes;  // of the file's default scene
  std::vector<GltfMesh> meshes;
  std::vector<GltfMaterial> materials;
  std::vector<GltfSkin> skins;
  std::vector<GltfAnimationClip> animations;

  // A node's transform relative to the model root (parents applied).
  Matrix4x4 WorldMatrix(int node) const;
  // The first node of that name, or -1.
  int FindNode(const std::string& name) const;
};

}  // namespace Engine
