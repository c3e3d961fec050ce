#pragma once
// The local-play link over the game's multiplayer facade: once per frame it
// reads the barrier messages (code 4) the facade queued, keeps those whose
// sender is who it says it is, and sends this device's own. The sender of a
// received message is the actor number the room stamped on it; a message
// whose Origin is not that member's user id is dropped with an error, so a
// member cannot confirm a wait for another.

#include <memory>
#include <vector>

#include "engine/runtime/Event.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/host/room/IMultiplayerController.h"

namespace Vesko::Action {
class BaseAction;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko {
class VeskoMultiplayer;
}

namespace Vesko::Network {

class RoomLocalPlayNetworkHandler : public LocalPlayNetworkHandler {
public:
  static constexpr const char* kLogChannel = "LocalPlayNetworkMessage";

  // Null: a link without a room (nothing arrives, sending is logged).
  explicit RoomLocalPlayNetworkHandler(VeskoMultiplayer* multiplayer);
  ~RoomLocalPlayNetworkHandler() override;

  void Init(Logic::GameContext& context) override;
  void OnUpdate() override;
  void Cleanup(Events::EventDispatcherRegistry& registry) override;

  std::vector<RemoteFeedbackEventPtr> GetRemoveFeedbackEvents() const override { return m_ReceivedEvents; }
  void RemoveEvent(const RemoteFeedbackEventPtr& remoteFeedbackEvent) override;
  bool IsPlayerConfirmationListComplete(const std::vector<std::string>& toCheck) const override;
  void SendRemoteFeedbackMessage(RemoteFeedbackEvent toSend) override;
  void SendRemoteFeedbackMessageToPlatform(RemoteFeedbackEvent toSend) override;
  void SendLocalGameData(const LocalGameData& localGameData) override;

  // Cached at Init, when a room is joined and when a player enters.
  int MainScreenActorNumber() const override { return m_MainScreenActorNumber; }

private:
  void _Follow();
  void _Unfollow();
  void _CacheMainScreenActorNumber();
  void _OnPlayerEntered(Qzt::Network::IMultiplayerController::PlayerPtr player);
  void _OnPlayerLeft(Qzt::Network::IMultiplayerController::PlayerPtr player);
  // The decoded message, or null (logged) when it cannot be read or its
  // Origin is not its sender's user id.
  RemoteFeedbackEventPtr _Accept(const Qzt::Network::NetworkMessage& message) const;
  // An accusation that ran here may send the notes (U::SendsLocalNotesAfter).
  void _OnActionExecuted(Logic::GameContext* context, Action::BaseAction* action, bool originatedHere);

  VeskoMultiplayer* m_Multiplayer = nullptr;
  std::shared_ptr<Qzt::Network::IMultiplayerController> m_Followed;
  std::vector<RemoteFeedbackEventPtr> m_ReceivedEvents;
  int m_MainScreenActorNumber = -1;
  Engine::ListenerId m_JoinedListener = 0;
  Engine::ListenerId m_EnteredListener = 0;
  Engine::ListenerId m_LeftListener = 0;
  // Where the accusations are heard, from Init to Cleanup.
  Events::EventDispatcherRegistry* m_ActionRegistry = nullptr;
};

}  // namespace Vesko::Network
