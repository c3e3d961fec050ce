/*
 * Turns an engine model into a tinygltf model and has the library serialise it to bytes or a file.
 * The builder first checks the indices that link nodes, meshes, skins and materials, then converts
 * part by part, appending raw data to one shared buffer and referring to it through views and
 * accessors by index. The output lists keep the order of the source lists, so a node's mesh or
 * skin index can be copied unchanged. Problems are raised as exceptions from any depth and become
 * a log line and an empty result at the public entry point.
 */
#include "engine/render/geometry/GltfWriter.h"

// The parser's declarations only: its implementation comes with the library.
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace Engine {

namespace {

// Carries the reason for a refusal up to WriteToMemory, which catches it as a std::exception and
// logs its text.
class WriteFailure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Marked noreturn so that code after a failed check can rely on the condition it tested.
[[noreturn]] void Fail(const std::string& message) { throw WriteFailure(message); }

std::string Str(size_t n) { return std::to_string(n); }

// Builds the tinygltf model: every array goes into one buffer, each in a
// view of its own, 4-byte aligned.
class Builder {
public:
  // Keeps a reference to the model, which must outlive the builder, but a copy of the options.
  Builder(const GltfModel& model, const GltfWriteOptions& options) : src(model), m_Opt(options) {}

  // Meant for one call per builder, as the result is moved out at the end. CheckModel has to come
  // first because the later steps index by the values it checks, and the buffer has to exist
  // before the materials, whose textures already store PNG bytes in it.
  tinygltf::Model Run() {
    CheckModel();
    out.asset.version = "2.0";
    out.asset.generator = "engine glTF writer";
    out.buffers.emplace_back();
    for (size_t i = 0; i < src.materials.size(); ++i) out.materials.push_back(WriteMaterial(src.materials[i]));
    for (size_t i = 0; i < src.meshes.size(); ++i) out.meshes.push_back(WriteMesh(src.meshes[i], i));
    WriteNodes();
    for (const GltfSkin& skin : src.skins) out.skins.push_back(WriteSkin(skin));
    for (const GltfAnimationClip& clip : src.animations) out.animations.push_back(WriteAnimation(clip));
    // glTF does not allow a buffer of zero length, so a model made of bare nodes is written with
    // no buffer at all.
    if (out.buffers[0].data.empty()) out.buffers.clear();
    return std::move(out);
  }

private:
  bool Mirror() const { return m_Opt.convertFromEngineAxes; }
  // The loader's conversions are their own inverses.
  Vector3 Point(const Vector3& p) const { return Mirror() ? Vector3(-p.x, p.y, p.z) : p; }
  // (x, y, z, w) as glTF stores it.
  Vector4 Rotation(const Quaternion& q) const {
    // Mirroring on X keeps a turn about the X axis and reverses turns about Y and Z, hence the two
    // sign changes. A quarter turn about Y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
    return Mirror() ? Vector4(q.x, -q.y, -q.z, q.w) : Vector4(q.x, q.y, q.z, q.w);
  }
  // The same conversion for keys already stored as (x, y, z, w). It changes signs and nothing
  // else, so it holds for the tangents of cubic keys as well as for their values.
  Vector4 RotationKey(const Vector4& xyzw) const {
    return Mirror() ? Vector4(xyzw.x, -xyzw.y, -xyzw.z, xyzw.w) : xyzw;
  }
  Matrix4x4 Matrix(const Matrix4x4& a) const {
    if (!Mirror()) return a;
    const Matrix4x4 s = glm::scale(Matrix4x4(1.0f), Vector3(-1.0f, 1.0f, 1.0f));
    // Mirrors on both sides, as the matrix must take mirrored input to mirrored output. The effect
    // is a sign change in the first row and first column apart from their common corner; an X
    // translation of 2 becomes -2.
    return s * a * s;
  }

  // Stops at the first problem. Animation channels are not covered here; WriteAnimation checks
  // them as it goes.
  void CheckModel() const {
    // Lets -1 through, the model's mark for "none"; lists where an index is mandatory, such as
    // children, roots and joints, test for negative values themselves.
    const auto inRange = [](int index, size_t size) { return index >= -1 && index < static_cast<int>(size); };
    for (size_t i = 0; i < src.nodes.size(); ++i) {
      const GltfNode& n = src.nodes[i];
      const std::string what = "node " + Str(i);
      if (!inRange(n.mesh, src.meshes.size())) Fail(what + " names mesh " + std::to_string(n.mesh) + ", which does not exist");
      if (!inRange(n.skin, src.skins.size())) Fail(what + " names skin " + std::to_string(n.skin) + ", which does not exist");
      if (!inRange(n.parent, src.nodes.size())) Fail(what + " has a parent that does not exist");
      for (int c : n.children) {
        // Parent and child links are stored twice, so they are compared from both ends: here each
        // listed child must point back, and below each parent must list the node.
        if (c < 0 || static_cast<size_t>(c) >= src.nodes.size() || src.nodes[static_cast<size_t>(c)].parent != static_cast<int>(i))
          Fail(what + " has child " + std::to_string(c) + ", which does not name it as its parent");
      }
      if (n.parent >= 0) {
        const auto& siblings = src.nodes[static_cast<size_t>(n.parent)].children;
        if (std::find(siblings.begin(), siblings.end(), static_cast<int>(i)) == siblings.end())
          Fail(what + " names node " + std::to_string(n.parent) + " as its parent, which does not list it");
      }
    }
    for (int r : src.rootNodes) {
      if (r < 0 || static_cast<size_t>(r) >= src.nodes.size() || src.nodes[static_cast<size_t>(r)].parent >= 0)
        Fail("root node " + std::to_string(r) + " does not exist or has a parent");
    }
    for (size_t s = 0; s < src.skins.size(); ++s) {
      const GltfSkin& skin = src.skins[s];
      for (int j : skin.joints) {
        if (j < 0 || static_cast<size_t>(j) >= src.nodes.size())
          Fail("skin " + Str(s) + " names joint node " + std::to_string(j) + ", which does not exist");
      }
      if (!inRange(skin.skeleton, src.nodes.size())) Fail("skin " + Str(s) + " has a skeleton node that does not exist");
      // No matrices at all is accepted and stands for identity; otherwise there must be one per
      // joint.
      if (!skin.inverseBindMatrices.empty() && skin.inverseBindMatrices.size() != skin.joints.size())
        Fail("skin " + Str(s) + " has " + Str(skin.inverseBindMatrices.size()) + " inverse bind matrices for " +
             Str(skin.joints.size()) + " joints");
    }
    for (const GltfMesh& mesh : src.meshes) {
      if (!mesh.mesh) Fail("mesh '" + mesh.name + "' has no mesh data");
      for (int material : mesh.submeshMaterials) {
        if (!inRange(material, src.materials.size()))
          Fail("mesh '" + mesh.name + "' uses material " + std::to_string(material) + ", which does not exist");
      }
    }
  }

  // ----- buffer -----
  int AddView(const void* data, size_t bytes, int target) {
    std::vector<unsigned char>& buffer = out.buffers[0].data;
    while (buffer.size() % 4 != 0) buffer.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    // Read after the padding, so the view starts on a multiple of four: with 5 bytes in the
    // buffer, three zeros are added and the offset is 8. The padding belongs to no view.
    view.byteOffset = buffer.size();
    view.byteLength = bytes;
    view.target = target;
    const auto* p = static_cast<const unsigned char*>(data);
    buffer.insert(buffer.end(), p, p + bytes);
    out.bufferViews.push_back(view);
    return static_cast<int>(out.bufferViews.size()) - 1;
  }

  // Stores count elements of elementBytes each and describes them to the reader. The components
  // argument matters with withBounds alone, and the data must then be tightly packed floats.
  int AddAccessor(const void* data, size_t count, int componentType, int type, size_t elementBytes, int target,
                  bool withBounds = false, int components = 0) {
    tinygltf::Accessor a;
    a.bufferView = AddView(data, count * elementBytes, target);
    a.byteOffset = 0;
    a.componentType = componentType;
    a.type = type;
    a.count = count;
    if (withBounds && count > 0) {
      // Positions and key times must carry their range.
      const auto* f = static_cast<const float*>(data);
      // Starts from an inverted range, so the first element sets both ends whatever its sign.
      a.minValues.assign(static_cast<size_t>(components), std::numeric_limits<double>::max());
      a.maxValues.assign(static_cast<size_t>(components), std::numeric_limits<double>::lowest());
      for (size_t i = 0; i < count; ++i) {
        for (int c = 0; c < components; ++c) {
          const double v = f[i * static_cast<size_t>(components) + static_cast<size_t>(c)];
          a.minValues[static_cast<size_t>(c)] = std::min(a.minValues[static_cast<size_t>(c)], v);
          a.maxValues[static_cast<size_t>(c)] = std::max(a.maxValues[static_cast<size_t>(c)], v);
        }
      }
    }
    out.accessors.push_back(std::move(a));
    return static_cast<int>(out.accessors.size()) - 1;
  }

  template <class T>
  int AddFloats(const std::vector<T>& values, int type, bool withBounds = false) {
    // Derived from the size of T, so T must consist of floats without padding: a Vector3 of 12
    // bytes gives 3. The type argument has to name the same shape.
    constexpr int components = static_cast<int>(sizeof(T) / sizeof(float));
    return AddAccessor(values.data(), values.size(), TINYGLTF_COMPONENT_TYPE_FLOAT, type, sizeof(T),
                       TINYGLTF_TARGET_ARRAY_BUFFER, withBounds, components);
  }

  // ----- meshes -----
  // One primitive per submesh, each with the vertices its triangles use (in
  // index order), so a reader that gives each primitive its own vertices
  // gets the same mesh back.
  tinygltf::Mesh WriteMesh(const GltfMesh& gm, size_t index) {
    const Mesh& mesh = *gm.mesh;
    tinygltf::Mesh m;
    m.name = gm.name;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
      const std::vector<std::uint32_t>& tris = mesh.GetTriangles(s);
      // An empty submesh yields no primitive. The material further down is still looked up by the
      // submesh number s, so the ones after it keep their own materials.
      if (tris.empty()) continue;
      std::vector<std::uint32_t> used(tris.begin(), tris.end());
      std::sort(used.begin(), used.end());
      used.erase(std::unique(used.begin(), used.end()), used.end());
      std::map<std::uint32_t, std::uint32_t> remap;
      // Maps old vertex numbers to their place in the reduced list. Triangles 5, 9, 7 and 7, 9, 12
      // use 5, 7, 9, 12, which become 0 to 3, so the indices are written as 0, 2, 1 and 1, 2, 3.
      for (size_t i = 0; i < used.size(); ++i) remap[used[i]] = static_cast<std::uint32_t>(i);

      tinygltf::Primitive p;
      p.mode = TINYGLTF_MODE_TRIANGLES;
      // Copies the used entries of one vertex array. An array the mesh does not have stays empty,
      // and its attribute is then left out; a non-empty one must reach the highest index in use.
      const auto pick = [&used](const auto& all) {
        std::remove_cvref_t<decltype(all)> picked;
        if (all.empty()) return picked;
        picked.reserve(used.size());
        for (std::uint32_t v : used) picked.push_back(all[v]);
        return picked;
      };
      std::vector<Vector3> positions = pick(mesh.vertices());
      for (Vector3& v : positions) v = Point(v);
      p.attributes["POSITION"] = AddFloats(positions, TINYGLTF_TYPE_VEC3, true);
      std::vector<Vector3> normals = pick(mesh.normals());
      if (!normals.empty()) {
        for (Vector3& v : normals) v = Point(v);
        p.attributes["NORMAL"] = AddFloats(normals, TINYGLTF_TYPE_VEC3);
      }
      std::vector<Vector4> tangents = pick(mesh.tangents());
      if (!tangents.empty()) {
        // The w component is the handedness of the tangent frame. A mirror turns the frame inside
        // out, so w changes sign along with x.
        for (Vector4& t : tangents) t = Vector4(Point(Vector3(t)), Mirror() ? -t.w : t.w);
        p.attributes["TANGENT"] = AddFloats(tangents, TINYGLTF_TYPE_VEC4);
      }
      for (int channel = 0; channel < Mesh::kUVChannels; ++channel) {
        std::vector<Vector2> uv = pick(mesh.GetUVs(channel));
        if (uv.empty()) continue;
        // The flip does not depend on the axis option: glTF puts v = 0 at the top of the image, so
        // 0.25 becomes 0.75 either way.
        for (Vector2& t : uv) t.y = 1.0f - t.y;
        p.attributes["TEXCOORD_" + std::to_string(channel)] = AddFloats(uv, TINYGLTF_TYPE_VEC2);
      }
      const std::vector<Color> colors = pick(mesh.colors());
      if (!colors.empty()) {
        std::vector<Vector4> c;
        for (const Color& k : colors) c.emplace_back(k.r, k.g, k.b, k.a);
        p.attributes["COLOR_0"] = AddFloats(c, TINYGLTF_TYPE_VEC4);
      }
      const std::vector<JointIndices> joints = pick(mesh.joints());
      const std::vector<Vector4> weights = pick(mesh.weights());
      if (!joints.empty() && !weights.empty()) {
        // The elements are copied as raw memory and declared as four unsigned 16-bit numbers, so
        // JointIndices must keep exactly that layout.
        p.attributes["JOINTS_0"] =
            AddAccessor(joints.data(), joints.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4,
                        sizeof(JointIndices), TINYGLTF_TARGET_ARRAY_BUFFER);
        p.attributes["WEIGHTS_0"] = AddFloats(weights, TINYGLTF_TYPE_VEC4);
      }
      std::vector<std::uint32_t> indices;
      indices.reserve(tris.size());
      for (std::uint32_t i : tris) indices.push_back(remap[i]);
      if (!Mirror()) {
        // Mirroring the positions already reverses the winding as seen from outside. Without it
        // the indices must do so, and 0, 1, 2 is written as 0, 2, 1.
        for (size_t t = 0; t + 2 < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
      }
      p.indices = AddAccessor(indices.data(), indices.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                              TINYGLTF_TYPE_SCALAR, sizeof(std::uint32_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
      const size_t sub = static_cast<size_t>(s);
      p.material = sub < gm.submeshMaterials.size() ? gm.submeshMaterials[sub] : -1;
      m.primitives.push_back(std::move(p));
    }
    // glTF requires a mesh to have at least one primitive, and dropping the mesh instead would
    // shift the indices that nodes hold.
    if (m.primitives.empty()) Fail("mesh " + Str(index) + " '" + gm.name + "' has no triangles");
    return m;
  }

  // ----- materials -----
  tinygltf::Material WriteMaterial(const GltfMaterial& gm) {
    tinygltf::Material m;
    m.name = gm.name;
    const Color& c = gm.baseColorFactor;
    m.pbrMetallicRoughness.baseColorFactor = {c.r, c.g, c.b, c.a};
    m.pbrMetallicRoughness.metallicFactor = gm.metallicFactor;
    m.pbrMetallicRoughness.roughnessFactor = gm.roughnessFactor;
    m.alphaMode = gm.alphaMode == GltfAlphaMode::Blend ? "BLEND" : gm.alphaMode == GltfAlphaMode::Mask ? "MASK" : "OPAQUE";
    m.alphaCutoff = gm.alphaCutoff;
    m.doubleSided = gm.doubleSided;
    if (gm.baseColorTexture) {
      // The texture is written at this point if no earlier material has used it.
      m.pbrMetallicRoughness.baseColorTexture.index = TextureFor(*gm.baseColorTexture, gm.name);
      m.pbrMetallicRoughness.baseColorTexture.texCoord = gm.baseColorTexCoord;
    }
    return m;
  }

  // Returns the glTF texture index and writes the image on first use. The cache goes by address,
  // so two materials that point to one texture object share an entry, while equal images in
  // separate objects are stored twice.
  int TextureFor(const Texture2D& texture, const std::string& material) {
    const auto cached = m_Textures.find(&texture);
    if (cached != m_Textures.end()) return cached->second;
    const Bytes png = texture.EncodeToPNG();
    if (png.empty()) Fail("the texture of material '" + material + "' does not encode");
    tinygltf::Image image;
    image.name = texture.name();
    image.mimeType = "image/png";
    // The PNG lives in the shared buffer, which lets both the text and the binary form carry it
    // without a separate image file.
    image.bufferView = AddView(png.data(), png.size(), 0);
    out.images.push_back(std::move(image));
    tinygltf::Sampler sampler;
    switch (texture.filterMode()) {
      case FilterMode::Point:
        sampler.magFilter = TINYGLTF_TEXTURE_FILTER_NEAREST;
        sampler.minFilter = TINYGLTF_TEXTURE_FILTER_NEAREST;
        break;
      case FilterMode::Bilinear:
        sampler.magFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
        sampler.minFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
        break;
      case FilterMode::Trilinear:
        sampler.magFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
        sampler.minFilter = TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR;
        break;
    }
    // Any mode other than clamp and repeat is written as mirrored repeat, and both directions get
    // the same mode.
    const int wrap = texture.wrapMode() == TextureWrapMode::Clamp    ? TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE
                     : texture.wrapMode() == TextureWrapMode::Repeat ? TINYGLTF_TEXTURE_WRAP_REPEAT
                                                                     : TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT;
    sampler.wrapS = wrap;
    sampler.wrapT = wrap;
    out.samplers.push_back(sampler);
    tinygltf::Texture t;
    // Image and sampler were just appended, so the last index of each list is the one that belongs
    // to this texture.
    t.source = static_cast<int>(out.images.size()) - 1;
    t.sampler = static_cast<int>(out.samplers.size()) - 1;
    out.textures.push_back(t);
    const int index = static_cast<int>(out.textures.size()) - 1;
    m_Textures.emplace(&texture, index);
    return index;
  }

  // ----- nodes -----
  void WriteNodes() {
    for (size_t i = 0; i < src.nodes.size(); ++i) {
      const GltfNode& n = src.nodes[i];
      tinygltf::Node node;
      node.name = n.name;
      node.mesh = n.mesh;
      node.skin = n.skin;
      node.children = n.children;
      const Vector3 t = Point(n.translation);
      const Vector4 r = Rotation(n.rotation);
      // One test covers all ten numbers, because an infinity or NaN in any of them leaves the sum
      // non-finite; opposite infinities add up to NaN.
      if (!std::isfinite(t.x + t.y + t.z + r.x + r.y + r.z + r.w + n.scale.x + n.scale.y + n.scale.z))
        Fail("node " + Str(i) + " has a transform that is not finite");
      // Values equal to glTF's defaults are left out. A mirrored zero is -0.0, which still
      // compares equal to 0, so it is left out too.
      if (t != Vector3(0.0f)) node.translation = {t.x, t.y, t.z};
      if (r != Vector4(0.0f, 0.0f, 0.0f, 1.0f)) node.rotation = {r.x, r.y, r.z, r.w};
      // Scale needs no conversion: mirroring on both sides of a pure scale cancels out.
      if (n.scale != Vector3(1.0f)) node.scale = {n.scale.x, n.scale.y, n.scale.z};
      out.nodes.push_back(std::move(node));
    }
    tinygltf::Scene scene;
    scene.nodes = src.rootNodes;
    // Without listed roots, every node that has no parent becomes one.
    if (scene.nodes.empty()) {
      for (size_t i = 0; i < src.nodes.size(); ++i)
        if (src.nodes[i].parent < 0) scene.nodes.push_back(static_cast<int>(i));
    }
    out.scenes.push_back(std::move(scene));
    out.defaultScene = 0;
  }

  // ----- skins -----
  tinygltf::Skin WriteSkin(const GltfSkin& gs) {
    tinygltf::Skin s;
    s.name = gs.name;
    s.joints = gs.joints;
    s.skeleton = gs.skeleton;
    if (!gs.inverseBindMatrices.empty()) {
      std::vector<Matrix4x4> mats;
      // Bind matrices must change axes together with the vertices and nodes, or the skinned mesh
      // would no longer line up with its joints.
      for (const Matrix4x4& m : gs.inverseBindMatrices) mats.push_back(Matrix(m));
      s.inverseBindMatrices = AddAccessor(mats.data(), mats.size(), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                          TINYGLTF_TYPE_MAT4, sizeof(Matrix4x4), 0);
    }
    return s;
  }

  // ----- animations -----
  tinygltf::Animation WriteAnimation(const GltfAnimationClip& clip) {
    tinygltf::Animation a;
    a.name = clip.name;
    for (size_t c = 0; c < clip.channels.size(); ++c) {
      const GltfAnimationChannel& ch = clip.channels[c];
      const std::string what = "animation '" + clip.name + "' channel " + Str(c);
      if (ch.node < 0 || static_cast<size_t>(ch.node) >= src.nodes.size())
        Fail(what + " names node " + std::to_string(ch.node) + ", which does not exist");
      // A cubic key takes three entries, so 4 keys need 12 values, against 4 for the other modes.
      const size_t perKey = ch.interpolation == GltfInterpolation::CubicSpline ? 3 : 1;
      if (ch.values.size() != ch.times.size() * perKey)
        Fail(what + " has " + Str(ch.values.size()) + " values for " + Str(ch.times.size()) + " keys");
      for (size_t k = 1; k < ch.times.size(); ++k) {
        // Equal neighbouring times pass; a step back is refused.
        if (ch.times[k] < ch.times[k - 1]) Fail(what + " has key times that go backwards");
      }
      tinygltf::AnimationSampler s;
      s.interpolation = ch.interpolation == GltfInterpolation::Step          ? "STEP"
                        : ch.interpolation == GltfInterpolation::CubicSpline ? "CUBICSPLINE"
                                                                             : "LINEAR";
      s.input = AddAccessor(ch.times.data(), ch.times.size(), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR,
                            sizeof(float), 0, true, 1);
      tinygltf::AnimationChannel channel;
      channel.target_node = ch.node;
      if (ch.path == GltfAnimationPath::Rotation) {
        std::vector<Vector4> values;
        for (const Vector4& v : ch.values) values.push_back(RotationKey(v));
        s.output = AddAccessor(values.data(), values.size(), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4,
                               sizeof(Vector4), 0);
        channel.target_path = "rotation";
      } else {
        std::vector<Vector3> values;
        const bool translation = ch.path == GltfAnimationPath::Translation;
        // Translation mirrors like a point, whereas scale passes unchanged. The fourth component
        // is dropped in both cases.
        for (const Vector4& v : ch.values) values.push_back(translation ? Point(Vector3(v)) : Vector3(v));
        s.output = AddAccessor(values.data(), values.size(), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                               sizeof(Vector3), 0);
        channel.target_path = translation ? "translation" : "scale";
      }
      a.samplers.push_back(std::move(s));
      // Samplers are not shared: each channel gets its own, so the two lists run in step.
      channel.sampler = static_cast<int>(a.samplers.size()) - 1;
      a.channels.push_back(std::move(channel));
    }
    return a;
  }

  const GltfModel& src;
  GltfWriteOptions m_Opt;
  // The model under construction. Indices handed out by the helpers are positions in its lists, so
  // entries may be appended but not removed or reordered while it is being built.
  tinygltf::Model out;
  std::map<const Texture2D*, int> m_Textures;
};

}  // namespace

// Returns no value on failure, with the reason logged under the given name. The catch also takes
// standard exceptions raised outside the checks, such as a failed allocation.
std::optional<Bytes> GltfWriter::WriteToMemory(const GltfModel& model, const GltfWriteOptions& options,
                                               const std::string& name) {
  try {
    tinygltf::Model m = Builder(model, options).Run();
    tinygltf::TinyGLTF writer;
    std::ostringstream stream;
    // The third argument asks for indented JSON, which is useful in the text form alone, so it is
    // the opposite of the binary flag.
    if (!writer.WriteGltfSceneToStream(&m, stream, !options.binary, options.binary)) {
      Log::Error("glTF " + name + ": the model could not be written");
      return std::nullopt;
    }
    const std::string text = stream.str();
    return Bytes(text.begin(), text.end());
  } catch (const std::exception& e) {
    Log::Error("glTF " + name + ": " + e.what());
  }
  return std::nullopt;
}

bool GltfWriter::WriteFile(const GltfModel& model, const std::string& path, const GltfWriteOptions& options) {
  GltfWriteOptions opt = options;
  // The length test keeps the subtraction from wrapping on short paths. The comparison is
  // case-sensitive: "a.glb" is binary, "a.GLB" is text.
  opt.binary = path.size() >= 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
  // The bytes are complete before the file is opened, so a refused model does not truncate a file
  // that already exists.
  const std::optional<Bytes> bytes = WriteToMemory(model, opt, path);
  if (!bytes) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  file.close();
  // Tested after close, so one check covers a failed open, a failed write and data that could not
  // be flushed.
  if (!file) {
    Log::Error("glTF " + path + ": the file cannot be written");
    return false;
  }
  return true;
}

}  // namespace Engine
