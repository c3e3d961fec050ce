/*
 * Turns one revealed fact into marks on a sheet and works out what follows from it. The Perform
 * operations find the owner's sheet and assistance mode, build a first item and hand it to
 * ProcessNotes, which runs a fresh Queue. Each item is dispatched to a handler that checks the
 * mode, writes the marks that are missing and may queue further items. Every write or removal adds
 * to one list of changes, which is returned in the order the sheet was altered.
 */
#include "game/state/ViriSheetAssistant.h"

#include <deque>

#include "core/logging/M.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "game/state/GameCardSet.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"

namespace Vesko::Data {

using QztLogger::M;

namespace {

using Hand = ViriSheetNotes::HandInfo;
using Item = ViriSheetAssistant::NewNoteToApply;

// One run of the queue over one sheet.
class Queue {
public:
  Queue(const DataStore::VeskoDataStore& dataStore, ViriSheetNotes& notes,
        const DataStore::ViriSheetAssistantMode* mode, bool initialSetup)
      : m_DataStore(dataStore), m_Notes(notes), m_Mode(mode), m_InitialSetup(initialSetup) {}

  ViriSheetAssistant::Changes Run(const Item& first) {
    m_Pending.push_back(first);
    // The loop ends because chains are short. A seat tick queues an envelope cross, a seat cross
    // may queue an envelope tick, and envelope items queue at most a hesitant-mark removal, which
    // queues nothing.
    while (!m_Pending.empty()) {
      // The item is moved out before the pop because its handler may push to the same deque while
      // still using the item's card list.
      Item item = std::move(m_Pending.front());
      m_Pending.pop_front();
      _Dispatch(item);
    }
    return std::move(m_Changes);
  }

private:
  // With no mode every note is refused here. What still gets through are ticks in the owner's own
  // column, crosses during initial setup, and removals of hesitant marks.
  bool _Allows(EViriSheetNote note) const { return m_Mode && m_Mode->AllowsChange(note); }

  // Null when the owner has no seat column, so callers must allow for that.
  const Hand* _OwnColumn() const { return m_Notes.GetPlayerHandInfo(m_Notes.PlayerId()); }

  void _Dispatch(const Item& item) {
    Hand* column = m_Notes.GetColumn(item.PlayerToProcess);
    if (!column) {
      // A fact about a hand this sheet has no column for: marking it anywhere
      // else (such as the envelope) would be a false mark.
      M::LogError(ViriSheetAssistant::kLogChannel, "No column '" + item.PlayerToProcess + "' on the sheet of " +
                                                       m_Notes.PlayerId() + "; the note is not written");
      return;
    }
    if (item.AddingNote) {
      switch (item.Note) {
        case EViriSheetNote::Tick: _Tick(*column, item.CardsIndexes); break;
        case EViriSheetNote::Cross: _Cross(*column, item.CardsIndexes); break;
        case EViriSheetNote::Numbers: _Numbers(*column, item.CardsIndexes); break;
        case EViriSheetNote::Eye: _Eye(*column, item.CardsIndexes); break;
        default: break;
      }
    } else if (item.Note == EViriSheetNote::HesitantTick || item.Note == EViriSheetNote::HesitantCross) {
      _Remove(*column, item.Note, item.CardsIndexes);
    }
  }

  void _Write(const Hand& column, int index, EViriSheetNote note) {
    m_Changes.push_back(ViriSheetNotesManager::WriteNote(m_DataStore, m_Notes, column.PlayerId, index, note));
  }

  void _Tick(Hand& column, const std::vector<int>& indices) {
    // The owner's own cards are ticked whatever the mode. The test compares addresses, which works
    // because both pointers lead into the same sheet.
    if (!_Allows(EViriSheetNote::Tick) && &column != _OwnColumn()) return;
    bool anyNew = false;
    std::vector<int> hesitant;
    for (int index : indices) {
      if (!column.HasCell(index)) continue;
      // Read before writing: the tick's rule may clear the hesitant mark.
      if (column.CellHas(index, EViriSheetNote::HesitantTick)) hesitant.push_back(index);
      if (!column.CellHas(index, EViriSheetNote::Tick)) {
        _Write(column, index, EViriSheetNote::Tick);
        anyNew = true;
      }
    }
    // Ticks that were all known already have no consequences to queue.
    if (!anyNew) return;
    if (&column != m_Notes.GetEnvelopeInfo()) {
      // A card held by a seat cannot be in the envelope. The full list is passed on, since _Cross
      // skips cells already crossed: if cards 3 and 8 are given and the envelope has a cross on 3,
      // only 8 is written.
      m_Pending.push_back({ViriSheetNotes::EnvelopeId, EViriSheetNote::Cross, indices, true});
    }
    // If writing the tick already cleared the hesitant mark, _Remove finds nothing and records no
    // change.
    if (!hesitant.empty()) m_Pending.push_back({column.PlayerId, EViriSheetNote::HesitantTick, hesitant, false});
  }

  void _Cross(Hand& column, const std::vector<int>& indices) {
    // Queued consequences pass this check as well: under a mode that allows ticks but not crosses,
    // the envelope cross queued by a tick is dropped unless this is the initial setup.
    if (!_Allows(EViriSheetNote::Cross) && !m_InitialSetup) return;
    // The envelope is treated differently in two ways: the owner's own cards may be crossed there,
    // since holding them proves they are not in it, and its crosses do not start the search for a
    // solution card.
    const bool seatColumn = &column != m_Notes.GetEnvelopeInfo();
    const Hand* own = _OwnColumn();
    std::vector<int> added;
    bool anyHesitant = false;
    for (int index : indices) {
      if (!column.HasCell(index)) continue;
      // The owner's own cards are never crossed in a seat column.
      if (seatColumn && own && own->CellHas(index, EViriSheetNote::Tick)) continue;
      if (column.CellHas(index, EViriSheetNote::HesitantCross)) anyHesitant = true;
      if (!column.CellHas(index, EViriSheetNote::Cross)) {
        _Write(column, index, EViriSheetNote::Cross);
        added.push_back(index);
      }
    }
    // Only a cross written just now can complete a card's row, so checking the added cards is
    // enough. With three seats and card 5 crossed in two of them, crossing it in the third queues
    // an envelope tick for 5.
    if (seatColumn && !added.empty()) {
      std::vector<int> solution = _CrossedInEverySeat(added);
      if (!solution.empty()) {
        m_Pending.push_back({ViriSheetNotes::EnvelopeId, EViriSheetNote::Tick, std::move(solution), true});
      }
    }
    // One flag covers the whole list, because _Remove passes over the cells that lack the mark.
    if (anyHesitant) m_Pending.push_back({column.PlayerId, EViriSheetNote::HesitantCross, indices, false});
  }

  // A card that no seat can hold is in the envelope.
  std::vector<int> _CrossedInEverySeat(const std::vector<int>& indices) const {
    std::vector<int> result;
    const auto seats = m_Notes.GetPlayerHandInfos();
    // Without seats the test below would hold for every card and send them all to the envelope.
    if (seats.empty()) return result;
    for (int index : indices) {
      bool everySeat = true;
      for (const Hand* seat : seats) {
        if (!seat->CellHas(index, EViriSheetNote::Cross)) {
          everySeat = false;
          break;
        }
      }
      if (everySeat) result.push_back(index);
    }
    return result;
  }

  // Marks the cards of one showing with a shared number, the lowest the column has not used yet,
  // so that the candidates of different showings can be told apart.
  void _Numbers(Hand& column, const std::vector<int>& indices) {
    if (!_Allows(EViriSheetNote::Numbers)) return;
    // A column already ticked on one of the cards explains the showing: the
    // refutation tells nothing new. Crossed cards cannot be the one shown.
    // Writing numbers over either would erase a true mark (the number rule
    // excludes ticks and crosses).
    std::vector<int> targets;
    // Nothing is written in this loop, because a tick found on the last card must still cancel the
    // whole note.
    for (int index : indices) {
      if (!column.HasCell(index)) continue;
      if (column.CellHas(index, EViriSheetNote::Tick)) return;
      if (!column.CellHas(index, EViriSheetNote::Cross)) targets.push_back(index);
    }
    if (targets.empty()) return;

    // After the shift, bit n of used means that number n appears somewhere in the column. With 1
    // and 3 taken, used is 2 + 8 = 10, and the search stops at 2, whose bit (4) is clear.
    std::uint32_t used = 0;
    for (Utils::BitSet32 cell : column.Notes()) used |= cell.RawValue() >> ViriSheetNotes::kNumberNoteShift;
    int number = 1;
    while (number <= ViriSheetNotes::kMaxNumberNote && (used & (1u << number)) != 0) ++number;
    if (number > ViriSheetNotes::kMaxNumberNote) {
      M::LogWarning(ViriSheetAssistant::kLogChannel, "Column " + column.PlayerId + " on the sheet of " +
                                                         m_Notes.PlayerId() +
                                                         " has used every number note; the refutation is not numbered");
      return;
    }
    const auto note = static_cast<EViriSheetNote>(ViriSheetNotesManager::NumberNoteBit(number));
    for (int index : targets) _Write(column, index, note);
  }

  // An eye proves nothing about who holds other cards, so no further item is queued; cells that
  // already have one give no change.
  void _Eye(Hand& column, const std::vector<int>& indices) {
    if (!_Allows(EViriSheetNote::Eye)) return;
    for (int index : indices) {
      if (column.HasCell(index) && !column.CellHas(index, EViriSheetNote::Eye)) _Write(column, index, EViriSheetNote::Eye);
    }
  }

  // Runs whatever the level: a hesitant mark that the facts overtook goes.
  void _Remove(Hand& column, EViriSheetNote note, const std::vector<int>& indices) {
    for (int index : indices) {
      if (!column.CellHas(index, note)) continue;
      m_Changes.push_back(ViriSheetNotesManager::RemoveNote(m_Notes, column.PlayerId, index, note));
    }
  }

  const DataStore::VeskoDataStore& m_DataStore;
  ViriSheetNotes& m_Notes;
  // Borrowed and possibly null; it must outlive the run.
  const DataStore::ViriSheetAssistantMode* m_Mode;
  bool m_InitialSetup;
  std::deque<Item> m_Pending;
  // Moved out at the end of Run, so a Queue serves a single run.
  ViriSheetAssistant::Changes m_Changes;
};


// The owner's assisted sheet and level, then the queue from one item.
ViriSheetAssistant::Changes Perform(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                    const std::string& ownerId, const std::string& holderId, const GameCardSet& cards,
                                    EViriSheetNote note, bool initialSetup) {
  const auto owner = gameData.GetPlayerById(ownerId);
  const std::shared_ptr<ViriSheetNotes> notes = owner ? owner->AssistedViriSheetNotes() : nullptr;
  if (!notes) {
    M::LogError(ViriSheetAssistant::kLogChannel, "No assisted sheet for '" + ownerId + "'; no notes written");
    return {};
  }
  const auto mode = dataStore.GetViriSheetAssistantMode(owner->AssistantModeId());
  // This does not return early: ticks in the owner's own column, and crosses during initial setup,
  // are still written without a mode.
  if (!mode) {
    // An unknown level is treated as the one that allows nothing.
    M::LogWarning(ViriSheetAssistant::kLogChannel,
                  "Unknown assistance mode '" + owner->AssistantModeId() + "' of " + ownerId);
  }
  const std::string column = holderId.empty() ? std::string(ViriSheetNotes::EnvelopeId) : holderId;
  // The local pointers notes and mode keep both objects in reach during this call, as the queue
  // holds only a reference and a raw pointer.
  return ViriSheetAssistant::ProcessNotes(dataStore, *notes, mode.get(),
                                          {column, note, ViriSheetAssistant::CardIndices(cards), true}, initialSetup);
}

}  // namespace

std::vector<int> ViriSheetAssistant::CardIndices(const GameCardSet& cards) {
  std::vector<int> indices;
  cards.UnpackIndicesInto(indices);
  return indices;
}

// The only operation that passes initialSetup on; the others send false, so their crosses depend
// on the mode.
ViriSheetAssistant::Changes ViriSheetAssistant::PerformTickNotes(const GameData& gameData,
                                                                 const DataStore::VeskoDataStore& dataStore,
                                                                 const std::string& viriSheetOwnerId,
                                                                 const std::string& holderId, const GameCardSet& cards,
                                                                 bool initialSetup) {
  return Perform(gameData, dataStore, viriSheetOwnerId, holderId, cards, EViriSheetNote::Tick, initialSetup);
}

// Besides the crosses, this can end in an envelope tick once a card is crossed for every seat.
ViriSheetAssistant::Changes ViriSheetAssistant::PerformLackNotes(const GameData& gameData,
                                                                 const DataStore::VeskoDataStore& dataStore,
                                                                 const std::string& viriSheetOwnerId,
                                                                 const std::string& holderId, const GameCardSet& cards) {
  return Perform(gameData, dataStore, viriSheetOwnerId, holderId, cards, EViriSheetNote::Cross, false);
}

// Numbers only selects the handler here; the number actually written is chosen in _Numbers from
// what the column has used.
ViriSheetAssistant::Changes ViriSheetAssistant::PerformNumbersNotes(const GameData& gameData,
                                                                    const DataStore::VeskoDataStore& dataStore,
                                                                    const std::string& viriSheetOwnerId,
                                                                    const std::string& holderId,
                                                                    const GameCardSet& cards) {
  return Perform(gameData, dataStore, viriSheetOwnerId, holderId, cards, EViriSheetNote::Numbers, false);
}

ViriSheetAssistant::Changes ViriSheetAssistant::PerformEyeNotes(const GameData& gameData,
                                                                const DataStore::VeskoDataStore& dataStore,
                                                                const std::string& viriSheetOwnerId,
                                                                const std::string& holderId, const GameCardSet& cards) {
  return Perform(gameData, dataStore, viriSheetOwnerId, holderId, cards, EViriSheetNote::Eye, false);
}

// Works on the given sheet without looking up an owner. Each call builds its own Queue, so no
// pending item or change carries over to the next.
ViriSheetAssistant::Changes ViriSheetAssistant::ProcessNotes(const DataStore::VeskoDataStore& dataStore,
                                                              ViriSheetNotes& notes,
                                                              const DataStore::ViriSheetAssistantMode* assistantMode,
                                                              const NewNoteToApply& first, bool initialSetup) {
  Queue queue(dataStore, notes, assistantMode, initialSetup);
  return queue.Run(first);
}

}  // namespace Vesko::Data
