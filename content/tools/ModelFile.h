#pragma once
// A glTF file of named meshes, as the content build writes its generated
// models: one root node per mesh, every submesh on the default material
// (the scenes that use the meshes give them their materials).

#include <memory>
#include <string>

#include "engine/render/geometry/GltfModel.h"

namespace Engine {
class Mesh;
}

namespace Vesko::ContentBuild {

class ModelFile {
public:
  // The mesh takes the name; a null mesh is left out.
  void Add(const std::string& name, std::shared_ptr<Engine::Mesh> mesh);
  // The glTF text; empty (logged by the writer) when the model does not hold together.
  std::string Text(const std::string& name) const;

private:
  Engine::GltfModel m_Model;
};

}  // namespace Vesko::ContentBuild
