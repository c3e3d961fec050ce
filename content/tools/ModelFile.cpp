/*
 * Collects named meshes in a glTF model and writes that model as text. Add gives each mesh one
 * root node, and Text can be called once all are added.
 */
#include "content/tools/ModelFile.h"

#include "engine/render/Mesh.h"
#include "engine/render/geometry/GltfWriter.h"

namespace Vesko::ContentBuild {

void ModelFile::Add(const std::string& name, std::shared_ptr<Engine::Mesh> mesh) {
  if (!mesh) return;
  mesh->SetName(name);
  Engine::GltfMesh m;
  m.name = name;
  m.mesh = std::move(mesh);
  // The count is read through m.mesh, as the mesh parameter was moved from just above.
  m.submeshMaterials.assign(static_cast<std::size_t>(m.mesh->subMeshCount()), -1);
  Engine::GltfNode node;
  node.name = name;
  // Both indices are the sizes before the push, so they point at the entries appended below.
  node.mesh = static_cast<int>(m_Model.meshes.size());
  m_Model.rootNodes.push_back(static_cast<int>(m_Model.nodes.size()));
  m_Model.nodes.push_back(std::move(node));
  m_Model.meshes.push_back(std::move(m));
}

std::string ModelFile::Text(const std::string& name) const {
  const auto bytes = Engine::GltfWriter::WriteToMemory(m_Model, {}, name);
  return bytes ? std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()) : std::string();
}

}  // namespace Vesko::ContentBuild
