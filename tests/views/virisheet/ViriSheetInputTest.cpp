// The sheet in the window as a player meets it: made from its registered
// template in the screen's right-hand column, it takes clicks only on what
// it draws, its open/close and zoom buttons work by the pointer, and its
// keys and gamepad buttons reach it through the input manager.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "game/events/EventDispatcherRegistry.h"
#include "tests/engine/ui/events/EventTestSupport.h"
#include "tests/ui/input/InputManagerTestSupport.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "support/TestSupport.h"
#include "ui/widgets/PointerDownListener.h"
#include "views/base/IngameViewTemplates.h"
#include "ui/input/VeskoInputManager.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/ViriSheetCellNavigable.h"
#include "views/virisheet/ViriSheetInputActions.h"
#include "views/virisheet/ViriSheetToolButton.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetView.h"
#include "views/virisheet/ViriSheetViewTemplate.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Vesko::UI::Input::EControlScheme;
using Vesko::UI::Input::EInputAction;
using Vesko::UI::Input::EInputActionMap;
using Vesko::UI::Input::VeskoInputManager;
using namespace Vesko::View;

constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr float kColumnWidth = 700.0f;

bool Under(const SceneObject* object, const SceneObject* root) {
  for (const Engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (t->sceneObject() == root) return true;
  return false;
}

// The sheet as the in-game scene makes it, in a column along the screen's
// right edge whose width the test sets (0: hidden past the edge).
class ViriSheetInputTest : public UITesting::EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    Engine::TemplateRegistry::ResetForTests();
    Engine::Screen::SetHeadlessSize(kWidth, kHeight);
    SceneObject* canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Engine::UI::Canvas>();
    canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
    column = SceneObject::Create("RightContainer", canvasObject)->AddComponent<RectTransform>();
    column->SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    column->SetPivot({1.0f, 0.5f});
    column->SetSizeDelta({kColumnWidth, 0.0f});
  }
  void TearDown() override {
    Engine::Tween::Glidex::ResetForTests();
    Engine::TemplateRegistry::ResetForTests();
    Engine::Screen::ResetForTests();
    EventTest::TearDown();
  }

  ViriSheetView* MakeSheet(ViriSheetTesting::SheetMatch& sheet) {
    IngameViewTemplates::Register();
    SceneObject* root = Engine::TemplateRegistry::Instantiate(ViriSheetViewTemplate::kTemplateName, column->sceneObject());
    if (!root) return nullptr;
    Frame();
    sheet.match.context.SetEventDispatcher(&registry);
    auto* view = root->GetComponent<ViriSheetView>();
    if (!view) return nullptr;
    view->Init(sheet.match.context);
    view->Setup("s0", false, true);
    view->SetVisible(true);
    view->SetInteractable(true);
    Settle();
    return view;
  }

  // Long enough for every slide and fade of a mode change.
  void Settle() {
    for (int i = 0; i < 20; ++i) Frame();
  }

  SceneObject* Hit(Vector2 at) {
    Engine::UI::PointerEventData data(eventSystem);
    data.position = at;
    std::vector<Engine::UI::RaycastResult> results;
    eventSystem->RaycastAll(data, results);
    return results.empty() ? nullptr : results.front().gameObject.get();
  }

  // The centre of a rectangle on the screen (the canvas is the screen).
  static Vector2 Centre(const RectTransform* rect) {
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
  }

  RectTransform* column = nullptr;
  Vesko::Events::EventDispatcherRegistry registry;
};

TEST_F(ViriSheetInputTest, NothingOfTheSheetTakesAClickOutsideWhatItDraws) {
  ViriSheetTesting::SheetMatch sheet(4);
  ViriSheetView* view = MakeSheet(sheet);
  ASSERT_NE(view, nullptr);
  SceneObject* root = view->sceneObject();
  auto* openRect = view->m_OpenButton.Button()->GetComponent<RectTransform>();
  const float buttonsLeft = Centre(openRect).x - ViriSheetViewTemplate::kSheetButtonSize;

  // In every mode and input mode, with the tool bars open or closed (the
  // floating bar then scaled to nothing), the board's side of the screen is
  // free, left of the sheet's tabs.
  for (auto input : {ViriSheetView::EInputMode::ToolFirst, ViriSheetView::EInputMode::CellFirst})
  for (EViriSheetMode mode : {EViriSheetMode::Hide, EViriSheetMode::Overview, EViriSheetMode::Edit}) {
    SCOPED_TRACE(std::string(ViriSheetView::ModeName(mode)) + (input == ViriSheetView::EInputMode::CellFirst ? " cell first" : ""));
    view->ChangeInputMode(input);
    view->ChangeViriSheetMode(mode);
    Settle();
    for (float x = 10.0f; x < buttonsLeft && x < kWidth - kColumnWidth; x += 97.0f)
      for (float y = 10.0f; y < kHeight; y += 83.0f) {
        SceneObject* hit = Hit({x, y});
        EXPECT_FALSE(hit && Under(hit, root)) << "(" << x << ", " << y << ") hits " << hit->name();
      }
  }

  // A tool button takes the click on its own rectangle, not beyond it.
  view->ChangeInputMode(ViriSheetView::EInputMode::ToolFirst);
  view->ChangeViriSheetMode(EViriSheetMode::Edit);
  Settle();
  ViriSheetToolButton* tick = view->m_SidebarToolbar->ToolButtons().front().get();
  const Vector2 centre = Centre(tick->Rect());
  SceneObject* onTick = Hit(centre);
  ASSERT_NE(onTick, nullptr);
  EXPECT_EQ(onTick->GetComponentInParent<ViriSheetToolButton>(), tick);
  Engine::Vector3 corners[4];
  tick->Rect()->GetWorldCorners(corners);
  SceneObject* below = Hit({centre.x, corners[0].y - 2.0f});
  EXPECT_FALSE(below && below->GetComponentInParent<ViriSheetToolButton>() == tick);
}

TEST_F(ViriSheetInputTest, EachCellOfTheZoomedSheetTakesAClickOnItsCentre) {
  ViriSheetTesting::SheetMatch sheet(4);
  ViriSheetView* view = MakeSheet(sheet);
  ASSERT_NE(view, nullptr);
  view->ChangeInputMode(ViriSheetView::EInputMode::ToolFirst);
  view->ChangeViriSheetMode(EViriSheetMode::Edit);
  Settle();
  ASSERT_FALSE(view->Cells().empty());
  int onScreen = 0;
  for (std::size_t i = 0; i < view->Cells().size(); ++i) {
    ItemPlayerHypothesisView* cell = view->Cells()[i].get();
    if (!cell || !cell->sceneObject()->activeInHierarchy()) continue;
    const Vector2 centre = Centre(cell->GetComponent<RectTransform>());
    if (centre.x < 0.0f || centre.x >= kWidth || centre.y < 0.0f || centre.y >= kHeight) continue;
    ++onScreen;
    SceneObject* hit = Hit(centre);
    EXPECT_TRUE(hit && hit->GetComponentInParent<ItemPlayerHypothesisView>() == cell)
        << "cell " << i << " at (" << centre.x << ", " << centre.y << ") gives its click to "
        << (hit ? hit->name() : std::string("nothing"));
  }
  EXPECT_GT(onScreen, 0);
}

// The prompt line of a mode comes once the sheet holds still: the targets
// logged with it are where the controls stay, so a click there lands.
TEST_F(ViriSheetInputTest, AModesPromptComesWithTheTargetsWhereTheControlsStay) {
  ViriSheetTesting::SheetMatch sheet(4);
  ViriSheetView* view = MakeSheet(sheet);
  ASSERT_NE(view, nullptr);
  view->ChangeInputMode(ViriSheetView::EInputMode::ToolFirst);
  view->ChangeViriSheetMode(EViriSheetMode::Overview);
  Settle();
  for (EViriSheetMode mode : {EViriSheetMode::Edit, EViriSheetMode::Overview, EViriSheetMode::Hide}) {
    SCOPED_TRACE(ViriSheetView::ModeName(mode));
    Testing::LogCapture log;
    view->ChangeViriSheetMode(mode);
    // The column slides the way the in-game layout moves it: no prompt
    // while the sheet still moves.
    const Vector2 rest = column->anchoredPosition();
    for (int i = 1; i <= 10; ++i) {
      column->SetAnchoredPosition(rest + Vector2(40.0f * static_cast<float>(10 - i), 0.0f));
      Frame();
      EXPECT_FALSE(log.Contains("[VQA: PROMPT ViriSheet]")) << "prompted while sliding, frame " << i;
    }
    Settle();
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
      if (line.text.find("[VQA: ") != std::string::npos) lines.push_back(line.text.substr(line.text.find("[VQA: ")));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[VQA: PROMPT ViriSheet] " + std::string(ViriSheetView::ModeName(mode)));
    // The prompt's own targets, and none moved after them.
    EXPECT_EQ(lines.size(), 2u) << lines.back();
    EXPECT_EQ(lines[1].rfind("[VQA: TARGETS ViriSheet]", 0), 0u) << lines[1];
  }
}

TEST_F(ViriSheetInputTest, TheCopysButtonsAreDrawnWiredAndAnswerThePointer) {
  // The presenter's symbols, the buttons' among them.
  auto texture = std::make_shared<Engine::Texture2D>(64, 64);
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  for (const char* name : {ViriSheetView::kButtonPlateSprite, ViriSheetView::kOpenIconSprite,
                           ViriSheetView::kCloseIconSprite, ViriSheetView::kZoomInIconSprite,
                           ViriSheetView::kZoomOutIconSprite}) {
    auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 8, 8));
    sprite->SetName(name);
    sprites.push_back(sprite);
  }
  ViriSheetTesting::SheetMatch sheet(4);
  ViriSheetView* view = MakeSheet(sheet);
  ASSERT_NE(view, nullptr);
  view->SetSymbolAtlas(std::make_shared<Engine::SpriteSheet>("ViriSheetTextIcons", texture, sprites));
  SceneObject* root = view->sceneObject();

  const struct {
    ViriSheetView::_ButtonWithState* button;
    std::shared_ptr<Engine::Sprite> on, off;
  } buttons[] = {{&view->m_OpenButton, sprites[1], sprites[2]}, {&view->m_ZoomButton, sprites[3], sprites[4]}};
  for (const auto& b : buttons) {
    Engine::UI::Button* control = b.button->Button();
    ASSERT_NE(control, nullptr);
    SCOPED_TRACE(control->sceneObject()->name());
    EXPECT_TRUE(Under(control->sceneObject(), root));
    auto* plate = dynamic_cast<Engine::UI::Image*>(control->targetGraphic());
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->sprite(), sprites[0]);
    ASSERT_NE(b.button->m_PointerDownListener.get(), nullptr);
    EXPECT_EQ(b.button->m_PointerDownListener->sceneObject(), control->sceneObject());
    ASSERT_NE(b.button->m_IconOn.get(), nullptr);
    ASSERT_NE(b.button->m_IconOff.get(), nullptr);
    EXPECT_TRUE(Under(b.button->m_IconOn->sceneObject(), control->sceneObject()));
    EXPECT_EQ(b.button->m_IconOn->sprite(), b.on);
    EXPECT_EQ(b.button->m_IconOff->sprite(), b.off);
  }

  // Hidden: only the open button shows, with its "open" icon.
  ASSERT_EQ(view->ViriSheetMode(), EViriSheetMode::Hide);
  EXPECT_FLOAT_EQ(view->m_OpenButton.m_IconOn->color().a, 1.0f);
  EXPECT_FLOAT_EQ(view->m_OpenButton.m_IconOff->color().a, 0.0f);
  auto* openRect = view->m_OpenButton.Button()->GetComponent<RectTransform>();
  auto* zoomRect = view->m_ZoomButton.Button()->GetComponent<RectTransform>();
  // The in-game layout's column for the mode: none while hidden.
  const auto follow = [&] {
    column->SetSizeDelta({view->ViriSheetMode() == EViriSheetMode::Hide ? 0.0f : kColumnWidth, 0.0f});
    Settle();
  };
  follow();
  // The open tab stays on screen at the edge, its icons on its plate; the
  // zoom tab has slid aside by its width.
  EXPECT_LT(Centre(openRect).x, static_cast<float>(kWidth));
  for (const auto* icon : {view->m_OpenButton.m_IconOn.get(), view->m_OpenButton.m_IconOff.get()}) {
    EXPECT_NEAR(Centre(icon->GetComponent<RectTransform>()).x, Centre(openRect).x, 0.5f);
    EXPECT_NEAR(Centre(icon->GetComponent<RectTransform>()).y, Centre(openRect).y, 0.5f);
  }
  EXPECT_NEAR(Centre(zoomRect).x - Centre(openRect).x, ViriSheetViewTemplate::kSheetButtonSize, 0.5f);
  EXPECT_EQ(Hit(Centre(openRect)), view->m_OpenButton.Button()->sceneObject());

  // The clicks of a mouse player: open, zoom in, zoom out, close.
  Click(Centre(openRect));
  follow();
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Overview);
  EXPECT_FLOAT_EQ(view->m_OpenButton.m_IconOff->color().a, 1.0f);
  ASSERT_EQ(Hit(Centre(zoomRect)), view->m_ZoomButton.Button()->sceneObject());
  Click(Centre(zoomRect));
  Settle();
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Edit);
  EXPECT_FLOAT_EQ(view->m_ZoomButton.m_IconOff->color().a, 1.0f);
  EXPECT_FLOAT_EQ(view->m_ZoomButton.m_IconOn->color().a, 0.0f);
  Click(Centre(zoomRect));
  follow();
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Overview);
  Click(Centre(openRect));
  follow();
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Hide);
  EXPECT_FLOAT_EQ(view->m_OpenButton.m_IconOn->color().a, 1.0f);
}

class ViriSheetActionsTest : public InputManagerTesting::InputManagerTest {
protected:
  void SetUp() override {
    InputManagerTest::SetUp();
    Engine::TemplateRegistry::ResetForTests();
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
    Engine::Screen::SetHeadlessSize(kWidth, kHeight);
    CreateManager();
    VeskoInputManager::Instance() = manager;
    manager->EnableActionMap(EInputActionMap::Ingame_Core);
    SceneObject* es = SceneObject::Create("EventSystem");
    es->AddComponent<Engine::UI::EventSystem>();
    SceneObject* canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Engine::UI::Canvas>();
    column = SceneObject::Create("RightContainer", canvasObject)->AddComponent<RectTransform>();
    column->SetSizeDelta({kColumnWidth, static_cast<float>(kHeight)});
  }
  void TearDown() override {
    Engine::Tween::Glidex::ResetForTests();
    Engine::TemplateRegistry::ResetForTests();
    Engine::Screen::ResetForTests();
    InputManagerTest::TearDown();
  }

  ViriSheetView* MakeSheet(ViriSheetTesting::SheetMatch& sheet) {
    IngameViewTemplates::Register();
    SceneObject* root = Engine::TemplateRegistry::Instantiate(ViriSheetViewTemplate::kTemplateName, column->sceneObject());
    if (!root) return nullptr;
    Step();
    sheet.match.context.SetEventDispatcher(&registry);
    auto* view = root->GetComponent<ViriSheetView>();
    view->Init(sheet.match.context);
    view->Setup("s0", false, true);
    view->SetVisible(true);
    view->SetInteractable(true);
    return view;
  }

  // A key pressed and released, the frames between read by the actions.
  static void Press(Engine::KeyCode key) {
    Engine::Input::InjectKey(key, true);
    Step();
    Engine::Input::InjectKey(key, false);
    for (int i = 0; i < 3; ++i) Step();
  }

  RectTransform* column = nullptr;
  Vesko::Events::EventDispatcherRegistry registry;
};

TEST_F(ViriSheetActionsTest, TheSheetsKeysChangeItsModeAndItsMapsLeadWhileEditing) {
  ViriSheetTesting::SheetMatch sheet(4);
  ViriSheetView* view = MakeSheet(sheet);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->InputActions(), nullptr);
  EXPECT_TRUE(view->InputActions()->Attached());
  EXPECT_TRUE(manager->IsActionMapActive(EInputActionMap::Ingame_ViriSheet));
  EXPECT_FALSE(view->InputActions()->HasPriority());

  // m cycles the modes; Backspace leaves Edit only.
  struct Case {
    Engine::KeyCode key;
    EViriSheetMode from, to;
  };
  const Case cases[] = {
      {Engine::KeyCode::Backspace, EViriSheetMode::Hide, EViriSheetMode::Hide},
      {Engine::KeyCode::M, EViriSheetMode::Hide, EViriSheetMode::Overview},
      {Engine::KeyCode::Backspace, EViriSheetMode::Overview, EViriSheetMode::Overview},
      {Engine::KeyCode::M, EViriSheetMode::Overview, EViriSheetMode::Edit},
      {Engine::KeyCode::Backspace, EViriSheetMode::Edit, EViriSheetMode::Overview},
      {Engine::KeyCode::M, EViriSheetMode::Overview, EViriSheetMode::Edit},
      {Engine::KeyCode::M, EViriSheetMode::Edit, EViriSheetMode::Hide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ViriSheetView::ModeName(c.from)) + " -> " + ViriSheetView::ModeName(c.to));
    ASSERT_EQ(view->ViriSheetMode(), c.from);
    Press(c.key);
    EXPECT_EQ(view->ViriSheetMode(), c.to);
    // While editing only the sheet's maps (and the core ones) are on.
    EXPECT_EQ(view->InputActions()->HasPriority(), c.to == EViriSheetMode::Edit);
    EXPECT_EQ(manager->IsActionMapActive(EInputActionMap::Ingame_ViriSheet), true);
  }

  // A sheet that is not interactable (game set-up, the comparison) ignores its keys.
  view->SetInteractable(false);
  Press(Engine::KeyCode::M);
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Hide);

  // Its clean-up switches the map off.
  view->Cleanup();
  EXPECT_FALSE(manager->IsActionMapActive(EInputActionMap::Ingame_ViriSheet));
}

TEST_F(ViriSheetActionsTest, AGamepadEditsCellFirstAndTheCategoryActionMovesDownTheGrid) {
  ViriSheetTesting::SheetMatch sheet(4);
  ViriSheetView* view = MakeSheet(sheet);
  ASSERT_NE(view, nullptr);
  view->OnControlSchemeChanged(EControlScheme::Gamepad);
  EXPECT_EQ(view->InputMode(), ViriSheetView::EInputMode::CellFirst);
  EXPECT_TRUE(view->m_FloatingToolbar->IsEnabled());
  EXPECT_FALSE(view->m_SidebarToolbar->IsEnabled());

  ViriSheetInputActions::Dispatch(*view, EInputAction::ViriSheet_ToggleMode);
  ViriSheetInputActions::Dispatch(*view, EInputAction::ViriSheet_ToggleMode);
  ASSERT_EQ(view->ViriSheetMode(), EViriSheetMode::Edit);
  Step();
  // Editing with a pad, the sheet leads the navigation from its first cell.
  EXPECT_TRUE(view->IsActiveProvider());
  ItemPlayerHypothesisView* first = view->NavigationSelectedCell();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->CardIndex(), 0);
  EXPECT_TRUE(first->GetComponent<ViriSheetCellNavigable>()->IsFocused());

  // The category action: the weapons' first row, the rooms', the suspects' again.
  for (int expected : {6, 12, 0}) {
    ViriSheetInputActions::Dispatch(*view, EInputAction::ViriSheet_CycleCategory);
    Step();
    ItemPlayerHypothesisView* cell = view->NavigationSelectedCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->CardIndex(), expected);
  }

  // Submit on a cell opens the floating bar for it and moves the selection
  // into the bar; the close action closes the bar and comes back, and only
  // then leaves Edit.
  ItemPlayerHypothesisView* cell = view->NavigationSelectedCell();
  Engine::UI::BaseEventData submit(Engine::UI::EventSystem::current());
  cell->GetComponent<ViriSheetCellNavigable>()->OnSubmit(submit);
  EXPECT_EQ(view->ActiveCellView(), cell);
  Engine::SceneObject* selected = Engine::UI::EventSystem::current()->currentSelectedGameObject();
  ASSERT_NE(selected, nullptr);
  EXPECT_NE(selected->GetComponent<ViriSheetToolButton>(), nullptr);
  ViriSheetInputActions::Dispatch(*view, EInputAction::ViriSheet_CloseEdit);
  EXPECT_EQ(view->ActiveCellView(), nullptr);
  EXPECT_EQ(view->NavigationSelectedCell(), cell);
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Edit);
  Step();
  ViriSheetInputActions::Dispatch(*view, EInputAction::ViriSheet_CloseEdit);
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Overview);
  Step();
  EXPECT_FALSE(view->IsActiveProvider());
}

}  // namespace
