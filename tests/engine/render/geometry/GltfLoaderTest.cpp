/*
 * Builds a small glTF model in memory and checks what GltfLoader makes of it: meshes, nodes,
 * materials, skins, clips and refusals. BufferWriter collects the binary data with its views and
 * accessors, MakeModel writes the JSON around them, and the result is loaded as text with a data
 * URI, as a .glb or as files on disk. Tests for broken input edit this good model by replacing
 * pieces of its text or bytes, so they depend on its exact wording and order. Expected values are
 * mostly the written ones mirrored on X, as the loader converts to the engine's axes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "MeshChecks.h"
#include "support/TestSupport.h"
#include "engine/assets/Texture2D.h"
#include "engine/codec/Base64.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/GltfLoader.h"

namespace {

using namespace Engine;

// ---------------------------------------------------------------------------
// A small model written the way an exporter would: one binary buffer, one
// buffer view per accessor.

class BufferWriter {
public:
  // Appends the raw bytes and describes them with one view and one accessor, so both lists grow in
  // step and the returned index is valid for either. The count is in elements, not in values:
  // twelve floats of type VEC3 have a count of 4. Nothing compares the two, so the caller has to
  // keep them in agreement.
  template <class T>
  int Add(const std::vector<T>& values, int componentType, int count, const char* type, bool normalized = false) {
    while (m_Bytes.size() % 4 != 0) m_Bytes.push_back(0);
    // Taken after the padding, so that the view starts at its data: with 6 bytes stored, two zeros
    // are added and the offset is 8.
    const size_t offset = m_Bytes.size();
    const auto* p = reinterpret_cast<const std::uint8_t*>(values.data());
    m_Bytes.insert(m_Bytes.end(), p, p + values.size() * sizeof(T));
    const int view = static_cast<int>(m_Views.size());
    m_Views.push_back("{\"buffer\":0,\"byteOffset\":" + std::to_string(offset) +
                      ",\"byteLength\":" + std::to_string(values.size() * sizeof(T)) + "}");
    m_Accessors.push_back("{\"bufferView\":" + std::to_string(view) + ",\"componentType\":" +
                          std::to_string(componentType) + ",\"count\":" + std::to_string(count) + ",\"type\":\"" +
                          type + "\"" + (normalized ? ",\"normalized\":true" : "") + "}");
    return static_cast<int>(m_Accessors.size()) - 1;
  }
  // The buffer grows with Add, so its bytes and the two lists are read once the last accessor is
  // in.
  const Bytes& bytes() const { return m_Bytes; }
  std::string Views() const { return Join(m_Views); }
  std::string Accessors() const { return Join(m_Accessors); }

private:
  // Puts a comma before each part but the first; no parts give an empty string.
  static std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : ",") + p;
    return out;
  }
  Bytes m_Bytes;
  std::vector<std::string> m_Views, m_Accessors;
};

// glTF's componentType codes, which it shares with OpenGL.
constexpr int kFloat = 5126, kUShort = 5123, kUByte = 5121;

// Two rows of different colours make a picture turned upside down noticeable. Repeated calls must
// return the same text, because the broken-file cases search the model for this URI to replace it.
std::string PngDataUri() {
  Texture2D tex(1, 2);
  tex.SetPixel(0, 0, Color32(0, 0, 255, 255));  // bottom row
  tex.SetPixel(0, 1, Color32(255, 0, 0, 255));  // top row
  tex.Apply();
  return "data:image/png;base64," + Base64::Encode(tex.EncodeToPNG());
}

// The same model in the forms the tests load. Both texts describe the buffer held in bin; a test
// that changes bin has to build its text again with jsonWithUri, as json still carries the old
// bytes.
struct TestModel {
  std::string json;  // with the buffer as a base64 data URI
  Bytes bin;
  std::string jsonWithoutUri;  // for a .glb: the buffer is the binary chunk
  // Adds the URI to the buffer entry, found by its byteLength. The last buffer view ends in the
  // same characters but with a smaller number, so the total size keeps the two apart.
  std::string jsonWithUri(const std::string& uri) const {
    return Replace(jsonWithoutUri, "\"byteLength\":" + std::to_string(bin.size()) + "}]",
                   "\"byteLength\":" + std::to_string(bin.size()) + ",\"uri\":\"" + uri + "\"}]");
  }

  // Replaces the first match only. A pattern that is not found fails the test, since the unchanged
  // model would otherwise be loaded as if it had been broken.
  static std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }
};

// The order of the Add calls fixes the accessor numbers, 0 for the positions up to 12 for the last
// animation values. The broken-file cases rely on it: the first VEC3 accessor with a count of 4 is
// the quad's positions, and 13 is the next free view.
TestModel MakeModel() {
  BufferWriter w;
  // A unit quad facing +Z (counter-clockwise from +Z in glTF's right-handed space).
  const int pos = w.Add(std::vector<float>{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, kFloat, 4, "VEC3");
  // Normals are given for the quad and left out for the triangle, so both reading and making them
  // is covered.
  const int nrm = w.Add(std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}, kFloat, 4, "VEC3");
  const int uv = w.Add(std::vector<float>{0, 1, 1, 1, 1, 0, 0, 0}, kFloat, 4, "VEC2");
  const int joints =
      w.Add(std::vector<std::uint8_t>{0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}, kUByte, 4, "VEC4");
  const int weights =
      w.Add(std::vector<float>{0.75f, 0.25f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0}, kFloat, 4, "VEC4");
  const int idx = w.Add(std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3}, kUShort, 6, "SCALAR");
  // A triangle without normals or indices, with byte colours.
  const int pos2 = w.Add(std::vector<float>{0, 0, 1, 1, 0, 1, 0, 1, 1}, kFloat, 3, "VEC3");
  const int col2 =
      w.Add(std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128}, kUByte, 3, "VEC4", true);
  // Skin: the second joint's bind pose sits one unit along +X.
  const int ibm = w.Add(std::vector<float>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,  0, 0, 1,
                                           1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1},
                        kFloat, 2, "MAT4");
  // Key times and values for two channels. The first turns from no rotation to 90 degrees about Y
  // within one second, stored as x, y, z, w; the second moves by (1, 1, 0) at two seconds.
  const int t0 = w.Add(std::vector<float>{0, 1}, kFloat, 2, "SCALAR");
  const int r0 = w.Add(std::vector<float>{0, 0, 0, 1, 0, 0.70710678f, 0, 0.70710678f}, kFloat, 2, "VEC4");
  const int t1 = w.Add(std::vector<float>{0, 2}, kFloat, 2, "SCALAR");
  const int p1 = w.Add(std::vector<float>{0, 0, 0, 1, 1, 0}, kFloat, 2, "VEC3");
  auto s = [](int i) { return std::to_string(i); };
  // Node 0 holds nodes 1 and 3, and node 1 holds node 2. The nodes cover the ways to state a
  // transform: separate parts or a whole matrix. Tests match pieces of this text literally, so a
  // changed space or order here has to be repeated there.
  const std::string body =
      "\"scene\":0,\"scenes\":[{\"nodes\":[0]}],"
      "\"nodes\":["
      "{\"name\":\"Root\",\"translation\":[1,2,3],\"children\":[1,3]},"
      "{\"name\":\"Child\",\"rotation\":[0,0.70710678,0,0.70710678],\"mesh\":0,\"skin\":0,\"children\":[2]},"
      "{\"name\":\"Leaf\",\"scale\":[2,2,2]},"
      "{\"name\":\"Placed\",\"matrix\":[2,0,0,0, 0,2,0,0, 0,0,2,0, 5,6,7,1]}],"
      "\"meshes\":[{\"name\":\"Token\",\"primitives\":["
      "{\"attributes\":{\"POSITION\":" +
      s(pos) + ",\"NORMAL\":" + s(nrm) + ",\"TEXCOORD_0\":" + s(uv) + ",\"JOINTS_0\":" + s(joints) +
      ",\"WEIGHTS_0\":" + s(weights) + "},\"indices\":" + s(idx) +
      ",\"material\":0},"
      "{\"attributes\":{\"POSITION\":" +
      s(pos2) + ",\"COLOR_0\":" + s(col2) +
      "}}]}],"
      "\"materials\":[{\"name\":\"Paint\",\"pbrMetallicRoughness\":{\"baseColorFactor\":[0.5,0.25,1,1],"
      "\"baseColorTexture\":{\"index\":0},\"metallicFactor\":0}}],"
      "\"textures\":[{\"source\":0,\"sampler\":0}],"
      "\"samplers\":[{\"magFilter\":9728,\"wrapS\":33071,\"wrapT\":33071}],"
      "\"images\":[{\"uri\":\"" +
      PngDataUri() +
      "\"}],"
      "\"skins\":[{\"joints\":[1,2],\"inverseBindMatrices\":" +
      s(ibm) +
      "}],"
      "\"animations\":[{\"name\":\"Spin\",\"channels\":["
      "{\"sampler\":0,\"target\":{\"node\":1,\"path\":\"rotation\"}},"
      "{\"sampler\":1,\"target\":{\"node\":2,\"path\":\"translation\"}}],"
      "\"samplers\":[{\"input\":" +
      s(t0) + ",\"output\":" + s(r0) +
      "},"
      "{\"input\":" +
      s(t1) + ",\"output\":" + s(p1) +
      ",\"interpolation\":\"STEP\"}]}],"
      "\"accessors\":[" +
      w.Accessors() + "],\"bufferViews\":[" + w.Views() + "],";
  TestModel m;
  m.bin = w.bytes();
  const std::string size = std::to_string(m.bin.size());
  // The buffer entry has no URI in this form, which in a .glb means the binary chunk.
  m.jsonWithoutUri = "{\"asset\":{\"version\":\"2.0\"}," + body + "\"buffers\":[{\"byteLength\":" + size + "}]}";
  m.json = m.jsonWithUri("data:application/octet-stream;base64," + Base64::Encode(m.bin));
  return m;
}

// Wraps JSON and buffer into a .glb: a 12-byte header, then the JSON chunk and the binary chunk,
// each led by its length and type. Chunks are padded to 4 bytes, JSON with spaces because these
// are still valid JSON, the buffer with zeros.
Bytes MakeGlb(const std::string& json, const Bytes& bin) {
  std::string j = json;
  while (j.size() % 4 != 0) j.push_back(' ');
  Bytes b = bin;
  while (b.size() % 4 != 0) b.push_back(0);
  Bytes out;
  // Writes the lowest byte first, whatever the machine's own order.
  auto u32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  out.insert(out.end(), {'g', 'l', 'T', 'F'});
  u32(2);
  // The length of the whole file, with the padding already included: 100 bytes of JSON and 40 of
  // buffer give 12 + 8 + 100 + 8 + 40 = 168.
  u32(static_cast<std::uint32_t>(12 + 8 + j.size() + 8 + b.size()));
  u32(static_cast<std::uint32_t>(j.size()));
  u32(0x4E4F534A);
  out.insert(out.end(), j.begin(), j.end());
  u32(static_cast<std::uint32_t>(b.size()));
  u32(0x004E4942);
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

// Binary mode keeps bytes that look like line ends unchanged. The file is closed when the function
// returns, so it can be loaded right after.
void WriteFile(const std::string& path, ByteView bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Loads with no folder to look in, so the buffer and pictures have to be data URIs. The name
// passed last is what the error messages show.
std::optional<GltfModel> LoadText(const std::string& json, const GltfLoadOptions& options = {}) {
  return GltfLoader::LoadFromMemory(AsBytes(json), "", options, "test.gltf");
}

// ---------------------------------------------------------------------------

TEST(GltfLoaderTest, LoadsMeshesWithEveryAttribute) {
  // The text is a temporary and gone after this line, so the model must not depend on it.
  const auto model = LoadText(MakeModel().json);
  ASSERT_TRUE(model.has_value());
  ASSERT_EQ(model->meshes.size(), 1u);
  const GltfMesh& entry = model->meshes[0];
  EXPECT_EQ(entry.name, "Token");
  // One entry per primitive; -1 marks the triangle, which names no material.
  EXPECT_EQ(entry.submeshMaterials, (std::vector<int>{0, -1}));
  const Mesh& mesh = *entry.mesh;
  ASSERT_EQ(mesh.subMeshCount(), 2);
  // Both primitives share one vertex list: the quad's four come first, so the triangle has
  // vertices 4 to 6.
  EXPECT_EQ(mesh.vertexCount(), 7);
  EXPECT_EQ(mesh.GetTriangles(0).size(), 6u);
  EXPECT_EQ(mesh.GetTriangles(1).size(), 3u);
  EXPECT_TRUE(mesh.IsValid());
  // Mirrored on X into the engine's axes; fronts still agree with the normals.
  EXPECT_EQ(mesh.vertices()[1], Vector3(-1, 0, 0));
  EXPECT_EQ(mesh.normals()[0], Vector3(0, 0, 1));
  EXPECT_EQ(MeshChecks::Check(mesh).windingMismatches, 0);
  const auto& v = mesh.vertices();
  const auto& t1 = mesh.GetTriangles(1);
  const Vector3 front = glm::normalize(MeshChecks::FrontNormal(v[t1[0]], v[t1[1]], v[t1[2]]));
  EXPECT_NEAR(front.z, 1.0f, 1e-6f);
  EXPECT_NEAR(mesh.normals()[4].z, 1.0f, 1e-6f);  // made from the triangle, which had none
  // v turned to run up from the image bottom.
  EXPECT_EQ(mesh.uv0()[0], Vector2(0, 0));
  // glTF counts v from the top of the picture, so v becomes 1 - v: the written (1, 0) arrives as
  // (1, 1).
  EXPECT_EQ(mesh.uv0()[2], Vector2(1, 1));
  ASSERT_EQ(mesh.colors().size(), 7u);
  // The quad has no colours. Since the triangle does, the list must cover all seven vertices, and
  // the gap is filled with white.
  EXPECT_EQ(mesh.colors()[0], Color::white());
  EXPECT_EQ(mesh.colors()[4], Color(1, 0, 0, 1));
  // Normalized bytes are divided by 255, so 128 becomes about 0.502.
  EXPECT_NEAR(mesh.colors()[6].a, 128.0f / 255.0f, 1e-6f);
  ASSERT_EQ(mesh.joints().size(), 7u);
  EXPECT_EQ(mesh.joints()[0], JointIndices(0, 1, 0, 0));
  EXPECT_EQ(mesh.weights()[0], Vector4(0.75f, 0.25f, 0, 0));
  // The triangle has no skin data and gets zero weights, again to keep the list as long as the
  // vertices.
  EXPECT_EQ(mesh.weights()[5], Vector4(0.0f));
  EXPECT_EQ(mesh.tangents().size(), 7u);
}

TEST(GltfLoaderTest, NodeTreeKeepsHierarchyAndTransforms) {
  const auto model = LoadText(MakeModel().json);
  ASSERT_TRUE(model.has_value());
  const auto& n = model->nodes;
  ASSERT_EQ(n.size(), 4u);
  EXPECT_EQ(model->rootNodes, std::vector<int>{0});
  EXPECT_EQ(n[0].name, "Root");
  EXPECT_EQ(n[0].parent, -1);
  EXPECT_EQ(n[0].children, (std::vector<int>{1, 3}));
  EXPECT_EQ(n[1].parent, 0);
  EXPECT_EQ(n[2].parent, 1);
  EXPECT_EQ(n[3].parent, 0);
  EXPECT_EQ(n[1].mesh, 0);
  EXPECT_EQ(n[1].skin, 0);
  EXPECT_EQ(n[2].mesh, -1);
  // Only x changes its sign: the file says (1, 2, 3).
  EXPECT_EQ(n[0].translation, Vector3(-1, 2, 3));
  EXPECT_EQ(n[2].scale, Vector3(2, 2, 2));
  // The mirrored rotation does to mirrored points what the original did:
  // 90 degrees about Y sends glTF's +X to -Z, so ours sends -X to -Z.
  const Vector3 turned = n[1].rotation * Vector3(-1, 0, 0);
  EXPECT_NEAR(glm::length(turned - Vector3(0, 0, -1)), 0.0f, 1e-5f);
  // A matrix node is split into its parts.
  EXPECT_NEAR(glm::length(n[3].translation - Vector3(-5, 6, 7)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(n[3].scale - Vector3(2, 2, 2)), 0.0f, 1e-5f);
  EXPECT_EQ(model->FindNode("Leaf"), 2);
  EXPECT_EQ(model->FindNode("Nope"), -1);
  // Leaf and Child have no translation, and turning or scaling leaves an origin where it is.
  // Leaf's origin therefore ends up at Root's position.
  const Vector4 leafOrigin = model->WorldMatrix(2) * Vector4(0, 0, 0, 1);
  EXPECT_NEAR(glm::length(Vector3(leafOrigin) - Vector3(-1, 2, 3)), 0.0f, 1e-5f);
}

TEST(GltfLoaderTest, MaterialsSkinsAndClips) {
  const auto model = LoadText(MakeModel().json);
  ASSERT_TRUE(model.has_value());
  ASSERT_EQ(model->materials.size(), 1u);
  const GltfMaterial& mat = model->materials[0];
  EXPECT_EQ(mat.name, "Paint");
  EXPECT_EQ(mat.baseColorFactor, Color(0.5f, 0.25f, 1, 1));
  // glTF takes 1 when the factor is absent, so 0 proves that it was read.
  EXPECT_EQ(mat.metallicFactor, 0.0f);
  ASSERT_TRUE(mat.baseColorTexture);
  EXPECT_EQ(mat.baseColorTexture->width(), 1);
  EXPECT_EQ(mat.baseColorTexture->height(), 2);
  EXPECT_EQ(mat.baseColorTexture->GetPixel(0, 0), Color32(0, 0, 255, 255));  // bottom row first
  // Filter and wrap mode come from the sampler that the texture names, not from the picture.
  EXPECT_EQ(mat.baseColorTexture->filterMode(), FilterMode::Point);
  EXPECT_EQ(mat.baseColorTexture->wrapMode(), TextureWrapMode::Clamp);

  ASSERT_EQ(model->skins.size(), 1u);
  const GltfSkin& skin = model->skins[0];
  EXPECT_EQ(skin.joints, (std::vector<int>{1, 2}));
  ASSERT_EQ(skin.inverseBindMatrices.size(), 2u);
  EXPECT_EQ(skin.inverseBindMatrices[0], Matrix4x4(1.0f));
  // Column 3 of the matrix is its translation.
  EXPECT_EQ(skin.inverseBindMatrices[1][3], Vector4(1, 0, 0, 1));  // -1 on glTF's X is +1 on ours

  ASSERT_EQ(model->animations.size(), 1u);
  const GltfAnimationClip& clip = model->animations[0];
  EXPECT_EQ(clip.name, "Spin");
  // The clip lasts as long as its longest channel; the other one ends at 1.
  EXPECT_FLOAT_EQ(clip.duration, 2.0f);
  ASSERT_EQ(clip.channels.size(), 2u);
  const GltfAnimationChannel& spin = clip.channels[0];
  EXPECT_EQ(spin.node, 1);
  EXPECT_EQ(spin.path, GltfAnimationPath::Rotation);
  EXPECT_EQ(spin.interpolation, GltfInterpolation::Linear);
  EXPECT_EQ(spin.times, (std::vector<float>{0, 1}));
  ASSERT_EQ(spin.values.size(), 2u);
  EXPECT_EQ(spin.values[0], Vector4(0, 0, 0, 1));
  // Mirroring on X turns the sign of a rotation's y and z and keeps x and w, so the written 0.707
  // about Y becomes -0.707.
  EXPECT_EQ(spin.values[1], Vector4(0, -0.70710678f, 0, 0.70710678f));
  const GltfAnimationChannel& hop = clip.channels[1];
  EXPECT_EQ(hop.path, GltfAnimationPath::Translation);
  EXPECT_EQ(hop.interpolation, GltfInterpolation::Step);
  // Translations fill x, y and z and leave w at 0.
  EXPECT_EQ(hop.values[1], Vector4(-1, 1, 0, 0));
}

TEST(GltfLoaderTest, WithoutAxisConversionOnlyTheWindingTurns) {
  GltfLoadOptions options;
  options.convertToEngineAxes = false;
  options.loadTextures = false;
  const auto model = LoadText(MakeModel().json, options);
  ASSERT_TRUE(model.has_value());
  const Mesh& mesh = *model->meshes[0].mesh;
  EXPECT_EQ(mesh.vertices()[1], Vector3(1, 0, 0));
  // Positions are no longer mirrored here, yet the fronts must still agree with the normals.
  EXPECT_EQ(MeshChecks::Check(mesh).windingMismatches, 0);
  EXPECT_EQ(model->nodes[0].translation, Vector3(1, 2, 3));
  // Leaving out textures affects the picture alone; the material and its colour are still there.
  EXPECT_FALSE(model->materials[0].baseColorTexture);
  EXPECT_EQ(model->materials[0].baseColorFactor, Color(0.5f, 0.25f, 1, 1));
}

TEST(GltfLoaderTest, BinaryAndSplitFilesLoadFromDisk) {
  const TestModel m = MakeModel();
  const std::string dir = Testing::NewTempSubdir("gltf");
  WriteFile(dir + "/model.glb", MakeGlb(m.jsonWithoutUri, m.bin));
  WriteFile(dir + "/model.bin", m.bin);
  // The URI is relative to the folder of the .gltf, where the .bin was written just before.
  WriteFile(dir + "/model.gltf", AsBytes(m.jsonWithUri("model.bin")));
  for (const char* file : {"/model.glb", "/model.gltf"}) {
    SCOPED_TRACE(file);
    const auto model = GltfLoader::LoadFile(dir + file);
    ASSERT_TRUE(model.has_value());
    EXPECT_EQ(model->meshes[0].mesh->vertexCount(), 7);
    EXPECT_EQ(model->nodes.size(), 4u);
    EXPECT_EQ(model->animations[0].channels.size(), 2u);
  }
}

TEST(GltfLoaderTest, FilesOutsideTheModelFolderAreNotRead) {
  const TestModel m = MakeModel();
  const std::string root = Testing::NewTempSubdir("gltf-scope");
  std::filesystem::create_directories(root + "/models");
  // This file exists and holds the right buffer, so a refusal comes from where it lies and not
  // from missing or bad data. One model reaches it by going up a folder, the other by its full
  // path.
  WriteFile(root + "/outside.bin", m.bin);
  WriteFile(root + "/models/escape.gltf", AsBytes(m.jsonWithUri("../outside.bin")));
  WriteFile(root + "/models/absolute.gltf", AsBytes(m.jsonWithUri(root + "/outside.bin")));
  Testing::LogCapture log;
  EXPECT_FALSE(GltfLoader::LoadFile(root + "/models/escape.gltf").has_value());
  EXPECT_FALSE(GltfLoader::LoadFile(root + "/models/absolute.gltf").has_value());
  // From memory with no folder, no file at all can be named.
  EXPECT_FALSE(LoadText(m.jsonWithUri("model.bin")).has_value());
  // One error for each of the three loads.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(GltfLoaderTest, BrokenFilesAreRefusedWithAReason) {
  const TestModel m = MakeModel();
  const std::string& good = m.json;
  struct Case {
    const char* name;
    std::string json;
    const char* reason;  // a fragment of the logged error
  };
  // Leaf gets Root as its child, closing the loop 0, 1, 2, 0. Each node then has exactly one
  // parent, so the parent check finds nothing and the loop has to be noticed by itself. The scene
  // is removed because it lists node 0 as a root, which now has a parent.
  const std::string cyclic = TestModel::Replace(
      TestModel::Replace(good, "\"scene\":0,\"scenes\":[{\"nodes\":[0]}],", ""),
      "{\"name\":\"Leaf\",\"scale\":[2,2,2]}", "{\"name\":\"Leaf\",\"scale\":[2,2,2],\"children\":[0]}");
  // Each case breaks one thing in the good model. A count of 400 needs 4800 bytes from a view of
  // 48. Node 3 already belongs to Root when Child claims it as well. CUBICSPLINE takes three
  // values per key, so two keys need six where the file has two. The added image view has index 13
  // and ends at byte 100015 of a 468-byte buffer. The short buffer delivers 40 bytes although its
  // byteLength still states 468.
  const Case cases[] = {
      {"not json", "{\"asset\": {\"version\": \"2.0\"", "test.gltf"},
      {"accessor past its view",
       TestModel::Replace(good, "\"count\":4,\"type\":\"VEC3\"", "\"count\":400,\"type\":\"VEC3\""),
       "reads past the end"},
      {"child that does not exist", TestModel::Replace(good, "\"children\":[2]", "\"children\":[9]"), "child 9"},
      {"node with two parents", TestModel::Replace(good, "\"children\":[2]", "\"children\":[2,3]"),
       "more than one parent"},
      {"node tree loop", cyclic, "loops back"},
      {"mesh that does not exist", TestModel::Replace(good, "\"mesh\":0", "\"mesh\":5"), "mesh 5"},
      {"material that does not exist", TestModel::Replace(good, "\"material\":0", "\"material\":3"), "material 3"},
      {"keys and values disagree",
       TestModel::Replace(good, "\"interpolation\":\"STEP\"", "\"interpolation\":\"CUBICSPLINE\""), "values for"},
      {"image that does not decode",
       TestModel::Replace(good, PngDataUri(), "data:image/png;base64," + Base64::EncodeText("not a picture")),
       "does not decode"},
      {"extension it cannot read",
       TestModel::Replace(good, "\"scene\":0,", "\"extensionsRequired\":[\"KHR_draco_mesh_compression\"],\"scene\":0,"),
       "KHR_draco_mesh_compression, which is not supported"},
      {"image view past its buffer",
       TestModel::Replace(TestModel::Replace(good, "\"images\":[{\"uri\":\"" + PngDataUri() + "\"}]",
                                             "\"images\":[{\"bufferView\":13,\"mimeType\":\"image/png\"}]"),
                          "],\"buffers\":", ",{\"buffer\":0,\"byteOffset\":16,\"byteLength\":99999}],\"buffers\":"),
       "image 0 reaches past the end of its buffer"},
      {"short buffer",
       TestModel::Replace(good, "base64," + Base64::Encode(m.bin),
                          "base64," + Base64::Encode(Bytes(m.bin.begin(), m.bin.begin() + 40))),
       "test.gltf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture per case, so that the count starts from zero.
    Testing::LogCapture log;
    EXPECT_FALSE(LoadText(c.json).has_value());
    // Exactly one error: loading stops at the first problem instead of reporting what follows from
    // it.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "glTF test.gltf: "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
    // The buffer alone is 624 characters in base64, so a message that quoted it would break this
    // limit.
    for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 400u);  // no buffer dumped into the log
  }
}

TEST(GltfLoaderTest, IndexPastTheVerticesIsRefused) {
  // Rewrite the index buffer in place: the quad's last index becomes 9.
  TestModel m = MakeModel();
  const std::vector<std::uint16_t> idx = {0, 1, 2, 0, 2, 3};
  // Steps of 4 suffice because BufferWriter starts its data at multiples of 4. The bound keeps the
  // 12 compared bytes inside the buffer.
  for (size_t at = 0; at + 12 <= m.bin.size(); at += 4) {
    if (std::memcmp(m.bin.data() + at, idx.data(), 12) == 0) {
      const std::uint16_t nine = 9;
      // Byte 10 is where the sixth two-byte index starts.
      std::memcpy(m.bin.data() + at + 10, &nine, 2);
      break;
    }
  }
  Testing::LogCapture log;
  // The text is made anew from the changed bytes; the size is the same, so the stated byteLength
  // still holds.
  EXPECT_FALSE(LoadText(m.jsonWithUri("data:application/octet-stream;base64," + Base64::Encode(m.bin))).has_value());
  // The limit is the quad's own 4 vertices, not the 7 of the finished mesh.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "index 9 past its 4 vertices"));
}

TEST(GltfLoaderTest, BrokenBinaryAndMissingFiles) {
  const TestModel m = MakeModel();
  const Bytes glb = MakeGlb(m.jsonWithoutUri, m.bin);
  Testing::LogCapture log;
  // 20 bytes are the file header and the first chunk's header, with none of the JSON they
  // announce.
  EXPECT_FALSE(GltfLoader::LoadFromMemory(ByteView(glb.data(), 20), "", {}, "cut.glb").has_value());
  EXPECT_FALSE(GltfLoader::LoadFile(Testing::TempDir() + "/no-such-model.glb").has_value());
  // No bytes at all must be refused like any other bad input, with an error.
  EXPECT_FALSE(GltfLoader::LoadFromMemory({}, "", {}, "empty.gltf").has_value());
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "glTF cut.glb: "));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be opened"));
}

}  // namespace
