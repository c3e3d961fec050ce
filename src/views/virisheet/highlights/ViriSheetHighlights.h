#pragma once
// The viri sheet's highlights: it answers the presenters' highlight events
// for its sheet (rows, a player's column, single cells, held cards, clearing
// everything, a correct accusation), keeps the pool of outlines that point
// at cells, colours the comparison overlay and prepares a sheet for the
// post-game comparison. The sheet owns one and binds it with its events;
// the timings come from ViriSheetHighlightPlan.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/feedback/IFeedback.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"
#include "views/virisheet/highlights/ViriSheetHighlightPlan.h"

namespace Vesko::Data {
class ViriSheetNotes;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

struct HighlightCellArgs;
struct HighlightColumnsArgs;
struct HighlightRowsArgs;
class ItemPlayerHypothesisView;
class ViriSheetCellOutline;
class ViriSheetView;

class ViriSheetHighlights {
public:
  explicit ViriSheetHighlights(ViriSheetView& sheet) : m_Sheet(sheet) {}
  ~ViriSheetHighlights();
  ViriSheetHighlights(const ViriSheetHighlights&) = delete;
  ViriSheetHighlights& operator=(const ViriSheetHighlights&) = delete;

  // Subscribes the handlers below (Unbind first: never twice).
  void Bind(Events::EventDispatcherRegistry& registry);
  void Unbind();
  bool IsBound() const { return m_Bound != nullptr; }

  // Handlers of the highlight view events.
  Feedback::FeedbackPtr _CreateCardOwnedFeedback(Data::GameCardId card, float duration, float delay);
  Feedback::FeedbackPtr _CreateClearHighlightsFeedback(bool all, float totalDuration);
  Feedback::FeedbackPtr ConstructChangeHighlightRowsStateFeedback(HighlightRowsArgs args);
  Feedback::FeedbackPtr ChangeColumnsAndCellsHighlightState(HighlightColumnsArgs args);
  Feedback::FeedbackPtr ConstructChangeCellHighlightFeedback(HighlightCellArgs args);
  Feedback::FeedbackPtr OnAccusationMade(Data::GameCardSet solution, Data::GameCardSet accusation);
  Feedback::FeedbackPtr ConstructActivateOverlayFeedback();

  Feedback::FeedbackPtr CreateHighlightCellsFeedback(const std::vector<ViriSheetHighlightPlan::CellId>& cells,
                                                     bool highlightOn, float totalDuration);
  Feedback::FeedbackPtr CreateFeedback_IndicateCellOutlineShow(ItemPlayerHypothesisView* cell, float duration, float delay);
  Feedback::FeedbackPtr CreateFeedback_IndicateCellOutlineHide(ItemPlayerHypothesisView* cell, float duration, float delay);
  // The hide step of every pooled outline that has a cell.
  Feedback::FeedbackPtr CreateClearIndicatedCellsFeedback(float totalDuration);
  // A viri card's card and holder: the card's row, then the holder's
  // column with the card's cell in the target colour, on every sheet.
  static Feedback::FeedbackPtr CreateHighlightRowAndColumnFeedback(Logic::GameContext& gameContext, Data::GameCardId card,
                                                                   const std::string& playerId);

  // The sheet's outline takes the owner's colour.
  void ActivateOverlay();
  // A read-only sheet of the owner's notes for the comparison: no buttons,
  // bars or bindings, a manual layout without safe area or sidebar, the
  // overlay, a winner's solution rows lit at once, and the primary notes
  // of every other hand (automatic first, then manual). Either set of
  // notes may be null.
  void PrepareViriSheetForComparison(const Data::ViriSheetNotes* manualNotes, const Data::ViriSheetNotes* automaticNotes);

  // Which player columns show a player.
  ViriSheetHighlightPlan::ActiveColumns ActiveColumns() const;
  // The steps of a plan on this sheet.
  Feedback::FeedbackPtr Build(const std::vector<ViriSheetHighlightStep>& plan, bool hideOutlines = false);

  // The pool, in its order (for the sheet's layout and tests).
  const std::vector<ViriSheetCellOutline*> Outlines() const;
  // A free pooled outline (or a new one) taken for the cell.
  ViriSheetCellOutline* _TakeOutline(ItemPlayerHypothesisView* cell);
  ViriSheetCellOutline* _FindOutline(const ItemPlayerHypothesisView* cell) const;
  // Back to the pool's end, cleared.
  void _ReturnOutline(ViriSheetCellOutline* outline);

private:
  ItemPlayerHypothesisView* _Cell(int row, int column) const;

  ViriSheetView& m_Sheet;
  Events::EventDispatcherRegistry* m_Bound = nullptr;
};

}  // namespace Vesko::View
