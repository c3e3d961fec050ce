#pragma once
// The score register of one match: one entry per seat, made by whichever
// scoring call reaches the seat first. ScoreController forwards to the
// instance of the match being played; a simulation or a test holds its own
// so that two matches in one process never share entries.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/state/PlayerScoreEntry.h"
#include "game/utils/BitSet32.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Data {

class GameCardSet;
class GameData;

class ScoreControllerInstance {
public:
  static constexpr const char* kLogChannel = "ScoreController";

  // Clears the entries and the winner (match created / ended).
  void Init();
  void Cleanup();

  // Scores an accusing seat: the accused cards stand for its envelope marks.
  void CalculateScoreOnAccusation(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                  const std::string& playerId, const GameCardSet& accusation, bool won);
  // Scores one seat from its envelope marks (one cell per deck card); a seat
  // that already has an entry keeps it.
  void CalculateIndividualScore(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                const std::string& playerId, bool won,
                                std::span<const Utils::BitSet32> envelopeNotes);

  // Null when the seat has no entry.
  std::shared_ptr<const PlayerScoreEntry> GetPlayerScoreEntry(const std::string& playerId) const;
  const std::vector<std::shared_ptr<const PlayerScoreEntry>>& ScoreEntries() const { return m_ScoreEntries; }
  // The seat scored as the winner; none until then.
  const std::optional<std::string>& WinnerId() const { return m_WinnerId; }

private:
  std::vector<std::shared_ptr<const PlayerScoreEntry>> m_ScoreEntries;
  std::optional<std::string> m_WinnerId;
};

}  // namespace Vesko::Data
