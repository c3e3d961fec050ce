/*
 * Builds an older viri sheet out of scene objects, ties it to a started match and drives it for
 * the tests. Small helpers make rects, buttons and the row template; BoundOldSheet hangs them
 * under one inactive root, fills the sheet's fields, switches the root on, then calls Init and
 * BindEvents. StartedOldSheet goes on from there: it plays the set-up step, computes the layouts,
 * runs frames until the sheet has settled and clears the records. The grid layout configurations
 * are kept per mode outside the fixture, so they are removed both before and after a test.
 */
#include "tests/views/virisheet/old/OldSheetScene.h"

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UILineRenderer.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "tests/views/virisheet/ViriSheetTestTree.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/PlayerPortraitView.h"
#include "views/virisheet/old/GridView.h"
#include "views/virisheet/old/GridViewLayoutCache.h"
#include "views/virisheet/old/ItemView.h"
#include "views/virisheet/old/ViriSheetActionButton.h"
#include "views/virisheet/old/ViriSheetViewOld.h"

namespace ViriSheetTesting {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Vesko::View::EViriSheetMode;

namespace {

// With equal anchors the size is the rect's own size. With anchors {0, 0} to {1, 1} and the
// default zero size, the rect fills its parent.
RectTransform* Rect(const std::string& name, SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 size = Vector2(0.0f), Vector2 pivot = Vector2(0.5f)) {
  SceneObject* object = SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(Vector2(0.0f));
  return rect;
}

// symbol is an output: it receives the image of a new "Symbol" child, so callers pass the address
// of the sheet's field. Null leaves the child out.
Engine::UI::Button* MakeButton(const std::string& name, SceneObject* parent, Engine::Ref<Engine::UI::Image>* symbol) {
  RectTransform* rect = Rect(name, parent, {1, 1}, {1, 1}, {80, 80});
  auto* button = rect->sceneObject()->AddComponent<Engine::UI::Button>();
  if (symbol != nullptr) *symbol = SceneObject::Create("Symbol", rect->sceneObject())->AddComponent<Engine::UI::Image>();
  return button;
}

// index only goes into the object's name. The sub-menu passes 10 and up, which keeps its names
// apart from Tool0 to Tool7 of the side bar.
Vesko::View::ViriSheetActionButton* MakeActionButton(SceneObject* parent, int index) {
  RectTransform* rect = Rect("Tool" + std::to_string(index), parent, {0, 1}, {0, 1}, {90, 90});
  auto* button = rect->sceneObject()->AddComponent<Vesko::View::ViriSheetActionButton>();
  button->m_Button = rect->sceneObject()->AddComponent<Engine::UI::Button>();
  button->m_ButtonSelectedBG = SceneObject::Create("Selected", rect->sceneObject())->AddComponent<Engine::UI::Image>();
  return button;
}

// Builds the row that the sheet uses as its item template. Every field set here must point at the
// row or its children, except the cell template, which is a sibling under the same holder.
Vesko::View::ItemView* MakeRowTemplate(SceneObject* holder) {
  RectTransform* rect = Rect("Row", holder, {0, 1}, {0, 1}, {900, 50}, {0, 1});
  SceneObject* row = rect->sceneObject();
  auto* item = row->AddComponent<Vesko::View::ItemView>();
  item->m_HypothesisContainer = Rect("Cells", row, {0, 0}, {1, 1});
  item->m_ItemNameContainer = Rect("Name", row, {0, 1}, {0, 1}, {200, 50}, {0, 1});
  item->m_OwnerImage = SceneObject::Create("Owner", row)->AddComponent<Engine::UI::Image>();
  // The mode test reads the owner marker's width from this rect.
  item->m_OwnerImage->sceneObject()->AddComponent<RectTransform>();
  item->m_RowHighlight = SceneObject::Create("RowHighlight", row);
  item->m_FullRowLine = SceneObject::Create("FullRowLine", row);
  item->m_ItemLine = SceneObject::Create("ItemLine", row);
  item->m_Circle = SceneObject::Create("Circle", row);
  item->m_CellTemplate = MakeCellTemplate(holder);
  return item;
}

}  // namespace

void OldSheetFixture::SetUp() {
  ModesFixture::SetUp();
  for (EViriSheetMode mode : {EViriSheetMode::Hide, EViriSheetMode::Edit, EViriSheetMode::Overview, EViriSheetMode::Compare})
    Vesko::View::ViriSheet::GridViewLayoutCache::RemoveConfiguration(mode);
}

void OldSheetFixture::TearDown() {
  // The view goes first, while the match it was initialised with still exists; the base class is
  // torn down last. view is null when a test never built a sheet.
  if (view != nullptr) view->Cleanup();
  view = nullptr;
  for (EViriSheetMode mode : {EViriSheetMode::Hide, EViriSheetMode::Edit, EViriSheetMode::Overview, EViriSheetMode::Compare})
    Vesko::View::ViriSheet::GridViewLayoutCache::RemoveConfiguration(mode);
  ModesFixture::TearDown();
}

// The engine steps before the notes system, so a note asked for during a step is handled in the
// same pass. With the default dt, 60 frames are 1.2 seconds.
void OldSheetFixture::Frames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    Engine::FrameLoop::Step(dt);
    if (notes && sheet) notes->Update(*sheet->match.localGameData, *sheet->match.gameData);
  }
}

Vesko::View::ViriSheetViewOld* OldSheetFixture::BoundOldSheet(int players, const std::string& ownerId,
                                                              const std::string& assistantMode) {
  owner = ownerId;
  StartMatch(players, ownerId);
  auto& match = sheet->match;
  // Set before the sheet is set up, because the assistant mode decides which tools get a button.
  match.Player(ownerId).ACTION_SetViriSheetAssistantMode(assistantMode);

  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<Engine::UI::Canvas>();
  RectTransform* rootRect = Rect("OldSheet", canvasObject, {0, 1}, {0, 1}, {1200, 2000}, {0, 1});
  SceneObject* root = rootRect->sceneObject();
  // The root stays inactive while the tree is built, so the sheet is first activated with its
  // fields filled.
  root->SetActive(false);
  auto* sheetView = root->AddComponent<Vesko::View::ViriSheetViewOld>();
  sheetView->m_ContentCanvasGroup = root->AddComponent<Engine::UI::CanvasGroup>();
  // The hiding test works out its slide distance from this width of 1100.
  sheetView->m_BackgroundImage = Rect("Background", root, {0, 1}, {0, 1}, {1100, 1900}, {0, 1});
  sheetView->m_BackgroundStroke = SceneObject::Create("Stroke", root)->AddComponent<Engine::UI::Image>();
  sheetView->m_ContentRect = Rect("Content", root, {0, 0}, {1, 1});
  SceneObject* content = sheetView->m_ContentRect->sceneObject();
  // The band's lower anchor, 0.91, is also the upper anchor of the scroll rect, so the two meet
  // without a gap. Edit mode moves it to 0.88.
  sheetView->m_PlayerPortraitContainer = Rect("HeaderBand", content, {0, 0.91f}, {1, 1});
  sheetView->m_OwnerRect = Rect("Owner", sheetView->m_PlayerPortraitContainer->sceneObject(), {0, 1}, {0, 1}, {200, 100}, {0, 1});
  sheetView->m_ScrollViewRect = Rect("Scroll", content, {0, 0}, {1, 0.91f});
  sheetView->m_ItemContainer = Rect("Items", sheetView->m_ScrollViewRect->sceneObject(), {0, 1}, {0, 1}, {1200, 1800}, {0, 1});
  SceneObject* items = sheetView->m_ItemContainer->sceneObject();
  // The three blocks share the parent that the rows are put under, so sibling order decides which
  // rows follow which block.
  sheetView->m_SuspectContainer = Rect("Suspects", items, {0, 1}, {0, 1}, {900, 10}, {0, 1});
  sheetView->m_WeaponContainer = Rect("Weapons", items, {0, 1}, {0, 1}, {900, 10}, {0, 1});
  sheetView->m_LocationContainer = Rect("Locations", items, {0, 1}, {0, 1}, {900, 10}, {0, 1});

  RectTransform* gridRect = Rect("Grid", sheetView->m_ScrollViewRect->sceneObject(), {0, 1}, {0, 1}, {1000, 1100}, {0, 1});
  auto* grid = gridRect->sceneObject()->AddComponent<Vesko::View::ViriSheet::GridView>();
  grid->m_GridContainer = Rect("GridContainer", gridRect->sceneObject(), {0, 0}, {1, 1});
  grid->m_ThickLineRenderer = SceneObject::Create("Thick", gridRect->sceneObject())->AddComponent<Engine::UI::UILineRenderer>();
  grid->m_NormalLineRenderer = SceneObject::Create("Thin", gridRect->sceneObject())->AddComponent<Engine::UI::UILineRenderer>();
  sheetView->m_GridView = grid;

  sheetView->m_OpenCloseButton = MakeButton("OpenClose", root, &sheetView->m_OpenCloseSymbol);
  sheetView->m_ZoomButton = MakeButton("Zoom", root, &sheetView->m_ZoomButtonSymbol);
  sheetView->m_SideBar = SceneObject::Create("SideBar", root);
  sheetView->m_SideBar->AddComponent<RectTransform>();
  // Eight buttons for the seven main tools of "Manual", so that one spare is left to be switched
  // off.
  for (int i = 0; i < 8; ++i) sheetView->m_ActionButtons.emplace_back(MakeActionButton(sheetView->m_SideBar.get(), i));
  sheetView->m_SubmenuContainer = SceneObject::Create("Submenu", sheetView->m_SideBar.get());
  sheetView->m_SubmenuContainer->AddComponent<RectTransform>();
  // One button for each of the seven number notes, 256 to 16384.
  for (int i = 0; i < 7; ++i)
    sheetView->m_SubMenuActionButtons.emplace_back(MakeActionButton(sheetView->m_SubmenuContainer.get(), 10 + i));
  sheetView->m_SubmenuContainer->SetActive(false);

  SceneObject* templates = SceneObject::Create("Templates", root);
  // Inactive, so the template row, cell and portrait do not show as part of the sheet.
  templates->SetActive(false);
  sheetView->m_ItemTemplate = MakeRowTemplate(templates);
  sheetView->m_PortraitTemplate = MakeColumnHeaderTemplate(templates);
  // Limits between which the seat count picks the header size. Four seats give a factor of 2/3:
  // 150 + 150 * 2/3 = 250 in Overview and 240 + 120 * 2/3 = 320 in Edit.
  sheetView->m_MinOverviewHeaderSize = 150.0f;
  sheetView->m_MaxOverviewHeaderSize = 300.0f;
  sheetView->m_MinEditHeaderSize = 240.0f;
  sheetView->m_MaxEditHeaderSize = 360.0f;
  root->SetActive(true);

  view = sheetView;
  view->Init(match.context);
  view->BindEvents(true);
  return view;
}

Vesko::View::ViriSheetViewOld* OldSheetFixture::StartedOldSheet(int players, const std::string& ownerId,
                                                                const std::string& assistantMode) {
  BoundOldSheet(players, ownerId, assistantMode);
  // The set-up event as the match raises it; its steps play on the match's
  // queue, here played at once.
  auto setup = registry.ViewFeedbackDispatchers.ViriSheetSetupDispatcher.Dispatch(ownerId, false);
  setup->OnStart();
  // Ten updates at most, so a step that does not finish cannot hang the test.
  for (int i = 0; i < 10 && !setup->IsFinished(); ++i) setup->OnUpdate();
  setup->OnEnd();
  // Comes after the set-up, since the layouts hold places for the rows that the set-up creates.
  view->CalculateModesLayouts();
  Frames(60);
  // Last, so that records made while settling do not mix with those a test causes.
  Clear();
  return view;
}

}  // namespace ViriSheetTesting
