// The analysis panel in the tool's scene over a three-seat match: how it
// starts, the player filter, the log and score lists, the evaluate button,
// the breakdown boxes and sliding the panel away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ai/analysis/VeskoAnalysisGame.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "tests/views/analysis/AnalysisViewTestSupport.h"
#include "views/analysis/AnalysisScene.h"
#include "views/analysis/AnalysisText.h"
#include "views/analysis/SuggestionLogView.h"
#include "views/analysis/SuggestionLogViewEntry.h"
#include "views/analysis/SuggestionScoreView.h"
#include "views/analysis/SuggestionScoreViewEntry.h"
#include "views/analysis/VeskoAnalysisGameControls.h"
#include "views/analysis/VeskoAnalysisView.h"
#include "views/analysis/VeskoAnalysisViewFloatingInfoBox.h"
#include "views/analysis/VeskoAnalysisViewTitleBar.h"
#include "views/analysis/ViriSheetAnalysisEntryDeductionView.h"
#include "views/analysis/ViriSheetAnalysisEntryProbabilityView.h"
#include "views/analysis/ViriSheetAnalysisEntryView.h"
#include "views/analysis/ViriSheetAnalysisView.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Vesko::View::Analysis;
using namespace AnalysisViewTesting;
using EEntryState = ViriSheetAnalysisEntryDeductionView::EEntryState;

namespace {

// The fixture builds the tool's scene on the null renderer, gives the panel a small evaluated
// match and refreshes it once. The tests then act through the panel's own controls, or change a
// sheet and refresh, and read the result back from labels, states and layout. Calls to Frame()
// stand where layout or scrolling has to settle before the next reading.
class VeskoAnalysisViewTest : public AnalysisViewTest {
protected:
  void SetUp() override {
    AnalysisViewTest::SetUp();
    StartGraphics(RendererBackend::Null, 1280, 800);
    AnalysisSceneSettings settings;
    // The tests invoke the controls and handlers directly, so the scene is built without its own
    // camera and event system.
    settings.CameraAndEvents = false;
    m_View = BuildAnalysisScene(settings).View;
    // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
    // m_View without checking it.
    ASSERT_NE(m_View, nullptr);
    m_Game = SmallMatch();
    m_View->Init(nullptr, *m_Game);
    m_View->Refresh(m_Game.get());
  }

  // Reads the container's children rather than the view's own list of entries, so that the two can
  // be compared.
  std::vector<SuggestionScoreViewEntry*> ShownScoreLines() const {
    // In the order the container shows them.
    std::vector<SuggestionScoreViewEntry*> lines;
    SceneObject* container = m_View->ScoreView()->ScoreEntryContainer()->sceneObject();
    for (int i = 0; i < container->childCount(); ++i) {
      SceneObject* child = container->GetChild(i);
      // A destroyed object can remain a child for a while, merely marked. Counting it would mix
      // lines from before a refresh with the current ones.
      if (child->activeSelf() && !child->IsMarkedForDestroy())
        lines.push_back(child->GetComponent<SuggestionScoreViewEntry>());
    }
    return lines;
  }

  // Compares three things for the selected seat: the sheet's suggestions, the view's sorted
  // entries and the lines in the container. The fatal checks leave just this helper, so a caller
  // carries on after a failure here.
  void ExpectScoresHighestFirst(const std::string& when) {
    SCOPED_TRACE(when);
    const auto& suggestions = SheetOf(*m_Game, PlayerSeat()).Suggestions();
    const std::vector<SuggestionScoreViewEntry*> lines = ShownScoreLines();
    ASSERT_EQ(lines.size(), suggestions.size());
    ASSERT_EQ(m_View->ScoreView()->Entries().size(), suggestions.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Compares the objects themselves, not their scores, so two lines with equal scores in
      // swapped places are noticed too.
      EXPECT_EQ(lines[i], m_View->ScoreView()->Entries()[i].get()) << "the display follows the sorted list";
      EXPECT_EQ(lines[i]->ScoreLabel()->text(), NumberText(lines[i]->SuggestionInfo().Score));
      // Equal neighbours are allowed; which of two equal scores comes first is not laid down here.
      if (i > 0) EXPECT_GE(lines[i - 1]->SuggestionInfo().Score, lines[i]->SuggestionInfo().Score) << "line " << i;
    }
    // The lines are the sheet's suggestions, each once.
    std::vector<std::int64_t> shown, listed;
    for (auto* line : lines) shown.push_back(line->SuggestionInfo().Suggestion.Value());
    for (const auto& info : suggestions) listed.push_back(info.Suggestion.Value());
    // Both lists are sorted by value to take the order out of the comparison. Since duplicates are
    // kept, a suggestion shown twice in place of another still fails although the counts agree.
    std::sort(shown.begin(), shown.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(shown, listed);
  }

  void SwitchViewType(EViewType type) {
    SceneObject* tabs = m_View->sceneObject()->FindChild("ViewTypes");
    ASSERT_NE(tabs, nullptr);
    // The enum's number picks the tab, so the children of ViewTypes must stand in the order of
    // EViewType. The check after it confirms that the grid followed the toggle.
    tabs->GetChild(static_cast<int>(type))->GetComponent<Toggle>()->SetIsOn(true);
    ASSERT_EQ(m_View->Grid()->AnalysisViewType(), type);
  }

  // Takes the last character as the seat, so "p2" gives 2. This holds for ids that end in a single
  // digit equal to the seat, as the small match has.
  int PlayerSeat() const { return m_View->PlayerId().back() - '0'; }

  // Points into the built scene, which owns the view.
  VeskoAnalysisView* m_View = nullptr;
  std::shared_ptr<Vesko::Data::GameData> m_Game;
};

TEST_F(VeskoAnalysisViewTest, StartsOnTheLogWithTheFirstSeatAndNoStepButtons) {
  EXPECT_EQ(m_View->PlayerId(), "p0");
  EXPECT_TRUE(m_View->LogView()->sceneObject()->activeSelf());
  EXPECT_FALSE(m_View->ScoreView()->sceneObject()->activeSelf());
  EXPECT_EQ(m_View->TitleBar()->TitleLabel()->text(), VeskoAnalysisView::kLogTitle);
  EXPECT_TRUE(m_View->TitleBar()->SuggestionLogToggle()->isOn());
  EXPECT_FALSE(m_View->GameControls()->sceneObject()->activeSelf()) << "until a game is handed over";
  Dropdown* filter = m_View->TitleBar()->PlayerFilter();
  ASSERT_EQ(filter->options().size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(filter->options()[static_cast<std::size_t>(i)].text, "p" + std::to_string(i));
  EXPECT_EQ(filter->value(), 0);
  EXPECT_EQ(m_View->Grid()->AnalysisViewType(), EViewType::Deduction);
  // Seat p0's own cards show as held in its sheet.
  EXPECT_EQ(m_View->Grid()->Entry(0, 0)->DeductionView()->State(), EEntryState::Has);
}

// Filter options are in seat order, so value 2 selects p2. No refresh follows: the change alone
// must update the grid and the scores. Grid entries are addressed by column and card, with cards 0
// to 2 the suspects, 3 to 5 the weapons and 6 to 8 the rooms.
TEST_F(VeskoAnalysisViewTest, ThePlayerFilterShowsAnotherSeatsSheet) {
  m_View->TitleBar()->PlayerFilter()->SetValue(2);
  EXPECT_EQ(m_View->PlayerId(), "p2");
  // In p2's sheet p2 holds R0 (6) and p0's S0 (0) is not known.
  EXPECT_EQ(m_View->Grid()->Entry(2, 6)->DeductionView()->State(), EEntryState::Has);
  // The same cell is Has in p0's sheet. Here it must be Unknown, since p2 has not been shown that
  // card, which proves that the grid changed sheets.
  EXPECT_EQ(m_View->Grid()->Entry(0, 0)->DeductionView()->State(), EEntryState::Unknown);
  ExpectScoresHighestFirst("p2's suggestions");
}

TEST_F(VeskoAnalysisViewTest, TheLogToggleSwitchesBetweenTheLogAndTheScores) {
  Toggle* toggle = m_View->TitleBar()->SuggestionLogToggle();
  toggle->SetIsOn(false);
  EXPECT_FALSE(m_View->LogView()->sceneObject()->activeSelf());
  EXPECT_TRUE(m_View->ScoreView()->sceneObject()->activeSelf());
  EXPECT_EQ(m_View->TitleBar()->TitleLabel()->text(), VeskoAnalysisView::kScoreTitle);
  toggle->SetIsOn(true);
  EXPECT_TRUE(m_View->LogView()->sceneObject()->activeSelf());
  EXPECT_EQ(m_View->TitleBar()->TitleLabel()->text(), VeskoAnalysisView::kLogTitle);
  // A disabled title bar stops listening.
  m_View->TitleBar()->SetEnabled(false);
  // The toggle itself still changes, but with the title bar disabled the log must stay in view.
  toggle->SetIsOn(false);
  EXPECT_TRUE(m_View->LogView()->sceneObject()->activeSelf());
}

TEST_F(VeskoAnalysisViewTest, TheScoreListIsHighestFirstAfterEveryRefresh) {
  ExpectScoresHighestFirst("first refresh");
  // New knowledge changes the scores: p1 lacks the whole suggestion of
  // the best line, and holds W2.
  AIViriSheet& sheet = SheetOf(*m_Game, 0);
  // A copy, because the refresh below may reorder or replace the lines it came from.
  const auto best = ShownScoreLines().front()->SuggestionInfo();
  sheet.GetHand(1).AddLack(best.Suggestion);
  AIViriSheet::Evaluate(*m_Game, sheet, Vesko::DataStore::EAIStrategy::Default);
  m_View->Refresh(m_Game.get());
  ExpectScoresHighestFirst("after new knowledge");
  // With nothing new, a refresh must neither add lines a second time nor disturb their order.
  m_View->Refresh(m_Game.get());
  ExpectScoresHighestFirst("refreshed again unchanged");
  // The small match's card names have two characters, as in "S0, W0, R0", so the first separator
  // is at index 2.
  EXPECT_EQ(ShownScoreLines().front()->SuggestionLabel()->text().find(", "), 2u) << "names joined by \", \"";
}

TEST_F(VeskoAnalysisViewTest, EvaluateReEvaluatesOnlyTheSelectedSheet) {
  m_View->NotifyPlayerChanged("p1");
  // Every sheet learns that p2 holds R0 (6), unevaluated: deduction then
  // marks R0 as lacked by every other hand and the envelope.
  std::vector<std::uint64_t> before;
  for (int seat = 0; seat < 3; ++seat) {
    SheetOf(*m_Game, seat).GetHand(2).AddHas(Card(6));
    // Taken after AddHas, so the added fact is already counted in the version and a later
    // difference can come just from the evaluation.
    before.push_back(SheetOf(*m_Game, seat).FactsVersion());
  }
  m_View->EvaluateButton()->onClick().Invoke();
  for (int seat = 0; seat < 3; ++seat) {
    SCOPED_TRACE(seat);
    const AIViriSheet& sheet = SheetOf(*m_Game, seat);
    // Seat 1 is p1, the one selected above. Its sheet must have drawn the conclusion that the
    // envelope lacks R0, while the other two keep their versions.
    if (seat == 1) {
      EXPECT_NE(sheet.FactsVersion(), before[1]);
      EXPECT_TRUE(sheet.Envelope().Lacks(Card(6)));
    } else {
      EXPECT_EQ(sheet.FactsVersion(), before[static_cast<std::size_t>(seat)]);
    }
  }
  EXPECT_FALSE(SheetOf(*m_Game, 0).Envelope().Lacks(Card(6))) << "p0's sheet was not deduced from";
  // And the grid shows the result at once.
  EXPECT_EQ(m_View->Grid()->Entry(3, 6)->DeductionView()->State(), EEntryState::Lacks);
}

TEST_F(VeskoAnalysisViewTest, TheLogListsEveryEntryAndSizesItsContent) {
  using EType = Vesko::View::Analysis::SuggestionLogEntry::EType;
  m_View->AddSuggestionLogEntry({EType::SuggestionMaking, "p0", "{0} made suggestion: {1}", {"p0", "S1, W1, R1"}});
  m_View->AddSuggestionLogEntry({EType::SuggestionRespondPositive, "p0", "  {0}: yes ({1})", {"p1", "S1"}});
  m_View->Refresh(m_Game.get());
  // Held as a reference across Clear() below, so the last check sees the view's own list being
  // emptied and not a copy.
  const auto& entries = m_View->LogView()->Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].get()->Label()->text(), "p0 made suggestion: S1, W1, R1");
  EXPECT_EQ(entries[1].get()->Label()->text(), "  p1: yes (S1)");
  // The content is exactly as high as its lines together, with no spacing or padding. The scroll
  // range depends on this height.
  EXPECT_FLOAT_EQ(m_View->LogView()->LogEntryContainer()->rect().height,
                  entries[0].get()->Height() + entries[1].get()->Height());
  m_View->LogView()->Clear();
  EXPECT_TRUE(m_View->LogView()->Entries().empty());
  EXPECT_TRUE(entries.empty());
}

TEST_F(VeskoAnalysisViewTest, TheLogFollowsNewLinesOnlyWhileScrolledToTheBottom) {
  using EType = Vesko::View::Analysis::SuggestionLogEntry::EType;
  // Adds all the lines before a single refresh, so the view meets them as one batch.
  const auto addLines = [&](int count) {
    for (int i = 0; i < count; ++i)
      m_View->AddSuggestionLogEntry({EType::SuggestionRespondNegative, "p0", "  {0}: no", {"p1"}});
    m_View->Refresh(m_Game.get());
  };
  addLines(60);
  Frame();
  ScrollRect* scroll = m_View->LogView()->ScrollRect();
  RectTransform* content = m_View->LogView()->LogEntryContainer();
  // Without this the content would not scroll and the positions below would prove nothing.
  ASSERT_GT(content->rect().height, scroll->viewport()->rect().height) << "more lines than fit";
  // Normalized position 0 is the bottom and 1 the top.
  scroll->SetVerticalNormalizedPosition(0.0f);
  Frame();
  addLines(5);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, SuggestionLogView::kStickToEnd) << "kept at the bottom";
  // Scrolled up, the lines in view stay in view.
  scroll->SetVerticalNormalizedPosition(0.5f);
  Frame();
  // New lines join at the end, so the reader's place is kept when the content's offset stays the
  // same, not its normalized position. With 1000 units of scroll range and an offset of 500 the
  // position is 0.5; once the range is 1100 the same offset gives about 0.55. That is why the
  // offset is compared exactly and the position just roughly.
  const float top = content->anchoredPosition().y;
  addLines(5);
  Frame();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, top);
  EXPECT_GT(scroll->verticalNormalizedPosition(), 0.4f);
}

TEST_F(VeskoAnalysisViewTest, TheScoreListStaysAtItsTopOnlyWhileScrolledToTheTop) {
  // More suggestions than fit.
  m_Game = FullDeckMatch();
  m_View->Init(nullptr, *m_Game);
  m_View->Refresh(m_Game.get());
  // The score list is hidden while the log is shown, so it is switched on before its layout and
  // scrolling are measured.
  m_View->TitleBar()->SuggestionLogToggle()->SetIsOn(false);
  Frame();
  ScrollRect* scroll = m_View->ScoreView()->ScrollRect();
  ASSERT_GT(m_View->ScoreView()->ScoreEntryContainer()->rect().height, scroll->viewport()->rect().height);
  // The opposite end from the log: the best scores are at the top, so that is where this list
  // holds on.
  scroll->SetVerticalNormalizedPosition(1.0f);
  Frame();
  m_View->Refresh(m_Game.get());
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, SuggestionScoreView::kStickToEnd);
  scroll->SetVerticalNormalizedPosition(0.3f);
  Frame();
  m_View->Refresh(m_Game.get());
  Frame();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.3f, 0.01f) << "left where it was";
}

TEST_F(VeskoAnalysisViewTest, EachClickOnANumberOpensItsOwnBreakdownBox) {
  m_View->Grid()->Refresh(m_Game.get(), "p0");
  // Column 1 is p1 and card 4 is W1, the names expected in the box's heading below.
  ViriSheetAnalysisEntryView* cell = m_View->Grid()->Entry(1, 4);
  // The deduction face opens nothing.
  cell->OnPointerClick(*std::make_unique<PointerEventData>(nullptr));
  const auto boxes = [&] {
    std::vector<VeskoAnalysisViewFloatingInfoBox*> open;
    SceneObject* top = m_View->OnTopContainer()->sceneObject();
    for (int i = 0; i < top->childCount(); ++i) {
      // A closed box may still be a child that is marked for destruction, so it is left out just
      // like an inactive one.
      SceneObject* child = top->GetChild(i);
      if (child->activeSelf() && !child->IsMarkedForDestroy())
        open.push_back(child->GetComponent<VeskoAnalysisViewFloatingInfoBox>());
    }
    return open;
  };
  EXPECT_TRUE(boxes().empty());

  SwitchViewType(EViewType::Outcome);
  Button* button = cell->sceneObject()->GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  // Two clicks in a row must give two separate boxes; the second neither closes nor reuses the
  // first.
  button->onClick().Invoke();
  button->onClick().Invoke();
  ASSERT_EQ(boxes().size(), 2u);
  // A heading, a rule and the cell's own breakdown. The breakdown is there because MatchWithSheets
  // turns recording on before it evaluates the sheets.
  const std::string expected = "column:p1 card:W1\n-----------------\n" + cell->ProbabilityView()->Breakdown();
  EXPECT_EQ(boxes()[0]->Info()->text(), expected);
  // The button sits on the cell's own object: the same click reaching the
  // cell as a pointer click opens no second box.
  cell->OnPointerClick(*std::make_unique<PointerEventData>(nullptr));
  EXPECT_EQ(boxes().size(), 2u);
  // Each box closes by itself.
  boxes()[0]->CloseButton()->onClick().Invoke();
  EXPECT_EQ(boxes().size(), 1u);
  // The boxes are looked up afresh, so index 0 is now the one that was second, still with its
  // text.
  EXPECT_EQ(boxes()[0]->Info()->text(), expected);
}

TEST_F(VeskoAnalysisViewTest, ThePanelSlidesBelowItsAnchorAndBack) {
  RectTransform* panel = m_View->PanelRect();
  m_View->CloseButton()->onClick().Invoke();
  EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 0.0f);
  // Closing moves the panel down by its own height: one 300 high goes from y 0 to -300. No frame
  // passes between the click and the check, so the move has to be immediate.
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -panel->rect().height);
  // With a height of zero the check above would pass without the panel having moved.
  EXPECT_GT(panel->rect().height, 0.0f);
  m_View->OpenButton()->onClick().Invoke();
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 0.0f);
}

TEST(AnalysisTextTest, NumbersHaveAtMostTheGivenDecimals) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {{0.3333, 2, "0.33"}, {1.0, 2, "1"},     {0.5, 2, "0.5"}, {2.999, 2, "3"},
                        {-0.001, 2, "0"},    {12.345, 0, "12"}, {0.0, 2, "0"},   {-1.25, 2, "-1.25"}};
  // Values are rounded, then trailing zeros and a bare point are dropped: 2.999 becomes 3.00 and
  // then "3". A negative value that rounds to zero loses its sign, so -0.001 gives "0" and not
  // "-0".
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text) << c.value;
  EXPECT_EQ(NumberText(0.5f), "0.5");
  // NumberText does not stop at two decimals: it shows the float's own digits, and the float
  // nearest to a third reads 0.33333334.
  EXPECT_EQ(NumberText(1.0f / 3.0f), "0.33333334");
}

}  // namespace

namespace {

// The panel driven by the analysis game on the built content, as the tool
// runs it.
class VeskoAnalysisViewWithGameTest : public AnalysisViewTest {
protected:
  // The base SetUp loads the reference strategy, so the reset has to come after it.
  void SetUp() override {
    AnalysisViewTest::SetUp();
    // The content's strategies, not the small match's.
    Vesko::AI::AIStrategyManager::ResetForTests();
  }
};

TEST_F(VeskoAnalysisViewWithGameTest, TheNextStepButtonPlaysAStepAndThePanelFollows) {
  StartGraphics(RendererBackend::Null, 1280, 800);
  AnalysisSceneSettings settings;
  settings.CameraAndEvents = false;
  VeskoAnalysisView* view = BuildAnalysisScene(settings).View;
  auto* game = SceneObject::Create("Game")->AddComponent<VeskoAnalysisGame>();
  // The game reads these fields in Setup(), so they are filled in first. Fixed seeds give the same
  // match on each run.
  game->m_AnalysisView = view;
  game->m_NumPlayers = 4;
  game->m_RandomSeed = 5;
  game->m_CardDealerSeed = 9;
  ASSERT_TRUE(game->Setup()) << game->SetupError();

  EXPECT_EQ(view->PlayerId(), game->Game()->Players()[0]->PlayerId());
  EXPECT_TRUE(view->GameControls()->sceneObject()->activeSelf());
  Button* next = view->GameControls()->NextStepButton();
  EXPECT_EQ(next->onClick().Count(), 1u);
  // Four players and the envelope.
  EXPECT_EQ(view->Grid()->ColumnCount(), 5);
  EXPECT_TRUE(view->LogView()->Entries().empty());

  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE(step);
    next->onClick().Invoke();
    // One click must play exactly one step. A step may write several log lines, so the log is
    // compared with the game's own entries instead of with a number.
    ASSERT_EQ(game->SuggestionHistory().size(), static_cast<std::size_t>(step));
    const auto& logged = game->SuggestionLogEntries();
    const auto& shown = view->LogView()->Entries();
    ASSERT_EQ(shown.size(), logged.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].get()->Label()->text(), logged[i].ToString());
    // The list is refreshed with every step, best first.
    const auto& entries = view->ScoreView()->Entries();
    // Fatal, because the first entry is read further down.
    ASSERT_FALSE(entries.empty());
    for (std::size_t i = 1; i < entries.size(); ++i)
      ASSERT_GE(entries[i - 1].get()->SuggestionInfo().Score, entries[i].get()->SuggestionInfo().Score);
    // The content's card names, not the deck's ids.
    const std::string names = entries[0].get()->SuggestionLabel()->text();
    EXPECT_EQ(names,
              entries[0].get()->SuggestionInfo().Suggestion.ToString(*game->Game()->CardDeck(), *game->DataStore()));
  }
  // Handing the same game over again keeps one listener on the button.
  view->SetAnalysisGame(*game);
  // A second listener would make each click play two steps.
  EXPECT_EQ(next->onClick().Count(), 1u);
  // Set up again, the game deals a new match: the panel shows none of the
  // last one's log.
  ASSERT_TRUE(game->Setup()) << game->SetupError();
  EXPECT_TRUE(view->LogView()->Entries().empty());
  EXPECT_EQ(next->onClick().Count(), 1u);
  next->onClick().Invoke();
  // The first click after the new set-up must show the new match's lines alone, with nothing
  // carried over from the three steps before.
  EXPECT_EQ(view->LogView()->Entries().size(), game->SuggestionLogEntries().size());
}

}  // namespace
