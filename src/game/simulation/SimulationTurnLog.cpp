/*
 * Turns the actions of a match into readable lines and hands them to m_Sink. Describe chooses the
 * wording by the action's actual type and goes through _Line, which puts the turn and the player
 * in front. Started and Summary frame the match and write to the sink directly. The game state is
 * only read.
 */
#include "game/simulation/SimulationTurnLog.h"

#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Simulation {

using namespace Vesko::Action;

// An empty set gives an empty text. Without a deck the card numbers stand in for the ids.
std::string SimulationTurnLog::CardNames(const Data::GameData& g, Data::GameCardSet cards) {
  std::string out;
  for (const auto card : cards.Unpack()) {
    if (!out.empty()) out += ", ";
    out += g.CardDeck() ? g.CardDeck()->GetCardIdByGameCardId(card) : std::to_string(card);
  }
  return out;
}

void SimulationTurnLog::_Line(const Data::GameData& g, const std::string& playerId, const std::string& what) {
  // Numbered by the turn seat's turns, so a reply sits in the turn it answers.
  const auto turnSeat = g.GetCurrentPlayer();
  const std::string turn = turnSeat ? "turn " + std::to_string(turnSeat->Turn()) : "turn -";
  m_Sink(turn + ", " + playerId + ": " + what);
}

void SimulationTurnLog::Started(const Data::GameData& g) {
  std::string seats;
  for (const auto& seat : g.Players())
    if (seat) seats += (seats.empty() ? "" : ", ") + seat->PlayerId() + " as " + seat->SuspectId().value_or("?");
  m_Sink("the game starts: " + std::to_string(g.Players().size()) + " seats (" + seats + "), envelope sealed");
}

// An action of a type not listed here leaves no line. A roll of 3 and 4 reads "rolls 3 + 4".
void SimulationTurnLog::Describe(const Data::GameData& g, const BaseAction& action) {
  if (const auto* roll = dynamic_cast<const ActionRollDice*>(&action)) {
    std::string dice;
    for (const auto n : roll->NumbersRolled()) dice += (dice.empty() ? "" : " + ") + std::to_string(n);
    _Line(g, roll->PlayerId(), "rolls " + dice);
  } else if (const auto* move = dynamic_cast<const ActionMove*>(&action)) {
    const std::string room = move->TargetRoomName();
    // A target without a room name is shown by its board position instead.
    _Line(g, move->PlayerId(), "moves to " + (room.empty() ? move->PositionChosen().ToString() : room));
  } else if (const auto* suggest = dynamic_cast<const ActionSuggest*>(&action)) {
    // Unset when no seat has to answer the suggestion.
    const auto& by = suggest->RespondingPlayerId();
    _Line(g, suggest->PlayerId(),
          "suggests " + CardNames(g, suggest->Suggestion()) + (by ? "; " + *by + " must show a card" : "; nobody can refute"));
  } else if (const auto* reply = dynamic_cast<const ActionSuggestionReply*>(&action)) {
    _Line(g, reply->PlayerId(), "shows a card to " + reply->SuggestingPlayer());
  } else if (const auto* accuse = dynamic_cast<const ActionAccuse*>(&action)) {
    // The whole sets are compared, so a single wrong card makes the accusation wrong.
    const bool right = accuse->Accusation() == g.Solution();
    _Line(g, accuse->PlayerId(), "accuses " + CardNames(g, accuse->Accusation()) + (right ? ": right" : ": wrong"));
  }
}

// Reads the winner from the state, so it has to be called after the match has ended; an unset
// winner reads "nobody wins".
void SimulationTurnLog::Summary(const Data::GameData& g) {
  const auto& winner = g.WinnerPlayerId();
  m_Sink("the game ends: " + (winner ? *winner + " wins" : std::string("nobody wins")) + "; the envelope held " +
         CardNames(g, g.Solution()));
}

}  // namespace Vesko::Simulation
