// The local note actions: the envelope tick rule, erasing a cell, clearing,
// and the initialisation's consequence.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "LocalNotesTestSupport.h"
#include "game/local/LocalActionEraseNotesInViriSheet.h"
#include "game/local/LocalActionSetPlayerState.h"
#include "game/local/LocalActionTakeNoteInViriSheet.h"
#include "game/feedback/ParallelFeedback.h"
#include "support/TestSupport.h"

namespace {

using namespace NotesTesting;
using Vesko::LocalActionEraseNotesInViriSheet;
using Vesko::LocalActionTakeNoteInViriSheet;
using Vesko::View::NewViriSheetNote;
using Vesko::View::ViriSheetEraseManualNotes;

// The events name the envelope as a column by this string, the same way they name a seat by its
// player id; Cell resolves both through GetColumn.
constexpr const char* kEnvelope = "Envelope";

// The fourth value is Enable, so this asks to set the tick; the unticking steps expected below
// come from the action itself, not from another request.
NewViriSheetNote EnvelopeTick(int card) { return {kEnvelope, card, EViriSheetNote::Tick, true, false}; }

// The presentation steps as they play: each take-note dispatch and what it changed.
struct Presented {
  struct Entry {
    int card;
    bool enable;
    // Entries in the action's ChangesMade; 0 means the step played although the note was not
    // taken.
    std::size_t changes;
  };
  std::vector<Entry> takes;
  std::vector<std::vector<std::uint32_t>> erasures;

  // Both handlers capture this object, so it has to stay where it is for as long as the fixture
  // ticks. Subscribe before dispatching input, or the first steps go unrecorded.
  void Listen(NotesFixture& f) {
    auto& take = f.Presentation().TakeNoteInViriSheetItemDispatcher;
    // The dispatcher is bound as a reference, and a reference type has no nested names, so
    // remove_reference_t has to come before Handler.
    take.Subscribe(std::remove_reference_t<decltype(take)>::Handler::FromCallable(
        this, &takes, [this](LocalActionTakeNoteInViriSheet* const& action) {
          takes.push_back({action->NewViriSheetNote().CardIndex, action->NewViriSheetNote().Enable,
                           action->ChangesDone().ChangesMade.size()});
          // An empty feedback pointer: the handler records the step and adds nothing to play.
          return Vesko::Feedback::FeedbackPtr();
        }));
    auto& erase = f.Presentation().EraseNotesInViriSheetItemDispatcher;
    erase.Subscribe(std::remove_reference_t<decltype(erase)>::Handler::FromCallable(
        this, &erasures, [this](LocalActionEraseNotesInViriSheet* const& action) {
          std::vector<std::uint32_t> removed;
          // An erase action keeps a list of change records, one per removed value, where a
          // take-note action keeps a single record. The checks below pin each one to exactly one
          // removal.
          for (const auto& change : action->ChangesDone()) {
            EXPECT_EQ(change.ViriSheetOwner, "p0");
            EXPECT_EQ(change.ChangesMade.size(), 1u);
            EXPECT_FALSE(change.ChangesMade[0].Added);
            removed.push_back(ToBits(change.ChangesMade[0].Note));
          }
          erasures.push_back(removed);
          return Vesko::Feedback::FeedbackPtr();
        }));
  }
};

// Ticking a card in the envelope column, with the column's earlier ticks.
TEST(LocalActionTakeNoteInViriSheet, TheEnvelopeKeepsOneTickPerCategory) {
  struct Case {
    const char* name;
    std::vector<int> manualTicks;     // envelope ticks already in the manual notes
    std::vector<int> automaticTicks;  // envelope ticks of the seat's automatic notes
    int card;
    std::vector<int> ticksAfter;           // the envelope's ticked cards afterwards
    std::vector<Presented::Entry> steps;   // presentation, in order
  };
  // With ticks on suspects 4 and 1, ticking 3 gives three steps: 3 on, 1 off, 4 off, in card order
  // whatever order the ticks were set in. Ticking 3 when it is already ticked gives 3 on, then 3
  // off, so the request works as a toggle and the column ends empty. An automatic tick on suspect
  // 0 blocks the new one: a single step with 0 changes, and the manual tick on 1 stays.
  const Case cases[] = {
      {"empty envelope", {}, {}, Suspect(3), {Suspect(3)}, {{Suspect(3), true, 1}}},
      {"another card of the category", {Suspect(1)}, {}, Suspect(3), {Suspect(3)},
       {{Suspect(3), true, 1}, {Suspect(1), false, 1}}},
      {"two earlier ticks, cleared in card order", {Suspect(4), Suspect(1)}, {}, Suspect(3), {Suspect(3)},
       {{Suspect(3), true, 1}, {Suspect(1), false, 1}, {Suspect(4), false, 1}}},
      {"the same card again", {Suspect(3)}, {}, Suspect(3), {}, {{Suspect(3), true, 1}, {Suspect(3), false, 1}}},
      {"other categories stay", {Weapon(2), Room(5)}, {}, Suspect(3), {Suspect(3), Weapon(2), Room(5)},
       {{Suspect(3), true, 1}}},
      {"automatic tick of the category", {Suspect(1)}, {Suspect(0)}, Suspect(3), {Suspect(1)},
       {{Suspect(3), true, 0}}},
      {"automatic tick of another category", {}, {Weapon(1)}, Suspect(3), {Suspect(3)}, {{Suspect(3), true, 1}}},
  };
  for (const Case& c : cases) {
    NotesFixture f;
    f.Start();
    ASSERT_TRUE(f.InViriSheet());
    auto* envelope = f.local->LocalViriSheetNotes()->GetEnvelopeInfo();
    // Written straight into the cells, so the starting ticks leave no history entries and no
    // presentation steps to be counted.
    for (int card : c.manualTicks) envelope->SetCell(card, kTick);
    // Automatic notes live in the seat's sheet in the match data, apart from the local manual
    // notes that the request changes.
    for (int card : c.automaticTicks) SheetOf(*f.gameData, "p0").GetEnvelopeInfo()->SetCell(card, kTick);
    Presented presented;
    presented.Listen(f);

    // Dispatching only hands the request over. The first tick registers and applies the action;
    // the second plays its presentation, which is what fills presented.
    f.Input().ViriSheetManualChangeRequestedDispatcher.Dispatch(EnvelopeTick(c.card));
    f.Tick();
    f.Tick();
    // The whole column is read back, so a stray tick in another category shows up as well.
    std::vector<int> ticks;
    for (int card = 0; card < envelope->NumCells(); ++card)
      if (envelope->CellHas(card, EViriSheetNote::Tick)) ticks.push_back(card);
    std::sort(ticks.begin(), ticks.end());
    auto expected = c.ticksAfter;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ticks, expected) << c.name;
    // Must stop the test on a mismatch, since the loop below indexes takes by the expected count.
    ASSERT_EQ(presented.takes.size(), c.steps.size()) << c.name;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_EQ(presented.takes[i].card, c.steps[i].card) << c.name << " step " << i;
      EXPECT_EQ(presented.takes[i].enable, c.steps[i].enable) << c.name << " step " << i;
      EXPECT_EQ(presented.takes[i].changes, c.steps[i].changes) << c.name << " step " << i;
    }
    // The history holds root actions, so its last entry is the requested tick even when
    // consequences unticked other cards.
    const auto* action = dynamic_cast<LocalActionTakeNoteInViriSheet*>(f.local->History().back().get());
    ASSERT_NE(action, nullptr);
    // The first step belongs to the action itself and each further one to a consequence: three
    // steps mean two consequences.
    EXPECT_EQ(action->Consequences().size(), c.steps.size() - 1) << c.name;
    if (c.steps[0].changes == 0) {
      EXPECT_EQ(action->ChangesDone().ViriSheetOwner, "") << "a record without changes";
      EXPECT_EQ(action->ChangesDone().CardIndex, 0);
    }
  }
}

// Erasing a seat cell removes each held value on its own, flags and
// complete masks in ascending order, then numbers 1 to 7.
TEST(LocalActionEraseNotesInViriSheet, RemovesEachHeldValueInOrder) {
  struct Case {
    std::uint32_t cell;
    std::vector<std::uint32_t> removed;
  };
  // Overlapping values are listed separately: a cell of 7 removes 1, 2 and 4 and then the complete
  // mask 7, and adding 8 also completes 15. Likewise 16, 32 and 64 together complete 96. Number n
  // is bit n + 7, so numbers 2 and 5 come out as bits 9 and 12.
  const Case cases[] = {
      {kTick | kCross | kQuestion, {1, 2, 4, 7}},
      {Number(2) | Number(5), {1u << 9, 1u << 12}},
      {0, {}},
      {kTick | kCross | kQuestion | 8, {1, 2, 4, 7, 8, 15}},
      {kHesitantTick | kHesitantCross | kEye, {16, 32, 64, 96}},
      {kCross | Number(1) | Number(7) | Number(8), {2, 256, 16384}},
  };
  for (const Case& c : cases) {
    NotesFixture f;
    f.Start();
    f.local->LocalViriSheetNotes()->GetColumn("p2")->SetCell(Room(4), c.cell);
    Presented presented;
    presented.Listen(f);
    f.Input().ViriSheetManualNotesErasureRequestedDispatcher.Dispatch(ViriSheetEraseManualNotes{"p2", Room(4)});
    f.Tick();
    f.Tick();
    ASSERT_EQ(presented.erasures.size(), 1u) << "the step plays also with nothing removed, cell " << c.cell;
    EXPECT_EQ(presented.erasures[0], c.removed) << "cell " << c.cell;
    // The mask gives 0 for all rows but the last, where number 8 is outside the erased range and
    // remains alone in the cell.
    EXPECT_EQ(f.Cell("p2", Room(4)), c.cell & Number(8)) << "numbers above 7 stay";
  }
}

TEST(LocalActionEraseNotesInViriSheet, TheEnvelopeIsNeverErased) {
  NotesFixture f;
  f.Start();
  f.local->LocalViriSheetNotes()->GetEnvelopeInfo()->SetCell(Room(4), kTick);
  // Capturing starts after the setup, so the expected error can only come from the erase request.
  Testing::LogCapture log;
  f.Input().ViriSheetManualNotesErasureRequestedDispatcher.Dispatch(ViriSheetEraseManualNotes{kEnvelope, Room(4)});
  f.Tick();
  EXPECT_EQ(f.Cell(kEnvelope, Room(4)), kTick);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No seat cell to erase"));
}

TEST(LocalActionTakeNoteInViriSheet, ClearingANoteThatIsNotSetRecordsARemoval) {
  NotesFixture f;
  f.Start();
  f.local->LocalViriSheetNotes()->GetColumn("p1")->SetCell(Weapon(2), kCross);
  auto action = std::make_shared<LocalActionTakeNoteInViriSheet>(
      NewViriSheetNote{"p1", Weapon(2), EViriSheetNote::QuestionMark, false, false});
  // Registering applies the action at once, so the results can be read without a tick.
  f.logic.RegisterLocalAction(*f.local, action, *f.gameData);
  ASSERT_EQ(action->ChangesDone().ChangesMade.size(), 1u);
  EXPECT_EQ(action->ChangesDone().ChangesMade[0].Note, EViriSheetNote::QuestionMark);
  EXPECT_FALSE(action->ChangesDone().ChangesMade[0].Added);
  // Removing an absent question mark leaves the cross alone, although a removal was recorded.
  EXPECT_EQ(f.Cell("p1", Weapon(2)), kCross);
}

TEST(LocalActionInitializeLocalSystem, PresentsNothingAndAsksForIdle) {
  NotesFixture f;
  auto init = std::make_shared<Vesko::LocalActionInitializeLocalSystem>("p0");
  // Start is not used here: without a tick, the state index and its dirty flag can be read just as
  // registration left them.
  f.logic.RegisterLocalAction(*f.local, init, *f.gameData);
  ASSERT_EQ(init->Consequences().size(), 1u);
  // The state change is a consequence of the initialisation, not a second root, and it has already
  // run by the time registration returns.
  const auto* setState = dynamic_cast<Vesko::LocalActionSetPlayerState*>(init->Consequences()[0].get());
  ASSERT_NE(setState, nullptr);
  EXPECT_EQ(setState->NewState(), Vesko::ELocalState::Idle);
  EXPECT_TRUE(f.local->CheckAndClearIsStateDirty());
  EXPECT_EQ(f.local->LocalStateIndex(), static_cast<int>(Vesko::ELocalState::Idle));
  auto step = std::dynamic_pointer_cast<Vesko::Feedback::ParallelFeedback>(
      init->CreateFeedback(f.Presentation()));
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(step->Empty());
  // The initialisation cannot be undone; its Undo throws instead of restoring an empty record.
  EXPECT_THROW(init->Undo(&Store(), *f.local), std::logic_error);
}

}  // namespace
