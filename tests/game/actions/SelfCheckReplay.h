#pragma once
// A finished match run again from an empty state, every action checked
// right before its Do, the way a device meets it: each root is recorded in
// the history of the phase it belongs to (lobby, board, post-game), then
// its tree runs depth first, every node without consequences (what it holds
// is what its originating device decided), checked first against the state
// its predecessors left. Every parent and child is also held against the
// consequence table. The replayed match must end where the finished one
// did, so the walk is known to have seen each action in the state the
// match gave it.

#include <memory>
#include <string>
#include <vector>

#include "game/actions/ActionCheck.h"

namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace SelfCheckTesting {

struct ReplayReport {
  // "<history> root <n> <action>: <problem>", one line per refusal.
  std::vector<std::string> Refusals;
  // Parent and child pairs the consequence table does not allow.
  std::vector<std::string> Unlisted;
  int Checked = 0;
  std::shared_ptr<Vesko::Data::GameData> Replayed;
};

// run is what the checks are told: Replayed or Received see every field as
// recorded; Originated tells them the fields their Do derives are not made
// yet (the walk cannot unmake them, so it shows only that no check of an
// input trips).
ReplayReport ReplayWithChecks(const Vesko::Data::GameData& finished, const Vesko::DataStore::VeskoDataStore& store,
                              Vesko::Action::EActionRun run);

// Empty when the replayed match is the finished one, else what differs.
std::string SameMatch(const Vesko::Data::GameData& finished, const Vesko::Data::GameData& replayed);

}  // namespace SelfCheckTesting
