#pragma once
// The checks a received action passes before this device runs it. Peers are
// not trusted: without these any of them could move any seat anywhere,
// report any dice or claim any card, and a bad index could crash the match.
//
// Two groups of checks, each refusal logged on kLogChannel:
// - the sender: the room member that sent a root action must be one the
//   table of allowed senders (ActionSenderRules) lists for its class,
//   allowing for a master switch still in flight;
// - the structure: seat ids exist, indices are in range, squares pass
//   IsValidPosition, cards are single cards of the deck (a reply card in
//   the refuter's hand and in the suggestion), card sets stay inside the
//   deck, dice fit the mode, start squares are the board's.
// Loading a save applies the structural checks only.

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

  // Sender, then structure; logs and returns false on the first refusal.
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
  // Empty when the root action can run on this state, else why not. No
  // sender is involved: loads use this.
  static std::string CheckStructure(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                    const BaseAction& action);
  // CheckStructure, logged; for the replay of saved histories.
  static bool AcceptLoaded(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                           const BaseAction& action);

private:
  void _TrackMaster(const RoomPlayers& room);

  int m_MasterActor = -1;
  int m_FormerMasterActor = -1;
};

}  // namespace Vesko::Action
