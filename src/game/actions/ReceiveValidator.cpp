#include "game/actions/ReceiveValidator.h"

#include <algorithm>

#include "core/logging/M.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionPickFollowUpQuestionPlayer.h"
#include "game/actions/ActionRemoveLobbyPlayer.h"
#include "game/actions/ActionReserveLobbySlot.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSenderRules.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/actions/PlayerAction.h"
#include "game/board/GameBoard.h"
#include "game/content/DiceConfig.h"
#include "game/content/DieFace.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

using Data::GameCardSet;
using Data::GameData;
using Data::PlayerData;
using Qzt::Network::NetworkPlayer;
using QztLogger::M;

namespace {

// [SECTION] Sender helpers

std::shared_ptr<NetworkPlayer> FindMember(const ReceiveValidator::RoomPlayers& room, int actorNumber) {
  for (const auto& member : room)
    if (member && member->ActorNumber == actorNumber) return member;
  return nullptr;
}

bool IsPresent(const ReceiveValidator::RoomPlayers& room, const std::string& userId) {
  return std::any_of(room.begin(), room.end(),
                     [&](const auto& member) { return member && !member->IsInactive && member->UserId == userId; });
}

std::string TypeName(const BaseAction& action) { return std::string(action.JsonTypeName()); }

// [SECTION] Structure helpers

bool InsideDeck(const GameData& gameData, GameCardSet cards) {
  const auto& deck = gameData.CardDeck();
  return deck && !cards.Empty() && cards.Subtract(deck->CardSet()).Empty();
}

bool IsDeckCard(const GameData& gameData, GameCardSet card) { return InsideDeck(gameData, card) && card.IsSingleCard(); }

std::string CheckSeatExists(const GameData& gameData, const std::string& playerId, const char* what) {
  if (gameData.GetPlayerById(playerId)) return {};
  return std::string(what) + " '" + playerId + "' names no seat";
}

std::string CheckSuggestionCards(const GameData& gameData, GameCardSet cards, const char* what) {
  if (!gameData.CardDeck()) return std::string(what) + " before any deck was dealt";
  if (!InsideDeck(gameData, cards)) return std::string(what) + " " + cards.ToString() + " is not a set of deck cards";
  return {};
}

std::string CheckReply(const GameData& gameData, const ActionSuggestionReply& reply) {
  if (auto problem = CheckSeatExists(gameData, reply.SuggestingPlayer(), "suggesting player"); !problem.empty())
    return problem;
  if (reply.SuggestingPlayer() == reply.PlayerId()) return "a seat cannot answer its own suggestion";
  if (auto problem = CheckSuggestionCards(gameData, reply.Suggestion(), "suggestion"); !problem.empty())
    return problem;
  if (!IsDeckCard(gameData, reply.Response()))
    return "reply " + reply.Response().ToString() + " is not a single card of the deck";
  if (reply.Response().Intersection(reply.Suggestion()).Empty())
    return "reply " + reply.Response().ToString() + " is not a card of the suggestion";
  const auto refuter = gameData.GetPlayerById(reply.PlayerId());
  if (refuter->CardHand().Intersection(reply.Response()).Empty())
    return "reply " + reply.Response().ToString() + " is not in the hand of '" + reply.PlayerId() + "'";
  return {};
}

std::string CheckKeyQuestionSeats(const GameData& gameData, const std::string& askerId, const std::string& targetId) {
  if (auto problem = CheckSeatExists(gameData, targetId, "target"); !problem.empty()) return problem;
  if (askerId == targetId) return "a seat cannot ask itself a key question";
  if (gameData.GetPlayerById(askerId)->NumCoins() < 1) return "'" + askerId + "' has no coin for a key question";
  return {};
}

std::optional<DataStore::EDiceConfig> DiceConfigOf(Data::EGameMode mode) {
  switch (mode) {
    case Data::EGameMode::Classic: return DataStore::EDiceConfig::Classic;
    case Data::EGameMode::ViriCards: return DataStore::EDiceConfig::ClassicViri;
    case Data::EGameMode::Variant: return DataStore::EDiceConfig::Variant;
    default: return std::nullopt;
  }
}

// Each value must be a face of a distinct die of the mode's dice.
std::string CheckDice(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                      const std::vector<std::int32_t>& values) {
  const auto wanted = DiceConfigOf(gameData.GameMode());
  std::shared_ptr<DataStore::DiceConfig> config;
  for (const auto& candidate :
       dataStore.GetMetadataCollectionArray<DataStore::DiceConfig>(DataStore::EVeskoDataType::DiceConfig))
    if (candidate && wanted && candidate->ConfigType() == *wanted) config = candidate;
  if (!config) return "no dice configured for this game mode";
  if (values.size() != config->DiceNames.size())
    return std::to_string(values.size()) + " dice rolled where the mode has " +
           std::to_string(config->DiceNames.size());
  const auto faces = dataStore.GetMetadataCollectionArray<DataStore::DieFace>(DataStore::EVeskoDataType::DieFace);
  auto hasFace = [&](const std::string& die, int value) {
    return std::any_of(faces.begin(), faces.end(),
                       [&](const auto& face) { return face && face->DieName == die && face->Value == value; });
  };
  std::vector<std::size_t> dice(values.size());
  for (std::size_t i = 0; i < dice.size(); ++i) dice[i] = i;
  do {
    bool fits = true;
    for (std::size_t i = 0; i < values.size() && fits; ++i) fits = hasFace(config->DiceNames[dice[i]], values[i]);
    if (fits) return {};
  } while (std::next_permutation(dice.begin(), dice.end()));
  return "the values rolled are no faces of the mode's dice";
}

std::string CheckStartGame(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                           const ActionStartGame& start) {
  const int seats = static_cast<int>(gameData.Players().size());
  std::vector<std::int32_t> order = start.PlayOrder();
  std::sort(order.begin(), order.end());
  for (int i = 0; i < static_cast<int>(order.size()); ++i)
    if (order[static_cast<std::size_t>(i)] != i || !gameData.GetPlayerByIndex(i))
      return "the play order is not an order of the seats";
  if (static_cast<int>(order.size()) != seats) return "the play order is not an order of the seats";
  if (static_cast<int>(start.PlayerStartPositions().size()) != seats) return "not one start square per seat";
  const auto board = gameData.BoardId() ? dataStore.GetGameBoardById(*gameData.BoardId()) : nullptr;
  if (!board) return "no board to start on";
  const auto squares = board->GetPlayerStartPositions(gameData.GameMode());
  for (const auto& square : start.PlayerStartPositions())
    if (std::find(squares.begin(), squares.end(), square) == squares.end())
      return "start square " + square.ToString() + " is not a start square of the board";
  return {};
}

// Actions whose seat need not be seated yet: creating the lobby and seating
// a player seat their own players, and a removal ignores players it does
// not find.
bool SeatsItself(const BaseAction& action) {
  const std::string type = TypeName(action);
  return type == "Vesko.Action.ActionCreateLobby, Vesko" || type == "Vesko.Action.ActionAddLobbyPlayer, Vesko" ||
         type == "Vesko.Action.ActionRemoveLobbyPlayer, Vesko";
}

// Only the root: a consequence may address a seat that an earlier action of
// the same tree seats, and one naming no seat changes nothing when it runs.
std::string CheckActingSeat(const GameData& gameData, const BaseAction& action) {
  const auto* playerAction = dynamic_cast<const PlayerAction*>(&action);
  if (!playerAction || SeatsItself(action)) return {};
  if (auto problem = CheckSeatExists(gameData, playerAction->PlayerId(), "player"); !problem.empty())
    return TypeName(action) + ": " + problem;
  return {};
}

}  // namespace

// [SECTION] Entry points

bool ReceiveValidator::AcceptAction(const Logic::GameContext& context, const Qzt::Network::NetworkMessage& message,
                                    const BaseAction& action) {
  const GameData* gameData = context.GetGameData();
  const DataStore::VeskoDataStore* dataStore = context.GetDataStore();
  if (!gameData || !dataStore) {
    M::LogError(kLogChannel, "Refused " + action.ToString() + ": no match to check it against");
    return false;
  }
  RoomPlayers room;
  if (const Host::IMatchNetwork* multiplayer = context.GetMultiplayer()) room = multiplayer->Controller().GetRoomPlayers();
  return Accept(*gameData, *dataStore, room, message.SenderActorNumber, action);
}

bool ReceiveValidator::AcceptGameData(const Logic::GameContext& context, const Qzt::Network::NetworkMessage& message,
                                      const GameData& gameData) {
  RoomPlayers room;
  if (const Host::IMatchNetwork* multiplayer = context.GetMultiplayer()) room = multiplayer->Controller().GetRoomPlayers();
  if (const std::string sender = CheckGameDataSender(room, message.SenderActorNumber); !sender.empty()) {
    M::LogError(kLogChannel, "Refused a received game state from actor " + std::to_string(message.SenderActorNumber) +
                                 ": " + sender);
    return false;
  }
  const std::string problem = gameData.Validate();
  if (problem.empty()) return true;
  M::LogError(kLogChannel, "Refused a received game state: " + problem);
  return false;
}

bool ReceiveValidator::Accept(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                              const RoomPlayers& room, int senderActorNumber, const BaseAction& action) {
  std::string problem = CheckSender(gameData, room, senderActorNumber, action);
  if (problem.empty()) problem = CheckStructure(gameData, dataStore, action);
  if (problem.empty()) return true;
  M::LogError(kLogChannel, "Refused " + action.ToString() + " from actor " + std::to_string(senderActorNumber) +
                               ": " + problem);
  return false;
}

bool ReceiveValidator::AcceptLoaded(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                    const BaseAction& action) {
  const std::string problem = CheckStructure(gameData, dataStore, action);
  if (problem.empty()) return true;
  M::LogError(kLogChannel, "Refused saved " + action.ToString() + ": " + problem);
  return false;
}

// [SECTION] Sender

void ReceiveValidator::_TrackMaster(const RoomPlayers& room) {
  int master = -1;
  for (const auto& member : room)
    if (member && member->IsMasterClient) master = member->ActorNumber;
  if (master == m_MasterActor) return;
  // The old master's last flow actions may still be on their way.
  if (m_MasterActor != -1) m_FormerMasterActor = m_MasterActor;
  m_MasterActor = master;
}

std::string ReceiveValidator::CheckSender(const GameData& gameData, const RoomPlayers& room, int senderActorNumber,
                                          const BaseAction& action) {
  _TrackMaster(room);
  const auto sender = FindMember(room, senderActorNumber);
  if (!sender) return "the sender is no member of the room";
  const auto rule = FindSenderRule(action.JsonTypeName());
  if (!rule) return "no device may send " + TypeName(action) + " as a root action";

  const bool fromMaster = senderActorNumber == m_MasterActor;
  const bool fromFormerMaster = m_FormerMasterActor != -1 && senderActorNumber == m_FormerMasterActor;
  const bool master = fromMaster || fromFormerMaster;

  auto drives = [&](const std::string& playerId) {
    const auto seat = gameData.GetPlayerById(playerId);
    if (!seat) return sender->UserId == playerId;
    if (seat->PlayerType() != Data::EPlayerType::Human) return master;
    if (sender->UserId == seat->OwnerId()) return true;
    return master && (seat->AITakeover() || !IsPresent(room, seat->OwnerId()));
  };
  const auto* playerAction = dynamic_cast<const PlayerAction*>(&action);
  const std::string seatId = playerAction ? playerAction->PlayerId() : std::string();

  bool allowed = false;
  switch (*rule) {
    case ESenderRule::SeatDriver:
      allowed = playerAction && drives(seatId);
      break;
    case ESenderRule::SeatDriverOrMaster:
      allowed = master || (playerAction && drives(seatId));
      break;
    case ESenderRule::Master:
      allowed = master;
      break;
    case ESenderRule::TurnDriver: {
      const auto turnSeat = gameData.GetCurrentPlayer();
      allowed = (turnSeat && drives(turnSeat->PlayerId())) || (playerAction && drives(seatId));
      break;
    }
    case ESenderRule::LobbySeatEdit: {
      const auto seat = playerAction ? gameData.GetPlayerById(seatId) : nullptr;
      const bool computerSeat = seat && seat->PlayerType() != Data::EPlayerType::Human;
      const bool seatedHuman = std::any_of(gameData.Players().begin(), gameData.Players().end(), [&](const auto& p) {
        return p && p->PlayerType() == Data::EPlayerType::Human && p->OwnerId() == sender->UserId;
      });
      allowed = master || (playerAction && drives(seatId)) || (computerSeat && seatedHuman);
      break;
    }
    case ESenderRule::MasterOrPrimaryPlayer:
      allowed = master || std::any_of(gameData.Players().begin(), gameData.Players().end(), [&](const auto& p) {
                  return p && p->LocalPlayPrimaryPlayer() && p->OwnerId() == sender->UserId;
                });
      break;
  }
  if (!allowed) return "'" + sender->UserId + "' is not " + ToString(*rule) + " for " + TypeName(action);
  // The new master has taken over the flow: the switch is complete.
  if (fromMaster && *rule == ESenderRule::Master) m_FormerMasterActor = -1;
  return {};
}

std::string ReceiveValidator::CheckGameDataSender(const RoomPlayers& room, int senderActorNumber) {
  _TrackMaster(room);
  if (!FindMember(room, senderActorNumber)) return "the sender is no member of the room";
  // The state may have left the former master just before the switch.
  if (senderActorNumber == m_MasterActor || (m_FormerMasterActor != -1 && senderActorNumber == m_FormerMasterActor))
    return {};
  return "only the master client sends the whole game state";
}

// [SECTION] Structure

std::string ReceiveValidator::CheckStructure(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                             const BaseAction& action) {
  if (auto problem = CheckActingSeat(gameData, action); !problem.empty()) return problem;
  if (const auto* suggest = dynamic_cast<const ActionSuggest*>(&action))
    return CheckSuggestionCards(gameData, suggest->Suggestion(), "suggestion");
  if (const auto* accuse = dynamic_cast<const ActionAccuse*>(&action))
    return CheckSuggestionCards(gameData, accuse->Accusation(), "accusation");
  if (const auto* reply = dynamic_cast<const ActionSuggestionReply*>(&action)) return CheckReply(gameData, *reply);
  if (const auto* question = dynamic_cast<const ActionFollowUpQuestion*>(&action)) {
    if (auto problem = CheckKeyQuestionSeats(gameData, question->PlayerId(), question->TargetPlayerId());
        !problem.empty())
      return problem;
    if (!IsDeckCard(gameData, question->QuestionMade()))
      return "key question " + question->QuestionMade().ToString() + " is not a single card of the deck";
    return {};
  }
  if (const auto* pick = dynamic_cast<const ActionPickFollowUpQuestionPlayer*>(&action))
    return CheckKeyQuestionSeats(gameData, pick->PlayerId(), pick->TargetPlayerId());
  if (const auto* move = dynamic_cast<const ActionMove*>(&action)) {
    if (!gameData.IsValidPosition(move->PositionChosen(), move->PlayerId(), dataStore))
      return "square " + move->PositionChosen().ToString() + " is no move target for '" + move->PlayerId() + "'";
    return {};
  }
  if (const auto* roll = dynamic_cast<const ActionRollDice*>(&action))
    return CheckDice(gameData, dataStore, roll->NumbersRolled());
  if (const auto* start = dynamic_cast<const ActionStartGame*>(&action)) return CheckStartGame(gameData, dataStore, *start);
  const int seats = static_cast<int>(gameData.Players().size());
  auto outside = [&](int index, bool noneAllowed) {
    return (index < 0 || index >= seats) && !(noneAllowed && index == -1);
  };
  if (const auto* add = dynamic_cast<const ActionAddLobbyPlayer*>(&action)) {
    if (outside(add->LobbyIndex(), false))
      return "lobby index " + std::to_string(add->LobbyIndex()) + " is outside the seats";
    if (!add->PlayerData()) return "no player to seat";
  }
  // -1: the reservation failed on a full lobby, or the player was never seated.
  if (const auto* reserve = dynamic_cast<const ActionReserveLobbySlot*>(&action); reserve && outside(reserve->LobbyIndex(), true))
    return "lobby index " + std::to_string(reserve->LobbyIndex()) + " is outside the seats";
  if (const auto* remove = dynamic_cast<const ActionRemoveLobbyPlayer*>(&action); remove && outside(remove->LobbyIndex(), true))
    return "lobby index " + std::to_string(remove->LobbyIndex()) + " is outside the seats";
  return {};
}

}  // namespace Vesko::Action
