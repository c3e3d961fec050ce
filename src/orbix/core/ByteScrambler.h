#pragma once
// The local data store's byte scrambler. It hides plain text from a casual
// look and nothing more: it takes no key and only reorders bytes.
//
// A file is: version byte 1, the number of loops, then the text's UTF-8
// bytes after that many loops of (interleave the two halves, reverse).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace Orbix::Crypto {

class ByteScrambler {
public:
  static constexpr std::uint8_t CURRENT_VERSION = 1;

  // The whole file content for the text.
  static Engine::Bytes Scramble(std::string_view text, int loops);
  // The text of a whole file content; invalid UTF-8 comes back with
  // U+FFFD in place of each bad sequence. Throws std::invalid_argument for
  // content shorter than the two leading bytes.
  static std::string Unscramble(Engine::ByteView bytes);

  // One loop's interleave of the two halves (the first the larger).
  static void ScrambleBytes(Engine::Bytes& bytes);
  // Its inverse: the even positions, then the odd ones.
  static void UnscrambleBytes(Engine::Bytes& bytes);
  // Text with every invalid UTF-8 sequence replaced by U+FFFD.
  static std::string DecodeUtf8(Engine::ByteView bytes);
};

}  // namespace Orbix::Crypto
