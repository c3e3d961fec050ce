/*
 * Chooses root actions for a whole match by reading the origin's current state, with a seeded
 * generator for the free choices. PlayToEnd asks Next for an action, has the harness run it, and
 * repeats; Next takes queued actions first, then the first seat whose state calls for one, then
 * the duties that fall due when the seats are ready. Since each choice rests on the state left by
 * the last action, an action must be run before Next is called again. Choosing is not free of
 * effects: it moves the generator, the counts and the notes on wrong accusers.
 */
#include "MatchDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/ai/AIViriSheet.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/ActionHistory.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace ReplayTesting {

using namespace Vesko;
using namespace Vesko::Action;
using Data::GameCardSet;
using Data::PlayerData;
using Players::EPlayerState;

namespace {

// Draws one card of the category, each equally likely. The distribution includes both ends, hence
// the size minus one, so the category must hold at least one card.
GameCardSet RandomCardOf(const Data::GameCardDeck& deck, DataStore::ECardCategory category, std::mt19937& rng) {
  const auto cards = deck.GetCategory(category)->CardSet.Unpack();
  return GameCardSet(cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(rng)]);
}

}  // namespace

// The harness is kept by reference and must outlive the driver. Create the driver before the first
// action is run, as starting the game already draws from the engine's generator seeded here.
MatchDriver::MatchDriver(ReplayHarness& harness, unsigned seed) : m_Harness(harness), m_Rng(seed) {
  Engine::Random::InitState(static_cast<std::int32_t>(seed));
}

BaseAction::Ptr MatchDriver::Next() {
  // Queued actions belong to a decision already taken, and the seat that caused them may have left
  // that state since, so they go out before the state is looked at again.
  if (!m_Pending.empty()) {
    auto next = m_Pending.front();
    m_Pending.pop_front();
    return next;
  }
  const Data::GameData& g = m_Harness.Origin();
  // An empty history means that the match has not been started.
  if (g.GameHistory().Empty()) return std::make_shared<ActionStartGame>();
  if (g.Ended() || g.CurrentPhase() != Data::EPhase::Board) return nullptr;
  // Seats are asked in table order and the first one with something to do wins. A seat that is
  // ready or idle gives null and is passed over.
  for (const auto& seat : g.Players())
    if (seat)
      if (auto action = _ForSeat(*seat)) return action;
  return _MasterDuty();
}

bool MatchDriver::PlayToEnd(int maxActions) {
  for (int i = 0; i < maxActions; ++i) {
    auto action = Next();
    // Null stands for both a finished and a stuck match; only the origin's Ended tells them apart.
    if (!action) {
      const bool over = m_Harness.Origin().Ended();
      if (!over) ADD_FAILURE() << "the match is stuck after " << i << " actions";
      return over;
    }
    // No failure is added here, only false returned.
    if (!m_Harness.Run(action)) return false;
  }
  // The end is noticed by the call to Next after the last action, so a match of 50 actions needs a
  // budget of at least 51.
  ADD_FAILURE() << "the match did not end within " << maxActions << " actions";
  return false;
}

// Turns a seat's state into the one action that answers it. Counts rise when the action is chosen,
// before the harness has run it.
BaseAction::Ptr MatchDriver::_ForSeat(const PlayerData& seat) {
  const std::string& id = seat.PlayerId();
  switch (static_cast<EPlayerState>(seat.LogicStateIndex())) {
    case EPlayerState::RollDice: {
      ++m_Counts.rolls;
      ++m_Counts.turns;
      std::vector<std::int32_t> dice;
      switch (m_Harness.Origin().GameMode()) {
        // One die from 1 to 3, as _Pick(3) gives 0 to 2.
        case Data::EGameMode::Variant: dice = {1 + _Pick(3)}; break;
        // A 1 would draw a viri card, whose flow is not played here.
        case Data::EGameMode::ViriCards: dice = {2 + _Pick(5), 2 + _Pick(5)}; break;
        // Two ordinary dice from 1 to 6, giving totals from 2 to 12.
        default: dice = {1 + _Pick(6), 1 + _Pick(6)}; break;
      }
      return std::make_shared<ActionRollDice>(id, dice, nullptr);
    }
    case EPlayerState::Move: return _Move(seat);
    case EPlayerState::PickSuggestion: return _Suggest(seat);
    case EPlayerState::PickSuggestionReply: return _Reply(seat);
    case EPlayerState::ConfirmReady: return std::make_shared<ActionSetPlayerState_Ready>(id, EPlayerState::Idle);
    case EPlayerState::PickFollowUpQuestion: return _KeyQuestion(seat);
    case EPlayerState::PickTurnEndOption: return _TurnEnd(seat);
    case EPlayerState::PickAccusation: return _Accuse(seat);
    case EPlayerState::DecideOnPostWrongAccusationFlow: {
      const Data::GameData& g = m_Harness.Origin();
      // A wrong accusation by the host of a single-player game ends the match; otherwise play goes
      // on and the seats are released below.
      if (g.GameType() == Data::EGameType::SinglePlayer && g.LatestWrongAccuser() == std::string(kHostId))
        return std::make_shared<ActionEndGame>();
      // The deciding seat goes first, then the others. With seats A, B and C and A deciding, A's
      // action is returned now and those of B and C wait for the next two calls of Next. In local
      // play only A's is made.
      m_Pending.push_back(std::make_shared<ActionSetPlayerState_Ready>(id, EPlayerState::Idle));
      if (g.GameType() != Data::EGameType::LocalPlay) {
        for (const auto& other : g.Players())
          if (other && other->PlayerId() != id)
            m_Pending.push_back(std::make_shared<ActionSetPlayerState_ConfirmReady>(other->PlayerId()));
      }
      // Next comes here only with an empty queue, so the front is the action pushed just above.
      auto next = m_Pending.front();
      m_Pending.pop_front();
      return next;
    }
    default: return nullptr;
  }
}

// Collects the rooms and corridor squares the seat can reach and picks one target at random, using
// corridor squares only when no room can be entered.
BaseAction::Ptr MatchDriver::_Move(const PlayerData& seat) {
  const Data::GameData& g = m_Harness.Origin();
  const auto store = Content();
  const auto board = store->GetGameBoardById(*g.BoardId());
  std::vector<const GameBoard::Location*> rooms;
  std::vector<Utils::Coord> corridor;
  // In this mode the choice is among whole locations, so the corridor list stays empty and there
  // is nothing to fall back on.
  if (g.GameMode() == Data::EGameMode::Variant) {
    const auto* current = board->GetBoardLocation(seat.BoardPosition());
    rooms = board->GetAllowedLocationsToPick(current, seat.AllowedSpacesToMove());
  } else {
    for (const auto& square : seat.GetReachableSpaces().Keys()) {
      const auto* room = board->GetBoardLocation(square);
      if (!room) {
        corridor.push_back(square);
      } else if (std::find(rooms.begin(), rooms.end(), room) == rooms.end()) {
        // Several reachable squares can lie in one room. Listing it once gives each room the same
        // chance, however many of its squares are in reach.
        rooms.push_back(room);
      }
    }
  }
  std::vector<Utils::Coord> targets;
  for (const auto* room : rooms) {
    // A room is entered at a free place inside it, not at the square by which it was reached.
    const auto locator = board->GetUnoccupiedLocatorInRoom(seat.PlayerId(), *room, g);
    if (g.IsValidPosition(locator, seat.PlayerId(), *store)) targets.push_back(locator);
  }
  // Rooms first, so that suggestions come often.
  if (targets.empty()) targets = corridor;
  if (targets.empty()) {
    // The null returned next also makes PlayToEnd report a stuck match; this message names the
    // seat.
    ADD_FAILURE() << seat.PlayerId() << " has nowhere to move";
    return nullptr;
  }
  ++m_Counts.moves;
  return std::make_shared<ActionMove>(seat.PlayerId(), targets[static_cast<std::size_t>(_Pick(static_cast<int>(targets.size())))]);
}

// Suggests the room the seat stands in with a random suspect and weapon, three cards in all. The
// seat must be in a room, as its location is used unchecked.
BaseAction::Ptr MatchDriver::_Suggest(const PlayerData& seat) {
  const Data::GameData& g = m_Harness.Origin();
  const auto board = Content()->GetGameBoardById(*g.BoardId());
  const auto* room = board->GetBoardLocation(seat.BoardPosition());
  const auto& deck = *g.CardDeck();
  GameCardSet suggestion = GameCardSet(deck.GetGameCardIdForCardId(room->CardId));
  // The suspect is drawn before the weapon. Swapping the two would change every later choice made
  // from the same seed.
  suggestion = suggestion.Add(RandomCardOf(deck, DataStore::ECardCategory::Suspect, m_Rng));
  suggestion = suggestion.Add(RandomCardOf(deck, DataStore::ECardCategory::Weapon, m_Rng));
  ++m_Counts.suggestions;
  return std::make_shared<ActionSuggest>(seat.PlayerId(), suggestion);
}

// Answers the suggestion found in the history with one card that the seat really holds.
BaseAction::Ptr MatchDriver::_Reply(const PlayerData& seat) {
  const Data::GameData& g = m_Harness.Origin();
  const auto found = g.GameHistory().FindAction(*Logic::ActionTypeFilter::Of<ActionSuggest>());
  // Casting a null pointer gives null again, so the check below covers a missing suggestion too.
  const auto* suggest = dynamic_cast<const ActionSuggest*>(found.get());
  if (!suggest) {
    ADD_FAILURE() << seat.PlayerId() << " must reply but no suggestion was made this turn";
    return nullptr;
  }
  // A hand of B, C and D against a suggestion of A, B and C leaves B or C to show. The seat must
  // hold at least one of the cards, or there would be nothing to pick from.
  const auto cards = seat.CardHand().Intersection(suggest->Suggestion()).Unpack();
  ++m_Counts.replies;
  return std::make_shared<ActionSuggestionReply>(seat.PlayerId(), suggest->Suggestion(),
                                                 GameCardSet(cards[static_cast<std::size_t>(_Pick(static_cast<int>(cards.size())))]),
                                                 suggest->PlayerId());
}

BaseAction::Ptr MatchDriver::_KeyQuestion(const PlayerData& seat) {
  const Data::GameData& g = m_Harness.Origin();
  // _Pick(100) gives 0 to 99, so a chance of 70 asks on 0 to 69; 0 never asks and 100 always does.
  // A seat without a coin is turned away before the draw and uses up no random number.
  if (seat.NumCoins() < 1 || _Pick(100) >= keyQuestionChance) {
    ++m_Counts.declinedKeyQuestions;
    return std::make_shared<ActionSetPlayerState_Ready>(seat.PlayerId(), EPlayerState::PickTurnEndOption);
  }
  std::vector<std::string> targets;
  for (const auto& other : g.Players())
    if (other && other->PlayerId() != seat.PlayerId()) targets.push_back(other->PlayerId());
  // Every card outside the seat's own hand may be asked for, those of the solution included.
  const auto cards = g.CardDeck()->CardSet().Subtract(seat.CardHand()).Unpack();
  ++m_Counts.keyQuestions;
  return std::make_shared<ActionFollowUpQuestion>(
      seat.PlayerId(), targets[static_cast<std::size_t>(_Pick(static_cast<int>(targets.size())))],
      GameCardSet(cards[static_cast<std::size_t>(_Pick(static_cast<int>(cards.size())))]));
}

// Decides between accusing and finishing the turn. The accusation itself is a later action, made
// by _Accuse once the seat has changed state.
BaseAction::Ptr MatchDriver::_TurnEnd(const PlayerData& seat) {
  const auto& sheet = seat.AIViriSheet();
  // Three cards known to be in the envelope make a full solution. A seat without a sheet never
  // counts as knowing.
  const bool knows = sheet && sheet->Envelope().m_Has.GetNumCards() == 3;
  const bool wrongly = accuseWrongly(seat);
  // Noted so that _Accuse, which runs on a later call, knows to spoil the solution. The rule wins
  // even when the seat knows the answer.
  if (wrongly) m_WrongAccusers.push_back(seat.PlayerId());
  if (knows || wrongly || seat.Turn() >= accuseRightAfterTurns)
    return std::make_shared<ActionSetPlayerState_PickAccusation>(seat.PlayerId());
  return std::make_shared<ActionSetPlayerState_Ready>(seat.PlayerId(), EPlayerState::Ready);
}

BaseAction::Ptr MatchDriver::_Accuse(const PlayerData& seat) {
  const Data::GameData& g = m_Harness.Origin();
  // Starts from the true solution and not from the seat's sheet, so a seat that accuses merely
  // because its turns ran out is right as well.
  GameCardSet accusation = g.Solution();
  auto wrong = std::find(m_WrongAccusers.begin(), m_WrongAccusers.end(), seat.PlayerId());
  if (wrong != m_WrongAccusers.end()) {
    // The note serves for one accusation only; a later one by this seat is right unless it is
    // noted again.
    m_WrongAccusers.erase(wrong);
    // Another weapon than the envelope's.
    const auto weapons = g.CardDeck()->GetCategory(DataStore::ECardCategory::Weapon)->CardSet;
    const GameCardSet solutionWeapon = accusation.Intersection(weapons);
    // Takes the first remaining weapon without a random draw, so the deck needs at least two. With
    // weapons W1, W2 and W3 and W1 in the envelope, W2 is named, while suspect and room stay
    // correct.
    const GameCardSet otherWeapon = GameCardSet(weapons.Subtract(solutionWeapon).Unpack().front());
    accusation = accusation.Subtract(solutionWeapon).Add(otherWeapon);
    ++m_Counts.wrongAccusations;
  } else {
    ++m_Counts.rightAccusations;
  }
  return std::make_shared<ActionAccuse>(seat.PlayerId(), accusation);
}

// Moves the turn on once no seat has anything left to do.
BaseAction::Ptr MatchDriver::_MasterDuty() {
  const Data::GameData& g = m_Harness.Origin();
  // A single occupied seat that is not ready holds everything back; empty seats do not count.
  for (const auto& seat : g.Players())
    if (seat && seat->LogicStateIndex() != static_cast<int>(EPlayerState::Ready)) return nullptr;
  const auto turnSeat = g.GetCurrentPlayer();
  if (!turnSeat) return nullptr;
  // The current seat's next state tells what it was waiting for: a further choice in the same
  // turn, or, when that is Ready, the end of the turn.
  switch (turnSeat->NextState()) {
    case EPlayerState::Ready: return std::make_shared<ActionEndTurn>(turnSeat->PlayerId());
    case EPlayerState::PickTurnEndOption:
      return std::make_shared<ActionSetPlayerState_PickTurnEndOption>(turnSeat->PlayerId());
    case EPlayerState::PickFollowUpQuestion:
      return std::make_shared<ActionSetPlayerState_PickFollowUpQuestion>(turnSeat->PlayerId());
    default: return nullptr;
  }
}

}  // namespace ReplayTesting
