#pragma once
// The analysis tool's match: computer seats that only suggest and answer,
// one suggestion per Next, so that every seat's knowledge sheet can be read
// between steps. No board, movement, dice, accusation, presentation or
// network; the match never ends.
//
// A scene component: whoever builds the scene (the tool, a test) sets the
// plain settings fields, then Setup runs when the component starts (or is
// called directly). The panel that shows the match, when there is one, is
// reached only through IVeskoAnalysisView; with none the game runs headless.
//
// A run is a function of the content and the settings: the dealer seed
// fixes the envelope and the hands, the random seed every decision.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ai/analysis/SuggestionLogEntry.h"
#include "game/state/EGameMode.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameCardSet.h"

namespace Vesko::Data {
class GameData;
class PlayerData;
}  // namespace Vesko::Data
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Logic {
class AIPlayerLogic;
}
namespace Vesko::Utils {
class SeededRandom;
}

namespace Vesko::View::Analysis {

class IVeskoAnalysisView;

class VeskoAnalysisGame : public Engine::Component {
public:
  static constexpr const char* kLogChannel = "VeskoAnalysisGame";
  static constexpr const char* kSuggestionMessage = "{0} made suggestion: {1}";
  static constexpr const char* kRespondNegativeMessage = "  {0}: no";
  static constexpr const char* kRespondPositiveCardMessage = "  {0}: yes ({1})";
  static constexpr const char* kRespondPositiveMessage = "  {0}: yes";

  VeskoAnalysisGame();
  ~VeskoAnalysisGame() override;

  // [SECTION] Settings (set before Setup)
  // The panel; null runs the game headless. Not owned.
  IVeskoAnalysisView* m_AnalysisView = nullptr;
  // How answers are handled: Classic stops at the first answer, Variant
  // asks everyone and shows no card, ViriCards asks everyone and shows one.
  Data::EGameMode m_GameMode = Data::EGameMode::Classic;
  int m_NumPlayers = 6;
  // Play-order index of the first suggester.
  int m_FirstPlayer = 0;
  // Seeds the decisions (which suggestion, which card is shown).
  int m_RandomSeed = 0;
  // Seeds the envelope and the deal.
  int m_CardDealerSeed = 0;
  // The content; Setup loads the built content (with the computer
  // strategies registered) when none was given.
  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;

  // [SECTION] Steps
  // Deals a fresh match and hands it to the panel. False (logged, nothing
  // dealt, Next does nothing) when the content or the settings cannot give
  // a match: the content does not load, a seat count outside what the
  // theme's suspects allow, a first player outside the play order.
  bool Setup();
  // One suggestion by the seat at the current play-order index, its
  // answers, and the turn passes on. Nothing before a successful Setup.
  void Next();

  // [SECTION] Read access (the panel and the tool)
  bool IsSetUp() const { return m_Game != nullptr; }
  // Why the last Setup failed; empty after a successful one.
  const std::string& SetupError() const { return m_SetupError; }
  const std::shared_ptr<const DataStore::VeskoDataStore>& DataStore() const { return m_DataStore; }
  // Null before Setup. Each seat's knowledge sheet is its AIViriSheet(),
  // its strategy its AIStrat().
  const std::shared_ptr<Data::GameData>& Game() const { return m_Game; }
  // One per seat, in seat order.
  const std::vector<std::unique_ptr<Logic::AIPlayerLogic>>& PlayerLogic() const { return m_PlayerLogic; }
  const std::vector<Data::GameCardSet>& SuggestionHistory() const { return m_SuggestionHistory; }
  const std::vector<SuggestionLogEntry>& SuggestionLogEntries() const { return m_SuggestionLogEntry; }

  // The index of the first category whose cards share one with cardId; -1
  // when none does.
  static int _GetCardCategoryIndex(const std::vector<Data::GameCardDeck::Category>& categories,
                                   Data::GameCardSet cardId);

protected:
  void Start() override;

private:
  // Tests drive single steps through VeskoAnalysisGameTestSeam
  // (tests/game/ai/analysis/VeskoAnalysisGameTestSeam.h).
  friend struct VeskoAnalysisGameTestSeam;

  // One step: the suggestion and its answers. The mode is m_GameMode's;
  // the argument is there for callers that name one and is not read.
  void _MakeSuggestion(Data::EGameMode gameMode, Data::GameData& game, int currentPlayerOrderIndex,
                       Data::GameCardSet suggestion);
  // The seat's strategy's suggestion picker, any room. The deck and the
  // seat controller are not read.
  Data::GameCardSet _GetSuggestionForPlayer(const Data::GameCardDeck& suggestionCardDeck,
                                            const Data::PlayerData& gamePlayer,
                                            const Logic::AIPlayerLogic& playerLogic);
  // The card the responder's strategy's response picker shows to
  // playerAskId out of crosscheck (its cards within the suggestion).
  Data::GameCardSet _GetResponseForPlayer(const std::string& playerAskId, const Data::PlayerData& playerResponded,
                                          Data::GameCardSet crosscheck);
  void _SuggestionLogger(SuggestionLogEntry entry);
  void _Log(SuggestionLogEntry::EType type, const std::string& suggesterId, const char* message,
            std::vector<std::string> arguments);
  // The names of the cards joined by ", ".
  std::string _CardText(Data::GameCardSet cards) const;

  std::shared_ptr<Data::GameData> m_Game;
  std::vector<std::unique_ptr<Logic::AIPlayerLogic>> m_PlayerLogic;
  std::vector<Data::GameCardSet> m_SuggestionHistory;
  std::unique_ptr<Utils::SeededRandom> m_RNG;
  std::vector<SuggestionLogEntry> m_SuggestionLogEntry;
  std::string m_SetupError;
};

}  // namespace Vesko::View::Analysis
