#pragma once
// The automatic note keeper of a seat's assisted sheet. Each operation
// states one fact the rules revealed (a hand holds cards, lacks cards,
// showed one of them, or was shown them), writes the marks a careful player
// would write and follows their consequences through a first-in, first-out
// work queue, as far as the owner's assistance level allows.
//
// Its ticks and crosses are always true: a tick only where the column's
// hand (or the envelope) holds the card, a cross only where it does not,
// and a number note never erases either. The operations run identically on
// every device, so the sheets never need to be sent.

#include <string>
#include <vector>

#include "game/state/EViriSheetNote.h"
#include "game/state/ViriSheetNotesManager.h"

namespace Vesko::DataStore {
class VeskoDataStore;
class ViriSheetAssistantMode;
}  // namespace Vesko::DataStore

namespace Vesko::Data {

class GameData;
class GameCardSet;
class ViriSheetNotes;

class ViriSheetAssistant {
public:
  static constexpr const char* kLogChannel = "ViriSheetAssistant";

  using NoteChangeAction = ViriSheetNotesManager::NoteChangeAction;
  using Changes = std::vector<NoteChangeAction>;

  // One work item: a note to add to, or to remove from, cells of a column.
  struct NewNoteToApply {
    // The column's player id, or "Envelope".
    std::string PlayerToProcess;
    EViriSheetNote Note = EViriSheetNote::None;
    // Deck indices, ascending.
    std::vector<int> CardsIndexes;
    bool AddingNote = true;
  };

  // The operations work on the owner's assisted sheet under the owner's
  // assistance level; an empty holder id means the envelope. Every change
  // made is returned, in order.

  // holderId holds the cards. initialSetup (the deal) lets crosses through
  // whatever the level.
  static Changes PerformTickNotes(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                  const std::string& viriSheetOwnerId, const std::string& holderId,
                                  const GameCardSet& cards, bool initialSetup);
  // holderId holds none of the cards.
  static Changes PerformLackNotes(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                  const std::string& viriSheetOwnerId, const std::string& holderId,
                                  const GameCardSet& cards);
  // holderId holds one of the cards (it showed one to someone else).
  static Changes PerformNumbersNotes(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                     const std::string& viriSheetOwnerId, const std::string& holderId,
                                     const GameCardSet& cards);
  // The owner showed these cards to holderId.
  static Changes PerformEyeNotes(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                 const std::string& viriSheetOwnerId, const std::string& holderId,
                                 const GameCardSet& cards);

  // The queue itself, over any sheet: starts with the item and runs until
  // the queue is empty. A null level allows nothing.
  static Changes ProcessNotes(const DataStore::VeskoDataStore& dataStore, ViriSheetNotes& notes,
                              const DataStore::ViriSheetAssistantMode* assistantMode, const NewNoteToApply& first,
                              bool initialSetup);

  // The deck indices of a card set, ascending.
  static std::vector<int> CardIndices(const GameCardSet& cards);
};

}  // namespace Vesko::Data
