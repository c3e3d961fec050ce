/*
 * Writes a small rigged model with GltfWriter, reads it back with GltfLoader and expects the same
 * model, as text and as binary, in memory and on disk. TwoBoneRig::Make supplies the input and
 * ExpectSameModel does the comparison, so a new model field goes unchecked until it is added
 * there. The remaining tests change the rig before writing it: skin weights that the loader must
 * rescale, and broken references that the writer must refuse. Where a message matters, a
 * LogCapture is constructed before the call that logs it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "../TwoBoneRig.h"
#include "support/TestSupport.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/GltfLoader.h"
#include "engine/render/geometry/GltfWriter.h"

namespace {

using namespace Engine;
using Testing::TwoBoneRig;

constexpr float kEps = 1e-5f;

// Compares two lists of glm vectors component by component. V::length() is the component count, so
// one template serves vectors of different widths.
template <class V>
void ExpectNearAll(const std::vector<V>& a, const std::vector<V>& b, const char* what) {
  // A failed ASSERT returns from this helper alone: the loop below cannot index past the shorter
  // list, and the caller goes on to its next comparison.
  ASSERT_EQ(a.size(), b.size()) << what;
  for (size_t i = 0; i < a.size(); ++i) {
    for (int c = 0; c < V::length(); ++c) EXPECT_NEAR(a[i][c], b[i][c], kEps) << what << " " << i;
  }
}

void ExpectNearMatrix(const Matrix4x4& a, const Matrix4x4& b, const std::string& what) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], kEps) << what;
}

// Everything the writer writes, compared field by field.
void ExpectSameModel(const GltfModel& a, const GltfModel& b) {
  // The size ASSERTs guard the loops, which index b over a's range. A mismatch skips the rest of
  // this function but does not stop the calling test.
  ASSERT_EQ(a.nodes.size(), b.nodes.size());
  EXPECT_EQ(a.rootNodes, b.rootNodes);
  for (size_t i = 0; i < a.nodes.size(); ++i) {
    const GltfNode &x = a.nodes[i], &y = b.nodes[i];
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.parent, y.parent);
    EXPECT_EQ(x.children, y.children);
    EXPECT_EQ(x.mesh, y.mesh);
    EXPECT_EQ(x.skin, y.skin);
    // The composed matrix is compared, so a transform that comes back split into different parts
    // still passes if it places the node the same way.
    ExpectNearMatrix(x.LocalMatrix(), y.LocalMatrix(), "node " + x.name);
  }
  ASSERT_EQ(a.meshes.size(), b.meshes.size());
  for (size_t i = 0; i < a.meshes.size(); ++i) {
    const Mesh &x = *a.meshes[i].mesh, &y = *b.meshes[i].mesh;
    EXPECT_EQ(a.meshes[i].name, b.meshes[i].name);
    EXPECT_EQ(a.meshes[i].submeshMaterials, b.meshes[i].submeshMaterials);
    ExpectNearAll(x.vertices(), y.vertices(), "positions");
    ExpectNearAll(x.normals(), y.normals(), "normals");
    ExpectNearAll(x.tangents(), y.tangents(), "tangents");
    ExpectNearAll(x.uv0(), y.uv0(), "uv0");
    ExpectNearAll(x.weights(), y.weights(), "weights");
    EXPECT_EQ(x.joints(), y.joints());
    // Colours must match exactly, unlike the float streams above, which get kEps.
    ASSERT_EQ(x.colors().size(), y.colors().size());
    for (size_t k = 0; k < x.colors().size(); ++k) EXPECT_EQ(x.colors()[k], y.colors()[k]);
    ASSERT_EQ(x.subMeshCount(), y.subMeshCount());
    for (int s = 0; s < x.subMeshCount(); ++s) EXPECT_EQ(x.GetTriangles(s), y.GetTriangles(s)) << "submesh " << s;
  }
  ASSERT_EQ(a.materials.size(), b.materials.size());
  for (size_t i = 0; i < a.materials.size(); ++i) {
    const GltfMaterial &x = a.materials[i], &y = b.materials[i];
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.baseColorFactor, y.baseColorFactor);
    EXPECT_EQ(x.alphaMode, y.alphaMode);
    EXPECT_EQ(x.doubleSided, y.doubleSided);
    EXPECT_FLOAT_EQ(x.metallicFactor, y.metallicFactor);
    EXPECT_FLOAT_EQ(x.roughnessFactor, y.roughnessFactor);
    EXPECT_FLOAT_EQ(x.alphaCutoff, y.alphaCutoff);
    // Either both sides have a texture or neither does. After this, testing x alone is enough to
    // dereference y too.
    ASSERT_EQ(x.baseColorTexture == nullptr, y.baseColorTexture == nullptr) << x.name;
    if (x.baseColorTexture) {
      EXPECT_EQ(x.baseColorTexture->rawPixels(), y.baseColorTexture->rawPixels());
      EXPECT_EQ(x.baseColorTexture->filterMode(), y.baseColorTexture->filterMode());
      EXPECT_EQ(x.baseColorTexture->name(), y.baseColorTexture->name());
    }
  }
  ASSERT_EQ(a.skins.size(), b.skins.size());
  for (size_t i = 0; i < a.skins.size(); ++i) {
    EXPECT_EQ(a.skins[i].name, b.skins[i].name);
    EXPECT_EQ(a.skins[i].joints, b.skins[i].joints);
    EXPECT_EQ(a.skins[i].skeleton, b.skins[i].skeleton);
    ASSERT_EQ(a.skins[i].inverseBindMatrices.size(), b.skins[i].inverseBindMatrices.size());
    for (size_t j = 0; j < a.skins[i].inverseBindMatrices.size(); ++j)
      ExpectNearMatrix(a.skins[i].inverseBindMatrices[j], b.skins[i].inverseBindMatrices[j], "inverse bind");
  }
  ASSERT_EQ(a.animations.size(), b.animations.size());
  for (size_t i = 0; i < a.animations.size(); ++i) {
    const GltfAnimationClip &x = a.animations[i], &y = b.animations[i];
    EXPECT_EQ(x.name, y.name);
    EXPECT_FLOAT_EQ(x.duration, y.duration);
    ASSERT_EQ(x.channels.size(), y.channels.size());
    for (size_t c = 0; c < x.channels.size(); ++c) {
      EXPECT_EQ(x.channels[c].node, y.channels[c].node);
      EXPECT_EQ(x.channels[c].path, y.channels[c].path);
      EXPECT_EQ(x.channels[c].interpolation, y.channels[c].interpolation);
      // Key times must survive exactly, while the key values are allowed kEps.
      EXPECT_EQ(x.channels[c].times, y.channels[c].times);
      ExpectNearAll(x.channels[c].values, y.channels[c].values, "key values");
    }
  }
}

// One form of the round trip. The name becomes the test's suffix, so it must be plain letters and
// digits, and engineAxes drives both the write and the read.
struct RoundTrip {
  const char* name;
  bool binary;
  bool engineAxes;
};

class GltfWriterRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(GltfWriterRoundTrip, TheTwoBoneRigReadsBackEqual) {
  const RoundTrip& p = GetParam();
  const GltfModel rig = TwoBoneRig::Make();
  const std::optional<Bytes> bytes =
      GltfWriter::WriteToMemory(rig, GltfWriteOptions{.convertFromEngineAxes = p.engineAxes, .binary = p.binary});
  ASSERT_TRUE(bytes);
  // A binary glTF opens with the four bytes "glTF" and the text form does not, so the comparison
  // must equal the flag in both directions. The size check comes first to keep begin() + 4 inside
  // the buffer.
  EXPECT_EQ(bytes->size() >= 4 && std::string(bytes->begin(), bytes->begin() + 4) == "glTF", p.binary);
  // The loader gets the same axis setting as the writer, so its conversion undoes the writer's.
  // With different settings the model would come back mirrored.
  const std::optional<GltfModel> back =
      GltfLoader::LoadFromMemory(*bytes, "", GltfLoadOptions{.convertToEngineAxes = p.engineAxes});
  ASSERT_TRUE(back);
  ExpectSameModel(rig, *back);
}

INSTANTIATE_TEST_SUITE_P(Forms, GltfWriterRoundTrip,
                         ::testing::Values(RoundTrip{"Text", false, true}, RoundTrip{"Binary", true, true},
                                           RoundTrip{"TextUnmirrored", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GltfWriterTest, WritesFilesByTheirExtensionAndTheMirrorIsGltfs) {
  const std::string dir = Testing::NewTempSubdir("gltf-writer");
  const GltfModel rig = TwoBoneRig::Make();
  for (const char* file : {"rig.gltf", "rig.glb"}) {
    const std::string path = dir + "/" + file;
    // No form is passed in, so the path's extension has to select it. Default options on both
    // sides must cancel out for the comparison below.
    ASSERT_TRUE(GltfWriter::WriteFile(rig, path));
    const std::optional<GltfModel> back = GltfLoader::LoadFile(path);
    ASSERT_TRUE(back) << file;
    ExpectSameModel(rig, *back);
    // Read without conversion the file shows glTF's axes: X mirrored.
    const std::optional<GltfModel> raw = GltfLoader::LoadFile(path, GltfLoadOptions{.convertToEngineAxes = false});
    ASSERT_TRUE(raw);
    EXPECT_NEAR(raw->meshes[0].mesh->vertices()[0].x, -rig.meshes[0].mesh->vertices()[0].x, kEps);
  }
  Testing::LogCapture log;
  // The writer does not create missing folders: it returns false and logs an error.
  EXPECT_FALSE(GltfWriter::WriteFile(rig, dir + "/missing/folder/rig.gltf"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be written"));
}

// Weights a file stores that do not sum to one come out scaled to one; a
// vertex with none at all follows its first joint.
TEST(GltfWriterTest, WeightsAreRenormalisedOnLoad) {
  struct Case {
    Vector4 stored, loaded;
  };
  // Each loaded weight is the stored one divided by the sum: 0.5 + 0.3 = 0.8 gives 0.5 / 0.8 =
  // 0.625 and 0.3 / 0.8 = 0.375. The negative case shows that -1 is raised to 0 before summing, as
  // -1 + 1 would otherwise leave nothing to divide by.
  const Case cases[] = {
      {{0.5f, 0.3f, 0.0f, 0.0f}, {0.625f, 0.375f, 0.0f, 0.0f}},
      {{2.0f, 2.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f, 0.0f}},
      {{0.1f, 0.1f, 0.1f, 0.1f}, {0.25f, 0.25f, 0.25f, 0.25f}},
      {{-1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}},
      {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}},
      {{0.7f, 0.3f, 0.0f, 0.0f}, {0.7f, 0.3f, 0.0f, 0.0f}},
  };
  GltfModel rig = TwoBoneRig::Make();
  Mesh& mesh = *rig.meshes[0].mesh;
  std::vector<Vector4> weights = mesh.weights();
  // Case i goes to vertex i, so the rig's mesh needs at least as many vertices as there are cases.
  // Later vertices keep their weights.
  for (size_t i = 0; i < std::size(cases); ++i) weights[i] = cases[i].stored;
  ASSERT_TRUE(mesh.SetWeights(weights));
  const std::optional<Bytes> bytes = GltfWriter::WriteToMemory(rig);
  ASSERT_TRUE(bytes);
  Testing::LogCapture log;
  const std::optional<GltfModel> back = GltfLoader::LoadFromMemory(*bytes, "");
  ASSERT_TRUE(back);
  const std::vector<Vector4>& loaded = back->meshes[0].mesh->weights();
  for (size_t i = 0; i < std::size(cases); ++i) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(loaded[i][c], cases[i].loaded[c], 1e-6f) << "case " << i;
  }
  // The count is 1 because just the all-zero case lacks weight; the vertex with -1 and 1 still has
  // a usable one.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "1 vertices without weight"));
}

TEST(GltfWriterTest, ModelsThatDoNotHoldTogetherAreRefused) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*breakIt)(GltfModel&);
    const char* reason;
  };
  // Each case breaks one link and expects the message for that link. Clearing the knee's parent
  // leaves it in another node's child list, and dropping one value from the first channel leaves 1
  // value for 2 keys.
  const Case cases[] = {
      {"child without parent", [](GltfModel& m) { m.nodes[TwoBoneRig::kKnee].parent = -1; }, "does not name it"},
      {"mesh index", [](GltfModel& m) { m.nodes[TwoBoneRig::kBar].mesh = 5; }, "names mesh 5"},
      {"skin joint", [](GltfModel& m) { m.skins[0].joints.push_back(9); }, "joint node 9"},
      {"key count", [](GltfModel& m) { m.animations[0].channels[0].values.pop_back(); }, "1 values for 2 keys"},
      {"material", [](GltfModel& m) { m.meshes[0].submeshMaterials[1] = 3; }, "uses material 3"},
      {"keys backwards", [](GltfModel& m) { m.animations[0].channels[1].times = {1.0f, 0.0f}; }, "go backwards"},
  };
  for (const Case& c : cases) {
    // A fresh rig per case keeps one breakage from hiding the next.
    GltfModel rig = TwoBoneRig::Make();
    c.breakIt(rig);
    Testing::LogCapture log;
    // The last argument is the name the writer puts in its messages, which the prefix check below
    // relies on.
    EXPECT_FALSE(GltfWriter::WriteToMemory(rig, {}, "broken.gltf")) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("glTF broken.gltf: ")) && log.Contains(c.reason)) << c.name;
  }
}

}  // namespace
