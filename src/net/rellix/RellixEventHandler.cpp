/*
 * Carries messages between room members as client events. Outgoing messages are handed over as
 * reliable events; incoming ones are filtered by code, rebuilt as messages with their sender
 * filled in, and raised to listeners within the client's Service().
 */
#include "net/rellix/RellixEventHandler.h"

namespace Qzt::Network::Rellix {

RellixEventHandler::RellixEventHandler(std::shared_ptr<IRellixClient> client) : m_Client(std::move(client)) {
  m_Client->AddCallbackTarget(static_cast<IOnEventCallback*>(this));
}

RellixEventHandler::~RellixEventHandler() { m_Client->RemoveCallbackTarget(static_cast<IOnEventCallback*>(this)); }

void RellixEventHandler::OnEvent(const EventData& event) {
  // The limit itself passes: code 200 is delivered, 201 is dropped without a log line.
  if (event.Code > kHighestMessageCode) return;
  FireMessageReceivedEvent(event.Code, event.CustomData, event.Sender);
}

bool RellixEventHandler::SendEvent(const NetworkMessage& message) {
  return m_Client->OpRaiseEvent(message.Code, message.Message, {}, /*reliable=*/true);
}

bool RellixEventHandler::SendEvent(const NetworkMessage& message, const std::vector<int>& recipients) {
  return m_Client->OpRaiseEvent(message.Code, message.Message, recipients, /*reliable=*/true);
}

void RellixEventHandler::FireMessageReceivedEvent(std::uint8_t code, const Engine::Bytes& content,
                                                  int senderActorNumber) {
  NetworkMessage message(code, content);
  message.SenderActorNumber = senderActorNumber;
  // The user id is looked up at delivery. With no current room, or a sender not among its players,
  // SenderUserId keeps its default and the message is still raised, so listeners must allow for
  // that.
  if (const ServiceRoom* room = m_Client->CurrentRoom()) {
    const auto member = room->Players.find(senderActorNumber);
    if (member != room->Players.end()) message.SenderUserId = member->second.UserId;
  }
  OnMessageReceivedEvent.Invoke(message);
}

}  // namespace Qzt::Network::Rellix
