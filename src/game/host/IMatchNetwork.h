#pragma once
// The network as a match sees it: the room, whether this device is its
// master client, the match's messages out and in, and the check received
// messages pass. A match without one (headless, the tools) runs no master
// logic and sends nothing.

#include <memory>
#include <optional>
#include <string>

#include "game/host/EMatchMessage.h"

namespace Qzt::Network {
class IMultiplayerController;
class NetworkMessage;
}  // namespace Qzt::Network

namespace Vesko {
class IGameMessageValidator;
}

namespace Vesko::Host {

// The room property that tells the others which action a device has
// presented up to.
inline constexpr const char* kFeedbackActionIdProperty = "FeedbackActionId";

class IMatchNetwork {
public:
  virtual ~IMatchNetwork() = default;

  // The room (an offline one when there is no connection); never null.
  virtual Qzt::Network::IMultiplayerController& Controller() const = 0;
  virtual std::shared_ptr<Qzt::Network::IMultiplayerController> ControllerPtr() const = 0;
  virtual bool IsMaster() const = 0;
  // To the whole room; true when it was sent.
  virtual bool SendNetworkMessage(EMatchMessage type, const std::string& payload) = 0;
  // The oldest received match message, if any.
  virtual std::optional<Qzt::Network::NetworkMessage> DequeueNetworkMessage() = 0;
  // Asked about every decoded message before the match runs it.
  virtual IGameMessageValidator& MessageValidator() const = 0;

  // Room privacy, as the master client's lobby logic changes it when the
  // start countdown begins and when it is interrupted: closed and invisible,
  // or open and visible as wasVisible says, with this capacity. Without a
  // room nothing happens.
  virtual void MakeRoomPrivate(int /*maxPlayers*/) {}
  virtual void MakeRoomPublic(bool /*wasVisible*/, int /*maxPlayers*/) {}

  // A device back in its room runs nothing the others sent until the
  // master's whole game has arrived: their actions may already follow
  // from turns this device missed, and the master may have sent its game
  // before it ran them. Until a game arrives (or this device is the master,
  // or out of the room, or a time-out passes), DequeueNetworkMessage hands
  // out only whole games and keeps every other message queued, in order.
  virtual void AwaitGameHistory() {}
  // Whether that wait is on. Meanwhile this device's seats do not act: a
  // choice made on the old game would reach the others, and the master's
  // game, which cannot hold it, would then set the seat back to choose again.
  virtual bool IsAwaitingGameHistory() const { return false; }
};

}  // namespace Vesko::Host
