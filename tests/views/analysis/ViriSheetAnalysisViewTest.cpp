// The analysis grid over a three-seat match: what its cells show, how it
// lays itself out, its view-type toggles and the breakdown of a number.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ai/AIAnalysisComponents.h"
#include "tests/views/analysis/AnalysisViewTestSupport.h"
#include "views/analysis/AnalysisScene.h"
#include "views/analysis/AnalysisText.h"
#include "views/analysis/ViriSheetAnalysisColumnHeaderView.h"
#include "views/analysis/ViriSheetAnalysisEntryDeductionView.h"
#include "views/analysis/ViriSheetAnalysisEntryProbabilityView.h"
#include "views/analysis/ViriSheetAnalysisEntryView.h"
#include "views/analysis/ViriSheetAnalysisRowHeaderView.h"
#include "views/analysis/ViriSheetAnalysisView.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Vesko::View::Analysis;
using namespace AnalysisViewTesting;
using EEntryState = ViriSheetAnalysisEntryDeductionView::EEntryState;
using HandInfo = AIViriSheet::HandInfo;

namespace {

// The three seats take columns 0 to 2, so the envelope comes right after them; the layout test
// reads the same order from the column headers.
constexpr int kEnvelopeColumn = 3;

// Gives each test a grid already built, initialised and refreshed from p0's point of view. The
// scene pointers are plain observers of components created in SetUp, while the match is held by
// shared pointer and handed to the grid as a raw one.
class ViriSheetAnalysisViewTest : public AnalysisViewTest {
protected:
  // The order matters: the graphics backend is started before the scene objects are created, the
  // grid is built into rectangles that already have their size, and Init runs before the first
  // Refresh.
  void SetUp() override {
    AnalysisViewTest::SetUp();
    StartGraphics(RendererBackend::Null, 480, 360);
    SceneObject* canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>()->SetSizeDelta(Vector2(480.0f, 360.0f));
    canvasObject->AddComponent<Canvas>();
    m_Area = SceneObject::Create("Area", canvasObject)->AddComponent<RectTransform>();
    // The grid insets its content by 4 on each side, so 408 by 308 leaves the 400 by 300 that the
    // layout test divides among headers and cells.
    m_Area->SetSizeDelta(Vector2(408.0f, 308.0f));
    m_Tabs = SceneObject::Create("Tabs", canvasObject)->AddComponent<RectTransform>();
    m_Tabs->SetSizeDelta(Vector2(400.0f, 30.0f));
    m_Grid = BuildAnalysisGrid(m_Area, m_Tabs);
    m_Game = SmallMatch();
    m_Grid->Init(nullptr, *m_Game);
    m_Grid->Refresh(m_Game.get(), "p0");
  }

  // Column is a seat or the envelope (0 to 3) and row is a card index (0 to 8). The result is
  // dereferenced into a reference, so callers must stay within those ranges.
  ViriSheetAnalysisEntryView& Cell(int column, int row) {
    ViriSheetAnalysisEntryView* cell = m_Grid->Entry(column, row);
    EXPECT_NE(cell, nullptr) << column << ", " << row;
    return *cell;
  }
  // A cell carries both a deduction face and a number face; the current view type decides which
  // one is active, so this can return a face that is switched off.
  ViriSheetAnalysisEntryDeductionView& Deduction(int column, int row) { return *Cell(column, row).DeductionView(); }
  ViriSheetAnalysisEntryProbabilityView& Probability(int column, int row) {
    return *Cell(column, row).ProbabilityView();
  }
  // Reads the toggles in child order. Tests index the result with the numeric value of EViewType,
  // so the order of the tabs has to match the order of the enum.
  std::vector<Toggle*> Toggles() const {
    std::vector<Toggle*> toggles;
    for (int i = 0; i < m_Tabs->sceneObject()->childCount(); ++i)
      toggles.push_back(m_Tabs->sceneObject()->GetChild(i)->GetComponent<Toggle>());
    return toggles;
  }
  // Tests that change the sheet or a hand after SetUp call this before they look at the cells,
  // since the cells were last filled from the earlier state.
  void Refresh() { m_Grid->Refresh(m_Game.get(), "p0"); }

  RectTransform* m_Area = nullptr;
  RectTransform* m_Tabs = nullptr;
  ViriSheetAnalysisView* m_Grid = nullptr;
  std::shared_ptr<Vesko::Data::GameData> m_Game;
};

TEST_F(ViriSheetAnalysisViewTest, DeductionCellsShowWhatTheSheetKnowsOfEachHand) {
  // In p0's sheet, p1's hand: W2 (5) is unknown; p0 shows its own cards as
  // held; R2 (8) becomes known both held and lacked by p1.
  HandInfo& p1 = SheetOf(*m_Game, 0).GetHand(1);
  // GetHand returns a reference, so both facts land in the match's own sheet. It takes the pair to
  // get the contradiction: card 8 in p1's column then reads as Invalid.
  p1.AddHas(Card(8));
  p1.AddLack(Card(8));
  Refresh();
  struct Case {
    int column, row;
    EEntryState state;
    const char* label;
  };
  // Row is the card index: row 0 is S0, which p0 holds, and row 1 is S1, which p0 does not. Column
  // 1 is p1, where row 5 is W2 and row 8 is R2.
  const Case cases[] = {
      {0, 0, EEntryState::Has, ""},
      {0, 1, EEntryState::Lacks, ""},
      {1, 5, EEntryState::Unknown, ""},
      {1, 8, EEntryState::Invalid, "INVALID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
    ViriSheetAnalysisEntryDeductionView& cell = Deduction(c.column, c.row);
    EXPECT_EQ(cell.State(), c.state);
    EXPECT_EQ(cell.Label()->text(), c.label);
    // Held and lacked show their pictures; unknown and a contradiction
    // (shown by its word) have none in this scene.
    const bool pictured = c.state == EEntryState::Has || c.state == EEntryState::Lacks;
    EXPECT_EQ(cell.StateIndicator()->sceneObject()->activeSelf(), pictured);
    // The container stays on in a seat's column even though this test adds no answers. In the
    // envelope column it is switched off, which the next test checks.
    EXPECT_TRUE(cell.ResponseIndicatorContainer()->sceneObject()->activeSelf());
  }
}

TEST_F(ViriSheetAnalysisViewTest, TheEnvelopeColumnNeverShowsIndicatorsOrInvalid) {
  AIViriSheet& sheet = SheetOf(*m_Game, 0);
  // Contradictory envelope facts, and answered suggestions naming the card
  // in every seat: none of it reaches the envelope's cells.
  sheet.m_Envelope.AddHas(Card(5));
  sheet.m_Envelope.AddLack(Card(5));
  // The set has one card from each category: 2 is S2, 5 is W2 and 8 is R2. Row 5 is therefore
  // named once in each seat's hand, and it is also the row with the contradictory envelope facts.
  for (int seat = 0; seat < 3; ++seat) sheet.GetHand(seat).AddResponse(Cards({2, 5, 8}));
  Refresh();
  // This is the control for the loop below. Without proof that the answers reached a seat's cell,
  // an envelope column without dots would show nothing about how that column is treated.
  EXPECT_EQ(Deduction(1, 5).ResponseIndicators().size(), 1u) << "a seat's cell shows the answer";
  for (int row = 0; row < 9; ++row) {
    SCOPED_TRACE(row);
    ViriSheetAnalysisEntryDeductionView& cell = Deduction(kEnvelopeColumn, row);
    EXPECT_NE(cell.State(), EEntryState::Invalid);
    EXPECT_EQ(cell.Label()->text(), "");
    EXPECT_FALSE(cell.ResponseIndicatorContainer()->sceneObject()->activeSelf());
    EXPECT_TRUE(cell.ResponseIndicators().empty());
  }
  // Card 5 was added as both held and lacked, yet the envelope cell reads as held, so here the
  // held fact wins over the contradiction. Card 0 is in p0's own hand, hence lacked by the
  // envelope.
  EXPECT_EQ(Deduction(kEnvelopeColumn, 5).State(), EEntryState::Has);
  EXPECT_EQ(Deduction(kEnvelopeColumn, 0).State(), EEntryState::Lacks);
}

// Compares red, green and blue with a small tolerance, because the colours come from float
// gradient evaluation. Alpha is left out, so colours that differ in transparency alone count as
// the same.
bool SameColour(const Color& a, const Color& b) {
  return std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f && std::fabs(a.b - b.b) < 1e-5f;
}

// A dot's place on the gradient is the index of its suggestion among the hand's answered ones,
// divided by how many there are. With four answered and card 8 named in the second and fourth, the
// indices 1 and 3 give 0.25 and 0.75.
TEST_F(ViriSheetAnalysisViewTest, ResponseIndicatorsAreColouredByWhenTheSuggestionWasAnswered) {
  // p2's hand in p0's sheet, the card R2 (8).
  struct Case {
    const char* name;
    std::vector<Vesko::Data::GameCardSet> answered;
    std::vector<float> positions;
  };
  // In the last case two distinct suggestions remain after the repeat. The one naming card 8 is
  // now at index 1 of 2, which gives 0.5 instead of the 0 it had at first.
  const Case cases[] = {
      {"three of three", {Cards({0, 3, 8}), Cards({1, 4, 8}), Cards({2, 5, 8})}, {0.0f, 1.0f / 3.0f, 2.0f / 3.0f}},
      {"two of four", {Cards({0, 3, 6}), Cards({0, 3, 8}), Cards({1, 4, 7}), Cards({1, 4, 8})}, {0.25f, 0.75f}},
      {"none", {Cards({0, 3, 6})}, {}},
      // Answered again, a suggestion moves to the end: the one dot stays
      // one dot but now stands for the later position.
      {"answered again", {Cards({0, 3, 8}), Cards({1, 4, 7}), Cards({0, 3, 8})}, {0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandInfo& hand = SheetOf(*m_Game, 0).GetHand(2);
    // The cases share one match, so answers left from the previous case would shift the indices
    // and the count. The refresh that follows lets the cell drop its old dots before new ones
    // arrive.
    hand.Responses.clear();
    Refresh();
    for (const auto& suggestion : c.answered) {
      hand.AddResponse(suggestion);
      // Refreshing after each answer makes existing dots change colour as the count grows. In the
      // first case the second dot stands at 1/2 after two answers and must have moved to 1/3 after
      // the third.
      Refresh();
    }
    ViriSheetAnalysisEntryDeductionView& cell = Deduction(2, 8);
    const std::vector<Image*> dots = cell.ResponseIndicators();
    // This has to stop the test on a mismatch, because the loop below uses the dot's index to read
    // the expected positions.
    ASSERT_EQ(dots.size(), c.positions.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
      EXPECT_TRUE(SameColour(dots[i]->color(), cell.ResponseIndicatorGradient().Evaluate(c.positions[i])))
          << "dot " << i << " at " << c.positions[i];
      EXPECT_TRUE(dots[i]->sceneObject()->activeInHierarchy());
    }
  }
}

TEST_F(ViriSheetAnalysisViewTest, IndicatorsSitInAFourByFourGridThatFitsTheCell) {
  // The cell's rectangle, and with it the indicator size, depends on the layout, so the layout is
  // brought up to date before anything is measured.
  m_Grid->UpdateLayoutNow();
  ViriSheetAnalysisEntryDeductionView& cell = Deduction(1, 0);
  const Rect area = cell.ResponseIndicatorContainer()->rect();
  const auto* grid = cell.ResponseIndicatorContainer()->sceneObject()->GetComponent<GridLayoutGroup>();
  ASSERT_NE(grid, nullptr);
  // Four dots in a row have three gaps between them. The horizontal spacing is used for both
  // directions.
  const float gaps = 3.0f * grid->spacing().x;
  // The smaller share wins, so the dots stay square and four rows fit as well as four columns. An
  // area of 44 by 24 with a spacing of 1 gives 10.25 across and 5.25 down, so the size is 5.25.
  const float expected = std::min((area.width - gaps) / 4.0f, (area.height - gaps) / 4.0f);
  // An area no larger than its gaps would give a size of zero or less, and matching such a value
  // would say nothing about a usable grid.
  EXPECT_GT(expected, 0.0f);
  EXPECT_FLOAT_EQ(grid->cellSize().x, expected);
  EXPECT_FLOAT_EQ(grid->cellSize().y, expected);
}

// Recomputes the whole layout from the rectangle, the padding and the preferred widths of the
// header texts, then compares headers, cells and dividers with it. Padding and text widths are
// read from the live objects, so the test does not depend on particular font metrics.
TEST_F(ViriSheetAnalysisViewTest, TheGridIsLaidOutFromItsRectangleAndItsHeaderTexts) {
  m_Grid->UpdateLayoutNow();
  ASSERT_EQ(m_Grid->ColumnHeaders().size(), 4u);
  ASSERT_EQ(m_Grid->RowHeaders().size(), 9u);
  const float padding = m_Grid->Padding();
  float widestColumnLabel = 0.0f, widestRowLabel = 0.0f;
  const char* columns[] = {"p0", "p1", "p2", "Envelope"};
  for (int k = 0; k < 4; ++k) {
    TextLabel* label = m_Grid->ColumnHeaders()[static_cast<std::size_t>(k)].get()->Label();
    EXPECT_EQ(label->text(), columns[k]);
    widestColumnLabel = std::max(widestColumnLabel, label->GetPreferredValues().x);
  }
  const char* rows[] = {"S0", "S1", "S2", "W0", "W1", "W2", "R0", "R1", "R2"};
  for (int k = 0; k < 9; ++k) {
    TextLabel* label = m_Grid->RowHeaders()[static_cast<std::size_t>(k)].get()->Label();
    EXPECT_EQ(label->text(), rows[k]);
    widestRowLabel = std::max(widestRowLabel, label->GetPreferredValues().x);
  }
  // The two widths must differ, or a layout that swapped the row and column header measures could
  // still match the expected numbers.
  ASSERT_GT(widestColumnLabel, widestRowLabel) << "\"Envelope\" is the widest text";
  // Column labels stand upright after their quarter turn, so the width of the longest text sets
  // the header's height. Row labels lie flat, so their widest text sets a width.
  const float headerHeight = widestColumnLabel + padding;
  const float headerWidth = widestRowLabel + padding;
  EXPECT_FLOAT_EQ(m_Grid->ColumnHeaderHeight(), headerHeight);
  EXPECT_FLOAT_EQ(m_Grid->RowHeaderWidth(), headerWidth);

  // The content is the grid's rectangle inset by 4 on every side.
  const float width = 400.0f, height = 300.0f;
  // What the headers leave over is split evenly. With a row header 40 wide and a column header 75
  // high, a cell is (400 - 40) / 4 = 90 wide and (300 - 75) / 9 = 25 high.
  const float w = (width - headerWidth) / 4.0f;
  const float h = (height - headerHeight) / 9.0f;
  // Uses an absolute tolerance on each axis, as the products of k with w or h carry float
  // rounding.
  const auto near = [](Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; };
  for (int k = 0; k < 4; ++k) {
    auto* header = m_Grid->ColumnHeaders()[static_cast<std::size_t>(k)].get()->RectTransform();
    EXPECT_TRUE(near(header->anchoredPosition(), Vector2(k * w, 0.0f))) << "column header " << k;
    EXPECT_TRUE(near(header->sizeDelta(), Vector2(w, headerHeight))) << "column header " << k;
  }
  for (int k = 0; k < 9; ++k) {
    auto* header = m_Grid->RowHeaders()[static_cast<std::size_t>(k)].get()->RectTransform();
    // Positions run downwards as negative y: with rows 25 high, row 3 sits at -75.
    EXPECT_TRUE(near(header->anchoredPosition(), Vector2(0.0f, -k * h))) << "row header " << k;
    EXPECT_TRUE(near(header->sizeDelta(), Vector2(headerWidth, h))) << "row header " << k;
  }
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 9; ++r) {
      // Cell positions leave out the header sizes because the cells' parent is itself moved below
      // the column headers; the next test checks that offset.
      auto* cell = Cell(c, r).RectTransform();
      EXPECT_TRUE(near(cell->anchoredPosition(), Vector2(c * w, -r * h))) << "cell " << c << ", " << r;
      EXPECT_TRUE(near(cell->sizeDelta(), Vector2(w, h))) << "cell " << c << ", " << r;
    }
  }
  // A divider above each category (cards before it: 0, 3, 6) and one left
  // of each column.
  ASSERT_EQ(m_Grid->HorizontalDividers().size(), 3u);
  for (int k = 0; k < 3; ++k) {
    // Unlike cells, dividers include the header size in their position. With a header 75 high and
    // rows of 25, the third one is at -75 - 25 * 3 * 2 = -225.
    const Vector2 at = m_Grid->HorizontalDividers()[static_cast<std::size_t>(k)].get()->anchoredPosition();
    EXPECT_TRUE(near(at, Vector2(0.0f, -headerHeight - h * 3.0f * k))) << "horizontal divider " << k;
  }
  ASSERT_EQ(m_Grid->VerticalDividers().size(), 4u);
  for (int k = 0; k < 4; ++k) {
    const Vector2 at = m_Grid->VerticalDividers()[static_cast<std::size_t>(k)].get()->anchoredPosition();
    EXPECT_TRUE(near(at, Vector2(headerWidth + k * w, 0.0f))) << "vertical divider " << k;
  }
  // The column header's label is turned a quarter turn and starts at the padding.
  auto* label = m_Grid->ColumnHeaders()[0].get()->Label()->rectTransform();
  // The size is given before the rotation, so it is the header's own size with width and height
  // swapped.
  EXPECT_TRUE(near(label->sizeDelta(), Vector2(headerHeight, w)));
  EXPECT_FLOAT_EQ(label->anchoredPosition().y, padding);
  EXPECT_NEAR(label->localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_FALSE(m_Grid->LayoutDirty());
}

TEST_F(ViriSheetAnalysisViewTest, TheLayoutIsRedoneOnlyWhenTheRectangleOrAHeaderTextChanges) {
  m_Grid->UpdateLayoutNow();
  RectTransform* cell = Cell(1, 1).RectTransform();
  const Vector2 laidOut = cell->anchoredPosition();
  // Moved by hand: a clean layout leaves it there.
  cell->SetAnchoredPosition(Vector2(-999.0f, 999.0f));
  m_Grid->UpdateLayoutNow();
  EXPECT_FLOAT_EQ(cell->anchoredPosition().x, -999.0f);
  // A new size marks the layout dirty; the next step puts the cell back
  // where the new size wants it.
  m_Area->SetSizeDelta(Vector2(508.0f, 308.0f));
  // The flag is already up before the next layout step, so the resize itself raises it.
  EXPECT_TRUE(m_Grid->LayoutDirty());
  m_Grid->UpdateLayoutNow();
  // The extra 100 of width is shared by four columns, so column 1 moves right by 25. The height is
  // unchanged, and y must stay where it was.
  EXPECT_GT(cell->anchoredPosition().x, laidOut.x);
  EXPECT_FLOAT_EQ(cell->anchoredPosition().y, laidOut.y);
  // A longer header text makes the header taller and the rows shorter.
  const float headerHeight = m_Grid->ColumnHeaderHeight();
  const float rowHeight = cell->sizeDelta().y;
  // The text is set on the header directly and no Refresh follows, since the test wants the layout
  // alone to react to it.
  m_Grid->ColumnHeaders()[0].get()->SetText("a much longer player id");
  m_Grid->UpdateLayoutNow();
  EXPECT_GT(m_Grid->ColumnHeaderHeight(), headerHeight);
  EXPECT_LT(cell->sizeDelta().y, rowHeight);
  EXPECT_FLOAT_EQ(m_Grid->Entry(0, 0)->RectTransform()->parentRectTransform()->anchoredPosition().y,
                  -m_Grid->ColumnHeaderHeight());
}

TEST_F(ViriSheetAnalysisViewTest, ViewTypeTogglesSwitchTheCellsAndTheCurrentTypeDoesNotRefresh) {
  const std::vector<Toggle*> toggles = Toggles();
  ASSERT_EQ(toggles.size(), 5u);
  ASSERT_EQ(m_Grid->AnalysisViewType(), EViewType::Deduction);
  // Something only a refresh would overwrite.
  Deduction(1, 1).Label()->SetText("stale");
  // The toggle is switched off first so that switching it on is a real change. The view type must
  // survive both steps, and the marker text shows that no refresh ran.
  toggles[0]->SetIsOn(false);
  toggles[0]->SetIsOn(true);
  EXPECT_EQ(m_Grid->AnalysisViewType(), EViewType::Deduction);
  EXPECT_EQ(Deduction(1, 1).Label()->text(), "stale") << "switched on to the type it already shows";

  // The expected numbers are read from the analysed sheet, not from the sheet the deduction tests
  // edit.
  const HandInfo& hand = SheetOf(*m_Game, 0).Analysed().GetHand(1);
  struct Case {
    EViewType type;
    float number;
  };
  // Outcome and Desirability show the side where the hand has the card; the numbers for lacking it
  // do not appear in the cell.
  const Case cases[] = {
      {EViewType::Combined, hand.GetExpectedUtility(5)},
      {EViewType::Outcome, hand.GetOutcomeProbability(5, HandInfo::EOutcome::HandHasCard)},
      {EViewType::Reachability, hand.GetReachability(5)},
      {EViewType::Desirability, hand.GetOutcomeUtility(5, HandInfo::EOutcome::HandHasCard)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    toggles[static_cast<std::size_t>(c.type)]->SetIsOn(true);
    EXPECT_EQ(m_Grid->AnalysisViewType(), c.type);
    ViriSheetAnalysisEntryProbabilityView& number = Probability(1, 5);
    EXPECT_TRUE(number.sceneObject()->activeSelf());
    EXPECT_FALSE(Deduction(1, 5).sceneObject()->activeSelf());
    EXPECT_EQ(number.Label()->text(), FormatNumber(c.number, 2));
    // The colour is taken from the unrounded number, while the label shows it formatted with two
    // decimals.
    EXPECT_TRUE(SameColour(number.Label()->color(), number.LabelColourGradient().Evaluate(c.number)));
    EXPECT_EQ(number.HandInfoId(), "p1");
    EXPECT_EQ(number.CardIndex(), 5);
  }
  // The envelope has no seat id, so its cells identify themselves with the sheet's envelope
  // constant.
  EXPECT_EQ(Probability(kEnvelopeColumn, 2).HandInfoId(), AIViriSheet::kEnvelopeId);
  toggles[0]->SetIsOn(true);
  EXPECT_EQ(Deduction(1, 1).Label()->text(), "") << "switching back refreshes";
  EXPECT_TRUE(Deduction(1, 1).sceneObject()->activeSelf());
}

// Components that only name themselves in a breakdown.
class FakeReachability : public Vesko::AI::IReachabilityEstimator {
public:
  // The body is empty because the breakdown test adds its factors by hand and passes these objects
  // just as their source. The class names appear in the expected text, so renaming a class changes
  // it.
  void Estimate(AIViriSheet&) const override {}
};
class FakeOutcome : public Vesko::AI::IOutcomeEstimator {
public:
  void Estimate(AIViriSheet&) const override {}
};
class FakeUtility : public Vesko::AI::IUtilityEvaluator {
public:
  void Evaluate(AIViriSheet&) const override {}
};

TEST_F(ViriSheetAnalysisViewTest, TheBreakdownListsEveryFactorLineByLine) {
  // A sheet never evaluated keeps the factors given by hand.
  auto sheet = AISheetTesting::SheetOf(*m_Game, 0);
  // Recording is switched on before the first factor is added, so the breakdown has sources to
  // list under its headline values.
  sheet->SetBreakdownsRecorded(true);
  HandInfo& hand = sheet->GetHand(1);
  // The hand receives the addresses of these three, so they must stay in scope until the last
  // breakdown has been created.
  const FakeReachability reach;
  const FakeOutcome outcome;
  const FakeUtility utility;
  hand.AddReachability(4, &reach, 0.5f);
  // One call accounts for both outcomes in the expected text: 0.75 for having the card and 1 -
  // 0.75 = 0.25 for lacking it, both under the same source. Utilities have no such link, so 2 and
  // 0.25 are given separately.
  hand.AddOutcomeProbability(4, HandInfo::EOutcome::HandHasCard, &outcome, 0.75f, true);
  hand.AddOutcomeUtility(4, HandInfo::EOutcome::HandLacksCard, &utility, 2.0f);
  // A factor without a source is still listed, under the name "(none)".
  hand.AddOutcomeUtility(4, HandInfo::EOutcome::HandHasCard, nullptr, 0.25f);
  // The lacking outcome is printed first, whatever order the factors were added in, and whole
  // numbers appear without decimals.
  EXPECT_EQ(ViriSheetAnalysisEntryProbabilityView::CreateBreakdown(hand, 4),
            "reachability: 0.5\n"
            "  FakeReachability: 0.5\n"
            "Outcome 'HandLacksCard':\n"
            "  probability: 0.25:\n"
            "    FakeOutcome: 0.25\n"
            "  utility: 2:\n"
            "    FakeUtility: 2\n"
            "Outcome 'HandHasCard':\n"
            "  probability: 0.75:\n"
            "    FakeOutcome: 0.75\n"
            "  utility: 0.25:\n"
            "    (none): 0.25\n");
  // An entry with no factors has the four headline lines only.
  EXPECT_EQ(ViriSheetAnalysisEntryProbabilityView::CreateBreakdown(hand, 0),
            "reachability: 1\nOutcome 'HandLacksCard':\n  probability: 1:\n  utility: 1:\n"
            "Outcome 'HandHasCard':\n  probability: 1:\n  utility: 1:\n");
}

TEST_F(ViriSheetAnalysisViewTest, AClickOnANumberNamesTheColumnAndTheCard) {
  EXPECT_EQ(Cell(1, 4).BreakdownBoxText(), "") << "the deduction face has no breakdown";
  // Selecting a number type gives the cell a breakdown to show; the grid starts on the deduction
  // type, whose box text is empty.
  Toggles()[static_cast<std::size_t>(EViewType::Outcome)]->SetIsOn(true);
  const std::string breakdown = Probability(1, 4).Breakdown();
  // With a start position of 0, rfind can match at the very beginning or not at all, so this is a
  // prefix check. It also rules out an empty breakdown, which would weaken the comparison below.
  EXPECT_EQ(breakdown.rfind("reachability: ", 0), 0u);
  EXPECT_EQ(Cell(1, 4).BreakdownBoxText(), "column:p1 card:#4\n-----------------\n" + breakdown)
      << "with no panel in the scene the card is named by its position";
}

}  // namespace
