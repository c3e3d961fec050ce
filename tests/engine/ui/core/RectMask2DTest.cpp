// Rect masks: clip rectangles with padding, nesting, culling, hits, and
// clipping on the CPU where the canvas is turned against the world's axes.

#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UITesting;

namespace {

// Builds an 800 x 600 canvas with one padded rect mask, adds images under the mask and compares
// the clip rects, cull flags, batches and raycast hits that result. Layout, clipping and batching
// are brought up to date by Canvas::ForceUpdateCanvases, so the tests call it after changing the
// scene and before reading a renderer or the draw list. The first two tests keep the canvas square
// to the world's axes; the last one turns it, and measures the built mesh instead of the clip
// rect.
class RectMask2DTest : public UITest {
protected:
  // The base SetUp resets the screen, so the headless size has to be set after it. With 800 x 600
  // the canvas's centre lies at screen point (400, 300), which the screen coordinates in the tests
  // rely on.
  void SetUp() override {
    UITest::SetUp();
    Screen::SetHeadlessSize(800, 600);
    canvas = MakeCanvas();
    RectTransform* maskRect = MakeRect("Mask", canvas->rectTransform());
    maskRect->SetSizeDelta({200.0f, 200.0f});
    mask = maskRect->sceneObject()->AddComponent<RectMask2D>();
    // The components are taken as left, bottom, right and top: of x -100..100, 10 and 30 go,
    // leaving -90..70, and of y -100..100, 20 and 40 go, leaving -80..60.
    mask->SetPadding(Vector4(10.0f, 20.0f, 30.0f, 40.0f));
  }

  // The position is relative to the parent's centre while the default anchors and pivot stand, so
  // an image at x 100 and 100 wide spans 50..150.
  Image* AddImage(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
    RectTransform* rt = MakeRect(name, parent);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt->sceneObject()->AddComponent<Image>();
  }

  Canvas* canvas = nullptr;
  RectMask2D* mask = nullptr;
};

TEST_F(RectMask2DTest, ClipsCullsAndNests) {
  Image* inside = AddImage("Inside", mask->sceneObject(), {0.0f, 0.0f}, {20.0f, 20.0f});
  Image* partial = AddImage("Partial", mask->sceneObject(), {100.0f, 0.0f}, {100.0f, 20.0f});
  Image* outside = AddImage("Outside", mask->sceneObject(), {300.0f, 0.0f}, {20.0f, 20.0f});
  Image* free = AddImage("Unmasked", mask->sceneObject(), {300.0f, 0.0f}, {20.0f, 20.0f});
  // Placed exactly like "Outside", so being maskable is the only thing that can make their results
  // differ.
  free->SetMaskable(false);
  int cullChanges = 0;
  bool lastCull = false;
  // Counts changes of the cull state rather than updates, so the later expectations also show that
  // an update leaving the state alone raises no event.
  outside->onCullStateChanged().Add([&](bool cull) {
    ++cullChanges;
    lastCull = cull;
  });
  Canvas::ForceUpdateCanvases();

  // Padded in the canvas's space: x -90..70, y -80..60.
  const Rect expected = Rect::MinMaxRect(-90.0f, -80.0f, 70.0f, 60.0f);
  EXPECT_EQ(mask->canvasRect(), expected);
  EXPECT_TRUE(partial->canvasRenderer()->hasRectClipping());
  EXPECT_EQ(partial->canvasRenderer()->clipRect(), expected);
  EXPECT_FALSE(partial->canvasRenderer()->cull());
  EXPECT_TRUE(outside->canvasRenderer()->cull());
  // A culled graphic has no place in the draw order, which its depth of -1 shows.
  EXPECT_EQ(outside->depth(), -1);
  EXPECT_EQ(cullChanges, 1);
  EXPECT_TRUE(lastCull);
  EXPECT_FALSE(free->canvasRenderer()->hasRectClipping());
  EXPECT_GE(free->depth(), 0);
  EXPECT_EQ(canvas->drawList().culledGraphics, 1);

  // The clipped batch carries the rect to the shader, in world (screen) units.
  const UIBatch* clipped = nullptr;
  for (const UIBatch& b : canvas->drawList().batches)
    if (b.clipped) clipped = &b;
  ASSERT_NE(clipped, nullptr);
  // The inside and partial images share this batch; the culled one is left out and the unmasked
  // one cannot join a clipped batch.
  EXPECT_EQ(clipped->graphicCount, 2);
  EXPECT_EQ(clipped->material->GetFloat("_UseClipRect"), 1.0f);
  // The canvas-space rect shifted by the screen centre (400, 300): -90 + 400 = 310, -80 + 300 =
  // 220, 70 + 400 = 470 and 60 + 300 = 360.
  EXPECT_EQ(clipped->material->GetVector("_ClipRect"), Vector4(310.0f, 220.0f, 470.0f, 360.0f));

  // A nested mask intersects with the outer one.
  RectTransform* innerRect = MakeRect("Inner", mask->sceneObject());
  innerRect->SetAnchoredPosition({50.0f, 50.0f});
  innerRect->SetSizeDelta({100.0f, 100.0f});
  innerRect->sceneObject()->AddComponent<RectMask2D>();
  Image* deep = AddImage("Deep", innerRect->sceneObject(), {0.0f, 0.0f}, {10.0f, 10.0f});
  // Moving the mask carries its children along: the clip follows, and
  // nothing flips its cull state.
  mask->rectTransform()->SetAnchoredPosition({250.0f, 0.0f});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(partial->canvasRenderer()->clipRect(), Rect::MinMaxRect(160.0f, -80.0f, 320.0f, 60.0f));
  // The inner mask is centred at (300, 50), so it spans 250..350 by 0..100. Cut by the outer
  // 160..320 by -80..60, that leaves 250..320 by 0..60.
  EXPECT_EQ(deep->canvasRenderer()->clipRect(), Rect::MinMaxRect(250.0f, 0.0f, 320.0f, 60.0f));
  EXPECT_FALSE(deep->canvasRenderer()->cull());
  EXPECT_TRUE(outside->canvasRenderer()->cull());
  EXPECT_FALSE(inside->canvasRenderer()->cull());
  EXPECT_EQ(cullChanges, 1);

  // Moving an image into the padded rect brings it back; moving one out
  // culls it.
  outside->rectTransform()->SetAnchoredPosition({-50.0f, 0.0f});
  inside->rectTransform()->SetAnchoredPosition({-120.0f, 0.0f});
  Canvas::ForceUpdateCanvases();
  EXPECT_FALSE(outside->canvasRenderer()->cull());
  EXPECT_EQ(cullChanges, 2);
  EXPECT_FALSE(lastCull);
  EXPECT_TRUE(inside->canvasRenderer()->cull());

  // The inside image still lies at -120, beyond the padded edge, so only the disabled mask can
  // explain that it is drawn again.
  mask->SetEnabled(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_FALSE(inside->canvasRenderer()->cull());
  EXPECT_FALSE(inside->canvasRenderer()->hasRectClipping());
}

// The image is 400 wide and reaches past the mask on both sides, so a miss at these points comes
// from the mask and not from the image's own rect.
TEST_F(RectMask2DTest, HitsOutsideThePaddedRectDoNotReachBelow) {
  auto* raycaster = canvas->sceneObject()->AddComponent<GraphicRaycaster>();
  Image* wide = AddImage("Wide", mask->sceneObject(), {0.0f, 0.0f}, {400.0f, 20.0f});
  Canvas::ForceUpdateCanvases();
  auto hits = [&](Vector2 p) {
    std::vector<GraphicRaycastHit> out;
    raycaster->Raycast(p, out);
    return out.size();
  };
  EXPECT_EQ(hits({400.0f, 300.0f}), 1u);
  // Inside the mask's rect but in its right padding (30).
  EXPECT_EQ(hits({400.0f + 80.0f, 300.0f}), 0u);
  // Canvas x is -85, just inside the padded left edge at -90, since the left padding is only 10.
  EXPECT_EQ(hits({400.0f - 85.0f, 300.0f}), 1u);
  EXPECT_NE(wide, nullptr);
}

TEST_F(RectMask2DTest, TurnedCanvasesAreClippedOnTheCpu) {
  canvas->SetRenderMode(RenderMode::WorldSpace);
  canvas->rectTransform()->SetSizeDelta({800.0f, 600.0f});
  // Turned about two axes, the mask is no longer an axis-aligned rect in world space, so the batch
  // carries no clip rect and the mesh itself has to be cut.
  canvas->rectTransform()->SetLocalEulerAngles({0.0f, 40.0f, 10.0f});
  canvas->rectTransform()->SetLocalScale(Vector3(0.01f));
  mask->SetPadding(Vector4(0.0f));
  AddImage("Partial", mask->sceneObject(), {100.0f, 100.0f}, {100.0f, 100.0f});
  Canvas::ForceUpdateCanvases();
  const CanvasDrawList& list = canvas->drawList();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_FALSE(list.batches[0].clipped);
  // Every drawn vertex lies within the mask (-100..100) in the canvas's space.
  const Matrix4x4& toCanvas = canvas->transform()->worldToLocalMatrix();
  ASSERT_GT(list.mesh->vertexCount(), 0);
  for (const Vector3& p : list.mesh->vertices()) {
    const Vector3 local(toCanvas * Vector4(p, 1.0f));
    EXPECT_GE(local.x, 50.0f - 1e-2f);
    EXPECT_LE(local.x, 100.0f + 1e-2f);
    EXPECT_GE(local.y, 50.0f - 1e-2f);
    EXPECT_LE(local.y, 100.0f + 1e-2f);
  }
  // The quarter of the image inside: 50 x 50 units.
  const auto& tris = list.mesh->GetTriangles(0);
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vector3 a(toCanvas * Vector4(list.mesh->vertices()[tris[i]], 1.0f));
    const Vector3 b(toCanvas * Vector4(list.mesh->vertices()[tris[i + 1]], 1.0f));
    const Vector3 c(toCanvas * Vector4(list.mesh->vertices()[tris[i + 2]], 1.0f));
    // Half the cross product of two edges; the absolute value makes the winding irrelevant. The
    // sum catches missing or overlapping triangles, which the bounds check above would let
    // through.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  EXPECT_NEAR(area, 2500.0f, 1.0f);
}

}  // namespace
