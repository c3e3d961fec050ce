// The local-play link's readers on the main screen: the barrier messages
// (code 4) and the phones' notes (code 5), as the room delivers them to the
// facade. Any bytes from any member are kept or dropped with a log line; a
// kept barrier message names its own sender as its origin, and kept notes
// are only the platform seat's own, from its phone.
//
// The input: messages, each a sender byte (bits 0-1: actor 1 to 3, the main
// screen, p1 and p2; bit 2: the room stamped no user id), a code byte (bit
// 0: 4 or 5), a length byte and that many payload bytes.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/Bytes.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/host/EMatchMessage.h"
#include "game/host/RefusingMessageValidator.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/EPlayerNetworkType.h"
#include "net/VeskoMultiplayer.h"
#include "net/localplay/RoomLocalPlayNetworkHandler.h"
#include "support/FuzzSupport.h"

namespace {

using Qzt::Network::NetworkMessage;
using Qzt::Network::NetworkPlayer;

class Room final : public Qzt::Network::MockMultiplayerController {
public:
  Room() {
    for (int actor = 1; actor <= 3; ++actor) {
      auto member = std::make_shared<NetworkPlayer>();
      member->ActorNumber = actor;
      member->UserId = actor == 1 ? "main" : "p" + std::to_string(actor - 1);
      member->IsLocal = actor == 1;
      member->CustomProperties[Vesko::Data::kPlayerNetworkTypeProperty] = std::string(actor == 1 ? "Spectator" : "Player");
      members.push_back(member);
    }
  }
  bool IsInRoom() const override { return true; }
  std::vector<PlayerPtr> GetRoomPlayers() const override { return members; }
  PlayerPtr GetLocalPlayer() const override { return members.front(); }
  std::vector<PlayerPtr> members;
};

std::shared_ptr<Vesko::Data::GameData> Seats() {
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  std::vector<std::shared_ptr<Vesko::Data::PlayerData>> seats;
  for (const char* id : {"p1", "p2"})
    seats.push_back(std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id,
                                                              std::nullopt, std::nullopt));
  seats[0]->ACTION_SetLocalPlayPlatformPlayer(true);
  gameData->ACTION_SetPlayers(seats);
  return gameData;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  auto room = std::make_shared<Room>();
  Vesko::VeskoMultiplayer facade(std::make_shared<Vesko::Host::RefusingMessageValidator>("fuzz"));
  facade.SetController(room);
  Vesko::Logic::GameContext context(Seats(), nullptr);
  Vesko::Network::RoomLocalPlayNetworkHandler link(&facade);
  link.Init(context);
  std::size_t at = 0;
  while (at + 3 <= size) {
    const int actor = 1 + (data[at] & 3) % 3;
    const bool unstamped = data[at] & 4;
    const auto code = static_cast<std::uint8_t>(data[at + 1] & 1 ? Vesko::Host::EMatchMessage::LocalGameData
                                                                 : Vesko::Host::EMatchMessage::WaitingOnRemoteFeedback);
    const std::size_t length = std::min<std::size_t>(data[at + 2], size - at - 3);
    NetworkMessage message(code, Engine::Bytes(data + at + 3, data + at + 3 + length));
    at += 3 + length;
    message.SenderActorNumber = actor;
    if (!unstamped) message.SenderUserId = room->members[actor - 1]->UserId;
    facade.OnMessageReceived(message);
  }
  link.OnUpdate();
  for (const auto& event : link.GetRemoveFeedbackEvents()) {
    const int sender = event->SenderActorNumber;
    if (sender < 1 || sender > 3 || event->Origin != room->members[sender - 1]->UserId)
      Fuzz::Fail("a barrier message was kept under another member's name");
  }
  while (link.ReceivedLocalGameDataCount() > 0) {
    const auto notes = link.GetLocalPlayPlatformPlayerLocalData();
    if (!notes || notes->LocalPlayerId() != std::optional<std::string>("p1"))
      Fuzz::Fail("notes other than the platform seat's own were kept");
  }
  Vesko::Events::EventDispatcherRegistry registry;
  link.Cleanup(registry);
  return 0;
}
