/*
 * Clears one cell of the local notes by removing each note found in it and recording every removal
 * in m_ChangesDone. Do reads the cell once, then goes through the named note kinds and after them
 * the number notes. CreateFeedback hands the action itself to the erase event.
 */
#include "game/local/LocalActionEraseNotesInViriSheet.h"

#include <array>

#include "core/logging/M.h"
#include "game/events/LocalActionFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/state/LocalGameData.h"

namespace Vesko {

namespace {
constexpr const char* kChannel = "LocalActionEraseNotesInViriSheet";
constexpr int kErasedNumbers = 7;

using Data::EViriSheetNote;
// Every value of the note kinds, in ascending numeric order.
constexpr std::array kNoteValuesAscending{EViriSheetNote::None,          EViriSheetNote::Tick,
                                          EViriSheetNote::Cross,         EViriSheetNote::QuestionMark,
                                          EViriSheetNote::Numbers,       EViriSheetNote::ExclamationMark,
                                          EViriSheetNote::PrimaryNotesMask, EViriSheetNote::Eye,
                                          EViriSheetNote::HesitantTick,  EViriSheetNote::HesitantCross,
                                          EViriSheetNote::HesitantMask};
}  // namespace

void LocalActionEraseNotesInViriSheet::Do(const DataStore::VeskoDataStore* /*dataStore*/,
                                          LocalGameData& localGameData, const Data::GameData& /*readonlyGameData*/) {
  // Running the action again starts a new record instead of adding to the last one.
  m_ChangesDone.clear();
  Data::ViriSheetNotes* notes = localGameData.LocalViriSheetNotes().get();
  const Data::ViriSheetNotes::HandInfo* hand =
      notes ? notes->GetPlayerHandInfo(m_ToErase.PlayerToEraseNotesAbout) : nullptr;
  // Covers missing notes, an unknown player and a card without a cell; m_ChangesDone then stays
  // empty.
  if (!hand || !hand->HasCell(m_ToErase.CardIndex)) {
    QztLogger::M::LogError(kChannel, "No seat cell to erase: " + ToString());
    return;
  }
  // A copy taken before any removal, so the tests below see the original notes even as the cell
  // changes.
  const std::uint32_t cell = hand->GetCell(m_ToErase.CardIndex).RawValue();
  if (cell == 0) return;
  const auto remove = [&](EViriSheetNote note) {
    m_ChangesDone.push_back(Data::ViriSheetNotesManager::RemovePlayerNote(*notes, m_ToErase.PlayerToEraseNotesAbout,
                                                                          m_ToErase.CardIndex, note));
  };
  for (const EViriSheetNote note : kNoteValuesAscending) {
    const std::uint32_t bits = Data::ToBits(note);
    // The zero test matters because (cell & 0) == 0 holds for every cell. A value made of several
    // bits, such as a mask, counts only when all its bits were set, and is then removed in
    // addition to its single notes.
    if (bits != 0 && (cell & bits) == bits) remove(note);
  }
  // Number notes have a bit each, from 1 to 7, and are tested separately from the named kinds; the
  // bit is cast to the note type so that the same removal serves both.
  for (int number = 1; number <= kErasedNumbers; ++number) {
    const std::uint32_t bit = Data::ViriSheetNotesManager::NumberNoteBit(number);
    if (cell & bit) remove(static_cast<EViriSheetNote>(bit));
  }
}

// The event is made even when Do changed nothing, since m_ChangesDone is not consulted here.
Feedback::FeedbackPtr LocalActionEraseNotesInViriSheet::CreateFeedback(
    Events::Feedback::LocalActionFeedbackEventDispatchers& dispatchers) {
  return Feedback::MakeFeedbackDispatchEvent(dispatchers.EraseNotesInViriSheetItemDispatcher, this);
}

std::string LocalActionEraseNotesInViriSheet::ToString() const {
  return "LocalActionEraseNotesInViriSheet: " + m_ToErase.PlayerToEraseNotesAbout + " card " +
         std::to_string(m_ToErase.CardIndex);
}

}  // namespace Vesko
