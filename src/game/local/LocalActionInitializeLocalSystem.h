#pragma once
// The first local action of a match on this device: it names the seat
// whose notes this device keeps and, as its consequence, asks for the idle
// state. Registered by whoever starts or loads the match, for the seat
// presented as this device's human. It cannot be reverted.

#include <string>

#include "game/local/LocalAction.h"

namespace Vesko {

class LocalActionInitializeLocalSystem : public LocalAction {
public:
  explicit LocalActionInitializeLocalSystem(std::string localPlayerId) : m_LocalPlayerId(std::move(localPlayerId)) {}

  void Do(const DataStore::VeskoDataStore* dataStore, LocalGameData& localGameData,
          const Data::GameData& readonlyGameData) override;
  // Throws std::logic_error: the device's seat is never handed back.
  void Undo(const DataStore::VeskoDataStore* dataStore, LocalGameData& localGameData) override;
  std::string ToString() const override;

  const std::string& LocalPlayerId() const { return m_LocalPlayerId; }

private:
  std::string m_LocalPlayerId;
};

}  // namespace Vesko
