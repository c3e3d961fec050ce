// The local-play notes message (code 5) a phone sends to the main screen:
// any bytes are read whole or refused, and a record read writes the same
// bytes after a second read.

#include <cstdint>

#include "engine/codec/Bytes.h"
#include "game/events/PlayerLocalGameDataMessage.h"
#include "support/FuzzSupport.h"

using Vesko::Events::PlayerLocalGameDataMessage;

// Set up before the first input, so that the fuzzer's time-out counts only
// the inputs (loading the content takes seconds under the sanitizers).
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Fuzz::Content();
  return 0;
}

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
