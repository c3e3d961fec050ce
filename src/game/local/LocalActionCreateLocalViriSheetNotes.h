#pragma once
// Creates this device's manual notes for its seat: one empty column per
// seat (with that seat's hand size) and the envelope column, one cell per
// card of the match's deck.

#include "game/local/LocalAction.h"

namespace Vesko {

class LocalActionCreateLocalViriSheetNotes : public LocalAction {
public:
  void Do(const DataStore::VeskoDataStore* dataStore, LocalGameData& localGameData,
          const Data::GameData& readonlyGameData) override;
  void Undo(const DataStore::VeskoDataStore* /*dataStore*/, LocalGameData& /*localGameData*/) override {}
  std::string ToString() const override { return "LocalActionCreateLocalViriSheetNotes"; }
};

}  // namespace Vesko
