#pragma once
// Writes and erases single marks of a viri sheet under the content's note
// rules: a mark clears the marks its rule excludes, and a card carries a
// tick in one column at most. Both the assistant and the player's own
// sheet go through here, so the two kinds of sheet obey the same rules.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/state/EViriSheetNote.h"
#include "game/state/ViriSheetNotes.h"

namespace Vesko::DataStore {
class VeskoDataStore;
class ViriSheetNote;
}  // namespace Vesko::DataStore

namespace Vesko::Data {

class ViriSheetNotesManager {
public:
  static constexpr const char* kLogChannel = "ViriSheetNotesManager";

  struct NoteChange {
    // The column's player id, or "Envelope".
    std::string TargetPlayer;
    // A note value or a set of note bits.
    EViriSheetNote Note = EViriSheetNote::None;
    // True for a mark written, false for marks removed.
    bool Added = false;

    bool operator==(const NoteChange&) const = default;
  };

  struct NoteChangeAction {
    std::string ViriSheetOwner;
    // In the order they happened.
    std::vector<NoteChange> ChangesMade;
    // The row.
    int CardIndex = -1;
  };

  // Writes one mark in the cell (column targetPlayer, row cardIndex).
  // "Envelope" selects the envelope column. An unknown column or a row
  // outside the sheet changes nothing (logged) and reports no change.
  static NoteChangeAction WriteNote(const DataStore::VeskoDataStore& dataStore, ViriSheetNotes& notes,
                                    const std::string& targetPlayer, int cardIndex, EViriSheetNote newNote);
  // Clears the bits of toRemove in the cell and reports them removed.
  static NoteChangeAction RemoveNote(ViriSheetNotes& notes, const std::string& targetPlayer, int cardIndex,
                                     EViriSheetNote toRemove);
  // The same for seat columns only: "Envelope" names no seat.
  static NoteChangeAction RemovePlayerNote(ViriSheetNotes& notes, const std::string& playerId, int cardIndex,
                                           EViriSheetNote toRemove);

  // The rule a value is written under: its own up to 128, Numbers above.
  static std::shared_ptr<DataStore::ViriSheetNote> GetConfiguration(const DataStore::VeskoDataStore& dataStore,
                                                                   EViriSheetNote note);
  // The cell bits a rule clears. An excluded Numbers stands for every
  // number note, not for its enumerator value.
  static std::uint32_t ExclusionBits(const DataStore::ViriSheetNote& configuration);
  // Whether the cell holds a note the rule excludes.
  static bool CheckForExclusiveNotes(const DataStore::ViriSheetNote& configuration, Utils::BitSet32 cell);
  // Whether the cell holds a note that the note's rule excludes, or the note
  // itself. A note without a rule excludes nothing.
  static bool CheckForCollisions(const DataStore::VeskoDataStore& dataStore, Utils::BitSet32 cell,
                                 EViriSheetNote note);

  static bool IsNumberNote(EViriSheetNote note) { return ToBits(note) > 128u; }
  // The cell bit of number n (1 .. 24); 0 outside that range.
  static std::uint32_t NumberNoteBit(int number) {
    if (number < 1 || number > ViriSheetNotes::kMaxNumberNote) return 0;
    return 1u << (number + ViriSheetNotes::kNumberNoteShift);
  }

private:
  static NoteChangeAction _Remove(ViriSheetNotes& notes, ViriSheetNotes::HandInfo* hand, const std::string& target,
                                  int cardIndex, EViriSheetNote toRemove);
};

}  // namespace Vesko::Data
