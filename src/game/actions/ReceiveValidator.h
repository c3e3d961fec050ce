#pragma once
// The checks a received action passes before this device runs it. Peers are
// not trusted: without these any of them could move any seat anywhere,
// report any dice or claim any card, and a bad index could crash the match.
//
// Two groups of checks, each refusal logged on kLogChannel:
// - the sender: the room member that sent a root action must be one the
//   table of allowed senders (ActionSenderRules) lists for its class,
//   allowing for a master switch still in flight;
// - the shape: every consequence the tree carries, at any depth, must be
//   one its parent's class makes, addressing a seat its rule allows
//   (ActionConsequenceRules).
// What each action holds (seats, cards, squares, dice, lobby slots, whose
// turn and which step) is its own check (CheckSelf), which the match's
// pipeline makes for every action of the tree when it runs it: on receipt
// against the state the tree meets then, not the one it was decoded in.

#include <memory>
#include <string>
#include <vector>

#include "game/host/IGameMessageValidator.h"

namespace Qzt::Network {
class NetworkPlayer;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Action {

class ReceiveValidator : public IGameMessageValidator {
public:
  static constexpr const char* kLogChannel = "ReceiveValidator";

  using RoomPlayers = std::vector<std::shared_ptr<Qzt::Network::NetworkPlayer>>;

  // The sender is the message's SenderActorNumber among the room's members.
  bool AcceptAction(const Logic::GameContext& context, const Qzt::Network::NetworkMessage& message,
                    const Action::BaseAction& action) override;
  // A whole game state: only from the master client (or the one it took
  // over from, for a state sent just before the switch), then its own
  // consistency checks.
  bool AcceptGameData(const Logic::GameContext& context, const Qzt::Network::NetworkMessage& message,
                      const Data::GameData& gameData) override;
  void SetArrivingMember(const std::string& userId) override { m_ArrivingUserId = userId; }

  // Sender, then shape; logs and returns false on the first refusal.
  bool Accept(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, const RoomPlayers& room,
              int senderActorNumber, const BaseAction& action);

  // Empty when the room member may send this root action, else why not.
  // Keeps track of the master client, so that a former master's flow
  // actions sent before it learnt of the switch are still taken, until the
  // new master sends its first.
  std::string CheckSender(const Data::GameData& gameData, const RoomPlayers& room, int senderActorNumber,
                          const BaseAction& action);
  // Empty when that room member may send a whole game state, else why not.
  std::string CheckGameDataSender(const RoomPlayers& room, int senderActorNumber);
  // Empty when every consequence of the tree is one a root of its class
  // could have made, else the first that is not.
  static std::string CheckShape(const BaseAction& action);

private:
  void _TrackMaster(const RoomPlayers& room);

  int m_MasterActor = -1;
  int m_FormerMasterActor = -1;
  std::string m_ArrivingUserId;
};

}  // namespace Vesko::Action
