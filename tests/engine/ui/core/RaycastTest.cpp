// Screen points against rects (overlay and through cameras), and hits on
// graphics: depth order, raycast targets, padding, canvas groups.

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "UITestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectTransformUtility.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UITesting;

namespace {

// Checks how screen points map to rects and which graphics a raycast returns, in what order. Box
// adds nothing to Graphic, so hits on it show the base class's own behaviour. The fixture fixes
// the screen size, and each test builds its own rects or canvas. Tests that raycast first run
// Canvas::ForceUpdateCanvases to lay out and order the graphics, then compare the hit list with
// the boxes expected at that pixel.
class Box : public Cloneable<Box, Graphic> {};

class RaycastTest : public UITest {
protected:
  void SetUp() override {
    UITest::SetUp();
    // Expected pixels below depend on this size: a box at offset zero in a root canvas has its
    // centre at (400, 300).
    Screen::SetHeadlessSize(800, 600);
  }

  Box* AddBox(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
    RectTransform* rt = MakeRect(name, parent);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt->sceneObject()->AddComponent<Box>();
  }

  // Keeps the raycaster's order and drops the other hit details, so comparing the result with a
  // vector checks order as well as membership.
  static std::vector<Graphic*> Hits(const GraphicRaycaster& raycaster, Vector2 point) {
    std::vector<GraphicRaycastHit> hits;
    raycaster.Raycast(point, hits);
    std::vector<Graphic*> graphics;
    for (const auto& h : hits) graphics.push_back(h.graphic);
    return graphics;
  }

  Camera* MakeCamera(Vector3 position) {
    SceneObject* o = SceneObject::Create("Camera");
    o->transform()->SetPosition(position);
    auto* cam = o->AddComponent<Camera>();
    cam->SetFieldOfView(60.0f);
    return cam;
  }
};

TEST_F(RaycastTest, ScreenPointsToLocalPointsWithAndWithoutACamera) {
  // Overlay: screen pixels are world units.
  RectTransform* overlay = MakeRect("Overlay");
  overlay->SetSizeDelta({200.0f, 100.0f});
  // With no parent canvas, the anchored position is the world position. The rect spans x 300..500
  // and y 250..350, so screen point (450, 310) is local (50, 10).
  overlay->SetAnchoredPosition({400.0f, 300.0f});
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(overlay, {450.0f, 310.0f}, nullptr, local));
  EXPECT_NEAR(local.x, 50.0f, 1e-3f);
  EXPECT_NEAR(local.y, 10.0f, 1e-3f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(overlay, {495.0f, 300.0f}, nullptr));
  // The third padding component trims the right side: 10 units move that edge from 500 to 490,
  // which leaves x = 495 outside.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(overlay, {495.0f, 300.0f}, nullptr,
                                                                   Vector4(0.0f, 0.0f, 10.0f, 0.0f)));

  // Through a perspective camera onto a rect turned and scaled in the world.
  Camera* cam = MakeCamera({0.0f, 0.0f, -10.0f});
  RectTransform* world = MakeRect("World");
  world->SetSizeDelta({400.0f, 400.0f});
  // At this scale the 400 unit rect is 4 world units wide, which fits in view 12 units in front of
  // the camera.
  world->SetLocalScale(Vector3(0.01f));
  world->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
  world->SetAnchoredPosition3D({1.0f, 0.5f, 2.0f});
  const Vector2 targets[] = {{0.0f, 0.0f}, {120.0f, -80.0f}, {-190.0f, 150.0f}};
  for (const Vector2& target : targets) {
    // A round trip: local to world to screen, then back through the camera. The last target lies
    // 10 units inside the left edge, so an error in handling the turn or the perspective would
    // show there.
    const Vector3 worldPoint = world->TransformPoint(Vector3(target, 0.0f));
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, worldPoint);
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(world, screen, cam, local));
    EXPECT_NEAR(local.x, target.x, 0.05f);
    EXPECT_NEAR(local.y, target.y, 0.05f);
  }
  // Behind the camera there is no point on the rect.
  world->SetAnchoredPosition3D({0.0f, 0.0f, -20.0f});
  world->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  // A marker value: the failed call must return false and also leave the output as it was.
  local = Vector2(7.0f);
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(world, {400.0f, 300.0f}, cam, local));
  EXPECT_EQ(local, Vector2(7.0f));
}

TEST_F(RaycastTest, ACameraCanvasCoversItsCameraAtThePlaneDistance) {
  Camera* cam = MakeCamera({5.0f, 1.0f, -3.0f});
  // The camera is turned as well as moved, so the corners land on the screen's corners only if the
  // canvas follows its rotation too.
  cam->transform()->SetEulerAngles({10.0f, 20.0f, 0.0f});
  Canvas* canvas = MakeCanvas();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(cam);
  canvas->SetPlaneDistance(50.0f);
  canvas->SetScaleFactor(2.0f);
  Canvas::ForceUpdateCanvases();
  const auto corners = canvas->rectTransform()->GetWorldCorners();
  const Vector3 bottomLeft = cam->WorldToScreenPoint(corners[0]);
  const Vector3 topRight = cam->WorldToScreenPoint(corners[2]);
  EXPECT_NEAR(bottomLeft.x, 0.0f, 0.05f);
  EXPECT_NEAR(bottomLeft.y, 0.0f, 0.05f);
  EXPECT_NEAR(topRight.x, 800.0f, 0.05f);
  EXPECT_NEAR(topRight.y, 600.0f, 0.05f);
  EXPECT_NEAR(bottomLeft.z, 50.0f, 0.5f);
  // The canvas measures in scaled units: 800 pixels over a scale factor of 2 gives 400.
  EXPECT_NEAR(canvas->rectTransform()->rect().width, 400.0f, 1e-3f);
  EXPECT_EQ(canvas->eventCamera(), cam);

  // A click through the camera lands on the graphic under it.
  auto* raycaster = canvas->sceneObject()->AddComponent<GraphicRaycaster>();
  Box* box = AddBox("Box", canvas->sceneObject(), {100.0f, 0.0f}, {50.0f, 50.0f});
  Canvas::ForceUpdateCanvases();
  const Vector2 onBox = RectTransformUtility::WorldToScreenPoint(cam, box->rectTransform()->position());
  // The box's offset of 100 canvas units is 200 pixels at scale factor 2, counted from the screen
  // centre at 400.
  EXPECT_NEAR(onBox.x, 400.0f + 200.0f, 0.1f);
  const auto hits = Hits(*raycaster, onBox);
  // An assertion rather than an expectation, because detail[0] is read below from a second raycast
  // at the same point.
  ASSERT_EQ(hits.size(), 1u);
  std::vector<GraphicRaycastHit> detail;
  raycaster->Raycast(onBox, detail);
  // Along the ray, which runs off-centre: further than the plane.
  const Vector3 boxCentre = box->rectTransform()->position();
  EXPECT_NEAR(glm::length(detail[0].worldPosition - boxCentre), 0.0f, 0.01f);
  // Measured from the near plane, where camera rays start.
  EXPECT_NEAR(detail[0].distance, glm::length(boxCentre - cam->transform()->position()), 0.5f);
  EXPECT_GT(detail[0].distance, 50.0f);
}

TEST_F(RaycastTest, HitsComeTopFirstAndHonourTargetsPaddingAndGroups) {
  Canvas* canvas = MakeCanvas();
  auto* raycaster = canvas->sceneObject()->AddComponent<GraphicRaycaster>();
  // Around the centre at x = 400, back spans 250..550, front 350..450 and label 390..410, so each
  // point tested below picks out a known set.
  Box* back = AddBox("Back", canvas->sceneObject(), {0.0f, 0.0f}, {300.0f, 300.0f});
  Box* front = AddBox("Front", canvas->sceneObject(), {0.0f, 0.0f}, {100.0f, 100.0f});
  Box* label = AddBox("Label", front->sceneObject(), {0.0f, 0.0f}, {20.0f, 20.0f});
  label->SetRaycastTarget(false);
  Canvas::ForceUpdateCanvases();
  const Vector2 centre(400.0f, 300.0f);

  // The label is drawn last and covers the centre too, but it is missing here because it is not a
  // raycast target.
  EXPECT_EQ(Hits(*raycaster, centre), (std::vector<Graphic*>{front, back}));
  EXPECT_EQ(Hits(*raycaster, {400.0f + 120.0f, 300.0f}), (std::vector<Graphic*>{back}));
  // Negative padding grows the hit area.
  front->SetRaycastPadding(Vector4(0.0f, 0.0f, -30.0f, 0.0f));
  // x = 470 is 20 past front's right edge at 450; padding of -30 moves that edge to 480. No canvas
  // update runs between these changes and the raycasts, so the new settings must take effect at
  // once.
  EXPECT_EQ(Hits(*raycaster, {400.0f + 70.0f, 300.0f}), (std::vector<Graphic*>{front, back}));

  // A group that lets hits through: front is skipped, back still takes them.
  auto* group = front->sceneObject()->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(Hits(*raycaster, centre), (std::vector<Graphic*>{back}));
  // Asks about the groups alone: the label has none of its own yet and inherits the one on front.
  // Its raycast target flag is still off and plays no part.
  EXPECT_FALSE(CanvasGroup::BlocksRaycasts(label->sceneObject()));
  // Below it, a group that ignores its parents blocks again.
  auto* inner = label->sceneObject()->AddComponent<CanvasGroup>();
  inner->SetIgnoreParentGroups(true);
  label->SetRaycastTarget(true);
  EXPECT_EQ(Hits(*raycaster, centre), (std::vector<Graphic*>{label, back}));

  // Interactable and alpha, nested.
  group->SetInteractable(false);
  group->SetAlpha(0.5f);
  // Alphas multiply up the parents: front gets 0.5 * 0.5 = 0.25. The label's group ignores its
  // parents, so it stays at 1 and interactable. Back is a sibling of front, so only this outer
  // group reaches it, giving 0.5.
  auto* outer = canvas->sceneObject()->AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(front->sceneObject()));
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(label->sceneObject()));
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(back->sceneObject()));
  EXPECT_FLOAT_EQ(CanvasGroup::GetInheritedAlpha(front->sceneObject()), 0.25f);
  EXPECT_FLOAT_EQ(CanvasGroup::GetInheritedAlpha(label->sceneObject()), 1.0f);
  // The static queries above answer without an update; the renderers are read after one, which
  // brings them the same values.
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(front->canvasRenderer()->GetInheritedAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(label->canvasRenderer()->GetInheritedAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(back->canvasRenderer()->GetInheritedAlpha(), 0.5f);

  // Switched off, the raycaster answers nothing.
  raycaster->SetEnabled(false);
  EXPECT_TRUE(Hits(*raycaster, centre).empty());
  // Disabling also takes the raycaster out of the shared list, so code that walks the list no
  // longer meets it.
  EXPECT_TRUE(std::find(GraphicRaycaster::allRaycasters().begin(), GraphicRaycaster::allRaycasters().end(),
                        raycaster) == GraphicRaycaster::allRaycasters().end());
}

TEST_F(RaycastTest, NestedCanvasesAnswerThroughTheirOwnRaycaster) {
  Canvas* canvas = MakeCanvas();
  auto* rootRaycaster = canvas->sceneObject()->AddComponent<GraphicRaycaster>();
  Box* under = AddBox("Under", canvas->sceneObject(), {0.0f, 0.0f}, {100.0f, 100.0f});
  RectTransform* popupRect = MakeRect("Popup", canvas->sceneObject());
  auto* popup = popupRect->sceneObject()->AddComponent<Canvas>();
  popup->SetOverrideSorting(true);
  popup->SetSortingOrder(3);
  auto* popupRaycaster = popupRect->sceneObject()->AddComponent<GraphicRaycaster>();
  Box* button = AddBox("Button", popupRect->sceneObject(), {0.0f, 0.0f}, {50.0f, 50.0f});
  Canvas::ForceUpdateCanvases();
  // The button covers this point as well and sits below the root canvas in the hierarchy, yet the
  // root's raycaster reports only graphics of its own canvas.
  EXPECT_EQ(Hits(*rootRaycaster, {400.0f, 300.0f}), (std::vector<Graphic*>{under}));
  std::vector<GraphicRaycastHit> hits;
  popupRaycaster->Raycast({400.0f, 300.0f}, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].graphic, button);
  // The popup's sorting order must appear both on the hit and on its raycaster, where it can rank
  // this canvas against others.
  EXPECT_EQ(hits[0].sortingOrder, 3);
  EXPECT_EQ(popupRaycaster->sortOrderPriority(), 3);
}

}  // namespace
