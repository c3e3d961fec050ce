// The render studios drawn offscreen: a suspect and a token, each in its
// own studio on the manager's grid, stacked as overlays after the UI
// camera so that they stand over a UI panel at their viewport points; and
// a token photograph taken at the end of a frame. Rebuild the pictures
// after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../game/board/BoardTestSupport.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Suspect.h"
#include "game/content/Token.h"
#include "support/GoldenImage.h"
#include "support/StubResourceLoadHandler.h"
#include "ui/renderstudio/RenderStudio.h"
#include "ui/renderstudio/RenderStudioCamera.h"
#include "ui/renderstudio/RenderStudioManager.h"
#include "views/board/studio/StudioSuspectView.h"
#include "views/board/studio/StudioTokenView.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Engine;
using Vesko::UI::RenderStudio;
using Vesko::UI::RenderStudioCamera;
using Vesko::UI::RenderStudioManager;
using Vesko::View::StudioSuspectView;
using Vesko::View::StudioTokenView;

constexpr int kWidth = 320;
constexpr int kHeight = 180;
// A layer index, not a mask: 1u << 12 selects it. The studio cameras draw this layer alone and the
// UI camera everything else, so a model on another layer would vanish from its studio and turn up
// in the UI camera's view.
constexpr int kStudioLayer = 12;
constexpr const char* kSuspectModel = "StudioGoldenSuspect";
constexpr const char* kTokenModel = "StudioGoldenToken";

// Makes a new material on each call, so colouring one model cannot change another.
std::shared_ptr<Material> LitColour(const Color& colour) {
  auto material = Material::Create("Lit/Simple");
  material->SetColor(colour);
  return material;
}

// For kTokenModel the parsed text is {"builder": "StudioGoldenToken"}, which names the function
// registered under that key. The result is null if the text does not parse, and the error text is
// dropped.
std::shared_ptr<TemplateAsset> Builder(const char* name) {
  std::string error;
  auto description = TemplateAsset::Parse(std::string(R"({"builder": ")") + name + R"("})", name, error);
  return description ? TemplateAsset::Create(description, error) : nullptr;
}

// A box for every suspect and a turned token for every token, on the
// studios' layer.
class StudioModels final : public Testing::StubResourceLoadHandler {
public:
  // Both builders are registered before the templates that name them are made. Each builder
  // creates a fresh object tree when it runs.
  StudioModels() {
    TemplateRegistry::Register(kSuspectModel, [] {
      SceneObject* root = SceneObject::Create("Suspect");
      SceneObject* body = Testing::MakeMeshObject("Body", Testing::MakeCube(1.0f),
                                                  LitColour(Color(0.85f, 0.3f, 0.25f, 1)), kStudioLayer);
      body->SetParent(root, false);
      // Raises the box's centre half a unit above the root, and the turn below brings more than
      // one of its faces into view.
      body->transform()->SetLocalPosition(Vector3(0, 0.5f, 0));
      body->transform()->SetEulerAngles(Vector3(15, 35, 0));
      return root;
    });
    TemplateRegistry::Register(kTokenModel, [] {
      SceneObject* root = SceneObject::Create("Token");
      // The outline runs from the foot to the top at 1.2. Its first and last points lie on the
      // axis, so the turned body is closed at both ends.
      const std::vector<Vector2> profile = {{0.0f, 0.0f}, {0.45f, 0.0f}, {0.45f, 0.15f}, {0.22f, 0.3f},
                                            {0.18f, 0.8f}, {0.3f, 1.0f},  {0.0f, 1.2f}};
      SceneObject* body = Testing::MakeMeshObject("Body", Testing::MakeLathe(profile, 24),
                                                  LitColour(Color(0.3f, 0.55f, 0.9f, 1)), kStudioLayer);
      body->SetParent(root, false);
      return root;
    });
    suspect = Builder(kSuspectModel);
    token = Builder(kTokenModel);
  }
  // The registry is shared by name across tests, so the entries must go when the handler does.
  ~StudioModels() override {
    TemplateRegistry::Unregister(kSuspectModel);
    TemplateRegistry::Unregister(kTokenModel);
  }
  // Only the path decides, and the match is case-sensitive: a path containing "Token" gets the
  // lathed body and any other the box. Whichever suspect or token the store lists first, the shape
  // in the picture is therefore the same.
  std::shared_ptr<Asset> LoadAsset(const std::string& path, const std::string&, const std::string&,
                                   const AssetType&) override {
    return path.find("Token") != std::string::npos ? token : suspect;
  }
  std::shared_ptr<TemplateAsset> suspect;
  std::shared_ptr<TemplateAsset> token;
};

class StudioGoldenTest : public Testing::UIRenderTest {
protected:
  void SetUp() override {
    UIRenderTest::SetUp();
    models = std::make_shared<StudioModels>();
    Qzt::ResourceSystem::ResourceSystem::Init(models);
  }
  // Undoes SetUp in reverse: the resource system is reset before the fixture drops its own hold on
  // the handler, and the base class tears down last.
  void TearDown() override {
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    models.reset();
    LayerMask::ResetForTests();
    UIRenderTest::TearDown();
  }

  // One studio: its camera (an overlay that sees the studio layer only, not
  // as far as the next studio), the lens-shift camera and the locator.
  struct Studio {
    SceneObject* object = nullptr;
    RenderStudio* studio = nullptr;
    RenderStudioCamera* lens = nullptr;
    Transform* locator = nullptr;
  };
  static Studio MakeStudio(const char* name) {
    Studio s;
    s.object = SceneObject::Create(name);
    // Stays inactive while it is put together. The caller switches it on only after giving the
    // view its studio, lens and locator, so nothing runs half wired.
    s.object->SetActive(false);
    SceneObject* cameraObject = SceneObject::Create(std::string(name) + "Camera", s.object);
    cameraObject->transform()->SetLocalPosition(Vector3(0.0f, 0.8f, -4.0f));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetRenderType(CameraRenderType::Overlay);
    camera->SetCullingMask(LayerMask(1u << kStudioLayer));
    camera->SetFieldOfView(30.0f);
    // From z = -4 the view ends at z = 6 in the studio's own space.
    camera->SetFarClipPlane(10.0f);
    s.studio = s.object->AddComponent<RenderStudio>();
    s.studio->SetCamera(camera);
    s.lens = cameraObject->AddComponent<RenderStudioCamera>();
    s.lens->SetCamera(camera);
    // Left at the studio's origin, four units in front of the camera, which is where the model is
    // to stand.
    s.locator = SceneObject::Create("Locator", s.object)->transform();
    SceneObject* sun = SceneObject::Create("Sun", s.object);
    sun->transform()->SetEulerAngles(Vector3(40.0f, -30.0f, 0.0f));
    sun->AddComponent<Light>()->SetIntensity(1.0f);
    return s;
  }

  std::shared_ptr<StudioModels> models;
};

TEST_F(StudioGoldenTest, ASuspectAndATokenStandOverAUIPanelAtTheirViewportPoints) {
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  const auto& store = BoardTesting::BuiltContent();
  const auto suspects = store.GetAllSuspects();
  ASSERT_FALSE(suspects.empty());
  const auto tokens = store.GetTokensForSuspectId(suspects.front()->UniqueId);
  ASSERT_FALSE(tokens.empty());

  // The menu: a base camera that only clears, and the UI camera with its
  // canvas and panel first in the stack.
  SceneObject* baseObject = SceneObject::Create("FrontendCamera");
  auto* base = baseObject->AddComponent<Camera>();
  base->SetBackgroundColor(Color(0.08f, 0.09f, 0.12f, 1.0f));
  // An empty mask draws no objects, so this camera contributes only its background colour.
  base->SetCullingMask(LayerMask(0u));
  auto* uiCamera = SceneObject::Create("UICamera")->AddComponent<Camera>();
  uiCamera->SetRenderType(CameraRenderType::Overlay);
  // Every layer but the studios' own, so that a model can reach the screen only through its
  // studio's camera.
  uiCamera->SetCullingMask(LayerMask(~(1u << kStudioLayer)));
  // Added before any studio is switched on, which gives it index 0. Overlays draw in stack order,
  // so the studios that follow land on top of the panel.
  base->cameraStack().Add(uiCamera);
  SceneObject* canvasObject = Testing::ScreenCanvas();
  auto* canvas = canvasObject->GetComponent<UI::Canvas>();
  // Ties the canvas to the UI camera, so the panel is drawn at that camera's place in the stack,
  // beneath the models.
  canvas->SetRenderMode(UI::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(uiCamera);
  SceneObject* panel = SceneObject::Create("Panel", canvasObject);
  panel->AddComponent<UI::RectTransform>()->SetSizeDelta(Vector2(260, 120));
  panel->AddComponent<UI::Image>()->SetColor(Color(0.85f, 0.8f, 0.68f, 1.0f));

  auto* manager = SceneObject::Create("RenderStudios")->AddComponent<RenderStudioManager>();
  // Moves the studios' grid far along x, away from the menu's objects around the origin.
  manager->transform()->SetPosition(Vector3(1000.0f, 0.0f, 0.0f));
  // Set before the studios are switched on, because it is this camera's stack that their cameras
  // join.
  manager->SetBaseCamera(base);

  Studio suspectStudio = MakeStudio("SuspectStudio");
  auto* suspectView = suspectStudio.object->AddComponent<StudioSuspectView>();
  suspectView->Stage().SetRenderStudio(suspectStudio.studio);
  suspectView->Stage().SetCamera(suspectStudio.lens);
  suspectView->Stage().SetLocator(suspectStudio.locator);
  suspectStudio.object->SetActive(true);
  suspectView->Init();
  suspectView->LoadModel(store, suspects.front()->UniqueId);

  Studio tokenStudio = MakeStudio("TokenStudio");
  auto* tokenView = tokenStudio.object->AddComponent<StudioTokenView>();
  tokenView->Stage().SetRenderStudio(tokenStudio.studio);
  tokenView->Stage().SetCamera(tokenStudio.lens);
  tokenView->Stage().SetLocator(tokenStudio.locator);
  tokenStudio.object->SetActive(true);
  tokenView->LoadModel(store, tokens.front()->UniqueId);

  // The UI camera and one camera for each of the two studios.
  ASSERT_EQ(base->cameraStack().Count(), 3);
  EXPECT_EQ(base->cameraStack().At(0), uiCamera);
  // The studio switched on second holds slot 1, so the two models stand in different places on the
  // grid and stay out of each other's view.
  EXPECT_EQ(manager->SlotOf(*tokenStudio.studio), 1);
  // The points are fractions of the screen: 0.3 of 320 is column 96 for the suspect, and 0.72 is
  // about column 230 for the token, which puts them side by side.
  suspectView->UpdatePosition(0.3f, 0.45f, 0.0f);
  tokenView->UpdatePosition(0.72f, 0.4f, 0.0f);
  Frame();
  Frame();

  // The stack and slot checks above need no pixels, so they run even where the backend can give
  // none; only the picture comparisons depend on this.
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "studio_models_over_panel.png"));
  EXPECT_TRUE(result.ok) << result.message;

  // The token's photograph: its own camera, off between pictures.
  SceneObject* photoObject = SceneObject::Create("PhotoCamera", tokenStudio.object);
  // Placed in the token studio's space at y = 0.6, half the height of the lathed outline, and one
  // unit nearer than the studio's camera.
  photoObject->transform()->SetLocalPosition(Vector3(0.0f, 0.6f, -3.0f));
  auto* photoCamera = photoObject->AddComponent<Camera>();
  photoCamera->SetCullingMask(LayerMask(1u << kStudioLayer));
  photoCamera->SetFieldOfView(30.0f);
  photoCamera->SetFarClipPlane(10.0f);
  // Zero alpha leaves the ground around the token transparent in the photograph.
  photoCamera->SetBackgroundColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
  photoCamera->SetEnabled(false);
  tokenView->SetRenderCamera(photoCamera);
  std::shared_ptr<RenderTexture> photograph;
  // Subscribed before the photograph is requested, so the result cannot be missed. The lambda
  // writes to a local by reference, and the shared pointer it stores keeps the texture for the
  // checks below.
  tokenView->OnTextureReady().Add([&](TextureRef picture) { photograph = picture.renderTexture(); });
  tokenView->GetPhotograph(96.0f * 16.0f / 9.0f, 96.0f);
  // The request alone yields no picture; the photograph is taken at the end of this frame, and
  // only then is the callback's result looked at.
  Frame();
  ASSERT_NE(photograph, nullptr);
  // The requested width is 96 * 16 / 9 = 170.67, which must be rounded to 171; cutting off the
  // fraction would give 170.
  EXPECT_EQ(photograph->width(), 171);
  EXPECT_EQ(photograph->height(), 96);
  const auto pixels = photograph->ReadPixels();
  ASSERT_TRUE(pixels);
  const Testing::GoldenResult photo =
      Testing::CompareWithGolden(*pixels, Testing::GoldenPath(__FILE__, "token_photograph.png"));
  EXPECT_TRUE(photo.ok) << photo.message;
}

}  // namespace
