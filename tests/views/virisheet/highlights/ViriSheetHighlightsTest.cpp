// The viri sheet's highlights: the stagger of held cards, rows, columns and
// cleared sheets as timing tables; the sheet answering the highlight events
// (active columns only, nothing for its owner's column), the pooled
// outlines taken and returned, and a sheet prepared for the comparison.

#include "views/virisheet/highlights/ViriSheetHighlights.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/resources/ResourceSystem.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "game/actions/ActionAccuse.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/ScoreController.h"
#include "game/state/ViriSheetNotes.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "tests/views/virisheet/highlights/SheetEnvironmentTest.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/PlayerPortraitView.h"
#include "views/virisheet/ViriSheetCellOutline.h"
#include "views/virisheet/ViriSheetRowHeader.h"
#include "views/virisheet/ViriSheetView.h"

namespace {

using Engine::SceneObject;
using Vesko::Data::EViriSheetNote;
using namespace Vesko::View;
using Plan = ViriSheetHighlightPlan;
using Step = ViriSheetHighlightStep;
using EKind = Step::EKind;

// Checks the highlights at two levels: first the plan, plain functions that turn a request into
// timed steps, then a real sheet that plays those steps. The plan tests compare delays and
// durations and need no scene. The sheet tests dispatch an event, advance the returned feedback
// frame by frame and read the colours that result. A plan's column 0 is the row header and 1 to 5
// are the cells, while the sheet's cells are counted from 0 in rows of five, so the same cell
// differs by one between the two halves.
constexpr Plan::ActiveColumns kAllColumns{true, true, true, true, true};
constexpr float kTolerance = 1e-6f;

// Gives the first step that matches, or null. The kind is part of the search because two steps can
// share a row and column, as a cell's extra highlight and its outline do. The pointer leads into
// the given vector, so with a temporary plan it must be read within the same expression, as the
// checks on Rows and ClearAll do.
const Step* Find(const std::vector<Step>& steps, EKind kind, int row, int column) {
  for (const Step& step : steps)
    if (step.Kind == kind && step.Row == row && step.Column == column) return &step;
  return nullptr;
}

TEST(ViriSheetHighlightPlanTest, AHeldCardLightsItsRowThenMarksTheHeader) {
  // Duration 1, delay 0.5, the card of row 0.
  const std::vector<Step> steps = Plan::CardOwned(0, 1.0f, 0.5f, kAllColumns);
  const struct {
    EKind kind;
    int column;
    float delay;
    float duration;
  } expected[] = {{EKind::RowHeader, 0, 0.5f, 0.196875f},
                  {EKind::Cell, 1, 0.5f + 0.0109375f, 0.196875f},
                  {EKind::Cell, 2, 0.5f + 2 * 0.0109375f, 0.196875f},
                  {EKind::Cell, 3, 0.5f + 3 * 0.0109375f, 0.196875f},
                  {EKind::Cell, 4, 0.5f + 4 * 0.0109375f, 0.196875f},
                  {EKind::Cell, 5, 0.5f + 5 * 0.0109375f, 0.196875f},
                  // After the last cell's highlight: 0.5 + 0.0546875 + 0.196875.
                  {EKind::CardOwned, 0, 0.7515625f, 0.65f}};
  // The exact count matters as much as the lookups below, which would not notice a surplus step.
  // With two active columns the same plan has four steps: the header, two cells and the mark.
  ASSERT_EQ(steps.size(), std::size(expected));
  for (const auto& e : expected) {
    SCOPED_TRACE("column " + std::to_string(e.column));
    const Step* step = Find(steps, e.kind, 0, e.column);
    ASSERT_NE(step, nullptr);
    EXPECT_NEAR(step->Delay, e.delay, kTolerance);
    EXPECT_NEAR(step->Duration, e.duration, kTolerance);
    EXPECT_TRUE(step->On);
  }
  // A smaller match: the unused columns give no steps.
  EXPECT_EQ(Plan::CardOwned(4, 1.0f, 0.0f, {true, true, false, false, false}).size(), 4u);
}

// The clearing phase is 0.25 x 0.275 = 0.06875 long and the lighting phase gets the remaining
// 0.20625; in both, a header takes 0.5625 of its phase. The cleared headers start 0.0171875 apart,
// so row 5 runs from 0.034375 to about 0.0730 and is still fading when row 7 starts to light at
// 0.06875.
TEST(ViriSheetHighlightPlanTest, ClearingFirstSpendsAQuarterOfTheDuration) {
  // One row to light, three to clear, D = 0.275.
  const std::vector<Step> steps = Plan::Rows({7}, std::vector<int>{3, 4, 5}, true, 0.275f, kAllColumns);
  const struct {
    int row;
    bool on;
    float delay;
    float duration;
  } headers[] = {{3, false, 0.0f, 0.06875f * 0.5625f},
                 {4, false, 0.0171875f, 0.06875f * 0.5625f},
                 {5, false, 0.034375f, 0.06875f * 0.5625f},
                 {7, true, 0.06875f, 0.20625f * 0.5625f}};
  for (const auto& h : headers) {
    SCOPED_TRACE("row " + std::to_string(h.row));
    const Step* step = Find(steps, EKind::RowHeader, h.row, 0);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->On, h.on);
    EXPECT_NEAR(step->Delay, h.delay, kTolerance);
    EXPECT_NEAR(step->Duration, h.duration, kTolerance);
  }
  // The lit row's cells follow its header by the column share of 0.75 D.
  const Step* cell = Find(steps, EKind::Cell, 7, 3);
  ASSERT_NE(cell, nullptr);
  // For the third cell this is 0.06875 + 3 x 0.0064453 = 0.0880859, counted from the start of the
  // whole effect and not from the start of the lighting phase.
  EXPECT_NEAR(cell->Delay, 0.06875f + 0.20625f * 0.75f * 0.25f / 6.0f * 3.0f, kTolerance);
  // Four rows, cleared and lit alike, with a header and five cells each.
  EXPECT_EQ(steps.size(), 4u * 6u);

  // Without a clear list the whole duration lights; an empty one still
  // keeps the first quarter back.
  EXPECT_NEAR(Find(Plan::Rows({2, 9}, std::nullopt, true, 0.65f, kAllColumns), EKind::RowHeader, 9, 0)->Delay,
              0.65f * 0.25f / 2.0f, kTolerance);
  // With an empty list the first lit row starts at 0.65 x 0.25 = 0.1625. The optional and the
  // empty vector are therefore different requests, and a caller must not swap one for the other.
  EXPECT_NEAR(Find(Plan::Rows({2}, std::vector<int>{}, true, 0.65f, kAllColumns), EKind::RowHeader, 2, 0)->Delay,
              0.65f * 0.25f, kTolerance);
}

// A player index becomes a plan column by adding one, so index 2 is expected as column 3. The wave
// down the column comes from the durations and not from the delays: row 0 changes at once with
// duration 0, and row 20 takes 0.65 x 0.25 / 21 x 20 = 0.155.
TEST(ViriSheetHighlightPlanTest, ColumnsStaggerTheirDurationsAndCellsTheirOutline) {
  const std::vector<Step> column = Plan::Column(2, {6}, true, 0.65f);
  ASSERT_EQ(column.size(), 21u);
  for (const Step& step : column) {
    EXPECT_EQ(step.Column, 3);
    EXPECT_EQ(step.Delay, 0.0f);  // every cell starts at once
    EXPECT_NEAR(step.Duration, 0.65f * 0.25f / 21.0f * static_cast<float>(step.Row), kTolerance);
    EXPECT_EQ(step.Secondary, step.Row == 6);
  }
  EXPECT_TRUE(Plan::Column(-1, {6}, true, 0.65f).empty());  // the owner has no column

  // A cell pointed at gives two steps for the same place, the extra highlight and the outline,
  // with player index 1 again landing in column 2. The call with both flags off leaves one step.
  EXPECT_EQ(Plan::Cell(4, 1, true, 0.25f, true),
            (std::vector<Step>{{EKind::CellExtra, 4, 2, true, false, 0.25f, 0.0f},
                               {EKind::OutlineShow, 4, 2, true, false, 0.25f, 0.0f}}));
  EXPECT_EQ(Plan::Cell(4, 1, false, 0.25f, false).size(), 1u);

  // Clearing everything: rows T x 0.25 / 21 apart, each active cell after
  // its header by the column share.
  const std::vector<Step> cleared = Plan::ClearAll(2.1f, {true, true, false, false, false});
  // Two active columns give three steps in each of the 21 rows, 63 in total. The last row's header
  // starts at 2.1 x 0.25 / 21 x 20 = 0.5 and its second cell at 0.5 + 0.13125 = 0.63125.
  EXPECT_EQ(cleared.size(), 21u * 3u);
  EXPECT_NEAR(Find(cleared, EKind::RowHeaderClear, 20, 0)->Delay, 2.1f * 0.25f / 21.0f * 20.0f, kTolerance);
  EXPECT_NEAR(Find(cleared, EKind::CellClear, 20, 2)->Delay,
              2.1f * 0.25f / 21.0f * 20.0f + 2.1f * 0.75f * 0.25f / 6.0f * 2.0f, kTolerance);
  EXPECT_EQ(Find(cleared, EKind::CellClear, 0, 3), nullptr);
}

// Carries the registry and the helpers that play feedback and read colours back. The registry is a
// member, so it outlives the matches and contexts that the test bodies create and point at it.
class ViriSheetHighlightsTest : public ViriSheetTesting::SheetEnvironmentTest {
protected:

  ViriSheetView* MakeSheet(ViriSheetTesting::SheetMatch& sheet, const std::string& owner) {
    // Has to come before Init, since the tests expect the sheet to answer events dispatched on
    // this registry from then on.
    sheet.match.context.SetEventDispatcher(&registry);
    ViriSheetTesting::SheetTree tree = ViriSheetTesting::BuildSheet(nullptr, {1200.0f, 2000.0f});
    tree.root->SetActive(true);
    tree.view->Init(sheet.match.context);
    tree.view->Setup(owner, false, true);
    tree.view->Layout(EViriSheetMode::Overview);
    // Opaque highlights, so that every step shows.
    for (const auto& header : tree.view->RowHeaders()) header->SetColour({1.0f, 0.8f, 0.2f, 1.0f});
    // The two colours differ clearly in blue, 0.2 for the primary and 1.0 for the secondary, so a
    // test can tell from that one channel which of them a cell took.
    for (const auto& cell : tree.view->Cells()) cell->SetColours({1.0f, 0.8f, 0.2f, 1.0f}, {0.2f, 0.6f, 1.0f, 1.0f});
    return tree.view;
  }
  // Starts the step and plays it for the given time in small frames.
  static void Play(const Vesko::Feedback::FeedbackPtr& step, float seconds, bool start = true) {
    if (start) step->OnStart();
    for (float t = 0.0f; t < seconds && !step->IsFinished(); t += kFrame) {
      Engine::FrameLoop::Step(kFrame);
      step->OnUpdate();
    }
  }
  static float HeaderAlpha(ViriSheetView* view, int row) { return view->RowHeaders()[row]->m_Highlight->color().a; }
  static float CellAlpha(ViriSheetView* view, int row, int column) {
    // Rows lie one after another with five cells each, whatever the number of players, so row 5,
    // column 1 is cell 26.
    return view->Cells()[static_cast<std::size_t>(row * 5 + column)]->m_Highlight->color().a;
  }

  static constexpr float kFrame = 1.0f / 1000.0f;
  Vesko::Events::EventDispatcherRegistry registry;
};

TEST_F(ViriSheetHighlightsTest, AHeldCardLightsTheHeaderFirstAndTheLastColumnLater) {
  ViriSheetTesting::SheetMatch sheet(6);
  ViriSheetView* view = MakeSheet(sheet, "s0");
  auto step = registry.ViewFeedbackDispatchers.ViriSheetShowCardOwned.Dispatch(Vesko::Data::GameCardId(1), 1.0f, 0.5f);
  Play(step, 0.49f);
  EXPECT_EQ(HeaderAlpha(view, 0), 0.0f);
  Play(step, 0.03f, false);  // t = 0.52: the header is lighting, column 5 waits until 0.5547
  EXPECT_GT(HeaderAlpha(view, 0), 0.0f);
  EXPECT_EQ(CellAlpha(view, 0, 4), 0.0f);
  // Now at about 0.77 seconds, just past 0.5546875 + 0.196875 = 0.7515625, when the last column's
  // highlight is complete.
  Play(step, 0.25f, false);
  EXPECT_GT(CellAlpha(view, 0, 4), 0.9f);
  EXPECT_EQ(CellAlpha(view, 1, 0), 0.0f);  // other rows stay dark
  // The mark on the header ends at about 1.40 seconds, so one more second is enough to finish the
  // step.
  Play(step, 1.0f, false);
  EXPECT_TRUE(step->IsFinished());
  view->Cleanup();
}

// With s0 as the owner, s1 has cell column 0 and s2 has column 1; the remaining three columns
// belong to nobody and must stay dark.
TEST_F(ViriSheetHighlightsTest, RowsLightOnlyColumnsInPlayAndTheOwnersColumnNever) {
  ViriSheetTesting::SheetMatch sheet(3);
  ViriSheetView* view = MakeSheet(sheet, "s0");
  HighlightRowsArgs rows;
  rows.CardsToHighlight = {std::int64_t{1} << 5};
  rows.NewState = true;
  Play(registry.ViewFeedbackDispatchers.ViriSheetHighlightRowsDispatcher.Dispatch(rows), 2.0f);
  EXPECT_FLOAT_EQ(HeaderAlpha(view, 5), 1.0f);
  EXPECT_FLOAT_EQ(CellAlpha(view, 5, 0), 1.0f);
  EXPECT_FLOAT_EQ(CellAlpha(view, 5, 1), 1.0f);
  EXPECT_EQ(CellAlpha(view, 5, 2), 0.0f);  // no third other player

  HighlightColumnsArgs own;
  own.PlayerColumnToHighlight = "s0";
  own.NewState = true;
  auto none = registry.ViewFeedbackDispatchers.ViriSheetHighlightColumnsDispatcher.Dispatch(own);
  // The sheet does answer, but with an empty group. The count is asserted first because the next
  // line takes element 0. The cell event behaves differently for the owner: there the sheet gives
  // no answer at all.
  ASSERT_EQ(none->Count(), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<Vesko::Feedback::ParallelFeedback>(none->At(0))->Empty());

  // A viri card's card and holder: the row, then s2's column with the
  // card's cell in the target colour.
  auto both = ViriSheetHighlights::CreateHighlightRowAndColumnFeedback(sheet.match.context, Vesko::Data::GameCardId(std::int64_t{1} << 9), "s2");
  Play(both, 3.0f);
  EXPECT_FLOAT_EQ(HeaderAlpha(view, 9), 1.0f);
  // Card 9 in the column of s2 is cell 9 x 5 + 1 = 46. The other cells of that column, such as row
  // 3, must keep the primary colour, or the card would not stand out.
  const Engine::Color target = view->Cells()[9 * 5 + 1]->m_Highlight->color();
  EXPECT_NEAR(target.b, 1.0f, 1e-4f);  // the secondary colour
  EXPECT_NEAR(view->Cells()[3 * 5 + 1]->m_Highlight->color().b, 0.2f, 1e-4f);
  view->Cleanup();
}

// An outline is free when it has no cell. With four players, s1, s2 and s3 have the cell columns
// 0, 1 and 2, which gives the indices expected below.
TEST_F(ViriSheetHighlightsTest, OutlinesComeFromThePoolAndGoBackToItsEnd) {
  ViriSheetTesting::SheetMatch sheet(4);
  ViriSheetView* view = MakeSheet(sheet, "s0");
  ViriSheetHighlights& highlights = view->Highlights();
  const auto cellArgs = [](int card, const std::string& player, bool on) {
    HighlightCellArgs args;
    args.CardId = std::int64_t{1} << card;
    args.PlayerColumnToHighlight = player;
    args.NewState = on;
    return args;
  };
  auto& cellEvent = registry.ViewFeedbackDispatchers.ViriSheetHighlightCellDispatcher;
  Play(cellEvent.Dispatch(cellArgs(2, "s1", true)), 1.0f);
  Play(cellEvent.Dispatch(cellArgs(3, "s2", true)), 1.0f);
  // A copy of the list and not a reference, because the later checks compare the changed order of
  // the pool with this first one.
  const std::vector<ViriSheetCellOutline*> pool = highlights.Outlines();
  ASSERT_EQ(pool.size(), 2u);
  EXPECT_EQ(pool[0]->CellView(), view->Cells()[2 * 5 + 0].get());
  EXPECT_EQ(pool[1]->CellView(), view->Cells()[3 * 5 + 1].get());
  EXPECT_TRUE(pool[0]->sceneObject()->activeSelf());
  EXPECT_GT(view->Cells()[2 * 5]->m_HighlightExtra->color().a, 0.9f);

  // Hiding the first frees it and moves it to the pool's end, where the
  // next indicated cell finds it.
  Play(cellEvent.Dispatch(cellArgs(2, "s1", false)), 1.0f);
  ASSERT_EQ(highlights.Outlines().size(), 2u);
  EXPECT_EQ(highlights.Outlines()[0], pool[1]);
  EXPECT_EQ(highlights.Outlines()[1], pool[0]);
  EXPECT_EQ(pool[0]->CellView(), nullptr);
  EXPECT_FALSE(pool[0]->sceneObject()->activeSelf());
  Play(cellEvent.Dispatch(cellArgs(7, "s3", true)), 1.0f);
  // The pool grows when no outline is free and not with every indicated cell: three cells were
  // pointed at in turn, but two outlines were enough.
  EXPECT_EQ(highlights.Outlines().size(), 2u);  // reused, not copied
  EXPECT_EQ(pool[0]->CellView(), view->Cells()[7 * 5 + 2].get());

  // The owner's own column gives nothing; clearing everything hides every
  // pointed-at cell.
  EXPECT_EQ(cellEvent.Dispatch(cellArgs(4, "s0", true))->Count(), 0);
  // Two cells, in rows 3 and 7, are still pointed at when the clearing starts, so this covers more
  // than one outline at a time.
  Play(registry.ViewFeedbackDispatchers.ViriSheetClearAllHighlights.Dispatch(true, 0.5f), 1.0f);
  for (ViriSheetCellOutline* outline : highlights.Outlines()) EXPECT_EQ(outline->CellView(), nullptr);
  EXPECT_EQ(view->Cells()[3 * 5 + 1]->m_HighlightExtra->color().a, 0.0f);
  view->Cleanup();
}

// Prepares the sheet of s1 directly instead of going through the comparison view. The score scope
// is in place before the accusation is scored, and the solution is set before both, since the
// sheet is expected to show the solution because s1 accused correctly.
TEST_F(ViriSheetHighlightsTest, AComparisonSheetShowsPrimaryNotesAndAWinnersSolutionAndIgnoresEvents) {
  ViriSheetTesting::SheetMatch sheet(3, "s0");
  Vesko::Data::GameData& game = *sheet.match.gameData;
  std::int64_t envelope = 0;
  // One bit per category, at the category's first card, gives a valid solution without naming any
  // card. It also leaves the row after each category's first one out of the solution, which the
  // dark-row check below uses.
  for (const auto& category : game.CardDeck()->Categories()) envelope |= std::int64_t{1} << category.Offset;
  const Vesko::Data::GameCardSet solution(envelope);
  game.ACTION_SetSolution(solution);
  game.GameHistory().RegisterAction(std::make_shared<Vesko::Action::ActionAccuse>("s1", solution));
  Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>());
  Vesko::Data::ScoreController::CalculateScoreOnAccusation(game, *sheet.match.context.GetDataStore(), "s1", solution, true);

  // s1's sheet, as another device sent it.
  const std::vector<int> cards(3, 0);
  auto manual = std::make_shared<Vesko::Data::ViriSheetNotes>(Vesko::Data::ViriSheetNotes::Create(game, "s1", cards));
  auto automatic = std::make_shared<Vesko::Data::ViriSheetNotes>(Vesko::Data::ViriSheetNotes::Create(game, "s1", cards));
  const auto bits = [](EViriSheetNote note) { return Vesko::Utils::BitSet32(static_cast<std::uint32_t>(note)); };
  // Two notes on one cell: the cross must survive the preparation and the eye must be dropped.
  manual->GetPlayerHandInfo("s2")->SetCell(4, bits(EViriSheetNote::Cross) | bits(EViriSheetNote::Eye));
  // Placed in the automatic notes and not the manual ones, so the check on row 6 shows that both
  // sources end up on the sheet.
  automatic->GetPlayerHandInfo("s0")->SetCell(6, bits(EViriSheetNote::Tick));
  manual->GetEnvelopeInfo()->SetCell(1, bits(EViriSheetNote::Tick));
  manual->GetPlayerHandInfo("s1")->SetCell(8, bits(EViriSheetNote::Tick));  // the owner's own hand: skipped

  ViriSheetView* view = MakeSheet(sheet, "s1");  // columns s2, s0
  view->Highlights().PrepareViriSheetForComparison(manual.get(), automatic.get());
  // Lit by the sheet's own steps within its first frames, long before the
  // comparison shows it.
  for (int frame = 0; frame < 4; ++frame) Engine::FrameLoop::Step(kFrame);
  const int firstSolutionRow = Vesko::Data::GameCardSet::BitIndex(solution.Value());
  EXPECT_FLOAT_EQ(HeaderAlpha(view, firstSolutionRow), 1.0f);
  // The neighbouring row stays dark, so the sheet lights the solution's rows and not the whole
  // category.
  EXPECT_EQ(HeaderAlpha(view, firstSolutionRow + 1), 0.0f);

  const ItemPlayerHypothesisView* crossed = view->Cells()[4 * 5 + 0].get();
  EXPECT_EQ(crossed->GetPlayerCurrentNotes(), EViriSheetNote::Cross);
  EXPECT_FALSE(crossed->m_Eye->activeSelf());  // primary notes only
  EXPECT_EQ(view->Cells()[6 * 5 + 1]->GetPlayerCurrentNotes(), EViriSheetNote::Tick);
  // Notes about the envelope have no player column and appear on the row's header instead.
  EXPECT_EQ(view->RowHeaders()[1]->DisplayedNotes(), EViriSheetNote::Tick);
  EXPECT_FALSE(view->Interactable());
  EXPECT_EQ(view->m_LayoutUpdateMode, ViriSheetView::ELayoutUpdateMode::Manual);
  EXPECT_FALSE(view->m_LayoutOptions.ApplySafeArea);
  EXPECT_FALSE(view->m_LayoutOptions.EnableSidebar);

  // Every binding is gone: highlight events and taps reach nothing.
  HighlightRowsArgs rows;
  rows.CardsToHighlight = {std::int64_t{1} << 12};
  rows.NewState = true;
  // A count of 0 means that no sheet answered. This is stricter than a step that does nothing,
  // which would still be counted, as the owner's column showed.
  EXPECT_EQ(registry.ViewFeedbackDispatchers.ViriSheetHighlightRowsDispatcher.Dispatch(rows)->Count(), 0);
  view->Cells()[4 * 5]->Click();
  EXPECT_EQ(view->ActiveCellView(), nullptr);
  view->Cleanup();
}

}  // namespace
