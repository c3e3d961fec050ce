#pragma once
// Writes a GltfModel as glTF 2.0, text (.gltf with its buffer and images
// embedded) or binary (.glb), holding what GltfLoader reads: meshes (one
// primitive per submesh), materials with their base colour and its texture
// (as PNG), the node tree, skins and animation clips. Reading the result
// with the same axis setting gives the model back, with two exceptions of
// glTF's making: each primitive carries the vertices its triangles use, so
// vertices no triangle uses are left out and vertices two submeshes share
// come back once per submesh.
//
// A model that does not hold together (an index out of range, a child
// whose parent says otherwise, key counts that do not match) is refused
// with the reason logged as "glTF <name>: <reason>".

#include <optional>
#include <string>

#include "engine/codec/Bytes.h"
#include "engine/render/geometry/GltfModel.h"

namespace Engine {

struct GltfWriteOptions {
  // The model is in the engine's axes (as GltfLoadOptions::convertToEngineAxes
  // loads it): mirror it back into glTF's on X. Off: positions are written as
  // they are and only the winding is turned.
  bool convertFromEngineAxes = true;
  // .glb rather than .gltf.
  bool binary = false;
};

class GltfWriter {
public:
  static std::optional<Bytes> WriteToMemory(const GltfModel& model, const GltfWriteOptions& options = {},
                                            const std::string& name = "<memory>");
  // Binary when the path ends in ".glb", text otherwise (options.binary is
  // not read).
  static bool WriteFile(const GltfModel& model, const std::string& path, const GltfWriteOptions& options = {});
};

}  // namespace Engine
