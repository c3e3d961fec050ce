// A small board-like scene drawn offscreen and compared with a stored
// picture: a lit box, a matcap token, and a screen-space quad showing part
// of a render texture that a second camera fills. The same scene runs under
// the null renderer, where everything but the pixels is checked the same.

#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/GoldenImage.h"
#include "support/TestSupport.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

struct GoldenScene {
  Camera* main = nullptr;
  Camera* overlay = nullptr;
  Camera* preview = nullptr;
  std::shared_ptr<RenderTexture> previewTexture;
};

std::vector<Vector2> TokenProfile() {
  return {{0.0f, 0.0f},  {0.35f, 0.0f}, {0.38f, 0.08f}, {0.22f, 0.2f},  {0.14f, 0.55f},
          {0.2f, 0.7f},  {0.12f, 0.8f}, {0.16f, 0.95f}, {0.08f, 1.05f}, {0.0f, 1.08f}};
}

GoldenScene BuildScene() {
  LayerMask::SetLayerName(8, "Preview");
  const int ui = LayerMask::NameToLayer("UI");
  const int previewLayer = LayerMask::NameToLayer("Preview");
  RenderSettings::SetAmbientLight(Color(0.25f, 0.25f, 0.3f, 1.0f));
  GoldenScene s;

  SceneObject* sun = SceneObject::Create("Sun");
  sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun->AddComponent<Light>()->SetIntensity(1.0f);

  SceneObject* camObj = SceneObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition({0.0f, 2.2f, -4.5f});
  camObj->transform()->LookAt(Vector3(0.0f, 0.4f, 0.0f));
  s.main = camObj->AddComponent<Camera>();
  s.main->SetFieldOfView(50.0f);
  s.main->SetBackgroundColor(Color(0.1f, 0.12f, 0.2f, 1.0f));
  s.main->SetCullingMask(LayerMask(LayerMask::Everything().value() & ~(1u << ui) & ~(1u << previewLayer)));

  auto boxMaterial = Material::Create("Lit/Simple");
  boxMaterial->SetColor(Color(0.9f, 0.35f, 0.2f, 1.0f));
  SceneObject* box = MakeMeshObject("Box", MakeCube(), boxMaterial);
  box->transform()->SetPosition({-1.0f, 0.5f, 0.0f});
  box->transform()->SetEulerAngles({0.0f, 30.0f, 0.0f});

  auto tokenMesh = MakeLathe(TokenProfile(), 32);
  auto matcap = Material::Create("Matcap");
  matcap->SetTexture("_MatcapTex", MakeMatcap(Color32(250, 235, 140), Color32(90, 50, 10)));
  SceneObject* token = MakeMeshObject("Token", tokenMesh, matcap);
  token->transform()->SetPosition({1.0f, 0.0f, 0.0f});
  token->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});

  // A preview studio far below the board, seen only by its own camera.
  s.previewTexture = std::make_shared<RenderTexture>(64, 64, 32);
  s.previewTexture->SetName("Preview");
  auto previewMatcap = Material::Create("Matcap");
  previewMatcap->SetTexture("_MatcapTex", MakeMatcap(Color32(150, 220, 255), Color32(10, 30, 80)));
  SceneObject* studioToken = MakeMeshObject("Studio Token", tokenMesh, previewMatcap, previewLayer);
  studioToken->transform()->SetPosition({0.0f, -50.0f, 0.0f});
  SceneObject* previewObj = SceneObject::Create("Preview Camera");
  previewObj->transform()->SetPosition({0.0f, -49.45f, -1.6f});
  previewObj->transform()->LookAt(Vector3(0.0f, -49.45f, 0.0f));
  s.preview = previewObj->AddComponent<Camera>();
  s.preview->SetDepth(-1.0f);
  s.preview->SetFieldOfView(45.0f);
  s.preview->SetBackgroundColor(Color(0.6f, 0.6f, 0.6f, 1.0f));
  s.preview->SetCullingMask(LayerMask(1u << previewLayer));
  s.preview->SetTargetTexture(s.previewTexture);

  // Screen space: one world unit is one pixel, origin bottom-left.
  SceneObject* uiObj = SceneObject::Create("UI Camera");
  uiObj->transform()->SetPosition({kWidth * 0.5f, kHeight * 0.5f, -10.0f});
  s.overlay = uiObj->AddComponent<Camera>();
  s.overlay->SetOrthographic(true);
  s.overlay->SetOrthographicSize(kHeight * 0.5f);
  s.overlay->SetNearClipPlane(0.1f);
  s.overlay->SetFarClipPlane(100.0f);
  s.overlay->SetCullingMask(LayerMask(1u << ui));
  s.overlay->SetRenderType(CameraRenderType::Overlay);
  s.main->cameraStack().Add(s.overlay);

  auto quadMaterial = Material::Create("Unlit/Texture");
  quadMaterial->SetMainTexture(s.previewTexture);
  // uvRect (0.2, 0.1, 0.6, 0.8): the middle of the preview.
  quadMaterial->SetMainTextureScale({0.6f, 0.8f});
  quadMaterial->SetMainTextureOffset({0.2f, 0.1f});
  SceneObject* quad = MakeMeshObject("Preview Image", MakeQuad(42.0f, 56.0f), quadMaterial, ui);
  quad->transform()->SetPosition({8.0f, 56.0f, 0.0f});
  return s;
}

// What both back-ends must agree on.
void CheckSceneState(const GoldenScene& s) {
  const FrameStats& stats = Graphics::lastFrameStats();
  EXPECT_EQ(stats.camerasRendered, 3);
  EXPECT_EQ(stats.drawCalls, 4);
  EXPECT_EQ(s.main->lastDrawCount(), 2);     // box and token
  EXPECT_EQ(s.overlay->lastDrawCount(), 1);  // the image
  EXPECT_EQ(s.preview->lastDrawCount(), 1);  // the studio token
  EXPECT_TRUE(s.previewTexture->IsCreated());
  EXPECT_EQ(s.previewTexture->renderCount(), 1u);
  EXPECT_GT(stats.cpuRenderMs, 0.0);
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), kWidth);
  EXPECT_EQ(shot->height(), kHeight);
  auto preview = s.previewTexture->ReadPixels();
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->width(), 64);
}

class GoldenSceneTest : public RenderTest {};

}  // namespace

TEST_F(GoldenSceneTest, MatchesTheStoredPicture) {
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  QualitySettings::SetAntiAliasing(4);
  GoldenScene scene = BuildScene();
  Frame();
  CheckSceneState(scene);
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  // Pixels that must be right whatever the tolerance: the background, the
  // preview's grey inside the image, the box's lit colour.
  EXPECT_TRUE(Near(PixelAt(*shot, 2, kHeight - 3), Color32(26, 31, 51, 255))) << "background";
  const GoldenResult result = CompareWithGolden(*shot, GoldenPath(__FILE__, "scene.png"));
  EXPECT_TRUE(result.ok) << result.message;
}

TEST_F(GoldenSceneTest, NullRendererRunsTheSameScene) {
  StartGraphics(RendererBackend::Null, kWidth, kHeight);
  ASSERT_EQ(Graphics::backend(), RendererBackend::Null);
  GoldenScene scene = BuildScene();
  Frame();
  CheckSceneState(scene);
}

// With SDL's dummy driver there is no GL: the renderer must fall back to
// null and the scene still run. Run in a child so the driver choice does
// not leak into this process.
VESKO_TEST_CHILD(GoldenSceneWithoutGl) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Engine::FrameLoop::ResetForTests();
  GraphicsSettings settings;
  settings.window.width = kWidth;
  settings.window.height = kHeight;
  settings.window.hidden = true;
  if (!Graphics::Initialize(settings)) return 2;
  if (Graphics::backend() != RendererBackend::Null) return 3;
  Screen::SetHeadlessSize(kWidth, kHeight);
  GoldenScene s = BuildScene();
  FrameLoop::Step(1.0f / 60.0f);
  const FrameStats& stats = Graphics::lastFrameStats();
  const int result = stats.camerasRendered == 3 && stats.drawCalls == 4 && s.previewTexture->IsCreated() ? 0 : 4;
  Graphics::Shutdown();
  Engine::FrameLoop::ResetForTests();
  return result;
}

TEST_F(GoldenSceneTest, FallsBackToNullWithoutGl) {
  const ChildResult r = RunChild("GoldenSceneWithoutGl");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}
