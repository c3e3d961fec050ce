/*
 * Builds scene objects from a loaded model in three stages that depend on one another: materials,
 * then an object for each node reached from the roots, then the renderers. Renderers come last
 * because a skin may name a node anywhere in the tree as a joint, so the table of objects must be
 * complete before bones are looked up. That table is indexed like the model's node list, with null
 * for a node that no root leads to. Meshes are shared with the model, except where two skins need
 * different bind poses on one mesh.
 */
#include "engine/render/geometry/GltfSceneBuilder.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

std::shared_ptr<Material> GltfSceneBuilder::MakeMaterial(const GltfMaterial& source, const std::string& shader) {
  std::shared_ptr<Material> m = Material::Create(shader);
  // When the requested shader yields no material the default one takes its place, since the lines
  // below use the pointer unchecked.
  if (!m) m = Material::Create("Lit/Simple");
  m->SetName(source.name);
  m->SetColor("_Color", source.baseColorFactor);
  if (source.baseColorTexture) m->SetTexture("_MainTex", source.baseColorTexture);
  m->SetFloat("_Metallic", source.metallicFactor);
  // The two scales run in opposite directions: a roughness of 0.3 becomes a smoothness of 0.7.
  m->SetFloat("_Smoothness", 1.0f - source.roughnessFactor);
  switch (source.alphaMode) {
    case GltfAlphaMode::Opaque:
      break;
    case GltfAlphaMode::Mask:
      m->SetFloat("_Cutoff", source.alphaCutoff);
      m->SetRenderQueue(RenderQueue::AlphaTest);
      break;
    case GltfAlphaMode::Blend:
      m->SetBlendMode(BlendMode::AlphaBlend);
      break;
  }
  if (source.doubleSided) m->SetCullMode(CullMode::Off);
  return m;
}

namespace {

// Both arrays must have exactly one entry per vertex; a mesh with joints but no weights, or with
// no vertices, is drawn unskinned.
bool HasSkinData(const Mesh& mesh) {
  const auto n = static_cast<size_t>(mesh.vertexCount());
  return n > 0 && mesh.joints().size() == n && mesh.weights().size() == n;
}

}  // namespace

GltfInstance GltfSceneBuilder::Instantiate(const GltfModel& model, SceneObject* parent,
                                           const GltfInstanceOptions& options) {
  GltfInstance out;
  out.root = SceneObject::Create(options.rootName, parent);
  out.root->SetLayer(options.layer);
  for (const GltfMaterial& m : model.materials) out.materials.push_back(MakeMaterial(m, options.shader));
  std::shared_ptr<Material> fallback;

  out.nodes.assign(model.nodes.size(), nullptr);
  // Parents before children; the loader guarantees a tree without loops.
  std::vector<std::pair<int, SceneObject*>> pending;
  // Pushed in reverse because the stack pops from the back: roots 0 and 4 go in as 4, 0 and are
  // created as 0, 4. The children below follow the same scheme, so siblings keep the model's
  // order.
  for (auto it = model.rootNodes.rbegin(); it != model.rootNodes.rend(); ++it) pending.emplace_back(*it, out.root);
  while (!pending.empty()) {
    const auto [index, parentObject] = pending.back();
    pending.pop_back();
    // A node reached a second time is skipped and keeps the object and parent of its first visit.
    if (index < 0 || static_cast<size_t>(index) >= model.nodes.size() || out.nodes[static_cast<size_t>(index)])
      continue;
    const GltfNode& node = model.nodes[static_cast<size_t>(index)];
    SceneObject* object = SceneObject::Create(node.name.empty() ? "Node" + std::to_string(index) : node.name, parentObject);
    object->SetLayer(options.layer);
    object->transform()->SetLocalPositionAndRotation(node.translation, node.rotation);
    object->transform()->SetLocalScale(node.scale);
    out.nodes[static_cast<size_t>(index)] = object;
    for (auto c = node.children.rbegin(); c != node.children.rend(); ++c) pending.emplace_back(*c, object);
  }

  for (size_t i = 0; i < model.nodes.size(); ++i) {
    const GltfNode& node = model.nodes[i];
    SceneObject* object = out.nodes[i];
    if (!object || node.mesh < 0 || static_cast<size_t>(node.mesh) >= model.meshes.size()) continue;
    const GltfMesh& gm = model.meshes[static_cast<size_t>(node.mesh)];
    if (!gm.mesh) continue;
    std::vector<std::shared_ptr<Material>> materials;
    for (int s = 0; s < gm.mesh->subMeshCount(); ++s) {
      // A submesh beyond the end of the list counts as -1, which leads to the fallback material.
      const int mi = static_cast<size_t>(s) < gm.submeshMaterials.size() ? gm.submeshMaterials[static_cast<size_t>(s)] : -1;
      if (mi >= 0 && static_cast<size_t>(mi) < out.materials.size()) {
        materials.push_back(out.materials[static_cast<size_t>(mi)]);
      } else {
        // Made on first need and shared by the whole instance. It stays out of out.materials,
        // whose indices match the model's materials.
        if (!fallback) fallback = MakeMaterial(GltfMaterial{.name = "Default"}, options.shader);
        materials.push_back(fallback);
      }
    }
    const bool skinned = node.skin >= 0 && static_cast<size_t>(node.skin) < model.skins.size() && HasSkinData(*gm.mesh);
    if (!skinned) {
      object->AddComponent<MeshFilter>()->SetSharedMesh(gm.mesh);
      object->AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
      continue;
    }
    const GltfSkin& skin = model.skins[static_cast<size_t>(node.skin)];
    std::shared_ptr<Mesh> mesh = gm.mesh;
    // The first skin to use a mesh writes its bind poses into the model's own mesh, so a later
    // instance of the same model finds them equal and shares the mesh again.
    if (mesh->bindposes().empty()) {
      mesh->SetBindposes(skin.inverseBindMatrices);
    } else if (mesh->bindposes() != skin.inverseBindMatrices) {
      // The same mesh bound by another skin: this node draws a copy.
      mesh = std::make_shared<Mesh>(*gm.mesh);
      mesh->SetBindposes(skin.inverseBindMatrices);
    }
    std::vector<Transform*> bones;
    for (int j : skin.joints) {
      SceneObject* bone = j >= 0 && static_cast<size_t>(j) < out.nodes.size() ? out.nodes[static_cast<size_t>(j)] : nullptr;
      if (!bone) Log::Warning("glTF skin '" + skin.name + "' joint " + std::to_string(j) + " is not in the scene");
      // A missing joint keeps its place as null: vertices refer to bones by position in this list,
      // so leaving it out would shift the bones after it.
      bones.push_back(bone ? bone->transform() : nullptr);
    }
    auto* renderer = object->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetBones(bones);
    if (skin.skeleton >= 0 && out.nodes[static_cast<size_t>(skin.skeleton)])
      renderer->SetRootBone(out.nodes[static_cast<size_t>(skin.skeleton)]->transform());
    renderer->SetSharedMaterials(std::move(materials));
  }
  return out;
}

}  // namespace Engine
