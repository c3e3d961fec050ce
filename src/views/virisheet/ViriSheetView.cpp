/*
 * Fills, styles, lays out and updates one player's sheet. Init makes the pooled headers and cells
 * and subscribes the set-up steps; Setup then points those pools at an owner, loads notes and
 * style, measures the layout and binds the events; Cleanup releases the subscriptions. Layout
 * measures the sheet's rectangle, lets ViriSheetLayout compute a result and copies its rows and
 * columns into caches, from which _PlaceParts and _GetCellSize place headers, cells and outlines.
 * The cells form one flat list, row by row, so position and index are converted into each other in
 * several methods. Some event handlers return feedback steps to be played later, while others act
 * at once.
 */
#include "views/virisheet/ViriSheetView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <typeinfo>

#include "app/AppController.h"
#include "app/settings/ScreenController.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/localization/Localizer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UILineRenderer.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/ECardCategory.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UNotes.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/steps/common/FeedbackPropertySteps.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/steps/virisheet/FeedbackLayoutChangeViriSheetMode.h"
#include "views/steps/virisheet/FeedbackViriSheetSetup.h"
#include "progression/VanityController.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/navigation/BaseNavigableProvider.h"
#include "ui/navigation/NavigationKeepingTypes.h"
#include "ui/utils/UScene.h"
#include "ui/widgets/NonDeformingSliceableImage.h"
#include "ui/widgets/PointerDownListener.h"
#include "views/layout/IngameLayout.h"
#include "views/layout/SafeArea.h"
#include "views/match/FadeEffectView.h"
#include "views/match/presenter/GameView.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/PlayerPortraitView.h"
#include "views/virisheet/ViriSheetCellOutline.h"
#include "views/virisheet/ViriSheetInputActions.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"
#include "views/virisheet/ViriSheetOwnerView.h"
#include "views/virisheet/ViriSheetRowHeader.h"
#include "views/virisheet/ViriSheetStyle.h"
#include "views/virisheet/ViriSheetToolBarFocusPlane.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetToolButton.h"
#include "views/virisheet/highlights/ViriSheetHighlights.h"
#include "vocabulary/LocKeys.h"

namespace Vesko::View {

using Engine::Vector2;
using UIRect = Engine::UI::RectTransform;
using QztLogger::M;

namespace {

// Null when there is no app instance. Init and Cleanup both test for that, so a sheet can be
// started and taken down without an app around it.
Vesko::ScreenController* CurrentScreenController() {
  AppController* app = AppController::Instance();
  return app ? app->ScreenController() : nullptr;
}

std::string ToLower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes outside ASCII.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An empty string counts as blank too, since all_of holds over an empty range. Setup uses this to
// swap a style or card-back id without a visible character for the base one.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void SetActive(Engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

Engine::SceneObject* ObjectOf(const Engine::Component* component) {
  return component ? component->sceneObject() : nullptr;
}

void ApplyLine(Engine::UI::UILineRenderer* line, const std::vector<Vector2>& points, float thickness) {
  if (!line) return;
  // The points are compared first, so a pass that leaves the line unchanged does not hand the
  // renderer a new list. The thickness is set on each pass because it can change while the points
  // stay the same.
  if (line->points() != points) line->SetPoints(points);
  line->SetThickness(thickness);
}

}  // namespace

ViriSheetView::ViriSheetView() : m_InternalFeedbackController(std::make_shared<Feedback::ParallelFeedback>()) {
  UI::Input::NavigationKeepingTypes::Register(typeid(ViriSheetView));
}

// Copies the references to parts and the settings, but no run-time state: the pools of cells and
// headers, the owner's id, the loaded style, the subscriptions and the layout caches start at
// their defaults, and the feedback controller is a new one. A copy therefore needs its own Init
// and Setup. A new member that a template has to hand on must be added to this list, or copies get
// its default value.
ViriSheetView::ViriSheetView(const ViriSheetView& other)
    : Cloneable(other),
      m_LayoutParams(other.m_LayoutParams),
      m_ContentLayoutParams(other.m_ContentLayoutParams),
      m_Canvas(other.m_Canvas),
      m_CanvasGroup(other.m_CanvasGroup),
      m_OurRect(other.m_OurRect),
      m_ViriSheetContainer(other.m_ViriSheetContainer),
      m_ViriSheetContent(other.m_ViriSheetContent),
      m_ViriSheetStyleLayerBack(other.m_ViriSheetStyleLayerBack),
      m_ViriSheetStyleLayer(other.m_ViriSheetStyleLayer),
      m_ViriSheetStyleLayerFront(other.m_ViriSheetStyleLayerFront),
      m_ViriSheetStyleLayers(other.m_ViriSheetStyleLayers),
      m_OpenButton(other.m_OpenButton),
      m_ZoomButton(other.m_ZoomButton),
      m_EditIndicatorIcon(other.m_EditIndicatorIcon),
      m_Header(other.m_Header),
      m_HeaderLineRenderer(other.m_HeaderLineRenderer),
      m_InactiveHeaderLineRenderer(other.m_InactiveHeaderLineRenderer),
      m_ViriSheetOwnerHeader(other.m_ViriSheetOwnerHeader),
      m_ColumnHeaderTemplate(other.m_ColumnHeaderTemplate),
      m_ColumnHeaderContainer(other.m_ColumnHeaderContainer),
      m_CategroyHeaderTemplate(other.m_CategroyHeaderTemplate),
      m_CategroyHeaderContainer(other.m_CategroyHeaderContainer),
      m_RowHeaderTemplate(other.m_RowHeaderTemplate),
      m_RowHeadersContainer(other.m_RowHeadersContainer),
      m_ScrollView(other.m_ScrollView),
      m_ScrollRect(other.m_ScrollRect),
      m_ScrollViewportMask(other.m_ScrollViewportMask),
      m_ScrollViewContent(other.m_ScrollViewContent),
      m_SectionLineRenderer(other.m_SectionLineRenderer),
      m_InactiveSectionLineRenderer(other.m_InactiveSectionLineRenderer),
      m_GridLineRenderer(other.m_GridLineRenderer),
      m_InactiveGridLineRenderer(other.m_InactiveGridLineRenderer),
      m_CellTemplate(other.m_CellTemplate),
      m_CellContainer(other.m_CellContainer),
      m_ActiveCellOutlineRenderer(other.m_ActiveCellOutlineRenderer),
      m_IndicatedCellOutlineRenderer(other.m_IndicatedCellOutlineRenderer),
      m_SidebarToolbar(other.m_SidebarToolbar),
      m_FloatingToolbar(other.m_FloatingToolbar),
      m_DefaultInputMode(other.m_DefaultInputMode),
      m_EditModeOnViriSheetClick(other.m_EditModeOnViriSheetClick),
      m_EnableEditModeFocusPlane(other.m_EnableEditModeFocusPlane),
      m_EditModeFocusColor(other.m_EditModeFocusColor),
      m_EditModeFocusPlane(other.m_EditModeFocusPlane),
      m_PlainPaper(other.m_PlainPaper),
      m_AdjustToPixelGrid(other.m_AdjustToPixelGrid),
      m_ShowToolbarInOverview(other.m_ShowToolbarInOverview),
      m_LayoutUpdateMode(other.m_LayoutUpdateMode),
      m_LayoutOptions(other.m_LayoutOptions),
      m_InternalFeedbackController(std::make_shared<Feedback::ParallelFeedback>()) {
  UI::Input::NavigationKeepingTypes::Register(typeid(ViriSheetView));
  // A copy binds its own buttons.
  for (_ButtonWithState* button : {&m_OpenButton, &m_ZoomButton}) button->m_ClickListener = button->m_PointerDownListenerId = 0;
}

ViriSheetView::~ViriSheetView() {
  // Setup adds this listener and BindEvents does not take it off, so it has to go here; a language
  // change after the sheet's end would otherwise call a destroyed object.
  Engine::Localization::Localizer::LanguageChanged().Remove(this, &ViriSheetView::_LocalizeCategoryHeaders);
}

Engine::UI::Button* ViriSheetView::_ButtonWithState::Button() const { return m_Button.get(); }
ViriSheetOwnerView* ViriSheetView::GetViriSheetOwnerView() const { return m_ViriSheetOwnerHeader.get(); }
ViriSheetStyle* ViriSheetView::GetViriSheetStyle() const { return m_ViriSheetStyle.get(); }

void ViriSheetView::Awake() {
  SetVisible(false);
  SetInteractable(false);
  sceneObject()->SetActive(true);
  SetActive(ObjectOf(m_OurRect.get()), true);
}

void ViriSheetView::SetViewActiveState(bool newActiveState) {
  // Hiding works through the alpha alone. The objects stay active, so a hidden sheet still
  // receives updates and can be measured and laid out.
  if (Engine::UI::CanvasGroup* group = m_CanvasGroup.get()) group->SetAlpha(newActiveState ? 1.0f : 0.0f);
}

void ViriSheetView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  if (Engine::UI::CanvasGroup* group = m_CanvasGroup.get()) {
    group->SetInteractable(interactable);
    // Raycasts follow the interactable state, so a sheet that cannot be used does not catch
    // presses meant for what lies behind it.
    group->SetBlocksRaycasts(interactable);
  }
  _UpdateInputPriority();
}

// [SECTION] Init and set-up

void ViriSheetView::Init(Logic::GameContext& gameContext) {
  M::Log(kLogChannel, "Init");
  BaseView::Init(gameContext);
  const bool onlyOverview = U::IsViriSheetOnlyHasOverviewMode();
  SetActive(ObjectOf(m_OpenButton.Button()), !onlyOverview);
  // The companion app has its own setting for edit mode; elsewhere the screen's shape decides. The
  // zoom button needs both modes, and the edit icon shows where overview is the one mode but
  // editing is allowed. With both modes present and editing disabled, the open button alone is
  // left; with overview only and editing allowed, both buttons are off and the icon is on.
  const bool editDisabled =
      U::IsCompanionApp(gameContext) ? U::IsViriSheetEditModeDisabledForCompanionApp() : U::IsInFourByThree();
  SetActive(ObjectOf(m_ZoomButton.Button()), !onlyOverview && !editDisabled);
  SetActive(m_EditIndicatorIcon.m_Scenode.get(), onlyOverview && !editDisabled);
  m_EditIndicatorIcon.m_State = false;
  if (Engine::UI::Image* plane = m_EditModeFocusPlane.get()) U::SetAlpha(*plane, 0.0f);
  if (Engine::UI::Canvas* canvas = m_Canvas.get()) {
    // Read here, before a set-up step can raise the canvas; _OnGameSetupEnd puts these two values
    // back.
    m_DefaultCanvasSortingOverride = canvas->overrideSorting();
    m_DefaultCanvasSortOrder = canvas->ownSortingOrder();
  }
  // The match presenter keeps the note and tool symbols loaded; cells and
  // tool buttons made from here on draw from them.
  if (auto* gameView = dynamic_cast<GameView*>(gameContext.GetGameView()))
    if (auto atlas = std::dynamic_pointer_cast<Engine::SpriteSheet>(gameView->ViriSheetSpriteAsset()))
      SetSymbolAtlas(std::move(atlas));
  // Setup merely points existing instances at players and cards, so the pools have to be filled by
  // now.
  Fill(true);
  m_SidebarLink.Bind(m_SidebarToolbar.get());
  m_FloatingLink.Bind(m_FloatingToolbar.get());
  // Started once, so that every step added later begins at the next tick.
  m_InternalFeedbackController->OnStart();
  if (Vesko::ScreenController* screen = CurrentScreenController()) {
    screen->ScreenSizeChangedEvent.Add(this, &ViriSheetView::_OnScreenDimensionsChanged);
    // Records that the listener was really added. Cleanup goes by this flag, so it does not try to
    // remove a listener when there was no screen controller at this point.
    m_FollowsScreen = true;
  }
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher()) {
    auto& views = registry->ViewFeedbackDispatchers;
    views.ViriSheetSetupDispatcher.Subscribe<&ViriSheetView::ConstructSetupFeedback>(this);
    views.EnableAllowViriSheetAnimationDuringGameSetupDispatcher
        .Subscribe<&ViriSheetView::CreateEnableGameSetupAnimationFeedback>(this);
    views.DisableAllowViriSheetAnimationDuringGameSetupDispatcher
        .Subscribe<&ViriSheetView::CreateDisableGameSetupAnimationFeedback>(this);
    // These three subscriptions last from Init to Cleanup, unlike those of BindEvents, because the
    // first of them builds the step that sets the sheet up and must answer before any Setup has
    // run. The registry is kept so that Cleanup unsubscribes from the very one used here, even if
    // the context has another by then.
    m_InitSubscribed = registry;
  }
  M::Log(kLogChannel, "Init - Done");
}

void ViriSheetView::SetSymbolAtlas(std::shared_ptr<Engine::SpriteSheet> atlas) {
  // The templates are given the atlas as well as the live instances, so the call works both before
  // the pools are filled and after. A null atlas gives null sprites throughout.
  if (ItemPlayerHypothesisView* cell = m_CellTemplate.get()) cell->SetHypothesisAtlas(atlas);
  for (const auto& cell : m_Cells)
    if (ItemPlayerHypothesisView* c = cell.get()) c->SetHypothesisAtlas(atlas);
  const std::shared_ptr<Engine::Sprite> circle = atlas ? atlas->GetSprite(kRowHeaderCircleSprite) : nullptr;
  if (ViriSheetRowHeader* header = m_RowHeaderTemplate.get()) header->SetCircleSprite(circle);
  for (const auto& header : m_RowHeaders)
    if (ViriSheetRowHeader* h = header.get()) h->SetCircleSprite(circle);
  for (const auto& bar : {m_SidebarToolbar, m_FloatingToolbar})
    if (ViriSheetToolbar* toolbar = bar.get()) toolbar->SetSymbolAtlas(atlas);
  // The buttons' plate and icons: the open button shows "open" while the
  // sheet is hidden and "close" while it shows, the zoom button "zoom in"
  // outside Edit and "zoom out" in it.
  const auto sprite = [&atlas](const char* name) { return atlas ? atlas->GetSprite(name) : nullptr; };
  const struct {
    _ButtonWithState& button;
    const char* on;
    const char* off;
  } buttons[] = {{m_OpenButton, kOpenIconSprite, kCloseIconSprite}, {m_ZoomButton, kZoomInIconSprite, kZoomOutIconSprite}};
  for (const auto& [button, on, off] : buttons) {
    // The plate is the button's target graphic, and a sprite can be set on it only if it is an
    // Image; another kind of graphic, or none, is left as it is.
    if (Engine::UI::Button* control = button.Button())
      if (auto* plate = dynamic_cast<Engine::UI::Image*>(control->targetGraphic())) plate->SetSprite(sprite(kButtonPlateSprite));
    if (Engine::UI::Image* icon = button.m_IconOn.get()) icon->SetSprite(sprite(on));
    if (Engine::UI::Image* icon = button.m_IconOff.get()) icon->SetSprite(sprite(off));
  }
}

void ViriSheetView::Cleanup() {
  // The flag and the registry pointer are cleared once their listeners are gone, so a second call,
  // or one without Init, passes over both blocks.
  if (m_FollowsScreen) {
    if (Vesko::ScreenController* screen = CurrentScreenController())
      screen->ScreenSizeChangedEvent.Remove(this, &ViriSheetView::_OnScreenDimensionsChanged);
    m_FollowsScreen = false;
  }
  if (m_InitSubscribed) {
    auto& views = m_InitSubscribed->ViewFeedbackDispatchers;
    views.ViriSheetSetupDispatcher.Unsubscribe<&ViriSheetView::ConstructSetupFeedback>(this);
    views.EnableAllowViriSheetAnimationDuringGameSetupDispatcher
        .Unsubscribe<&ViriSheetView::CreateEnableGameSetupAnimationFeedback>(this);
    views.DisableAllowViriSheetAnimationDuringGameSetupDispatcher
        .Unsubscribe<&ViriSheetView::CreateDisableGameSetupAnimationFeedback>(this);
    m_InitSubscribed = nullptr;
  }
  BindEvents(false);
  // Navigation is given up only if this sheet holds it, so that input does not stay with a sheet
  // that is being taken down and another provider is not disturbed.
  if (m_IsActiveProvider)
    if (UI::Input::VeskoInputManager* manager = UI::Input::VeskoInputManager::Instance())
      manager->RequestInputSelectableProviderDeactivation(this);
  m_InputActions.reset();
  if (ViriSheetOwnerView* owner = m_ViriSheetOwnerHeader.get()) owner->Cleanup();
  BaseView::Cleanup();
}

void ViriSheetView::Fill(bool force) {
  // The instances go under their container, or are made with a null parent where no container is
  // set. Setup tests the cell pool against kNumCells before it indexes by row and column, so that
  // count and the one asked for here have to agree.
  U::CreateInstances(kNumColumnHeaders, m_ColumnHeaders, m_ColumnHeaderTemplate.get(),
                     m_ColumnHeaderContainer.get() ? m_ColumnHeaderContainer->transform() : nullptr, force);
  U::CreateInstances(kNumRowHeaders, m_RowHeaders, m_RowHeaderTemplate.get(),
                     m_RowHeadersContainer.get() ? m_RowHeadersContainer->transform() : nullptr, force);
  U::CreateInstances(kNumCells, m_Cells, m_CellTemplate.get(),
                     m_CellContainer.get() ? m_CellContainer->transform() : nullptr, force);
  U::CreateInstances(kNumCategoryHeaders, m_CategoryHeaders, m_CategroyHeaderTemplate.get(),
                     m_CategroyHeaderContainer.get() ? m_CategroyHeaderContainer->transform() : nullptr, force);
}

std::string ViriSheetView::GetCategoryLocKey(DataStore::ECardCategory category) {
  // The switch has no default case, so a compiler that checks enum switches can point out a
  // category added without a label.
  switch (category) {
    case DataStore::ECardCategory::Suspect:
      return LocKeys::GeneralInGame::TEXT_WHO;
    case DataStore::ECardCategory::Weapon:
      return LocKeys::GeneralInGame::TEXT_WHAT;
    case DataStore::ECardCategory::Room:
      return LocKeys::GeneralInGame::TEXT_WHERE;
    case DataStore::ECardCategory::Count:
      return "";
  }
  // A category beyond Count: logged, no label.
  M::LogErrorF(kLogChannel, "GetCategoryLocKey: category {0} is out of range", static_cast<int>(category));
  return "";
}

bool ViriSheetView::_IsLocalOwner() const {
  // False without a match, without local data or while the local player's id is unset. Setup then
  // takes the style from the owner's player data and attaches no key or gamepad actions.
  const LocalGameData* local = m_GameContext ? m_GameContext->GetLocalGameData() : nullptr;
  return local && local->LocalPlayerId() && *local->LocalPlayerId() == m_ViriSheetOwnerId;
}

// Points the pooled parts at one owner and may run again on the same sheet, since instances are
// reused and events rebound. A full set-up also measures both modes, sets the input mode, links
// the cells for navigation and ends hidden; a partial one leaves those as they were. With no match
// or an unknown owner it returns early, having changed nothing but the stored owner id.
void ViriSheetView::Setup(const std::string& viriSheetOwnerId, bool isLoadGame, bool fullSetup) {
  M::Log(kLogChannel, "Setup");
  m_ViriSheetOwnerId = viriSheetOwnerId;
  M::Log(kLogChannel, "Setup - Filling ViriSheet");
  Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!gameData) {
    M::LogError(kLogChannel, "Setup without a match: nothing to fill");
    return;
  }
  const auto owner = gameData->GetPlayerById(viriSheetOwnerId);
  if (!owner) {
    M::LogError(kLogChannel, "Setup for '" + viriSheetOwnerId + "', who is not a player of the match");
    return;
  }
  // A match without a play order yet gives an empty list. The lookup below then returns null for
  // every position, and headers and cells are switched off.
  const std::vector<std::int32_t> playOrder = gameData->PlayOrder().value_or(std::vector<std::int32_t>{});
  const int length = static_cast<int>(playOrder.size());
  // A negative index, for an owner who has no place in the order, is taken as the first place.
  const int ownerOrder = std::max(0, gameData->GetPlayerOrderIndex(viriSheetOwnerId));
  const auto playerAt = [&](int position) -> Data::GameData::PlayerPtr {
    // Positions wrap round the table: with four players and the owner at place 2, positions 3, 4
    // and 5 give places 3, 0 and 1. The length is tested first because a remainder by zero is
    // undefined.
    return length > 0 ? gameData->GetPlayerByIndex(playOrder[static_cast<std::size_t>(position % length)]) : nullptr;
  };

  // Column headers: the players after the owner, in play order.
  int column = 0;
  for (int j = 0; j < length; ++j) {
    const auto player = playerAt(ownerOrder + j);
    // The owner has no column on their own sheet. The column counter moves on just for players who
    // are found, so a missing one leaves no gap between the headers.
    if (!player || player->PlayerId() == viriSheetOwnerId) continue;
    if (column < static_cast<int>(m_ColumnHeaders.size()))
      if (PlayerPortraitView* header = m_ColumnHeaders[static_cast<std::size_t>(column)].get()) {
        SetActive(header->sceneObject(), true);
        header->Init(*m_GameContext, *player);
      }
    ++column;
  }
  // Headers past the last opponent are hidden, as the pool has a fixed size and may still show
  // players from an earlier set-up. With three opponents and a pool of five, the last two go.
  for (int c = column; c < static_cast<int>(m_ColumnHeaders.size()); ++c)
    SetActive(ObjectOf(m_ColumnHeaders[static_cast<std::size_t>(c)].get()), false);

  const auto& deck = gameData->CardDeck();
  // Cards beyond the number of rows are left out. Without a deck the count is 0, which switches
  // off every cell in the loop further down.
  const int numCards = deck ? std::min(deck->NumCards(), kNumRowHeaders) : 0;
  for (int i = 0; i < numCards && i < static_cast<int>(m_RowHeaders.size()); ++i)
    if (ViriSheetRowHeader* header = m_RowHeaders[static_cast<std::size_t>(i)].get())
      header->Setup(*m_GameContext, *owner, i, isLoadGame);

  const int numPlayers = length > 0 ? length : gameData->GetNumPlayers(false);
  for (int i = 0; i < kNumRowHeaders; ++i) {
    for (int c = 0; c < kNumColumnHeaders; ++c) {
      // Cells are stored row by row: with five columns, row 2 and column 3 is index 2 * 5 + 3 =
      // 13. An incomplete pool yields no cell at all, which avoids an index past its end.
      ItemPlayerHypothesisView* cell = m_Cells.size() == static_cast<std::size_t>(kNumCells)
                                           ? m_Cells[static_cast<std::size_t>(i * kNumColumnHeaders + c)].get()
                                           : nullptr;
      if (!cell) continue;
      // Column c belongs to the player c + 1 places after the owner, the order in which the
      // headers were filled. With four players, columns 0 to 2 have a player and the cells of
      // later columns are switched off.
      const auto player = c < numPlayers - 1 ? playerAt(ownerOrder + c + 1) : nullptr;
      if (player && i < numCards) {
        SetActive(cell->sceneObject(), true);
        cell->Init(*m_GameContext, viriSheetOwnerId, i, player->PlayerId());
      } else {
        SetActive(cell->sceneObject(), false);
      }
    }
  }

  // The keys are kept, not just the finished texts, so that a change of language can write the
  // headings again without going back to the deck.
  m_CategoryLocKeys.clear();
  if (deck)
    for (const auto& category : deck->Categories()) m_CategoryLocKeys.push_back(GetCategoryLocKey(category.Id));
  _LocalizeCategoryHeaders();
  Engine::Localization::Localizer::LanguageChanged().Add(this, &ViriSheetView::_LocalizeCategoryHeaders);

  // The tool bars fill their buttons in the tool bar's own work.
  // Tool bars: the owner's tools in both.
  for (const auto& bar : {m_SidebarToolbar, m_FloatingToolbar})
    if (ViriSheetToolbar* toolbar = bar.get()) toolbar->FillToolbarButtons(*m_GameContext, viriSheetOwnerId);
  if (ViriSheetOwnerView* ownerView = m_ViriSheetOwnerHeader.get()) ownerView->Init(*m_GameContext, viriSheetOwnerId);
  // Has to come after the headers and cells are initialised above: the loader finds each column's
  // player by asking its header.
  if (isLoadGame && fullSetup) _LoadViriSheetNotes();
  ViriSheetOwnerHandIndicator* indicator =
      m_ViriSheetOwnerHeader.get() ? m_ViriSheetOwnerHeader->GetViriSheetOwnerHandIndicator() : nullptr;
  SetActive(ObjectOf(indicator), isLoadGame);

  M::Log(kLogChannel, "Setup - Checking Style");
  std::string styleId, cardBackId;
  bool fromVanity = false;
  // The local owner's style and card back come from the equipped items, another player's from the
  // customisation in their player data. The flag is set even if nothing is equipped, which keeps
  // the customisation from being consulted in that case.
  if (_IsLocalOwner()) {
    AppController* app = AppController::Instance();
    if (app && app->m_VanityController) {
      const auto style = app->m_VanityController->GetEquippedItemOfType(DataStore::EVanityItemType::ViriSheetStyle);
      const auto back = app->m_VanityController->GetEquippedItemOfType(DataStore::EVanityItemType::CardBack);
      styleId = style ? style->UniqueId : "";
      cardBackId = back ? back->UniqueId : "";
      fromVanity = true;
    }
  }
  if (!fromVanity && owner->Customisation()) {
    styleId = owner->Customisation()->ViriSheetId();
    cardBackId = owner->Customisation()->CardBackId();
  }
  if (IsBlank(styleId)) styleId = Data::PlayerCustomisationData::kBaseViriSheet;
  if (IsBlank(cardBackId)) cardBackId = Data::PlayerCustomisationData::kBaseCardBack;
  ViriSheetStyle* loaded = m_ViriSheetStyle.get();
  // SetStyle names the instance after the id it was asked for, even if the default was loaded in
  // its place. An id that had to fall back is therefore recognised here and not loaded again at
  // the next set-up.
  if (!loaded || loaded->sceneObject()->name() != styleId) SetStyle(styleId);
  if (ViriSheetOwnerView* ownerView = m_ViriSheetOwnerHeader.get(); ownerView && m_GameContext->GetDataStore())
    ownerView->SetCardBackStyle(*m_GameContext->GetDataStore(), cardBackId);

  if (fullSetup) {
    M::Log(kLogChannel, "Setup - Caching Layout");
    // Comes after the style, because Layout takes the sidebar's width and the background from it;
    // measured earlier, both modes would be cached with the wrong paper.
    _CacheLayout(GetComponentInParent<IngameLayout>(true), false);
  }
  M::Log(kLogChannel, "Setup - Layout");
  Layout(EViriSheetMode::None);
  M::Log(kLogChannel, "Setup - Binding Events");
  BindEvents(true);
  if (fullSetup) {
    M::Log(kLogChannel, "Setup - Changing Input Mode");
    ChangeInputMode(m_DefaultInputMode);
    // The local player's sheet answers its keys and the gamepad.
    if (_IsLocalOwner()) {
      if (!m_InputActions) m_InputActions = std::make_unique<ViriSheetInputActions>();
      m_InputActions->Attach(*this);
      if (const auto* manager = UI::Input::VeskoInputManager::Instance())
        OnControlSchemeChanged(manager->CurrentControlSchemeValue());
    }
    LinkCellNavigation();
    M::Log(kLogChannel, "Setup - Changing ViriSheet Mode");
    // Last, when input, navigation and layout are ready for a change of mode.
    ChangeViriSheetMode(EViriSheetMode::Hide);
  }
  M::Log(kLogChannel, "Setup - Done");
}

void ViriSheetView::_LocalizeCategoryHeaders() {
  // Key i belongs to heading i, and the shorter list ends the loop. A heading whose key is empty
  // keeps the text it has. This runs at set-up, after a style has replaced the headings, and at
  // each change of language.
  for (std::size_t i = 0; i < m_CategoryLocKeys.size() && i < m_CategoryHeaders.size(); ++i)
    if (UIRect* header = m_CategoryHeaders[i].get())
      if (auto* label = header->GetComponentInChildren<Engine::UI::TextLabel>(true); label && !m_CategoryLocKeys[i].empty())
        label->SetText(U::GetLocalization(m_CategoryLocKeys[i]));
}

void ViriSheetView::_LoadViriSheetNotes() {
  // Two sources are combined: the automatic notes come from the owner's assisted sheet, the manual
  // ones from the local game data. Either may be missing, or lack a hand for one player; a
  // default-constructed set then takes the place of its notes and the other source is still
  // loaded.
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto owner = gameData ? gameData->GetPlayerById(m_ViriSheetOwnerId) : nullptr;
  const Data::ViriSheetNotes* assisted = owner ? owner->AssistedViriSheetNotes().get() : nullptr;
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  const Data::ViriSheetNotes* manual = local ? local->LocalViriSheetNotes().get() : nullptr;
  for (int c = 0; c < static_cast<int>(m_ColumnHeaders.size()); ++c) {
    PlayerPortraitView* header = m_ColumnHeaders[static_cast<std::size_t>(c)].get();
    if (!header || header->PlayerId().empty()) continue;
    const auto* autoHand = assisted ? assisted->GetPlayerHandInfo(header->PlayerId()) : nullptr;
    const auto* manualHand = manual ? manual->GetPlayerHandInfo(header->PlayerId()) : nullptr;
    if (!autoHand || !manualHand)
      M::LogWarning(kLogChannel, "The saved notes have no hand for '" + header->PlayerId() + "'");
    int known = 0;
    for (int r = 0; r < kNumRowHeaders; ++r) {
      const Utils::BitSet32 a = autoHand ? autoHand->GetCell(r) : Utils::BitSet32();
      const Utils::BitSet32 m = manualHand ? manualHand->GetCell(r) : Utils::BitSet32();
      // The index is not tested against the pool here, so Fill must have made the full set of
      // cells beforehand.
      if (ItemPlayerHypothesisView* cell = m_Cells[static_cast<std::size_t>(r * kNumColumnHeaders + c)].get())
        cell->LoadViriSheetNotes(a, m);
      // The two sources are joined before the tick is tested, so a card ticked both automatically
      // and by hand adds one to the count, not two.
      if (((a.RawValue() | m.RawValue()) & Data::ToBits(Data::EViriSheetNote::Tick)) != 0) ++known;
    }
    header->SetNumberOfCardsKnown(known);
  }
  // The row headers carry the notes about the envelope, looked up by card index just as the cells'
  // notes are.
  const auto* autoEnvelope = assisted ? assisted->GetEnvelopeInfo() : nullptr;
  const auto* manualEnvelope = manual ? manual->GetEnvelopeInfo() : nullptr;
  for (int r = 0; r < static_cast<int>(m_RowHeaders.size()); ++r)
    if (ViriSheetRowHeader* header = m_RowHeaders[static_cast<std::size_t>(r)].get())
      header->LoadViriSheetNotes(autoEnvelope ? autoEnvelope->GetCell(r) : Utils::BitSet32(),
                                 manualEnvelope ? manualEnvelope->GetCell(r) : Utils::BitSet32());
}

// [SECTION] Style

void ViriSheetView::ClearStyle() {
  // The children are destroyed immediately, not at a later point, because SetStyle fills the same
  // layers again within the same call.
  for (const auto& layer : m_ViriSheetStyleLayers)
    if (UIRect* rect = layer.get()) U::DestroyChildrenImmediately(*rect->transform());
  for (const auto& header : m_CategoryHeaders)
    if (UIRect* rect = header.get())
      if (auto* image = rect->GetComponentInChildren<UI::NonDeformingSliceableImage>(true)) _SetHeaderPlate(*image, nullptr);
  for (const auto& bar : {m_SidebarToolbar, m_FloatingToolbar})
    if (ViriSheetToolbar* toolbar = bar.get()) toolbar->Stylise(nullptr);
  m_ViriSheetStyle = nullptr;
  // The sheet's own paper returns until a style is in place. SetStyle hides it at its very end, so
  // after a failed load it simply stays.
  _ShowPlainPaper(true);
}

void ViriSheetView::_ShowPlainPaper(bool show) {
  for (const auto& paper : m_PlainPaper)
    if (Engine::UI::Image* image = paper.get()) image->SetEnabled(show);
}

// A heading's plate shows only with a picture: without one an image would
// draw a plain block behind the words.
void ViriSheetView::_SetHeaderPlate(Engine::UI::Image& plate, std::shared_ptr<Engine::Sprite> sprite) {
  plate.SetEnabled(sprite != nullptr);
  // A sprite with a border is drawn sliced, so that its edges keep their size when the plate is
  // stretched. A sprite without one leaves the image's type as it was.
  if (sprite && sprite->border() != Engine::Vector4(0.0f)) plate.SetType(Engine::UI::Image::Type::Sliced);
  // The move comes last because it leaves the parameter empty, and both lines above still read it.
  plate.SetSprite(std::move(sprite));
}

// Clears the old style, then tries the requested one and after it the default. If neither gives a
// usable instance, the sheet is left with plain paper and the standard colours. Otherwise the
// instance's parts are spread over the sheet's layers, and headings, tool bars and colours follow
// its settings.
void ViriSheetView::SetStyle(const std::string& viriSheetVanityItemId) {
  ClearStyle();
  const auto load = [](const std::string& id) {
    return Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>("UI/ViriSheetStyle/" + id,
                                                                           "virisheet_" + ToLower(id), "ingame");
  };
  std::string id = viriSheetVanityItemId;
  // Nothing is loaded while the resource system is not running. The second attempt below has the
  // same test, so the call then ends in the plain-paper branch.
  auto templ = Qzt::ResourceSystem::ResourceSystem::IsInitialized() ? load(id) : nullptr;
  if (!templ) {
    M::Log(kLogChannel, "unable to load ViriSheetStyle '" + id + "', falling back to default ViriSheetStyle");
    const DataStore::VeskoDataStore* dataStore = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
    // The default named by the data store goes first; the built-in base id serves when there is no
    // store or it names none.
    id = dataStore && !dataStore->DefaultViriSheetStyleVanityItemId().empty()
             ? dataStore->DefaultViriSheetStyleVanityItemId()
             : std::string(Data::PlayerCustomisationData::kBaseViriSheet);
    templ = Qzt::ResourceSystem::ResourceSystem::IsInitialized() ? load(id) : nullptr;
  }
  Engine::SceneObject* parent = ObjectOf(m_ViriSheetStyleLayer.get());
  Engine::SceneObject* instance = templ ? templ->Instantiate(parent, false) : nullptr;
  ViriSheetStyle* style = instance ? instance->GetComponent<ViriSheetStyle>() : nullptr;
  if (!style) {
    // An instance that lacks the style component is removed again, or it would stay in the layer
    // behind the plain paper.
    if (instance) Engine::Object::DestroyImmediate(instance);
    M::LogError(kLogChannel, "No viri-sheet style '" + id + "' to show; the sheet keeps its own paper");
    // Highlights in the standard colours, never in the cells' unset ones.
    _ApplyStyleColours(ViriSheetStyleSettings());
    return;
  }
  ++m_StyleLoads;
  // The instance carries the style's id, so that the next set-up knows it.
  instance->SetName(viriSheetVanityItemId);
  m_ViriSheetStyle = style;
  style->Layout();
  const ViriSheetStyleSettings& settings = style->StyleSettings();
  // Outline and background move to the back layer and the foreground to the front one, while the
  // rest of the instance stays where it was made. They are no longer the instance's children after
  // that, so ClearStyle can remove them only if m_ViriSheetStyleLayers lists those layers too.
  if (Engine::SceneObject* outline = style->ViriSheetOutline(); outline && m_ViriSheetStyleLayerBack.get())
    outline->transform()->SetParent(m_ViriSheetStyleLayerBack->transform(), false);
  if (UIRect* back = style->BackgroundLayer(); back && m_ViriSheetStyleLayerBack.get())
    back->transform()->SetParent(m_ViriSheetStyleLayerBack->transform(), false);
  if (UIRect* front = style->ForegroundLayer(); front && m_ViriSheetStyleLayerFront.get())
    front->transform()->SetParent(m_ViriSheetStyleLayerFront->transform(), false);

  const auto sprites = settings.GetCategoryHeadersInOrder();
  // A style with its own heading replaces the pooled headings by copies of it. The original serves
  // as a pattern and is switched off, so each copy has to be switched on by itself.
  if (UIRect* styleHeader = style->CategoryHeader()) {
    SetActive(styleHeader->sceneObject(), false);
    for (std::size_t i = 0; i < m_CategoryHeaders.size(); ++i) {
      if (UIRect* old = m_CategoryHeaders[i].get()) Engine::Object::DestroyImmediate(old->sceneObject());
      Engine::SceneObject* copy = Engine::Instantiate(styleHeader->sceneObject(), ObjectOf(m_CategroyHeaderContainer.get()), false);
      m_CategoryHeaders[i] = copy->GetComponent<UIRect>();
      copy->SetActive(true);
    }
  } else {
    // Without a heading in the style, the pooled ones stay. Their x anchors and label colour
    // follow the style, while both y anchors keep their values.
    for (const auto& header : m_CategoryHeaders) {
      UIRect* rect = header.get();
      if (!rect) continue;
      const float y = rect->anchorMin().y;
      rect->SetAnchors({settings.CategoryHeaderAnchorX(), y}, {settings.CategoryHeaderAnchorX(), rect->anchorMax().y});
      if (auto* label = rect->GetComponentInChildren<Engine::UI::TextLabel>(true))
        label->SetColor(settings.CategoryHeaderLabelColour());
    }
  }
  // Fresh copies come with the text of the style's heading, so the category names have to be
  // written once more.
  _LocalizeCategoryHeaders();
  for (std::size_t i = 0; i < m_CategoryHeaders.size() && i < sprites.size(); ++i)
    if (UIRect* rect = m_CategoryHeaders[i].get())
      if (auto* image = rect->GetComponentInChildren<UI::NonDeformingSliceableImage>(true)) _SetHeaderPlate(*image, sprites[i]);
  // Both tool bars on the style's card: the sidebar stands beside the
  // style's paper, where the sheet's own plain paper no longer backs it.
  for (const auto& bar : {m_SidebarToolbar, m_FloatingToolbar})
    if (ViriSheetToolbar* toolbar = bar.get()) toolbar->Stylise(settings.FloatingToolBarBackgroundImage());
  _ShowPlainPaper(false);
  _ApplyStyleColours(settings);
}

void ViriSheetView::_ApplyStyleColours(const ViriSheetStyleSettings& settings) {
  // The fallback branch of SetStyle comes through here as well, with default settings, so outline,
  // cells and row headers take their colours from one place in both cases.
  if (ViriSheetCellOutline* outline = m_ActiveCellOutlineRenderer.get())
    outline->SetOutlineColour(settings.ActiveCellOutlineColour());
  for (const auto& cell : m_Cells)
    if (ItemPlayerHypothesisView* c = cell.get()) c->SetColours(settings.HighlightCellColour(), settings.IndicatedCellColour());
  for (const auto& header : m_RowHeaders)
    if (ViriSheetRowHeader* h = header.get()) h->SetColour(settings.HighlightCellColour());
}

// [SECTION] Events

void ViriSheetView::BindEvents(bool bind) {
  // Unbinding runs first whichever way the call goes, so Setup can bind again without a handler
  // being called twice. It uses the registry remembered from the last binding, as the context may
  // hold a different one by now.
  if (Events::EventDispatcherRegistry* registry = m_BoundRegistry) {
    auto& views = registry->ViewFeedbackDispatchers;
    views.RecalculateViriSheetLayout.Unsubscribe<&ViriSheetView::RecalculateOverviewLayout>(this);
    views.ViriSheetChangeVisibility.Unsubscribe<&ViriSheetView::OnChangeViriSheetVisibility>(this);
    views.HidePlayerHandView.Unsubscribe<&ViriSheetView::OnHidePlayerHandView>(this);
    views.GameSetupStartDispatcher.Unsubscribe<&ViriSheetView::_OnGameSetupStart>(this);
    views.GameSetupEndDispatcher.Unsubscribe<&ViriSheetView::_OnGameSetupEnd>(this);
    views.ViriSheetChangeOpenCloseAbilityState.Unsubscribe<&ViriSheetView::_ChangeOpenCloseButtonState>(this);
    views.ViriSheetChangeZoomInOutAbilityState.Unsubscribe<&ViriSheetView::_ChangeZoomButtonState>(this);
    views.ViriSheetNewNoteDispatcher.Unsubscribe<&ViriSheetView::ConstructChangePlayerNotesFeedback>(this);
    views.ViriSheetChangeModeDispatcher.Unsubscribe<&ViriSheetView::OnModeChangeRequestedAutomatically>(this);
    registry->StateDispatchers.GoToCompareViriSheet.Unsubscribe<&ViriSheetView::ChangeModeToCompare>(this);
    registry->StateDispatchers.GotoScoreScreenDispatcher.Unsubscribe<&ViriSheetView::ChangeModeToHide>(this);
    m_BoundRegistry = nullptr;
  }
  // Tests the pointer instead of calling Highlights(), which would create the highlights just to
  // unbind them.
  if (m_Highlights) m_Highlights->Unbind();
  for (_ButtonWithState* button : {&m_OpenButton, &m_ZoomButton}) {
    // An id of 0 stands for no listener. The ids are cleared below even if the button itself is
    // gone, so that a stale id is not used on another button later.
    if (button->m_ClickListener != 0 && button->Button()) button->Button()->onClick().Remove(button->m_ClickListener);
    if (button->m_PointerDownListenerId != 0 && button->m_PointerDownListener.get())
      button->m_PointerDownListener->onButtonBeganClick.Remove(button->m_PointerDownListenerId);
    button->m_ClickListener = button->m_PointerDownListenerId = 0;
  }
  if (ViriSheetOwnerHandIndicator* indicator =
          m_ViriSheetOwnerHeader.get() ? m_ViriSheetOwnerHeader->GetViriSheetOwnerHandIndicator() : nullptr)
    indicator->SetClickCallback(nullptr);
  for (const auto& header : m_RowHeaders)
    if (ViriSheetRowHeader* h = header.get()) h->OnRowHeaderPressed.Remove(this, &ViriSheetView::_OnRowHeaderPressed);
  for (const auto& cell : m_Cells)
    if (ItemPlayerHypothesisView* c = cell.get()) c->OnCellClicked.Remove(this, &ViriSheetView::_OnCellClicked);
  for (const auto& bar : {m_SidebarToolbar, m_FloatingToolbar})
    if (ViriSheetToolbar* toolbar = bar.get()) {
      toolbar->OnToolButtonPressed.Remove(this, &ViriSheetView::_OnToolButtonPressed);
      toolbar->OnToolbarCloseButtonPressed.Remove(this, &ViriSheetView::_OnToolbarCloseButtonPressed);
    }
  // What is added from here on has to mirror what is removed above. A handler added here but
  // missing there would be called twice after the next Setup.
  if (!bind) return;
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (registry) {
    auto& views = registry->ViewFeedbackDispatchers;
    views.RecalculateViriSheetLayout.Subscribe<&ViriSheetView::RecalculateOverviewLayout>(this);
    views.ViriSheetChangeVisibility.Subscribe<&ViriSheetView::OnChangeViriSheetVisibility>(this);
    views.HidePlayerHandView.Subscribe<&ViriSheetView::OnHidePlayerHandView>(this);
    views.GameSetupStartDispatcher.Subscribe<&ViriSheetView::_OnGameSetupStart>(this);
    views.GameSetupEndDispatcher.Subscribe<&ViriSheetView::_OnGameSetupEnd>(this);
    views.ViriSheetChangeOpenCloseAbilityState.Subscribe<&ViriSheetView::_ChangeOpenCloseButtonState>(this);
    views.ViriSheetChangeZoomInOutAbilityState.Subscribe<&ViriSheetView::_ChangeZoomButtonState>(this);
    views.ViriSheetNewNoteDispatcher.Subscribe<&ViriSheetView::ConstructChangePlayerNotesFeedback>(this);
    views.ViriSheetChangeModeDispatcher.Subscribe<&ViriSheetView::OnModeChangeRequestedAutomatically>(this);
    registry->StateDispatchers.GoToCompareViriSheet.Subscribe<&ViriSheetView::ChangeModeToCompare>(this);
    registry->StateDispatchers.GotoScoreScreenDispatcher.Subscribe<&ViriSheetView::ChangeModeToHide>(this);
    Highlights().Bind(*registry);
    // Remembered only once the subscriptions are made; while it is null, the block at the top has
    // nothing to undo.
    m_BoundRegistry = registry;
  }
  // A lambda cannot be compared with another, so the id returned here is the one way to take it
  // off again.
  if (Engine::UI::Button* open = m_OpenButton.Button())
    m_OpenButton.m_ClickListener = open->onClick().Add([this] { OnOpenCloseButtonPressed(); });
  if (Engine::UI::Button* zoom = m_ZoomButton.Button())
    m_ZoomButton.m_ClickListener = zoom->onClick().Add([this] { OnZoomButtonPressed(); });
  for (_ButtonWithState* button : {&m_OpenButton, &m_ZoomButton})
    if (UI::PointerDownListener* down = button->m_PointerDownListener.get())
      button->m_PointerDownListenerId = down->onButtonBeganClick.Add([this] { _PlayViriSheetChangeStateSound(); });
  if (ViriSheetOwnerHandIndicator* indicator =
          m_ViriSheetOwnerHeader.get() ? m_ViriSheetOwnerHeader->GetViriSheetOwnerHandIndicator() : nullptr)
    indicator->SetClickCallback([this] { _OnHandIndicatorPressed(); });
  for (const auto& header : m_RowHeaders)
    if (ViriSheetRowHeader* h = header.get()) h->OnRowHeaderPressed.Add(this, &ViriSheetView::_OnRowHeaderPressed);
  for (const auto& cell : m_Cells)
    if (ItemPlayerHypothesisView* c = cell.get()) c->OnCellClicked.Add(this, &ViriSheetView::_OnCellClicked);
  for (const auto& bar : {m_SidebarToolbar, m_FloatingToolbar})
    if (ViriSheetToolbar* toolbar = bar.get()) {
      toolbar->OnToolButtonPressed.Add(this, &ViriSheetView::_OnToolButtonPressed);
      toolbar->OnToolbarCloseButtonPressed.Add(this, &ViriSheetView::_OnToolbarCloseButtonPressed);
    }
}

Feedback::FeedbackPtr ViriSheetView::ConstructSetupFeedback(std::string ownerId, bool isLoadGame) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // The set-up step goes first, so a loaded game's sheet becomes visible with its content in
  // place. For a new game no visibility step is added, and the sheet stays as it was until another
  // step shows it.
  sequence->Add(std::make_shared<Feedback::FeedbackViriSheetSetup>(static_cast<IViriSheetView*>(this), ownerId, isLoadGame));
  if (isLoadGame) sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  return sequence;
}

namespace {

// Sets the sheet's flag when it starts.
class FeedbackSetGameSetupAnimation : public Feedback::Feedback {
public:
  FeedbackSetGameSetupAnimation(ViriSheetView* view, bool allow) : m_View(view), m_Allow(allow) {}
  void OnStart() override {
    // The step may start long after it was made, so the view is looked up now and the step does
    // nothing if it is gone.
    if (ViriSheetView* view = m_View.get()) view->SetAllowAnimationDuringGameSetup(m_Allow);
  }

private:
  Engine::Ref<ViriSheetView> m_View;
  bool m_Allow;
};

// Only near-4:3 screens announce modes during the game's set-up.
Feedback::FeedbackPtr GameSetupAnimationFeedback(ViriSheetView* view, bool allow) {
  if (!U::IsInFourByThree()) return nullptr;
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<FeedbackSetGameSetupAnimation>(view, allow));
  return sequence;
}

}  // namespace

Feedback::FeedbackPtr ViriSheetView::CreateEnableGameSetupAnimationFeedback() {
  return GameSetupAnimationFeedback(this, true);
}

Feedback::FeedbackPtr ViriSheetView::CreateDisableGameSetupAnimationFeedback() {
  return GameSetupAnimationFeedback(this, false);
}

Feedback::FeedbackPtr ViriSheetView::_OnGameSetupStart() {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // While the game is being set up the sheet cannot be used and is drawn one place above the fade
  // effect, which would otherwise cover it. The override comes before the sort order, as a nested
  // canvas goes by its own order only while it overrides.
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetInteractable>(this, false));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackSetCanvasOverrideSorting>(m_Canvas.get(), true));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackSetCanvasSortOrder>(
      m_Canvas.get(), FadeEffectView::FADE_EFFECT_CANVAS_SORT_ORDER + 1));
  return sequence;
}

Feedback::FeedbackPtr ViriSheetView::_OnGameSetupEnd() {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // Uses the values read in Init, so a canvas that already overrode its sorting keeps doing so.
  // The sheet can be used again last, when it is back at its normal depth.
  sequence->Add(std::make_shared<Feedback::Common::FeedbackSetCanvasOverrideSorting>(m_Canvas.get(), m_DefaultCanvasSortingOverride));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackSetCanvasSortOrder>(m_Canvas.get(), m_DefaultCanvasSortOrder));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetInteractable>(this, true));
  return sequence;
}

Feedback::FeedbackPtr ViriSheetView::OnChangeViriSheetVisibility(bool visible) {
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, visible);
}

Feedback::FeedbackPtr ViriSheetView::OnHidePlayerHandView() {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  // The state is tested when the step is built, not when it plays. A sheet that can be used at
  // that moment gives an empty parallel step.
  if (!Interactable()) parallel->Add(std::make_shared<Feedback::Common::FeedbackViewSetInteractable>(this, true));
  return parallel;
}

void ViriSheetView::ActivateOverlay() { Highlights().ActivateOverlay(); }

ViriSheetHighlights& ViriSheetView::Highlights() {
  // Created at first use, so callers need no null test and the reference stays valid while the
  // sheet keeps the object.
  if (!m_Highlights) m_Highlights = std::make_unique<ViriSheetHighlights>(*this);
  return *m_Highlights;
}

// [SECTION] Layout

float ViriSheetView::_ComputePixelSize() const {
  // Gives the size of one screen pixel in canvas units: a scale factor of 2 gives 0.5, so a line
  // one pixel wide is 0.5 units thick. A nested canvas defers to its root. A canvas in the world,
  // no canvas at all or a factor of zero gives 1.
  const Engine::UI::Canvas* canvas = m_Canvas.get();
  if (!canvas) canvas = GetComponentInParent<Engine::UI::Canvas>(true);
  if (canvas && !canvas->isRootCanvas() && canvas->rootCanvas()) canvas = canvas->rootCanvas();
  if (!canvas) return 1.0f;
  const auto mode = canvas->renderMode();
  const bool screenSpace = mode == Engine::UI::RenderMode::ScreenSpaceOverlay || mode == Engine::UI::RenderMode::ScreenSpaceCamera;
  const float factor = canvas->scaleFactor();
  return screenSpace && factor > 0.0f ? 1.0f / factor : 1.0f;
}

bool ViriSheetView::_HasLayoutParts() const {
  // Update and OnRectTransformDimensionsChange start no layout while one of these parts is
  // missing. Setup calls Layout directly without this test, which is why Layout still checks its
  // parts one by one.
  return m_OurRect.get() && m_ViriSheetContainer.get() && m_ViriSheetContent.get() && m_Header.get() &&
         m_HeaderLineRenderer.get() && m_InactiveHeaderLineRenderer.get() && m_ScrollView.get() &&
         m_ScrollViewContent.get() && m_SectionLineRenderer.get() && m_InactiveSectionLineRenderer.get() &&
         m_GridLineRenderer.get() && m_InactiveGridLineRenderer.get();
}

// Computes and applies the sheet's geometry in two stages, containers first and then content. The
// mode is Overview or Edit when _CacheLayout measures that mode, and None in an ordinary pass.
// Without the sheet's own rectangle nothing happens.
void ViriSheetView::Layout(EViriSheetMode cacheMode) {
  UIRect* own = m_OurRect.get();
  if (!own) return;
  // Setting sizes below can make the engine report changed dimensions, which would start another
  // pass from inside this one; the flag lets that callback step aside. The guard restores the
  // earlier value on leaving, not plain false, so a nested pass does not clear the flag for the
  // outer one.
  struct InLayout {
    bool& flag;
    bool before = flag;
    ~InLayout() { flag = before; }
  } inLayout{m_InLayout};
  m_InLayout = true;
  ++m_LayoutPasses;
  const Engine::Rect ownRect = own->rect();
  // Update compares the rectangle with these two values in its automatic mode, so they have to be
  // stored in every pass or the comparison would keep asking for a new one.
  m_CachedWidth = ownRect.width;
  m_CachedHeight = ownRect.height;
  m_ScaleFactorPixel = _ComputePixelSize();

  ViriSheetLayout::Input in;
  in.Width = ownRect.width;
  in.Height = ownRect.height;
  in.PixelSize = m_ScaleFactorPixel;
  in.AdjustToPixelGrid = m_AdjustToPixelGrid;
  in.SafeTop = SafeArea::GetSafeAreaMarginValue(SafeArea::Edge::Top);
  in.SafeRight = SafeArea::GetSafeAreaMarginValue(SafeArea::Edge::Right);
  in.SafeBottom = SafeArea::GetSafeAreaMarginValue(SafeArea::Edge::Bottom);
  in.CacheMode = cacheMode;
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  // Four players are assumed while there is no match, so the sheet can be laid out before its
  // first Setup.
  in.NumPlayers = gameData ? gameData->GetNumPlayers(false) : 4;
  // The sidebar and the paper as the style has them; the margin always the sheet's own.
  const ViriSheetStyle* style = m_ViriSheetStyle.get();
  in.SidebarWidth = style ? style->StyleSettings().StyleLayoutParams().SidebarWidth : m_LayoutParams.SidebarWidth;
  in.ContentMargin = m_LayoutParams.ContentMargin;
  if (style) in.Background = style->StyleSettings().BackgroundParams();
  in.Content = m_ContentLayoutParams;
  in.Options = m_LayoutOptions;
  // These are the thicknesses the previous pass applied, read before ApplyLine replaces them
  // further down.
  in.PreviousSectionLineThickness = m_SectionLineRenderer.get() ? m_SectionLineRenderer->thickness() : 0.0f;
  in.PreviousGridLineThickness = m_GridLineRenderer.get() ? m_GridLineRenderer->thickness() : 0.0f;
  if (!m_CategoryHeaders.empty())
    if (const UIRect* first = m_CategoryHeaders.front().get()) in.CategoryLabelHeight = first->rect().height;

  // A reference to the member, not a copy, because _PlaceParts later reads the cell padding from
  // m_LastLayout.
  ViriSheetLayout::Result& r = m_LastLayout;
  ViriSheetLayout::ComputeContainers(in, m_CachedLayout, r);
  if (UIRect* container = m_ViriSheetContainer.get()) {
    container->SetAnchoredPosition(r.ContainerPosition);
    container->SetSizeDelta(r.ContainerSize);
  }
  for (const auto& layer : m_ViriSheetStyleLayers)
    if (UIRect* rect = layer.get()) {
      rect->SetPivot(r.StyleLayerPivot);
      rect->SetAnchoredPosition({0.0f, 0.0f});
      rect->SetSizeDelta(r.StyleLayerSize);
      rect->SetLocalScale(Engine::Vector3(r.PaperScale, r.PaperScale, r.PaperScale));
    }
  // The layers have their new size by now, and the style's parts sit inside them, so this must not
  // move above the loop.
  if (ViriSheetStyle* style = m_ViriSheetStyle.get()) style->Layout();
  if (UIRect* content = m_ViriSheetContent.get()) {
    content->SetAnchoredPosition(r.ContentPosition);
    content->SetSizeDelta(r.ContentSize);
  }
  m_ViriSheetScale = r.PaperScale;
  own->SetAnchoredPosition(r.OwnPosition);

  // Continues in the same result that the container stage began, so the two calls cannot change
  // places.
  ViriSheetLayout::ComputeContent(in, m_CachedLayout, r);
  if (UIRect* header = m_Header.get()) header->SetSizeDelta(r.HeaderSize);
  if (ViriSheetOwnerView* owner = m_ViriSheetOwnerHeader.get()) owner->Layout(r.RowHeaderWidth);
  if (UIRect* scroll = m_ScrollView.get()) {
    scroll->SetAnchoredPosition(r.ScrollViewPosition);
    scroll->SetSizeDelta(r.ScrollViewSize);
  }
  if (Engine::UI::RectMask2D* mask = m_ScrollViewportMask.get()) {
    Engine::Vector4 padding = mask->padding();  // left, bottom, right, top
    // Bottom and right follow the layout, while the left and top padding keep the values they had.
    padding.y = r.MaskBottomPadding;
    padding.z = r.MaskRightPadding;
    mask->SetPadding(padding);
  }
  for (int k = 0; k < kNumCategoryHeaders && k < static_cast<int>(m_CategoryHeaders.size()); ++k)
    if (UIRect* header = m_CategoryHeaders[static_cast<std::size_t>(k)].get()) {
      header->SetAnchoredPosition({header->anchoredPosition().x, r.CategoryHeaderY[static_cast<std::size_t>(k)]});
      header->SetLocalScale(Engine::Vector3(r.CategoryHeaderScale, r.CategoryHeaderScale, r.CategoryHeaderScale));
    }
  // Both caches must be refreshed before _PlaceParts runs, as it places headers, cells and
  // outlines from them and not from the result.
  if (m_CachedRows.size() != r.Rows.size()) m_CachedRows.resize(r.Rows.size());
  if (m_CachedColumns.size() != r.Columns.size()) m_CachedColumns.resize(r.Columns.size());
  std::copy(r.Rows.begin(), r.Rows.end(), m_CachedRows.begin());
  std::copy(r.Columns.begin(), r.Columns.end(), m_CachedColumns.begin());
  if (UIRect* content = m_ScrollViewContent.get()) content->SetSizeDelta({0.0f, r.ScrollContentHeight});
  ApplyLine(m_HeaderLineRenderer.get(), r.HeaderLinePoints, r.HeaderLine);
  ApplyLine(m_SectionLineRenderer.get(), r.SectionLinePoints, r.SectionLine);
  ApplyLine(m_GridLineRenderer.get(), r.GridLinePoints, r.GridLine);
  for (Engine::UI::UILineRenderer* line :
       {m_InactiveHeaderLineRenderer.get(), m_InactiveSectionLineRenderer.get(), m_InactiveGridLineRenderer.get()})
    SetActive(ObjectOf(line), r.InactiveRenderersActive);
  ApplyLine(m_InactiveHeaderLineRenderer.get(), r.InactiveHeaderLinePoints, r.HeaderLine);
  ApplyLine(m_InactiveSectionLineRenderer.get(), r.InactiveSectionLinePoints, r.SectionLine);
  ApplyLine(m_InactiveGridLineRenderer.get(), r.InactiveGridLinePoints, r.GridLine);
  if (ViriSheetCellOutline* outline = m_ActiveCellOutlineRenderer.get()) outline->SetLineThickness(r.ActiveOutline);
  if (ViriSheetCellOutline* templ = m_IndicatedCellOutlineRenderer.get()) templ->SetLineThickness(r.IndicatedOutline);
  // The pooled outlines are separate objects, so the thickness set on the template does not reach
  // the ones that already exist.
  for (const auto& pooled : m_IndicatedCellOutlines)
    if (ViriSheetCellOutline* outline = pooled.get()) outline->SetLineThickness(r.IndicatedOutline);
  _PlaceParts();
  // The enabled tool bars lay themselves out; the floating bar's focus plane
  // with the selected cell's outline thickness.
  for (const auto& bar : {m_SidebarToolbar, m_FloatingToolbar}) {
    ViriSheetToolbar* toolbar = bar.get();
    // A disabled bar is passed over, so it keeps its old geometry until a pass runs while it is
    // enabled.
    if (!toolbar || !toolbar->IsEnabled()) continue;
    toolbar->LayoutToolbar();
    if (toolbar == m_FloatingToolbar.get())
      if (ViriSheetToolBarFocusPlane* plane = toolbar->FocusPlane()) plane->Layout(r.ActiveOutline);
  }
}

void ViriSheetView::_PlaceParts() {
  const Vector2 zero(0.0f, 0.0f);
  // Column entry 0 belongs to the row headers and the players follow from entry 1, hence one more
  // entry than there are player columns. With smaller caches, as before the first Layout, nothing
  // is placed.
  if (m_CachedColumns.size() < static_cast<std::size_t>(kNumColumnHeaders + 1) || m_CachedRows.empty()) return;
  const _CacheEntry& lastColumn = m_CachedColumns.back();
  for (int i = 0; i < static_cast<int>(m_RowHeaders.size()) && i < static_cast<int>(m_CachedRows.size()); ++i)
    if (ViriSheetRowHeader* header = m_RowHeaders[static_cast<std::size_t>(i)].get()) {
      const _CacheEntry& row = m_CachedRows[static_cast<std::size_t>(i)];
      // The third argument is the far corner of the whole row: a last column at 400 with width 50
      // and a row at 60 with height 20 give 450 and 80.
      header->Layout({m_CachedColumns[0].Position, row.Position}, {m_CachedColumns[0].Size, row.Size},
                     {lastColumn.Position + lastColumn.Size, row.Position + row.Size});
    }
  if (m_ColumnHeaderContainer.get() && m_ColumnHeaderTemplate.get())
    for (int i = 0; i < static_cast<int>(m_ColumnHeaders.size()); ++i)
      if (PlayerPortraitView* header = m_ColumnHeaders[static_cast<std::size_t>(i)].get();
          header && header->sceneObject()->activeSelf()) {
        const _CacheEntry& column = m_CachedColumns[static_cast<std::size_t>(i + 1)];
        header->Layout({column.Position, 0.0f}, {column.Size, 0.0f});
      }
  if (m_CellContainer.get() && m_CellTemplate.get()) {
    const float padding = m_LastLayout.CellPadding;
    for (int i = 0; i < static_cast<int>(m_Cells.size()); ++i) {
      ItemPlayerHypothesisView* cell = m_Cells[static_cast<std::size_t>(i)].get();
      // Setup switches off the cells without a player or card, and those need no place.
      if (!cell || !cell->sceneObject()->activeSelf()) continue;
      const int row = i / kNumColumnHeaders;
      // Turns the flat index back into a place: with five columns, index 13 is row 2, and 13 % 5 =
      // 3 plus 1 is column entry 4, since entry 0 holds the row headers.
      const int column = i % kNumColumnHeaders + 1;
      if (row >= static_cast<int>(m_CachedRows.size())) continue;
      const _CacheEntry& r = m_CachedRows[static_cast<std::size_t>(row)];
      const _CacheEntry& c = m_CachedColumns[static_cast<std::size_t>(column)];
      cell->Layout({c.Position, r.Position}, {c.Size, r.Size}, padding);
    }
  }
  if (ViriSheetCellOutline* outline = m_ActiveCellOutlineRenderer.get()) {
    if (ItemPlayerHypothesisView* active = m_ActiveCellView.get()) {
      // Init ties the outline to the active cell, which _PlaceOutline reads back from it, so it
      // has to come first. The outline is shown after it has been moved, not at its old place.
      outline->Init(active);
      _PlaceOutline(*outline);
      outline->Show();
    } else {
      SetActive(outline->sceneObject(), false);
    }
  }
  for (const auto& pooled : m_IndicatedCellOutlines)
    if (ViriSheetCellOutline* outline = pooled.get()) _PlaceOutline(*outline);
  (void)zero;
}

void ViriSheetView::_PlaceOutline(ViriSheetCellOutline& outline) {
  const ItemPlayerHypothesisView* cell = outline.CellView();
  if (!cell) return;
  Vector2 position, size;
  // The player index counts from 0, so 1 is added to pass the row headers' entry. A player without
  // a column gives -1 and so lands on entry 0, the row headers' own column.
  _GetCellSize(cell->CardIndex(), _GetPlayerColumnIndex(cell->PlayerId()) + 1, position, size);
  outline.Layout(position, size);
}

int ViriSheetView::_GetPlayerColumnIndex(const std::string& playerId) const {
  for (int i = 0; i < static_cast<int>(m_ColumnHeaders.size()); ++i)
    if (const PlayerPortraitView* header = m_ColumnHeaders[static_cast<std::size_t>(i)].get();
        header && header->PlayerId() == playerId)
      return i;
  return -1;
}

void ViriSheetView::_GetCellSize(int row, int column, Vector2& position, Vector2& size) const {
  // A row or column outside the caches leaves both values at zero instead of reading past the end,
  // so a caller has to expect an empty size.
  position = size = Vector2(0.0f, 0.0f);
  if (row < 0 || row >= static_cast<int>(m_CachedRows.size()) || column < 0 ||
      column >= static_cast<int>(m_CachedColumns.size()))
    return;
  const _CacheEntry& r = m_CachedRows[static_cast<std::size_t>(row)];
  const _CacheEntry& c = m_CachedColumns[static_cast<std::size_t>(column)];
  position = {c.Position, r.Position};
  size = {c.Size, r.Size};
}

Vector2 ViriSheetView::GetCellContainerSize() const {
  const UIRect* scroll = m_ScrollView.get();
  return scroll ? scroll->rect().size() : Vector2(0.0f, 0.0f);
}

void ViriSheetView::_ApplyModeForCaching(IngameLayout& layout, EViriSheetMode mode, bool useReferenceAnchors) {
  // Plays the whole change of mode at once with a duration of zero. The canvases are then forced
  // to update, because the Layout that follows would otherwise measure the rectangle of the mode
  // before.
  Feedback::FeedbackLayoutChangeViriSheetMode step(&layout, mode, 0.0f, useReferenceAnchors);
  step.OnStart();
  step.OnEnd();
  Engine::UI::Canvas::ForceUpdateCanvases();
}

void ViriSheetView::_CacheLayout(IngameLayout* ingameLayout, bool modeOverridden) {
  if (!ingameLayout) return;
  // The mode is saved here because the sheet is put through Overview and Edit just to measure
  // them, and has to be put back afterwards.
  const EViriSheetMode current = m_ViriSheetMode;
  _ApplyModeForCaching(*ingameLayout, EViriSheetMode::Overview, true);
  Layout(EViriSheetMode::Overview);
  // The first overview pass, with the reference anchors, yields the width from which the anchor is
  // adjusted. The second pass then lays the sheet out with the adjusted anchor, so the cached
  // values belong to the place it will really take.
  ingameLayout->AdjustViriSheetOverviewAnchor(m_CachedLayout.ViriSheetOverviewWidth);
  _ApplyModeForCaching(*ingameLayout, EViriSheetMode::Overview, false);
  Layout(EViriSheetMode::Overview);
  _ApplyModeForCaching(*ingameLayout, EViriSheetMode::Edit, true);
  Layout(EViriSheetMode::Edit);
  ingameLayout->AdjustViriSheetEditAnchor(m_CachedLayout.ViriSheetEditWidth);
  // Where overview is the one mode, the sheet goes back to it whatever mode was current, unless
  // the caller says the mode was overridden.
  const EViriSheetMode back =
      U::IsViriSheetOnlyHasOverviewMode() && !modeOverridden ? EViriSheetMode::Overview : current;
  // No Layout follows here: Setup runs one itself, and in automatic mode Update notices that the
  // rectangle differs from the one last measured.
  _ApplyModeForCaching(*ingameLayout, back, false);
}

Feedback::FeedbackPtr ViriSheetView::RecalculateOverviewLayout(bool modeOverridden) {
  _CacheLayout(GetComponentInParent<IngameLayout>(false), modeOverridden);
  // The work is finished by now, so there is no step to hand to the dispatcher.
  return nullptr;
}

void ViriSheetView::_OnScreenDimensionsChanged(int /*width*/, int /*height*/) {
  // The width of either mode can change with the screen, so both are measured again and not just
  // the one on show.
  _CacheLayout(GetComponentInParent<IngameLayout>(true), false);
}

PromptTargets::List ViriSheetView::_PromptTargets() const {
  PromptTargets::List targets;
  PromptTargets::Add(targets, PromptTargets::AtComponent("Open", m_OpenButton.Button()));
  PromptTargets::Add(targets, PromptTargets::AtComponent("Zoom", m_ZoomButton.Button()));
  const auto addTools = [&targets](const ViriSheetToolbar* bar, const char* prefix) {
    if (!bar || !bar->sceneObject()->activeInHierarchy()) return;
    // The index also counts empty slots, so a button's name follows its position: the third is
    // number 2 even if the second is missing.
    int index = 0;
    for (const auto& tool : bar->ToolButtons()) {
      if (const ViriSheetToolButton* button = tool.get())
        PromptTargets::Add(targets, PromptTargets::AtComponent(prefix + std::to_string(index), button));
      ++index;
    }
  };
  addTools(m_SidebarToolbar.get(), "Tool");
  addTools(m_FloatingToolbar.get(), "Float");
  int cells = 0;
  for (std::size_t i = 0; i < m_Cells.size() && cells < kPromptTargetCells; ++i) {
    // Add can leave the list as it was, so the sizes are compared and only cells that really went
    // in count towards kPromptTargetCells.
    const auto size = targets.size();
    PromptTargets::Add(targets, PromptTargets::AtComponent("Cell" + std::to_string(i), m_Cells[i].get()));
    if (targets.size() > size) ++cells;
  }
  return targets;
}

void ViriSheetView::_UpdatePrompt() {
  // The announcement of a new mode waits until the layout has stopped moving and two successive
  // calls find the same targets. While no list has been seen, the first call merely records one,
  // so the second is the earliest that can announce; each difference starts the wait again.
  if (m_PromptPendingMode != EViriSheetMode::None) {
    const IngameLayout* layout = GetComponentInParent<IngameLayout>(true);
    PromptTargets::List targets = _PromptTargets();
    const bool still = !(layout && layout->Moving()) && m_PendingTargetsSeen && targets == m_PendingTargets;
    m_PendingTargets = std::move(targets);
    m_PendingTargetsSeen = true;
    if (!still) return;
    // Taken out before the pending mode is cleared, and captured by value, so the text is that of
    // the mode which was waiting.
    const EViriSheetMode mode = m_PromptPendingMode;
    m_PromptPendingMode = EViriSheetMode::None;
    m_Prompt.Update(true, [mode] { return std::string(ModeName(mode)); });
  }
  if (m_Prompt.Shown()) m_Prompt.UpdateTargets(_PromptTargets());
}

void ViriSheetView::Update() {
  // Runs ahead of the test for layout parts, so the prompt keeps working on a sheet that lacks
  // some of them.
  _UpdatePrompt();
  if (!_HasLayoutParts()) return;
  m_InternalFeedbackController->OnUpdate();
  switch (m_LayoutUpdateMode) {
    case ELayoutUpdateMode::Automatic: {
      const Engine::Rect rect = m_OurRect->rect();
      // Both sides have to be within the tolerance for the pass to be skipped, so a change in
      // height alone is enough to start one. The tolerance keeps tiny rounding differences from
      // causing a pass in every frame.
      if (std::fabs(rect.width - m_CachedWidth) < kLayoutSizeEpsilon &&
          std::fabs(rect.height - m_CachedHeight) < kLayoutSizeEpsilon)
        break;
      Layout(EViriSheetMode::None);
      break;
    }
    case ELayoutUpdateMode::AllTheTime:
      Layout(EViriSheetMode::None);
      break;
    // A manual sheet waits for a direct call to Layout, and the other mode is served by
    // OnRectTransformDimensionsChange.
    case ELayoutUpdateMode::Manual:
    case ELayoutUpdateMode::OnRectDimensionsChange:
      break;
  }
}

void ViriSheetView::OnRectTransformDimensionsChange() {
  if (m_LayoutUpdateMode != ELayoutUpdateMode::OnRectDimensionsChange || m_InLayout || !_HasLayoutParts()) return;
  Layout(EViriSheetMode::None);
}

// [SECTION] Navigation

void ViriSheetView::SetupNavigation() {}

std::vector<UI::Input::INavigable*> ViriSheetView::GetNavigables() {
  // Collected afresh at each call, because Setup switches cells on and off and Fill can replace
  // them; a stored list could point at objects that are gone.
  return GetComponentsInChildren<UI::Input::INavigable>();
}

Engine::SceneObject* ViriSheetView::GetDefaultNavigable() { return nullptr; }

Engine::SceneObject* ViriSheetView::GetTrackedNavigable() { return m_TrackedNavigable.get(); }

// Just records the state. Cleanup reads it to decide whether navigation has to be given back.
void ViriSheetView::SetActiveProvider(bool active) { m_IsActiveProvider = active; }

void ViriSheetView::UpdateTrackedNavigable(Engine::SceneObject* selectable) { m_TrackedNavigable = selectable; }

bool ViriSheetView::HasPriorityOver(const UI::Input::INavigableProvider* other) const {
  return UI::Input::BaseNavigableProvider::MayTakeNavigationFrom(other);
}

void ViriSheetView::HandleSelectionLost(UI::Input::INavigable* previousSelection) {
  // The candidates are the sheet's own navigables as they stand at this moment, so the selection
  // can move to another part of the sheet when the selected one goes away.
  UI::Input::BaseNavigableProvider::SelectReplacementForLostNavigable(previousSelection, GetNavigables());
}

}  // namespace Vesko::View
