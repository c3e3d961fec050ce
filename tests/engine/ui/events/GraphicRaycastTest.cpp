#include <gtest/gtest.h>

#include "engine/ui/controls/Button.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectMask2D.h"
#include "tests/engine/ui/events/EventTestSupport.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class GraphicRaycastTest : public UITesting::EventTest {
protected:
  Button* MakeButton(const std::string& name, SceneObject* parent, Rect r, int* clicks) {
    Image* image = MakeImage(name, parent, r);
    auto* button = image->sceneObject()->AddComponent<Button>();
    button->onClick().Add([clicks] { ++*clicks; });
    return button;
  }

  SceneObject* Hit(float x, float y) {
    PointerEventData data(eventSystem);
    data.position = Vector2(x, y);
    std::vector<RaycastResult> results;
    eventSystem->RaycastAll(data, results);
    return results.empty() ? nullptr : results.front().gameObject.get();
  }
};

TEST_F(GraphicRaycastTest, ClicksReachTheTopmostGraphicUnlessItLetsThemThrough) {
  Canvas* canvas = MakeCanvas();
  int back = 0, front = 0;
  Button* backButton = MakeButton("Back", canvas->sceneObject(), Rect(50, 50, 200, 100), &back);
  Button* frontButton = MakeButton("Front", canvas->sceneObject(), Rect(150, 80, 100, 100), &front);
  Frame();  // drawn once, so the graphics can be hit

  Click({200, 100});  // the overlap: the later sibling draws on top
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  Click({60, 60});
  EXPECT_EQ(back, 1);

  frontButton->targetGraphic()->SetRaycastTarget(false);
  Click({200, 100});
  EXPECT_EQ(back, 2);
  frontButton->targetGraphic()->SetRaycastTarget(true);

  // A non-interactable button still takes the hit: nothing clicks.
  frontButton->SetInteractable(false);
  Click({200, 100});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 2);
  frontButton->SetInteractable(true);

  // Reordering the siblings puts the back one on top.
  backButton->sceneObject()->SetAsLastSibling();
  Frame();
  Click({200, 100});
  EXPECT_EQ(back, 3);
  EXPECT_EQ(front, 1);
}

TEST_F(GraphicRaycastTest, ACanvasGroupThatBlocksNoRaycastsLetsHitsThrough) {
  Canvas* canvas = MakeCanvas();
  int back = 0, front = 0;
  MakeButton("Back", canvas->sceneObject(), Rect(0, 0, 400, 300), &back);
  SceneObject* panel = SceneObject::Create("Panel", canvas->sceneObject());
  auto* panelRect = panel->AddComponent<RectTransform>();
  panelRect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
  panelRect->SetSizeDelta(Vector2(0.0f));
  auto* group = panel->AddComponent<CanvasGroup>();
  MakeButton("Front", panel, Rect(100, 100, 100, 100), &front);
  Frame();

  EXPECT_EQ(Hit(150, 150)->name(), "Front");
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(Hit(150, 150)->name(), "Back");
  Click({150, 150});
  EXPECT_EQ(back, 1);
  EXPECT_EQ(front, 0);

  // An interactable-off group keeps the hit but disables the button.
  group->SetBlocksRaycasts(true);
  group->SetInteractable(false);
  Click({150, 150});
  EXPECT_EQ(front, 0);
  EXPECT_EQ(back, 1);
}

TEST_F(GraphicRaycastTest, CanvasesSortByOrderAndMasksClipHits) {
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* high = MakeCanvas("High", 5);
  MakeImage("OnHigh", high->sceneObject(), Rect(0, 0, 100, 100));
  MakeImage("OnLow", low->sceneObject(), Rect(0, 0, 200, 200));  // made later, lower order
  SceneObject* maskObject = MakeImage("Mask", low->sceneObject(), Rect(250, 0, 50, 50))->sceneObject();
  maskObject->AddComponent<RectMask2D>();
  MakeImage("Masked", maskObject, Rect(0, 0, 100, 100));  // spills out of the mask
  Frame();

  EXPECT_EQ(Hit(50, 50)->name(), "OnHigh");
  EXPECT_EQ(Hit(150, 150)->name(), "OnLow");
  EXPECT_EQ(Hit(260, 10)->name(), "Masked");
  EXPECT_EQ(Hit(320, 10), nullptr);  // the masked part of it
  high->SetEnabled(false);
  Frame();
  EXPECT_EQ(Hit(50, 50)->name(), "OnLow");

  high->SetEnabled(true);
  high->sceneObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  Frame();
  EXPECT_EQ(Hit(50, 50)->name(), "OnLow");  // drawn but not hit-tested
}

// A graphic scaled to nothing draws nothing and takes no click, wherever
// the pointer is (its inverse maps every point onto its centre).
TEST_F(GraphicRaycastTest, AGraphicScaledToNothingTakesNoClick) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  Button* button = MakeButton("Shrunk", canvas->sceneObject(), Rect(100, 100, 80, 80), &clicks);
  Frame();
  EXPECT_NE(Hit(140, 140), nullptr);
  for (const Vector3 scale : {Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 1.0f), Vector3(0.0f, 1.0f, 1.0f)}) {
    button->transform()->SetLocalScale(scale);
    Frame();
    for (const Vector2 at : {Vector2(140, 140), Vector2(10, 10), Vector2(390, 290)})
      EXPECT_EQ(Hit(at.x, at.y), nullptr) << at.x << ", " << at.y;
    Click({140, 140});
  }
  EXPECT_EQ(clicks, 0);
  button->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
  Frame();
  Click({140, 140});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
