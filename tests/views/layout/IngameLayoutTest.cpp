// The in-game layout: the content's templates per aspect class, the
// containers' rules around the viri sheet's anchor, the mode anchors with
// their unmeasured fall-backs and the header moves; and the safe area's
// default margins, clamping and scale factors.

#include "views/layout/IngameLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/core/Application.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "support/TestSupport.h"
#include "tests/views/steps/BoardSceneFakes.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "views/base/IngameViewTemplates.h"
#include "views/layout/SafeArea.h"

namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Vesko::Utils::EAspectRatioPreset;
using Vesko::View::EViriSheetMode;
using Vesko::View::IngameLayout;
using Vesko::View::SafeArea;

// Four parent_path calls lead from this source file past its layout, views and tests folders to
// the project root. A file that cannot be opened gives an empty string and no error, so the caller
// has to check what it parses.
std::string ReadSource(const std::string& relative) {
  const std::filesystem::path root =
      std::filesystem::path(Testing::SourcePath(__FILE__)).parent_path().parent_path().parent_path().parent_path();
  std::ifstream in(root / relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Serves the three layout templates from their source files and gives each test a context whose
// dispatchers it can fire. MakeLayout builds the scene side; a test sets the screen size first,
// then calls Init, which picks the template.
class IngameLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    IngameLayout::RegisterTemplateComponent();
    handler = ViriSheetTesting::ServedAssets::Install();
    handler->listPath = IngameLayout::kAssetPath;
    // All three are offered together, so the layout has to pick the right one for the screen by
    // itself.
    for (const char* preset : {"Standard", "WideHD", "UltraWide"}) {
      const std::string file = std::string("content/Layout/Ingame/IngameLayout") + preset + ".template.json";
      std::string error;
      auto description = Engine::TemplateAsset::Parse(ReadSource(file), preset, error);
      // A fatal failure in SetUp keeps the test body from running, so a broken template is
      // reported here with its file and error rather than as wrong anchors later.
      ASSERT_NE(description, nullptr) << file << ": " << error;
      auto asset = Engine::TemplateAsset::Create(description, error);
      ASSERT_NE(asset, nullptr) << file << ": " << error;
      handler->list.push_back(asset);
    }
    // The context gets only the registry's address, so the registry has to stay alive as long as
    // the context is used.
    context.SetEventDispatcher(&registry);
  }
  void TearDown() override {
    // The handler, the screen size and the loop are static; without the resets they would reach
    // the next test.
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Engine::Screen::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }

  // The scene's layout: a 1000 x 500 canvas with the three containers.
  IngameLayout* MakeLayout() {
    Engine::SceneObject* root = Engine::SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>()->SetSizeDelta({1000.0f, 500.0f});
    Engine::SceneObject* object = Engine::SceneObject::Create("IngameLayout", root);
    // Inactive until the containers are wired, so that the component wakes with all three slots
    // filled and the right anchor set.
    object->SetActive(false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* layout = object->AddComponent<IngameLayout>();
    // Loops over the addresses of the three slots, so each new object can be written back into its
    // field. All are named "Container", the name that the mismatch test expects in its message.
    for (auto* slot : {&layout->m_HeaderContainer, &layout->m_LeftContainer, &layout->m_RightContainer}) {
      auto* child = Engine::SceneObject::Create("Container", object)->AddComponent<RectTransform>();
      child->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
      child->SetSizeDelta({0.0f, 0.0f});
      *slot = child;
    }
    // The starting anchor of the sheet is read from here until Init applies a mode. 0.75 is
    // neither of the values that Init sets, 0.8 and 1.0.
    layout->m_RightContainer->SetAnchors({0.75f, 0.0f}, {1.0f, 1.0f});
    object->SetActive(true);
    return layout;
  }

  std::shared_ptr<ViriSheetTesting::ServedAssets> handler;
  // Declared before the context, which holds its address: members are destroyed in reverse order,
  // so the registry outlives it.
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context{nullptr, nullptr};
};

TEST_F(IngameLayoutTest, EachAspectClassTakesItsTemplateAndTheContainersFollowTheSheetsAnchor) {
  struct Case {
    int width, height;
    EAspectRatioPreset preset;
    float headerY;
    bool standard;
  };
  // The width-to-height ratios are 1.33, 1.78 and 2.17. The header's lower edge differs between
  // the templates, so it shows which one was taken.
  const Case cases[] = {{1024, 768, EAspectRatioPreset::Standard, 0.88f, true},
                        {1920, 1080, EAspectRatioPreset::WideHD, 0.86f, false},
                        {2340, 1080, EAspectRatioPreset::UltraWide, 0.84f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // The size has to be set before Init, which chooses the preset from it.
    Engine::Screen::SetHeadlessSize(c.width, c.height);
    IngameLayout* layout = MakeLayout();
    EXPECT_FLOAT_EQ(layout->GetViriSheetContainerAnchor(), 0.75f);  // from the scene's right container
    layout->Init(context);
    EXPECT_EQ(layout->GetAspectRatioPreset(), c.preset);
    // The handler records requests across all cases, so the last entry is the one this Init made.
    EXPECT_EQ(handler->asked.back(), "Layout/Ingame layout ingame");
    EXPECT_FLOAT_EQ(layout->DefaultYAnchor(), c.headerY);
    EXPECT_FLOAT_EQ(layout->HeaderYAnchor(), c.headerY);
    EXPECT_FLOAT_EQ(layout->LeftTopOffset(), 20.0f);
    // The first mode is applied at once: Overview on 4:3 screens, else Hide.
    const float first = c.standard ? 0.8f : 1.0f;
    // Init has replaced the scene's 0.75 by the first mode's anchor.
    EXPECT_FLOAT_EQ(layout->GetViriSheetContainerAnchor(), first);

    // 0.7 is none of the anchors seen so far, so the edges below must come from this call.
    layout->SetViriSheetAnchor(0.7f);
    const RectTransform* header = layout->HeaderContainer();
    const RectTransform* left = layout->LeftContainer();
    const RectTransform* right = layout->RightContainer();
    // On 4:3 the header spans the full width and the right column ends below it. On wider screens
    // the right column takes the full height and the header ends at the sheet's anchor.
    EXPECT_FLOAT_EQ(header->anchorMax().x, c.standard ? 1.0f : 0.7f);
    EXPECT_FLOAT_EQ(header->anchorMin().y, c.headerY);
    EXPECT_FLOAT_EQ(header->offsetMin().y, 20.0f);                      // bottom: half the horizontal spacing
    EXPECT_FLOAT_EQ(header->offsetMax().x, c.standard ? 0.0f : -40.0f);  // right: the vertical spacing
    // The left column's upper right corner is where the sheet's anchor meets the header's lower
    // edge, so it follows both.
    EXPECT_EQ(left->anchorMax(), Vector2(0.7f, c.headerY));
    EXPECT_FLOAT_EQ(left->offsetMax().y, -20.0f);
    EXPECT_FLOAT_EQ(left->offsetMax().x, -40.0f);
    EXPECT_FLOAT_EQ(right->anchorMin().x, 0.7f);
    EXPECT_FLOAT_EQ(right->anchorMax().y, c.standard ? c.headerY : 1.0f);
    EXPECT_FLOAT_EQ(right->offsetMax().y, c.standard ? -20.0f : 0.0f);
    // The registry and the context go on to serve the next case, so this layout is detached before
    // its objects are destroyed.
    layout->Cleanup();
    // The parent is the canvas made in MakeLayout, so the containers go with it.
    Engine::Object::DestroyImmediate(layout->sceneObject()->transform()->parent()->sceneObject());
  }
}

// The game's path: the templates come from the built "layout" bundle, whose
// component the start-up registration names.
TEST_F(IngameLayoutTest, TheBuiltLayoutBundleServesEveryAspectClass) {
  // Drops the fixture's handler first, so the templates can no longer come from the source files.
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
  Qzt::ResourceSystem::ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
      "pc", std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(Engine::Application::StreamingAssetsPath())));
  // With the registry emptied, the cases rest on what the start-up registration below provides and
  // not on what the fixture registered.
  Engine::TemplateRegistry::ResetForTests();  // the source files' templates of the fixture
  Vesko::View::IngameViewTemplates::Register();
  Testing::LogCapture log;
  // Two of the sizes are 16:9 and must share a preset: the class follows the ratio and not the
  // number of pixels.
  const struct {
    int width, height;
    EAspectRatioPreset preset;
    float headerY;
  } cases[] = {{1024, 768, EAspectRatioPreset::Standard, 0.88f},
               {1920, 1080, EAspectRatioPreset::WideHD, 0.86f},
               {3840, 2160, EAspectRatioPreset::WideHD, 0.86f},
               {2340, 1080, EAspectRatioPreset::UltraWide, 0.84f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Engine::Screen::SetHeadlessSize(c.width, c.height);
    IngameLayout* layout = MakeLayout();
    layout->Init(context);
    EXPECT_EQ(layout->GetAspectRatioPreset(), c.preset);
    EXPECT_FLOAT_EQ(layout->DefaultYAnchor(), c.headerY);
    layout->Cleanup();
    Engine::Object::DestroyImmediate(layout->sceneObject()->transform()->parent()->sceneObject());
  }
  // A template may load and still complain, so any line above Info, a warning included, fails the
  // test.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.level, Engine::LogLevel::Info) << line.text;
}

// By its ratio this screen would get Standard with a header at 0.88; the companion app turns that
// into WideHD with 0.86.
TEST_F(IngameLayoutTest, ACompanionOnA4By3ScreenLoadsTheWideTemplate) {
  Engine::Screen::SetHeadlessSize(1024, 768);
  BoardSceneFakes::FakeGameView companion;
  companion.appType = Vesko::Host::EAppType::CompanionApp;
  // Set before Init, since the app type takes part in the choice of preset.
  context.SetGameView(&companion);
  IngameLayout* layout = MakeLayout();
  layout->Init(context);
  EXPECT_EQ(layout->GetAspectRatioPreset(), EAspectRatioPreset::WideHD);
  EXPECT_FLOAT_EQ(layout->DefaultYAnchor(), 0.86f);
  // The companion's call to action lifts the header to the top and back.
  auto up = registry.ViewFeedbackDispatchers.ChangeCompanionCallToActionVisibilityState.Dispatch(true);
  Vesko::Feedback::FeedbackController queue;
  // Dispatch hands back a feedback that moves the header when a queue runs it. In skip mode one
  // OnUpdate is enough to reach the end value, so no frames have to be stepped.
  queue.SetSkipMode(true);
  queue.Add(up);
  queue.OnUpdate();
  EXPECT_FLOAT_EQ(layout->HeaderYAnchor(), 1.0f);
  queue.Add(registry.ViewFeedbackDispatchers.ChangeCompanionCallToActionVisibilityState.Dispatch(false));
  queue.OnUpdate();
  // Returns to the template's own height, not to a fixed one.
  EXPECT_FLOAT_EQ(layout->HeaderYAnchor(), 0.86f);
  layout->Cleanup();
}

// Takes the anchors first from their defaults, then from measured widths, and last through the
// layout's own queue.
TEST_F(IngameLayoutTest, ModeAnchorsFallBackWhileUnmeasured) {
  Engine::Screen::SetHeadlessSize(1920, 1080);
  IngameLayout* layout = MakeLayout();
  layout->Init(context);
  const struct {
    EViriSheetMode mode;
    float anchor;
  } unmeasured[] = {{EViriSheetMode::Edit, 0.6f}, {EViriSheetMode::Overview, 0.8f}, {EViriSheetMode::Compare, 0.8f},
                    {EViriSheetMode::Hide, 1.0f}};
  for (const auto& c : unmeasured) {
    // With true as the second argument the anchor is set at once, and null is returned as there is
    // nothing left to play.
    EXPECT_EQ(layout->ConstructViriSheetChangeModeFeedback(c.mode, true), nullptr);
    EXPECT_FLOAT_EQ(layout->GetViriSheetContainerAnchor(), c.anchor) << static_cast<int>(c.mode);
  }
  // Measured on the 1000-wide canvas: 1 - width / 1000.
  layout->AdjustViriSheetEditAnchor(300.0f);
  // The widths of 300 and 150 give 1 - 0.3 = 0.7 for Edit and 1 - 0.15 = 0.85 for Overview, in
  // place of the defaults 0.6 and 0.8.
  layout->AdjustViriSheetOverviewAnchor(150.0f);
  EXPECT_FLOAT_EQ(layout->GetEditViriSheetAnchor(), 0.7f);
  // The result can be ignored here, as the immediate change needs no queue.
  layout->ConstructViriSheetChangeModeFeedback(EViriSheetMode::Edit, true);
  EXPECT_FLOAT_EQ(layout->GetViriSheetContainerAnchor(), 0.7f);
  layout->ConstructViriSheetChangeModeFeedback(EViriSheetMode::Overview, true);
  EXPECT_FLOAT_EQ(layout->GetViriSheetContainerAnchor(), 0.85f);

  // A manual change is queued on the layout's own queue and runs per frame.
  layout->ViriSheetModeChangedManually(EViriSheetMode::Hide, false);
  EXPECT_TRUE(layout->HasQueuedModeChange());
  // Still the Overview anchor: queueing alone moves nothing.
  EXPECT_FLOAT_EQ(layout->GetViriSheetContainerAnchor(), 0.85f);
  // The limit of 200 steps, about 6.7 seconds of game time, ends the loop even if the queue never
  // empties; the anchor check below then tells whether the change arrived.
  for (int i = 0; i < 200 && layout->HasQueuedModeChange(); ++i) {
    Engine::FrameLoop::Step(1.0f / 30.0f);
  }
  EXPECT_FLOAT_EQ(layout->GetViriSheetContainerAnchor(), 1.0f);
  layout->Cleanup();
}

TEST_F(IngameLayoutTest, HidingTheTurnOrderLiftsTheHeader) {
  Engine::Screen::SetHeadlessSize(1920, 1080);
  IngameLayout* layout = MakeLayout();
  layout->Init(context);
  Vesko::Feedback::FeedbackController queue;
  // Skipping lets the single OnUpdate below carry the header all the way up.
  queue.SetSkipMode(true);
  queue.Add(registry.ViewFeedbackDispatchers.HidePlayerOrderViewDispatcher.Dispatch());
  queue.OnUpdate();
  EXPECT_FLOAT_EQ(layout->HeaderYAnchor(), 1.0f);
  EXPECT_FLOAT_EQ(layout->LeftTopOffset(), 0.0f);  // the right column's top offset outside 4:3
  // The left column's top is tied to the header's lower edge, so it rises to the top along with
  // it.
  EXPECT_EQ(layout->LeftContainer()->anchorMax().y, 1.0f);
  layout->Cleanup();
}

TEST_F(IngameLayoutTest, MismatchedTemplatesLeaveTheLayoutAsItIs) {
  Engine::Screen::SetHeadlessSize(1920, 1080);
  IngameLayout* layout = MakeLayout();
  layout->Init(context);
  // Taken after Init, so it holds the loaded template's value to compare with.
  const float before = layout->HeaderContainer()->anchorMin().y;
  Testing::LogCapture log;
  IngameLayout* broken = MakeLayout();
  // Any one missing container makes the source unusable; the other two are still in place.
  broken->m_HeaderContainer = nullptr;
  // The broken layout acts as the template here and was never initialised itself. The message
  // names the existing container and reports the missing one as null.
  layout->ApplyLayout(*broken);
  EXPECT_TRUE(log.Contains("Found invalid subcontainer when applying parameters: old Container - new null"));
  // The mismatch must leave the anchors as they were, not half applied.
  EXPECT_FLOAT_EQ(layout->HeaderContainer()->anchorMin().y, before);
  layout->Cleanup();
}

TEST(SafeAreaTest, DefaultMarginsScaleWithTheScreen) {
  const struct {
    int width, height;
    float margin;
  } cases[] = {{1920, 1080, 40.0f}, {3840, 2160, 80.0f}, {2340, 1080, 54.08203f}, {1024, 768, 18.66667f},
               {1080, 1920, 0.0f},  {1000, 1000, 0.0f}};
  for (const auto& c : cases) {
    const Rect r = SafeArea::GetDefaultSafeArea(c.width, c.height);
    EXPECT_NEAR(r.x, c.margin, 1e-3f) << c.width << "x" << c.height;
    EXPECT_NEAR(r.y, c.margin, 1e-3f);
    // The same margin is taken off on all four sides: 1920 x 1080 with 40 leaves 1840 x 1000. A
    // square counts as portrait here, as the width has to be strictly larger.
    if (c.width > c.height) {
      EXPECT_NEAR(r.width, c.width - 2.0f * c.margin, 1e-3f);
      EXPECT_NEAR(r.height, c.height - 2.0f * c.margin, 1e-3f);
    } else {
      EXPECT_EQ(r.width, 0.0f);  // portrait: the empty rectangle
      EXPECT_EQ(r.height, 0.0f);
    }
  }
}

TEST(SafeAreaTest, TheDeviceAreaIsClampedIntoTheDefault) {
  // The whole window: the default margins.
  const Rect whole = SafeArea::GetSafeArea({0.0f, 0.0f, 1920.9f, 1080.0f}, 1920, 1080);
  EXPECT_EQ(whole.x, 40.0f);
  EXPECT_EQ(whole.width, 1840.0f);
  // A notch of 100 on the left and a bar of 20 below: the larger of each.
  const Rect notched = SafeArea::GetSafeArea({100.0f, 20.0f, 1720.0f, 1060.0f}, 1920, 1080);
  EXPECT_EQ(notched.x, 100.0f);
  EXPECT_EQ(notched.y, 40.0f);
  EXPECT_EQ(notched.xMax(), 1820.0f);
  EXPECT_EQ(notched.yMax(), 1040.0f);
  using Edge = SafeArea::Edge;
  // Margins are distances from the screen's edge, so the right one is 1920 - 1820 = 100 and the
  // top one 1080 - 1040 = 40. As y counts upwards, the bottom margin is the rectangle's own y.
  EXPECT_EQ(SafeArea::GetSafeAreaMarginValue(Edge::Left, notched, 1920, 1080), 100.0f);
  EXPECT_EQ(SafeArea::GetSafeAreaMarginValue(Edge::Right, notched, 1920, 1080), 100.0f);
  EXPECT_EQ(SafeArea::GetSafeAreaMarginValue(Edge::Top, notched, 1920, 1080), 40.0f);
  EXPECT_EQ(SafeArea::GetSafeAreaMarginValue(Edge::Bottom, notched, 1920, 1080), 40.0f);
  Testing::LogCapture log;
  // A value outside the enum gives a margin of 0 and a log line instead of an abort.
  EXPECT_EQ(SafeArea::GetSafeAreaMarginValue(static_cast<Edge>(9), notched, 1920, 1080), 0.0f);
  EXPECT_TRUE(log.Contains("out of range"));
}

TEST(SafeAreaTest, NarrowScreensScaleTheListedObjects) {
  // These are plain tests without a fixture, so the shared loop and screen are reset by hand, here
  // and at the end.
  Engine::FrameLoop::ResetForTests();
  const struct {
    int width, height;
    // The factor is the screen's ratio over 16:9, kept between 0.8 and 1: 1600 x 1000 gives 1.6 /
    // 1.778 = 0.9, while 2340 x 1080 would give 1.22 and stays at 1.
    float down;
  } cases[] = {{3840, 2160, 1.0f}, {1024, 768, 0.8f}, {1600, 1000, 0.9f}, {2340, 1080, 1.0f}};
  for (const auto& c : cases) {
    Engine::Screen::SetHeadlessSize(c.width, c.height);
    Engine::SceneObject* object = Engine::SceneObject::Create("Panel");
    // The fitting happens on waking, so the panel and both lists have to be set while the object
    // is inactive.
    object->SetActive(false);
    auto* panel = object->AddComponent<RectTransform>();
    auto* area = object->AddComponent<SafeArea>();
    area->Panel = panel;
    area->m_Use = true;
    auto* down = Engine::SceneObject::Create("Down", object)->transform();
    auto* up = Engine::SceneObject::Create("Up", object)->transform();
    area->m_ObjectsToScaleDown = {down};
    area->m_ObjectsToScaleUp = {up};
    object->SetActive(true);  // fits itself as it wakes
    const Rect expected = SafeArea::GetDefaultSafeArea(c.width, c.height);
    EXPECT_EQ(area->LastSafeArea().x, expected.x);
    // The panel gets the area as fractions of the screen: on 1024 x 768 the left anchor is 18.67 /
    // 1024, about 0.018.
    EXPECT_NEAR(panel->anchorMin().x, expected.x / c.width, 1e-6f);
    EXPECT_NEAR(panel->anchorMax().y, expected.yMax() / c.height, 1e-6f);
    EXPECT_NEAR(down->localScale().x, c.down, 1e-5f) << c.width << "x" << c.height;
    // Scaling up mirrors scaling down about 1, so 0.8 on one list goes with 1.2 on the other.
    EXPECT_NEAR(up->localScale().y, 2.0f - c.down, 1e-5f);
    // Passing true puts the scale back to 1 whatever the screen's ratio.
    area->ScaleAdjustment(true);
    EXPECT_EQ(down->localScale().x, 1.0f);
  }
  // The multiplier: 4:3 is 0.75, clamped to 0.8; a wide screen with a 2x
  // scale-up multiplier doubles.
  Engine::Screen::SetHeadlessSize(1024, 768);
  // Built without a scene object, which is enough here: the multiplier is worked out from the
  // screen and the component's own fields.
  SafeArea plain;
  EXPECT_FLOAT_EQ(plain.GetScaleMultiplier(), 0.8f);
  Engine::Screen::SetHeadlessSize(2160, 1080);
  plain.m_ScaleUpAdditionalMult = 2.0f;
  // 2160 x 1080 has the ratio 2, so 2 / 1.778 = 1.125, and the extra factor of 2 makes it 2.25.
  // The multiplier itself is therefore not capped at 1.
  EXPECT_NEAR(plain.GetScaleMultiplier(), 2.25f, 1e-5f);
  Engine::Screen::ResetForTests();
  Engine::FrameLoop::ResetForTests();
}

}  // namespace
