#pragma once
// What the analysis game needs of the panel that shows it. The panel sits
// above the rules (views/analysis) and implements this; the headless tool
// runs the game with no panel at all.

namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::View::Analysis {

class VeskoAnalysisGame;
struct SuggestionLogEntry;

class IVeskoAnalysisView {
public:
  virtual ~IVeskoAnalysisView() = default;
  virtual void Init(const DataStore::VeskoDataStore& dataStore, const Data::GameData& game) = 0;
  // The game's step button drives the given game from now on.
  virtual void SetAnalysisGame(VeskoAnalysisGame& analysisGame) = 0;
  virtual void Refresh(const Data::GameData* game) = 0;
  virtual void AddSuggestionLogEntry(const SuggestionLogEntry& entry) = 0;
};

}  // namespace Vesko::View::Analysis
