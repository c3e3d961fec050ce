// The two-bone rig, written to glTF and read back, instantiated and posed
// by its clip at 0, 0.5 and 1 s: the joint palettes and the skinned
// vertices the null renderer computes match the poses worked out by hand,
// and under GL the three poses (one per skinned shader) match a stored
// picture.

#include <gtest/gtest.h>

#include <optional>

#include "RenderTestSupport.h"
#include "TwoBoneRig.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skinning.h"
#include "engine/render/geometry/GltfLoader.h"
#include "engine/render/geometry/GltfSceneBuilder.h"
#include "engine/render/geometry/GltfWriter.h"
#include "engine/render/null/NullRenderDevice.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/GoldenImage.h"
#include "support/TestSupport.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr float kPoseTimes[] = {0.0f, 0.5f, 1.0f};

// The rig as the content build would ship it: through the writer and the loader.
GltfModel RoundTrippedRig() {
  const std::optional<Bytes> bytes = GltfWriter::WriteToMemory(TwoBoneRig::Make(), {.binary = true});
  EXPECT_TRUE(bytes);
  std::optional<GltfModel> model = bytes ? GltfLoader::LoadFromMemory(*bytes, "") : std::nullopt;
  EXPECT_TRUE(model);
  return model ? std::move(*model) : GltfModel{};
}

SkinnedMeshRenderer* BarRenderer(const GltfInstance& figure) {
  return figure.nodes[TwoBoneRig::kBar]->GetComponent<SkinnedMeshRenderer>();
}

void ExpectNearMatrix(const Matrix4x4& a, const Matrix4x4& b, const std::string& what) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-5f) << what << " [" << c << "][" << r << "]";
}

class SkinnedMeshRendererTest : public RenderTest {};

}  // namespace

// Headless: the palette the renderer hands the device, the device's CPU
// skinning of every vertex, and the posed bounds, at each pose time.
TEST_F(SkinnedMeshRendererTest, NullRendererPosesMatchTheHandComputedOnes) {
  StartGraphics(RendererBackend::Null, kWidth, kHeight);
  auto* device = dynamic_cast<NullRenderDevice*>(&Graphics::device());
  ASSERT_NE(device, nullptr);
  MakeRigStage();
  const GltfModel model = RoundTrippedRig();
  ASSERT_EQ(model.animations.size(), 2u);
  const GltfInstance figure = GltfSceneBuilder::Instantiate(model);
  SkinnedMeshRenderer* renderer = BarRenderer(figure);
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->rootBone(), figure.nodes[TwoBoneRig::kHip]->transform());
  const Mesh& mesh = *renderer->sharedMesh();
  for (float t : kPoseTimes) {
    SCOPED_TRACE("t = " + std::to_string(t));
    SampleClip(model.animations[0], t, figure.nodes);
    const int skinnedBefore = device->counters().skinnedDraws;
    Frame();
    EXPECT_EQ(device->counters().skinnedDraws - skinnedBefore, 2);  // both submeshes
    const std::vector<Matrix4x4> hand = TwoBoneRig::HandPalette(t);
    ASSERT_EQ(renderer->jointMatrices().size(), 2u);
    ASSERT_EQ(device->lastJointMatrices().size(), 2u);
    for (size_t j = 0; j < 2; ++j) {
      ExpectNearMatrix(renderer->jointMatrices()[j], hand[j], "renderer joint " + std::to_string(j));
      ExpectNearMatrix(device->lastJointMatrices()[j], hand[j], "null device joint " + std::to_string(j));
    }
    const std::vector<Vector3>& skinned = device->lastSkinnedVertices();
    ASSERT_EQ(skinned.size(), static_cast<size_t>(mesh.vertexCount()));
    Bounds bounds = renderer->bounds();
    bounds.extents += Vector3(1e-4f);  // corners land on its faces, up to rounding
    for (size_t i = 0; i < skinned.size(); ++i) {
      const Vector4 w = mesh.weights()[i];
      const Vector3 expected = TwoBoneRig::HandPosed(mesh.vertices()[i], w.x, w.y, t);
      EXPECT_NEAR(glm::distance(skinned[i], expected), 0.0f, 1e-5f) << "vertex " << i;
      EXPECT_TRUE(bounds.Contains(expected)) << "vertex " << i << " outside the posed bounds";
    }
  }
  // At 1 s the knee has turned a right angle: the bar's top points along -X.
  EXPECT_LT(renderer->bounds().min().x, -0.8f);
}

// The ways a skinned renderer falls back: a lost bone holds its joint at
// the bind pose; no bones, a mesh without joints or too many bones draw
// unskinned (the last logged once).
TEST_F(SkinnedMeshRendererTest, FallsBackToTheBindPoseOrUnskinned) {
  StartGraphics(RendererBackend::Null, kWidth, kHeight);
  MakeRigStage();
  const GltfModel model = RoundTrippedRig();
  GltfInstance figure = GltfSceneBuilder::Instantiate(model);
  SkinnedMeshRenderer* renderer = BarRenderer(figure);
  SampleClip(model.animations[0], 1.0f, figure.nodes);
  // The knee lost: the hip still lifts, the knee's joint stays where it was bound.
  Object::DestroyImmediate(figure.nodes[TwoBoneRig::kKnee]);
  ASSERT_EQ(renderer->UpdateJointMatrices().size(), 2u);
  ExpectNearMatrix(renderer->jointMatrices()[0], TwoBoneRig::HandPalette(1.0f)[0], "hip");
  ExpectNearMatrix(renderer->jointMatrices()[1], Matrix4x4(1.0f), "lost knee");

  renderer->SetBones({});
  EXPECT_EQ(renderer->drawJointMatrices(), nullptr);
  std::vector<Transform*> many(Skinning::kMaxJoints + 1, figure.nodes[TwoBoneRig::kHip]->transform());
  renderer->SetBones(many);
  LogCapture log;
  EXPECT_EQ(renderer->drawJointMatrices(), nullptr);
  EXPECT_EQ(renderer->drawJointMatrices(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("more than the 64"));

  auto plain = std::make_shared<Mesh>(*renderer->sharedMesh());
  plain->SetJoints({});
  renderer->SetBones({figure.nodes[TwoBoneRig::kHip]->transform()});
  renderer->SetSharedMesh(plain);
  EXPECT_FALSE(renderer->isSkinned());
  EXPECT_EQ(renderer->drawJointMatrices(), nullptr);
}

// The model as scene objects: the node tree, a skinned renderer for the
// skinned node, a plain one for a node without a skin, and the glTF
// materials on our property names, shared by the renderers of one instance.
TEST_F(SkinnedMeshRendererTest, ModelsBecomeObjectTreesWithTheirRenderers) {
  StartGraphics(RendererBackend::Null, kWidth, kHeight);
  GltfModel model = RoundTrippedRig();
  model.nodes.push_back(GltfNode{.name = "Statue", .parent = TwoBoneRig::kRig, .mesh = 0});
  model.nodes[TwoBoneRig::kRig].children.push_back(4);
  SceneObject* holder = SceneObject::Create("Holder");
  const GltfInstance figure = GltfSceneBuilder::Instantiate(model, holder, {.rootName = "Figure"});
  ASSERT_EQ(figure.nodes.size(), 5u);
  EXPECT_EQ(figure.root->transform()->parent(), holder->transform());
  EXPECT_EQ(figure.nodes[TwoBoneRig::kRig]->transform()->parent(), figure.root->transform());
  EXPECT_EQ(figure.nodes[TwoBoneRig::kKnee]->transform()->parent(), figure.nodes[TwoBoneRig::kHip]->transform());
  EXPECT_EQ(figure.nodes[TwoBoneRig::kKnee]->transform()->localPosition(), Vector3(0, 1, 0));
  SkinnedMeshRenderer* skinned = BarRenderer(figure);
  ASSERT_NE(skinned, nullptr);
  EXPECT_EQ(skinned->bones(), (std::vector<Transform*>{figure.nodes[TwoBoneRig::kHip]->transform(),
                                                       figure.nodes[TwoBoneRig::kKnee]->transform()}));
  ASSERT_EQ(skinned->sharedMesh()->bindposes().size(), 2u);
  ExpectNearMatrix(skinned->sharedMesh()->bindposes()[1], model.skins[0].inverseBindMatrices[1], "bindpose");
  auto* plain = figure.nodes[4]->GetComponent<MeshRenderer>();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(figure.nodes[4]->GetComponent<SkinnedMeshRenderer>(), nullptr);

  ASSERT_EQ(figure.materials.size(), 2u);
  EXPECT_EQ(skinned->sharedMaterials(), figure.materials);
  EXPECT_EQ(plain->sharedMaterials(), figure.materials);
  const Material& lower = *figure.materials[0];
  const Material& upper = *figure.materials[1];
  EXPECT_EQ(lower.name(), "Lower");
  EXPECT_EQ(lower.shader()->name(), "Lit/Simple");
  EXPECT_EQ(lower.GetColor("_Color"), Color(0.8f, 0.3f, 0.2f, 1.0f));
  EXPECT_FALSE(lower.isTransparent());
  EXPECT_EQ(lower.cullMode(), CullMode::Back);
  EXPECT_EQ(upper.GetColor("_Color"), Color(0.2f, 0.5f, 0.9f, 0.8f));
  EXPECT_NE(upper.GetTexture("_MainTex").texture2D(), nullptr);
  EXPECT_EQ(upper.blendMode(), BlendMode::AlphaBlend);
  EXPECT_TRUE(upper.isTransparent());
  EXPECT_EQ(upper.cullMode(), CullMode::Off);
  EXPECT_FLOAT_EQ(upper.GetFloat("_Metallic"), 0.2f);
  EXPECT_FLOAT_EQ(upper.GetFloat("_Smoothness"), 0.3f);
  // An own copy changes this renderer alone.
  skinned->materials()[1]->SetColor(Color(1, 1, 0, 1));
  EXPECT_EQ(upper.GetColor("_Color"), Color(0.2f, 0.5f, 0.9f, 0.8f));
  EXPECT_EQ(plain->sharedMaterials()[1], figure.materials[1]);
  const auto masked = GltfSceneBuilder::MakeMaterial({.alphaMode = GltfAlphaMode::Mask, .alphaCutoff = 0.3f});
  EXPECT_EQ(masked->renderQueue(), RenderQueue::AlphaTest);
  EXPECT_FLOAT_EQ(masked->GetFloat("_Cutoff"), 0.3f);

  // A copy of the figure bends with its own bones, not the original's.
  SceneObject* copy = Instantiate(figure.root);
  auto* copied = copy->GetComponentInChildren<SkinnedMeshRenderer>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copied->bones().size(), 2u);
  EXPECT_EQ(copied->bones()[1]->sceneObject()->name(), "Knee");
  EXPECT_NE(copied->bones()[1], skinned->bones()[1]);
  EXPECT_TRUE(copied->bones()[1]->IsChildOf(copy->transform()));
  EXPECT_EQ(copied->rootBone(), copied->bones()[0]);
}

// The three poses side by side, each upper half in another skinned shader
// (an own copy of "Lit/Simple", "Unlit/Texture", "Matcap"), the lower
// halves sharing one material.
TEST_F(SkinnedMeshRendererTest, PosesMatchTheStoredPicture) {
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  MakeRigStage();
  const GltfModel model = RoundTrippedRig();
  auto lower = Material::Create("Lit/Simple");
  lower->SetColor(Color(0.85f, 0.35f, 0.2f, 1.0f));
  auto unlit = Material::Create("Unlit/Texture");
  unlit->SetMainTexture(model.materials[1].baseColorTexture);
  auto matcap = Material::Create("Matcap");
  matcap->SetTexture("_MatcapTex", MakeMatcap(Color32(250, 235, 140), Color32(90, 50, 10)));
  std::vector<SkinnedMeshRenderer*> renderers;
  for (int i = 0; i < 3; ++i) {
    const GltfInstance figure = GltfSceneBuilder::Instantiate(model);
    figure.root->transform()->SetPosition({-1.3f + 1.3f * static_cast<float>(i), 0.0f, 0.0f});
    SampleClip(model.animations[0], kPoseTimes[i], figure.nodes);
    SkinnedMeshRenderer* r = BarRenderer(figure);
    if (i == 0) {
      r->SetSharedMaterials({lower, Material::Create("Lit/Simple")});
      r->materials()[1]->SetColor(Color(0.3f, 0.6f, 0.95f, 1.0f));
    } else {
      r->SetSharedMaterials({lower, i == 1 ? unlit : matcap});
    }
    renderers.push_back(r);
  }
  Frame();
  EXPECT_EQ(Graphics::lastFrameStats().drawCalls, 6);
  for (int i = 0; i < 3; ++i) {
    for (size_t j = 0; j < 2; ++j)
      ExpectNearMatrix(renderers[static_cast<size_t>(i)]->jointMatrices()[j], TwoBoneRig::HandPalette(kPoseTimes[i])[j],
                       "figure " + std::to_string(i));
  }
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(PixelAt(*shot, 2, kHeight - 3), Color32(26, 31, 51, 255))) << "background";
  const GoldenResult result = CompareWithGolden(*shot, GoldenPath(__FILE__, "skinned.png"));
  EXPECT_TRUE(result.ok) << result.message;
}
