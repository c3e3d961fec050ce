#pragma once
// A padded block container for byte payloads: the header's characters (one
// byte each), the payload length as a signed 64-bit little-endian integer,
// the payload, then zero bytes up to a whole number of blocks. Padding to
// blocks hides the exact payload size in stored files.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace Qzt::FileSystem {

class FileDataPadding {
public:
  // The container's magic, "QRVK" unless replaced.
  static const std::string& HEADER();
  // Header length x 2 + 8. It counts two bytes per header character although
  // one is written; the block count depends on it, so containers written by
  // earlier builds keep their sizes.
  static std::int64_t RESERVED();
  // Replaces the magic (ASCII only; throws std::invalid_argument otherwise).
  static void SetHeader(std::string_view header);

  // Number of blocks: the larger of minimumNumBlocks and
  // (payload length + RESERVED) / blockSize + 1. Throws std::invalid_argument
  // for a block size below 1 and std::length_error when the container would
  // not fit a signed 32-bit length.
  static Engine::Bytes Block(const Engine::Bytes& data, int blockSize,
                                         int minimumNumBlocks);
  // The payload of a container. Anything that is not a well-formed container
  // (too short, another magic, a stored length that is negative or runs past
  // the end) comes back unchanged; the last case is logged, since it means a
  // damaged file rather than foreign data.
  static Engine::Bytes DeBlock(const Engine::Bytes& data);
};

}  // namespace Qzt::FileSystem
