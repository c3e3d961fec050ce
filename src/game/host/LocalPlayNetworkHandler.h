#pragma once
// The local-play link between the main screen and the companion phones, one
// per local-play match (absent in every other match): the barrier messages
// (code 4) this device received and has not consumed yet, sending them, and
// who of the room still has to confirm a wait. This base is the link of a
// device without a room (nothing arrives, nothing is sent); the network
// layer's room handler fills it.

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "game/host/RemoteFeedbackEvent.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko {
class LocalGameData;
}

namespace Vesko::Network {

using RemoteFeedbackEventPtr = std::shared_ptr<const RemoteFeedbackEvent>;

class LocalPlayNetworkHandler {
public:
  virtual ~LocalPlayNetworkHandler() = default;
  // Raised when a joined local-play room has no main screen: the shell
  // leaves the match.
  static Engine::Event<>& OnRoomNotSuitable() {
    static Engine::Event<> s_Event;
    return s_Event;
  }
  // Called by the match context's constructor.
  virtual void Init(Logic::GameContext& /*context*/) {}
  // Takes the received local-play messages, once per frame.
  virtual void OnUpdate() {}
  // The same, on demand.
  void ReceiveRemoteLocalPlayEvents() { OnUpdate(); }
  virtual void Cleanup(Events::EventDispatcherRegistry& /*registry*/) {}

  // The received barrier messages not consumed yet, in arrival order (a
  // copy: changing it does not change the handler).
  virtual std::vector<RemoteFeedbackEventPtr> GetRemoveFeedbackEvents() const { return {}; }
  // Removes that message (the same object) from the received list.
  virtual void RemoveEvent(const RemoteFeedbackEventPtr& /*remoteFeedbackEvent*/) {}
  // True when every room player who is not inactive, not this device and
  // not the main screen has a user id in toCheck.
  virtual bool IsPlayerConfirmationListComplete(const std::vector<std::string>& /*toCheck*/) const { return true; }
  // Stamps Origin with this device's user id and sends it to Targets
  // (empty: every other device).
  virtual void SendRemoteFeedbackMessage(RemoteFeedbackEvent /*toSend*/) {}
  // The same, addressed to the main screen only.
  virtual void SendRemoteFeedbackMessageToPlatform(RemoteFeedbackEvent /*toSend*/) {}
  // Sends this phone's notes record to the main screen alone (message code
  // 5); the handler does so by itself after an accusation when
  // U::SendsLocalNotesAfter says.
  virtual void SendLocalGameData(const LocalGameData& /*localGameData*/) {}
  // On the main screen, at the match's end: the first notes record the
  // phone of the seat that uses the platform account sent (taken from the
  // received ones); none while none arrived.
  virtual std::shared_ptr<const LocalGameData> GetLocalPlayPlatformPlayerLocalData() { return nullptr; }
  // Ends the pause and closes the connection popup the main screen's loss
  // opened, if any.
  virtual void CloseConnectionIssuesPopup() {}
  // Whether that popup is open.
  virtual bool ConnectionIssuesPopupOpen() const { return false; }
  // The main screen's actor number as last seen in the room (with two main
  // screens the lowest); -1 when none is known.
  virtual int MainScreenActorNumber() const { return -1; }

  // A barrier message arrived (and passed the sender check).
  Engine::Event<const RemoteFeedbackEventPtr&> OnMessageReceived;
  // A room player other than the main screen left the room (its user id).
  Engine::Event<const std::string&> OnPlayerDisconnected;
  // A room member entered the room (its user id).
  Engine::Event<const std::string&> OnPlayerConnected;
};

}  // namespace Vesko::Network
