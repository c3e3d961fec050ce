// Note taking on the sheet: scripted taps with every tool in both input
// modes, checked against this device's record after each step, and the
// steps that show presented changes on cells, row headers and counters.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Archive.h"
#include "engine/scene/SceneObject.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/state/LocalGameData.h"
#include "game/state/StateJson.h"
#include "game/state/ViriSheetChangeManualAction.h"
#include "support/TestSupport.h"
#include "tests/views/virisheet/ViriSheetModesSupport.h"
#include "tests/views/virisheet/ViriSheetToolbarTestTree.h"
#include "game/local/LocalDataSystemLogic.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/ViriSheetCellOutline.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"
#include "views/virisheet/ViriSheetOwnerView.h"
#include "views/virisheet/PlayerPortraitView.h"
#include "views/virisheet/ViriSheetRowHeader.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetView.h"

namespace {

using Vesko::Data::EViriSheetNote;
using Vesko::View::EViriSheetActionType;
using Vesko::View::EViriSheetMode;
using Vesko::View::ViriSheetChangeManualAction;
using Vesko::View::ViriSheetView;
using namespace ViriSheetTesting;

ViriSheetChangeManualAction Tool(EViriSheetNote note) { return {EViriSheetActionType::NoteChange, note}; }
// Numbered notes 1 to 7.
ViriSheetChangeManualAction Number(int n) { return Tool(static_cast<EViriSheetNote>(128u << n)); }
// Carries no note, since erasing is told by the action type alone.
const ViriSheetChangeManualAction kEraser{EViriSheetActionType::Eraser, EViriSheetNote::None};

// The kinds of input a script can hold; Run maps each to one call on the view.
enum class EStep { Tool, Cell, Header, CloseBar };
// One scripted input. Only the fields its kind needs are read: tool for Tool, row and column for
// Cell, row for Header, none for CloseBar, so the rest can keep their defaults.
struct Step {
  EStep kind;
  ViriSheetChangeManualAction tool{};
  int row = 0;
  int column = 0;
};
Step PickTool(ViriSheetChangeManualAction tool) { return {EStep::Tool, tool}; }
Step TapCell(int row, int column) { return {EStep::Cell, {}, row, column}; }
Step TapHeader(int row) { return {EStep::Header, {}, row}; }

// Built from this source file's own path, so the expected records are looked up in the data folder
// beside it and not in the working directory.
std::filesystem::path DataFile(const std::string& name) {
  return std::filesystem::path(Testing::SourcePath(__FILE__)).parent_path() / "data" / name;
}

// A file that cannot be opened gives an empty list, which CheckScript then reports as a size
// mismatch. The newline that ends the last line adds no extra entry, so a written file reads back
// with one entry per step.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Drives a started sheet through scripts of taps and tool picks. Run performs one step and lets it
// settle, CheckScript compares the device's record after each step, and Shown reads what a cell
// displays, so tests can check both the stored and the visible side.
class ViriSheetNoteTakingTest : public ModesFixture {
protected:
  // Gives a three-seat sheet owned by s0, so the other two players fill columns 0 and 1. The final
  // Settle finishes the mode change before the first tap; a tap made outside Edit could switch
  // modes instead of taking a note.
  ViriSheetView* EditingSheet(ViriSheetView::EInputMode inputMode) {
    ViriSheetView* view = StartedSheet(3);
    view->ChangeInputMode(inputMode);
    view->ChangeViriSheetMode(EViriSheetMode::Edit);
    Settle();
    return view;
  }
  // Tool and close presses go straight to the sheet's handlers here, without a bar's event;
  // TheToolbarsPressesReachTheSheet covers that wiring.
  void Run(ViriSheetView& view, const Step& step) {
    switch (step.kind) {
      case EStep::Tool: {
        // The press is reported as coming from the bar that the current input mode uses: the
        // floating one for CellFirst, the sidebar for ToolFirst.
        const bool cellFirst = view.InputMode() == ViriSheetView::EInputMode::CellFirst;
        view._OnToolButtonPressed(cellFirst ? view.m_FloatingToolbar.get() : view.m_SidebarToolbar.get(), step.tool);
        break;
      }
      // Cells are stored five to a row even when fewer players are seated, so on this three-seat
      // sheet row 3, column 0 is index 15 and row 4, column 1 is index 21.
      case EStep::Cell: view.Cells()[static_cast<std::size_t>(step.row * 5 + step.column)]->Click(); break;
      case EStep::Header: view.RowHeaders()[static_cast<std::size_t>(step.row)]->Click(); break;
      case EStep::CloseBar: view._OnToolbarCloseButtonPressed(view.m_FloatingToolbar.get()); break;
    }
    // The notes system and the sheet's steps need frames to work through the input, so the record
    // and the cells are read only after these.
    Settle(10);
  }
  // The record after each step, one line each, against the checked-in
  // file (VESKO_WRITE_EXPECTED=1 writes it instead, for review).
  void CheckScript(ViriSheetView& view, const std::vector<Step>& script, const std::string& file) {
    std::vector<std::string> actual;
    for (const Step& step : script) {
      Run(view, step);
      // Added for every step, including those that change nothing, so a step with an unwanted
      // effect shows up at its own index.
      actual.push_back(Engine::Json::Write(*sheet->match.localGameData));
    }
    // Only the variable's presence counts, not its value. The skip returns from this helper alone,
    // so the checks that follow the call in the test body still run.
    if (std::getenv("VESKO_WRITE_EXPECTED")) {
      std::ofstream out(DataFile(file));
      for (const auto& line : actual) out << line << "\n";
      GTEST_SKIP() << "wrote " << file;
    }
    const std::vector<std::string> expected = ReadLines(DataFile(file));
    // Must stop here on a mismatch, because the loop below indexes expected by the length of
    // actual.
    ASSERT_EQ(expected.size(), actual.size()) << file;
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << file << " step " << i;
  }
  EViriSheetNote Shown(ViriSheetView& view, int row, int column) {
    return view.Cells()[static_cast<std::size_t>(row * 5 + column)]->GetPlayerCurrentNotes();
  }
};

// Rows 0-5 suspects, 6-11 weapons, 12-20 rooms; columns 0 and 1 are s1 and s2.
TEST_F(ViriSheetNoteTakingTest, ToolFirstTapsApplyTheActiveTool) {
  ViriSheetView* view = EditingSheet(ViriSheetView::EInputMode::ToolFirst);
  // Taken before the script, as the count need not start at zero. The four applied taps on row 3,
  // column 0 change it by +1, -1, +1 and -1, which brings it back to this value.
  const int known = view->ColumnHeaders()[0]->CurrentOwnership();
  const std::vector<Step> script = {
      TapCell(3, 0),  // no tool: nothing at all
      PickTool(Tool(EViriSheetNote::Tick)), TapCell(3, 0),
      TapCell(3, 0),  // the tick again: taken off
      TapCell(3, 0),
      PickTool(Tool(EViriSheetNote::Cross)), TapCell(3, 0),  // a cross over the tick
      PickTool(Tool(EViriSheetNote::QuestionMark)), TapCell(4, 1),
      PickTool(Tool(EViriSheetNote::ExclamationMark)), TapCell(5, 1),
      PickTool(Tool(EViriSheetNote::Eye)), TapCell(4, 1),
      PickTool(Tool(EViriSheetNote::HesitantTick)), TapCell(7, 0),
      PickTool(Tool(EViriSheetNote::HesitantCross)), TapCell(8, 0),
      PickTool(Number(3)), TapCell(4, 1),
      PickTool(Number(1)), TapCell(4, 1),
      PickTool(kEraser), TapCell(4, 1),
      PickTool(kEraser),  // dropped: the next tap changes nothing
      TapCell(5, 1),
      TapHeader(14), TapHeader(14), TapHeader(14),  // cross, tick, none
  };
  CheckScript(*view, script, "ToolFirstTaps.jsonl");
  EXPECT_EQ(Shown(*view, 3, 0), EViriSheetNote::Cross);
  EXPECT_EQ(view->ColumnHeaders()[0]->CurrentOwnership(), known) << "tick up, down, up, and the cross down";
  // The eraser was picked twice, which puts it down again, so the last cell tap had no tool and
  // this note survives.
  EXPECT_EQ(Shown(*view, 5, 1), EViriSheetNote::ExclamationMark);
  EXPECT_EQ(view->RowHeaders()[14]->DisplayedNotes(), EViriSheetNote::None);
  EXPECT_EQ(view->ActiveCellView(), nullptr) << "ToolFirst never keeps a selection";
  // Of the 14 cell taps, the first has no tool and the last follows the dropped eraser, which
  // leaves 12; the three header taps make 15. Picking a tool makes no note sound.
  EXPECT_EQ(Sounds("SFX_ViriSheetNote"), 15) << "every applied tool and header tap";
  view->Cleanup();
}

// The reverse order of ToolFirst: a tapped cell stays selected and each pick applies to it at
// once, so one tap can be followed by many picks.
TEST_F(ViriSheetNoteTakingTest, CellFirstTapsSelectAndTheFloatingBarApplies) {
  ViriSheetView* view = EditingSheet(ViriSheetView::EInputMode::CellFirst);
  auto& bar = view->FloatingToolbarLink();
  EXPECT_FALSE(view->SidebarToolbarLink().Enabled());
  ASSERT_TRUE(bar.Enabled());
  const std::vector<Step> script = {
      PickTool(Tool(EViriSheetNote::Tick)),  // nothing selected: nothing applied
      TapCell(2, 1), PickTool(Tool(EViriSheetNote::Tick)),
      PickTool(Tool(EViriSheetNote::Tick)),  // the tick again: taken off
      PickTool(Tool(EViriSheetNote::Cross)), PickTool(Tool(EViriSheetNote::QuestionMark)),
      PickTool(Tool(EViriSheetNote::ExclamationMark)), PickTool(Tool(EViriSheetNote::Eye)),
      PickTool(Tool(EViriSheetNote::HesitantTick)), PickTool(Tool(EViriSheetNote::HesitantCross)),
      PickTool(Number(6)), PickTool(kEraser),
      TapCell(9, 0), PickTool(Tool(EViriSheetNote::Cross)),
      {EStep::CloseBar},
      PickTool(Tool(EViriSheetNote::Tick)),  // the bar closed: nothing selected
      TapHeader(0),
  };
  CheckScript(*view, script, "CellFirstTaps.jsonl");
  // The close press cleared the selection, so the Tick picked after it did not replace this Cross.
  EXPECT_EQ(Shown(*view, 9, 0), EViriSheetNote::Cross);
  EXPECT_EQ(Shown(*view, 2, 1), EViriSheetNote::None) << "erased";
  // Header taps need neither a tool nor a selected cell; a single tap gives the first state of the
  // cycle, the cross.
  EXPECT_EQ(view->RowHeaders()[0]->DisplayedNotes(), EViriSheetNote::Cross);
  view->Cleanup();
}

// The sheet's own toolbars: a press on the floating bar reaches the sheet
// through the bar's event and applies to the selected cell; its close
// press clears the selection; unbound, the bars reach nothing.
TEST_F(ViriSheetNoteTakingTest, TheToolbarsPressesReachTheSheet) {
  ViriSheetView* view = EditingSheet(ViriSheetView::EInputMode::CellFirst);
  const ViriSheetTesting::ToolbarTree sidebar =
      ViriSheetTesting::BuildToolbar(view->sceneObject(), Vesko::View::EToolbarType::SidebarWithSubmenu);
  const ViriSheetTesting::ToolbarTree floating =
      ViriSheetTesting::BuildToolbar(view->sceneObject(), Vesko::View::EToolbarType::FloatingNoSubmenu);
  view->m_SidebarToolbar = sidebar.toolbar;
  view->m_FloatingToolbar = floating.toolbar;
  // The links and the event bindings are set up again after the new bars are assigned, since
  // presses can only arrive from bars the sheet is bound to.
  view->SidebarToolbarLink().Bind(sidebar.toolbar);
  view->FloatingToolbarLink().Bind(floating.toolbar);
  view->BindEvents(true);
  // EditingSheet already chose this mode, but the bars bound since then still have to be switched
  // on or off for it.
  view->ChangeInputMode(ViriSheetView::EInputMode::CellFirst);  // which bar is on
  EXPECT_FALSE(sidebar.toolbar->sceneObject()->activeSelf());

  Run(*view, TapCell(3, 0));
  // The floating bar acts on the selected cell, so without a selection the press below would prove
  // nothing.
  ASSERT_NE(view->ActiveCellView(), nullptr);
  floating.toolbar->OnToolButtonPressed.Invoke(floating.toolbar, Tool(EViriSheetNote::Tick));
  Settle(10);
  EXPECT_EQ(Shown(*view, 3, 0), EViriSheetNote::Tick);
  floating.toolbar->OnToolbarCloseButtonPressed.Invoke(floating.toolbar);
  Settle(10);
  EXPECT_EQ(view->ActiveCellView(), nullptr);

  view->BindEvents(false);
  // A cell no earlier step has touched, so a note found on it could only come from the press made
  // after unbinding.
  Run(*view, TapCell(4, 1));
  floating.toolbar->OnToolButtonPressed.Invoke(floating.toolbar, Tool(EViriSheetNote::Cross));
  Settle(10);
  EXPECT_EQ(Shown(*view, 4, 1), EViriSheetNote::None) << "an unbound bar reached the sheet";
  view->Cleanup();
}

TEST_F(ViriSheetNoteTakingTest, TappingTheSelectedCellClearsItAndClosesTheBar) {
  ViriSheetView* view = EditingSheet(ViriSheetView::EInputMode::CellFirst);
  auto& bar = view->FloatingToolbarLink();
  // Row 6, column 1, which is index 31.
  auto* cell = view->Cells()[6 * 5 + 1].get();
  cell->Click();
  EXPECT_EQ(view->ActiveCellView(), cell);
  EXPECT_TRUE(bar.IsOpen());
  // The open bar is tied to the selected cell, and the outline checked next has to appear and
  // vanish together with that selection.
  EXPECT_EQ(bar.FilledFor(), cell);
  EXPECT_TRUE(view->m_ActiveCellOutlineRenderer->sceneObject()->activeSelf());
  cell->Click();
  EXPECT_EQ(view->ActiveCellView(), nullptr);
  EXPECT_FALSE(bar.IsOpen());
  EXPECT_FALSE(view->m_ActiveCellOutlineRenderer->sceneObject()->activeSelf());
  // A new input mode clears the selection too.
  cell->Click();
  // The click just before selected the cell again, so there is a selection for the mode change to
  // clear; the two bars also swap which one is enabled.
  view->ChangeInputMode(ViriSheetView::EInputMode::ToolFirst);
  EXPECT_EQ(view->ActiveCellView(), nullptr);
  EXPECT_FALSE(bar.Enabled());
  EXPECT_TRUE(view->SidebarToolbarLink().Enabled());
  view->Cleanup();
}

// Feeds note changes in through the view dispatcher as presented changes, with no taps and without
// entering Edit, so only the display side is exercised.
TEST_F(ViriSheetNoteTakingTest, PresentedChangesReachHeadersAndCounters) {
  ViriSheetView* view = StartedSheet(3);
  // Plays one change to its end by hand, without the frame loop: start, updates, end. The cap of
  // 30 updates keeps a step that never finishes from hanging the test.
  const auto play = [&](Vesko::View::NewViriSheetNote note) {
    auto steps = registry.ViewFeedbackDispatchers.ViriSheetNewNoteDispatcher.Dispatch(note);
    steps->OnStart();
    for (int i = 0; i < 30 && !steps->IsFinished(); ++i) steps->OnUpdate();
    steps->OnEnd();
    return steps;
  };
  // An automatic envelope tick takes the category's earlier tick off first
  // and then disables every tick of the category.
  play({"Envelope", 13, EViriSheetNote::Tick, true, false});
  // The earlier tick has to be in place first, or finding row 13 empty later would not show that
  // it was taken off.
  ASSERT_EQ(view->RowHeaders()[13]->DisplayedNotes(), EViriSheetNote::Tick);
  play({"Envelope", 15, EViriSheetNote::Tick, true, true});
  EXPECT_EQ(view->RowHeaders()[13]->DisplayedNotes(), EViriSheetNote::None);
  EXPECT_EQ(view->RowHeaders()[15]->DisplayedNotes(), EViriSheetNote::Tick);
  EXPECT_TRUE(view->RowHeaders()[15]->IsAutomatic());
  // The whole room category, rows 12 to 20, including row 13, which lost its tick, and row 15,
  // which holds the automatic one.
  for (int r = 12; r <= 20; ++r) EXPECT_TRUE(view->RowHeaders()[static_cast<std::size_t>(r)]->TickDisabled()) << r;
  EXPECT_FALSE(view->RowHeaders()[0]->TickDisabled()) << "other categories keep theirs";

  // Counters: a tick adds a known card, a cross over a tick takes it off,
  // a cross on an empty cell changes nothing.
  auto* portrait = view->ColumnHeaders()[1].get();
  const int known = portrait->CurrentOwnership();
  // Rows build on each other, so their order matters: the repeated tick on row 2 counts once, and
  // the cross there only subtracts because that tick is present. Relative to known, the counter
  // reads +1, +1, 0, 0, +1, 0.
  const struct {
    int row;
    EViriSheetNote note;
    bool enable;
    int delta;
  } rows[] = {{2, EViriSheetNote::Tick, true, +1}, {2, EViriSheetNote::Tick, true, 0},
              {2, EViriSheetNote::Cross, true, -1}, {3, EViriSheetNote::Cross, true, 0},
              {4, EViriSheetNote::Tick, true, +1}, {4, EViriSheetNote::Tick, false, -1}};
  int expected = known;
  for (const auto& row : rows) {
    play({"s2", row.row, row.note, row.enable, false});
    expected += row.delta;
    EXPECT_EQ(portrait->CurrentOwnership(), expected) << row.row << " " << static_cast<int>(row.note);
  }
  // The owner's own column, unknown players and rows beyond the sheet
  // give no step (the last two logged).
  const auto stepsFor = [&](Vesko::View::NewViriSheetNote note) {
    return std::dynamic_pointer_cast<Vesko::Feedback::ParallelFeedback>(view->ConstructChangePlayerNotesFeedback(note))
        ->Count();
  };
  EXPECT_EQ(stepsFor({"s0", 2, EViriSheetNote::Tick, true, false}), 0);
  // Created before the two refused notes, so that it is listening when they are logged.
  Testing::LogCapture log;
  EXPECT_EQ(stepsFor({"nobody", 2, EViriSheetNote::Tick, true, false}), 0);
  EXPECT_EQ(stepsFor({"s1", 40, EViriSheetNote::Tick, true, false}), 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no column on this sheet"));
  view->Cleanup();
}

// The record written to the autosave and read back: a sheet set up from a
// quick load shows the same cells, headers and counters.
TEST_F(ViriSheetNoteTakingTest, AReloadedRecordShowsTheSameSheet) {
  ViriSheetView* first = EditingSheet(ViriSheetView::EInputMode::ToolFirst);
  // Mixes the cases a reload must keep: plain ticks, a cell with two notes at once, a numbered
  // note, a header tapped once (cross) and one tapped twice (tick).
  for (const Step& step : {PickTool(Tool(EViriSheetNote::Tick)), TapCell(1, 0), TapCell(6, 1), TapCell(13, 1),
                           PickTool(Tool(EViriSheetNote::Eye)), TapCell(6, 1), PickTool(Number(4)), TapCell(2, 0),
                           TapHeader(3), TapHeader(8), TapHeader(8)})
    Run(*first, step);
  const std::string saved = Vesko::Data::WriteState(*sheet->match.localGameData);
  // A separate object filled only from the saved text, so the second sheet cannot match merely by
  // sharing the live record.
  auto back = std::make_shared<Vesko::LocalGameData>();
  std::string error;
  ASSERT_TRUE(Vesko::Data::TryReadState(saved, *back, &error)) << error;

  SheetTree tree = BuildSheet(nullptr, {1200.0f, 2000.0f});
  tree.root->SetActive(true);
  // Has to precede Init and Setup, so that the second sheet is set up from the record read back.
  sheet->match.context.SetLocalGameData(back);
  tree.view->Init(sheet->match.context);
  tree.view->Setup("s0", true, true);
  ViriSheetView* second = tree.view;
  // Compares the two views directly, so the first sheet must stay set up until these loops are
  // done.
  for (std::size_t i = 0; i < first->Cells().size(); ++i)
    EXPECT_EQ(second->Cells()[i]->GetPlayerCurrentNotes(), first->Cells()[i]->GetPlayerCurrentNotes()) << "cell " << i;
  for (std::size_t i = 0; i < first->RowHeaders().size(); ++i)
    EXPECT_EQ(second->RowHeaders()[i]->DisplayedNotes(), first->RowHeaders()[i]->DisplayedNotes()) << "header " << i;
  // Two columns, because with three seats the owner has two opponents.
  for (std::size_t i = 0; i < 2; ++i)
    EXPECT_EQ(second->ColumnHeaders()[i]->CurrentOwnership(), first->ColumnHeaders()[i]->CurrentOwnership()) << i;
  // Fixed values as well as the comparison, since two equally empty sheets would also match. The
  // Eye was added to the Tick in this cell rather than replacing it.
  EXPECT_EQ(second->Cells()[6 * 5 + 1]->GetPlayerCurrentNotes(), EViriSheetNote::Tick | EViriSheetNote::Eye);
  EXPECT_EQ(second->RowHeaders()[8]->DisplayedNotes(), EViriSheetNote::Tick);
  second->Cleanup();
  first->Cleanup();
}

// The owner's hand indicator opens the owner's hand, only while the sheet
// takes input.
TEST_F(ViriSheetNoteTakingTest, TheHandIndicatorShowsTheOwnersHand) {
  struct Hands {
    void OnShow(std::string id) { shown.push_back(id); }
    std::vector<std::string> shown;
  } hands;
  ViriSheetView* view = StartedSheet(4);
  notes->EventDispatchersRegistry().LocalInputEventDispatchers.ShowPlayerHandDispatcher.Subscribe<&Hands::OnShow>(&hands);
  auto* indicator = view->GetViriSheetOwnerView()->GetViriSheetOwnerHandIndicator();
  ASSERT_TRUE(indicator->HasClickCallback());
  indicator->Click();
  view->SetInteractable(false);
  indicator->Click();
  // One entry settles both clicks: a dead indicator would leave the list empty, and a click let
  // through while the sheet is not interactable would make it two.
  EXPECT_EQ(hands.shown, std::vector<std::string>{"s0"});
  // Unbinding goes further than switching input off: the indicator loses its callback altogether.
  view->BindEvents(false);
  EXPECT_FALSE(indicator->HasClickCallback());
  view->Cleanup();
}

}  // namespace
