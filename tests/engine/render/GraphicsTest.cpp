/*
 * Steps frames by hand and checks what the renderer did with them: draw order, culling, scenes
 * loaded together, counters, scaled output, lighting, overlay cameras and device memory. The order
 * tests give Graphics a recording device that writes into the fixture's call list; the others
 * start a backend through StartGraphics and read counters, screenshots or the device's memory
 * figures. A test builds its scene first and then steps, since the results describe the last frame
 * drawn. Pixel checks are made only where the backend yields pixels, so the counter checks still
 * run under the null renderer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RecordingDevice.h"
#include "RenderTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/TestSupport.h"

using namespace Engine;
using namespace Testing;

namespace {

class GraphicsTest : public RenderTest {
protected:
  // The camera is left unrotated and looks along +Z from z = -10, so an object's distance along
  // the view is its z plus 10. The tests below rely on this when they place things near, far or
  // behind.
  Camera* MakeCamera() {
    SceneObject* o = SceneObject::Create("Camera");
    o->transform()->SetPosition({0, 0, -10});
    return o->AddComponent<Camera>();
  }

  // The names of the meshes drawn, in order.
  std::vector<std::string> DrawnMeshes() {
    // The kind is tested before c.mesh is read, so calls of other kinds, which may carry no mesh,
    // are never dereferenced.
    std::vector<std::string> names;
    for (const auto& c : m_Calls)
      if (c.kind == "draw") names.push_back(c.mesh->name());
    return names;
  }

  // The recording device holds a pointer to this list, so the list has to stay in place while the
  // device is in use. A test that compares a second frame clears it first.
  std::vector<RecordingDevice::Call> m_Calls;
};

using Names = std::vector<std::string>;

// Each mesh carries its own name because the recorded calls are told apart by mesh name, not by
// scene object.
std::shared_ptr<Mesh> Named(const char* name) {
  auto m = MakeCube(0.5f);
  m->SetName(name);
  return m;
}

}  // namespace

// The objects are created in an order that differs from both expected lists, so creation order
// alone can't make the test pass.
TEST_F(GraphicsTest, DrawOrderByQueueSortingOrderAndDistance) {
  Graphics::InitializeWithDevice(std::make_unique<RecordingDevice>(&m_Calls));
  MakeCamera();
  auto opaque = Material::Create("Unlit/Color");
  auto alpha = Material::Create("Unlit/Color");
  // Blending also moves the material to the transparent queue, which is why no queue is set here.
  alpha->SetBlendMode(BlendMode::AlphaBlend);
  auto early = Material::Create("Unlit/Color");
  early->SetRenderQueue(RenderQueue::Background);
  auto overlay = Material::Create("Sprites/Default");
  overlay->SetRenderQueue(RenderQueue::Overlay);

  // Opaque: near before far; transparent: far before near.
  MakeMeshObject("OpaqueFar", Named("OpaqueFar"), opaque)->transform()->SetPosition({0, 0, 5});
  MakeMeshObject("OpaqueNear", Named("OpaqueNear"), opaque)->transform()->SetPosition({0, 0, 1});
  MakeMeshObject("AlphaNear", Named("AlphaNear"), alpha)->transform()->SetPosition({0, 0, 1});
  MakeMeshObject("AlphaFar", Named("AlphaFar"), alpha)->transform()->SetPosition({0, 0, 5});
  // At 18 units this is farther than both opaque boxes (11 and 15), so only its queue can put it
  // first.
  MakeMeshObject("Background", Named("Background"), early)->transform()->SetPosition({0, 0, 8});
  // The farthest of the transparent objects, at 19 units. By distance alone it would be drawn
  // before AlphaFar; its queue puts it last.
  MakeMeshObject("Overlay", Named("Overlay"), overlay)->transform()->SetPosition({0, 0, 9});
  FrameLoop::Step(0.016f);
  EXPECT_EQ(DrawnMeshes(), (Names{"Background", "OpaqueNear", "OpaqueFar", "AlphaFar", "AlphaNear", "Overlay"}));

  // Among transparent renderers the sorting order comes before the queue
  // and the distance.
  SceneObject::Find("AlphaNear")->GetComponent<MeshRenderer>()->SetSortingOrder(-1);
  // The order is now -2 for Overlay and -1 for AlphaNear, with AlphaFar left unset. Overlay goes
  // from last to first despite its queue, and AlphaNear passes AlphaFar despite being nearer. The
  // opaque objects keep their places.
  SceneObject::Find("Overlay")->GetComponent<MeshRenderer>()->SetSortingOrder(-2);
  // Without this the names of the first frame would stand in front of those of the second.
  m_Calls.clear();
  FrameLoop::Step(0.016f);
  EXPECT_EQ(DrawnMeshes(), (Names{"Background", "OpaqueNear", "OpaqueFar", "Overlay", "AlphaNear", "AlphaFar"}));
}

TEST_F(GraphicsTest, EqualKeysDrawInCreationOrder) {
  Graphics::InitializeWithDevice(std::make_unique<RecordingDevice>(&m_Calls));
  MakeCamera();
  auto alpha = Material::Create("Sprites/Default");
  // The four share material, position and sorting order, so nothing but the order of creation is
  // left to decide between them.
  for (const char* n : {"a", "b", "c", "d"}) MakeMeshObject(n, Named(n), alpha);
  // Disabling and enabling moves a renderer in the internal list, never in the order.
  auto* b = SceneObject::Find("b")->GetComponent<MeshRenderer>();
  b->SetEnabled(false);
  b->SetEnabled(true);
  FrameLoop::Step(0.016f);
  EXPECT_EQ(DrawnMeshes(), (Names{"a", "b", "c", "d"}));
}

// One object for each way out of the view: Behind is 10 units at the camera's back, Far left is
// 100 to the side at a depth of 10, and the last is 2010 units ahead. With Ahead drawn, that
// leaves three culled.
TEST_F(GraphicsTest, FrustumCullingLeavesOutWhatIsNotSeen) {
  StartGraphics(RendererBackend::Null);
  Camera* cam = MakeCamera();
  auto m = Material::Create("Unlit/Color");
  MakeMeshObject("Ahead", MakeCube(), m);
  MakeMeshObject("Behind", MakeCube(), m)->transform()->SetPosition({0, 0, -20});
  MakeMeshObject("Far left", MakeCube(), m)->transform()->SetPosition({-100, 0, 0});
  MakeMeshObject("Past far plane", MakeCube(), m)->transform()->SetPosition({0, 0, 2000});
  FrameLoop::Step(0.016f);
  EXPECT_EQ(cam->lastDrawCount(), 1);
  EXPECT_EQ(Graphics::lastFrameStats().renderersCulled, 3);
  EXPECT_TRUE(SceneObject::Find("Ahead")->GetComponent<MeshRenderer>()->isVisible());
  EXPECT_FALSE(SceneObject::Find("Behind")->GetComponent<MeshRenderer>()->isVisible());
}

TEST_F(GraphicsTest, AdditiveScenesAreDrawnTogether) {
  StartGraphics(RendererBackend::Null);
  // The scene callbacks capture this pointer by value, so the material stays alive for as long as
  // they are registered.
  auto m = Material::Create("Unlit/Color");
  SceneManager::RegisterScene("Board", [m](Scene) {
    SceneObject* o = SceneObject::Create("Camera");
    o->SetTag("MainCamera");
    o->transform()->SetPosition({0, 0, -10});
    o->AddComponent<Camera>();
    MakeMeshObject("Floor", MakeCube(), m);
  });
  // This scene brings no camera of its own. Its dice are drawn only if the Board's camera also
  // sees objects from other loaded scenes.
  SceneManager::RegisterScene("DiceScene", [m](Scene) {
    MakeMeshObject("Die 1", MakeCube(0.2f), m);
    MakeMeshObject("Die 2", MakeCube(0.2f), m);
  });
  SceneManager::LoadScene("Board");
  SceneManager::LoadScene("DiceScene", LoadSceneMode::Additive);
  FrameLoop::Step(0.016f);
  ASSERT_NE(Camera::main(), nullptr);
  // The floor and two dice make three draws; after the dice scene is unloaded only the floor is
  // left.
  EXPECT_EQ(Camera::main()->lastDrawCount(), 3);
  SceneManager::UnloadScene("DiceScene");
  FrameLoop::Step(0.016f);
  EXPECT_EQ(Camera::main()->lastDrawCount(), 1);
}

TEST_F(GraphicsTest, NullRendererOnRequest) {
  // The variable must win over the backend asked for in the call. It is set before the start,
  // which reads it, and removed straight after because the environment belongs to the whole
  // process and would reach later tests.
  setenv("VESKO_RENDERER", "null", 1);
  const RendererBackend backend = StartGraphics(RendererBackend::OpenGL);
  unsetenv("VESKO_RENDERER");
  EXPECT_EQ(backend, RendererBackend::Null);
  EXPECT_EQ(Graphics::window(), nullptr);
  // There is no window to ask, yet the screen still reports the size the test support starts with
  // by default.
  EXPECT_EQ(Screen::width(), 160);
}

TEST_F(GraphicsTest, FrameStatistics) {
  StartGraphics();
  Camera* cam = MakeCamera();
  (void)cam;
  auto m = Material::Create("Lit/Simple");
  // The boxes run from x = -2 to x = 1.6, all inside the view, so none is culled. Ten cubes of 12
  // triangles give the 120 expected below.
  for (int i = 0; i < 10; ++i) MakeMeshObject("Box", MakeCube(0.3f), m)->transform()->SetPosition({i * 0.4f - 2, 0, 0});
  // GPU timer results arrive some frames after the work they measure, so a single frame would not
  // be enough for gpuMs.
  for (int i = 0; i < 6; ++i) FrameLoop::Step(0.016f);
  const FrameStats& s = Graphics::lastFrameStats();
  EXPECT_EQ(s.drawCalls, 10);
  EXPECT_EQ(s.triangles, 120);
  EXPECT_EQ(s.camerasRendered, 1);
  EXPECT_GT(s.cpuRenderMs, 0.0);
  EXPECT_GE(s.cpuUpdateMs, 0.0);
  // The frame time is defined as the sum of the two parts, not measured on its own.
  EXPECT_DOUBLE_EQ(s.cpuFrameMs, s.cpuUpdateMs + s.cpuRenderMs);
  if (HasPixels()) {
    EXPECT_GE(s.gpuMs, 0.0) << "timer queries should have come back after a few frames";
  } else {
    // -1 stands for no measurement, which keeps it apart from a measured time of zero.
    EXPECT_EQ(s.gpuMs, -1.0);
  }
}

TEST_F(GraphicsTest, RenderScaleDrawsSmallerAndShowsFullSize) {
  StartGraphics(RendererBackend::Auto, 160, 120);
  QualitySettings::SetAntiAliasing(0);
  Graphics::SetRenderScale(0.5f);
  EXPECT_EQ(Graphics::sceneTargetWidth(), 80);
  EXPECT_EQ(Graphics::sceneTargetHeight(), 60);
  Camera* cam = MakeCamera();
  cam->SetBackgroundColor(Color::black());
  // The camera's pixel values stay in window pixels.
  EXPECT_EQ(cam->pixelWidth(), 160);
  auto red = Material::Create("Unlit/Color");
  red->SetColor(Color::red());
  MakeMeshObject("Box", MakeCube(2.0f), red);
  FrameLoop::Step(0.016f);
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 160);
  EXPECT_EQ(shot->height(), 120);
  if (HasPixels()) {
    EXPECT_TRUE(Near(PixelAt(*shot, 80, 60), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(PixelAt(*shot, 3, 3), Color32(0, 0, 0, 255)));
  }
  // A scale out of range is brought back to the limit, here from 10 to 2, rather than refused.
  Graphics::SetRenderScale(10.0f);
  EXPECT_EQ(Graphics::renderScale(), 2.0f);
}

TEST_F(GraphicsTest, LitShaderUsesTheBrightestDirectionalLight) {
  if (StartGraphics(RendererBackend::Auto, 64, 64) != RendererBackend::OpenGL) GTEST_SKIP() << "only pixels to see";
  QualitySettings::SetAntiAliasing(0);
  RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
  Camera* cam = MakeCamera();
  // With a black background, a wall that was not drawn would read 0 and could not pass for the
  // ambient 51.
  cam->SetBackgroundColor(Color::black());
  auto lit = Material::Create("Lit/Simple");
  lit->SetColor(Color(1, 1, 1, 1));
  // The quad starts at its lower left corner, so the shift by -10 centres it on the view and pixel
  // (32, 32) falls on it.
  MakeMeshObject("Wall", MakeQuad(20, 20), lit)->transform()->SetPosition({-10, -10, 0});
  // Each call steps a new frame, so a change to the light shows in the next reading.
  auto shade = [&] { FrameLoop::Step(0.016f); return PixelAt(*ScreenCapture::CaptureScreenshotAsTexture(), 32, 32); };
  EXPECT_TRUE(Near(shade(), Color32(51, 51, 51, 255))) << "ambient only";
  SceneObject* sun = SceneObject::Create("Sun");
  auto* light = sun->AddComponent<Light>();
  light->SetIntensity(0.5f);  // shining along +Z, straight at the wall's face
  // Ambient 0.2 plus 0.5 from the head-on light is 0.7, and 0.7 * 255 = 178.5, rounded to 179.
  // Ambient alone is 0.2 * 255 = 51.
  EXPECT_TRUE(Near(shade(), Color32(179, 179, 179, 255)));
  sun->transform()->SetEulerAngles({0, 180, 0});  // from behind: no light on the face
  EXPECT_TRUE(Near(shade(), Color32(51, 51, 51, 255)));
}

// A multisampled base camera draws a slanted red box; an overlay camera
// that allows no multisampling and keeps the base's depth draws a green
// wall behind the box and across the picture's lower half.
TEST_F(GraphicsTest, AnOverlayWithoutMultisamplingKeepsTheResolvedPictureAndItsDepth) {
  if (StartGraphics(RendererBackend::Auto, 96, 96) != RendererBackend::OpenGL) GTEST_SKIP() << "only pixels to see";
  QualitySettings::SetAntiAliasing(4);
  Camera* base = MakeCamera();
  base->SetBackgroundColor(Color::black());
  auto red = Material::Create("Unlit/Color");
  red->SetColor(Color::red());
  SceneObject* box = MakeMeshObject("Box", MakeCube(3.0f), red);
  box->transform()->SetEulerAngles({0, 0, 30});

  SceneObject* overlayObject = SceneObject::Create("Interface");
  overlayObject->transform()->SetPosition({0, 0, -10});
  Camera* overlay = overlayObject->AddComponent<Camera>();
  overlay->SetRenderType(CameraRenderType::Overlay);
  overlay->SetClearDepth(false);
  // Layer 3 holds the wall and layer 0 the box, so each camera draws exactly one of them.
  overlay->SetCullingMask(LayerMask(1u << 3));
  base->SetCullingMask(LayerMask(1u << 0));
  base->cameraStack().Add(overlay);
  auto green = Material::Create("Unlit/Color");
  green->SetColor(Color::green());
  // At z = 2 the wall lies behind the whole box, whose back face is at z = 1.5. It spans y from
  // -10 to 0, hence the top edge at mid-height.
  MakeMeshObject("Wall", MakeQuad(20, 10), green, 3)->transform()->SetPosition({-10, -10, 2});

  // Above the wall (its top edge is at row 48): the box and the background.
  const auto countColours = [](const Texture2D& shot, int& reds, int& between) {
    // Counts pure red pixels and those neither red nor black, which are the blended ones on the
    // box's edges. Starting at row 52 keeps a few rows clear of the wall, whose green would
    // otherwise count as blended.
    reds = between = 0;
    for (int y = 52; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const Color32 p = PixelAt(shot, x, y);
        if (Near(p, Color32(255, 0, 0, 255), 2)) {
          ++reds;
        } else if (!Near(p, Color32(0, 0, 0, 255), 2)) {
          ++between;
        }
      }
  };
  int reds[2], between[2];
  // The same scene is drawn twice with only the overlay's setting changed, and the results are
  // kept by index: 0 without multisampling, 1 with it.
  for (int allow = 0; allow < 2; ++allow) {
    overlay->SetAllowMSAA(allow == 1);
    FrameLoop::Step(0.016f);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    countColours(*shot, reds[allow], between[allow]);
    // The box stays in front of the wall: its depth reached the overlay.
    EXPECT_TRUE(Near(PixelAt(*shot, 48, 40), Color32(255, 0, 0, 255))) << allow;
    EXPECT_TRUE(Near(PixelAt(*shot, 5, 5), Color32(0, 255, 0, 255))) << allow;
    EXPECT_TRUE(Near(PixelAt(*shot, 5, 90), Color32(0, 0, 0, 255))) << allow;
  }
  // The box's slanted edges keep their blended samples either way: they
  // were resolved before the overlay drew.
  EXPECT_GT(between[0], 10);
  // The counts are compared exactly, since the overlay's setting must not alter a single one of
  // the base camera's pixels up here.
  EXPECT_EQ(reds[0], reds[1]);
  EXPECT_EQ(between[0], between[1]);
}

TEST_F(GraphicsTest, TheDeviceCountsItsTextureAndBufferMemory) {
  if (StartGraphics(RendererBackend::Auto, 64, 32) != RendererBackend::OpenGL) {
    EXPECT_EQ(Graphics::device().memory().textureBytes, 0);
    GTEST_SKIP() << "the null device holds nothing";
  }
  QualitySettings::SetAntiAliasing(0);
  MakeCamera()->SetBackgroundColor(Color::black());
  FrameLoop::Step(0.016f);
  // The window's scene target: colour and depth, four bytes each a pixel.
  const GpuMemory empty = Graphics::device().memory();
  EXPECT_GE(empty.textureBytes, 64 * 32 * 8);
  // Taken after a first frame, so buffers the renderer makes for itself are not counted as the
  // cube's.
  const std::int64_t buffersBefore = empty.bufferBytes;
  SceneObject* box = MakeMeshObject("Box", MakeCube(1.0f), Material::Create("Unlit/Color"));
  FrameLoop::Step(0.016f);
  // 24 vertices of position, normal and uv, and 36 indices, at the least.
  const std::int64_t cube = Graphics::device().memory().bufferBytes - buffersBefore;
  // That is 24 * 32 = 768 bytes of vertices and 36 * 4 = 144 of indices, 912 together.
  EXPECT_GE(cube, 24 * (12 + 12 + 8) + 36 * 4);
  // The test kept no pointer to the mesh or its material, so its own code does not hold them alive
  // past this point. The memory is read only after two more frames.
  Object::DestroyImmediate(box);
  FrameLoop::Step(0.016f);
  FrameLoop::Step(0.016f);
  EXPECT_EQ(Graphics::device().memory().bufferBytes, buffersBefore) << "the mesh's buffers were given back";
}
