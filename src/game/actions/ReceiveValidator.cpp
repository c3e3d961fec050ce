/*
 * Decides whether an action or a whole game state received from another device may be used, and
 * logs each refusal. An action passes through AcceptAction, which rebuilds the room as the sender
 * knew it, then Accept, which checks the sender before the shape of the consequence tree. A game
 * state needs a sender that is the current or former master, then passes its own Validate. Both
 * paths share the record of the current and former master, refreshed from the room at the start of
 * every sender check, so the answer can depend on earlier messages. The checks return an empty
 * string for success and a reason otherwise.
 */
#include "game/actions/ReceiveValidator.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "game/actions/ActionConsequenceRules.h"
#include "game/actions/ActionSenderRules.h"
#include "game/actions/PlayerAction.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

using Data::GameData;
using Data::PlayerData;
using Qzt::Network::NetworkPlayer;
using Engine::Text::Excerpt;
using QztLogger::M;

namespace {

// [SECTION] Sender helpers

std::shared_ptr<NetworkPlayer> FindMember(const ReceiveValidator::RoomPlayers& room, int actorNumber) {
  // Members are matched by actor number whether active or not, so an inactive member can still
  // count as a sender; null entries are skipped.
  for (const auto& member : room)
    if (member && member->ActorNumber == actorNumber) return member;
  return nullptr;
}

// Stricter than FindMember: an inactive member is not present, which is what lets the master drive
// that member's seat in CheckSender.
bool IsPresent(const ReceiveValidator::RoomPlayers& room, const std::string& userId) {
  return std::any_of(room.begin(), room.end(),
                     [&](const auto& member) { return member && !member->IsInactive && member->UserId == userId; });
}

std::string TypeName(const BaseAction& action) { return std::string(action.JsonTypeName()); }

}  // namespace

// [SECTION] Entry points

bool ReceiveValidator::AcceptAction(const Logic::GameContext& context, const Qzt::Network::NetworkMessage& message,
                                    const BaseAction& action) {
  const GameData* gameData = context.GetGameData();
  const DataStore::VeskoDataStore* dataStore = context.GetDataStore();
  if (!gameData || !dataStore) {
    M::LogError(kLogChannel, "Refused " + Excerpt(action.ToString()) + ": no match to check it against");
    return false;
  }
  // The list is local, so the member removed and the one added below change only this check and
  // not the controller's room.
  RoomPlayers room;
  if (const Host::IMatchNetwork* multiplayer = context.GetMultiplayer()) room = multiplayer->Controller().GetRoomPlayers();
  // Sent before a member arrived: the room without it.
  if (!m_ArrivingUserId.empty())
    std::erase_if(room, [&](const auto& member) { return member && member->UserId == m_ArrivingUserId; });
  // Sent before its member left: the member it was, gone now.
  if (!FindMember(room, message.SenderActorNumber) && !message.SenderUserId.empty())
    room.push_back(std::make_shared<NetworkPlayer>(message.SenderActorNumber, false, message.SenderUserId,
                                                   message.SenderUserId, false, true));
  return Accept(*gameData, *dataStore, room, message.SenderActorNumber, action);
}

bool ReceiveValidator::AcceptGameData(const Logic::GameContext& context, const Qzt::Network::NetworkMessage& message,
                                      const GameData& gameData) {
  RoomPlayers room;
  if (const Host::IMatchNetwork* multiplayer = context.GetMultiplayer()) room = multiplayer->Controller().GetRoomPlayers();
  // The sender is settled first, so a state from a member not entitled to send one is refused
  // before its contents are validated.
  if (const std::string sender = CheckGameDataSender(room, message.SenderActorNumber); !sender.empty()) {
    M::LogError(kLogChannel, "Refused a received game state from actor " + std::to_string(message.SenderActorNumber) +
                                 ": " + Excerpt(sender));
    return false;
  }
  const std::string problem = gameData.Validate();
  if (problem.empty()) return true;
  M::LogError(kLogChannel, "Refused a received game state: " + Excerpt(problem));
  return false;
}

bool ReceiveValidator::Accept(const GameData& gameData, const DataStore::VeskoDataStore& /*dataStore*/,
                              const RoomPlayers& room, int senderActorNumber, const BaseAction& action) {
  // CheckShape runs only when the sender passed, and problem keeps the first reason found.
  std::string problem = CheckSender(gameData, room, senderActorNumber, action);
  if (problem.empty()) problem = CheckShape(action);
  if (problem.empty()) return true;
  // The action's text and the problem quote what the peer sent.
  M::LogError(kLogChannel, "Refused " + Excerpt(action.ToString()) + " from actor " + std::to_string(senderActorNumber) +
                               ": " + Excerpt(problem));
  return false;
}

// [SECTION] Sender

void ReceiveValidator::_TrackMaster(const RoomPlayers& room) {
  // Stays -1 when no member is flagged as master, which is recorded like any other change.
  int master = -1;
  for (const auto& member : room)
    if (member && member->IsMasterClient) master = member->ActorNumber;
  // Without this return, a repeated call with the same master would make it its own former master.
  // Example: master 1 gives way to 2, so former becomes 1 and master 2. If the room has no master
  // in between, former is already 1 when the master goes to -1, and the -1 test below keeps it at
  // 1 when 2 appears.
  if (master == m_MasterActor) return;
  // The old master's last flow actions may still be on their way.
  if (m_MasterActor != -1) m_FormerMasterActor = m_MasterActor;
  m_MasterActor = master;
}

std::string ReceiveValidator::CheckSender(const GameData& gameData, const RoomPlayers& room, int senderActorNumber,
                                          const BaseAction& action) {
  // Must come before the comparisons with m_MasterActor and m_FormerMasterActor below, which would
  // otherwise use the roles of an earlier message.
  _TrackMaster(room);
  const auto sender = FindMember(room, senderActorNumber);
  if (!sender) return "the sender is no member of the room";
  // The rule is looked up by the action's JSON type name, and a type with no rule is refused
  // whoever sends it.
  const auto rule = FindSenderRule(action.JsonTypeName());
  if (!rule) return "no device may send " + TypeName(action) + " as a root action";

  const bool fromMaster = senderActorNumber == m_MasterActor;
  const bool fromFormerMaster = m_FormerMasterActor != -1 && senderActorNumber == m_FormerMasterActor;
  const bool master = fromMaster || fromFormerMaster;

  // Tells whether the sender may act for a seat. A computer seat belongs to the master. A human
  // seat belongs to its owner, and also to the master while AI has taken it over or its owner is
  // absent or inactive. Example: if owner "u7" goes inactive, the master may drive the seat, yet a
  // message from "u7" still passes. With no such seat, the id is compared with the sender's user
  // id instead.
  auto drives = [&](const std::string& playerId) {
    const auto seat = gameData.GetPlayerById(playerId);
    if (!seat) return sender->UserId == playerId;
    if (seat->PlayerType() != Data::EPlayerType::Human) return master;
    if (sender->UserId == seat->OwnerId()) return true;
    return master && (seat->AITakeover() || !IsPresent(room, seat->OwnerId()));
  };
  // Null for an action that names no seat. Every use of seatId below tests playerAction first, so
  // the empty id is never looked up as a seat.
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
    // Either the driver of the current turn's seat or the driver of the seat the action names will
    // do, so this rule alone does not prove that the named seat has the turn.
    case ESenderRule::TurnDriver: {
      const auto turnSeat = gameData.GetCurrentPlayer();
      allowed = (turnSeat && drives(turnSeat->PlayerId())) || (playerAction && drives(seatId));
      break;
    }
    // Beyond the master and the seat's own driver, anyone who owns a human seat may edit a
    // computer seat. A room member without a human seat may not.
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
  // Returning here keeps a refused action from ending the former master's grace period below.
  if (!allowed) return "'" + sender->UserId + "' is not " + ToString(*rule) + " for " + TypeName(action);
  // The new master has taken over the flow: the switch is complete.
  if (fromMaster && *rule == ESenderRule::Master) m_FormerMasterActor = -1;
  return {};
}

// Accepting a state leaves m_FormerMasterActor as it is; only an accepted master action in
// CheckSender clears it.
std::string ReceiveValidator::CheckGameDataSender(const RoomPlayers& room, int senderActorNumber) {
  _TrackMaster(room);
  if (!FindMember(room, senderActorNumber)) return "the sender is no member of the room";
  // The state may have left the former master just before the switch.
  if (senderActorNumber == m_MasterActor || (m_FormerMasterActor != -1 && senderActorNumber == m_FormerMasterActor))
    return {};
  return "only the master client sends the whole game state";
}

// [SECTION] Shape

std::string ReceiveValidator::CheckShape(const BaseAction& action) { return CheckConsequenceTree(action); }

}  // namespace Vesko::Action
