/*
 * Loads glTF, as text or binary, into a GltfModel of engine meshes, materials, nodes, skins and
 * animation clips. LoadFile reads the bytes and hands them to LoadFromMemory, which parses them
 * with tinygltf through callbacks that keep images encoded and hold file reads to the model's
 * folder. Converter then builds the engine's model, reading mesh, skin and key data through
 * ViewAccessor, which checks ranges before a pointer is followed. Broken data found on the way
 * throws through Fail, and LoadFromMemory turns that into a logged error and an empty optional, so
 * callers get a whole model or none.
 */
#include "engine/render/geometry/GltfLoader.h"

// The one place that includes the glTF parser (it pulls the whole JSON library).
#include <tiny_gltf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace Engine {

// ---------------------------------------------------------------------------
// [SECTION] Model helpers

Matrix4x4 GltfNode::LocalMatrix() const {
  // Read from the right: a point is scaled, then rotated, then moved. Another order would scale or
  // turn the translation too.
  Matrix4x4 m = glm::translate(Matrix4x4(1.0f), translation);
  m = m * glm::mat4_cast(rotation);
  return glm::scale(m, scale);
}

// Climbs from the node to its root, putting each parent's matrix on the left. An index outside the
// list gives the identity. The guard stops after nodes.size() + 1 steps, so a loop of parents in a
// model changed after loading cannot hang it.
Matrix4x4 GltfModel::WorldMatrix(int node) const {
  Matrix4x4 m(1.0f);
  for (size_t guard = 0; node >= 0 && static_cast<size_t>(node) < nodes.size() && guard <= nodes.size(); ++guard) {
    m = nodes[static_cast<size_t>(node)].LocalMatrix() * m;
    node = nodes[static_cast<size_t>(node)].parent;
  }
  return m;
}

// The first match wins when names repeat. Nodes keep the file's name even when it is empty, so an
// empty name finds the first unnamed node.
int GltfModel::FindNode(const std::string& name) const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

namespace {

// ---------------------------------------------------------------------------
// [SECTION] Failure and file access

class GltfFailure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Lets code deep in the conversion give up without passing errors back through each caller. It
// must run inside the try of LoadFromMemory, and [[noreturn]] tells the compiler that nothing
// after a failed check is reached.
[[noreturn]] void Fail(const std::string& message) { throw GltfFailure(message); }

// Widens no type on the way: sizes and counts go into messages as they are, where the int calls
// use std::to_string directly.
std::string Str(size_t n) { return std::to_string(n); }

// The parser quotes whole data URIs in its messages; a model's embedded
// buffer would make a log line of megabytes.
std::string Shorten(const std::string& text) {
  // Copies the text up to and including each "base64," marker, then at most 16 characters of what
  // follows, and goes on after the payload. A payload of 10 characters stays whole; one of 1000
  // becomes 16 and three dots.
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t mark = text.find("base64,", at);
    if (mark == std::string::npos) {
      out.append(text, at, std::string::npos);
      break;
    }
    // Seven is the length of "base64,", so the marker itself stays in the message.
    const size_t payload = mark + 7;
    out.append(text, at, payload - at);
    size_t end = payload;
    // The payload ends at the first character outside the base64 alphabet, such as a closing
    // quote. The cast is needed because std::isalnum is undefined for negative char values.
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '+' ||
                                 text[end] == '/' || text[end] == '=')) {
      ++end;
    }
    out.append(text, payload, std::min<size_t>(end - payload, 16));
    if (end - payload > 16) out += "...";
    at = end;
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  // Caps messages that are long for another reason, at 2000 characters and the dots.
  if (out.size() > 2000) out = out.substr(0, 2000) + "...";
  return out;
}

// Keeps an image's encoded bytes; Texture2D decodes them later, with its
// size limits, only for the images a material uses. The parser hands over
// an image stored in a buffer view without checking the view against its
// buffer, so that is checked here before a byte is read.
bool KeepImageBytes(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
                    const unsigned char* bytes, int size, void* user) {
  // Only an image stored in a buffer view has a view to check; one that came from a URI skips this
  // block.
  if (image->bufferView >= 0) {
    const auto* model = static_cast<const tinygltf::Model*>(user);
    const auto view = static_cast<size_t>(image->bufferView);
    bool inside = model && view < model->bufferViews.size();
    if (inside) {
      const tinygltf::BufferView& v = model->bufferViews[view];
      inside = v.buffer >= 0 && static_cast<size_t>(v.buffer) < model->buffers.size();
      if (inside) {
        const size_t length = model->buffers[static_cast<size_t>(v.buffer)].data.size();
        // The offset is tested first so that the subtraction cannot wrap. In a buffer of 12 bytes,
        // offset 10 and length 5 fail because 5 > 2, with no sum that could overflow. The size the
        // parser reports must also equal the view's length.
        inside = v.byteOffset <= length && v.byteLength <= length - v.byteOffset &&
                 static_cast<size_t>(std::max(0, size)) == v.byteLength;
      }
    }
    if (!inside) {
      if (err) *err += "image " + std::to_string(index) + " reaches past the end of its buffer";
      return false;
    }
  }
  // A negative size counts as zero and leaves the image empty, which TextureFor later treats as an
  // image that could not be read.
  image->image.assign(bytes, bytes + std::max(0, size));
  // The dimensions are not known before decoding, so none are claimed here.
  image->width = -1;
  image->height = -1;
  image->component = 0;
  return true;
}

// Buffers and images named by the file are read only from inside its folder.
struct FileScope {
  std::filesystem::path root;  // canonical; empty: nothing may be read
};

// Compares whole path components, so a root of models/car does not admit models/carpet, as a plain
// text prefix would. Canonical form comes first, so a path with ".." or a link is judged by where
// it leads. On success resolved holds the checked path, and callers must open that one rather than
// path.
bool Inside(const FileScope& scope, const std::string& path, std::filesystem::path& resolved) {
  if (scope.root.empty()) return false;
  std::error_code ec;
  resolved = std::filesystem::weakly_canonical(std::filesystem::path(path), ec);
  if (ec) return false;
  auto r = scope.root.begin();
  auto p = resolved.begin();
  for (; r != scope.root.end(); ++r, ++p) {
    // The path can also run out before the root does, when it names a folder above it; that is
    // outside too.
    if (p == resolved.end() || *p != *r) return false;
  }
  return true;
}

// user is the FileScope given to SetFsCallbacks. A path outside it is reported as missing rather
// than as an error, and a folder does not count as a file.
bool ScopedFileExists(const std::string& path, void* user) {
  std::filesystem::path resolved;
  if (!Inside(*static_cast<FileScope*>(user), path, resolved)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(resolved, ec);
}

// Expands nothing, neither a home folder nor variables, so the path that Inside judges is the one
// the parser built.
std::string ScopedExpand(const std::string& path, void*) { return path; }

// Opens the resolved path, the same one that was checked. When it fails, out is left untouched and
// err gets the reason.
bool ScopedRead(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
  std::filesystem::path resolved;
  if (!Inside(*static_cast<FileScope*>(user), path, resolved)) {
    if (err) *err = "outside the model's folder";
    return false;
  }
  std::ifstream in(resolved, std::ios::binary);
  if (!in) {
    if (err) *err = "cannot be opened";
    return false;
  }
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Fills the write slot of the callback set with a refusal, since loading has no need to write.
bool RefuseWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
  if (err) *err = "writing is not supported";
  return false;
}

// ---------------------------------------------------------------------------
// [SECTION] Accessors

int ComponentSize(int componentType) {
  // Bytes per component. Zero marks a type the loader cannot read, double among them; ViewAccessor
  // must reject it before it divides by a size.
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return 4;
    default:
      return 0;
  }
}

// Numbers per element, with zero for an unknown type. Together with ComponentSize this gives the
// element size: a VEC3 of floats takes 3 * 4 = 12 bytes.
int ComponentCount(int type) {
  switch (type) {
    case TINYGLTF_TYPE_SCALAR:
      return 1;
    case TINYGLTF_TYPE_VEC2:
      return 2;
    case TINYGLTF_TYPE_VEC3:
      return 3;
    case TINYGLTF_TYPE_VEC4:
      return 4;
    case TINYGLTF_TYPE_MAT2:
      return 4;
    case TINYGLTF_TYPE_MAT3:
      return 9;
    case TINYGLTF_TYPE_MAT4:
      return 16;
    default:
      return 0;
  }
}

// Multi-byte values are copied out with memcpy because a file may place them at addresses not
// aligned for their type. The caller must have made sure that all the component's bytes are there.
float ReadComponent(const unsigned char* p, int componentType, bool normalized) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float f;
      std::memcpy(&f, p, 4);
      return f;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return normalized ? p[0] / 255.0f : static_cast<float>(p[0]);
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
      const auto v = static_cast<std::int8_t>(p[0]);
      // The signed range is lopsided: -128 / 127 is about -1.008, so it is clamped and both -128
      // and -127 read as -1. Shorts below follow the same rule.
      return normalized ? std::max(v / 127.0f, -1.0f) : static_cast<float>(v);
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      std::uint16_t v;
      std::memcpy(&v, p, 2);
      return normalized ? v / 65535.0f : static_cast<float>(v);
    }
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
      std::int16_t v;
      std::memcpy(&v, p, 2);
      return normalized ? std::max(v / 32767.0f, -1.0f) : static_cast<float>(v);
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      // Never scaled, whatever normalized says. Values above 2^24 may lose their low bits in a
      // float, which is why indices go through ReadIndex instead.
      return static_cast<float>(v);
    }
    default:
      return 0.0f;
  }
}

// Keeps indices whole, where a float would turn 16777217 into 16777216. Whatever is not a byte or
// short is read as four bytes, so callers must first rule out all but the unsigned types.
std::uint32_t ReadIndex(const unsigned char* p, int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return p[0];
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      std::uint16_t v;
      std::memcpy(&v, p, 2);
      return v;
    }
    default: {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
  }
}

// Where each element of an accessor lives, every range checked against its
// buffer view and buffer. A null element reads as zeros (no buffer view).
struct AccessorView {
  // Points into the parsed model, as the element pointers do, so a view must not outlive the model
  // or a change to its buffers.
  const tinygltf::Accessor* accessor = nullptr;
  size_t count = 0;
  int components = 0;
  int componentSize = 0;
  // One pointer per element rather than a start and a stride, because sparse values can replace
  // single elements with data from another buffer view.
  std::vector<const unsigned char*> elements;
};

// A buffer view's bytes [offset, offset + length) inside its buffer.
const unsigned char* ViewBytes(const tinygltf::Model& m, int viewIndex, size_t& length, const std::string& what) {
  // Gives the start of the view and sets length, or fails; it does not report a bad index by
  // returning null. The text in what names whoever asked, for the message.
  if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= m.bufferViews.size()) {
    Fail(what + " names buffer view " + std::to_string(viewIndex) + ", which does not exist");
  }
  const tinygltf::BufferView& view = m.bufferViews[static_cast<size_t>(viewIndex)];
  if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= m.buffers.size()) {
    Fail("buffer view " + std::to_string(viewIndex) + " names a buffer that does not exist");
  }
  const tinygltf::Buffer& buffer = m.buffers[static_cast<size_t>(view.buffer)];
  // Tested by subtraction, since offset + length taken from a file could wrap round and pass.
  if (view.byteOffset > buffer.data.size() || view.byteLength > buffer.data.size() - view.byteOffset) {
    Fail("buffer view " + std::to_string(viewIndex) + " reaches past the end of its buffer");
  }
  length = view.byteLength;
  return buffer.data.data() + view.byteOffset;
}

// Works in two layers: the elements of the accessor's buffer view, or null pointers if it has
// none, and then sparse values laid over them. Only pointers are gathered; ReadFloats and
// ReadIndices do the reading. Every count and offset comes from the file and is checked before it
// is used.
AccessorView ViewAccessor(const tinygltf::Model& m, int index, const std::string& what) {
  if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) {
    Fail(what + " names accessor " + std::to_string(index) + ", which does not exist");
  }
  const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
  const std::string name = "accessor " + std::to_string(index);
  AccessorView v;
  v.accessor = &a;
  v.count = a.count;
  v.components = ComponentCount(a.type);
  v.componentSize = ComponentSize(a.componentType);
  if (v.components == 0 || v.componentSize == 0) Fail(name + " has an unknown type or component type");
  const size_t elementSize = static_cast<size_t>(v.components) * static_cast<size_t>(v.componentSize);
  if (a.bufferView >= 0) {
    size_t length = 0;
    const unsigned char* bytes = ViewBytes(m, a.bufferView, length, name);
    // A stride of 0 means the elements are packed. Interleaved data declares its own: positions
    // and normals of 12 bytes each, stored in turn, have a stride of 24.
    const size_t declared = m.bufferViews[static_cast<size_t>(a.bufferView)].byteStride;
    const size_t stride = declared != 0 ? declared : elementSize;
    if (stride < elementSize) Fail(name + " has a stride shorter than its elements");
    if (v.count > 0) {
      // The last element needs only its own size, not a full stride. With 44 bytes, elements of 12
      // and a stride of 16, (44 - 12) / 16 = 2, so three elements fit, at 0, 16 and 32. The first
      // two tests keep the subtractions from wrapping, and the outer count > 0 does the same for
      // count - 1.
      if (a.byteOffset > length || elementSize > length - a.byteOffset ||
          (v.count - 1) > (length - a.byteOffset - elementSize) / stride) {
        Fail(name + " reads past the end of its buffer view");
      }
    }
    // Allocates only now that the count is known to fit the bytes present, so a false count cannot
    // ask for huge memory.
    v.elements.resize(v.count);
    for (size_t i = 0; i < v.count; ++i) v.elements[i] = bytes + a.byteOffset + i * stride;
  } else {
    // All zeros unless sparse values say otherwise; the count alone could
    // ask for any amount of memory, so keep it within reason.
    if (v.count > (1u << 24)) Fail(name + " has no data but claims " + Str(v.count) + " elements");
    v.elements.assign(v.count, nullptr);
  }
  if (a.sparse.isSparse) {
    // A negative count or offset is read as 0, so the unsigned sums below start from sound values.
    const size_t n = static_cast<size_t>(std::max(0, a.sparse.count));
    const int indexType = a.sparse.indices.componentType;
    const int indexSize = ComponentSize(indexType);
    // Only the unsigned types are left after this test, as ReadIndex requires.
    if (indexSize == 0 || indexType == TINYGLTF_COMPONENT_TYPE_FLOAT || indexType == TINYGLTF_COMPONENT_TYPE_BYTE ||
        indexType == TINYGLTF_COMPONENT_TYPE_SHORT) {
      Fail(name + " has sparse indices of an unusable type");
    }
    size_t idxLength = 0, valLength = 0;
    const unsigned char* idx = ViewBytes(m, a.sparse.indices.bufferView, idxLength, name + " (sparse indices)");
    const unsigned char* val = ViewBytes(m, a.sparse.values.bufferView, valLength, name + " (sparse values)");
    const auto idxOffset = static_cast<size_t>(std::max(0, a.sparse.indices.byteOffset));
    const auto valOffset = static_cast<size_t>(std::max(0, a.sparse.values.byteOffset));
    // Dividing the space left avoids multiplying a count from the file: 10 bytes of short indices
    // allow n up to 5. Both sizes were found to be nonzero above, so the divisions are defined.
    if (idxOffset > idxLength || n > (idxLength - idxOffset) / static_cast<size_t>(indexSize) ||
        valOffset > valLength || n > (valLength - valOffset) / elementSize) {
      Fail(name + " has sparse data past the end of its buffer views");
    }
    for (size_t k = 0; k < n; ++k) {
      const std::uint32_t target = ReadIndex(idx + idxOffset + k * static_cast<size_t>(indexSize), indexType);
      if (target >= v.count) Fail(name + " has a sparse index past its " + Str(v.count) + " elements");
      // Redirects the pointer and leaves the buffers alone. If an index is listed twice, the later
      // value wins.
      v.elements[target] = val + valOffset + k * elementSize;
    }
  }
  return v;
}

// Float values, components per element as stored; normalised integers read 0..1.
std::vector<float> ReadFloats(const tinygltf::Model& m, int index, const std::string& what,
                              std::initializer_list<int> allowedComponents, int& components) {
  // Flattens the accessor: component c of element i lands at i * components + c. The caller lists
  // the widths it can take and learns through components which one was found, as COLOR_0 needs for
  // its 3 or 4.
  const AccessorView v = ViewAccessor(m, index, what);
  if (std::find(allowedComponents.begin(), allowedComponents.end(), v.components) == allowedComponents.end()) {
    Fail(what + " has " + std::to_string(v.components) + " components per element");
  }
  const int type = v.accessor->componentType;
  const bool normalized = v.accessor->normalized;
  components = v.components;
  std::vector<float> out(v.count * static_cast<size_t>(v.components), 0.0f);
  for (size_t i = 0; i < v.count; ++i) {
    // A null element keeps the zeros that out was filled with.
    if (!v.elements[i]) continue;
    for (int c = 0; c < v.components; ++c) {
      const float f = ReadComponent(v.elements[i] + c * v.componentSize, type, normalized);
      // Rejecting NaN and infinity here spares the code that uses positions, weights or key times
      // a test of its own.
      if (!std::isfinite(f)) Fail(what + " holds a number that is not finite");
      out[i * static_cast<size_t>(v.components) + static_cast<size_t>(c)] = f;
    }
  }
  return out;
}

// For data of one fixed width. The result's size divided by components is the number of elements,
// which callers rely on to count vertices or keys.
std::vector<float> ReadFloats(const tinygltf::Model& m, int index, const std::string& what, int components) {
  int got = 0;
  return ReadFloats(m, index, what, {components}, got);
}

// Range is not checked against any vertex count here, since this function knows none; ConvertMesh
// does that before it uses an index.
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& m, int index, const std::string& what) {
  const AccessorView v = ViewAccessor(m, index, what);
  const int type = v.accessor->componentType;
  if (v.components != 1 ||
      (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
       type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)) {
    Fail(what + " are not unsigned integer scalars");
  }
  std::vector<std::uint32_t> out(v.count, 0);
  for (size_t i = 0; i < v.count; ++i) {
    if (v.elements[i]) out[i] = ReadIndex(v.elements[i], type);
  }
  return out;
}

// ---------------------------------------------------------------------------
// [SECTION] Conversion

class Converter {
public:
  // Keeps a reference to the parsed model, which must live as long as the converter does.
  Converter(const tinygltf::Model& model, const GltfLoadOptions& options, std::string source)
      : m(model), m_Opt(options), m_Source(std::move(source)) {}

  GltfModel Run() {
    // Data behind these would load as garbage or not at all; the rest only
    // add material or light details that can be left out.
    static const char* const kUnderstood[] = {"KHR_mesh_quantization", "KHR_materials_unlit",
                                              "KHR_materials_emissive_strength", "KHR_lights_punctual"};
    // Only extensions the file lists as required stop the load. Ones it merely uses are passed
    // over, since a file must make sense without them.
    for (const std::string& ext : m.extensionsRequired) {
      if (std::find(std::begin(kUnderstood), std::end(kUnderstood), ext) == std::end(kUnderstood)) {
        Fail("the file needs the extension " + ext + ", which is not supported");
      }
    }
    GltfModel out;
    // Each list keeps the file's order and length, so an index stored in the file, such as a
    // node's mesh, is valid in the output unchanged. Dropping an entry would shift those after it.
    for (size_t i = 0; i < m.meshes.size(); ++i) out.meshes.push_back(ConvertMesh(i));
    for (size_t i = 0; i < m.materials.size(); ++i) out.materials.push_back(ConvertMaterial(i));
    for (const GltfMesh& mesh : out.meshes) {
      for (int material : mesh.submeshMaterials) {
        if (material >= static_cast<int>(out.materials.size())) {
          Fail("mesh '" + mesh.name + "' uses material " + std::to_string(material) + ", which does not exist");
        }
      }
    }
    ConvertNodes(out);
    for (size_t i = 0; i < m.skins.size(); ++i) out.skins.push_back(ConvertSkin(i));
    for (size_t i = 0; i < m.animations.size(); ++i) out.animations.push_back(ConvertAnimation(i));
    return out;
  }

private:
  // One switch for the whole change of axes. Point, Rotation, Matrix, the triangle winding and the
  // tangent sign must all follow it; if one did not, surfaces would turn inside out or skins would
  // come apart from their bones.
  bool Mirror() const { return m_Opt.convertToEngineAxes; }
  Vector3 Point(float x, float y, float z) const { return Mirror() ? Vector3(-x, y, z) : Vector3(x, y, z); }
  // Conjugating a rotation by the X mirror negates its y and z parts.
  Quaternion Rotation(float x, float y, float z, float w) const {
    // Arguments come in the file's order x, y, z, w, while the constructor takes w first. A
    // quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707), the same turn the
    // other way.
    return Mirror() ? Quaternion(w, x, -y, -z) : Quaternion(w, x, y, z);
  }
  Matrix4x4 Matrix(const Matrix4x4& a) const {
    if (!Mirror()) return a;
    // The mirror is its own inverse, so s * a * s is the same transform seen in mirrored space: a
    // move by (3, 0, 0) becomes (-3, 0, 0), and a plain scale stays as it is.
    const Matrix4x4 s = glm::scale(Matrix4x4(1.0f), Vector3(-1.0f, 1.0f, 1.0f));
    return s * a * s;
  }
  // Lets -1 through, the parser's mark for no reference, so callers must still test for it before
  // they index with the result.
  int CheckIndex(int index, size_t size, const std::string& what) const {
    if (index < -1 || index >= static_cast<int>(size)) {
      Fail(what + " " + std::to_string(index) + " does not exist");
    }
    return index;
  }

  // ----- meshes -----
  GltfMesh ConvertMesh(size_t meshIndex) {
    // Merges the primitives into one set of vertices with a submesh for each. Every primitive adds
    // exactly its n vertices to each of the arrays, with defaults for what it lacks, so the arrays
    // stay equally long and one base offset serves them all.
    const tinygltf::Mesh& src = m.meshes[meshIndex];
    GltfMesh out;
    out.name = src.name.empty() ? "Mesh" + Str(meshIndex) : src.name;
    std::vector<Vector3> positions, normals;
    std::vector<Vector4> tangents, weights;
    std::vector<Color> colors;
    std::vector<Vector2> uv[2];
    std::vector<JointIndices> joints;
    // Tangents count only if every primitive kept has them, so that flag starts true and can only
    // fall. The others start false and rise with the first primitive that brings the data.
    bool hasTangents = true, hasColors = false, hasUv[2] = {false, false}, hasSkin = false;
    std::vector<std::vector<std::uint32_t>> submeshes;

    for (size_t p = 0; p < src.primitives.size(); ++p) {
      const tinygltf::Primitive& prim = src.primitives[p];
      const std::string what = "mesh '" + out.name + "' primitive " + Str(p);
      // A negative mode means the file gave none, and glTF's default is triangles.
      const int mode = prim.mode < 0 ? TINYGLTF_MODE_TRIANGLES : prim.mode;
      if (mode != TINYGLTF_MODE_TRIANGLES && mode != TINYGLTF_MODE_TRIANGLE_STRIP &&
          mode != TINYGLTF_MODE_TRIANGLE_FAN) {
        Log::Warning("glTF " + m_Source + ": " + what + " draws points or lines; skipped");
        // Leaves before anything is appended, so submeshes and submeshMaterials stay in step.
        // Submesh numbers can therefore be lower than the file's primitive numbers.
        continue;
      }
      const auto attr = [&prim](const char* name) {
        const auto it = prim.attributes.find(name);
        return it == prim.attributes.end() ? -1 : it->second;
      };
      // Positions decide the number of vertices that all the other attributes are measured
      // against, so a primitive cannot do without them.
      if (attr("POSITION") < 0) Fail(what + " has no POSITION");
      const std::vector<float> pos = ReadFloats(m, attr("POSITION"), what + " POSITION", 3);
      const size_t n = pos.size() / 3;
      const size_t base = positions.size();
      // Indices are 32-bit, and adding base to them below must not wrap.
      if (base + n > 0xFFFFFFFFull) Fail(what + " has too many vertices");
      // count is in floats, not vertices: 12 vertices need 36 floats of NORMAL. Without this test
      // the loops below would read past a shorter attribute.
      auto expectCount = [&](size_t count, int perVertex, const char* name) {
        if (count != n * static_cast<size_t>(perVertex)) {
          Fail(what + " " + name + " has " + Str(count / static_cast<size_t>(perVertex)) + " entries for " + Str(n) +
               " vertices");
        }
      };
      for (size_t i = 0; i < n; ++i) positions.push_back(Point(pos[3 * i], pos[3 * i + 1], pos[3 * i + 2]));

      // Indices first: a primitive without normals gets them from its triangles.
      std::vector<std::uint32_t> indices;
      if (prim.indices >= 0) {
        indices = ReadIndices(m, prim.indices, what + " indices");
      } else {
        // Without indices the vertices are taken in order, as 0, 1, 2 and so on, and then treated
        // like any others.
        indices.resize(n);
        for (size_t i = 0; i < n; ++i) indices[i] = static_cast<std::uint32_t>(i);
      }
      // Must come before Triangulate's result is used, because FaceNormals indexes the positions
      // with it unchecked.
      for (std::uint32_t i : indices) {
        if (i >= n) Fail(what + " has index " + std::to_string(i) + " past its " + Str(n) + " vertices");
      }
      std::vector<std::uint32_t> tris = Triangulate(indices, mode, what);
      for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        // glTF fronts turn counter-clockwise in right-handed space; mirrored
        // on X they already match the engine's; unmirrored they must turn.
        if (!Mirror()) std::swap(tris[t + 1], tris[t + 2]);
        // Moves the primitive's own numbering into the merged arrays: with 100 vertices already
        // there, index 5 becomes 105.
        for (int k = 0; k < 3; ++k) tris[t + static_cast<size_t>(k)] += static_cast<std::uint32_t>(base);
      }

      if (attr("NORMAL") >= 0) {
        const std::vector<float> nrm = ReadFloats(m, attr("NORMAL"), what + " NORMAL", 3);
        expectCount(nrm.size(), 3, "NORMAL");
        for (size_t i = 0; i < n; ++i) normals.push_back(Point(nrm[3 * i], nrm[3 * i + 1], nrm[3 * i + 2]));
      } else {
        // Needs the triangles already turned and shifted, so it cannot run before the loop above.
        FaceNormals(positions, tris, base, n, normals);
      }
      if (attr("TANGENT") >= 0) {
        const std::vector<float> t = ReadFloats(m, attr("TANGENT"), what + " TANGENT", 4);
        expectCount(t.size(), 4, "TANGENT");
        for (size_t i = 0; i < n; ++i) {
          const Vector3 d = Point(t[4 * i], t[4 * i + 1], t[4 * i + 2]);
          // A mirror flips the bitangent's side.
          tangents.emplace_back(d, Mirror() ? -t[4 * i + 3] : t[4 * i + 3]);
        }
      } else {
        hasTangents = false;
        // All arrays were equally long before this primitive, so growing to positions.size() adds
        // just its n entries. The missing channels below are filled the same way.
        tangents.resize(positions.size(), Vector4(1.0f, 0.0f, 0.0f, 1.0f));
      }
      for (int channel = 0; channel < 2; ++channel) {
        const std::string name = "TEXCOORD_" + std::to_string(channel);
        const int a = attr(name.c_str());
        if (a >= 0) {
          const std::vector<float> t = ReadFloats(m, a, what + " " + name, 2);
          expectCount(t.size(), 2, name.c_str());
          hasUv[channel] = true;
          // glTF's v runs down from the image top; ours up from its bottom.
          for (size_t i = 0; i < n; ++i) uv[channel].emplace_back(t[2 * i], 1.0f - t[2 * i + 1]);
        } else {
          uv[channel].resize(positions.size(), Vector2(0.0f));
        }
      }
      if (attr("COLOR_0") >= 0) {
        int comps = 0;
        const std::vector<float> c = ReadFloats(m, attr("COLOR_0"), what + " COLOR_0", {3, 4}, comps);
        expectCount(c.size(), comps, "COLOR_0");
        hasColors = true;
        for (size_t i = 0; i < n; ++i) {
          // comps is the stride: with three numbers per colour, vertex 2 starts at float 6 and
          // gets an alpha of 1.
          const float* e = &c[i * static_cast<size_t>(comps)];
          colors.emplace_back(e[0], e[1], e[2], comps == 4 ? e[3] : 1.0f);
        }
      } else {
        colors.resize(positions.size(), Color::white());
      }
      if (attr("JOINTS_0") >= 0 || attr("WEIGHTS_0") >= 0) {
        if (attr("JOINTS_0") < 0 || attr("WEIGHTS_0") < 0)
          Fail(what + " has joints without weights or weights without joints");
        // ReadFloats takes any component type, so the type is tested apart. Unsigned bytes and
        // shorts pass through a float exactly and fit the 16 bits they are cast to.
        const int jt = ViewAccessor(m, attr("JOINTS_0"), what + " JOINTS_0").accessor->componentType;
        if (jt != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && jt != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
          Fail(what + " JOINTS_0 are not unsigned bytes or shorts");
        }
        const std::vector<float> j = ReadFloats(m, attr("JOINTS_0"), what + " JOINTS_0", 4);
        const std::vector<float> w = ReadFloats(m, attr("WEIGHTS_0"), what + " WEIGHTS_0", 4);
        expectCount(j.size(), 4, "JOINTS_0");
        expectCount(w.size(), 4, "WEIGHTS_0");
        hasSkin = true;
        size_t unweighted = 0;
        for (size_t i = 0; i < n; ++i) {
          joints.emplace_back(static_cast<std::uint16_t>(j[4 * i]), static_cast<std::uint16_t>(j[4 * i + 1]),
                              static_cast<std::uint16_t>(j[4 * i + 2]), static_cast<std::uint16_t>(j[4 * i + 3]));
          weights.push_back(NormalizedWeights(Vector4(w[4 * i], w[4 * i + 1], w[4 * i + 2], w[4 * i + 3]), unweighted));
        }
        if (unweighted > 0) {
          Log::Warning("glTF " + m_Source + ": " + what + " has " + Str(unweighted) +
                       " vertices without weight; they follow their first joint");
        }
      } else {
        joints.resize(positions.size(), JointIndices(0));
        weights.resize(positions.size(), Vector4(0.0f));
      }
      submeshes.push_back(std::move(tris));
      out.submeshMaterials.push_back(CheckIndex(prim.material, m.materials.size(), what + " material"));
    }

    auto mesh = std::make_shared<Mesh>(out.name);
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    if (hasColors) mesh->SetColors(std::move(colors));
    if (hasUv[0]) mesh->SetUV0(std::move(uv[0]));
    if (hasUv[1]) mesh->SetUV1(std::move(uv[1]));
    if (hasSkin) {
      mesh->SetJoints(std::move(joints));
      mesh->SetWeights(std::move(weights));
    }
    // A mesh whose primitives were all skipped still gets one submesh, with nothing in it.
    mesh->SetSubMeshCount(std::max<int>(1, static_cast<int>(submeshes.size())));
    for (size_t i = 0; i < submeshes.size(); ++i) {
      if (!mesh->SetTriangles(std::move(submeshes[i]), static_cast<int>(i)))
        Fail("mesh '" + out.name + "' did not build");
    }
    // The file's tangents are kept only when they cover every vertex. Otherwise they are worked
    // out anew for the whole mesh, which takes uv0; a mesh with neither goes without.
    if (hasTangents && !src.primitives.empty() && mesh->vertexCount() > 0) {
      mesh->SetTangents(std::move(tangents));
    } else if (hasUv[0] && mesh->vertexCount() > 0) {
      mesh->RecalculateTangents();
    }
    out.mesh = std::move(mesh);
    return out;
  }

  // Skinning blends four joints by weights that must sum to 1; files often
  // store them rounded (or quantised) so they do not. Negative weights count
  // as 0; a vertex with no weight at all follows its first joint alone.
  static Vector4 NormalizedWeights(Vector4 w, size_t& unweighted) {
    w = glm::max(w, Vector4(0.0f));
    const float sum = w.x + w.y + w.z + w.w;
    if (!(sum > 1e-8f)) {
      ++unweighted;
      return Vector4(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // (0.6, 0.2, 0, 0) sums to 0.8 and becomes (0.75, 0.25, 0, 0). The test above keeps a sum near
    // zero from being divided by.
    return w / sum;
  }

  // Gives triples still in glTF's winding; ConvertMesh turns them if needed. A list must divide by
  // three, while a strip or fan of k indices gives k - 2 triangles, and none when k is below 3.
  std::vector<std::uint32_t> Triangulate(const std::vector<std::uint32_t>& idx, int mode, const std::string& what) {
    std::vector<std::uint32_t> out;
    if (mode == TINYGLTF_MODE_TRIANGLES) {
      if (idx.size() % 3 != 0) Fail(what + " has " + Str(idx.size()) + " indices, not a whole number of triangles");
      return idx;
    }
    for (size_t i = 0; i + 2 < idx.size(); ++i) {
      if (mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
        // Every other strip triangle is listed back to front.
        if (i % 2 == 0) {
          out.insert(out.end(), {idx[i], idx[i + 1], idx[i + 2]});
        } else {
          // The strip 0, 1, 2, 3 gives (0, 1, 2) and (1, 3, 2). Swapping the last two keeps every
          // triangle facing the same way.
          out.insert(out.end(), {idx[i], idx[i + 2], idx[i + 1]});
        }
      } else {
        // The hub goes last: the fan 0, 1, 2, 3 gives (1, 2, 0) and (2, 3, 0).
        out.insert(out.end(), {idx[i + 1], idx[i + 2], idx[0]});
      }
    }
    return out;
  }

  // Area-weighted normals from the triangles (already in the engine's winding).
  static void FaceNormals(const std::vector<Vector3>& positions, const std::vector<std::uint32_t>& tris, size_t base,
                          size_t n, std::vector<Vector3>& normals) {
    std::vector<Vector3> acc(n, Vector3(0.0f));
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      const Vector3& a = positions[tris[t]];
      const Vector3& b = positions[tris[t + 1]];
      const Vector3& c = positions[tris[t + 2]];
      // The cross product is twice the triangle's area long, so adding it unnormalised weights
      // large triangles more. c - a comes first to suit the engine's winding: a at the origin, b
      // at (1, 0, 0) and c at (0, 0, 1) give +Y.
      const Vector3 face = glm::cross(c - a, b - a);
      // Taking base away turns a merged index back into a place in acc, which covers this
      // primitive alone.
      for (int k = 0; k < 3; ++k) acc[tris[t + static_cast<size_t>(k)] - base] += face;
    }
    for (const Vector3& v : acc) {
      const float len = glm::length(v);
      // A vertex used by no triangle, or only by ones without area, has a zero sum; it gets +Y
      // instead of a division by zero.
      normals.push_back(len > 0.0f ? v / len : Vector3(0.0f, 1.0f, 0.0f));
    }
  }

  // ----- materials -----
  GltfMaterial ConvertMaterial(size_t index) {
    const tinygltf::Material& src = m.materials[index];
    GltfMaterial out;
    out.name = src.name.empty() ? "Material" + Str(index) : src.name;
    const auto& pbr = src.pbrMetallicRoughness;
    const std::vector<double>& f = pbr.baseColorFactor;
    // An empty list keeps the default of GltfMaterial; any other length than four is an error.
    if (f.size() == 4) {
      out.baseColorFactor =
          Color(static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]), static_cast<float>(f[3]));
    } else if (!f.empty()) {
      Fail("material '" + out.name + "' has a base colour of " + Str(f.size()) + " numbers");
    }
    out.metallicFactor = static_cast<float>(pbr.metallicFactor);
    out.roughnessFactor = static_cast<float>(pbr.roughnessFactor);
    out.alphaCutoff = static_cast<float>(src.alphaCutoff);
    out.doubleSided = src.doubleSided;
    // Any other text leaves the mode at its default.
    if (src.alphaMode == "MASK") {
      out.alphaMode = GltfAlphaMode::Mask;
    } else if (src.alphaMode == "BLEND") {
      out.alphaMode = GltfAlphaMode::Blend;
    }
    // The index is checked even when textures are not wanted, so a broken file fails whatever the
    // options say.
    const int texture =
        CheckIndex(pbr.baseColorTexture.index, m.textures.size(), "material '" + out.name + "' texture");
    out.baseColorTexCoord = pbr.baseColorTexture.texCoord;
    if (texture >= 0 && m_Opt.loadTextures) out.baseColorTexture = TextureFor(texture);
    return out;
  }

  // Null means the material goes without a texture: there is no image, or its bytes could not be
  // read. Bytes that are present but do not decode fail the whole load instead.
  std::shared_ptr<Texture2D> TextureFor(int textureIndex) {
    const tinygltf::Texture& t = m.textures[static_cast<size_t>(textureIndex)];
    const std::string what = "texture " + std::to_string(textureIndex);
    const int source = CheckIndex(t.source, m.images.size(), what + " image");
    const int sampler = CheckIndex(t.sampler, m.samplers.size(), what + " sampler");
    if (source < 0) return nullptr;
    const tinygltf::Image& image = m.images[static_cast<size_t>(source)];
    if (image.image.empty()) {
      Log::Warning("glTF " + m_Source + ": image " + std::to_string(source) + " '" + image.uri +
                   "' could not be read; the material goes without it");
      return nullptr;
    }
    // Filter and wrap mode are set on the texture itself, so the sampler belongs in the key. One
    // image under two samplers is decoded twice, while materials that share both share one
    // texture.
    auto key = std::make_pair(source, sampler);
    const auto cached = m_Textures.find(key);
    if (cached != m_Textures.end()) return cached->second;
    auto tex = std::make_shared<Texture2D>(0, 0);
    std::string error;
    if (!tex->TryLoadImage(ByteView(image.image.data(), image.image.size()), error)) {
      Fail("image " + std::to_string(source) + " does not decode: " + error);
    }
    // Prefers the image's own name, then the file name without its ending, then a name made from
    // the number, as for embedded images. rfind at position 0 tests only the start of the URI.
    tex->SetName(image.name.empty() ? (image.uri.empty() || image.uri.rfind("data:", 0) == 0
                                           ? "Image" + std::to_string(source)
                                           : std::filesystem::path(image.uri).stem().string())
                                    : image.name);
    if (sampler >= 0) {
      const tinygltf::Sampler& s = m.samplers[static_cast<size_t>(sampler)];
      // Nearest magnification settles the matter before the minification filter is looked at.
      if (s.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) {
        tex->SetFilterMode(FilterMode::Point);
      } else if (s.minFilter == TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR ||
                 s.minFilter == TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_LINEAR) {
        tex->SetFilterMode(FilterMode::Trilinear);
      }
      if (s.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) {
        tex->SetWrapMode(TextureWrapMode::Clamp);
      } else if (s.wrapS == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) {
        tex->SetWrapMode(TextureWrapMode::Mirror);
      }
    }
    m_Textures.emplace(key, tex);
    return tex;
  }

  // ----- nodes -----
  void ConvertNodes(GltfModel& out) {
    // Goes in passes that rest on one another: convert the nodes and check their children, set
    // parents from the child lists, rule out loops, then choose the roots. After it, climbing by
    // parent is sure to end.
    const size_t count = m.nodes.size();
    out.nodes.resize(count);
    for (size_t i = 0; i < count; ++i) {
      const tinygltf::Node& src = m.nodes[i];
      GltfNode& node = out.nodes[i];
      const std::string what = "node " + Str(i);
      node.name = src.name;
      node.mesh = CheckIndex(src.mesh, m.meshes.size(), what + " mesh");
      node.skin = CheckIndex(src.skin, m.skins.size(), what + " skin");
      // A matrix wins over separate translation, rotation and scale, which are then not read.
      if (src.matrix.size() == 16) {
        Matrix4x4 a;
        for (int c = 0; c < 4; ++c) {
          // The file lists the matrix column by column, so number 12 is a[3][0], the x of the
          // translation.
          for (int r = 0; r < 4; ++r) a[c][r] = static_cast<float>(src.matrix[static_cast<size_t>(c * 4 + r)]);
        }
        Decompose(Matrix(a), node, what);
      } else if (!src.matrix.empty()) {
        Fail(what + " has a matrix of " + Str(src.matrix.size()) + " numbers");
      } else {
        if (!src.translation.empty()) {
          if (src.translation.size() != 3)
            Fail(what + " has a translation of " + Str(src.translation.size()) + " numbers");
          node.translation = Point(static_cast<float>(src.translation[0]), static_cast<float>(src.translation[1]),
                                   static_cast<float>(src.translation[2]));
        }
        if (!src.rotation.empty()) {
          if (src.rotation.size() != 4) Fail(what + " has a rotation of " + Str(src.rotation.size()) + " numbers");
          node.rotation =
              glm::normalize(Rotation(static_cast<float>(src.rotation[0]), static_cast<float>(src.rotation[1]),
                                      static_cast<float>(src.rotation[2]), static_cast<float>(src.rotation[3])));
        }
        if (!src.scale.empty()) {
          if (src.scale.size() != 3) Fail(what + " has a scale of " + Str(src.scale.size()) + " numbers");
          // Scale is not mirrored: flipping x before and after a scale along the axes cancels out.
          node.scale = Vector3(static_cast<float>(src.scale[0]), static_cast<float>(src.scale[1]),
                               static_cast<float>(src.scale[2]));
        }
      }
      // A single NaN or infinity spoils the sum, so one test covers all ten numbers.
      if (!std::isfinite(node.translation.x + node.translation.y + node.translation.z + node.scale.x + node.scale.y +
                         node.scale.z + node.rotation.x + node.rotation.y + node.rotation.z + node.rotation.w)) {
        Fail(what + " has a transform that is not finite");
      }
      for (int child : src.children) {
        if (child < 0 || static_cast<size_t>(child) >= count)
          Fail(what + " has child " + std::to_string(child) + ", which does not exist");
        node.children.push_back(child);
      }
    }
    for (size_t i = 0; i < count; ++i) {
      for (int child : out.nodes[i].children) {
        GltfNode& c = out.nodes[static_cast<size_t>(child)];
        // The first claim sets parent, so a second one fails here, even when one node lists the
        // same child twice. A node that lists itself is caught by the other half.
        if (c.parent >= 0 || child == static_cast<int>(i))
          Fail("node " + std::to_string(child) + " has more than one parent");
        c.parent = static_cast<int>(i);
      }
    }
    for (size_t i = 0; i < count; ++i) {
      int at = static_cast<int>(i);
      for (size_t steps = 0; at >= 0; ++steps) {
        // A climb without a loop visits at most count nodes, so more steps than that prove one.
        if (steps > count) Fail("the node tree loops back on itself at node " + Str(i));
        at = out.nodes[static_cast<size_t>(at)].parent;
      }
    }
    // Uses the file's default scene, or else the first. Without any scene, the nodes that have no
    // parent become the roots.
    const int scene = m.defaultScene >= 0 ? m.defaultScene : (m.scenes.empty() ? -1 : 0);
    if (scene >= static_cast<int>(m.scenes.size()))
      Fail("the default scene " + std::to_string(scene) + " does not exist");
    if (scene >= 0) {
      for (int root : m.scenes[static_cast<size_t>(scene)].nodes) {
        if (root < 0 || static_cast<size_t>(root) >= count)
          Fail("the scene names node " + std::to_string(root) + ", which does not exist");
        // Such a node could be reached twice, as a root and again as a child.
        if (out.nodes[static_cast<size_t>(root)].parent >= 0)
          Fail("the scene's root node " + std::to_string(root) + " has a parent");
        out.rootNodes.push_back(root);
      }
    } else {
      for (size_t i = 0; i < count; ++i) {
        if (out.nodes[i].parent < 0) out.rootNodes.push_back(static_cast<int>(i));
      }
    }
  }

  // Splits a matrix into the three parts that LocalMatrix multiplies together again. Skew and
  // perspective are dropped, so a sheared matrix is not reproduced exactly. glm refuses a matrix
  // that cannot be inverted, such as one with a zero scale, and that fails the load.
  static void Decompose(const Matrix4x4& a, GltfNode& node, const std::string& what) {
    Vector3 scale, translation, skew;
    Vector4 perspective;
    Quaternion rotation;
    if (!glm::decompose(a, scale, rotation, translation, skew, perspective)) {
      Fail(what + " has a matrix that is not a transform");
    }
    node.translation = translation;
    node.rotation = glm::normalize(rotation);
    node.scale = scale;
  }

  // ----- skins -----
  GltfSkin ConvertSkin(size_t index) {
    // The joint numbers stored in vertices count along this skin's joint list, not the nodes, so
    // the list must keep the file's order.
    const tinygltf::Skin& src = m.skins[index];
    const std::string what = "skin " + Str(index);
    GltfSkin out;
    out.name = src.name;
    out.skeleton = CheckIndex(src.skeleton, m.nodes.size(), what + " skeleton node");
    for (int j : src.joints) {
      if (j < 0 || static_cast<size_t>(j) >= m.nodes.size())
        Fail(what + " names joint node " + std::to_string(j) + ", which does not exist");
      out.joints.push_back(j);
    }
    // Without matrices in the file every joint has the identity, as glTF lays down.
    out.inverseBindMatrices.assign(out.joints.size(), Matrix4x4(1.0f));
    if (src.inverseBindMatrices >= 0) {
      const std::vector<float> mats = ReadFloats(m, src.inverseBindMatrices, what + " inverse bind matrices", 16);
      // Too few matrices is an error; extra ones are ignored.
      if (mats.size() / 16 < out.joints.size()) {
        Fail(what + " has " + Str(mats.size() / 16) + " inverse bind matrices for " + Str(out.joints.size()) +
             " joints");
      }
      for (size_t j = 0; j < out.joints.size(); ++j) {
        // Mirrored like the nodes, so that a joint's world matrix and its inverse bind matrix
        // speak of the same space.
        out.inverseBindMatrices[j] = Matrix(glm::make_mat4(&mats[j * 16]));
      }
    }
    return out;
  }

  // ----- animations -----
  GltfAnimationClip ConvertAnimation(size_t index) {
    // Channels for morph weights or without a target node are left out, so positions in the clip's
    // channel list can differ from the file's.
    const tinygltf::Animation& src = m.animations[index];
    GltfAnimationClip out;
    out.name = src.name.empty() ? "Animation" + Str(index) : src.name;
    for (size_t c = 0; c < src.channels.size(); ++c) {
      const tinygltf::AnimationChannel& ch = src.channels[c];
      const std::string what = "animation '" + out.name + "' channel " + Str(c);
      GltfAnimationChannel channel;
      int comps = 3;
      if (ch.target_path == "translation") {
        channel.path = GltfAnimationPath::Translation;
      } else if (ch.target_path == "rotation") {
        channel.path = GltfAnimationPath::Rotation;
        comps = 4;
      } else if (ch.target_path == "scale") {
        channel.path = GltfAnimationPath::Scale;
      } else if (ch.target_path == "weights") {
        Log::Warning("glTF " + m_Source + ": " + what + " animates morph weights, which are not supported; skipped");
        continue;
      } else {
        Fail(what + " animates an unknown property '" + ch.target_path + "'");
      }
      if (ch.target_node < 0) continue;  // aimed at something an extension defines
      channel.node = CheckIndex(ch.target_node, m.nodes.size(), what + " node");
      if (ch.sampler < 0 || static_cast<size_t>(ch.sampler) >= src.samplers.size()) {
        Fail(what + " names sampler " + std::to_string(ch.sampler) + ", which does not exist");
      }
      const tinygltf::AnimationSampler& s = src.samplers[static_cast<size_t>(ch.sampler)];
      if (s.interpolation == "LINEAR" || s.interpolation.empty()) {
        channel.interpolation = GltfInterpolation::Linear;
      } else if (s.interpolation == "STEP") {
        channel.interpolation = GltfInterpolation::Step;
      } else if (s.interpolation == "CUBICSPLINE") {
        channel.interpolation = GltfInterpolation::CubicSpline;
      } else {
        Fail(what + " has an unknown interpolation '" + s.interpolation + "'");
      }
      channel.times = ReadFloats(m, s.input, what + " key times", 1);
      // Equal neighbouring times are allowed; only a step backwards fails.
      for (size_t k = 1; k < channel.times.size(); ++k) {
        if (channel.times[k] < channel.times[k - 1]) Fail(what + " has key times that go backwards");
      }
      const std::vector<float> values = ReadFloats(m, s.output, what + " key values", comps);
      // A cubic key stores an incoming tangent, the value and an outgoing tangent, so 4 keys need
      // 12 entries. They stay in that order in channel.values.
      const size_t perKey = channel.interpolation == GltfInterpolation::CubicSpline ? 3 : 1;
      if (values.size() / static_cast<size_t>(comps) != channel.times.size() * perKey) {
        Fail(what + " has " + Str(values.size() / static_cast<size_t>(comps)) + " values for " +
             Str(channel.times.size()) + " keys");
      }
      for (size_t k = 0; k < values.size(); k += static_cast<size_t>(comps)) {
        const float* v = &values[k];
        if (channel.path == GltfAnimationPath::Rotation) {
          // Kept in x, y, z, w order and not normalised, because cubic keys mix tangents in, which
          // are not unit rotations. The mirror only flips signs, so it is right for tangents as
          // well.
          const Quaternion q = Rotation(v[0], v[1], v[2], v[3]);
          channel.values.emplace_back(q.x, q.y, q.z, q.w);
        } else if (channel.path == GltfAnimationPath::Translation) {
          channel.values.emplace_back(Point(v[0], v[1], v[2]), 0.0f);
        } else {
          channel.values.emplace_back(v[0], v[1], v[2], 0.0f);
        }
      }
      // The times are in order, so the last is the largest; the clip lasts as long as its longest
      // channel.
      if (!channel.times.empty()) out.duration = std::max(out.duration, channel.times.back());
      out.channels.push_back(std::move(channel));
    }
    return out;
  }

  const tinygltf::Model& m;
  GltfLoadOptions m_Opt;
  std::string m_Source;
  std::map<std::pair<int, int>, std::shared_ptr<Texture2D>> m_Textures;
};

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Loading

std::optional<GltfModel> GltfLoader::LoadFromMemory(ByteView bytes, const std::string& baseDir,
                                                    const GltfLoadOptions& options, const std::string& name) {
  try {
    // Holds the folder that files may be read from. The parser is given its address, so it must
    // stay alive through the parse.
    FileScope scope;
    // With no folder, or one that cannot be resolved, root stays empty and no outside file is
    // read; data embedded in the model still loads.
    if (!baseDir.empty()) {
      std::error_code ec;
      scope.root = std::filesystem::weakly_canonical(std::filesystem::path(baseDir), ec);
      if (ec) scope.root.clear();
    }
    tinygltf::TinyGLTF parser;
    tinygltf::Model model;
    // KeepImageBytes gets the model being filled as its user pointer, to look up the buffers
    // behind an image.
    parser.SetImageLoader(&KeepImageBytes, &model);
    parser.SetFsCallbacks({&ScopedFileExists, &ScopedExpand, &ScopedRead, &RefuseWrite, &scope});
    std::string err, warn;
    // Decides by content, not by the name's ending: binary glTF starts with these four bytes. The
    // size test keeps memcmp inside the data.
    const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    // The parser takes a 32-bit length, and the cast below would silently cut a larger one.
    if (bytes.size() > 0xFFFFFFFFull) {
      Log::Error("glTF " + name + ": the file is too large");
      return std::nullopt;
    }
    // The parser reads base64 URIs and file names relative to baseDir; it
    // checks the JSON structure but not every index, which Converter does.
    const std::string dir = scope.root.empty() ? std::string() : scope.root.string();
    const bool ok = binary
                        ? parser.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(),
                                                      static_cast<unsigned int>(bytes.size()), dir)
                        : parser.LoadASCIIFromString(&model, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<unsigned int>(bytes.size()), dir);
    if (!warn.empty()) Log::Warning("glTF " + name + ": " + Shorten(warn));
    if (!ok) {
      err = Shorten(err);
      Log::Error("glTF " + name + ": " + (err.empty() ? std::string("the file does not parse") : err));
      return std::nullopt;
    }
    // The result must not point into model, which ends with this block; Converter copies what it
    // keeps.
    return Converter(model, options, name).Run();
  } catch (const GltfFailure& e) {
    Log::Error("glTF " + name + ": " + e.what());
  } catch (const std::exception& e) {
    // Takes what the libraries throw, such as std::bad_alloc, so a failed load still comes back as
    // an empty optional.
    Log::Error("glTF " + name + ": " + e.what());
  }
  return std::nullopt;
}

std::optional<GltfModel> GltfLoader::LoadFile(const std::string& path, const GltfLoadOptions& options) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("glTF " + path + ": the file cannot be opened");
    return std::nullopt;
  }
  // The extra parentheses round the first argument keep this line from being read as the
  // declaration of a function.
  const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Error("glTF " + path + ": the file cannot be read");
    return std::nullopt;
  }
  std::string dir = std::filesystem::path(path).parent_path().string();
  // A bare file name has no parent folder. The dot stands for the current one, since an empty
  // baseDir would forbid the model its own buffers and images.
  if (dir.empty()) dir = ".";
  return LoadFromMemory(bytes, dir, options, path);
}

}  // namespace Engine
