/*
 * Turns the client's in-room callbacks into events carrying library records, and answers queries
 * about the current room from the same client. Each query or change first goes through one check
 * for a room and yields an empty result or false without one. The records are copies, so they stay
 * valid after the room changes but do not follow it.
 */
#include "net/rellix/RellixRoomHandler.h"

namespace Qzt::Network::Rellix {

RellixRoomHandler::RellixRoomHandler(std::shared_ptr<IRellixClient> client) : m_Client(std::move(client)) {
  m_Client->AddCallbackTarget(static_cast<IInRoomCallbacks*>(this));
}

// Takes out the same interface pointer the constructor registered, so the client is not left
// calling a destroyed handler.
RellixRoomHandler::~RellixRoomHandler() { m_Client->RemoveCallbackTarget(static_cast<IInRoomCallbacks*>(this)); }

void RellixRoomHandler::OnPlayerEnteredRoom(const ServicePlayer& player) {
  OnPlayerEnteredRoomEvent.Invoke(ToNetworkPlayer(player));
}

void RellixRoomHandler::OnPlayerLeftRoom(const ServicePlayer& player) {
  OnPlayerLeftRoomEvent.Invoke(ToNetworkPlayer(player));
}

void RellixRoomHandler::OnRoomPropertiesUpdate(const PropertyMap& /*changed*/) {
  // If the client is no longer in a room when the callback arrives, there is nothing to describe
  // and no event is raised.
  if (const ServiceRoom* room = _Room()) OnRoomPropertiesChangedEvent.Invoke(ToNetworkRoom(*room));
}

void RellixRoomHandler::OnPlayerPropertiesUpdate(const ServicePlayer& player, const PropertyMap& /*changed*/) {
  OnPlayerPropertiesChangedEvent.Invoke(ToNetworkPlayer(player));
}

void RellixRoomHandler::OnMasterClientSwitched(const ServicePlayer& newMaster) {
  OnMasterClientSwitchedEvent.Invoke(ToNetworkPlayer(newMaster));
}

std::vector<RellixRoomHandler::PlayerPtr> RellixRoomHandler::GetRoomPlayers() const {
  std::vector<PlayerPtr> players;
  const ServiceRoom* room = _Room();
  if (!room) return players;
  players.reserve(room->Players.size());
  for (const auto& [actorNumber, player] : room->Players) players.push_back(ToNetworkPlayer(player));
  return players;
}

std::shared_ptr<NetworkRoomOptions> RellixRoomHandler::GetRoomOptions() const {
  const ServiceRoom* room = _Room();
  if (!room) return nullptr;
  auto options = std::make_shared<NetworkRoomOptions>(room->PublishUserId, room->IsOpen, room->IsVisible,
                                                      room->MaxPlayers, room->PlayerTtl, room->EmptyRoomTtl);
  options->CustomProperties = room->CustomProperties;
  return options;
}

// PublishUserId and CustomProperties are not sent, so editing them in a record from GetRoomOptions
// has no effect here. True says only that there was a room, not that the service has accepted the
// values.
bool RellixRoomHandler::SetRoomOptions(const NetworkRoomOptions& options) {
  if (!_Room()) return false;
  m_Client->SetRoomIsOpen(options.IsOpen);
  m_Client->SetRoomIsVisible(options.IsVisible);
  m_Client->SetRoomMaxPlayers(options.MaxPlayers);
  m_Client->SetRoomPlayerTtl(options.PlayerTtl);
  m_Client->SetRoomEmptyRoomTtl(options.EmptyRoomTtl);
  return true;
}

RellixRoomHandler::PlayerPtr RellixRoomHandler::GetPlayer(const std::string& playerId) const {
  // Builds records for the whole room on each call. The returned pointer shares ownership, so it
  // outlives this temporary list.
  for (const PlayerPtr& player : GetRoomPlayers()) {
    if (player->UserId == playerId) return player;
  }
  return nullptr;
}

bool RellixRoomHandler::SetMasterClient(const NetworkPlayer& player) {
  const ServiceRoom* room = _Room();
  if (!room) return false;
  // Matches on user id and uses the actor number of the member found, not the one in the passed
  // record, which may be old. A record saying 2 for a user who is now actor 5 hands over to 5.
  for (const auto& [actorNumber, member] : room->Players) {
    if (member.UserId != player.UserId) continue;
    const bool sent = m_Client->SetMasterClient(actorNumber);
    // The hand-over goes out now rather than with the next frame's traffic.
    m_Client->SendOutgoingCommands();
    return sent;
  }
  return false;
}

RellixRoomHandler::PlayerPtr RellixRoomHandler::ToNetworkPlayer(const ServicePlayer& player) {
  return std::make_shared<NetworkPlayer>(player.ActorNumber, player.IsLocal, player.UserId, player.NickName,
                                         player.IsMasterClient, player.IsInactive, player.CustomProperties);
}

NetworkRoom RellixRoomHandler::ToNetworkRoom(const ServiceRoom& room) {
  // The count is the size of the member table, so inactive members are included.
  return NetworkRoom(room.Name, room.IsOpen, room.IsVisible, room.MaxPlayers, room.MasterClientId,
                     room.CustomProperties, static_cast<int>(room.Players.size()));
}

// The pointer belongs to the client; use it within the call and do not store it.
const ServiceRoom* RellixRoomHandler::_Room() const { return m_Client->InRoom() ? m_Client->CurrentRoom() : nullptr; }

}  // namespace Qzt::Network::Rellix
