// Stencil masks: the mask's graphic writes itself into the stencil before
// what it masks and takes itself out after, nested masks test their own
// level, what is not maskable ignores them, a hidden mask graphic draws no
// colour, and hits outside the mask's rect stop there. Rect masks carry
// their softness to the shader. The pictures are compared in the UI golden
// scenes; these tests read the draw list, so they run without GL.

#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/render/Material.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/Mask.h"
#include "engine/ui/core/RectMask2D.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UITesting;

namespace {

class MaskTest : public UITest {
protected:
  void SetUp() override {
    UITest::SetUp();
    Screen::SetHeadlessSize(400, 300);
    canvas = MakeCanvas();
  }

  Image* AddImage(const char* name, SceneObject* parent, Vector2 position, Vector2 size, Color color) {
    RectTransform* rt = MakeRect(name, parent);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    Image* image = rt->sceneObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }

  // The batch that draws the graphic's vertices with that stencil op, in
  // draw order; null when there is none.
  const UIBatch* BatchAt(std::size_t index) const {
    const auto& batches = canvas->drawList().batches;
    return index < batches.size() ? &batches[index] : nullptr;
  }

  Canvas* canvas = nullptr;
};

StencilState Stencil(int level, CompareFunction compare, StencilOp op, int writeMask = 0xFF) {
  return StencilState{true, level, compare, op, 0xFF, writeMask};
}

TEST_F(MaskTest, TheMaskWritesItselfBeforeWhatItMasksAndTakesItselfOutAfter) {
  Image* window = AddImage("Window", canvas->sceneObject(), {0, 0}, {100, 100}, Color::red());
  auto* mask = window->sceneObject()->AddComponent<Mask>();
  Image* inside = AddImage("Inside", window->sceneObject(), {0, 0}, {200, 200}, Color::green());
  Image* inner = AddImage("InnerWindow", window->sceneObject(), {10, 0}, {40, 40}, Color::blue());
  inner->sceneObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  Image* deep = AddImage("Deep", inner->sceneObject(), {0, 0}, {80, 80}, Color::white());
  Image* free = AddImage("Free", window->sceneObject(), {0, 0}, {20, 20}, Color::black());
  free->SetMaskable(false);
  Image* after = AddImage("After", canvas->sceneObject(), {0, 0}, {20, 20}, Color::white());
  Canvas::ForceUpdateCanvases();

  struct Expected {
    StencilState stencil;
    bool colorWrite;
    bool alphaClip;
  };
  const StencilState off;
  const std::vector<Expected> expected = {
      {Stencil(0, CompareFunction::Equal, StencilOp::IncrementSaturate), true, true},   // the window
      {Stencil(1, CompareFunction::Equal, StencilOp::Keep, 0), true, false},            // inside it
      {Stencil(1, CompareFunction::Equal, StencilOp::IncrementSaturate), false, true},  // the hidden inner mask
      {Stencil(2, CompareFunction::Equal, StencilOp::Keep, 0), true, false},            // inside both
      {Stencil(2, CompareFunction::Equal, StencilOp::DecrementSaturate), false, true},  // the inner mask out
      {off, true, false},                                                               // not maskable
      {Stencil(1, CompareFunction::Equal, StencilOp::DecrementSaturate), false, true},  // the window out
      {off, true, false},                                                               // after the mask
  };
  ASSERT_EQ(canvas->drawList().batches.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const UIBatch& b = *BatchAt(i);
    EXPECT_EQ(b.stencil, expected[i].stencil);
    EXPECT_EQ(b.colorWrite, expected[i].colorWrite);
    EXPECT_EQ(b.alphaClip, expected[i].alphaClip);
    // The drawn copy carries the state to the device.
    EXPECT_EQ(b.material->stencil(), expected[i].stencil);
    EXPECT_EQ(b.material->colorWrite(), expected[i].colorWrite);
    EXPECT_EQ(b.material->GetFloat("_UIAlphaClip"), expected[i].alphaClip ? 1.0f : 0.0f);
  }
  // Each graphic is placed once: the passes that take a mask out add no
  // drawn graphic.
  EXPECT_EQ(canvas->drawList().graphics.size(), 6u);
  EXPECT_EQ(window->depth(), 0);
  EXPECT_EQ(after->depth(), 5);
  (void)inside;
  (void)deep;

  // Switched off, the mask leaves the graphics below it alone: the window
  // and what was inside it draw together, and the inner mask is the
  // outermost one.
  mask->SetEnabled(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(BatchAt(0)->stencil, off);
  EXPECT_EQ(BatchAt(0)->graphicCount, 2);
  EXPECT_EQ(BatchAt(1)->stencil, Stencil(0, CompareFunction::Equal, StencilOp::IncrementSaturate));
}

TEST_F(MaskTest, ANestedCanvasThatSortsOnItsOwnIgnoresTheMask) {
  Image* window = AddImage("Window", canvas->sceneObject(), {0, 0}, {100, 100}, Color::red());
  window->sceneObject()->AddComponent<Mask>();
  Image* popup = AddImage("Popup", window->sceneObject(), {0, 0}, {50, 50}, Color::green());
  auto* nested = popup->sceneObject()->AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(5);
  Canvas::ForceUpdateCanvases();
  for (const UIBatch& b : canvas->drawList().batches) {
    if (b.canvas == nested) EXPECT_FALSE(b.stencil.enabled);
  }
}

TEST_F(MaskTest, HitsOutsideTheMasksRectStopThere) {
  canvas->sceneObject()->AddComponent<GraphicRaycaster>();
  Image* window = AddImage("Window", canvas->sceneObject(), {0, 0}, {100, 100}, Color::red());
  auto* mask = window->sceneObject()->AddComponent<Mask>();
  Image* big = AddImage("Big", window->sceneObject(), {0, 0}, {300, 200}, Color::green());
  Canvas::ForceUpdateCanvases();
  // The screen is 400 x 300; the window covers 150..250 by 100..200.
  EXPECT_TRUE(big->Raycast(Vector2(200, 150), nullptr));
  EXPECT_FALSE(big->Raycast(Vector2(300, 150), nullptr));
  mask->SetEnabled(false);
  EXPECT_TRUE(big->Raycast(Vector2(300, 150), nullptr));
}

TEST_F(MaskTest, RectMaskSoftnessReachesTheShaderInWorldUnits) {
  RectTransform* clipRect = MakeRect("Clip", canvas->rectTransform());
  clipRect->SetSizeDelta({100, 100});
  auto* clip = clipRect->sceneObject()->AddComponent<RectMask2D>();
  clip->SetSoftness(Vector2Int(10, 4));
  AddImage("Soft", clipRect->sceneObject(), {0, 0}, {60, 60}, Color::white());
  RectTransform* hardRect = MakeRect("Hard", clipRect);
  hardRect->SetSizeDelta({80, 80});
  hardRect->sceneObject()->AddComponent<RectMask2D>();
  AddImage("Sharp", hardRect->sceneObject(), {0, 0}, {60, 60}, Color::white());
  canvas->SetScaleFactor(2.0f);
  Canvas::ForceUpdateCanvases();
  ASSERT_EQ(canvas->drawList().batches.size(), 2u) << "different softness, different batches";
  EXPECT_EQ(BatchAt(0)->clipSoftness, Vector2(10, 4));
  EXPECT_EQ(BatchAt(0)->material->GetVector("_ClipSoftness"), Vector4(20, 8, 0, 0));
  EXPECT_EQ(BatchAt(1)->clipSoftness, Vector2(0, 0)) << "the nearest mask's softness counts";
}

}  // namespace
