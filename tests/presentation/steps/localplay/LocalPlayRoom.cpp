/*
 * Builds the room out of devices that share one GameData and one member list, and carries their
 * messages by direct calls instead of a network. A send runs from RoomView through Deliver into
 * each receiver's OnMessageReceivedEvent before it returns, while the links act on what was queued
 * when Pump calls their OnUpdate. AddMember and Leave refresh each device's player list before
 * they raise that device's event, so a listener already sees the new membership.
 */
#include "LocalPlayRoom.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/logging/M.h"
#include "engine/codec/Bytes.h"
#include "game/state/StateTestSupport.h"
#include "game/utils/EPlayerNetworkType.h"

namespace LocalPlayTesting {

using Qzt::Network::NetworkMessage;
using Qzt::Network::NetworkPlayer;

bool RoomView::SendMessage(const NetworkMessage& message) {
  if (!inRoom) return false;
  // A null receiver list means everyone but the sender.
  m_Hub.Deliver(*this, message, nullptr);
  return true;
}

bool RoomView::SendMessage(const NetworkMessage& message, const std::vector<int>& receivers) {
  if (!inRoom) return false;
  m_Hub.Deliver(*this, message, &receivers);
  return true;
}

// Without this swap GetCurrentPhase<PresentingBoardPhase> would find nothing and Device::Present
// would stop at its assertion.
std::shared_ptr<Vesko::Logic::GamePhaseLogic> BoardGameLogic::_CreatePhaseLogic(Vesko::Data::EPhase phase) {
  if (phase == Vesko::Data::EPhase::Board) return std::make_shared<PresentingBoardPhase>();
  return GameLogic::_CreatePhaseLogic(phase);
}

Device::Device(LocalPlayRoom& hub, std::shared_ptr<Vesko::Data::GameData> gameData)
    : room(std::make_shared<RoomView>(hub)), context(std::move(gameData), nullptr) {
  multiplayer.SetController(room);
  context.SetMultiplayer(&multiplayer);
  context.SetLocalPlayNetworkHandler(&handler);
  context.SetGameLogic(&logic);
}

Device::~Device() {
  // Runs in the destructor's body because the phase's exit still needs the context, which is
  // destroyed right after it.
  logic.Exit(context);
  multiplayer.SetController(nullptr);
}

void Device::Present(int actionId) {
  if (actionId == 0) {
    // Detaches the logic from the context without exiting it, so a later call with a real id
    // attaches it again and enters only if no board phase is current.
    context.SetGameLogic(nullptr);
    return;
  }
  context.SetGameLogic(&logic);
  if (!logic.GetCurrentPhase<PresentingBoardPhase>()) logic.Enter(context);
  auto* phase = logic.GetCurrentPhase<PresentingBoardPhase>();
  ASSERT_NE(phase, nullptr);
  // Ends the running presentation first: Present(3) followed by Present(4) leaves 4 as the action
  // playing, not both.
  if (phase->CurrentFeedbackAction()) phase->EndPresentation(phase->CurrentFeedbackAction());
  Vesko::Action::BaseAction::Ptr action;
  for (const auto& root : context.GetGameData()->GameHistory().GetActions())
    if (root->ActionId() == actionId) action = root;
  // An id outside the history, such as 9, gets a fresh action that is never registered there.
  if (!action) action = StateTesting::MakeAction(actionId, 0);
  phase->Present(action);
}

void Device::Publish(int actionId) {
  room->SetLocalPlayerProperty(Vesko::Host::kFeedbackActionIdProperty, std::int32_t{actionId});
}

LocalPlayRoom::LocalPlayRoom(int phones) : gameData(std::make_shared<Vesko::Data::GameData>()) {
  QztLogger::M::Init();
  StateTesting::RegisterTypes();
  gameData->ACTION_SetCurrentPhase(Vesko::Data::EPhase::Board);
  for (int id = 1; id <= 5; ++id) gameData->GameHistory().RegisterAction(StateTesting::MakeAction(id, 0));
  for (int i = 0; i <= phones; ++i) {
    auto member = std::make_shared<NetworkPlayer>();
    member->ActorNumber = i + 1;
    // With two phones this gives actor 1 "main", actor 2 "p1" and actor 3 "p2", so Phone(i) has
    // actor number i + 1.
    member->UserId = i == 0 ? "main" : "p" + std::to_string(i);
    member->CustomProperties[Vesko::Data::kPlayerNetworkTypeProperty] = std::string(i == 0 ? "Spectator" : "Player");
    members.push_back(member);
  }
  for (int i = 0; i <= phones; ++i) {
    auto device = std::make_unique<Device>(*this, gameData);
    device->room->players = members;
    device->room->localPlayer = members[i];
    devices.push_back(std::move(device));
  }
  // The links start last, once every device and its member list are in place.
  for (auto& device : devices) device->handler.Init(device->context);
}

std::shared_ptr<NetworkPlayer> LocalPlayRoom::AddMember(int actor, const std::string& userId, const std::string& role) {
  auto member = std::make_shared<NetworkPlayer>();
  member->ActorNumber = actor;
  member->UserId = userId;
  member->CustomProperties[Vesko::Data::kPlayerNetworkTypeProperty] = role;
  members.push_back(member);
  for (auto& device : devices) {
    device->room->players = members;
    device->room->OnPlayerEnteredRoomEvent.Invoke(member);
  }
  return member;
}

void LocalPlayRoom::Leave(const std::string& userId) {
  auto it = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m->UserId == userId; });
  ASSERT_NE(it, members.end());
  // Holds the member by its own pointer, since the erase invalidates the iterator and the loop
  // still compares against it.
  const auto member = *it;
  members.erase(it);
  for (auto& device : devices) {
    device->room->players = members;
    if (device->room->localPlayer == member) {
      // The leaver gets no event; from here its sends return false and Deliver passes it by.
      device->room->inRoom = false;
      continue;
    }
    device->room->OnPlayerLeftRoomEvent.Invoke(member);
  }
}

void LocalPlayRoom::Pump() {
  for (auto& device : devices) device->handler.OnUpdate();
}

void LocalPlayRoom::Deliver(const RoomView& from, const NetworkMessage& message, const std::vector<int>* receivers) {
  for (auto& device : devices) {
    if (device->room.get() == &from || !device->room->inRoom) continue;
    const int actor = device->Actor();
    // An empty list, unlike null, reaches nobody.
    if (receivers && std::find(receivers->begin(), receivers->end(), actor) == receivers->end()) continue;
    NetworkMessage stamped = message;
    stamped.SenderActorNumber = from.localPlayer->ActorNumber;
    stamped.SenderUserId = from.localPlayer->UserId;
    // Recorded before the event, so a reply sent from inside a listener comes later in the list.
    delivered.emplace_back(actor, stamped);
    device->room->OnMessageReceivedEvent.Invoke(stamped);
  }
}

void LocalPlayRoom::SendRaw(Device& from, const std::string& json, const std::vector<int>& receivers) {
  const NetworkMessage message(4, Engine::ToBytes(json));
  // Here an empty list means a broadcast, so it must take the overload without receivers.
  if (receivers.empty())
    from.room->SendMessage(message);
  else
    from.room->SendMessage(message, receivers);
}

}  // namespace LocalPlayTesting
