#pragma once
// Asks the notes system for another state: sets the record's state index
// and marks it for the switch on the next idle tick.

#include "game/local/ELocalState.h"
#include "game/local/LocalAction.h"

namespace Vesko {

class LocalActionSetPlayerState : public LocalAction {
public:
  explicit LocalActionSetPlayerState(ELocalState localState) : m_NewState(localState) {}

  void Do(const DataStore::VeskoDataStore* dataStore, LocalGameData& localGameData,
          const Data::GameData& readonlyGameData) override;
  void Undo(const DataStore::VeskoDataStore* /*dataStore*/, LocalGameData& /*localGameData*/) override {}
  std::string ToString() const override;

  ELocalState NewState() const { return m_NewState; }

private:
  ELocalState m_NewState;
};

}  // namespace Vesko
