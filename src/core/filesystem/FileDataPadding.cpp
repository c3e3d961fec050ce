/*
 * Wraps a payload in a zero-padded container and unwraps it again. Block and DeBlock both read the
 * current header from one process-wide string, so a container can be unwrapped only while the
 * header it was written with is set. SetHeader therefore affects every later call.
 */
#include "core/filesystem/FileDataPadding.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/logging/M.h"

namespace Qzt::FileSystem {

namespace {

constexpr const char* kChannel = "FileDataPadding";

std::string& Header() {
  static std::string header = "QRVK";
  return header;
}

std::int64_t ReservedFor(const std::string& header) { return static_cast<std::int64_t>(header.size()) * 2 + 8; }

}  // namespace

const std::string& FileDataPadding::HEADER() { return Header(); }

std::int64_t FileDataPadding::RESERVED() { return ReservedFor(Header()); }

void FileDataPadding::SetHeader(std::string_view header) {
  for (char c : header) {
    if (static_cast<unsigned char>(c) > 0x7F) throw std::invalid_argument("FileDataPadding: header must be ASCII");
  }
  Header().assign(header);
}

Engine::Bytes FileDataPadding::Block(const Engine::Bytes& data, int blockSize,
                                                 int minimumNumBlocks) {
  if (blockSize < 1) throw std::invalid_argument("FileDataPadding: block size must be at least 1");
  const std::string& header = Header();
  const std::int64_t length = static_cast<std::int64_t>(data.size());
  // Adding one after the division keeps the total above length plus reserve, so header, length
  // field and payload fit whatever the minimum. With a 4-character header and blocks of 16, a
  // 10-byte payload gives 26 / 16 + 1 = 2 blocks, or 32 bytes.
  const std::int64_t blocks =
      std::max<std::int64_t>(minimumNumBlocks, (length + ReservedFor(header)) / blockSize + 1);
  const std::int64_t total = blocks * blockSize;
  // Checked before the buffer is allocated.
  if (total > std::numeric_limits<std::int32_t>::max()) {
    throw std::length_error("FileDataPadding: container of " + std::to_string(total) + " bytes is too large");
  }
  Engine::Bytes out(static_cast<std::size_t>(total), 0);
  std::size_t at = 0;
  for (char c : header) out[at++] = static_cast<std::uint8_t>(c);
  const std::uint64_t bits = static_cast<std::uint64_t>(length);
  // Shifting writes the lowest byte first on any host: a length of 300 is stored as 0x2C, 0x01 and
  // six zeros.
  for (int i = 0; i < 8; ++i) out[at++] = static_cast<std::uint8_t>(bits >> (8 * i));
  std::copy(data.begin(), data.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
  return out;
}

Engine::Bytes FileDataPadding::DeBlock(const Engine::Bytes& data) {
  const std::string& header = Header();
  // The reserve is never smaller than header plus length field, so the reads below stay inside the
  // data.
  if (static_cast<std::int64_t>(data.size()) < ReservedFor(header)) return data;
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (data[i] != static_cast<std::uint8_t>(header[i])) return data;
  }
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(data[header.size() + i]) << (8 * i);
  const std::int64_t length = static_cast<std::int64_t>(bits);
  const std::size_t start = header.size() + 8;
  const std::int64_t available = static_cast<std::int64_t>(data.size() - start);
  // The top bit of the stored value makes length negative, so both ends are tested before it is
  // used as an iterator offset.
  if (length < 0 || length > available) {
    QztLogger::M::LogError(kChannel, "DeBlock: stored payload length " + std::to_string(length) + " does not fit the " +
                                         std::to_string(available) +
                                         " bytes that follow the header; the data is left as it is");
    return data;
  }
  auto first = data.begin() + static_cast<std::ptrdiff_t>(start);
  return Engine::Bytes(first, first + static_cast<std::ptrdiff_t>(length));
}

}  // namespace Qzt::FileSystem
