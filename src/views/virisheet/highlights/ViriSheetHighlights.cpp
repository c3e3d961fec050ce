/*
 * Turns highlight events for one sheet into feedback steps. The row, column and cell handlers
 * convert card values and player ids to sheet positions, let ViriSheetHighlightPlan work out the
 * timing and pass the plan to Build, which asks headers and cells for their steps and joins them
 * in parallel. Outlines take another path: their steps find or take a pooled outline only once
 * they start, through _TakeOutline, _FindOutline and _ReturnOutline. The pool itself is stored in
 * the sheet, so the sheet has to exist for as long as this object uses it.
 */
#include "views/virisheet/highlights/ViriSheetHighlights.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Image.h"
#include "game/actions/ActionAccuse.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/GameContext.h"
#include "game/state/EViriSheetNote.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/ScoreController.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "views/steps/virisheet/FeedbackActivateViriSheetOverlay.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/PlayerPortraitView.h"
#include "views/virisheet/ViriSheetCellOutline.h"
#include "views/virisheet/ViriSheetRowHeader.h"
#include "views/virisheet/ViriSheetStyle.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetView.h"

namespace Vesko::View {

using QztLogger::M;

namespace {

using EKind = ViriSheetHighlightStep::EKind;
constexpr int kColumns = ViriSheetHighlightPlan::kPlayerColumns;

// Puts a wait in front of a step whose maker takes no delay of its own; Build uses it for
// CardOwned. A null step stays null instead of becoming a bare wait, so Build's null check still
// drops it.
Feedback::FeedbackPtr After(float delay, Feedback::FeedbackPtr step) {
  if (!step) return nullptr;
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(delay));
  sequence->Add(std::move(step));
  return sequence;
}

// Takes an outline for its cell when it starts and shows it (nothing once
// the sheet or the cell is gone).
class FeedbackIndicateCellOutlineShow : public Feedback::ParallelFeedback {
public:
  FeedbackIndicateCellOutlineShow(ViriSheetView& sheet, ItemPlayerHypothesisView* cell, float duration, float delay)
      : m_Sheet(&sheet), m_Cell(cell), m_Duration(duration), m_Delay(delay) {}
  // The outline is taken here and not in the constructor, so a step that never starts holds no
  // pooled outline. Its show step is added before ParallelFeedback::OnStart so that it starts
  // together with this one.
  void OnStart() override {
    ViriSheetView* sheet = m_Sheet.get();
    // The && binds tighter than the ?:, so both the sheet and the cell must still exist before the
    // pool is touched; otherwise the outline is null.
    if (ViriSheetCellOutline* outline = sheet && m_Cell.get() ? sheet->Highlights()._TakeOutline(m_Cell.get()) : nullptr)
      Add(outline->CreateFeedback_Show(m_Duration, m_Delay));
    ParallelFeedback::OnStart();
  }

private:
  // Refs and not raw pointers, because the sheet or the cell can go away between building the step
  // and starting it.
  Engine::Ref<ViriSheetView> m_Sheet;
  Engine::Ref<ItemPlayerHypothesisView> m_Cell;
  float m_Duration;
  float m_Delay;
};

// Hides the cell's outline when it starts and gives it back to the pool at its end.
class FeedbackIndicateCellOutlineHide : public Feedback::ParallelFeedback {
public:
  FeedbackIndicateCellOutlineHide(ViriSheetView& sheet, ItemPlayerHypothesisView* cell, float duration, float delay)
      : m_Sheet(&sheet), m_Cell(cell), m_Duration(duration), m_Delay(delay) {}
  void OnStart() override {
    // Looks the outline up by cell at the start, so one that was shown after this step was built
    // is still found. A missing cell gives null from _FindOutline, and the step then has nothing
    // to hide.
    if (ViriSheetView* sheet = m_Sheet.get()) m_Outline = sheet->Highlights()._FindOutline(m_Cell.get());
    if (ViriSheetCellOutline* outline = m_Outline.get()) Add(outline->CreateFeedback_Hide(m_Duration, m_Delay));
    ParallelFeedback::OnStart();
  }
  // The base class ends first, while the outline still has its cell; only then does _ReturnOutline
  // clear it. Once the sheet is gone there is no pool to return it to.
  void OnEnd() override {
    ParallelFeedback::OnEnd();
    ViriSheetView* sheet = m_Sheet.get();
    if (ViriSheetCellOutline* outline = m_Outline.get(); outline && sheet) sheet->Highlights()._ReturnOutline(outline);
  }

private:
  Engine::Ref<ViriSheetView> m_Sheet;
  Engine::Ref<ItemPlayerHypothesisView> m_Cell;
  // Kept from OnStart to OnEnd, so the outline that was hidden is the one returned, even if the
  // cell has disappeared in between.
  Engine::Ref<ViriSheetCellOutline> m_Outline;
  float m_Duration;
  float m_Delay;
};

}  // namespace

// The sheet's clean-up unbinds (the registry may be gone by the time the
// sheet is destroyed).
ViriSheetHighlights::~ViriSheetHighlights() = default;

// Stores the registry so that Unbind can reach the same dispatchers, which means the registry must
// outlive the binding. Each Subscribe here needs its twin in Unbind: a handler left out there
// would stay subscribed with a pointer to this object after its end.
void ViriSheetHighlights::Bind(Events::EventDispatcherRegistry& registry) {
  Unbind();
  auto& views = registry.ViewFeedbackDispatchers;
  views.ViriSheetShowCardOwned.Subscribe<&ViriSheetHighlights::_CreateCardOwnedFeedback>(this);
  views.ViriSheetClearAllHighlights.Subscribe<&ViriSheetHighlights::_CreateClearHighlightsFeedback>(this);
  views.ViriSheetHighlightRowsDispatcher.Subscribe<&ViriSheetHighlights::ConstructChangeHighlightRowsStateFeedback>(this);
  views.ViriSheetHighlightColumnsDispatcher.Subscribe<&ViriSheetHighlights::ChangeColumnsAndCellsHighlightState>(this);
  views.ViriSheetHighlightCellDispatcher.Subscribe<&ViriSheetHighlights::ConstructChangeCellHighlightFeedback>(this);
  views.ShowSolutionEnvelopeDispatcher.Subscribe<&ViriSheetHighlights::OnAccusationMade>(this);
  views.ViriSheetActivateOverlay.Subscribe<&ViriSheetHighlights::ConstructActivateOverlayFeedback>(this);
  m_Bound = &registry;
}

// Does nothing when unbound, so it can be called repeatedly, as Bind does before each subscription
// round. Clearing m_Bound keeps a second call away from a registry that may no longer exist.
void ViriSheetHighlights::Unbind() {
  if (!m_Bound) return;
  auto& views = m_Bound->ViewFeedbackDispatchers;
  views.ViriSheetShowCardOwned.Unsubscribe<&ViriSheetHighlights::_CreateCardOwnedFeedback>(this);
  views.ViriSheetClearAllHighlights.Unsubscribe<&ViriSheetHighlights::_CreateClearHighlightsFeedback>(this);
  views.ViriSheetHighlightRowsDispatcher.Unsubscribe<&ViriSheetHighlights::ConstructChangeHighlightRowsStateFeedback>(this);
  views.ViriSheetHighlightColumnsDispatcher.Unsubscribe<&ViriSheetHighlights::ChangeColumnsAndCellsHighlightState>(this);
  views.ViriSheetHighlightCellDispatcher.Unsubscribe<&ViriSheetHighlights::ConstructChangeCellHighlightFeedback>(this);
  views.ShowSolutionEnvelopeDispatcher.Unsubscribe<&ViriSheetHighlights::OnAccusationMade>(this);
  views.ViriSheetActivateOverlay.Unsubscribe<&ViriSheetHighlights::ConstructActivateOverlayFeedback>(this);
  m_Bound = nullptr;
}

// Starts from all false; a column turns true only when its header exists and the header's own
// object is active. With 3 headers, columns 3 and 4 stay false and the loop reads neither list
// past its end. The handlers ask anew for each plan, so a changed set of players counts from the
// next one.
ViriSheetHighlightPlan::ActiveColumns ViriSheetHighlights::ActiveColumns() const {
  ViriSheetHighlightPlan::ActiveColumns active{};
  const auto& headers = m_Sheet.ColumnHeaders();
  for (std::size_t k = 0; k < active.size() && k < headers.size(); ++k)
    active[k] = headers[k].get() && headers[k]->sceneObject()->activeSelf();
  return active;
}

// Cells lie row by row, five to a row, and column counts from 1 because 0 means the row header.
// Row 3, column 2 gives index 3 x 5 + 1 = 16.
ItemPlayerHypothesisView* ViriSheetHighlights::_Cell(int row, int column) const {
  const auto& cells = m_Sheet.Cells();
  const int index = row * kColumns + (column - 1);
  // The column needs its own check: row 1, column 0 would give index 4, a valid cell of row 0.
  // Rows are checked through the index: row -1 gives at most -5 + 4 = -1.
  if (column < 1 || column > kColumns || index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
  return cells[static_cast<std::size_t>(index)].get();
}

// Headers and cells make their steps right away, while outline steps look for their outline only
// when started. A missing target drops just its own step; the others keep their times, because
// each carries its own delay. A plan without steps gives an empty parallel feedback, not null.
Feedback::FeedbackPtr ViriSheetHighlights::Build(const std::vector<ViriSheetHighlightStep>& plan, bool hideOutlines) {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  const auto& headers = m_Sheet.RowHeaders();
  const auto header = [&](int row) -> ViriSheetRowHeader* {
    return row >= 0 && row < static_cast<int>(headers.size()) ? headers[static_cast<std::size_t>(row)].get() : nullptr;
  };
  for (const ViriSheetHighlightStep& step : plan) {
    Feedback::FeedbackPtr made;
    switch (step.Kind) {
      case EKind::RowHeader:
        if (ViriSheetRowHeader* h = header(step.Row)) made = h->CreateFeedback_Highlight(step.On, step.Duration, step.Delay);
        break;
      case EKind::RowHeaderClear:
        if (ViriSheetRowHeader* h = header(step.Row)) made = h->CreateFeedback_ClearHighlight(step.Duration, step.Delay);
        break;
      case EKind::CardOwned:
        if (ViriSheetRowHeader* h = header(step.Row)) made = After(step.Delay, h->CreateFeedback_CardOwned(step.Duration));
        break;
      case EKind::Cell:
        if (ItemPlayerHypothesisView* c = _Cell(step.Row, step.Column))
          made = c->CreateFeedback_Highlight(step.On, step.Secondary, step.Duration, step.Delay);
        break;
      case EKind::CellClear:
        if (ItemPlayerHypothesisView* c = _Cell(step.Row, step.Column))
          made = c->CreateFeedback_ClearHighlight(step.Duration, step.Delay);
        break;
      case EKind::CellExtra:
        if (ItemPlayerHypothesisView* c = _Cell(step.Row, step.Column))
          made = c->CreateFeedback_HighlightExtra(step.On, step.Duration, step.Delay);
        break;
      case EKind::OutlineShow:
        if (ItemPlayerHypothesisView* c = _Cell(step.Row, step.Column))
          made = std::make_shared<FeedbackIndicateCellOutlineShow>(m_Sheet, c, step.Duration, step.Delay);
        break;
      case EKind::OutlineHide:
        if (ItemPlayerHypothesisView* c = _Cell(step.Row, step.Column))
          made = std::make_shared<FeedbackIndicateCellOutlineHide>(m_Sheet, c, step.Duration, step.Delay);
        break;
    }
    if (made) parallel->Add(std::move(made));
  }
  // Hides each outline in use with no duration or delay, whatever the plan's timing. The list is
  // fixed when the feedback is built, so an outline taken later for another cell stays.
  if (hideOutlines)
    for (ViriSheetCellOutline* outline : Outlines())
      if (outline->CellView())
        parallel->Add(std::make_shared<FeedbackIndicateCellOutlineHide>(m_Sheet, outline->CellView(), 0.0f, 0.0f));
  return parallel;
}

// [SECTION] Handlers

Feedback::FeedbackPtr ViriSheetHighlights::_CreateCardOwnedFeedback(Data::GameCardId card, float duration, float delay) {
  // The card's bit index is its row: the value 16 has only bit 4 set and gives row 4. An index
  // below 0 or from 21 up has no row, and the event gets null.
  const int row = Data::GameCardSet::BitIndex(card.Value());
  if (row < 0 || row >= ViriSheetHighlightPlan::kRowCount) return nullptr;
  return Build(ViriSheetHighlightPlan::CardOwned(row, duration, delay, ActiveColumns()));
}

// Rows and cells are cleared in either case; all only adds the hiding of the outlines, which takes
// no time even when totalDuration is above 0.
Feedback::FeedbackPtr ViriSheetHighlights::_CreateClearHighlightsFeedback(bool all, float totalDuration) {
  return Build(ViriSheetHighlightPlan::ClearAll(totalDuration, ActiveColumns()), all);
}

Feedback::FeedbackPtr ViriSheetHighlights::ConstructChangeHighlightRowsStateFeedback(HighlightRowsArgs args) {
  // Stays unset unless the event brings a clear list, because Rows treats no list and an empty
  // list differently: only a list reserves the first quarter for clearing. A duration of 0.8 then
  // splits into 0.2 to clear and 0.6 to light.
  std::optional<std::vector<int>> clear;
  if (args.CardsToClearHighlight) clear = ViriSheetHighlightPlan::RowsOfCards(*args.CardsToClearHighlight);
  return Build(ViriSheetHighlightPlan::Rows(ViriSheetHighlightPlan::RowsOfCards(args.CardsToHighlight), clear,
                                            args.NewState, args.Duration, ActiveColumns()));
}

Feedback::FeedbackPtr ViriSheetHighlights::ChangeColumnsAndCellsHighlightState(HighlightColumnsArgs args) {
  // The cards matter only when HighlightTargetCell is set; without it the list is empty and no
  // cell takes the secondary colour.
  const std::vector<int> targets =
      args.HighlightTargetCell ? ViriSheetHighlightPlan::RowsOfCards(args.CardIds) : std::vector<int>{};
  // For the owner, -1 makes Column return no steps. The result is then an empty parallel feedback,
  // while ConstructChangeCellHighlightFeedback returns null for the owner.
  const int column = args.PlayerColumnToHighlight == m_Sheet.ViriSheetOwnerId()
                         ? -1
                         : m_Sheet._GetPlayerColumnIndex(args.PlayerColumnToHighlight);
  return Build(ViriSheetHighlightPlan::Column(column, targets, args.NewState, args.Duration));
}

Feedback::FeedbackPtr ViriSheetHighlights::ConstructChangeCellHighlightFeedback(HighlightCellArgs args) {
  if (args.PlayerColumnToHighlight == m_Sheet.ViriSheetOwnerId()) return nullptr;
  // The row and column aren't checked here: a step whose position lies off the grid finds no cell
  // in _Cell, and Build leaves it out.
  return Build(ViriSheetHighlightPlan::Cell(Data::GameCardSet::BitIndex(args.CardId),
                                            m_Sheet._GetPlayerColumnIndex(args.PlayerColumnToHighlight), args.NewState,
                                            args.Duration, args.Contour));
}

// Lights the accused cards' rows, but only on the sheet of the player who made the accusation. The
// early exits return an empty parallel feedback, not null, so a caller can add the result without
// a check.
Feedback::FeedbackPtr ViriSheetHighlights::OnAccusationMade(Data::GameCardSet solution, Data::GameCardSet accusation) {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  // Ends here when a solution card is missing from the accusation: with three solution cards and
  // two of them named, 2 != 3. Extra cards in the accusation wouldn't fail this test.
  if ((solution & accusation).GetNumCards() != solution.GetNumCards()) return parallel;
  Logic::GameContext* context = m_Sheet.GameContext();
  Data::GameData* gameData = context ? context->GetGameData() : nullptr;
  if (!gameData) return parallel;
  // The event doesn't say who accused, so the player comes from the history, searched backwards
  // for an accuse action. That action must already be recorded when this runs; otherwise an
  // earlier accuser is compared below, or none is found.
  const auto found = gameData->GameHistory().FindAction(*Logic::ActionTypeFilter::Of<Action::ActionAccuse>(),
                                                        ActionHistory::ESearchDirection::Backwards,
                                                        ActionHistory::FilterList{});
  const auto* accuse = dynamic_cast<const Action::ActionAccuse*>(found.get());
  if (!accuse || accuse->PlayerId() != m_Sheet.ViriSheetOwnerId()) return parallel;
  // A duration of 0 lights the rows at once, and the empty clear list means no row is cleared
  // first.
  parallel->Add(Build(ViriSheetHighlightPlan::Rows(ViriSheetHighlightPlan::RowsOfCards(accusation.Unpack()), std::vector<int>{}, true,
                                                   0.0f, ActiveColumns())));
  return parallel;
}

Feedback::FeedbackPtr ViriSheetHighlights::ConstructActivateOverlayFeedback() {
  return std::make_shared<Feedback::FeedbackActivateViriSheetOverlay>(static_cast<IViriSheetView*>(&m_Sheet));
}

// [SECTION] Public steps

Feedback::FeedbackPtr ViriSheetHighlights::CreateHighlightCellsFeedback(
    const std::vector<ViriSheetHighlightPlan::CellId>& cells, bool highlightOn, float totalDuration) {
  return Build(ViriSheetHighlightPlan::Cells(cells, highlightOn, totalDuration, ActiveColumns()));
}

Feedback::FeedbackPtr ViriSheetHighlights::CreateFeedback_IndicateCellOutlineShow(ItemPlayerHypothesisView* cell,
                                                                                 float duration, float delay) {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  parallel->Add(std::make_shared<FeedbackIndicateCellOutlineShow>(m_Sheet, cell, duration, delay));
  return parallel;
}

Feedback::FeedbackPtr ViriSheetHighlights::CreateFeedback_IndicateCellOutlineHide(ItemPlayerHypothesisView* cell,
                                                                                 float duration, float delay) {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  parallel->Add(std::make_shared<FeedbackIndicateCellOutlineHide>(m_Sheet, cell, duration, delay));
  return parallel;
}

Feedback::FeedbackPtr ViriSheetHighlights::CreateClearIndicatedCellsFeedback(float /*totalDuration*/) {
  // The empty plan leaves only Build's hiding of outlines. Those steps use a duration of 0, so the
  // one passed in has no effect.
  return Build({}, true);
}

// Dispatches through the registry instead of calling one sheet, so each bound sheet answers with
// its own steps. On the sheet that playerId owns only the row lights up, since the column handler
// turns the owner into -1. Durations aren't set here, so the defaults of the argument structs
// apply.
Feedback::FeedbackPtr ViriSheetHighlights::CreateHighlightRowAndColumnFeedback(Logic::GameContext& gameContext,
                                                                              Data::GameCardId card,
                                                                              const std::string& playerId) {
  Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher();
  if (!registry) return nullptr;
  HighlightRowsArgs rows;
  rows.NewState = true;
  rows.CardsToHighlight = {card.Value()};
  HighlightColumnsArgs columns;
  columns.CardIds = {card.Value()};
  columns.PlayerColumnToHighlight = playerId;
  columns.NewState = true;
  columns.HighlightTargetCell = true;
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ViriSheetHighlightRowsDispatcher, rows));
  sequence->Add(
      Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ViriSheetHighlightColumnsDispatcher, columns));
  return sequence;
}

// [SECTION] Outline pool

const std::vector<ViriSheetCellOutline*> ViriSheetHighlights::Outlines() const {
  // A separate list of pointers, so a caller can loop over it while the pool changes. Empty pool
  // entries are skipped but not removed.
  std::vector<ViriSheetCellOutline*> outlines;
  for (const auto& pooled : m_Sheet.m_IndicatedCellOutlines)
    if (ViriSheetCellOutline* outline = pooled.get()) outlines.push_back(outline);
  return outlines;
}

// Uses the first outline without a cell, otherwise copies the template and adds the copy to the
// pool. The pool thus grows with the number of outlines shown at once, and nothing here shrinks
// it. Without a template, or if the copy fails, the result is null and the show step shows
// nothing.
ViriSheetCellOutline* ViriSheetHighlights::_TakeOutline(ItemPlayerHypothesisView* cell) {
  ViriSheetCellOutline* taken = nullptr;
  for (ViriSheetCellOutline* outline : Outlines())
    if (!outline->CellView()) {
      taken = outline;
      break;
    }
  if (!taken) {
    const ViriSheetCellOutline* templ = m_Sheet.m_IndicatedCellOutlineRenderer.get();
    if (!templ) {
      M::LogError(ViriSheetView::kLogChannel, "No indicated-cell outline to copy: the cell stays without one");
      return nullptr;
    }
    // The copy goes under the template's own parent, so both sit at the same level of the scene; a
    // template without a parent gives null here.
    Engine::SceneObject* parent = templ->sceneObject()->transform()->parent()
                                      ? templ->sceneObject()->transform()->parent()->sceneObject()
                                      : nullptr;
    taken = Engine::Instantiate(templ, parent, false);
    if (!taken) return nullptr;
    m_Sheet.m_IndicatedCellOutlines.emplace_back(taken);
  }
  taken->Init(cell);
  m_Sheet._PlaceOutline(*taken);
  return taken;
}

ViriSheetCellOutline* ViriSheetHighlights::_FindOutline(const ItemPlayerHypothesisView* cell) const {
  if (!cell) return nullptr;
  for (ViriSheetCellOutline* outline : Outlines())
    if (outline->CellView() == cell) return outline;
  return nullptr;
}

// Erasing and adding again moves the outline to the end: when the first of three comes back, the
// order 1, 2, 3 becomes 2, 3, 1. As _TakeOutline searches from the front, outlines returned
// earlier are reused first. Clear has to drop the cell, because an outline counts as free only
// without one.
void ViriSheetHighlights::_ReturnOutline(ViriSheetCellOutline* outline) {
  auto& pool = m_Sheet.m_IndicatedCellOutlines;
  pool.erase(std::remove_if(pool.begin(), pool.end(), [&](const auto& pooled) { return pooled.get() == outline; }),
             pool.end());
  outline->Clear();
  pool.emplace_back(outline);
}

// [SECTION] Overlay and comparison

void ViriSheetHighlights::ActivateOverlay() {
  ViriSheetStyle* style = m_Sheet.GetViriSheetStyle();
  Logic::GameContext* context = m_Sheet.GameContext();
  if (!style || !context) return;
  style->SetOutlineColor(U::GetPlayerColorForPlayerId(*context, m_Sheet.ViriSheetOwnerId()));
}

// One-way preparation: nothing here turns the buttons, bindings or toolbars on again, so the sheet
// is meant to stay read-only. The game context may be missing; then the solution rows are left
// out, but the notes are still filled in.
void ViriSheetHighlights::PrepareViriSheetForComparison(const Data::ViriSheetNotes* manualNotes,
                                                        const Data::ViriSheetNotes* automaticNotes) {
  ViriSheetView& sheet = m_Sheet;
  for (Engine::UI::Button* button : {sheet.m_OpenButton.Button(), sheet.m_ZoomButton.Button()})
    if (button) button->sceneObject()->SetActive(false);
  if (Engine::SceneObject* indicator = sheet.m_EditIndicatorIcon.m_Scenode.get()) indicator->SetActive(false);
  sheet.BindEvents(false);
  for (ViriSheetToolbar* toolbar : {sheet.m_SidebarToolbar.get(), sheet.m_FloatingToolbar.get()})
    if (toolbar) toolbar->SetEnabled(false);

  // Set before Layout, so that this one call already works with the new options and mode.
  sheet.m_LayoutOptions.ApplySafeArea = false;
  sheet.m_LayoutOptions.EnableSidebar = false;
  sheet.m_LayoutUpdateMode = ViriSheetView::ELayoutUpdateMode::Manual;
  sheet.Layout(EViriSheetMode::None);

  ActivateOverlay();

  Logic::GameContext* context = sheet.GameContext();
  Data::GameData* gameData = context ? context->GetGameData() : nullptr;
  // The solution is passed as both arguments, so the card test in OnAccusationMade passes by
  // itself. The rows still light only if the accuse action found in the history is the owner's.
  if (const auto entry = Data::ScoreController::GetPlayerScoreEntry(sheet.ViriSheetOwnerId()); entry && entry->Won && gameData) {
    sheet._AddInternalFeedback(OnAccusationMade(gameData->Solution(), gameData->Solution()));
    // Updates the controller once here, so the highlight doesn't have to wait for a later update.
    sheet.m_InternalFeedbackController->OnUpdate();
  }

  // Keeps only the primary note bits. A missing hand counts as 0 and so gives None, which insert
  // skips.
  const auto primary = [](const Data::ViriSheetNotes::HandInfo* hand, int card) {
    const std::uint32_t bits = hand ? hand->GetCell(card).RawValue() : 0u;
    return static_cast<Data::EViriSheetNote>(bits & static_cast<std::uint32_t>(Data::EViriSheetNote::PrimaryNotesMask));
  };
  // A negative column means the row header. A player column gets 1 added, because _Cell reserves 0
  // for the header: player column 2 is looked up as 3.
  const auto insert = [&](int card, int column, Data::EViriSheetNote notes, bool automatic) {
    // Skipped so that an empty manual note doesn't overwrite the automatic one written just before
    // to the same place.
    if (notes == Data::EViriSheetNote::None) return;
    if (column < 0) {
      if (card < static_cast<int>(sheet.RowHeaders().size()))
        if (ViriSheetRowHeader* header = sheet.RowHeaders()[static_cast<std::size_t>(card)].get())
          header->ChangeDisplayedNotes(notes, automatic);
    } else if (ItemPlayerHypothesisView* cell = _Cell(card, column + 1)) {
      cell->ChangePlayerNotes(notes, true, automatic);
    }
  };
  // Runs to the longer of the two sets: with no manual notes and 4 automatic hands it is 4. With
  // both null it is 0, and no note is written.
  const int hands = std::max(manualNotes ? static_cast<int>(manualNotes->Hands().size()) : 0,
                             automaticNotes ? static_cast<int>(automaticNotes->Hands().size()) : 0);
  // Without a deck the plan's 21 rows serve as the card count. If the deck has more cards than the
  // sheet has rows, insert and _Cell pass over the surplus.
  const int deckSize = gameData && gameData->CardDeck() ? gameData->CardDeck()->NumCards() : ViriSheetHighlightPlan::kRowCount;
  for (int h = 0; h < hands; ++h) {
    const Data::ViriSheetNotes::HandInfo* manual = manualNotes ? manualNotes->GetHandInfo(h) : nullptr;
    const Data::ViriSheetNotes::HandInfo* automatic = automaticNotes ? automaticNotes->GetHandInfo(h) : nullptr;
    // One index reads both sets, and the hand chosen here decides the column for both, so the two
    // sets need their hands in the same order.
    const Data::ViriSheetNotes::HandInfo* any = manual ? manual : automatic;
    if (!any || any->PlayerId == sheet.ViriSheetOwnerId()) continue;
    // The envelope's notes go to the row headers (column -1).
    const int column = any->IsEnvelope() ? -1 : sheet._GetPlayerColumnIndex(any->PlayerId);
    // A player without a column must be skipped here, because insert would take the negative
    // column for the envelope and write the notes to the row headers.
    if (!any->IsEnvelope() && column < 0) continue;
    for (int card = 0; card < deckSize; ++card) {
      insert(card, column, primary(automatic, card), true);
      insert(card, column, primary(manual, card), false);
    }
  }
  sheet.SetInteractable(false);
}

}  // namespace Vesko::View
