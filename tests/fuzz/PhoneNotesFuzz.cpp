// The local-play notes message (code 5) a phone sends to the main screen:
// any bytes are read whole or refused, and a record read writes the same
// bytes after a second read.

#include <cstdint>

#include "engine/codec/Bytes.h"
#include "game/events/PlayerLocalGameDataMessage.h"
#include "support/FuzzSupport.h"

using Vesko::Events::PlayerLocalGameDataMessage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Content();
  const auto message = PlayerLocalGameDataMessage::Deserialize(Engine::ByteView(data, size));
  if (!message) return 0;
  const Engine::Bytes written = message->Serialize();
  const auto again = PlayerLocalGameDataMessage::Deserialize(Engine::ByteView(written.data(), written.size()));
  if (!again) Fuzz::Fail("a notes message this build wrote is refused");
  if (again->Serialize() != written) Fuzz::Fail("a notes message reads back other than it was written");
  return 0;
}
