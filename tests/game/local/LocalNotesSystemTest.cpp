// The notes system end to end: its record's JSON and history, the state
// machine's switches, input taken on the next tick, and notes surviving an
// autosave and a reload.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../logic/MatchTestSupport.h"
#include "LocalNotesTestSupport.h"
#include "engine/json/Archive.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/local/LocalActionCreateLocalViriSheetNotes.h"
#include "game/local/LocalState.h"
#include "game/local/LocalActionSetPlayerState.h"
#include "game/local/LocalActionTakeNoteInViriSheet.h"
#include "game/state/LoadGameData.h"
#include "game/state/StateJson.h"
#include "support/TestSupport.h"

namespace {

using namespace NotesTesting;
using Vesko::ELocalState;
using Vesko::LocalAction;
using Vesko::LocalGameData;
using Vesko::View::NewViriSheetNote;

// A local action that does nothing and presents a step of a given length.
class LongStepAction final : public LocalAction {
public:
  // The count goes to the FramesFeedback that CreateFeedback builds. The history cases pass 0
  // because they never tick; the queue case passes 3 to keep the queue busy across ticks.
  explicit LongStepAction(int updates) : m_Updates(updates) {}
  void Do(const VeskoDataStore*, LocalGameData&, const GameData&) override {}
  void Undo(const VeskoDataStore*, LocalGameData&) override {}
  Vesko::Feedback::FeedbackPtr CreateFeedback(Vesko::Events::Feedback::LocalActionFeedbackEventDispatchers&) override;
  std::string ToString() const override { return "LongStepAction"; }

private:
  int m_Updates;
};

Vesko::Feedback::FeedbackPtr LongStepAction::CreateFeedback(
    Vesko::Events::Feedback::LocalActionFeedbackEventDispatchers&) {
  return std::make_shared<MatchTesting::FramesFeedback>(m_Updates);
}

// Binary mode keeps line ends as stored, which a byte-for-byte comparison needs. A file that
// cannot be opened yields an empty string, not an error, so the caller has to check for that.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Looks at root actions alone: an action that ran as a consequence of another is not counted.
// Subclasses of T count too, because of the dynamic_cast.
template <typename T>
int CountOf(const LocalGameData& local) {
  int count = 0;
  for (const auto& action : local.History()) count += dynamic_cast<const T*>(action.get()) ? 1 : 0;
  return count;
}

TEST(LocalGameData, ANewRecordWritesBothMembersAsNull) {
  const LocalGameData local;
  EXPECT_EQ(Engine::Json::Write(local), R"({"m_LocalViriSheetNotes":null,"m_LocalPlayerId":null})");
  EXPECT_EQ(local.PointerIndex(), 0);
  EXPECT_TRUE(local.History().empty());
  // Index 0 stands for no active state, which is also where a reloaded record starts.
  EXPECT_EQ(local.LocalStateIndex(), 0);
}

// Registering cuts the entries behind the cursor first; the cursor steps
// stop at both ends.
TEST(LocalGameData, RegisteringCutsTheHistoryBehindTheCursor) {
  struct Case {
    int entries, cursor, entriesAfter;
  };
  // Five entries with the cursor at 3: registering drops the two entries behind it and appends
  // one, leaving 4 with the cursor at 4. With the cursor at 0 all five go and only the new entry
  // remains.
  for (const Case c : {Case{5, 3, 4}, Case{5, 5, 6}, Case{5, 0, 1}, Case{0, 0, 1}}) {
    LocalGameData local;
    for (int i = 0; i < c.entries; ++i) local.RegisterLocalAction(std::make_shared<LongStepAction>(0));
    // GetUndoAction returns the entry and also moves the cursor back by one; it does not run the
    // action's Undo. Going from 5 to 3 therefore takes two calls, neither of which may return
    // null.
    for (int i = c.cursor; i < c.entries; ++i) ASSERT_NE(local.GetUndoAction(), nullptr);
    ASSERT_EQ(local.PointerIndex(), c.cursor);
    auto added = std::make_shared<LongStepAction>(0);
    local.RegisterLocalAction(added);
    EXPECT_EQ(static_cast<int>(local.History().size()), c.entriesAfter) << c.entries << "/" << c.cursor;
    EXPECT_EQ(local.PointerIndex(), c.entriesAfter);
    EXPECT_EQ(local.History().back(), added);
    EXPECT_EQ(local.GetRedoAction(), nullptr) << "nothing ahead of the end";
  }
  LocalGameData empty;
  EXPECT_EQ(empty.GetUndoAction(), nullptr);
  Testing::LogCapture log;
  // A null action is logged and refused, so History never gains a null entry that CountOf or a
  // cast would have to handle.
  empty.RegisterLocalAction(nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RegisterLocalAction: no action given"));
  EXPECT_TRUE(empty.History().empty());
}

// Initialisation asks for Idle; Idle is entered and updated on the same
// tick (so the notes appear at once in the board phase), and asks for the
// viri sheet, entered on the next tick.
TEST(LocalDataSystemLogic, StartsIdleCreatesTheNotesAndMovesToTheSheet) {
  // Start is left out so that each tick can be checked on its own.
  NotesFixture f;
  f.logic.RegisterLocalAction(*f.local, std::make_shared<Vesko::LocalActionInitializeLocalSystem>("p0"), *f.gameData);
  EXPECT_EQ(f.local->LocalPlayerId(), std::optional<std::string>("p0"));
  EXPECT_EQ(f.local->LocalStateIndex(), static_cast<int>(ELocalState::Idle));
  // Registration has already changed the index to Idle, but GetState's object becomes active only
  // in Update.
  EXPECT_EQ(f.logic.ActiveState(), nullptr) << "the switch waits for the tick";

  f.Tick();
  EXPECT_EQ(f.logic.ActiveState(), f.logic.GetState(ELocalState::Idle));
  ASSERT_NE(f.local->LocalViriSheetNotes(), nullptr) << "Idle's Update ran right after its Enter";
  EXPECT_EQ(f.local->LocalViriSheetNotes()->PlayerId(), "p0");
  // Four entries for a match of three seats; entry 1 has the six cards dealt to that seat by
  // ThreeHands.
  EXPECT_EQ(f.local->LocalViriSheetNotes()->Hands().size(), 4u);
  EXPECT_EQ(f.local->LocalViriSheetNotes()->Hands()[1].NumCards, 6);
  f.Tick();
  EXPECT_TRUE(f.InViriSheet());
  EXPECT_EQ(CountOf<Vesko::LocalActionCreateLocalViriSheetNotes>(*f.local), 1);
  // The history holds the roots only: consequences stay inside their parent.
  EXPECT_EQ(f.local->History().size(), 3u);
}

// The idle state waits for an action of the board phase; a loaded record
// with saved notes keeps them and registers no creation.
TEST(LocalDataSystemLogic, NotesAreCreatedOnlyInTheBoardPhaseAndOnlyWhenMissing) {
  struct Case {
    const char* name;
    EPhase phase;
    bool boardAction;
    bool savedNotes;
    int creations;
  };
  for (const Case c : {Case{"lobby", EPhase::Lobby, true, false, 0}, Case{"no board action", EPhase::Board, false, false, 0},
                       Case{"board phase", EPhase::Board, true, false, 1},
                       Case{"loaded with notes", EPhase::Board, true, true, 0}}) {
    // Built by hand instead of with BoardPhaseMatch, since the phase and the first action differ
    // between the cases.
    auto gameData = MakeMatch(ThreeHands(), Cards({Suspect(0), Weapon(1), Room(0)}));
    gameData->ACTION_SetCurrentPhase(c.phase);
    // The board phase alone is not enough: without this entry Idle creates no notes and does not
    // move on to the sheet.
    if (c.boardAction) gameData->GameHistory().RegisterAction(StateTesting::MakeAction(1, 1));
    auto record = std::make_shared<LocalGameData>();
    std::shared_ptr<ViriSheetNotes> saved;
    if (c.savedNotes) {
      saved = std::make_shared<ViriSheetNotes>(ViriSheetNotes::Create(*gameData, "p0", CardCounts(*gameData)));
      saved->GetColumn("p1")->SetCell(3, kCross);
      record->ACTION_SetLocalViriSheetNotes(saved);
    }
    NotesFixture f(gameData, record);
    // Start gives up after four ticks, so the cases that stay out of the sheet end here too, and
    // the checks below see where they came to rest.
    f.Start();
    EXPECT_EQ(CountOf<Vesko::LocalActionCreateLocalViriSheetNotes>(*f.local), c.creations) << c.name;
    // Saved notes do not matter for reaching the sheet; they only spare the creation.
    EXPECT_EQ(f.InViriSheet(), c.phase == EPhase::Board && c.boardAction) << c.name;
    if (c.savedNotes) {
      // Compares pointers: the record must keep the very object it was loaded with, not an equal
      // copy.
      EXPECT_EQ(f.local->LocalViriSheetNotes(), saved) << c.name;
    } else if (!c.creations) {
      EXPECT_EQ(f.local->LocalViriSheetNotes(), nullptr) << c.name;
    }
  }
}

TEST(LocalDataSystemLogic, AStateChangeWaitsForAQueueThatFinishedBeforeTheTick) {
  NotesFixture f;
  // Set directly because no initialisation is registered here, which would bring its own state
  // change to Idle.
  f.local->ACTION_SetLocalPlayerId(std::string("p0"));
  f.logic.RegisterLocalAction(*f.local, std::make_shared<LongStepAction>(3), *f.gameData);
  f.Tick();  // starts the long step
  // This setter requests a switch that a later tick carries out, unlike the LocalStateIndex
  // overload used further down, which changes the number alone.
  f.local->SetLocalStateIndex(static_cast<int>(ELocalState::ViriSheet));
  int ticks = 0;
  bool sawBusy = false;
  // The limit of 10 ends the loop if the switch never comes; the checks after it then fail.
  while (!f.InViriSheet() && ticks < 10) {
    // Sampled before the tick on purpose. The tick in which the long step finishes still began
    // with a busy queue, so it must not switch; the next one finds the queue finished and does.
    const bool busy = !f.logic.FeedbackController().IsFinished();
    sawBusy = sawBusy || busy;
    f.Tick();
    ++ticks;
    EXPECT_EQ(f.InViriSheet(), !busy) << "tick " << ticks;
  }
  // Guards the loop itself: had the queue never been busy, the sheet would be entered on the first
  // tick and the waiting would go untested.
  EXPECT_TRUE(sawBusy);
  EXPECT_TRUE(f.InViriSheet());
  EXPECT_GT(ticks, 1);

  // Setting the index directly asks for nothing; index 0 activates no state
  // and leaves the sheet's input unheard.
  f.local->LocalStateIndex(static_cast<int>(ELocalState::Idle));
  f.Tick();
  EXPECT_TRUE(f.InViriSheet());
  // Index 0 goes through the requesting setter, so this tick leaves the sheet and makes no state
  // active.
  f.local->SetLocalStateIndex(0);
  f.Tick();
  EXPECT_EQ(f.logic.ActiveState(), nullptr);
  const std::size_t before = f.local->History().size();
  Testing::LogCapture log;
  f.Input().ViriSheetManualChangeRequestedDispatcher.Dispatch(NewViriSheetNote{"p1", 0, EViriSheetNote::Cross, true, false});
  f.Input().ViriSheetManualNotesErasureRequestedDispatcher.Dispatch({"p1", 0});
  f.Tick();
  EXPECT_EQ(f.local->History().size(), before) << "input without the sheet is lost";
  int lost = 0;
  for (const auto& line : log.Lines())
    lost += line.text.find("Note input before the viri sheet takes notes is lost") != std::string::npos ? 1 : 0;
  // One line per request, for the note and the erasure alike: input is dropped with a message, not
  // kept for a later sheet.
  EXPECT_EQ(lost, 2);
}

TEST(LocalDataSystemLogic, InputOfOneFrameBecomesActionsInArrivalOrderOnTheNextTick) {
  NotesFixture f;
  f.Start();
  ASSERT_TRUE(f.InViriSheet());
  // Entering again binds once (beside the notes system's own lost-input guard).
  f.logic.GetState(ELocalState::ViriSheet)->Enter(f.logic.EventDispatchersRegistry(), nullptr);
  // One handler of the sheet state plus the guard. If the second Enter had bound again there would
  // be 3, and each input would become two actions.
  EXPECT_EQ(f.Input().ViriSheetManualChangeRequestedDispatcher.SubscriberCount(), 2);

  std::vector<std::string> presented;
  f.Presentation().TakeNoteInViriSheetItemDispatcher.Subscribe(
      decltype(f.Presentation().TakeNoteInViriSheetItemDispatcher)::Handler::FromCallable(
          &presented, &presented, [&](Vesko::LocalActionTakeNoteInViriSheet* const& action) {
            presented.push_back(action->NewViriSheetNote().PlayerId);
            return Vesko::Feedback::FeedbackPtr();
          }));

  // Start has already put entries into the history, so the new actions are found relative to this
  // size: the first at before, the second at before + 1.
  const std::size_t before = f.local->History().size();
  f.Input().ViriSheetManualChangeRequestedDispatcher.Dispatch(NewViriSheetNote{"p1", Suspect(0), EViriSheetNote::Cross, true, false});
  f.Input().ViriSheetManualChangeRequestedDispatcher.Dispatch(NewViriSheetNote{"p2", Suspect(0), EViriSheetNote::QuestionMark, true, false});
  EXPECT_EQ(f.local->History().size(), before) << "input waits for the tick";
  EXPECT_EQ(f.Cell("p1", Suspect(0)), 0u);

  // Update turns both waiting inputs into actions and applies them to the cells, but their
  // presentation does not play until the following tick.
  f.Tick();
  ASSERT_EQ(f.local->History().size(), before + 2);
  const auto* first = dynamic_cast<Vesko::LocalActionTakeNoteInViriSheet*>(f.local->History()[before].get());
  const auto* second = dynamic_cast<Vesko::LocalActionTakeNoteInViriSheet*>(f.local->History()[before + 1].get());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->NewViriSheetNote().PlayerId, "p1");
  EXPECT_EQ(second->NewViriSheetNote().PlayerId, "p2");
  EXPECT_EQ(f.Cell("p1", Suspect(0)), kCross) << "applied at registration";
  EXPECT_EQ(f.Cell("p2", Suspect(0)), kQuestion);
  EXPECT_TRUE(presented.empty()) << "presented when the queue plays them";
  // Both queued steps play within this one tick, in the order of their requests.
  f.Tick();
  EXPECT_EQ(presented, (std::vector<std::string>{"p1", "p2"}));
}

// The record as written after the start and a few notes, byte for byte.
TEST(LocalGameData, JsonAfterNotesMatchesTheRecordedFile) {
  NotesFixture f;
  f.Start();
  auto& input = f.Input();
  input.ViriSheetManualChangeRequestedDispatcher.Dispatch(NewViriSheetNote{"p1", Suspect(2), EViriSheetNote::Tick, true, false});
  input.ViriSheetManualChangeRequestedDispatcher.Dispatch(NewViriSheetNote{"p2", Weapon(1), EViriSheetNote::Cross, true, false});
  // The event carries a single EViriSheetNote, so a number note is passed as its raw bit, here bit
  // 10, cast to the enum.
  input.ViriSheetManualChangeRequestedDispatcher.Dispatch(
      NewViriSheetNote{"p2", Room(0), static_cast<EViriSheetNote>(Number(3)), true, false});
  input.ViriSheetManualChangeRequestedDispatcher.Dispatch(NewViriSheetNote{"Envelope", Room(0), EViriSheetNote::Tick, true, false});
  // One tick is enough, because the notes are in the record once registered; the pending
  // presentation is not part of its JSON.
  f.Tick();
  const std::string expected =
      ReadFile((std::filesystem::path(Testing::SourcePath(__FILE__)).parent_path() / "data" / "LocalGameData.json").string());
  // Tells a missing or empty data file apart from a real difference in the JSON.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Engine::Json::Write(*f.local), expected);
}

// The autosave carries the record; the reloaded match keeps the notes,
// creates none and takes input again.
TEST(LocalDataSystemLogic, NotesSurviveAnAutosaveAndAReload) {
  // The match history holds a RecordedAction, a type of the tests that the JSON names by its own
  // type name, so it has to be registered before the state is read back.
  StateTesting::RegisterTypes();
  NotesFixture first;
  first.Start();
  first.Input().ViriSheetManualChangeRequestedDispatcher.Dispatch(
      NewViriSheetNote{"p1", Weapon(3), EViriSheetNote::Cross, true, false});
  first.Tick();
  const std::string json = WriteState(LoadGameData(first.gameData, first.local, nullptr));

  LoadGameData back;
  std::string error;
  ASSERT_TRUE(TryReadState(json, back, &error)) << error;
  // The notes are read from this record below, so a state that came back without one has to stop
  // the test here.
  ASSERT_NE(back.LocalGameData, nullptr);
  EXPECT_TRUE(back.LocalGameData->History().empty()) << "the history is rebuilt at run time";
  // The active state is not restored either, so the reloaded match has to go through the
  // initialisation again to reach the sheet.
  EXPECT_EQ(back.LocalGameData->LocalStateIndex(), 0);

  // Only the local record comes from the JSON; the match data is shared with the first fixture.
  NotesFixture reloaded(first.gameData, back.LocalGameData);
  reloaded.Start();
  ASSERT_TRUE(reloaded.InViriSheet());
  // Idle runs again after the reload but finds the loaded notes, so a creation here would mean
  // they had been replaced by empty ones.
  EXPECT_EQ(CountOf<Vesko::LocalActionCreateLocalViriSheetNotes>(*reloaded.local), 0);
  EXPECT_EQ(reloaded.Cell("p1", Weapon(3)), kCross);
  // Compares all columns, not just the marked cell, and has to run before the next request changes
  // the reloaded notes.
  EXPECT_EQ(Engine::Json::Write(*reloaded.local->LocalViriSheetNotes()),
            Engine::Json::Write(*first.local->LocalViriSheetNotes()));
  // Enable is false: the request takes off the cross that came from the saved state, which shows
  // that loaded cells can be edited, and leaves the cell at 0.
  reloaded.Input().ViriSheetManualChangeRequestedDispatcher.Dispatch(
      NewViriSheetNote{"p1", Weapon(3), EViriSheetNote::Cross, false, false});
  reloaded.Tick();
  EXPECT_EQ(reloaded.Cell("p1", Weapon(3)), 0u);
}

}  // namespace
