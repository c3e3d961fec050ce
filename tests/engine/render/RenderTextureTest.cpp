/*
 * Follows render textures from creation through drawing, multisampling and pooling to saved
 * pictures. Most tests start graphics, point a studio camera at a texture, render directly or by
 * stepping the frame loop, and read the result back. Sizes, counters and log lines are checked
 * with any backend, while colours are compared only when HasPixels() says that GL is drawing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/TestSupport.h"

using namespace Engine;
using namespace Testing;

namespace {

class RenderTextureTest : public RenderTest {
protected:
  // The camera stands at z = -3 looking along +Z, so a cube left at the origin fills the middle of
  // the picture and the corners show the background.
  Camera* MakeStudio(const std::shared_ptr<RenderTexture>& target, Color background) {
    SceneObject* o = SceneObject::Create("Studio Camera");
    o->transform()->SetPosition({0, 0, -3});
    Camera* c = o->AddComponent<Camera>();
    c->SetTargetTexture(target);
    c->SetBackgroundColor(background);
    return c;
  }
};

}  // namespace

TEST_F(RenderTextureTest, CreateReleaseAndSizes) {
  StartGraphics();
  LogCapture log;
  // Three bad numbers give two errors: the size becomes 1 x 1 and the depth falls back to 16.
  RenderTexture bad(0, -3, 7);
  EXPECT_EQ(bad.width(), 1);
  EXPECT_EQ(bad.height(), 1);
  EXPECT_EQ(bad.depth(), 16);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  auto rt = std::make_shared<RenderTexture>(64, 32, 32);
  EXPECT_FALSE(rt->IsCreated());
  EXPECT_EQ(rt->ReadPixels(), nullptr);  // nothing to read yet, with an error
  EXPECT_TRUE(rt->Create());
  EXPECT_TRUE(rt->IsCreated());
  rt->SetSize(128, 16);  // a created texture is made again at the new size
  EXPECT_TRUE(rt->IsCreated());
  auto pixels = rt->ReadPixels();
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width(), 128);
  EXPECT_EQ(pixels->height(), 16);
  rt->Release();
  EXPECT_FALSE(rt->IsCreated());
  rt->SetAntiAliasing(3);
  EXPECT_EQ(rt->antiAliasing(), 2);
  rt->Destroy();
  // Destroy is final: the texture refuses to be created again.
  EXPECT_FALSE(rt->Create());
}

TEST_F(RenderTextureTest, CameraRendersIntoItsTexture) {
  StartGraphics();
  auto rt = std::make_shared<RenderTexture>(32, 32, 24);
  Camera* studio = MakeStudio(rt, Color(0, 1, 0, 1));
  auto red = Material::Create("Unlit/Color");
  red->SetColor(Color::red());
  MakeMeshObject("Token", MakeCube(), red);
  // Drawn on demand (a photograph), not only by the frame.
  studio->Render();
  EXPECT_TRUE(rt->IsCreated());  // made on first use
  // No frame has run yet, so the count of 1 comes from the direct Render call alone; the frame
  // stepped at the end makes it 2.
  EXPECT_EQ(rt->renderCount(), 1u);
  EXPECT_EQ(studio->lastDrawCount(), 1);
  auto picture = rt->ReadPixels();
  ASSERT_TRUE(picture);
  if (HasPixels()) {
    EXPECT_TRUE(Near(PixelAt(*picture, 16, 16), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(PixelAt(*picture, 1, 1), Color32(0, 255, 0, 255)));
  }
  FrameLoop::Step(0.016f);
  EXPECT_EQ(rt->renderCount(), 2u);
}

TEST_F(RenderTextureTest, MultisampledTextureIsResolvedBeforeUse) {
  StartGraphics(RendererBackend::Auto, 32, 32);
  // Turns off the window's own antialiasing, leaving the texture as the only multisampled surface.
  QualitySettings::SetAntiAliasing(0);
  auto rt = std::make_shared<RenderTexture>(32, 32, 24);
  rt->SetAntiAliasing(4);
  Camera* studio = MakeStudio(rt, Color(0, 0, 1, 1));
  // The lower depth puts this camera before the view camera, so the texture is complete when the
  // same frame shows it.
  studio->SetDepth(-1);
  // Bit 0 is the default layer, where the token lives. It keeps the image quad out of the texture
  // which that quad displays.
  studio->SetCullingMask(LayerMask(1u));
  auto red = Material::Create("Unlit/Color");
  red->SetColor(Color::red());
  MakeMeshObject("Token", MakeCube(), red);
  // The window shows the texture on a full-screen quad.
  LayerMask::SetLayerName(12, "Screen");
  SceneObject* view = SceneObject::Create("View");
  // The quad spans 0 to 1 on both axes. A camera at its middle with an orthographic half height of
  // 0.5 fits it exactly to the square 32 x 32 window, so window pixels match texture pixels.
  view->transform()->SetPosition({0.5f, 0.5f, -1});
  Camera* viewCam = view->AddComponent<Camera>();
  viewCam->SetOrthographic(true);
  viewCam->SetOrthographicSize(0.5f);
  viewCam->SetCullingMask(LayerMask::GetMask({"Screen"}));
  auto show = Material::Create("Unlit/Texture");
  show->SetMainTexture(rt);
  MakeMeshObject("Image", MakeQuad(1, 1), show, LayerMask::NameToLayer("Screen"));
  FrameLoop::Step(0.016f);
  EXPECT_EQ(rt->renderCount(), 1u);
  EXPECT_EQ(studio->lastDrawCount(), 1);
  EXPECT_EQ(viewCam->lastDrawCount(), 1);
  if (!HasPixels()) return;
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  EXPECT_TRUE(Near(PixelAt(*shot, 16, 16), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(Near(PixelAt(*shot, 1, 1), Color32(0, 0, 255, 255)));
}

TEST_F(RenderTextureTest, TemporariesAreReusedAndFreed) {
  StartGraphics(RendererBackend::Null);
  auto a = RenderTexture::GetTemporary(64, 64, 24);
  auto b = RenderTexture::GetTemporary(64, 64, 24);
  // Both are still in use, so the equal description must not hand out the same texture twice.
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->IsCreated());
  EXPECT_EQ(RenderTexture::temporariesInUse(), 2);
  RenderTexture::ReleaseTemporary(a);
  auto c = RenderTexture::GetTemporary(64, 64, 24);
  EXPECT_EQ(c, a);  // same description: the given-back one comes again
  auto d = RenderTexture::GetTemporary(32, 64, 24);
  EXPECT_NE(d, a);
  // The pooled count includes textures in use: a (also held as c), b and d.
  EXPECT_EQ(RenderTexture::temporariesPooled(), 3);

  LogCapture log;
  // A texture that did not come from GetTemporary draws a warning.
  RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(8, 8));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a temporary texture"));
  RenderTexture::ReleaseTemporary(b);
  RenderTexture::ReleaseTemporary(b);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "given back twice"));

  // Given-back textures go after a few idle frames; those in use stay.
  RenderTexture::ReleaseTemporary(c);
  for (int i = 0; i < 5; ++i) FrameLoop::Step(0.016f);
  // Only d is left, the one never given back; a and b were idle for all five frames.
  EXPECT_EQ(RenderTexture::temporariesPooled(), 1);
  EXPECT_EQ(RenderTexture::temporariesInUse(), 1);
}

TEST_F(RenderTextureTest, ScreenshotsAndCameraPictures) {
  StartGraphics(RendererBackend::Auto, 96, 64);
  auto rt = std::make_shared<RenderTexture>(16, 16, 0);
  Camera* cam = MakeStudio(nullptr, Color(1, 1, 0, 1));
  cam->SetTargetTexture(rt);
  FrameLoop::Step(0.016f);

  // A picture at its own size leaves the camera's target alone.
  auto picture = ScreenCapture::CaptureCamera(*cam, 40, 20);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 40);
  EXPECT_EQ(picture->height(), 20);
  EXPECT_EQ(cam->targetTexture(), rt);
  // Zero in use shows that no temporary stays borrowed after the picture is taken.
  EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
  if (HasPixels()) {
    EXPECT_TRUE(Near(PixelAt(*picture, 20, 10), Color32(255, 255, 0, 255)));
  }

  const std::string path = TempDir() + "/shots/window.png";
  EXPECT_TRUE(ScreenCapture::CaptureScreenshot(path));
  ASSERT_TRUE(std::filesystem::exists(path));
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator stop this line from being parsed as a function
  // declaration.
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Texture2D back(1, 1);
  // Loading the file back shows it is a readable image, and the sizes below must equal the 96 x 64
  // window.
  ASSERT_TRUE(back.LoadImage(ByteView(bytes)));
  EXPECT_EQ(back.width(), 96);
  EXPECT_EQ(back.height(), 64);

  LogCapture log;
  // window.png is a file, so it cannot serve as a folder and the write has to fail with an error
  // in the log.
  EXPECT_FALSE(ScreenCapture::CaptureCamera(*cam, TempDir() + "/shots/window.png/inside.png", 8, 8));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write"));
}
