// The score sheet's buttons take the pointer: the sheet draws on a canvas of
// its own, whose graphics only its own raycaster answers for.

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "tests/engine/ui/events/EventTestSupport.h"
#include "tests/views/match/score/PlayerScoreFixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;

// Finds out which object a pointer would hit at the middle of each button on the score sheet.
// SetUp gives the screen a fixed size and makes the outer canvas, and the test builds a sheet
// under it, leaves one button active at a time and raycasts through the event system. The helpers
// turn a button into a point, the point into the front hit, and the hit into a yes or no. The
// sheet is local to the test body, so it is destroyed before TearDown destroys the canvas it hangs
// from.
class PlayerScoreClickTest : public UITesting::EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    Engine::Screen::SetHeadlessSize(1920, 1080);
    canvasObject = MakeCanvas("IngameCanvas")->sceneObject();
    canvasObject->AddComponent<Engine::UI::RectTransform>();
  }
  void TearDown() override {
    Engine::DestroyImmediate(canvasObject);
    Engine::Screen::ResetForTests();
    EventTest::TearDown();
  }

  // Takes the first raycast result as what the pointer finds, or null when nothing answers at that
  // point.
  SceneObject* Hit(Vector2 at) {
    Engine::UI::PointerEventData data(eventSystem);
    data.position = at;
    std::vector<Engine::UI::RaycastResult> results;
    eventSystem->RaycastAll(data, results);
    return results.empty() ? nullptr : results.front().gameObject.get();
  }

  // Corners 0 and 2 are diagonal, so their average is the middle of the rectangle whatever its
  // pivot.
  static Vector2 Centre(const SceneObject* object) {
    Engine::Vector3 corners[4];
    object->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
  }

  // Climbs from the object through its parents and counts the root itself, so a hit on a button's
  // child graphic passes; a null object gives false.
  static bool Under(const SceneObject* object, const SceneObject* root) {
    for (const Engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
      if (t->sceneObject() == root) return true;
    return false;
  }

  SceneObject* canvasObject = nullptr;
};

TEST_F(PlayerScoreClickTest, EachOfItsButtonsTakesAPointerOverIt) {
  ScoreTesting::ScoreSheet sheet(canvasObject);
  ASSERT_NE(sheet.root->GetComponent<Engine::UI::Canvas>(), nullptr);
  sheet.root->SetActive(true);
  for (Vesko::UI::VeskoButton* shown : {sheet.exit, sheet.next, sheet.back}) {
    ASSERT_NE(shown, nullptr);
    // The quit and the confirm share a place; one shows at a time.
    for (Vesko::UI::VeskoButton* button : {sheet.exit, sheet.next, sheet.back})
      button->sceneObject()->SetActive(button == shown);
    Frame();
    SceneObject* hit = Hit(Centre(shown->sceneObject()));
    EXPECT_TRUE(Under(hit, shown->sceneObject()))
        << shown->sceneObject()->name() << " is not what the pointer finds: " << (hit ? hit->name() : "nothing");
  }
}

}  // namespace
