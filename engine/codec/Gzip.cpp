#include "engine/codec/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Engine {

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // gzip header and trailer
constexpr int kAutoWindowBits = 15 + 32;  // gzip or zlib, from the header
constexpr std::size_t kChunk = 64 * 1024;

// zlib counts in uInt; feed larger buffers in pieces.
uInt Clamp(std::size_t n) { return static_cast<uInt>(std::min<std::size_t>(n, std::numeric_limits<uInt>::max())); }

}  // namespace

Bytes Gzip::Compress(ByteView bytes, int level) {
  if (level < -1 || level > 9) level = Z_DEFAULT_COMPRESSION;
  z_stream zs{};
  if (deflateInit2(&zs, level, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  Bytes out;
  zs.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(bytes.data()));
  std::size_t inLeft = bytes.size();
  int rc = Z_OK;
  do {
    zs.avail_in = Clamp(inLeft);
    const uInt given = zs.avail_in;
    const int flush = inLeft == given ? Z_FINISH : Z_NO_FLUSH;
    do {
      std::size_t used = out.size();
      out.resize(used + kChunk);
      zs.next_out = out.data() + used;
      zs.avail_out = static_cast<uInt>(kChunk);
      rc = deflate(&zs, flush);
      out.resize(used + (kChunk - zs.avail_out));
    } while (zs.avail_out == 0 && rc != Z_STREAM_END);
    inLeft -= given - zs.avail_in;
  } while (rc != Z_STREAM_END);
  deflateEnd(&zs);
  return out;
}

std::optional<Bytes> Gzip::Decompress(ByteView bytes, std::size_t maxOutput) {
  if (bytes.empty()) return std::nullopt;
  z_stream zs{};
  if (inflateInit2(&zs, kAutoWindowBits) != Z_OK) return std::nullopt;
  Bytes out;
  zs.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(bytes.data()));
  std::size_t inLeft = bytes.size();
  bool ok = false;
  for (;;) {
    zs.avail_in = Clamp(inLeft);
    const uInt given = zs.avail_in;
    std::size_t used = out.size();
    // Never hand zlib more room than the limit leaves, plus one byte to notice overflow.
    std::size_t room = std::min(kChunk, maxOutput - std::min(maxOutput, used) + 1);
    out.resize(used + room);
    zs.next_out = out.data() + used;
    zs.avail_out = static_cast<uInt>(room);
    int rc = inflate(&zs, Z_NO_FLUSH);
    out.resize(used + (room - zs.avail_out));
    inLeft -= given - zs.avail_in;
    if (out.size() > maxOutput) break;
    if (rc == Z_STREAM_END) {
      if (inLeft == 0) {
        ok = true;
        break;
      }
      // Another member follows.
      if (inflateReset(&zs) != Z_OK) break;
      continue;
    }
    if (rc != Z_OK) break;  // Z_BUF_ERROR here means the input ended early
    if (inLeft == 0 && zs.avail_out != 0) break;  // truncated: zlib wants more input
  }
  inflateEnd(&zs);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace Engine
