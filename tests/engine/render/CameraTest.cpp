/*
 * Checks how cameras share a frame and how they map between world, viewport and screen. Draw order
 * is read from the beginCameraRendering event, layer filtering from the counters a camera keeps
 * after a frame, clears from a recording device, and colours from a captured screenshot where the
 * backend has pixels. The projection and conversion tests start no graphics and draw nothing: they
 * need just a headless screen size, set before the camera's matrices are read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "RecordingDevice.h"
#include "RenderTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/TestSupport.h"

using namespace Engine;
using namespace Testing;

namespace {

class CameraTest : public RenderTest {
protected:
  // The camera stands at z = -5 and looks along +z, so objects at the origin are five units in
  // front of it. The name is what RenderOrder reports.
  Camera* MakeCamera(const std::string& name, float depth = 0.0f,
                     CameraRenderType type = CameraRenderType::Base) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->SetPosition({0.0f, 0.0f, -5.0f});
    Camera* c = o->AddComponent<Camera>();
    c->SetDepth(depth);
    c->SetRenderType(type);
    return c;
  }

  // The cameras drawn in the next frame, in order.
  std::vector<std::string> RenderOrder() {
    std::vector<std::string> order;
    // The callback writes to a local vector, so it must be removed before returning, or the next
    // frame would write to a dead object. Calling this draws a real frame and updates the cameras'
    // counters.
    const ListenerId id = Graphics::beginCameraRendering().Add([&](Camera* c) { order.push_back(c->name()); });
    Frame();
    Graphics::beginCameraRendering().Remove(id);
    return order;
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(CameraTest, StackListOperations) {
  Camera* base = MakeCamera("Base");
  Camera* a = MakeCamera("A", 0, CameraRenderType::Overlay);
  Camera* b = MakeCamera("B", 0, CameraRenderType::Overlay);
  Camera* c = MakeCamera("C", 0, CameraRenderType::Overlay);
  // No graphics are started here: the stack is a plain list that can be edited without drawing.
  CameraStack& stack = base->cameraStack();
  LogCapture log;

  EXPECT_TRUE(stack.Add(a));
  EXPECT_TRUE(stack.Insert(0, b));   // b, a
  // An index equal to the count is allowed and appends: 2 in a stack of two.
  EXPECT_TRUE(stack.Insert(2, c));   // b, a, c
  EXPECT_EQ(stack.cameras(), (std::vector<Camera*>{b, a, c}));
  EXPECT_EQ(stack.IndexOf(c), 2);
  EXPECT_TRUE(stack.Contains(a));

  // Refused, each with an error, the stack unchanged.
  EXPECT_FALSE(stack.Add(a));
  // The six refusals are a duplicate, the base itself, null, an index beyond the count (5 in a
  // stack of three), a negative index, and a removal one past the last entry.
  EXPECT_FALSE(stack.Add(base));
  EXPECT_FALSE(stack.Add(nullptr));
  EXPECT_FALSE(stack.Insert(5, MakeCamera("D", 0, CameraRenderType::Overlay)));
  EXPECT_FALSE(stack.Insert(-1, MakeCamera("E", 0, CameraRenderType::Overlay)));
  EXPECT_FALSE(stack.RemoveAt(3));
  EXPECT_EQ(log.Count(LogLevel::Error), 6);
  EXPECT_EQ(stack.Count(), 3);

  EXPECT_TRUE(stack.RemoveAt(0));  // a, c
  EXPECT_TRUE(stack.Remove(c));    // a
  EXPECT_FALSE(stack.Remove(c));
  EXPECT_EQ(stack.cameras(), (std::vector<Camera*>{a}));

  // A destroyed camera drops out and its index goes to the next one.
  stack.Add(b);
  // The stack holds a and b at this point, so b moves from index 1 to 0.
  Object::DestroyImmediate(a->sceneObject());
  EXPECT_EQ(stack.Count(), 1);
  EXPECT_EQ(stack.At(0), b);
  // Reading past the end gives null instead of failing.
  EXPECT_EQ(stack.At(1), nullptr);
}

TEST_F(CameraTest, OverlayStackDrawsInStackOrderAfterItsBase) {
  StartGraphics(RendererBackend::Null);
  Camera* base = MakeCamera("Board", 0.0f);
  Camera* first = MakeCamera("Dice", 0.0f, CameraRenderType::Overlay);
  Camera* second = MakeCamera("UI", 0.0f, CameraRenderType::Overlay);
  MakeCamera("Backdrop", -1.0f);
  MakeCamera("Loose overlay", 0.0f, CameraRenderType::Overlay);  // in no stack: never drawn
  base->cameraStack().Add(first);
  base->cameraStack().Add(second);
  // Backdrop was created after Board but draws first, since its depth is -1 against 0. The
  // overlays follow their base in stack order, whatever order they were created in.
  EXPECT_EQ(RenderOrder(), (Names{"Backdrop", "Board", "Dice", "UI"}));

  // The dice camera moves to sit above the UI.
  base->cameraStack().Remove(first);
  // With Dice taken out the stack holds UI alone, so index 1 puts Dice at the end.
  base->cameraStack().Insert(1, first);
  EXPECT_EQ(RenderOrder(), (Names{"Backdrop", "Board", "UI", "Dice"}));

  // A disabled overlay is skipped but keeps its place.
  second->SetEnabled(false);
  EXPECT_EQ(RenderOrder(), (Names{"Backdrop", "Board", "Dice"}));
  EXPECT_EQ(base->cameraStack().IndexOf(second), 0);
}

TEST_F(CameraTest, SwitchingBetweenBaseAndOverlay) {
  StartGraphics(RendererBackend::Null);
  Camera* base = MakeCamera("Board", 0.0f);
  Camera* swing = MakeCamera("Swing", 1.0f, CameraRenderType::Overlay);
  base->cameraStack().Add(swing);
  EXPECT_EQ(RenderOrder(), (Names{"Board", "Swing"}));

  // As a base camera it draws on its own by depth, and its place in the
  // stack is skipped rather than drawing it twice.
  swing->SetRenderType(CameraRenderType::Base);
  // The same order as before, for another reason: Swing now comes second because its depth of 1 is
  // above Board's 0. Lowering the depth to -1 below tells the two apart.
  EXPECT_EQ(RenderOrder(), (Names{"Board", "Swing"}));
  swing->SetDepth(-1.0f);
  EXPECT_EQ(RenderOrder(), (Names{"Swing", "Board"}));
  // The entry is skipped but not dropped, so turning the camera back into an overlay restores its
  // place without another Add.
  EXPECT_TRUE(base->cameraStack().Contains(swing));

  swing->SetRenderType(CameraRenderType::Overlay);
  EXPECT_EQ(RenderOrder(), (Names{"Board", "Swing"}));
  base->cameraStack().Clear();
  // Swing is still enabled, but an overlay that no stack holds is not drawn.
  EXPECT_EQ(RenderOrder(), (Names{"Board"}));
}

TEST_F(CameraTest, OverlayClearsDepthOnlyAndSharesTheBaseViewport) {
  std::vector<RecordingDevice::Call> calls;
  Graphics::InitializeWithDevice(std::make_unique<RecordingDevice>(&calls));
  Screen::SetHeadlessSize(200, 100);
  Camera* base = MakeCamera("Board");
  base->SetRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
  Camera* overlay = MakeCamera("UI", 0.0f, CameraRenderType::Overlay);
  base->cameraStack().Add(overlay);
  Frame();
  std::vector<RecordingDevice::Call> clears;
  for (const auto& c : calls)
    if (c.kind == "clear") clears.push_back(c);
  // One clear for each camera, the base first.
  ASSERT_EQ(clears.size(), 2u);
  EXPECT_TRUE(clears[0].clearColor && clears[0].clearDepth);
  // Keeping the colour leaves the base's picture visible behind the overlay; clearing depth lets
  // the overlay draw over it whatever the distances.
  EXPECT_TRUE(!clears[1].clearColor && clears[1].clearDepth);
  // The base's rect starts halfway across a screen of 200, which gives x = 100 and width 100 at
  // full height. The overlay never set a rect of its own, so these numbers come from the base.
  EXPECT_EQ(clears[1].viewport, (PixelRect{100, 0, 100, 100}));
}

TEST_F(CameraTest, CullingMaskSelectsLayersByName) {
  StartGraphics(RendererBackend::Null);
  // The name has to be registered before NameToLayer and GetMask look it up.
  LayerMask::SetLayerName(9, "Dice");
  const int dice = LayerMask::NameToLayer("Dice");
  Camera* board = MakeCamera("Board");
  Camera* diceCam = MakeCamera("DiceCam", 1.0f);
  // DiceCam is a second base camera drawn after Board, so it clears depth only and leaves Board's
  // colours in place.
  diceCam->SetClearFlags(CameraClearFlags::Depth);
  auto material = Material::Create("Unlit/Color");
  MakeMeshObject("Table", MakeCube(), material, LayerMask::NameToLayer("Default"));
  MakeMeshObject("Die 1", MakeCube(0.2f), material, dice);
  MakeMeshObject("Die 2", MakeCube(0.2f), material, dice);

  // Every layer bit except that of Dice, so the two masks never share an object.
  board->SetCullingMask(LayerMask(LayerMask::Everything().value() & ~LayerMask::GetMask({"Dice"}).value()));
  diceCam->SetCullingMask(LayerMask::GetMask({"Dice"}));
  Frame();
  EXPECT_EQ(board->lastRendererCount(), 1);
  EXPECT_EQ(diceCam->lastRendererCount(), 2);
  // Culled renderers add up over the cameras: Board drops the two dice and DiceCam drops the
  // table, 2 + 1 = 3.
  EXPECT_EQ(Graphics::lastFrameStats().renderersCulled, 3);

  // Moving an object to another layer moves it between cameras.
  SceneObject::Find("Die 2")->SetLayer(0);
  Frame();
  EXPECT_EQ(board->lastRendererCount(), 2);
  EXPECT_EQ(diceCam->lastRendererCount(), 1);

  board->SetCullingMask(LayerMask::Nothing());
  Frame();
  EXPECT_EQ(board->lastDrawCount(), 0);
}

TEST_F(CameraTest, CullingMaskInPixels) {
  StartGraphics(RendererBackend::Auto, 64, 64);
  // Without multisampling a pixel holds one plain colour, which the comparison below relies on.
  QualitySettings::SetAntiAliasing(0);
  LayerMask::SetLayerName(9, "Dice");
  Camera* cam = MakeCamera("Board");
  cam->SetBackgroundColor(Color::black());
  auto red = Material::Create("Unlit/Color");
  red->SetColor(Color::red());
  MakeMeshObject("Die", MakeCube(), red, LayerMask::NameToLayer("Dice"));
  Frame();
  // The draw count is checked on any backend; the colour at the centre, where the cube is, only
  // where pixels can be read.
  EXPECT_EQ(cam->lastDrawCount(), 1);
  if (HasPixels()) {
    EXPECT_TRUE(Near(PixelAt(*ScreenCapture::CaptureScreenshotAsTexture(), 32, 32), Color32(255, 0, 0, 255)));
  }
  cam->SetCullingMask(LayerMask(~LayerMask::GetMask({"Dice"}).value()));
  Frame();
  EXPECT_EQ(cam->lastDrawCount(), 0);
  if (HasPixels()) {
    // With the cube masked out, the centre shows the black background.
    EXPECT_TRUE(Near(PixelAt(*ScreenCapture::CaptureScreenshotAsTexture(), 32, 32), Color32(0, 0, 0, 255)));
  }
}

TEST_F(CameraTest, StackOrderDecidesWhatIsOnTop) {
  StartGraphics(RendererBackend::Auto, 64, 64);
  QualitySettings::SetAntiAliasing(0);
  LayerMask::SetLayerName(10, "Red");
  LayerMask::SetLayerName(11, "Green");
  Camera* base = MakeCamera("Board");
  // Board draws no objects itself and serves to clear the target and carry the stack.
  base->SetCullingMask(LayerMask::Nothing());
  Camera* redCam = MakeCamera("RedCam", 0, CameraRenderType::Overlay);
  redCam->SetCullingMask(LayerMask::GetMask({"Red"}));
  Camera* greenCam = MakeCamera("GreenCam", 0, CameraRenderType::Overlay);
  greenCam->SetCullingMask(LayerMask::GetMask({"Green"}));
  auto red = Material::Create("Unlit/Color");
  red->SetColor(Color::red());
  auto green = Material::Create("Unlit/Color");
  green->SetColor(Color::green());
  // The green cube is nearer, but each overlay clears depth: the later one wins.
  MakeMeshObject("Red", MakeCube(), red, LayerMask::NameToLayer("Red"));
  SceneObject* g = MakeMeshObject("Green", MakeCube(), green, LayerMask::NameToLayer("Green"));
  // Four units from the cameras, against five for the red cube.
  g->transform()->SetPosition({0, 0, -1});
  base->cameraStack().Add(greenCam);
  // Red is added last and so draws over green.
  base->cameraStack().Add(redCam);
  Frame();
  EXPECT_EQ(redCam->lastDrawCount(), 1);
  EXPECT_EQ(greenCam->lastDrawCount(), 1);
  if (HasPixels()) {
    EXPECT_TRUE(Near(PixelAt(*ScreenCapture::CaptureScreenshotAsTexture(), 32, 32), Color32(255, 0, 0, 255)));
  }
  // Index 0 is GreenCam; adding it again puts it behind RedCam in the list, which turns the result
  // round.
  base->cameraStack().RemoveAt(0);
  base->cameraStack().Add(greenCam);
  Frame();
  // RenderOrder draws one more frame with the same stack, so the pixel read below is still that of
  // this order.
  EXPECT_EQ(RenderOrder(), (Names{"Board", "RedCam", "GreenCam"}));
  if (HasPixels()) {
    EXPECT_TRUE(Near(PixelAt(*ScreenCapture::CaptureScreenshotAsTexture(), 32, 32), Color32(0, 255, 0, 255)));
  }
}

TEST_F(CameraTest, ProjectionMatrixSetAndReset) {
  Screen::SetHeadlessSize(160, 90);
  Camera* cam = MakeCamera("Cam");
  const Matrix4x4 built = cam->projectionMatrix();
  EXPECT_FALSE(cam->hasCustomProjection());

  // A lens shift: the horizontal term of the third column.
  Matrix4x4 shifted = built;
  // Matrices are indexed column first, so this is column 2, row 0.
  shifted[2][0] = 0.3f;
  cam->SetProjectionMatrix(shifted);
  EXPECT_TRUE(cam->hasCustomProjection());
  cam->SetFieldOfView(20.0f);  // has no effect while a projection is set
  EXPECT_EQ(cam->projectionMatrix(), shifted);
  // The axis point moves: x_ndc = -m02 for a point straight ahead.
  const Vector3 ahead = cam->WorldToViewportPoint(Vector3(0, 0, 5));
  // The shift of 0.3 gives x_ndc = -0.3, and the viewport maps -1..1 to 0..1: (-0.3 + 1) / 2 =
  // 0.35. The y term is untouched and stays at the middle.
  EXPECT_NEAR(ahead.x, 0.35f, 1e-5f);
  EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
  // The z of a viewport point is the distance in front of the camera: from -5 to 5 is 10.
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);

  cam->ResetProjectionMatrix();
  EXPECT_FALSE(cam->hasCustomProjection());
  EXPECT_NE(cam->projectionMatrix(), built);  // follows the new field of view
  cam->SetFieldOfView(60.0f);
  // The 20 degrees set under the custom matrix were stored and showed up after the reset; 60
  // brings back the first matrix, so it is the default angle.
  EXPECT_EQ(cam->projectionMatrix(), built);
  EXPECT_NEAR(cam->WorldToViewportPoint(Vector3(0, 0, 5)).x, 0.5f, 1e-6f);
}

TEST_F(CameraTest, ConversionsRoundTrip) {
  Screen::SetHeadlessSize(320, 180);
  struct Case {
    const char* name;
    bool orthographic;
    Rect rect;
    bool lensShift;
    Vector3 position;
    Vector3 lookAt;
  };
  const Case cases[] = {
      {"perspective", false, Rect(0, 0, 1, 1), false, {0, 0, -5}, {0, 0, 0}},
      {"orthographic", true, Rect(0, 0, 1, 1), false, {1, 2, -5}, {1, 2, 0}},
      {"viewport rect", false, Rect(0.25f, 0.1f, 0.5f, 0.6f), false, {0, 3, -4}, {0, 0, 1}},
      {"lens shift", false, Rect(0, 0, 1, 1), true, {2, 5, -6}, {0, 0, 0}},
      {"ortho in a rect", true, Rect(0.5f, 0.5f, 0.5f, 0.5f), false, {0, 10, 0.01f}, {0, 0, 0}},
  };
  const Vector3 points[] = {{0, 0, 0}, {0.5f, -0.3f, 1.0f}, {-1.2f, 0.8f, 2.5f}, {0.1f, 0.1f, -0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* cam = MakeCamera(c.name);
    cam->transform()->SetPosition(c.position);
    // The last case looks almost straight down. Its 0.01 in z keeps the view direction from being
    // exactly parallel to the world's up axis, where a look-at has no defined roll.
    cam->transform()->LookAt(c.lookAt);
    cam->SetOrthographic(c.orthographic);
    cam->SetRect(c.rect);
    if (c.lensShift) {
      // Read after the orthographic flag and rect are set, because a custom matrix no longer
      // follows such settings.
      Matrix4x4 p = cam->projectionMatrix();
      p[2][0] = 0.25f;
      p[2][1] = -0.1f;
      cam->SetProjectionMatrix(p);
    }
    for (const Vector3& p : points) {
      const Vector3 screen = cam->WorldToScreenPoint(p);
      // This works because screen.z carries the point's distance. The x and y alone would name a
      // whole ray and not one point.
      const Vector3 back = cam->ScreenToWorldPoint(screen);
      EXPECT_LT(glm::length(back - p), 1e-3f) << "screen round trip";
      const Vector3 viewport = cam->WorldToViewportPoint(p);
      EXPECT_LT(glm::length(cam->ViewportToWorldPoint(viewport) - p), 1e-3f) << "viewport round trip";
      const Vector3 s2 = cam->ViewportToScreenPoint(cam->ScreenToViewportPoint(screen));
      EXPECT_LT(glm::length(s2 - screen), 1e-3f);
      // The ray through the screen point passes through the world point.
      const Ray ray = cam->ScreenPointToRay(screen);
      const Vector3 toPoint = p - ray.origin;
      // Taking away the part of toPoint that runs along the ray leaves the sideways miss. For
      // toPoint (3, 4, 0) and direction (1, 0, 0) that is (0, 4, 0), a miss of 4. The direction
      // must have unit length for this.
      const Vector3 off = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
      EXPECT_LT(glm::length(off), 1e-3f) << "ray misses the point";
      // The sideways miss would also be zero for a point behind the origin, so the sign is checked
      // as well.
      EXPECT_GT(glm::dot(toPoint, ray.direction), 0.0f);
      EXPECT_GT(screen.z, 0.0f);
    }
    // The viewport's corners are the pixel rect's.
    const Rect pr = cam->pixelRect();
    const Vector3 corner = cam->ViewportToScreenPoint(Vector3(1, 1, 0));
    // For the "viewport rect" case, x starts at 0.25 * 320 = 80 and is 160 wide, so the corner
    // lies at 240.
    EXPECT_NEAR(corner.x, pr.xMax(), 1e-3f);
    EXPECT_NEAR(corner.y, pr.yMax(), 1e-3f);
  }
}

TEST_F(CameraTest, PixelSizeFollowsRectAndTarget) {
  Screen::SetHeadlessSize(400, 200);
  Camera* cam = MakeCamera("Cam");
  cam->SetRect(Rect(0.5f, 0.0f, 0.5f, 0.5f));
  // Half of 400 by half of 200, which gives 200 by 100 and an aspect of 2.
  EXPECT_EQ(cam->pixelWidth(), 200);
  EXPECT_EQ(cam->pixelHeight(), 100);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  cam->SetTargetTexture(std::make_shared<RenderTexture>(64, 32, 0));
  // A target texture replaces the screen as the base of the rect: half of 64 by half of 32.
  EXPECT_EQ(cam->pixelWidth(), 32);
  EXPECT_EQ(cam->pixelHeight(), 16);
  cam->SetRect(Rect(-1, -1, 5, 5));  // clamped to the target
  // The requested rect runs from -1 to 4 on both axes, and what remains of it within 0..1 is the
  // full target.
  EXPECT_EQ(cam->rect(), Rect(0, 0, 1, 1));
}

TEST_F(CameraTest, MainCameraAndAllCameras) {
  Camera* a = MakeCamera("A", 2.0f);
  Camera* b = MakeCamera("B", 1.0f);
  MakeCamera("Untagged", -5.0f);
  EXPECT_EQ(Camera::main(), nullptr);
  a->sceneObject()->SetTag("MainCamera");
  b->sceneObject()->SetTag("MainCamera");
  // Untagged has the lowest depth but lacks the tag. Of the two tagged cameras B is returned, with
  // depth 1 against A's 2.
  EXPECT_EQ(Camera::main(), b);
  b->SetEnabled(false);
  EXPECT_EQ(Camera::main(), a);
  // The disabled B is not counted, which leaves A and Untagged.
  EXPECT_EQ(Camera::allCamerasCount(), 2);
  a->sceneObject()->SetActive(false);
  // Deactivating the object has the same effect as disabling the camera: no tagged camera is left,
  // and the list holds just Untagged.
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}
