#pragma once
// Turns a loaded GltfModel into scene objects: one object per node of the
// model's scenes (named and placed as the node), under one root object. A
// node with a mesh gets a MeshFilter and MeshRenderer, or, when it has a
// skin and the mesh has joints, a SkinnedMeshRenderer whose bones are the
// objects of the skin's joints (the skin's inverse bind matrices become the
// mesh's bindposes). Each glTF material becomes one Material shared by
// every renderer that uses it (renderers make own copies on demand).
//
//   auto model = GltfLoader::LoadFile("figure.glb");
//   GltfInstance figure = GltfSceneBuilder::Instantiate(*model);

#include <memory>
#include <string>
#include <vector>

#include "engine/render/geometry/GltfModel.h"

namespace Engine {

class Material;
class SceneObject;

struct GltfInstanceOptions {
  std::string rootName = "Model";
  // The built-in shader of every material made.
  std::string shader = "Lit/Simple";
  int layer = 0;
};

struct GltfInstance {
  SceneObject* root = nullptr;
  std::vector<SceneObject*> nodes;  // per model node; null for nodes outside the scenes
  std::vector<std::shared_ptr<Material>> materials;  // per model material
};

class GltfSceneBuilder {
public:
  // A glTF material on our named properties: "_Color" the base colour,
  // "_MainTex" its texture, "_Metallic" and "_Smoothness" (1 - roughness),
  // "_Cutoff" for masked ones (queue AlphaTest); blended ones take the
  // alpha-blend override, double-sided ones no culling.
  static std::shared_ptr<Material> MakeMaterial(const GltfMaterial& source, const std::string& shader = "Lit/Simple");
  static GltfInstance Instantiate(const GltfModel& model, SceneObject* parent = nullptr,
                                  const GltfInstanceOptions& options = {});
};

}  // namespace Engine
