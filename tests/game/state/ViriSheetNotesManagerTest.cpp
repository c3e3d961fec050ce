// Single marks under the content's note rules.

#include <gtest/gtest.h>

#include "game/content/ViriSheetNote.h"
#include "game/state/ViriSheetNotesManager.h"
#include "support/TestSupport.h"
#include "ViriSheetNotesTestSupport.h"

namespace {

using namespace NotesTesting;
using Change = ViriSheetNotesManager::NoteChange;

// GoogleTest builds a fresh fixture for each test, so marks set in one test never show up in
// another.
class ViriSheetNotesManagerTest : public ::testing::Test {
protected:
  // Three seats with six cards each and 21 rows, owned by "a". Create adds the "Envelope" column
  // itself, so that name works in the helpers below although it is not in the seat list.
  ViriSheetNotes notes = ViriSheetNotes::Create({"a", "b", "c"}, 21, "a", {6, 6, 6});

  // Dereferences the looked-up column unchecked, so Cell and Set may only be given columns that
  // exist; unknown names go through Write instead.
  std::uint32_t Cell(const std::string& column, int card) { return notes.GetColumn(column)->GetCell(card).RawValue(); }
  void Set(const std::string& column, int card, std::uint32_t value) { notes.GetColumn(column)->SetCell(card, value); }
  // Takes a raw mask and casts it, because numbered notes and combined marks have no enumerator of
  // their own.
  ViriSheetNotesManager::NoteChangeAction Write(const std::string& column, int card, std::uint32_t note) {
    return ViriSheetNotesManager::WriteNote(Store(), notes, column, card, static_cast<EViriSheetNote>(note));
  }
};

// Covers both halves of writing a tick: cleaning the target cell by the tick's rule, and taking
// the tick away from the other columns of the same row, the envelope included.
TEST_F(ViriSheetNotesManagerTest, TickMovesTheRowsTickAndClearsExcludedMarks) {
  Set("b", 5, kTick);
  Set("Envelope", 5, kTick);
  Set("c", 5, kCross | kQuestion | kEye);

  const auto action = Write("c", 5, kTick);

  EXPECT_EQ(action.ViriSheetOwner, "a");
  EXPECT_EQ(action.CardIndex, 5);
  // The cell's own excluded marks first, then the other ticks, then the addition.
  const std::vector<Change> expected = {{"c", static_cast<EViriSheetNote>(kCross | kQuestion), false},
                                        {"b", EViriSheetNote::Tick, false},
                                        {"Envelope", EViriSheetNote::Tick, false},
                                        {"c", EViriSheetNote::Tick, true}};
  // Cross and question mark come back as one change with the mask 2 | 4 = 6, not as one change per
  // bit. Comparing whole vectors also pins the order.
  EXPECT_EQ(action.ChangesMade, expected);
  // The cell held 2 | 4 | 16 = 22, lost 6 and gained 1, which leaves 17. The eye stays because the
  // tick's rule does not exclude it.
  EXPECT_EQ(Cell("c", 5), kTick | kEye);
  EXPECT_EQ(Cell("b", 5), 0u);
  EXPECT_EQ(Cell("Envelope", 5), 0u);
}

TEST_F(ViriSheetNotesManagerTest, MarksThatExcludeNothingAddOnly) {
  Set("b", 3, kTick);
  const auto action = Write("b", 3, kEye);
  EXPECT_EQ(action.ChangesMade, (std::vector<Change>{{"b", EViriSheetNote::Eye, true}}));
  EXPECT_EQ(Cell("b", 3), kTick | kEye);
  // A cross leaves other columns' ticks alone: only a tick is one per row.
  Set("c", 3, 0);
  Write("c", 3, kCross);
  EXPECT_EQ(Cell("b", 3), kTick | kEye);
}

// Number(n) is bit n + 7, so the cell starts as 1 | 4 | 256 = 261. Writing Number(3) = 1024 drops
// the tick and ends at 4 | 256 | 1024 = 1284.
TEST_F(ViriSheetNotesManagerTest, ValuesAbove128UseTheNumbersRule) {
  Set("b", 7, kTick | kQuestion | Number(1));
  const auto action = Write("b", 7, Number(3));
  // The content's number rule excludes ticks and crosses; numbers stack.
  EXPECT_EQ(action.ChangesMade, (std::vector<Change>{{"b", EViriSheetNote::Tick, false},
                                                      {"b", static_cast<EViriSheetNote>(Number(3)), true}}));
  EXPECT_EQ(Cell("b", 7), kQuestion | Number(1) | Number(3));
}

TEST_F(ViriSheetNotesManagerTest, UnknownColumnOrRowChangesNothing) {
  Testing::LogCapture log;
  // Rows run from 0 to 20, so 21 is the first one past the end. Each of the three refused writes
  // returns an empty action and logs one error.
  EXPECT_TRUE(Write("nobody", 1, kTick).ChangesMade.empty());
  EXPECT_TRUE(Write("b", 21, kTick).ChangesMade.empty());
  EXPECT_TRUE(Write("b", -1, kTick).ChangesMade.empty());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
  for (const auto& hand : notes.Hands())
    for (auto cell : hand.Notes()) EXPECT_TRUE(cell.Empty());
}

// Removal takes no store because it applies no rules: it clears the given bits, here 64 out of 65,
// and leaves the tick.
TEST_F(ViriSheetNotesManagerTest, RemoveClearsBitsAndReportsThem) {
  Set("Envelope", 2, kTick | kHesitantCross);
  const auto action =
      ViriSheetNotesManager::RemoveNote(notes, "Envelope", 2, static_cast<EViriSheetNote>(kHesitantCross));
  EXPECT_EQ(action.ChangesMade, (std::vector<Change>{{"Envelope", EViriSheetNote::HesitantCross, false}}));
  EXPECT_EQ(Cell("Envelope", 2), kTick);

  // The seat-only form does not reach the envelope.
  Testing::LogCapture log;
  EXPECT_TRUE(ViriSheetNotesManager::RemovePlayerNote(notes, "Envelope", 2, EViriSheetNote::Tick).ChangesMade.empty());
  EXPECT_EQ(Cell("Envelope", 2), kTick);
  Set("b", 2, kTick);
  ViriSheetNotesManager::RemovePlayerNote(notes, "b", 2, EViriSheetNote::Tick);
  EXPECT_EQ(Cell("b", 2), 0u);
}

// A collision means that the cell already holds the note itself or a bit excluded by the rule of
// the note being written. Only the new note's rule counts, so an eye may join a tick and a cross
// that exclude each other.
TEST(ViriSheetNotesManager, CollisionsFollowTheRules) {
  const auto& store = Store();
  struct Case {
    std::uint32_t cell;
    std::uint32_t note;
    bool collides;
  } cases[] = {
      {0, kTick, false},
      {kTick, kTick, true},               // the note itself
      {kCross, kTick, true},              // excluded by the tick rule
      {kEye, kTick, false},
      {kQuestion, kCross, true},
      {Number(2), Number(2), true},
      {kTick, Number(4), true},           // the number rule for any number
      {kQuestion, Number(4), false},
      {kTick | kCross, kEye, false},      // the eye excludes nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ViriSheetNotesManager::CheckForCollisions(store, c.cell, static_cast<EViriSheetNote>(c.note)),
              c.collides)
        << "cell " << c.cell << " note " << c.note;
  }
}

// Builds its rule by hand, so the result does not depend on the built content. Numbers widens to
// bits 8 to 31, and with the eye's 16 the mask is 0xFFFFFF10; Number(24) is bit 31, the highest
// one covered.
TEST(ViriSheetNotesManager, AnExcludedNumbersStandsForEveryNumberNote) {
  Vesko::DataStore::ViriSheetNote rule;
  rule.Note = EViriSheetNote::QuestionMark;
  rule.Excludes = {EViriSheetNote::Numbers, EViriSheetNote::Eye};
  EXPECT_EQ(ViriSheetNotesManager::ExclusionBits(rule), 0xFFFFFF00u | kEye);
  EXPECT_TRUE(ViriSheetNotesManager::CheckForExclusiveNotes(rule, Number(24)));
  // The mask 1 | 2 | 4 = 7 shares no bit with the exclusions. The rule's own question mark is not
  // among them either, unlike in CheckForCollisions, which also counts the note itself.
  EXPECT_FALSE(ViriSheetNotesManager::CheckForExclusiveNotes(rule, kTick | kCross | kQuestion));
}

}  // namespace
