// The padded container, as stored files are read back: any bytes unpack
// without a fault, and a payload packed again unpacks to itself.

#include <cstdint>

#include "core/filesystem/FileDataPadding.h"
#include "support/FuzzSupport.h"

using Qzt::FileSystem::FileDataPadding;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  const Engine::Bytes input(data, data + size);
  const Engine::Bytes payload = FileDataPadding::DeBlock(input);
  if (payload.size() > input.size()) Fuzz::Fail("an unpacked payload is longer than its container");
  // The input's first byte picks a block size, so the round trip sees many.
  const int blockSize = size ? 1 + data[0] % 64 : 16;
  const Engine::Bytes packed = FileDataPadding::Block(payload, blockSize, 1);
  if (packed.size() % static_cast<std::size_t>(blockSize) != 0) Fuzz::Fail("a container is not whole blocks");
  if (FileDataPadding::DeBlock(packed) != payload) Fuzz::Fail("a packed payload does not unpack to itself");
  return 0;
}
