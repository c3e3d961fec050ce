#pragma once
// The match's score register as one process-wide facade: the match start
// calls Init, the accusation and sheet-comparison actions score seats, the
// score views read the entries. Every call goes to the current instance:
// the process's own unless a match binds its instance with Scope, so that a
// simulated match (or a second match in a test) scores apart from the one
// on screen.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/state/ScoreControllerInstance.h"

namespace Vesko::Data {

class ScoreController {
public:
  // Binds an instance as the current one for the scope's lifetime; the
  // previous binding comes back when it ends. Scopes nest.
  class Scope {
  public:
    explicit Scope(std::shared_ptr<ScoreControllerInstance> instance);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

  private:
    std::shared_ptr<ScoreControllerInstance> m_Previous;
  };

  static ScoreControllerInstance& Current();

  static void Init() { Current().Init(); }
  static void Cleanup() { Current().Cleanup(); }
  static void CalculateScoreOnAccusation(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                         const std::string& playerId, const GameCardSet& accusation, bool won) {
    Current().CalculateScoreOnAccusation(gameData, dataStore, playerId, accusation, won);
  }
  static void CalculateIndividualScore(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                       const std::string& playerId, bool won,
                                       std::span<const Utils::BitSet32> envelopeNotes) {
    Current().CalculateIndividualScore(gameData, dataStore, playerId, won, envelopeNotes);
  }
  static std::shared_ptr<const PlayerScoreEntry> GetPlayerScoreEntry(const std::string& playerId) {
    return Current().GetPlayerScoreEntry(playerId);
  }
  static const std::vector<std::shared_ptr<const PlayerScoreEntry>>& ScoreEntries() {
    return Current().ScoreEntries();
  }
  static const std::optional<std::string>& WinnerId() { return Current().WinnerId(); }

private:
  static std::shared_ptr<ScoreControllerInstance>& _Bound();
};

}  // namespace Vesko::Data
