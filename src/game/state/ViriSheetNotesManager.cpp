/*
 * Edits single cells of a viri sheet in place and hands each edit back as a list of changes.
 * Nothing is kept between calls: the sheet and the data store come in as arguments. A write finds
 * the note's rule, turns it into a mask of cell bits, clears those bits, takes a tick away from
 * the other columns and sets the new bit last. The two removals differ in how they find the column
 * and then share one routine. The collision check reads the same rules but changes nothing.
 */
#include "game/state/ViriSheetNotesManager.h"

#include "core/logging/M.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriSheetNote.h"

namespace Vesko::Data {

using QztLogger::M;

std::shared_ptr<DataStore::ViriSheetNote> ViriSheetNotesManager::GetConfiguration(
    const DataStore::VeskoDataStore& dataStore, EViriSheetNote note) {
  // Number 1 is the cell bit 1 << 8 = 256, the lowest of the number notes, so all 24 numbers pass
  // the test for values above 128 and share one rule.
  return dataStore.GetViriSheetNoteConfiguration(IsNumberNote(note) ? EViriSheetNote::Numbers : note);
}

std::uint32_t ViriSheetNotesManager::ExclusionBits(const DataStore::ViriSheetNote& configuration) {
  std::uint32_t bits = 0;
  for (EViriSheetNote excluded : configuration.Excludes) {
    bits |= excluded == EViriSheetNote::Numbers ? ViriSheetNotes::kNumberNotesMask : ToBits(excluded);
  }
  return bits;
}

bool ViriSheetNotesManager::CheckForExclusiveNotes(const DataStore::ViriSheetNote& configuration,
                                                   Utils::BitSet32 cell) {
  return cell.HasBitSignalled(ExclusionBits(configuration));
}

bool ViriSheetNotesManager::CheckForCollisions(const DataStore::VeskoDataStore& dataStore, Utils::BitSet32 cell,
                                               EViriSheetNote note) {
  // A note that is already in the cell collides even when it has no rule.
  if (cell.HasBitSignalled(ToBits(note))) return true;
  const auto configuration = GetConfiguration(dataStore, note);
  return configuration && CheckForExclusiveNotes(*configuration, cell);
}

ViriSheetNotesManager::NoteChangeAction ViriSheetNotesManager::WriteNote(const DataStore::VeskoDataStore& dataStore,
                                                                         ViriSheetNotes& notes,
                                                                         const std::string& targetPlayer,
                                                                         int cardIndex, EViriSheetNote newNote) {
  NoteChangeAction result{notes.PlayerId(), {}, cardIndex};
  ViriSheetNotes::HandInfo* column = notes.GetColumn(targetPlayer);
  // HandInfo reads a missing cell as no note and drops writes to it, so without this test the
  // result would list changes that never reached the sheet.
  if (!column || !column->HasCell(cardIndex)) {
    M::LogError(kLogChannel, "WriteNote: no cell for column '" + targetPlayer + "' and card " +
                                 std::to_string(cardIndex) + " on the sheet of " + notes.PlayerId());
    return result;
  }

  std::uint32_t cell = column->GetCell(cardIndex).RawValue();
  // Clearing comes before setting. If the rule for numbers excludes Numbers, writing 3 (bit 1024)
  // into a cell that holds 5 (bit 4096) reports 4096 as removed and then adds 1024; in the other
  // order the mask would erase the new note too.
  if (const auto configuration = GetConfiguration(dataStore, newNote)) {
    // Masking with the cell limits the report to notes that were there; several can share this one
    // change.
    const std::uint32_t removed = cell & ExclusionBits(*configuration);
    if (removed != 0) {
      result.ChangesMade.push_back({targetPlayer, static_cast<EViriSheetNote>(removed), false});
      cell &= ~removed;
    }
  }

  if (newNote == EViriSheetNote::Tick) {
    // The envelope is one of these columns, so a tick moves between it and the seats as well. A
    // column too short to have this row reads as unticked and is passed over.
    for (ViriSheetNotes::HandInfo& other : notes.Hands()) {
      if (&other == column || !other.CellHas(cardIndex, EViriSheetNote::Tick)) continue;
      result.ChangesMade.push_back({other.PlayerId, EViriSheetNote::Tick, false});
      other.SetCell(cardIndex, other.GetCell(cardIndex).Subtract(ToBits(EViriSheetNote::Tick)));
    }
  }

  cell |= ToBits(newNote);
  column->SetCell(cardIndex, cell);
  result.ChangesMade.push_back({targetPlayer, newNote, true});
  return result;
}

ViriSheetNotesManager::NoteChangeAction ViriSheetNotesManager::RemoveNote(ViriSheetNotes& notes,
                                                                          const std::string& targetPlayer,
                                                                          int cardIndex, EViriSheetNote toRemove) {
  return _Remove(notes, notes.GetColumn(targetPlayer), targetPlayer, cardIndex, toRemove);
}

ViriSheetNotesManager::NoteChangeAction ViriSheetNotesManager::RemovePlayerNote(ViriSheetNotes& notes,
                                                                                const std::string& playerId,
                                                                                int cardIndex,
                                                                                EViriSheetNote toRemove) {
  return _Remove(notes, notes.GetPlayerHandInfo(playerId), playerId, cardIndex, toRemove);
}

ViriSheetNotesManager::NoteChangeAction ViriSheetNotesManager::_Remove(ViriSheetNotes& notes,
                                                                       ViriSheetNotes::HandInfo* hand,
                                                                       const std::string& target, int cardIndex,
                                                                       EViriSheetNote toRemove) {
  NoteChangeAction result{notes.PlayerId(), {}, cardIndex};
  if (!hand || !hand->HasCell(cardIndex)) {
    M::LogError(kLogChannel, "RemoveNote: no cell for column '" + target + "' and card " +
                                 std::to_string(cardIndex) + " on the sheet of " + notes.PlayerId());
    return result;
  }
  hand->SetCell(cardIndex, hand->GetCell(cardIndex).Subtract(ToBits(toRemove)));
  result.ChangesMade.push_back({target, toRemove, false});
  return result;
}

}  // namespace Vesko::Data
