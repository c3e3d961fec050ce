// One single-player match played to its end by a scripted human who only
// raises the inputs the views would raise; the computer seats and the
// master client's duties are played by the match driver.

#include <gtest/gtest.h>

#include <random>

#include "HumanSeatFixture.h"
#include "game/actions/ActionSuggest.h"
#include "game/board/GameBoard.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/ActionHistory.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/players/EPlayerState.h"
#include "game/players/SeatControllers.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace {

using namespace Vesko;
using HumanSeatTesting::HumanSeatMatch;
using Players::EPlayerState;
using ReplayTesting::kHostId;

class ScriptedHuman {
public:
  ScriptedHuman(HumanSeatMatch& match, unsigned seed) : m_Match(match), m_Rng(seed) {}

  // Raises the input for the state the host's seat is in; false when the
  // seat waits for nobody's input.
  bool Act() {
    auto& in = m_Match.Input();
    const auto& host = m_Match.Host();
    switch (static_cast<EPlayerState>(m_Match.HostState())) {
      case EPlayerState::RollDice:
        // Now and then the dice land unreadably first.
        if (_Pick(4) == 0) in.InvalidDiceRollDispatcher.Dispatch();
        in.ValidDiceRollDispatcher.Dispatch({_Pick(6), _Pick(6)});
        return true;
      case EPlayerState::Move: {
        const auto board = _Board();
        std::vector<std::string> rooms;
        std::vector<Utils::Coord> squares;
        for (const auto& square : host.GetReachableSpaces().Keys()) {
          if (const auto* room = board->GetBoardLocation(square)) {
            if (m_Match.Data().IsValidLocation(room->Name, kHostId, m_Match.Context())) rooms.push_back(room->Name);
          } else if (m_Match.Data().IsValidPosition(square, kHostId, m_Match.Context())) {
            squares.push_back(square);
          }
        }
        if (!rooms.empty()) {
          m_Match.view.board.OnRoomSelected(rooms[static_cast<std::size_t>(_Pick(static_cast<int>(rooms.size())))]);
        } else if (!squares.empty()) {
          in.BoardCoordPickedDispatcher.Dispatch(squares[static_cast<std::size_t>(_Pick(static_cast<int>(squares.size())))]);
        }
        return true;
      }
      case EPlayerState::PickSuggestion: {
        const auto& deck = *m_Match.Data().CardDeck();
        const auto* room = _Board()->GetBoardLocation(host.BoardPosition());
        Data::GameCardSet suggestion(deck.GetGameCardIdForCardId(room->CardId));
        suggestion = suggestion.Add(_Any(DataStore::ECardCategory::Suspect)).Add(_Any(DataStore::ECardCategory::Weapon));
        in.SuggestionPickedDispatcher.Dispatch(suggestion);
        ++suggestions;
        return true;
      }
      case EPlayerState::PickSuggestionReply: {
        const auto found = m_Match.Data().GameHistory().FindAction(*Logic::ActionTypeFilter::Of<Action::ActionSuggest>());
        const auto* suggest = dynamic_cast<const Action::ActionSuggest*>(found.get());
        if (!suggest) return false;
        in.SuggestionCardToRevealPickedDispatcher.Dispatch(host.CardHand().Intersection(suggest->Suggestion()).Unpack().front());
        ++replies;
        return true;
      }
      case EPlayerState::ConfirmReady:
      case EPlayerState::PickFollowUpQuestion: in.ConfirmReadySelectedDispatcher.Dispatch(); return true;
      case EPlayerState::PickTurnEndOption:
        if (host.Turn() >= accuseAfterTurns) {
          in.AccusationOptionSelectedDispatcher.Dispatch();
        } else {
          in.EndTurnOptionSelectedDispatcher.Dispatch();
        }
        return true;
      case EPlayerState::PickAccusation: in.AccusationPickedDispatcher.Dispatch(m_Match.Data().Solution()); return true;
      default: return false;
    }
  }

  int accuseAfterTurns = 4;
  int suggestions = 0;
  int replies = 0;

private:
  std::shared_ptr<GameBoard> _Board() const {
    return ReplayTesting::Content()->GetGameBoardById(*m_Match.Data().BoardId());
  }
  Data::GameCardId _Any(DataStore::ECardCategory category) {
    const auto cards = m_Match.Data().CardDeck()->GetCategory(category)->CardSet.Unpack();
    return cards[static_cast<std::size_t>(_Pick(static_cast<int>(cards.size())))];
  }
  int _Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Rng); }

  HumanSeatMatch& m_Match;
  std::mt19937 m_Rng;
};

TEST(HumanSinglePlayerMatchTest, AHumanSeatPlaysAMatchToItsEndThroughTheInputs) {
  for (unsigned seed : {3u, 11u, 29u}) {
    SCOPED_TRACE(seed);
    HumanSeatMatch match(Data::EGameMode::Classic, Data::EGameType::SinglePlayer, 3, seed);
    ASSERT_TRUE(match.harness.Run(match.driver.Next()));  // the start
    Logic::HumanPlayerLogic host(Logic::EPlayerLogicType::None);
    host.Init(&match.Data(), kHostId);
    ScriptedHuman human(match, seed);
    int humanActions = 0;
    for (int step = 0; step < 3000 && !match.Data().Ended(); ++step) {
      // One logic pass of the host's controller, as the game logic runs it.
      const bool changed = host.CheckStateChange(match.Context());
      host.EnterNewState(match.Context(), changed);
      if (host.GetState() && human.Act()) {
        const std::size_t before = match.logic.registered.size();
        host.UpdateCurrentState(match.Context());
        humanActions += static_cast<int>(match.logic.registered.size() - before);
        match.feedback.OnUpdate();
        continue;
      }
      auto action = match.driver.Next();
      ASSERT_TRUE(action) << "stuck with the host in state " << match.HostState();
      ASSERT_TRUE(match.harness.Run(action));
    }
    EXPECT_TRUE(match.Data().Ended());
    EXPECT_EQ(match.logic.failures, 0);
    EXPECT_GT(humanActions, 6);
    EXPECT_GT(human.suggestions + human.replies, 0);
    // Every human choice was sent for the other devices.
    for (bool replicate : match.logic.replicated) EXPECT_TRUE(replicate);
  }
}

}  // namespace
