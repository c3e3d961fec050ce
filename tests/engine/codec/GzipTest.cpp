/*
 * Tests packing and unpacking through three concerns: what must round trip, which foreign but
 * valid streams are accepted, and what must be refused. Two generators supply the input, one
 * highly repetitive and one close to incompressible. Refusals show as an empty result, never as
 * partial output.
 */
#include "engine/codec/Gzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

using Engine::Bytes;
using Engine::Gzip;

namespace {

// The fixed seed makes the bytes the same on each run, so a failure can be repeated.
Bytes RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  Bytes b(n);
  for (auto& x : b) x = static_cast<std::uint8_t>(gen());
  return b;
}

// The index is the current size modulo 20, the length of the phrase, so the text wraps around
// without a gap.
Bytes Text(std::size_t n) {
  Bytes b;
  const std::string word = "the quick brown fox ";
  while (b.size() < n) b.push_back(static_cast<std::uint8_t>(word[b.size() % word.size()]));
  return b;
}

TEST(GzipTest, RoundTripsAndWritesAGzipHeader) {
  for (const Bytes& data : {Bytes{}, Engine::ToBytes("a"), Text(100000), RandomBytes(300000, 1)}) {
    Bytes packed = Gzip::Compress(data);
    // 18 bytes is the least a gzip member needs around its data: a 10-byte header and an 8-byte
    // trailer.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    auto unpacked = Gzip::Decompress(packed);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(*unpacked, data);
  }
  EXPECT_LT(Gzip::Compress(Text(100000)).size(), 2000u);
  EXPECT_EQ(Gzip::Decompress(Gzip::Compress(Text(5000), 0)), Text(5000));
}

TEST(GzipTest, AcceptsZlibStreamsAndConcatenatedMembers) {
  const Bytes data = Text(4000);
  Bytes zlibStream(compressBound(data.size()));
  // On input this is the buffer's capacity; compress2 overwrites it with the length used, hence
  // the resize.
  uLongf size = zlibStream.size();
  ASSERT_EQ(compress2(zlibStream.data(), &size, data.data(), data.size(), 6), Z_OK);
  zlibStream.resize(size);
  EXPECT_EQ(Gzip::Decompress(zlibStream), data);

  Bytes two = Gzip::Compress(Engine::ToBytes("first,"));
  Bytes second = Gzip::Compress(Engine::ToBytes("second"));
  two.insert(two.end(), second.begin(), second.end());
  EXPECT_EQ(Gzip::Decompress(two), Engine::ToBytes("first,second"));
}

TEST(GzipTest, TruncatedDamagedOrForeignInputGivesNothing) {
  const Bytes packed = Gzip::Compress(Text(3000));
  for (std::size_t len = 0; len < packed.size(); ++len)
    ASSERT_FALSE(Gzip::Decompress(Engine::ByteView(packed.data(), len))) << "prefix of " << len;

  Bytes badCrc = packed;
  // The trailer is a 4-byte CRC then a 4-byte length, so size - 5 is the last CRC byte and back()
  // belongs to the length.
  badCrc[badCrc.size() - 5] ^= 0x01;
  EXPECT_FALSE(Gzip::Decompress(badCrc));
  Bytes badLength = packed;
  badLength.back() ^= 0x01;
  EXPECT_FALSE(Gzip::Decompress(badLength));
  Bytes trailing = packed;
  trailing.push_back(0);
  EXPECT_FALSE(Gzip::Decompress(trailing));
  EXPECT_FALSE(Gzip::Decompress(Engine::ToBytes("plainly not compressed")));
  EXPECT_FALSE(Gzip::Decompress(RandomBytes(1000, 2)));
}

TEST(GzipTest, OutputBeyondTheLimitIsRefused) {
  const Bytes zeros(8u * 1024u * 1024u, 0);
  const Bytes bomb = Gzip::Compress(zeros, 9);
  ASSERT_LT(bomb.size(), 20000u);
  EXPECT_FALSE(Gzip::Decompress(bomb, 1024 * 1024));
  // The limit is inclusive: 8388607 is refused for 8388608 bytes of output, while the exact size
  // passes.
  EXPECT_FALSE(Gzip::Decompress(bomb, zeros.size() - 1));
  auto exact = Gzip::Decompress(bomb, zeros.size());
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->size(), zeros.size());
  // A limit of 0 means no output at all, not unlimited: one byte fails and an empty result passes.
  EXPECT_FALSE(Gzip::Decompress(Gzip::Compress(Engine::ToBytes("x")), 0));
  EXPECT_TRUE(Gzip::Decompress(Gzip::Compress(Bytes{}), 0));
}

}  // namespace
