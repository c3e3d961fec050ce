/*
 * Checks how AdaptiveResolution makes a camera render into a scaled image that a RawImage shows,
 * and how switching it off gives the camera back to the screen. MakeComponent wires a disabled
 * component to its cameras, SwitchMode turns it on or off, and Frame steps the loop so that
 * changed scales take effect. Screen, graphics, frame loop and temporary textures are static
 * state, so the fixture resets them before and after a test. Colours are compared under OpenGL
 * alone; sizes, rectangles and camera links are checked with the null renderer too.
 */
#include "views/display/AdaptiveResolution.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RawImage.h"
#include "support/TestSupport.h"

using namespace Vesko::Utils;
using Engine::Camera;
using Engine::CameraRenderType;
using Engine::Rect;

namespace {

constexpr int kScreenW = 200;
constexpr int kScreenH = 100;

class AdaptiveResolutionTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already set in the environment, so a run can still choose
    // its own.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Reset();
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    Engine::FrameLoop::ResetForTests();
    Engine::Graphics::ResetForTests();
    Engine::RenderTexture::ResetTemporariesForTests();
    Engine::Screen::ResetForTests();
    Engine::PlatformEvents::ResetForTests();
  }
  // A hidden window of the test's screen size; the null renderer (with the
  // same size as the headless screen) where there is no GL.
  static void StartGraphics() {
    Engine::GraphicsSettings s;
    if (Testing::KeepGlAwayUnderSanitizer()) s.backend = Engine::RendererBackend::Null;
    s.window.title = "AdaptiveResolution test";
    s.window.width = kScreenW;
    s.window.height = kScreenH;
    s.window.hidden = true;
    s.window.resizable = false;
    Engine::Graphics::Initialize(s);
    // Asks for the backend in use rather than the one requested, so it covers both the sanitizer
    // case above and a machine without GL.
    if (Engine::Graphics::isNullRenderer()) Engine::Screen::SetHeadlessSize(kScreenW, kScreenH);
  }
  static bool HasPixels() { return Engine::Graphics::backend() == Engine::RendererBackend::OpenGL; }
  static void Frame() { Engine::FrameLoop::Step(1.0f / 60.0f); }

  static Camera* MakeCamera(const char* name, Engine::Color background) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name);
    o->transform()->SetPosition({0, 0, -5});
    Camera* c = o->AddComponent<Camera>();
    c->SetBackgroundColor(background);
    return c;
  }
  // The component starts off, wired as the front end wires it.
  AdaptiveResolution* MakeComponent(Camera* current, Camera* ui) {
    Engine::SceneObject* o = Engine::SceneObject::Create("AdaptiveResolution");
    image = Engine::SceneObject::Create("Output", o)->AddComponent<Engine::UI::RawImage>();
    auto* a = o->AddComponent<AdaptiveResolution>();
    // Disabled before the wiring, so the setters below touch no camera or image; the first test
    // checks that nothing exists until SwitchMode.
    a->SetEnabled(false);
    a->SetOutputImage(image);
    a->SetUICamera(ui);
    a->SetApplyCameraRect(true);
    a->SetApplyUVRect(true);
    a->SetCurrentCamera(current);
    return a;
  }
  static bool IsColour(const Engine::Texture2D& picture, int x, int y, Engine::Color32 c) {
    // Pixels are stored row by row: in a picture 100 wide, (50, 25) is element 25 * 100 + 50 =
    // 2550.
    const Engine::Color32 p = picture.rawPixels()[static_cast<std::size_t>(y * picture.width() + x)];
    // Each channel may be off by up to 6, so 249 passes for 255 and 248 fails. Alpha is not
    // compared.
    return std::abs(p.r - c.r) <= 6 && std::abs(p.g - c.g) <= 6 && std::abs(p.b - c.b) <= 6;
  }

  Engine::UI::RawImage* image = nullptr;
};

TEST_F(AdaptiveResolutionTest, HalfScaleRendersIntoAHalfSizeImageThatOnlyGrows) {
  StartGraphics();
  Camera* world = MakeCamera("WorldCamera", Engine::Color(1, 0, 0, 1));
  Camera* ui = MakeCamera("UICamera", Engine::Color(0, 0, 0, 0));
  AdaptiveResolution* adaptive = MakeComponent(world, ui);
  EXPECT_EQ(adaptive->renderTexture(), nullptr);  // nothing while off
  EXPECT_EQ(world->targetTexture(), nullptr);

  // The one scale is used for both axes: 200 * 0.5 by 100 * 0.5 gives an image of 100 x 50.
  AdaptiveResolution::SwitchMode(*adaptive, true, 0.5f);
  Frame();
  // Keeping a reference here lets the test ask the old image later whether it was released, after
  // the component has let go of it.
  std::shared_ptr<Engine::RenderTexture> half = adaptive->renderTexture();
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->width(), kScreenW / 2);
  EXPECT_EQ(half->height(), kScreenH / 2);
  EXPECT_EQ(half->depth(), 32);
  EXPECT_EQ(world->targetTexture(), half);
  EXPECT_EQ(image->texture().renderTexture(), half);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(adaptive->renderRect(), Rect(0, 0, 1, 1));
  EXPECT_EQ(image->uvRect(), Rect(0, 0, 1, 1));
  EXPECT_EQ(world->rect(), Rect(0, 0, 1, 1));
  EXPECT_GT(half->renderCount(), 0u);
  if (HasPixels()) {
    auto picture = half->ReadPixels();
    ASSERT_TRUE(picture);
    // (50, 25) is the middle of the 100 x 50 image, and red is the world camera's background.
    EXPECT_TRUE(IsColour(*picture, kScreenW / 4, kScreenH / 4, {255, 0, 0, 255}));
  }

  // Shrinking keeps the image and uses its lower-left part.
  adaptive->SetWidthScale(0.25f);
  // The wanted size is now 50 x 30 inside the kept 100 x 50 image, hence the fractions 50 / 100 =
  // 0.5 and 30 / 50 = 0.6 below. Camera rect and UV rect must match, or the output would show
  // unused parts of the image.
  adaptive->SetHeightScale(0.3f);
  // A new colour tells this frame's pixels from the red ones left by the earlier frame.
  world->SetBackgroundColor(Engine::Color(0, 1, 0, 1));
  Frame();
  EXPECT_EQ(adaptive->renderTexture(), half);
  EXPECT_EQ(adaptive->renderRect(), Rect(0, 0, 0.5f, 0.6f));
  EXPECT_EQ(image->uvRect(), Rect(0, 0, 0.5f, 0.6f));
  EXPECT_EQ(world->rect(), Rect(0, 0, 0.5f, 0.6f));
  if (HasPixels()) {
    auto picture = half->ReadPixels();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(IsColour(*picture, 10, 10, {0, 255, 0, 255}));
  }

  // Growing replaces it; a scale above 1 stops at the screen.
  adaptive->SetWidthScale(0.75f);
  // Only the width outgrows the image, 150 against 100, while the height stays at 50; one side is
  // enough to replace it.
  adaptive->SetHeightScale(0.5f);
  Frame();
  std::shared_ptr<Engine::RenderTexture> grown = adaptive->renderTexture();
  ASSERT_NE(grown, half);
  EXPECT_FALSE(half->IsCreated());  // the old one was released
  EXPECT_EQ(grown->width(), 150);
  EXPECT_EQ(grown->height(), 50);
  EXPECT_EQ(world->targetTexture(), grown);
  EXPECT_EQ(image->texture().renderTexture(), grown);
  adaptive->SetWidthScale(3.0f);
  adaptive->SetHeightScale(3.0f);
  Frame();
  EXPECT_EQ(adaptive->renderTexture()->width(), kScreenW);
  EXPECT_EQ(adaptive->renderTexture()->height(), kScreenH);
  EXPECT_EQ(adaptive->renderRect(), Rect(0, 0, 1, 1));
  // Four frames have been stepped by now. It is a lower bound, so extra updates do no harm.
  EXPECT_GE(adaptive->frameCount(), 4u);

  // Uniform: the height follows the width on the next update.
  adaptive->SetUniform(true);
  adaptive->SetWidthScale(0.5f);
  adaptive->SetHeightScale(0.9f);
  Frame();
  // The 0.9 set above is overwritten by the width's 0.5. The 200 x 100 image is kept, so half of
  // each side is in use.
  EXPECT_FLOAT_EQ(adaptive->heightScale(), 0.5f);
  EXPECT_EQ(adaptive->renderRect(), Rect(0, 0, 0.5f, 0.5f));

  // Off: the camera is given back to the screen and the image goes.
  AdaptiveResolution::SwitchMode(*adaptive, false, 1.0f);
  // No frame is stepped after the switch: the release takes effect within SwitchMode itself.
  EXPECT_EQ(adaptive->renderTexture(), nullptr);
  EXPECT_EQ(world->targetTexture(), nullptr);
  EXPECT_EQ(world->rect(), Rect(0, 0, 1, 1));
  EXPECT_EQ(adaptive->currentCamera(), nullptr);
  EXPECT_FALSE(image->enabled());
}

TEST_F(AdaptiveResolutionTest, SwitchModeMovesTheInterfaceCameraAndHoldsThePipelineScale) {
  StartGraphics();
  // A value other than 1 shows both that the scale is held at 1 while on and that the earlier
  // value comes back.
  Engine::Graphics::SetRenderScale(0.75f);
  Camera* world = MakeCamera("WorldCamera", Engine::Color(0, 0, 0, 1));
  Camera* ui = MakeCamera("UICamera", Engine::Color(0, 0, 0, 0));
  AdaptiveResolution* adaptive = MakeComponent(world, ui);

  AdaptiveResolution::SwitchMode(*adaptive, false, 0.8f);  // off: an overlay of the 3D camera, once
  AdaptiveResolution::SwitchMode(*adaptive, false, 0.8f);
  EXPECT_EQ(ui->renderType(), CameraRenderType::Overlay);
  // Comparing the whole stack catches a second entry, which the repeated call above must not add.
  EXPECT_EQ(world->cameraStack().cameras(), (std::vector<Camera*>{ui}));
  // The scales are stored even though the component stays off.
  EXPECT_FLOAT_EQ(adaptive->widthScale(), 0.8f);
  EXPECT_FLOAT_EQ(adaptive->heightScale(), 0.8f);
  EXPECT_FALSE(adaptive->enabled());
  EXPECT_FLOAT_EQ(Engine::Graphics::renderScale(), 0.75f);

  AdaptiveResolution::SwitchMode(*adaptive, true, 0.5f);  // on: a base camera of its own
  // The interface camera has to leave the stack as it becomes a base camera, so that it no longer
  // draws as part of the scaled world camera.
  EXPECT_EQ(ui->renderType(), CameraRenderType::Base);
  EXPECT_EQ(world->cameraStack().Count(), 0);
  EXPECT_TRUE(adaptive->enabled());
  EXPECT_FLOAT_EQ(Engine::Graphics::renderScale(), 1.0f);  // held at 1 while on
  // The image exists as soon as the component is on, before any frame has run.
  ASSERT_NE(adaptive->renderTexture(), nullptr);
  EXPECT_EQ(adaptive->renderTexture()->width(), kScreenW / 2);

  // A new current camera takes the image; the previous one is reset.
  Camera* board = MakeCamera("BoardCamera", Engine::Color(0, 0, 1, 1));
  // Changing the camera while on moves the existing image over at once, again without a frame.
  adaptive->SetCurrentCamera(board);
  EXPECT_EQ(board->targetTexture(), adaptive->renderTexture());
  EXPECT_EQ(world->targetTexture(), nullptr);

  AdaptiveResolution::SwitchMode(*adaptive, false, 1.0f);
  // The 1.0 passed above is the component's own scale; the pipeline returns to the 0.75 it had
  // before.
  EXPECT_FLOAT_EQ(Engine::Graphics::renderScale(), 0.75f);  // given back
  EXPECT_EQ(board->targetTexture(), nullptr);
}

TEST_F(AdaptiveResolutionTest, WithoutARenderPipelineTheScaleIsLeftAloneWithAnError) {
  Engine::Screen::SetHeadlessSize(kScreenW, kScreenH);  // no Graphics::Initialize
  Camera* world = MakeCamera("WorldCamera", Engine::Color(0, 0, 0, 1));
  // No interface camera is given, so both switches below also run with a null one.
  AdaptiveResolution* adaptive = MakeComponent(world, nullptr);
  Testing::LogCapture log;
  AdaptiveResolution::SwitchMode(*adaptive, true, 0.5f);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[AdaptiveResolution] Unable to find RenderPipeline settings"));
  ASSERT_NE(adaptive->renderTexture(), nullptr);  // the scaled image still works
  EXPECT_EQ(adaptive->renderTexture()->width(), kScreenW / 2);
  // Cleared so that the first error cannot satisfy the second check.
  log.Clear();
  AdaptiveResolution::SwitchMode(*adaptive, false, 1.0f);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unable to find RenderPipeline settings"));
  EXPECT_FLOAT_EQ(Engine::Graphics::renderScale(), 1.0f);
}

}  // namespace
