#pragma once
// How an action came to run, and what its self-check sees.

#include <optional>
#include <string>

namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Action {

class BaseAction;

enum class EActionRun {
  Originated,  // made on this device
  Received,    // sent by a peer
  Replayed,    // read back from a save
};

// The state an action is checked against: the match as the action's
// predecessors in its tree left it.
struct CheckScope {
  const Data::GameData& Game;
  const DataStore::VeskoDataStore& Content;
  // The action whose Do made this one; null for a root.
  const BaseAction* Parent = nullptr;
  EActionRun Run = EActionRun::Originated;
  // The user id of the peer that sent the tree; none unless received.
  std::optional<std::string> Sender;
};

}  // namespace Vesko::Action
