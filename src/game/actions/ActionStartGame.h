#pragma once
// Deals the match and fixes the order of play, the start squares and the
// computer strategies. The originating device draws the play order, the
// start squares, the dealer seed and the game id and records them; every
// device then rebuilds the deck, the envelope, the hands, the notes, the
// knowledge sheets and the strategies from that seed alone.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/content/AIEnums.h"
#include "game/actions/BaseAction.h"
#include "game/state/GameCardSet.h"
#include "game/utils/Coord.h"

namespace Vesko::Data {
class GameCardDeck;
}
namespace Vesko::Utils {
class SeededRandom;
}
namespace Vesko::View {
class ViriSheetChanges;
}

namespace Vesko::Action {

class ActionStartGame : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionStartGame, Vesko")

  static constexpr const char* kLogChannel = "ActionStartGame";
  static constexpr int kSuspectSlots = 6;

  ActionStartGame();
  ~ActionStartGame() override;

  const std::vector<std::int32_t>& PlayOrder() const { return m_PlayOrder; }
  const std::vector<Utils::Coord>& PlayerStartPositions() const { return m_PlayerStartPositions; }
  std::int32_t CardDealerSeed() const { return m_CardDealerSeed; }
  const std::string& GameId() const { return m_GameId; }
  Data::GameCardSet RemainingHand() const { return m_RemainingHand; }
  const ::Vesko::View::ViriSheetChanges& Changes() const { return *m_ChangesDone; }

  // "Game started. Order of play " then each seat index and a blank.
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // On the board before anything was dealt; a recorded start orders the
  // seats and puts each on a start square of the board.
  std::string CheckSelf(const CheckScope& scope) const override;
  void RegisterAnalyticsEvent(Logic::GameContext& gameContext) override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override;

  // The deal's steps, shared with the tools that deal a match of their own.
  // Each draws from g only, in this order: the envelope, then the hands.
  // The envelope: one card of each of the deck's categories, in category order.
  static Data::GameCardSet _DetermineGameSolution(const Data::GameCardDeck& deck, Utils::SeededRandom& g);
  // The cards outside the solution, shuffled and dealt round the seats from
  // seat 0, one hand per seat. Every card is dealt, so nonDistributedCards
  // comes back empty; no seats deal nothing.
  static std::vector<Data::GameCardSet> _DeterminePlayerCardHands(const Data::GameCardDeck& deck,
                                                                  Data::GameCardSet solution, int numPlayers,
                                                                  Utils::SeededRandom& g,
                                                                  Data::GameCardSet& nonDistributedCards);
  // Each hand's card count, in seat order.
  static std::vector<int> _FetchNumberOfCardsPerPlayer(const std::vector<Data::GameCardSet>& hands);

private:
  void _Decide(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore);

  std::vector<std::int32_t> m_PlayOrder;
  std::vector<Utils::Coord> m_PlayerStartPositions;
  // Always empty: the strategies come from the seed on every device.
  std::vector<DataStore::EAIStrategy> m_PlayerAIStrategies;
  std::int32_t m_CardDealerSeed = 0;
  Data::GameCardSet m_RemainingHand;
  std::string m_GameId;
  std::shared_ptr<::Vesko::View::ViriSheetChanges> m_ChangesDone;
};

}  // namespace Vesko::Action
