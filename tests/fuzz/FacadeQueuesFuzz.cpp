// The network facade's sorting of received messages into its queues, for
// any code: the local-play link's two codes (4, the remote feedback; 5, the
// phone's notes) go to their own queues, every other code to the match's,
// each in arrival order and byte for byte; while the game runs offline the
// match's queue gives nothing and keeps what it holds.
//
// The input: a flags byte (bit 0: offline), then messages, each a code
// byte, a length byte and that many payload bytes.

#include <cstdint>
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/codec/Bytes.h"
#include "game/host/EMatchMessage.h"
#include "game/host/RefusingMessageValidator.h"
#include "net/VeskoMultiplayer.h"
#include "support/FuzzSupport.h"

using Qzt::Network::NetworkMessage;
using Vesko::Host::EMatchMessage;

namespace {

void ExpectSame(const std::optional<NetworkMessage>& got, std::deque<NetworkMessage>& expected, const char* queue) {
  if (!got) Fuzz::Fail(std::string("the ") + queue + " queue lost a message");
  const NetworkMessage& want = expected.front();
  if (got->Code != want.Code || got->Message != want.Message || got->SenderActorNumber != want.SenderActorNumber)
    Fuzz::Fail(std::string("the ") + queue + " queue gave another message than the next one sorted there");
  expected.pop_front();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  if (size == 0) return 0;
  Vesko::VeskoMultiplayer facade(std::make_shared<Vesko::Host::RefusingMessageValidator>("fuzz"));
  const bool offline = data[0] & 1;
  facade.SetLocal(offline);
  std::deque<NetworkMessage> match, feedback, notes;
  std::size_t at = 1;
  int sender = 1;
  while (at + 2 <= size) {
    const std::uint8_t code = data[at];
    const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
    NetworkMessage message(code, Engine::Bytes(data + at + 2, data + at + 2 + length));
    message.SenderActorNumber = sender++;
    at += 2 + length;
    facade.OnMessageReceived(message);
    if (code == static_cast<std::uint8_t>(EMatchMessage::WaitingOnRemoteFeedback))
      feedback.push_back(message);
    else if (code == static_cast<std::uint8_t>(EMatchMessage::LocalGameData))
      notes.push_back(message);
    else
      match.push_back(message);
  }
  if (offline && facade.DequeueNetworkMessage()) Fuzz::Fail("the match's queue gave a message while offline");
  facade.SetLocal(false);
  while (!match.empty()) ExpectSame(facade.DequeueNetworkMessage(), match, "match's");
  while (!feedback.empty()) ExpectSame(facade.DequeueRemoteFeedbackEvent(), feedback, "feedback");
  while (!notes.empty()) ExpectSame(facade.DequeueRemoteLocalGameDataEvent(), notes, "notes");
  if (facade.DequeueNetworkMessage() || facade.DequeueRemoteFeedbackEvent() || facade.DequeueRemoteLocalGameDataEvent())
    Fuzz::Fail("a queue gave a message no one sent");
  return 0;
}
