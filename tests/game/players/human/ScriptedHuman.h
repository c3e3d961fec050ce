#pragma once
// A human at a seat who raises only the inputs the views would raise for
// the state the seat is in: ready in the lobby, dice that land (now and then
// unreadably first), a room or square picked on the board view, a
// suggestion of the room it stands in, a card of the suggestion shown,
// ready confirmed, and after some turns the accusation of the solution.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/actions/ActionSuggest.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/GameContext.h"
#include "game/players/EPlayerState.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace HumanSeatTesting {

class ScriptedHuman {
public:
  ScriptedHuman(Vesko::Logic::GameContext& context, std::string seatId, unsigned seed)
      : m_Context(context), m_SeatId(std::move(seatId)), m_Rng(seed) {}

  // Raises the input for the state the seat is in; false when the seat
  // waits for nobody's input.
  bool Act() {
    using Vesko::Players::EPlayerState;
    auto& in = m_Context.GetEventDispatcher()->InputDispachers;
    const Vesko::Data::GameData& game = *m_Context.GetGameData();
    const auto& seat = *game.GetPlayerById(m_SeatId);
    switch (static_cast<EPlayerState>(seat.LogicStateIndex())) {
      case EPlayerState::Lobby: in.LobbyLocalPlayerReadyChanged.Dispatch(true); return true;
      case EPlayerState::RollDice:
        if (_Pick(4) == 0) in.InvalidDiceRollDispatcher.Dispatch();
        in.ValidDiceRollDispatcher.Dispatch({_Pick(6), _Pick(6)});
        return true;
      case EPlayerState::Move: {
        const auto board = _Board();
        std::vector<std::string> rooms;
        std::vector<Vesko::Utils::Coord> squares;
        for (const auto& square : seat.GetReachableSpaces().Keys()) {
          if (const auto* room = board->GetBoardLocation(square)) {
            if (game.IsValidLocation(room->Name, m_SeatId, m_Context)) rooms.push_back(room->Name);
          } else if (game.IsValidPosition(square, m_SeatId, m_Context)) {
            squares.push_back(square);
          }
        }
        // A room touched on the board reaches the seat while its move state
        // is entered, subscribed to the board's room picks.
        if (!rooms.empty() && in.BoardRoomPickedDispatcher.SubscriberCount() == 0) return false;
        if (!rooms.empty()) {
          in.BoardRoomPickedDispatcher.Dispatch(rooms[static_cast<std::size_t>(_Pick(static_cast<int>(rooms.size())))]);
        } else if (!squares.empty()) {
          in.BoardCoordPickedDispatcher.Dispatch(squares[static_cast<std::size_t>(_Pick(static_cast<int>(squares.size())))]);
        }
        return true;
      }
      case EPlayerState::PickSuggestion: {
        const auto& deck = *game.CardDeck();
        const auto* room = _Board()->GetBoardLocation(seat.BoardPosition());
        Vesko::Data::GameCardSet suggestion(deck.GetGameCardIdForCardId(room->CardId));
        suggestion = suggestion.Add(_Any(Vesko::DataStore::ECardCategory::Suspect))
                         .Add(_Any(Vesko::DataStore::ECardCategory::Weapon));
        in.SuggestionPickedDispatcher.Dispatch(suggestion);
        ++suggestions;
        return true;
      }
      case EPlayerState::PickSuggestionReply: {
        const auto found =
            game.GameHistory().FindAction(*Vesko::Logic::ActionTypeFilter::Of<Vesko::Action::ActionSuggest>());
        const auto* suggest = dynamic_cast<const Vesko::Action::ActionSuggest*>(found.get());
        if (!suggest) return false;
        in.SuggestionCardToRevealPickedDispatcher.Dispatch(
            seat.CardHand().Intersection(suggest->Suggestion()).Unpack().front());
        ++replies;
        return true;
      }
      case EPlayerState::ConfirmReady:
      case EPlayerState::PickFollowUpQuestion: in.ConfirmReadySelectedDispatcher.Dispatch(); return true;
      case EPlayerState::PickTurnEndOption:
        if (seat.Turn() >= accuseAfterTurns) {
          in.AccusationOptionSelectedDispatcher.Dispatch();
        } else {
          in.EndTurnOptionSelectedDispatcher.Dispatch();
        }
        return true;
      case EPlayerState::PickAccusation: in.AccusationPickedDispatcher.Dispatch(game.Solution()); return true;
      default: return false;
    }
  }

  int accuseAfterTurns = 4;
  int suggestions = 0;
  int replies = 0;

private:
  std::shared_ptr<Vesko::GameBoard> _Board() const {
    return m_Context.GetDataStore()->GetGameBoardById(*m_Context.GetGameData()->BoardId());
  }
  Vesko::Data::GameCardId _Any(Vesko::DataStore::ECardCategory category) {
    const auto cards = m_Context.GetGameData()->CardDeck()->GetCategory(category)->CardSet.Unpack();
    return cards[static_cast<std::size_t>(_Pick(static_cast<int>(cards.size())))];
  }
  int _Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Rng); }

  Vesko::Logic::GameContext& m_Context;
  std::string m_SeatId;
  std::mt19937 m_Rng;
};

}  // namespace HumanSeatTesting
