#pragma once
// Messages between the members of a room: a message travels as one reliable
// service event whose code is the message's code. Received events keep the
// sender's actor number as the server stamped it; codes above 200 are not
// the game's and are dropped.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/Event.h"
#include "net/rellix/IRellixClient.h"

namespace Qzt::Network::Rellix {

class RellixEventHandler : public IOnEventCallback {
public:
  static constexpr std::uint8_t kHighestMessageCode = 200;

  // Registers for the client's events until destroyed.
  explicit RellixEventHandler(std::shared_ptr<IRellixClient> client);
  ~RellixEventHandler() override;
  RellixEventHandler(const RellixEventHandler&) = delete;
  RellixEventHandler& operator=(const RellixEventHandler&) = delete;

  Engine::Event<const NetworkMessage&> OnMessageReceivedEvent;

  void OnEvent(const EventData& event) override;
  // To every other member of the room; whether the client queued it.
  virtual bool SendEvent(const NetworkMessage& message);
  // To the listed actor numbers only (an empty list: every other member).
  virtual bool SendEvent(const NetworkMessage& message, const std::vector<int>& recipients);

  void FireMessageReceivedEvent(std::uint8_t code, const Engine::Bytes& content, int senderActorNumber);

protected:
  std::shared_ptr<IRellixClient> m_Client;
};

}  // namespace Qzt::Network::Rellix
