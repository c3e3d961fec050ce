// The shader properties the board and its figures drive, each visible in
// one stored picture: a shared "Matcap" material faded by the alpha of
// "_Color1" (both weapons together), a ring tinted by "_MainColour" that
// "_QueueOffset" draws over a nearer transparent quad, a token and a
// skinned figure cut by "_FadeVertical", a "UI/Default" image turned
// grey by "_Greyscale", and particles tinted by "_TintColor".

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <glm/trigonometric.hpp>

#include "RenderTestSupport.h"
#include "TwoBoneRig.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/geometry/GltfSceneBuilder.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/GoldenImage.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

std::shared_ptr<Texture2D> Stripes() {
  auto tex = std::make_shared<Texture2D>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tex->SetPixel(x, y, x < 4 ? Color32(220, 40, 40, 255) : Color32(40, 200, 60, 255));
  tex->Apply();
  tex->SetFilterMode(FilterMode::Point);
  return tex;
}

// Camera-facing quads along an arc, each with its own vertex colour.
std::shared_ptr<Mesh> ParticleQuads() {
  auto mesh = std::make_shared<Mesh>("Particles");
  std::vector<Vector3> v;
  std::vector<Vector2> uv;
  std::vector<Color> c;
  std::vector<std::uint32_t> tris;
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(20.0f + 28.0f * static_cast<float>(i));
    const Vector3 centre(0.6f * std::cos(a), 0.6f * std::sin(a), 0.0f);
    const float h = 0.1f + 0.02f * static_cast<float>(i);
    const auto base = static_cast<std::uint32_t>(v.size());
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
      v.push_back(centre + Vector3(corner * h, 0.0f));
      uv.push_back(corner * 0.5f + 0.5f);
      c.emplace_back(1.0f, 1.0f - 0.12f * static_cast<float>(i), 1.0f, 0.5f + 0.08f * static_cast<float>(i));
    }
    tris.insert(tris.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
  mesh->SetVertices(v);
  mesh->SetUV0(uv);
  mesh->SetColors(c);
  mesh->SetTriangles(tris);
  return mesh;
}

struct PropertyScene {
  std::shared_ptr<Material> weapon, ring, quad;
  MeshRenderer* weapons[2] = {nullptr, nullptr};
};

PropertyScene BuildScene() {
  const int ui = LayerMask::NameToLayer("UI");
  PropertyScene s;
  Camera* main = MakeRigStage();
  main->SetCullingMask(LayerMask(LayerMask::Everything().value() & ~(1u << ui)));
  auto matcapTex = MakeMatcap(Color32(250, 235, 140), Color32(90, 50, 10));

  // Two weapons in front of a box, one shared material at 40 % alpha.
  auto boxMaterial = Material::Create("Lit/Simple");
  boxMaterial->SetColor(Color(0.3f, 0.7f, 0.9f, 1.0f));
  MakeMeshObject("Box", MakeCube(1.0f), boxMaterial)->transform()->SetPosition({-1.8f, 0.9f, 0.6f});
  s.weapon = Material::Create("Matcap");
  s.weapon->SetTexture("_MatcapTex", matcapTex);
  s.weapon->SetBlendMode(BlendMode::AlphaBlend);
  s.weapon->SetColor("_Color1", Color(1.0f, 1.0f, 1.0f, 0.4f));
  for (int i = 0; i < 2; ++i) {
    SceneObject* w = MakeMeshObject(i == 0 ? "Rope" : "Knife", MakeCube(0.45f), s.weapon);
    w->transform()->SetPosition({-2.0f + 0.5f * static_cast<float>(i), 0.6f + 0.5f * static_cast<float>(i), -0.4f});
    w->transform()->SetEulerAngles({20.0f, 35.0f, 0.0f});
    s.weapons[i] = w->GetComponent<MeshRenderer>();
  }

  // The ring behind a translucent quad, drawn after it by its queue offset.
  s.ring = Material::Create("Matcap");
  s.ring->SetTexture("_MatcapTex", matcapTex);
  s.ring->SetBlendMode(BlendMode::AlphaBlend);
  s.ring->SetColor("_MainColour", Color(1.0f, 0.2f, 0.2f, 1.0f));
  s.ring->SetFloat("_QueueOffset", 50.0f);
  SceneObject* ring = MakeMeshObject(
      "Ring", MakeLathe({{0.3f, 0.0f}, {0.45f, 0.0f}, {0.45f, 0.08f}, {0.3f, 0.08f}, {0.3f, 0.0f}}, 32), s.ring);
  ring->transform()->SetPosition({-0.55f, 0.2f, 0.0f});
  ring->transform()->SetEulerAngles({-65.0f, 0.0f, 0.0f});
  s.quad = Material::Create("Unlit/Texture");
  s.quad->SetBlendMode(BlendMode::AlphaBlend);
  s.quad->SetColor(Color(0.2f, 0.9f, 0.3f, 0.6f));
  MakeMeshObject("Veil", MakeQuad(0.7f, 0.5f), s.quad)->transform()->SetPosition({-0.9f, -0.1f, -0.8f});

  // A token half dissolved.
  auto token = Material::Create("Matcap");
  token->SetTexture("_MatcapTex", matcapTex);
  token->SetFloat("_FadeVertical", 0.5f);
  MakeMeshObject("Token", MakeLathe({{0.0f, 0.0f}, {0.35f, 0.0f}, {0.2f, 0.3f}, {0.15f, 0.9f}, {0.25f, 1.1f}, {0.0f, 1.3f}}, 24),
                 token)
      ->transform()
      ->SetPosition({0.5f, 0.0f, 0.0f});

  // A skinned figure posed at 0.5 s, dissolved to 60 % of its bind height.
  const GltfModel model = TwoBoneRig::Make();
  const GltfInstance figure = GltfSceneBuilder::Instantiate(model);
  figure.root->transform()->SetPosition({1.7f, 0.0f, 0.0f});
  SampleClip(model.animations[0], 0.5f, figure.nodes);
  auto figureMaterial = Material::Create("Lit/Simple");
  figureMaterial->SetColor(Color(0.9f, 0.5f, 0.2f, 1.0f));
  figureMaterial->SetFloat("_FadeVertical", 0.6f);
  figure.nodes[TwoBoneRig::kBar]->GetComponent<SkinnedMeshRenderer>()->SetSharedMaterials({figureMaterial, figureMaterial});

  // Tinted particles above the weapons.
  auto particles = Material::Create("Particles/Alpha Blended");
  particles->SetColor("_TintColor", Color(1.0f, 0.55f, 0.15f, 1.0f));
  MakeMeshObject("Sparks", ParticleQuads(), particles)->transform()->SetPosition({-1.5f, 2.1f, 0.0f});

  // Two portraits, the second grey.
  SceneObject* uiObj = SceneObject::Create("UI Camera");
  uiObj->transform()->SetPosition({kWidth * 0.5f, kHeight * 0.5f, -10.0f});
  Camera* overlay = uiObj->AddComponent<Camera>();
  overlay->SetOrthographic(true);
  overlay->SetOrthographicSize(kHeight * 0.5f);
  overlay->SetNearClipPlane(0.1f);
  overlay->SetFarClipPlane(100.0f);
  overlay->SetCullingMask(LayerMask(1u << ui));
  overlay->SetRenderType(CameraRenderType::Overlay);
  main->cameraStack().Add(overlay);
  auto stripes = Stripes();
  for (int i = 0; i < 2; ++i) {
    auto portrait = Material::Create("UI/Default");
    portrait->SetMainTexture(stripes);
    portrait->SetFloat("_Greyscale", static_cast<float>(i));
    MakeMeshObject(i == 0 ? "Portrait" : "Portrait Out", MakeQuad(24.0f, 18.0f), portrait, ui)
        ->transform()
        ->SetPosition({104.0f + 28.0f * static_cast<float>(i), 98.0f, 0.0f});
  }
  return s;
}

class ShaderPropertiesTest : public RenderTest {};

}  // namespace

TEST_F(ShaderPropertiesTest, EachPropertyShowsInTheStoredPicture) {
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  PropertyScene scene = BuildScene();
  EXPECT_EQ(scene.ring->renderQueue(), RenderQueue::Transparent + 50);
  EXPECT_EQ(scene.quad->renderQueue(), RenderQueue::Transparent);
  // Declared defaults: nothing fades, tints or greys unless set.
  auto plain = Material::Create("Matcap");
  EXPECT_FLOAT_EQ(plain->GetFloat("_FadeVertical"), 1.0f);
  EXPECT_EQ(plain->GetColor("_Color1"), Color::white());
  EXPECT_EQ(plain->GetColor("_MainColour"), Color::white());
  EXPECT_FLOAT_EQ(Material::Create("UI/Default")->GetFloat("_Greyscale"), 0.0f);
  EXPECT_EQ(Material::Create("Particles/Alpha Blended")->GetColor("_TintColor"), Color::white());
  EXPECT_EQ(scene.weapons[0]->sharedMaterial(), scene.weapons[1]->sharedMaterial());
  Frame();
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const GoldenResult result = CompareWithGolden(*shot, GoldenPath(__FILE__, "properties.png"));
  EXPECT_TRUE(result.ok) << result.message;
  // The grey portrait: every channel alike; the coloured one: not.
  const Color32 grey = PixelAt(*shot, 134, 104), colour = PixelAt(*shot, 106, 104);
  EXPECT_TRUE(Near(Color32(grey.r, grey.r, grey.r, 255), Color32(grey.r, grey.g, grey.b, 255), 2));
  EXPECT_GT(colour.r, colour.g + 100);

  // One shared alpha fades every weapon: at 0 the picture is the one
  // without them, at 0.4 it is not.
  scene.weapon->SetColor("_Color1", Color(1.0f, 1.0f, 1.0f, 0.0f));
  Frame();
  auto faded = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(faded);
  for (MeshRenderer* w : scene.weapons) w->sceneObject()->SetActive(false);
  Frame();
  auto without = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(without);
  EXPECT_TRUE(CompareImages(*faded, *without, {.maxChannelDelta = 1, .maxDifferingShare = 0.0}).ok);
  EXPECT_FALSE(CompareImages(*shot, *without, {.maxChannelDelta = 1, .maxDifferingShare = 0.0}).ok);
}
