// The sheet's registered template: instantiated by name into the in-game
// layout's column, its references lead into the copy, it takes the match
// presenter's symbols, sets up with both tool bars, and lays itself out
// again when its rectangle changes size in the OnRectDimensionsChange mode.

#include "views/virisheet/ViriSheetViewTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UILineRenderer.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "views/base/IngameCanvasTemplate.h"
#include "views/base/IngameViewTemplates.h"
#include "views/layout/SafeArea.h"
#include "views/match/presenter/GameView.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/ViriSheetCellOutline.h"
#include "views/virisheet/ViriSheetToolBarFocusPlane.h"
#include "views/virisheet/ViriSheetToolButton.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetView.h"

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;
using namespace Vesko::View;

class ViriSheetViewTemplateTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::TemplateRegistry::ResetForTests();
    Engine::Screen::SetHeadlessSize(1920, 1080);
    // The in-game canvas, under which the sheet's own canvas is a nested one.
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    column = SceneObject::Create("RightContainer", canvas)->AddComponent<RectTransform>();
    column->SetSizeDelta({1000.0f, 2000.0f});
  }
  void TearDown() override {
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Engine::Tween::Glidex::ResetForTests();
    Engine::TemplateRegistry::ResetForTests();
    Engine::Screen::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }

  // The sheet as the in-game scene makes it: from the registered name, in
  // the right-hand column, initialised for the match.
  ViriSheetView* Instantiate(ViriSheetTesting::SheetMatch& sheet) {
    IngameViewTemplates::Register();
    SceneObject* root = Engine::TemplateRegistry::Instantiate(ViriSheetViewTemplate::kTemplateName, column->sceneObject());
    EXPECT_NE(root, nullptr);
    if (!root) return nullptr;
    Engine::FrameLoop::Step(0.0f);
    sheet.match.context.SetEventDispatcher(&registry);
    auto* view = root->GetComponent<ViriSheetView>();
    EXPECT_NE(view, nullptr);
    if (view) view->Init(sheet.match.context);
    return view;
  }

  RectTransform* column = nullptr;
  Vesko::Events::EventDispatcherRegistry registry;
};

// Whether the object lies in the tree under root.
bool Under(const SceneObject* object, const SceneObject* root) {
  for (const Engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (t->sceneObject() == root) return true;
  return false;
}

TEST_F(ViriSheetViewTemplateTest, TheInstanceFillsItsColumnAndEveryPartIsItsOwn) {
  ViriSheetTesting::SheetMatch sheet(6);
  ViriSheetView* view = Instantiate(sheet);
  ASSERT_NE(view, nullptr);
  SceneObject* root = view->sceneObject();
  EXPECT_NE(root, Engine::TemplateRegistry::Get(ViriSheetViewTemplate::kTemplateName));
  EXPECT_EQ(view->m_OurRect->rect().width, 1000.0f);
  EXPECT_EQ(view->m_OurRect->rect().height, 2000.0f);
  const std::vector<const SceneObject*> parts = {
      view->m_OurRect->sceneObject(),        view->m_ViriSheetContainer->sceneObject(),
      view->m_ViriSheetContent->sceneObject(), view->m_ScrollView->sceneObject(),
      view->m_GridLineRenderer->sceneObject(), view->m_CellTemplate->sceneObject(),
      view->m_ActiveCellOutlineRenderer->sceneObject(), view->m_EditModeFocusPlane->sceneObject(),
      view->m_SidebarToolbar->sceneObject(), view->m_FloatingToolbar->sceneObject(),
      view->m_FloatingToolbar->FocusPlane()->sceneObject(),
      view->m_SidebarToolbar->m_ToolButtonTemplate->sceneObject()};
  for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_TRUE(Under(parts[i], root)) << "part " << i;
  EXPECT_EQ(view->Cells().size(), 105u);
  EXPECT_EQ(view->m_SidebarToolbar->m_LayoutParams.ToolbarType, EToolbarType::SidebarWithSubmenu);
  EXPECT_EQ(view->m_FloatingToolbar->m_LayoutParams.ToolbarType, EToolbarType::FloatingNoSubmenu);
  EXPECT_EQ(view->m_SidebarToolbar->FocusPlane(), nullptr);
  // A canvas of its own, whose sorting game set-up changes, and nothing
  // else's.
  ASSERT_NE(view->m_Canvas.get(), nullptr);
  EXPECT_EQ(view->m_Canvas->sceneObject(), root);
  EXPECT_FALSE(view->m_Canvas->overrideSorting());

  view->Setup("s0", false, true);
  EXPECT_EQ(view->InputMode(), ViriSheetView::EInputMode::ToolFirst);
  EXPECT_TRUE(view->m_SidebarToolbar->IsEnabled());
  EXPECT_FALSE(view->m_FloatingToolbar->IsEnabled());
  EXPECT_FALSE(view->m_SidebarToolbar->ToolButtons().empty());
  EXPECT_FALSE(view->m_FloatingToolbar->ToolButtons().empty());
  for (const auto& button : view->m_SidebarToolbar->ToolButtons()) EXPECT_TRUE(Under(button->sceneObject(), root));
  // The sheet's layout lays the enabled sidebar out: its tools one under
  // another from the top border.
  const auto& tools = view->m_SidebarToolbar->ToolButtons();
  ASSERT_GE(tools.size(), 2u);
  EXPECT_FLOAT_EQ(tools[0]->Rect()->anchoredPosition().y, -165.0f);
  EXPECT_FLOAT_EQ(tools[1]->Rect()->anchoredPosition().y, -330.0f);
  // The grid takes the column's width beside the sidebar.
  EXPECT_GT(view->LayoutPasses(), 0);
  EXPECT_GT(view->LastLayout().ContainerSize.x, 0.0f);

  // Game set-up lifts the sheet above the fade effect, and puts it back.
  Vesko::Feedback::FeedbackController queue;
  queue.SetSkipMode(true);
  queue.Add(registry.ViewFeedbackDispatchers.GameSetupStartDispatcher.Dispatch());
  queue.OnUpdate();
  EXPECT_TRUE(view->m_Canvas->overrideSorting());
  EXPECT_EQ(view->m_Canvas->sortingOrder(), 5);
  queue.Add(registry.ViewFeedbackDispatchers.GameSetupEndDispatcher.Dispatch());
  queue.OnUpdate();
  EXPECT_FALSE(view->m_Canvas->overrideSorting());
}

TEST_F(ViriSheetViewTemplateTest, CellsAndToolButtonsDrawFromThePresentersSymbols) {
  auto texture = std::make_shared<Engine::Texture2D>(64, 64);
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  for (const char* name : {"ViriSheetToolTick", "ViriSheetToolCross", "ViriSheetNoteTickManual", "ViriSheetNoteEye",
                           "ViriSheetNoteNumber_2"}) {
    auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 8, 8));
    ASSERT_TRUE(sprite);
    sprite->SetName(name);
    sprites.push_back(sprite);
  }
  auto atlas = std::make_shared<Engine::SpriteSheet>("ViriSheetTextIcons", texture, sprites);
  auto handler = ViriSheetTesting::ServedAssets::Install();
  handler->servesSingle = [](const std::string& path) { return path == GameView::kSpriteSheetPath; };
  handler->single = atlas;
  auto* presenter = SceneObject::Create("GameView")->AddComponent<GameView>();
  Engine::FrameLoop::Step(0.0f);  // the presenter loads its sheets as it starts
  ASSERT_EQ(presenter->ViriSheetSpriteAsset(), atlas);

  ViriSheetTesting::SheetMatch sheet(3);
  sheet.match.context.SetGameView(presenter);
  ViriSheetView* view = Instantiate(sheet);
  ASSERT_NE(view, nullptr);
  for (const auto& cell : view->Cells()) {
    ASSERT_EQ(cell->m_HypothesisAtlas, atlas);
    // The eye and the numbers the atlas has are drawn from it.
    EXPECT_EQ(cell->m_Eye->GetComponent<Engine::UI::Image>()->sprite(), sprites[3]);
    EXPECT_EQ(cell->m_Numbers[1]->GetComponent<Engine::UI::Image>()->sprite(), sprites[4]);
  }
  view->Setup("s0", false, true);
  for (ViriSheetToolbar* bar : {view->m_SidebarToolbar.get(), view->m_FloatingToolbar.get()}) {
    ASSERT_FALSE(bar->ToolButtons().empty());
    for (const auto* list : {&bar->ToolButtons(), &bar->SubmenuToolButtons()})
      for (const auto& button : *list) EXPECT_EQ(button->m_HypothesisAtlas, atlas);
    // The Tick tool shows its symbol from the presenter's sheet.
    EXPECT_EQ(bar->ToolButtons().front()->m_ToolSymbol->sprite(), sprites[0]);
  }
}

TEST_F(ViriSheetViewTemplateTest, AResizedColumnLaysTheSheetOutAgainOnlyInItsMode) {
  struct Case {
    ViriSheetView::ELayoutUpdateMode mode;
    bool laidOutAtOnce;
  };
  const Case cases[] = {{ViriSheetView::ELayoutUpdateMode::OnRectDimensionsChange, true},
                        {ViriSheetView::ELayoutUpdateMode::Automatic, false},  // waits for its next frame
                        {ViriSheetView::ELayoutUpdateMode::Manual, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    column->SetSizeDelta({1000.0f, 2000.0f});
    ViriSheetTesting::SheetMatch sheet(4);
    ViriSheetView* view = Instantiate(sheet);
    ASSERT_NE(view, nullptr);
    view->Setup("s0", false, true);
    view->m_LayoutUpdateMode = c.mode;
    const int passes = view->LayoutPasses();
    const float width = view->LastLayout().ContainerSize.x;
    // The window grows: the column with it.
    column->SetSizeDelta({1400.0f, 2400.0f});
    EXPECT_EQ(view->LayoutPasses(), passes + (c.laidOutAtOnce ? 1 : 0));
    if (c.laidOutAtOnce) EXPECT_GT(view->LastLayout().ContainerSize.x, width);
    // The same size again changes nothing.
    column->SetSizeDelta({1400.0f, 2400.0f});
    EXPECT_EQ(view->LayoutPasses(), passes + (c.laidOutAtOnce ? 1 : 0));
    Engine::Object::Destroy(view->sceneObject());
    Engine::FrameLoop::Step(0.0f);
  }
}

// The sheet lays itself out to whole screen pixels: a uniform scale from
// the safe area's lists would put every line and cell between pixels, so
// neither the sheet nor anything above or inside it is on them.
TEST_F(ViriSheetViewTemplateTest, TheInGameCanvasNeverScalesTheSheet) {
  IngameViewTemplates::Register();
  SceneObject* root = Engine::TemplateRegistry::Instantiate(IngameCanvasTemplate::kTemplateName);
  ASSERT_NE(root, nullptr);
  auto* sheet = root->GetComponentInChildren<ViriSheetView>(true);
  auto* area = root->GetComponentInChildren<SafeArea>(true);
  ASSERT_NE(sheet, nullptr);
  ASSERT_NE(area, nullptr);
  const auto touchesSheet = [&](Engine::Transform* t) {
    return t && (t->IsChildOf(sheet->transform()) || sheet->transform()->IsChildOf(t));
  };
  for (const auto& ref : area->m_ObjectsToScaleDown) EXPECT_FALSE(touchesSheet(ref.get())) << ref->name();
  for (const auto& ref : area->m_ObjectsToScaleUp) EXPECT_FALSE(touchesSheet(ref.get())) << ref->name();
}

}  // namespace
