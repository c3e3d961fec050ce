// The board's camera rig: cameras by name, the viri-sheet frustum shift
// frame by frame, the follow-camera switcher, offsets and the vignette.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../../../support/TestSupport.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "views/steps/camera/FeedbackSetVirtualCameraState.h"
#include "views/board/camera/BoardCameraOverMind.h"
#include "views/board/camera/CameraFrustumShifter.h"
#include "views/board/camera/FollowCameraSwitcher.h"
#include "views/board/camera/MarketingCameraVignette.h"
#include "views/board/camera/TokenCameraTest.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Vesko::Data::EGameType;
using Vesko::View::BoardCameraOverMind;
using Vesko::View::CameraFrustumShifter;
using Vesko::View::EViriSheetMode;
using Vesko::View::FollowCameraSwitcher;
using Vesko::View::FrustumShiftPreset;
using Vesko::View::MarketingCameraVignette;

// Exact in binary: four frames make the default 0.5 s transition.
constexpr float kFrame = 0.125f;

// Compares component by component, so eps is an absolute tolerance on each axis and not a bound on
// the distance between the two points.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Builds a rig with a main camera, a shifter, a parent for the virtual cameras and a follow
// object, but leaves Init to each test. Cameras have to be added before Init, because that is when
// the rig learns their names and positions.
class CameraRigTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Screen::SetHeadlessSize(1920, 1080);
    rigObject = SceneObject::Create("CameraRig");
    rig = rigObject->AddComponent<BoardCameraOverMind>();
    SceneObject* mainObject = SceneObject::Create("Main Camera", rigObject);
    mainCamera = mainObject->AddComponent<Engine::Camera>();
    shifter = mainObject->AddComponent<CameraFrustumShifter>();
    rig->SetCameraFrustumShifter(shifter);
    parent = SceneObject::Create("VirtualCameras", rigObject)->transform();
    rig->SetVirtualCameraParent(parent);
    follow = SceneObject::Create("CameraFollow", rigObject)->transform();
    rig->SetCameraFollow(follow);
    // Each preset is a mode, a horizontal shift and a vertical shift. Edit moves sideways only and
    // Overview vertically only, so a test can tell from the axis which preset ran. Compare has no
    // entry on purpose of the tests below: a mode without a preset is one of their cases.
    rig->m_Presets = {{EViriSheetMode::Edit, 0.3f, 0.0f},
                      {EViriSheetMode::Overview, 0.0f, -0.2f},
                      {EViriSheetMode::Hide, 0.0f, 0.0f}};
    // A first frame, so that the routines see a frame's delta.
    Engine::FrameLoop::Step(kFrame);
  }
  // The frame loop and the screen size are shared by the whole process, so both are put back;
  // otherwise a 1024x768 screen set by one test would still hold in the next.
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Screen::ResetForTests();
  }

  // Cameras start active unless told otherwise, which lets a test see Init switch them off. The
  // parent stands at the origin, so the world position set here is also the local one.
  SceneObject* AddCamera(const std::string& name, Vector3 position, bool active = true) {
    SceneObject* camera = SceneObject::Create(name, parent->sceneObject());
    camera->transform()->SetPosition(position);
    camera->AddComponent<Engine::VirtualCamera>();
    camera->SetActive(active);
    return camera;
  }

  // With the default arguments and the 1920x1080 screen from SetUp, the first mode is Hide, which
  // shifts nothing. Tests that want null dispatchers call the rig's own Init instead.
  void Init(EGameType type = EGameType::SinglePlayer, Vesko::Host::EAppType app = Vesko::Host::EAppType::MainBinary) {
    rig->Init(type, &registry, &local, app);
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::FrameLoop::Step(kFrame);
  }

  // The rig is handed plain pointers to these two dispatchers, and Cleanup needs the same two in
  // order to detach its handlers.
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Events::LocalEventDispatchers local;
  SceneObject* rigObject = nullptr;
  BoardCameraOverMind* rig = nullptr;
  Engine::Camera* mainCamera = nullptr;
  CameraFrustumShifter* shifter = nullptr;
  Engine::Transform* parent = nullptr;
  Engine::Transform* follow = nullptr;
};

// [SECTION] Cameras by name

TEST_F(CameraRigTest, InitRegistersEveryCameraSwitchedOffAndTakesTheFirstRealCamera) {
  // One camera starts on and the other off: both must be registered, whatever their state, and the
  // one that was on must end up off.
  AddCamera("Overview", {0, 10, 0});
  AddCamera("RollDice", {1, 2, 3}, false);
  Init();
  EXPECT_EQ(rig->CameraNames(), (std::vector<std::string>{"Overview", "RollDice"}));
  EXPECT_FALSE(rig->GetCameraByName("Overview")->activeSelf());
  EXPECT_EQ(rig->MainCamera(), mainCamera);
  EXPECT_FALSE(rig->HasActiveCamera());
  EXPECT_EQ(rig->GetActiveCamera(), nullptr);
  // With no live camera the position falls back to zero, while the camera itself is reported as
  // null.
  ExpectNear(rig->GetActiveCameraCurrentPosition(), {0, 0, 0});

  auto* label = SceneObject::Create("DebugLabel")->AddComponent<Engine::UI::TextLabel>();
  // Attaching the label writes its text at once, with an empty name; later name changes update it
  // without a frame in between.
  rig->SetVCamDebugLabel(label);
  EXPECT_EQ(label->text(), "cam: ");
  rig->FEEDBACK_SetActiveCameraName("RollDice");
  EXPECT_EQ(label->text(), "cam: RollDice");
  EXPECT_EQ(rig->GetActiveCamera()->name(), "RollDice");
  ExpectNear(rig->GetActiveCameraCurrentPosition(), {1, 2, 3});
  // Switched on by hand, so that the check after Reset cannot pass merely because the camera was
  // still off.
  rig->GetCameraByName("RollDice")->SetActive(true);
  rig->Reset();
  EXPECT_FALSE(rig->GetCameraByName("RollDice")->activeSelf());
}

TEST_F(CameraRigTest, FourByThreeVariantsWinOnlyOnFourByThreeScreens) {
  AddCamera("Overview", {});
  AddCamera("Overview 4:3", {});
  AddCamera("Foyer", {});
  Init();
  struct Case {
    int width, height;
    const char* asked;
    const char* expected;
  };
  // 1024x768 is 4:3 and prefers the variant, but Foyer has none and falls back to its plain name.
  // 1440x960 is 1.5, narrower than 16:9 yet not 4:3, so it keeps the plain camera.
  const Case cases[] = {{1024, 768, "Overview", "Overview 4:3"},
                        {1024, 768, "Foyer", "Foyer"},
                        {1920, 1080, "Overview", "Overview"},
                        {1440, 960, "Overview", "Overview"}};
  for (const Case& c : cases) {
    // The size changes after Init, so this holds only if the lookup reads the screen on each call
    // instead of settling on a variant at registration.
    Engine::Screen::SetHeadlessSize(c.width, c.height);
    SceneObject* camera = rig->GetCameraByName(c.asked);
    ASSERT_NE(camera, nullptr) << c.asked;
    EXPECT_EQ(camera->name(), c.expected) << c.width << "x" << c.height;
  }
}

TEST_F(CameraRigTest, UnknownNamesLogAndChangeNothing) {
  SceneObject* overview = AddCamera("Overview", {});
  Init();
  // Moved off its registered place, so that a reset or move landing on the wrong camera would show
  // in the last check.
  overview->transform()->SetLocalPosition({5, 5, 5});
  Testing::LogCapture log;
  // An empty name means no camera and returns null silently; only a name that is given but not
  // found is logged.
  EXPECT_EQ(rig->GetCameraByName(""), nullptr);
  EXPECT_TRUE(log.Lines().empty());
  rig->FEEDBACK_ResetCamera("Nowhere");
  rig->FEEDBACK_ChangeCameraPosition("Nowhere", {1, 1, 1});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Tried to fetch camera called Nowhere but it wasn't found."));
  // One error for each of the two failed calls.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
  ExpectNear(overview->transform()->localPosition(), {5, 5, 5});
}

TEST_F(CameraRigTest, ResetCameraHangsItBackUnderTheRigAtItsOrigin) {
  SceneObject* shot = AddCamera("ReenactmentShot", {});
  Init();
  SceneObject* elsewhere = SceneObject::Create("Token");
  elsewhere->transform()->SetPosition({3, 0, 3});
  shot->transform()->SetParent(elsewhere->transform());
  // Under the token at {3, 0, 3} this puts the shot at {4, 2, 6} in the world. The reset therefore
  // has to undo the parent, the local offset and the active state.
  shot->transform()->SetLocalPosition({1, 2, 3});
  shot->SetActive(true);
  rig->FEEDBACK_ResetCamera("ReenactmentShot");
  EXPECT_FALSE(shot->activeSelf());
  EXPECT_EQ(shot->transform()->parent(), parent);
  ExpectNear(shot->transform()->localPosition(), {0, 0, 0});
}

TEST_F(CameraRigTest, StepsPlaceAimAndFollowThroughTheRig) {
  SceneObject* cam = AddCamera("FollowToken", {0, 5, -5});
  Init();
  SceneObject* token = SceneObject::Create("Token");
  token->transform()->SetPosition({2, 0, 2});
  token->transform()->SetRotation(Engine::Quaternion(glm::radians(Vector3(0, 90, 0))));
  auto* virtualCamera = cam->GetComponent<Engine::VirtualCamera>();

  // These two calls store targets on the virtual camera component. They differ from
  // FEEDBACK_CameraLookAt below, which turns the camera's transform at once.
  rig->FEEDBACK_SetCameraFollowTarget("FollowToken", token->transform());
  rig->FEEDBACK_SetCameraLookAt("FollowToken", token->transform());
  EXPECT_EQ(virtualCamera->followTarget.get(), token->transform());
  EXPECT_EQ(virtualCamera->lookAtTarget.get(), token->transform());

  rig->FEEDBACK_ChangeCameraPosition("FollowToken", {0, 4, 0});
  ExpectNear(cam->transform()->position(), {0, 4, 0});
  rig->FEEDBACK_CameraLookAt("FollowToken", token->transform());
  const Vector3 forward = cam->transform()->rotation() * Vector3(0, 0, 1);
  // From the camera at {0, 4, 0} to the token at {2, 0, 2} the line is {2, -4, 2}; the camera
  // looks along its positive z axis.
  ExpectNear(forward, glm::normalize(Vector3(2, -4, 2)));

  // The follow object takes over the token's place and rotation as well as its parent, so it lands
  // on {2, 0, 2} with no offset left.
  rig->FEEDBACK_ChangeFollowTargetParent(token->transform());
  EXPECT_EQ(follow->parent(), token->transform());
  ExpectNear(follow->position(), {2, 0, 2});
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::fabs(glm::dot(follow->rotation(), token->transform()->rotation())), 1.0f, 1e-5f);

  // Cleanup hangs the follow object back under the rig, so it no longer depends on the token, and
  // forgets the registered cameras.
  rig->Cleanup(&registry, &local);
  EXPECT_EQ(follow->parent(), rigObject->transform());
  EXPECT_TRUE(rig->CameraNames().empty());
}

TEST_F(CameraRigTest, StateStepMakesTheNamedCameraLiveUnderTheShiftedProjection) {
  // A cut of zero length puts the main camera on the live virtual camera within one frame; with a
  // blend it would still be on its way when the position is checked.
  mainCamera->sceneObject()->AddComponent<Engine::CameraBrain>()->defaultBlend = {Engine::CameraBlendStyle::Cut, 0.0f};
  AddCamera("Overview", {0, 12, -3});
  AddCamera("Overview 4:3", {0, 15, -4});
  Init();
  Engine::Screen::SetHeadlessSize(1024, 768);
  shifter->SetHorizontalShift(0.25f);
  Vesko::Logic::GameContext context;
  Vesko::Feedback::FeedbackController controller;
  controller.Add(std::make_shared<Vesko::Feedback::FeedbackSetVirtualCameraState>(context, rig, std::string("Overview"),
                                                                                 true, false));
  controller.OnUpdate();
  // The step asked for Overview, but the rig reports the variant it resolved to on the 4:3 screen.
  EXPECT_EQ(rig->ActiveCamera(), "Overview 4:3");
  Step();
  ExpectNear(mainCamera->transform()->position(), {0, 15, -4});
  // The brain sets the field of view first; the shift is applied after it.
  EXPECT_TRUE(mainCamera->hasCustomProjection());
  EXPECT_FLOAT_EQ(mainCamera->projectionMatrix()[2][0], 0.25f);
}

// [SECTION] The frustum shift

TEST_F(CameraRigTest, ShiftReplacesTheProjectionsCentreTermsAndMovesThePicture) {
  shifter->SetHorizontalShift(0.3f);
  shifter->SetVerticalShift(-0.2f);
  Step();
  // Dropping the custom matrix gives the camera's own projection, the baseline that the shifted
  // one is compared with.
  mainCamera->ResetProjectionMatrix();
  const Engine::Matrix4x4 plain = mainCamera->projectionMatrix();
  shifter->ApplyProjectionShift();
  const Engine::Matrix4x4 shifted = mainCamera->projectionMatrix();
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) {
      // The matrix is indexed by column and then row. Column 2, rows 0 and 1 hold the horizontal
      // and vertical shift; the other fourteen entries, depth terms included, must stay as the
      // camera built them.
      if (column == 2 && row < 2) continue;
      EXPECT_FLOAT_EQ(shifted[column][row], plain[column][row]) << "row " << row << " column " << column;
    }
  EXPECT_FLOAT_EQ(shifted[2][0], 0.3f);
  EXPECT_FLOAT_EQ(shifted[2][1], -0.2f);
  EXPECT_FLOAT_EQ(shifter->HorizontalShift(), 0.3f);
  EXPECT_FLOAT_EQ(shifter->VerticalShift(), -0.2f);
  EXPECT_FLOAT_EQ(shifter->FoV(), mainCamera->fieldOfView());
  EXPECT_FLOAT_EQ(shifter->Aspect(), mainCamera->aspect());

  // What lies straight ahead is drawn at 0.5 - s/2 on each axis.
  const Engine::Transform* eye = mainCamera->transform();
  // The distance of 10 does not matter: the shift term and the divisor both grow with depth, so a
  // point straight ahead lands on the same spot at each distance in view.
  const Vector3 ahead = eye->position() + eye->rotation() * Vector3(0, 0, 10);
  const Vector3 viewport = mainCamera->WorldToViewportPoint(ahead);
  // A horizontal shift of 0.3 gives 0.35, so the picture moves left; the vertical shift of -0.2
  // gives 0.6, so it moves up.
  EXPECT_NEAR(viewport.x, 0.5f - 0.15f, 1e-5f);
  EXPECT_NEAR(viewport.y, 0.5f + 0.1f, 1e-5f);

  // A changed field of view is followed: the projection is rebuilt each frame.
  mainCamera->SetFieldOfView(30.0f);
  Step();
  EXPECT_FLOAT_EQ(shifter->FoV(), 30.0f);
  // The second diagonal entry is one over the tangent of half the vertical field of view, here 15
  // degrees, or about 3.732.
  EXPECT_FLOAT_EQ(mainCamera->projectionMatrix()[1][1], 1.0f / std::tan(glm::radians(15.0f)));
}

TEST_F(CameraRigTest, PresetShiftAnimatesLinearlyToTheScreensScaledValue) {
  struct Case {
    int width, height;
    float end;
  };
  // The end values match the preset's 0.3 times the screen's aspect, taken to two decimals, over
  // 1.7777778. For 4:3 that is 0.3 * 1.33 / 1.7777778 = 0.2244375, and for 16:9 it is 0.3 * 1.78 /
  // 1.7777778 = 0.300375, slightly more than the preset itself.
  for (const Case& c : {Case{1024, 768, 0.2244375f}, Case{1920, 1080, 0.300375f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Engine::Screen::SetHeadlessSize(c.width, c.height);
    // Both cases run on the same shifter, so the second one has to be brought back to zero, and a
    // frame has to apply it, before the animation starts.
    shifter->SetHorizontalShift(0.0f);
    Step();
    rig->OnViriSheetModeChanged(EViriSheetMode::Edit);
    // The first frame applies the starting value, and each later frame adds 0.125 / 0.5 = a
    // quarter. The repeated 1.0 checks that the shift holds once the end is reached.
    const float expected[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (float share : expected) {
      Step();
      EXPECT_NEAR(shifter->HorizontalShift(), share * c.end, 1e-6f);
      // The matrix has to carry this frame's shift, not the previous one's, so the projection is
      // rebuilt after the animation has moved on.
      EXPECT_FLOAT_EQ(mainCamera->projectionMatrix()[2][0], shifter->HorizontalShift());
      EXPECT_FLOAT_EQ(shifter->VerticalShift(), 0.0f);
    }
    EXPECT_FLOAT_EQ(shifter->HorizontalShift(), c.end);
  }
}

TEST_F(CameraRigTest, ASecondModeChangeRestartsFromTheLastAppliedShift) {
  rig->OnViriSheetModeChanged(EViriSheetMode::Edit);
  Step(2);  // applied: 0, then a quarter of the way
  const float reached = shifter->HorizontalShift();
  EXPECT_NEAR(reached, 0.25f * 0.300375f, 1e-6f);
  rig->OnViriSheetModeChanged(EViriSheetMode::Hide);
  // The way back takes the full four steps from the value reached, about 0.075, and not from the
  // preset's end value. Were the Edit animation still running beside it, it would pull these
  // values up.
  const float expected[] = {1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f};
  for (float share : expected) {
    Step();
    EXPECT_NEAR(shifter->HorizontalShift(), share * reached, 1e-6f);
  }

  // A mode without a preset keeps the shift where it is.
  shifter->SetHorizontalShift(0.1f);
  Step();
  rig->OnViriSheetModeChanged(EViriSheetMode::Compare);
  // Six frames cover a whole transition: one for the start, four for the movement and one to
  // spare.
  Step(6);
  EXPECT_FLOAT_EQ(shifter->HorizontalShift(), 0.1f);
}

TEST_F(CameraRigTest, ModeChangesArriveFromBothDispatchersUntilCleanup) {
  Init();
  // Init starts a transition of its own for the first mode, which has to finish before the
  // dispatched one is measured.
  Step(6);
  EXPECT_FLOAT_EQ(shifter->VerticalShift(), 0.0f);  // Hide on a 16:9 screen
  registry.InputDispachers.ViriSheetModeChangeDispatcher.Dispatch(EViriSheetMode::Edit);
  Step(6);
  EXPECT_FLOAT_EQ(shifter->HorizontalShift(), 0.300375f);
  // The local dispatcher passes a flag along with the mode. Going back to zero from Edit's shift
  // shows that this second subscription works by itself.
  local.LocalInputEventDispatchers.ViriSheetModeChangeDispatcher.Dispatch(EViriSheetMode::Hide, true);
  Step(6);
  EXPECT_FLOAT_EQ(shifter->HorizontalShift(), 0.0f);

  rig->Cleanup(&registry, &local);
  // Either dispatch would bring the shift to 0.300375 if its handler were still attached, so a
  // zero after six frames covers both.
  registry.InputDispachers.ViriSheetModeChangeDispatcher.Dispatch(EViriSheetMode::Edit);
  local.LocalInputEventDispatchers.ViriSheetModeChangeDispatcher.Dispatch(EViriSheetMode::Edit, false);
  Step(6);
  EXPECT_FLOAT_EQ(shifter->HorizontalShift(), 0.0f);
}

TEST_F(CameraRigTest, FirstModeDependsOnGameTypeDeviceAndScreen) {
  struct Case {
    EGameType type;
    Vesko::Host::EAppType app;
    int width, height;
    float vertical;  // Overview's preset shifts vertically, Hide's not at all
  };
  using Vesko::Host::EAppType;
  // The value -0.2 * 1.33 / 1.7777778 = -0.149625 stands for Overview and zero for Hide. On the
  // same 4:3 screen local play gets Hide in the main binary but Overview in the companion app.
  const Case cases[] = {
      {EGameType::LocalPlay, EAppType::MainBinary, 1024, 768, 0.0f},
      {EGameType::LocalPlay, EAppType::CompanionApp, 1024, 768, -0.2f * 1.33f / 1.7777778f},
      {EGameType::SinglePlayer, EAppType::MainBinary, 1024, 768, -0.2f * 1.33f / 1.7777778f},
      {EGameType::Online, EAppType::MainBinary, 1920, 1080, 0.0f},
  };
  for (const Case& c : cases) {
    Engine::Screen::SetHeadlessSize(c.width, c.height);
    // A start away from zero makes Hide visible too: the shift has to travel from 0.05 to 0, which
    // a rig that did nothing would fail.
    shifter->SetVerticalShift(0.05f);
    Step();
    // No dispatchers are given, so the shift can only come from the mode that Init picks for
    // itself.
    rig->Init(c.type, nullptr, nullptr, c.app);
    Step(6);
    EXPECT_NEAR(shifter->VerticalShift(), c.vertical, 1e-6f) << static_cast<int>(c.type) << " " << c.width;
    rig->Cleanup(nullptr, nullptr);
  }
}

TEST(CameraFrustumShifterProjection, DepthTermsUseFarMinusTwiceNear) {
  const float n = 0.5f, f = 100.0f;
  const Engine::Matrix4x4 m = CameraFrustumShifter::MakeFrustumProjection(60.0f, 16.0f / 9.0f, n, f);
  // The long factor is pi / 180, so this is the tangent of half the field of view.
  const float a = std::tan(60.0f * 0.5f * 0.017453292f);
  EXPECT_FLOAT_EQ(m[0][0], (1.0f / a) / (16.0f / 9.0f));
  EXPECT_FLOAT_EQ(m[1][1], 1.0f / a);
  // With n = 0.5 and f = 100 the divisor is 99, so this term and the one in column 3 both come to
  // about -1.0101.
  EXPECT_FLOAT_EQ(m[2][2], -(f / (f - 2 * n)));
  EXPECT_FLOAT_EQ(m[3][2], -(2 * n * f / (f - 2 * n)));
  EXPECT_FLOAT_EQ(m[2][3], -1.0f);
  EXPECT_FLOAT_EQ(m[3][3], 0.0f);
  // Points lie at negative z in front of the eye, and the -1 in column 2 makes w equal to the
  // distance.
  auto depth = [&](float distance) {
    const Engine::Vector4 clip = m * Engine::Vector4(0, 0, -distance, 1);
    return clip.z / clip.w;
  };
  EXPECT_FLOAT_EQ(depth(f), 1.0f);
  // The far plane maps exactly to 1, but the near plane gives (0.50505 - 1.0101) / 0.5, about
  // -1.0101, just outside the usual -1. The two bounds pin that down.
  EXPECT_LT(depth(n), -1.0f);
  EXPECT_GT(depth(n), -1.02f);

  Testing::LogCapture log;
  // Near 1 and far 2 make far minus twice near zero. The function has to log one error and still
  // return a finite depth term instead of dividing by it.
  const Engine::Matrix4x4 flat = CameraFrustumShifter::MakeFrustumProjection(60.0f, 1.0f, 1.0f, 2.0f);
  EXPECT_TRUE(std::isfinite(flat[2][2]));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

// [SECTION] Viri-sheet offsets

TEST_F(CameraRigTest, OffsetPositionTurnsTheModesOffsetByTheLiveCamerasRotation) {
  SceneObject* overview = AddCamera("Overview", {0, 10, 0});
  AddCamera("Foyer", {4, 4, 4});
  // Offsets are keyed by camera name and then by mode, and they are in place before Init. The
  // nameless entry has a large value, so it would stand out if it were ever applied.
  rig->Offsets = {{"Overview", {{EViriSheetMode::Edit, {1, 0, 0}}}}, {"", {{EViriSheetMode::Edit, {9, 9, 9}}}}};
  Init();
  rig->FEEDBACK_SetActiveCameraName("Overview");
  overview->transform()->SetRotation(Engine::Quaternion(glm::radians(Vector3(0, 90, 0))));
  // The result starts from the position held at Init, {0, 10, 0}, and not from this one, while the
  // rotation is the current one. A quarter turn about y takes {1, 0, 0} to {0, 0, -1}, which gives
  // {0, 10, -1}.
  overview->transform()->SetPosition({7, 7, 7});
  ExpectNear(rig->GetViriSheetOffsetPosition(EViriSheetMode::Edit), {0, 10, -1});
  rig->FEEDBACK_ApplyViriSheetCameraOffsetToActiveCamera(EViriSheetMode::Edit);
  ExpectNear(overview->transform()->position(), {0, 10, -1});
  // This overload blends between two given positions and ignores where the camera stands: halfway
  // to {2, 4, 6} is {1, 2, 3}. A share of 3 is held at 1 and gives the end point.
  rig->FEEDBACK_ApplyViriSheetCameraOffsetToActiveCamera(Vector3(0, 0, 0), Vector3(2, 4, 6), 0.5f);
  ExpectNear(overview->transform()->position(), {1, 2, 3});
  rig->FEEDBACK_ApplyViriSheetCameraOffsetToActiveCamera(Vector3(0, 0, 0), Vector3(2, 4, 6), 3.0f);
  ExpectNear(overview->transform()->position(), {2, 4, 6});

  Testing::LogCapture log;
  // A mode without an offset logs an error and returns the saved position, so the caller still
  // gets a usable place.
  ExpectNear(rig->GetViriSheetOffsetPosition(EViriSheetMode::Overview), {0, 10, 0});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "Tried to fetch offset for camera called Overview and virisheet preset Overview but it "
                           "wasn't found."));
  rig->FEEDBACK_SetActiveCameraName("Foyer");
  ExpectNear(rig->GetViriSheetOffsetPosition(EViriSheetMode::Edit), {4, 4, 4});  // the nameless entry is dropped
  // A name that was never registered is accepted as the active one, and the lookup of its saved
  // position is what reports it.
  rig->FEEDBACK_SetActiveCameraName("Unsaved");
  log.Clear();
  rig->GetViriSheetOffsetPosition(EViriSheetMode::Edit);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "Tried to fetch default position for camera called Unsaved but it wasn't found."));
}

// [SECTION] Follow cameras

class FollowCameraSwitcherTest : public CameraRigTest {
protected:
  void SetUp() override {
    CameraRigTest::SetUp();
    cams[0] = AddCamera("FollowToken", {0, 5, -10});
    cams[1] = AddCamera("FollowTokenTopView", {0, 10, 0});
    cams[2] = AddCamera("FollowTokenLeft", {-5, 5, -5});
    cams[3] = AddCamera("FollowTokenRight", {5, 5, -5});
    switcher = follow->sceneObject()->AddComponent<FollowCameraSwitcher>();
    switcher->SetCameras(cams[0], cams[1], cams[2], cams[3]);
    // The probe reads wall at the moment of the call, so a test changes the answer for the next
    // frame simply by assigning it.
    switcher->SetRaycastProbe([this](const Vector3& origin, const Vector3& direction, float maxDistance) {
      rays.push_back({origin, direction, maxDistance});
      return wall;
    });
    SceneObject::Create("Placeholder", follow->sceneObject())->AddComponent<Vesko::View::TokenCameraTest>();
    // The order matters: the cameras must exist for Init to register them, and Init switches them
    // off before the first frame lets the switcher choose its own.
    Init();
    Step();  // the switcher starts
  }

  // One digit per camera in the order follow, top view, left, right; "1100" means that the first
  // two are on.
  std::string Active() const {
    std::string active;
    for (SceneObject* cam : cams) active += cam->activeSelf() ? "1" : "0";
    return active;
  }

  struct Ray {
    Vector3 origin, direction;
    float maxDistance;
  };
  SceneObject* cams[4] = {};
  FollowCameraSwitcher* switcher = nullptr;
  // Empty means that nothing stands between the camera and the token.
  std::optional<FollowCameraSwitcher::RayHit> wall;
  std::vector<Ray> rays;
};

TEST_F(FollowCameraSwitcherTest, StartAimsTheCamerasAtItselfAndRemovesThePlaceholder) {
  // Init left the cameras off, so the two that are on were switched on by the switcher's start.
  EXPECT_EQ(Active(), "1100");
  for (SceneObject* cam : cams) EXPECT_EQ(cam->GetComponent<Engine::VirtualCamera>()->followTarget.get(), follow);
  Step();
  EXPECT_EQ(follow->childCount(), 0);
  EXPECT_TRUE(rays.empty());  // idle until a follow camera is live
}

TEST_F(FollowCameraSwitcherTest, AWallsTagPicksTheSideCameraAndAClearLineTheFollowCamera) {
  rig->FEEDBACK_SetActiveCameraName(BoardCameraOverMind::CAM_TOKEN_FOLLOW);
  EXPECT_TRUE(switcher->UsingFollowCameras());
  // No frame has run since the name was set, so the first ray is cast right on the change of
  // camera.
  ASSERT_FALSE(rays.empty());
  ExpectNear(rays.back().origin, {0, 5, -10});
  // The ray runs from the follow camera at {0, 5, -10} to the follow object at the origin.
  ExpectNear(rays.back().direction, glm::normalize(Vector3(0, -5, 10)));
  EXPECT_FLOAT_EQ(rays.back().maxDistance, 100.0f);

  struct Case {
    std::optional<std::string> tag;
    const char* active;  // follow, top view, left, right
  };
  // The cases share one switcher and run in order, so each starts from what the one before it
  // left. A clear line returns to the follow camera alone, and a tag that names no side ends with
  // the top view on.
  const Case cases[] = {{"CamCollider_RIGHT", "1101"}, {std::nullopt, "1000"}, {"CamCollider_LEFT", "1010"},
                        {"Wall", "1110"},             {std::nullopt, "1000"}};
  for (const Case& c : cases) {
    wall = c.tag ? std::optional<FollowCameraSwitcher::RayHit>({*c.tag, {}}) : std::nullopt;
    Step();
    EXPECT_EQ(Active(), c.active) << c.tag.value_or("clear");
  }

  // No camera of this name exists in the fixture; leaving the follow camera's name is enough to
  // switch all four off and stop the rays.
  rig->FEEDBACK_SetActiveCameraName("Overview");
  EXPECT_FALSE(switcher->UsingFollowCameras());
  EXPECT_EQ(Active(), "0000");
  const size_t cast = rays.size();
  Step();
  EXPECT_EQ(rays.size(), cast);
}

// [SECTION] Vignette

TEST_F(CameraRigTest, VignetteStaysCentredOnTheShiftedPicture) {
  SceneObject* vignetteObject = SceneObject::Create("Vignette");
  auto* image = vignetteObject->AddComponent<Engine::UI::Image>();
  // Alpha starts at 1, so the 0.5 checked below must come from the vignette, while the green value
  // shows that the colour itself is kept.
  image->SetColor(Engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
  auto* vignette = vignetteObject->AddComponent<MarketingCameraVignette>();
  vignette->SetCamera(mainCamera);
  vignette->SetFrustumShifter(shifter);
  vignette->SetVignetteImage(image);
  rig->SetMarketingVignette(vignette);
  Init();
  EXPECT_FALSE(vignetteObject->activeSelf());

  // The step is started by hand, without a controller, and takes effect at once.
  vignette->CreateShowFeedback()->OnStart();
  EXPECT_TRUE(vignetteObject->activeSelf());
  shifter->SetHorizontalShift(0.3f);
  shifter->SetVerticalShift(0.1f);
  Step();
  const Vector3 viewport = mainCamera->WorldToViewportPoint(vignetteObject->transform()->position());
  // The same rule as for a point straight ahead, 0.5 - s/2: a shift of 0.3 gives 0.35 and one of
  // 0.1 gives 0.45.
  EXPECT_NEAR(viewport.x, 0.35f, 1e-4f);
  EXPECT_NEAR(viewport.y, 0.45f, 1e-4f);
  // The depth lies a hair beyond the near plane, so the image is in front of the scene but not
  // clipped away.
  EXPECT_NEAR(viewport.z, mainCamera->nearClipPlane() + 0.0001f, 1e-5f);
  // This is the height of the view at the near plane. The width is 3.5 times that, well over the
  // 1.78 of a 16:9 screen, which leaves room for sideways shifts.
  const float height = 2.0f * mainCamera->nearClipPlane() * std::tan(glm::radians(mainCamera->fieldOfView() * 0.5f));
  ExpectNear(vignetteObject->transform()->localScale(), {height * 3.5f, height, 1.0f}, 1e-5f);
  EXPECT_FLOAT_EQ(image->color().a, 0.5f);
  EXPECT_FLOAT_EQ(image->color().g, 0.3f);

  vignette->CreateHideFeedback()->OnStart();
  EXPECT_FALSE(vignetteObject->activeSelf());
}

}  // namespace
