#pragma once
// An in-process local-play room: one main screen (actor 1, "main") and
// phones (actors 2.., "p1"..), each a device with its own view of the room
// (the rules tests' fake room, sharing the members so that published
// properties are seen by all), its multiplayer facade, its local-play link
// and its match context over one history of actions 1 to 5. A message a
// device sends reaches the other devices' facades stamped with the
// sender's actor number and user id, as the room service stamps them; each
// link reads its queue when the test pumps a frame.

#include <memory>
#include <string>
#include <vector>

#include "game/logic/BoardPhaseLogic.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "net/VeskoMultiplayer.h"
#include "net/localplay/RoomLocalPlayNetworkHandler.h"

namespace LocalPlayTesting {

class LocalPlayRoom;

class RoomView : public UPlayersTesting::FakeMultiplayerController {
public:
  explicit RoomView(LocalPlayRoom& hub) : m_Hub(hub) {}
  bool SendMessage(const Qzt::Network::NetworkMessage& message) override;
  bool SendMessage(const Qzt::Network::NetworkMessage& message, const std::vector<int>& receivers) override;

private:
  LocalPlayRoom& m_Hub;
};

// The board phase with the presentation of one action playing, as the
// phase logic marks it when an action's presentation starts.
class PresentingBoardPhase : public Vesko::Logic::BoardPhaseLogic {
public:
  void Present(const Vesko::Action::BaseAction::Ptr& action) { _OnFeedbackForActionStarted(action); }
  void EndPresentation(const Vesko::Action::BaseAction::Ptr& action) { _OnFeedbackForActionEnded(action); }
};

class BoardGameLogic : public Vesko::Logic::GameLogic {
protected:
  std::shared_ptr<Vesko::Logic::GamePhaseLogic> _CreatePhaseLogic(Vesko::Data::EPhase phase) override;
};

struct Device {
  explicit Device(LocalPlayRoom& hub, std::shared_ptr<Vesko::Data::GameData> gameData);
  ~Device();

  // The board phase presents that action from now on; 0: this device is
  // outside the board phase (no phase logic).
  void Present(int actionId);
  // This device publishes its progress ("FeedbackActionId").
  void Publish(int actionId);
  const std::string& UserId() const { return room->localPlayer->UserId; }
  int Actor() const { return room->localPlayer->ActorNumber; }

  std::shared_ptr<RoomView> room;
  Vesko::VeskoMultiplayer multiplayer{nullptr};
  Vesko::Network::RoomLocalPlayNetworkHandler handler{&multiplayer};
  BoardGameLogic logic;
  Vesko::Logic::GameContext context;
};

class LocalPlayRoom {
public:
  // The main screen and that many phones, every one in the room.
  explicit LocalPlayRoom(int phones);

  Device& Main() { return *devices.front(); }
  Device& Phone(int index) { return *devices.at(index); }  // 1-based

  // Another member joins every device's view (no device of its own):
  // actor, user id, role.
  std::shared_ptr<Qzt::Network::NetworkPlayer> AddMember(int actor, const std::string& userId, const std::string& role);
  // The member leaves the room: gone from every view, the others told.
  void Leave(const std::string& userId);
  // Every link reads what its facade queued.
  void Pump();
  // What one device sent, as the room delivers it.
  void Deliver(const RoomView& from, const Qzt::Network::NetworkMessage& message, const std::vector<int>* receivers);
  // A raw code-4 payload from that device, past its own link (a forger).
  void SendRaw(Device& from, const std::string& json, const std::vector<int>& receivers = {});

  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::vector<std::shared_ptr<Qzt::Network::NetworkPlayer>> members;
  std::vector<std::unique_ptr<Device>> devices;
  // Messages delivered, one entry per receiving actor.
  std::vector<std::pair<int, Qzt::Network::NetworkMessage>> delivered;
};

}  // namespace LocalPlayTesting
