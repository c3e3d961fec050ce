// The UI model views on the headless render studios: the studio follows
// the element's pivot through the root canvas's camera each late frame,
// renders only while the element is enabled, loads what it is given and is
// destroyed once; the token view's photograph is 16:9 at the element's
// height and arrives in the next frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/content/VeskoDataStore.h"
#include "support/TestSupport.h"
#include "tests/engine/ui/core/UITestSupport.h"
#include "ui/renderstudio/HeadlessRenderStudios.h"
#include "ui/widgets/UISuspectModelView.h"
#include "ui/widgets/UITokenModelView.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Vesko::UI;

namespace {

// Checks the suspect and token model views by reading what their headless studios record. A test
// adds a view to the shared element, which hands it a template; Init then creates the view's own
// studio, and the Studio() helpers fetch that instance for inspection. Step() runs a frame, in
// which an enabled view reports its position and a requested photograph arrives. CleanUp ends the
// studio's life but leaves the template alone.
class UIModelViewTest : public UITesting::UITest {
protected:
  void SetUp() override {
    UITest::SetUp();
    // A fixed screen size makes the viewport fractions below exact: 200 of 800 pixels is 0.25
    // across, 150 of 600 is 0.25 up or down.
    Screen::SetHeadlessSize(800, 600);
    canvas = UITesting::MakeCanvas();
    element = UITesting::MakeRect("Portrait", canvas->rectTransform());
    element->SetSizeDelta({160.0f, 90.0f});
    suspectTemplate = SceneObject::Create("SuspectStudio")->AddComponent<HeadlessRenderStudioSuspectView>();
    tokenTemplate = SceneObject::Create("TokenStudio")->AddComponent<HeadlessRenderStudioTokenView>();
  }

  UISuspectModelView* SuspectView() {
    auto* view = element->sceneObject()->AddComponent<UISuspectModelView>();
    view->SetStudioTemplate(suspectTemplate);
    return view;
  }
  UITokenModelView* TokenView() {
    auto* view = element->sceneObject()->AddComponent<UITokenModelView>();
    view->SetStudioTemplate(tokenTemplate);
    return view;
  }
  // Gives null when the view has no studio or one of another type, so the tests assert on the
  // result before they read from it.
  static HeadlessRenderStudioSuspectView* Studio(const UISuspectModelView* view) {
    return dynamic_cast<HeadlessRenderStudioSuspectView*>(view->renderStudioInstance());
  }
  static HeadlessRenderStudioTokenView* Studio(const UITokenModelView* view) {
    return dynamic_cast<HeadlessRenderStudioTokenView*>(view->renderStudioInstance());
  }
  // x and y are fractions of the screen, while z is a distance from the camera and is therefore
  // compared more loosely.
  static void ExpectPoint(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-2f);
  }

  Vesko::DataStore::VeskoDataStore dataStore;
  Canvas* canvas = nullptr;
  RectTransform* element = nullptr;
  HeadlessRenderStudioSuspectView* suspectTemplate = nullptr;
  HeadlessRenderStudioTokenView* tokenTemplate = nullptr;
};

TEST_F(UIModelViewTest, StudioFollowsThePivotThroughTheRootCanvasCameraInTheSameLateFrame) {
  auto* cameraObject = SceneObject::Create("UI Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  // A nested canvas between: the root's camera still counts.
  RectTransform* group = UITesting::MakeStretched("Group", canvas->sceneObject());
  // This canvas gets no camera of its own, so a view that asked its nearest canvas instead of the
  // root would not find the one set above.
  group->sceneObject()->AddComponent<Canvas>();
  element->SetParent(group, false);
  auto* view = SuspectView();
  view->Init();
  Canvas::ForceUpdateCanvases();  // places the canvas before the camera
  Step();
  HeadlessRenderStudioSuspectView* studio = Studio(view);
  ASSERT_NE(studio, nullptr);
  ExpectPoint(studio->record().viewportPoint, {0.5f, 0.5f, canvas->planeDistance()});

  // A quarter of the screen right and down, seen in the same frame's late update.
  element->SetAnchoredPosition({200.0f, -150.0f});
  const int before = studio->record().positionUpdates;
  Step();
  EXPECT_EQ(studio->record().positionUpdates, before + 1);
  // From the centre, 0.5 + 200/800 = 0.75 and 0.5 - 150/600 = 0.25; negative y moves down.
  ExpectPoint(studio->record().viewportPoint, {0.75f, 0.25f, canvas->planeDistance()});

  // An overlay canvas has no camera: screen pixels over the screen's size.
  canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  Step();
  Step();
  // The element has not moved: its pivot is at pixel (600, 150), which gives the same fractions,
  // but without a camera the depth is 0.
  ExpectPoint(studio->record().viewportPoint, {0.75f, 0.25f, 0.0f});
}

TEST_F(UIModelViewTest, SuspectStudioRendersOnlyWhileTheElementIsEnabled) {
  // Switched off before the view is added, so Init runs on an inactive element. It must create the
  // studio there without starting to render or placing the model.
  element->sceneObject()->SetActive(false);
  auto* view = SuspectView();
  view->Init();
  HeadlessRenderStudioSuspectView* studio = Studio(view);
  ASSERT_NE(studio, nullptr);
  EXPECT_EQ(studio->initCount(), 1);
  EXPECT_FALSE(studio->record().rendering);
  EXPECT_EQ(studio->record().positionUpdates, 0);

  element->sceneObject()->SetActive(true);
  EXPECT_TRUE(studio->record().rendering);
  EXPECT_EQ(studio->record().positionUpdates, 1) << "enabling moves the model at once";
  // Disables the component only, with its object still active; that has to stop the rendering as
  // well.
  view->SetEnabled(false);
  EXPECT_FALSE(studio->record().rendering);
  view->SetEnabled(true);
  EXPECT_TRUE(studio->record().rendering);
}

TEST_F(UIModelViewTest, SuspectViewPassesItsModelElementsAndOrderAndCleansUpOnce) {
  SceneObject* header = SceneObject::Create("Header", element->sceneObject());
  SceneObject* info = SceneObject::Create("PlayerInfo", element->sceneObject());
  SceneObject* warning = SceneObject::Create("Warning", element->sceneObject());
  auto* view = SuspectView();
  view->SetElements(header, info, warning);
  view->Init();
  view->Init();
  HeadlessRenderStudioSuspectView* studio = Studio(view);
  ASSERT_NE(studio, nullptr);
  EXPECT_EQ(studio->initCount(), 1) << "a second Init keeps the studio";

  view->SetSuspect(dataStore, "suspect_blue");
  EXPECT_EQ(studio->suspectId(), "suspect_blue");
  // No Step has run yet, so this update comes from SetSuspect itself: loading a model places it at
  // once, and so does SetEmpty below. Init added none.
  EXPECT_EQ(studio->record().positionUpdates, 1);
  view->SetEmpty();
  EXPECT_FALSE(studio->suspectId());
  EXPECT_EQ(studio->record().positionUpdates, 2);
  view->SetStudioRenderOrder(Vesko::ERenderOrder::RenderBefore);
  EXPECT_EQ(studio->renderOrder(), Vesko::ERenderOrder::RenderBefore);

  view->SetElementsVisibility(false);
  EXPECT_FALSE(header->activeSelf() || info->activeSelf() || warning->activeSelf());
  view->SetElementsVisibility(true);
  EXPECT_TRUE(header->activeSelf() && info->activeSelf() && warning->activeSelf());

  // Taken before CleanUp, which clears the view's pointer. The Ref turns false once the studio is
  // destroyed, which is checked after a Step.
  const Ref<RenderStudioSuspectView> instance(view->renderStudioInstance());
  view->CleanUp();
  // Repeating the cleanup must do nothing, as the studio has already been given up.
  view->CleanUp();
  EXPECT_EQ(view->renderStudioInstance(), nullptr);
  Step();
  EXPECT_FALSE(instance) << "the studio is destroyed";
  EXPECT_TRUE(Ref<HeadlessRenderStudioSuspectView>(suspectTemplate)) << "the template stays";
  view->SetSuspect(dataStore, "suspect_red");  // no studio: a warning, nothing else
}

TEST_F(UIModelViewTest, ViewsWithoutATemplateOrBeforeInitLogAndDoNothing) {
  auto* view = element->sceneObject()->AddComponent<UISuspectModelView>();
  Testing::LogCapture log;
  view->SetSuspect(dataStore, "suspect_blue");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetSuspect before Init"));
  view->Init();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no render studio template"));
  EXPECT_EQ(view->renderStudioInstance(), nullptr);
  // A late update with no studio must pass without touching the null instance.
  Step();
}

TEST_F(UIModelViewTest, TokenPhotographIsSixteenByNineAtTheElementHeightAndArrivesNextFrame) {
  auto* view = TokenView();
  view->Init();
  HeadlessRenderStudioTokenView* studio = Studio(view);
  ASSERT_NE(studio, nullptr);
  std::vector<TextureRef> pictures;
  view->OnTextureReady().Add([&](TextureRef t) { pictures.push_back(t); });

  view->UseTextureMode(true);
  // The width comes from the height: 90 * 16 / 9 = 160. The element is 16:9 already, so only the
  // 100 x 45 case below can tell this from copying the element's size.
  EXPECT_EQ(studio->lastPhotographSize(), Vector2(160.0f, 90.0f));
  EXPECT_TRUE(studio->record().excludedFromStack);
  EXPECT_TRUE(pictures.empty());
  Step();
  ASSERT_EQ(pictures.size(), 1u);
  // The headless studio delivers a 1 x 1 picture whatever size was requested, so the requested
  // size is read from the studio instead.
  EXPECT_EQ(pictures[0].width(), 1);
  EXPECT_EQ(pictures[0].height(), 1);

  // Back to the live model: no picture asked for.
  view->UseTextureMode(false);
  EXPECT_FALSE(studio->record().excludedFromStack);
  EXPECT_EQ(studio->pendingPhotographs(), 0);

  element->SetSizeDelta({100.0f, 45.0f});
  view->GetTokenTexture();
  // 45 * 16 / 9 = 80, not the element's width of 100.
  EXPECT_EQ(studio->lastPhotographSize(), Vector2(80.0f, 45.0f));
  Step();
  // The picture requested directly, outside texture mode, arrives through the same event.
  EXPECT_EQ(pictures.size(), 2u);
}

TEST_F(UIModelViewTest, TokenViewRendersWhileEnabledAndPassesModelAndHighlight) {
  element->sceneObject()->SetActive(false);
  auto* view = TokenView();
  view->Init();
  HeadlessRenderStudioTokenView* studio = Studio(view);
  ASSERT_NE(studio, nullptr);
  EXPECT_FALSE(studio->record().rendering);
  element->sceneObject()->SetActive(true);
  EXPECT_TRUE(studio->record().rendering);
  // Unlike the suspect view, which places its model on enabling, the token view waits for the next
  // frame's update.
  EXPECT_EQ(studio->record().positionUpdates, 0) << "enabling alone does not move the token";
  Step();
  EXPECT_EQ(studio->record().positionUpdates, 1);

  view->SetToken(dataStore, "token_hat");
  view->ToggleTokenHighlight(true);
  EXPECT_EQ(studio->tokenId(), "token_hat");
  EXPECT_TRUE(studio->highlighted());
  view->SetEnabled(false);
  EXPECT_FALSE(studio->record().rendering);

  view->CleanUp();
  view->CleanUp();
  Step();
  EXPECT_EQ(view->renderStudioInstance(), nullptr);
}

}  // namespace
