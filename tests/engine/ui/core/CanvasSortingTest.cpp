// Draw order: canvases by sorting order then hierarchy order, nested
// canvases in place or (override sorting) on their own order; graphics in
// hierarchy order; switched-off canvases hide their contents.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/core/Graphic.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UITesting;

namespace {

class Box : public Cloneable<Box, Graphic> {};

class CanvasSortingTest : public UITest {
protected:
  Graphic* AddBox(const std::string& name, SceneObject* parent) {
    RectTransform* rt = MakeRect(name, parent);
    return rt->sceneObject()->AddComponent<Box>();
  }

  // The overlay graphics in the order they draw across canvases.
  static std::vector<std::string> DrawOrder() {
    std::vector<std::pair<int, std::string>> drawn;
    for (const Canvas* group : CanvasDrawer::overlayDrawOrder()) {
      for (Graphic* g : group->rootCanvas()->drawList().graphics) {
        if (g->canvas() == group || (g->canvas() != nullptr && !g->canvas()->overrideSorting() &&
                                     g->canvas()->rootCanvas() == group && group->isRootCanvas()))
          drawn.emplace_back(group->renderOrder(), g->name());
      }
    }
    std::vector<std::string> names;
    for (auto& [order, name] : drawn) names.push_back(name);
    return names;
  }
};

TEST_F(CanvasSortingTest, RootAndNestedCanvasesDrawBySortingOrderThenHierarchy) {
  Canvas* back = MakeCanvas("Back");
  back->SetSortingOrder(5);
  Canvas* front = MakeCanvas("Front");
  front->SetSortingOrder(10);
  Canvas* same = MakeCanvas("SameAsBack");
  same->SetSortingOrder(5);

  AddBox("back.1", back->sceneObject());
  Graphic* b2 = AddBox("back.2", back->sceneObject());
  AddBox("front.1", front->sceneObject());
  AddBox("same.1", same->sceneObject());

  // In place: a nested canvas without override draws with its parent.
  RectTransform* inPlace = MakeRect("InPlace", back->sceneObject());
  inPlace->sceneObject()->AddComponent<Canvas>();
  AddBox("back.inplace", inPlace->sceneObject());
  AddBox("back.3", back->sceneObject());

  // A popup inside the back canvas that sorts above everything.
  RectTransform* popupRect = MakeRect("Popup", b2->sceneObject());
  auto* popup = popupRect->sceneObject()->AddComponent<Canvas>();
  popup->SetOverrideSorting(true);
  popup->SetSortingOrder(20);
  AddBox("popup.1", popupRect->sceneObject());

  Canvas::ForceUpdateCanvases();
  const std::vector<std::string> expected = {"back.1", "back.2", "back.inplace", "back.3", "same.1",
                                             "front.1", "popup.1"};
  EXPECT_EQ(DrawOrder(), expected);
  EXPECT_EQ(popup->sortingOrder(), 20);
  EXPECT_EQ(inPlace->sceneObject()->GetComponent<Canvas>()->sortingOrder(), 5);
  EXPECT_LT(back->renderOrder(), same->renderOrder());
  EXPECT_LT(same->renderOrder(), front->renderOrder());
  EXPECT_LT(front->renderOrder(), popup->renderOrder());

  // Depths run in draw order within the root.
  const auto& graphics = back->drawList().graphics;
  for (std::size_t i = 0; i < graphics.size(); ++i) EXPECT_EQ(graphics[i]->depth(), static_cast<int>(i));

  // Dropping the override puts the popup back in place, below the others.
  popup->SetOverrideSorting(false);
  Canvas::ForceUpdateCanvases();
  const std::vector<std::string> inline_ = {"back.1", "back.2", "popup.1", "back.inplace", "back.3", "same.1",
                                            "front.1"};
  EXPECT_EQ(DrawOrder(), inline_);

  // Sibling order decides between canvases of one sorting order.
  same->sceneObject()->SetAsFirstSibling();
  Canvas::ForceUpdateCanvases();
  EXPECT_LT(same->renderOrder(), back->renderOrder());
}

TEST_F(CanvasSortingTest, DisabledCanvasesAndInactiveObjectsDrawNothing) {
  Canvas* canvas = MakeCanvas();
  Graphic* shown = AddBox("shown", canvas->sceneObject());
  RectTransform* hiddenRect = MakeRect("Hidden", canvas->sceneObject());
  auto* hiddenCanvas = hiddenRect->sceneObject()->AddComponent<Canvas>();
  Graphic* hidden = AddBox("hidden", hiddenRect->sceneObject());
  Graphic* inactive = AddBox("inactive", canvas->sceneObject());
  inactive->sceneObject()->SetActive(false);
  Graphic* disabled = AddBox("disabled", canvas->sceneObject());
  disabled->SetEnabled(false);

  hiddenCanvas->SetEnabled(false);
  Canvas::ForceUpdateCanvases();
  ASSERT_EQ(canvas->drawList().graphics.size(), 1u);
  EXPECT_EQ(canvas->drawList().graphics[0], shown);
  EXPECT_EQ(hidden->depth(), -1);

  hiddenCanvas->SetEnabled(true);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(canvas->drawList().graphics.size(), 2u);
  EXPECT_EQ(hidden->depth(), 1);
  // One material, one texture: a single batch for both.
  EXPECT_EQ(canvas->drawList().batches.size(), 1u);
  EXPECT_EQ(canvas->drawList().batches[0].graphicCount, 2);
}

}  // namespace
