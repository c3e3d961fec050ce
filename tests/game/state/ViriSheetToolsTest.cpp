// The tool descriptor's number reading, the change record's reads and the
// highlight payloads' defaults.

#include <gtest/gtest.h>

#include "game/events/payloads/HighlightCellArgs.h"
#include "game/events/payloads/HighlightColumnsArgs.h"
#include "game/events/payloads/HighlightRowsArgs.h"
#include "game/state/ViriSheetChangeManualAction.h"
#include "game/state/ViriSheetChanges.h"

namespace {

using Vesko::Data::EViriSheetNote;
using Vesko::View::EViriSheetActionType;
using Vesko::View::ViriSheetChangeManualAction;

// A single bit from 128 up gives its position minus 7: 256 is bit 8 and gives 1, 16384 is bit 14
// and gives 7. 384 is 256 + 128, two bits, so it still counts as a number note but its number is
// -1. Callers must therefore not take IsNumberNote as proof of a usable number.
TEST(ViriSheetChangeManualAction, ReadsTheNumberOfANumberedNote) {
  struct Case {
    std::uint32_t note;
    int number;
    bool isNumber;
  };
  for (const Case c : {Case{256, 1, true}, Case{16384, 7, true}, Case{1u << 12, 5, true}, Case{128, 0, true},
                       Case{384, -1, true}, Case{127, -1, false}, Case{1, -1, false}, Case{0, -1, false}}) {
    const ViriSheetChangeManualAction tool(EViriSheetActionType::NoteChange, static_cast<EViriSheetNote>(c.note));
    EXPECT_EQ(tool.GetNumber(), c.number) << c.note;
    EXPECT_EQ(tool.IsNumberNote(), c.isNumber) << c.note;
    const ViriSheetChangeManualAction eraser(EViriSheetActionType::Eraser, static_cast<EViriSheetNote>(c.note));
    EXPECT_FALSE(eraser.IsNumberNote()) << "an eraser writes no number, " << c.note;
  }
  const ViriSheetChangeManualAction none;
  EXPECT_EQ(none.ActionType, EViriSheetActionType::NoteChange);
  EXPECT_EQ(none.NoteToApply, EViriSheetNote::None);
}

// Asking for p1's list under p0 creates the empty entry, which is why p0 then has one column.
// Asking for all notes of p2 yields an empty map.
TEST(ViriSheetChanges, ReadingAMissingOwnerGivesAnEmptyListAndLeavesIt) {
  Vesko::View::ViriSheetChanges changes;
  EXPECT_TRUE(changes.GetPlayerNotesOnPlayer("p0", "p1").empty());
  ASSERT_EQ(changes.GetAllNotesOfPlayer("p0").size(), 1u);
  EXPECT_TRUE(changes.GetAllNotesOfPlayer("p0").at("p1").empty());

  // Each entry is one change action: the sheet's owner, the changes made, then the card index.
  changes.AddNotes("p0", "p1", {{"p0", {{"p1", EViriSheetNote::Cross, true}}, 4}});
  changes.AddNotes("p0", "p1", {{"p0", {{"p1", EViriSheetNote::Tick, true}}, 5}});
  // The second AddNotes for the same pair appends to the list instead of replacing it, so the
  // cards stay in the order 4, 5.
  const auto& list = changes.GetPlayerNotesOnPlayer("p0", "p1");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].CardIndex, 4);
  EXPECT_EQ(list[1].CardIndex, 5);
  EXPECT_TRUE(changes.GetAllNotesOfPlayer("p2").empty());
}

// Cell highlights default to a shorter duration than rows and columns, 0.25 against 0.65.
TEST(HighlightPayloads, Defaults) {
  const Vesko::View::HighlightCellArgs cell;
  EXPECT_TRUE(cell.Contour);
  EXPECT_FLOAT_EQ(cell.Duration, 0.25f);
  EXPECT_FLOAT_EQ(Vesko::View::HighlightRowsArgs().Duration, 0.65f);
  EXPECT_FLOAT_EQ(Vesko::View::HighlightColumnsArgs().Duration, 0.65f);
}

}  // namespace
