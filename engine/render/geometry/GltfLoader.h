#pragma once
// Loads glTF 2.0 models, text (.gltf, with embedded or neighbouring
// buffers and images) or binary (.glb), into a GltfModel. A file that does
// not parse or does not hold together (indices, accessors or node links out
// of range, data past its buffer) gives nothing, with the reason logged as
// "glTF <source>: <reason>".

#include <optional>
#include <string>

#include "engine/codec/Bytes.h"
#include "engine/render/geometry/GltfModel.h"

namespace Engine {

struct GltfLoadOptions {
  // Mirror glTF's right-handed space on X into the engine's left-handed
  // axes. Off: positions stay as stored and only the winding is turned.
  bool convertToEngineAxes = true;
  // Decode base colour images into textures (off: materials keep factors only).
  bool loadTextures = true;
};

class GltfLoader {
public:
  static std::optional<GltfModel> LoadFile(const std::string& path, const GltfLoadOptions& options = {});
  // The file's bytes; baseDir is where relative buffer and image files are
  // looked up (empty: none can be read), name is used in log lines.
  static std::optional<GltfModel> LoadFromMemory(ByteView bytes, const std::string& baseDir,
                                                 const GltfLoadOptions& options = {},
                                                 const std::string& name = "<memory>");
};

}  // namespace Engine
