#pragma once
// The local-play link over the game's multiplayer facade: once per frame it
// reads the barrier messages (code 4) the facade queued, keeps those whose
// sender is who it says it is, and sends this device's own. The sender of a
// received message is the actor number the room stamped on it; a message
// whose Origin is not that member's user id is dropped with an error, so a
// member cannot confirm a wait for another.
//
// The phones' notes (code 5) are kept on the main screen only when they come
// from the phone of the seat that uses the platform account (the stamped
// sender is that seat, and so is the record's local player); the match's end
// takes the first. A phone with no main screen in sight keeps its notes and
// sends them when one enters.
//
// It also watches the room: a joined room without a main screen makes a
// phone leave the match (OnRoomNotSuitable); the main screen gone (or, on
// the main screen, its own connection lost) pauses the board phase behind
// the connection popup until it is back.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/state/LocalGameData.h"
#include "net/localplay/PlayerLocalGameDataMessage.h"

namespace Vesko::Action {
class BaseAction;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko {
class VeskoMultiplayer;
}
namespace Vesko::Host {
class IConnectionPopup;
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
  std::shared_ptr<const LocalGameData> GetLocalPlayPlatformPlayerLocalData() override;
  void CloseConnectionIssuesPopup() override;
  bool ConnectionIssuesPopupOpen() const override;

  static constexpr const char* kHandlerChannel = "LocalPlayNetworkHandler";
  static constexpr const char* kNotesChannel = "GetLocalPlayPlatformPlayerLocalData";
  // The received notes kept, in arrival order.
  std::size_t ReceivedLocalGameDataCount() const { return m_ReceivedLocalGameData.size(); }
  // Whether notes wait for a main screen to send them to.
  bool NotesPending() const { return m_PendingNotes.has_value(); }

  // Cached at Init, when a room is joined and when a player enters.
  int MainScreenActorNumber() const override { return m_MainScreenActorNumber; }

private:
  void _Follow();
  void _Unfollow();
  void _CacheMainScreenActorNumber();
  void _OnPlayerEntered(Qzt::Network::IMultiplayerController::PlayerPtr player);
  void _OnPlayerLeft(Qzt::Network::IMultiplayerController::PlayerPtr player);
  void _OnJoinedRoom();
  void _OnDisconnected(Qzt::Network::EDisconnectCause cause);
  void _OnConnected();
  // The main screen left (for good, or marked inactive), or on the main
  // screen this device lost its connection: the pause and the popup.
  void _OnPlatformUserLeft(bool leftForGood);
  void _SetBoardPhasePaused(bool paused);
  // The room member who sent the message (the stamped user id, else the
  // member of the stamped actor number); empty when none.
  std::string _SenderUserId(const Qzt::Network::NetworkMessage& message) const;
  // A notes message kept, or dropped with an error.
  void _ReceiveLocalGameData(const Qzt::Network::NetworkMessage& message);
  void _SendNotes(const LocalGameData& localGameData);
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
  Engine::ListenerId m_DisconnectedListener = 0;
  Engine::ListenerId m_ConnectedListener = 0;
  Logic::GameContext* m_Context = nullptr;
  std::vector<PlayerLocalGameDataMessage> m_ReceivedLocalGameData;
  std::optional<LocalGameData> m_PendingNotes;
  std::shared_ptr<Host::IConnectionPopup> m_LocalPlayConnectionIssuesPopup;
  // Where the accusations are heard, from Init to Cleanup.
  Events::EventDispatcherRegistry* m_ActionRegistry = nullptr;
};

}  // namespace Vesko::Network
