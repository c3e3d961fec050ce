// The dice drawn only by their overlay camera, offscreen and compared with a
// stored picture: the board camera sees a board piece and a die, but once the
// dice camera is stacked on it (the match-entry step) the board camera leaves
// the "Dice" layer the application names at start-up, and the die appears
// only where the dice camera sees it (top left), not where the board camera
// would have drawn it (right of the centre). Rebuild the picture after a
// deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppRoot.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "presentation/steps/dice/RecordingDice.h"
#include "views/steps/scene/FeedbackDiceCameraSteps.h"
#include "support/GoldenImage.h"
#include "engine/render/RenderTestSupport.h"
#include "views/board/CameraOverMind.h"

namespace {

using namespace Engine;
using namespace Testing;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A rig with nothing but the board camera.
class BoardRig : public Vesko::View::CameraOverMind {
public:
  SceneObject* GetActiveCamera() const override { return nullptr; }
  SceneObject* GetCameraByName(const std::string&) const override { return nullptr; }
  void Reset() override {}
  void FEEDBACK_SetActiveCameraName(const std::string&) override {}
  void FEEDBACK_SetCameraFollowTarget(const std::string&, Transform*) override {}
  void FEEDBACK_SetCameraLookAt(const std::string&, Transform*) override {}
  void FEEDBACK_ChangeCameraPosition(const std::string&, const Vector3&) override {}
  void FEEDBACK_CameraLookAt(const std::string&, Transform*) override {}
  void FEEDBACK_SetRotation(const std::string&, const Quaternion&) override {}
  void FEEDBACK_ChangeFollowTargetParent(Transform*) override {}
  void FEEDBACK_ResetCamera(const std::string&) override {}
  Camera* MainCamera() const override { return camera; }
  Camera* camera = nullptr;
};

class BoardView : public Vesko::View::IGameView {
public:
  Vesko::Host::EAppType GetAppType() const override { return Vesko::Host::EAppType::MainBinary; }
  Vesko::Feedback::FeedbackPtr OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override { return nullptr; }
  Vesko::View::CameraOverMind* GetCameraOverMind() override { return &rig; }
  BoardRig rig;
};

class DiceOverlayGoldenTest : public RenderTest {
protected:
  void TearDown() override {
    LayerMask::ResetForTests();
    RenderTest::TearDown();
  }
};

std::shared_ptr<Material> Lit(const Color& color) {
  auto material = Material::Create("Lit/Simple");
  material->SetColor(color);
  return material;
}

TEST_F(DiceOverlayGoldenTest, TheDiceAreDrawnOnlyByTheirOverlayCamera) {
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  Vesko::AppRoot::NameLayers();
  const int diceLayer = LayerMask::NameToLayer(Vesko::View::IDiceController::LAYER_NAME);
  ASSERT_EQ(diceLayer, Vesko::AppRoot::kDiceLayer);
  RenderSettings::SetAmbientLight(Color(0.25f, 0.25f, 0.3f, 1.0f));

  SceneObject* sun = SceneObject::Create("Sun");
  sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun->AddComponent<Light>()->SetIntensity(1.0f);

  BoardView view;
  SceneObject* boardCameraObject = SceneObject::Create("BoardCamera");
  boardCameraObject->transform()->SetPosition({0.0f, 2.2f, -4.5f});
  boardCameraObject->transform()->LookAt(Vector3(0.0f, 0.4f, 0.0f));
  Camera* board = boardCameraObject->AddComponent<Camera>();
  board->SetFieldOfView(50.0f);
  board->SetBackgroundColor(Color(0.1f, 0.12f, 0.2f, 1.0f));
  board->SetCullingMask(LayerMask::Everything());
  view.rig.camera = board;

  SceneObject* piece = MakeMeshObject("BoardPiece", MakeCube(), Lit(Color(0.9f, 0.35f, 0.2f, 1.0f)));
  piece->transform()->SetPosition({-1.0f, 0.5f, 0.0f});
  piece->transform()->SetEulerAngles({0.0f, 30.0f, 0.0f});
  SceneObject* die = MakeMeshObject("Die", MakeCube(0.6f), Lit(Color(0.95f, 0.95f, 0.9f, 1.0f)), diceLayer);
  die->transform()->SetPosition({1.2f, 0.5f, 0.0f});
  die->transform()->SetEulerAngles({20.0f, 35.0f, 0.0f});

  // The dice scene's controller with its overlay camera, which sees the die
  // from below and to the right, so that it shows at the top left.
  auto* dice = SceneObject::Create("Dice")->AddComponent<DiceTesting::RecordingDice>();
  SceneObject* diceCameraObject = SceneObject::Create("DiceCamera", dice->sceneObject());
  diceCameraObject->transform()->SetPosition({2.4f, -0.4f, -4.0f});
  diceCameraObject->transform()->LookAt(Vector3(2.4f, -0.4f, 0.0f));
  Camera* diceCamera = diceCameraObject->AddComponent<Camera>();
  diceCamera->SetFieldOfView(40.0f);
  diceCamera->SetRenderType(CameraRenderType::Overlay);
  diceCamera->SetCullingMask(LayerMask(1u << diceLayer));
  dice->camera = diceCamera;

  Vesko::Logic::GameContext context(std::make_shared<Vesko::Data::GameData>(), nullptr);
  context.SetGameView(&view);
  Vesko::Feedback::FeedbackController queue;
  queue.Add(std::make_shared<Vesko::Feedback::FeedbackReparentDiceCameraToThemeSceneCamera>(context, &view));
  queue.OnUpdate();
  ASSERT_TRUE(queue.IsFinished());
  EXPECT_FALSE(board->cullingMask().Contains(diceLayer));
  ASSERT_EQ(board->cameraStack().Count(), 1);
  EXPECT_EQ(board->cameraStack().At(0), diceCamera);

  Frame();
  EXPECT_EQ(board->lastDrawCount(), 1) << "the board piece only";
  EXPECT_EQ(diceCamera->lastDrawCount(), 1) << "the die only";
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  // Where the board camera would have drawn the die there is background;
  // the die shows where the dice camera sees it.
  const Vector3 boardSpot = board->WorldToScreenPoint(die->transform()->position());
  const Vector3 diceSpot = diceCamera->WorldToScreenPoint(die->transform()->position());
  const Color32 background(26, 31, 51, 255);
  EXPECT_TRUE(Near(PixelAt(*shot, static_cast<int>(boardSpot.x), static_cast<int>(boardSpot.y)), background));
  EXPECT_FALSE(Near(PixelAt(*shot, static_cast<int>(diceSpot.x), static_cast<int>(diceSpot.y)), background, 40));
  EXPECT_GT(diceSpot.y, kHeight * 0.6f) << "the dice camera shows the die in the upper part";
  EXPECT_LT(diceSpot.x, kWidth * 0.4f) << "and to the left";
  const GoldenResult result = CompareWithGolden(*shot, GoldenPath(__FILE__, "dice_overlay.png"));
  EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
