/*
 * Checks a padded container made of the header, an eight-byte length with the low byte first, the
 * payload, and zeros up to a whole number of blocks. Block builds it and DeBlock uses header and
 * length to cut the payload out again, handing back input it does not accept as it came. The
 * header is static state shared by the tests, so the fixture restores it after each one.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "core/filesystem/FileDataPadding.h"
#include "core/logging/M.h"

using Qzt::FileSystem::FileDataPadding;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Neighbouring bytes differ, so a payload copied to a shifted position would not compare equal.
// The cast keeps the low byte: index 37 gives 260, stored as 4.
Bytes Seq(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return b;
}

// Overwrites the length in place at offset 4, which is right only for a four-byte header. Going
// through unsigned makes the shifts well defined for negative values; -1 becomes eight 0xFF bytes.
void StoreLength(Bytes& container, std::int64_t length) {
  auto bits = static_cast<std::uint64_t>(length);
  for (int i = 0; i < 8; ++i) container[4 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

class FileDataPaddingTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::ResetForTests();
    QztLogger::M::Init();
  }
  // One test switches the header to "AB"; without this, later tests would read and write the wrong
  // layout.
  void TearDown() override { FileDataPadding::SetHeader("QRVK"); }
};

}  // namespace

TEST_F(FileDataPaddingTest, EmptyPayloadGivesTwoBlocksOfHeaderLengthAndZeros) {
  // Header and length fill only 12 bytes, where the payload starts, so the reserve of 16 counts
  // four more than the layout uses.
  EXPECT_EQ(FileDataPadding::RESERVED(), 16);
  // (0 + 16) / 16 + 1 = 2 blocks, hence 32 bytes.
  Bytes out = FileDataPadding::Block({}, 16, 1);
  ASSERT_EQ(out.size(), 32u);
  EXPECT_EQ(std::string(out.begin(), out.begin() + 4), "QRVK");
  for (std::size_t i = 4; i < out.size(); ++i) EXPECT_EQ(out[i], 0) << i;
}

TEST_F(FileDataPaddingTest, BlockCountFollowsTheReservedSizeRule) {
  struct Case {
    std::size_t payload;
    int blockSize;
    int minimum;
    std::size_t expected;
  };
  // The count is (payload + 16) / block size + 1 in whole division, raised to the minimum if that
  // is larger. The last row gives 56 / 8 + 1 = 8 blocks, so a minimum of 0 has no effect.
  const Case cases[] = {
      {16, 32, 1, 64},    // 16 + 16 is a whole block, and still one more follows
      {15, 32, 1, 32},    // fits one block with at least five zero bytes after it
      {100, 16, 1, 128},  // (100 + 16) / 16 + 1 = 8 blocks
      {0, 16, 5, 80},     // the minimum wins over the computed count
      {40, 8, 0, 64},
  };
  for (const Case& c : cases) {
    Bytes payload = Seq(c.payload);
    Bytes out = FileDataPadding::Block(payload, c.blockSize, c.minimum);
    EXPECT_EQ(out.size(), c.expected) << c.payload << "/" << c.blockSize;
    EXPECT_GE(out.size(), payload.size() + 16 + 1);
    std::uint64_t stored = 0;
    // The length is decoded by hand so that the layout is checked apart from DeBlock.
    for (int i = 0; i < 8; ++i) stored |= static_cast<std::uint64_t>(out[4 + i]) << (8 * i);
    EXPECT_EQ(stored, c.payload);
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), out.begin() + 12));
    for (std::size_t i = 12 + payload.size(); i < out.size(); ++i) ASSERT_EQ(out[i], 0);
    EXPECT_EQ(FileDataPadding::DeBlock(out), payload);
  }
}

TEST_F(FileDataPaddingTest, RoundTripsEveryPayloadSizeAndACustomHeader) {
  // The range crosses several block edges, such as payloads of 16, 32 and 48 bytes, where one more
  // block is added.
  for (std::size_t n = 0; n < 80; ++n) {
    Bytes payload = Seq(n);
    ASSERT_EQ(FileDataPadding::DeBlock(FileDataPadding::Block(payload, 16, 1)), payload) << n;
  }
  FileDataPadding::SetHeader("AB");
  // Two header characters fewer lower the reserve by four, so each character counts twice in it.
  EXPECT_EQ(FileDataPadding::RESERVED(), 12);
  Bytes payload = Seq(9);
  Bytes out = FileDataPadding::Block(payload, 8, 1);
  EXPECT_EQ(out.size(), 24u);  // (9 + 12) / 8 + 1 = 3 blocks
  EXPECT_EQ(out[0], 'A');
  EXPECT_EQ(FileDataPadding::DeBlock(out), payload);
  // The two bytes are one non-ASCII character in UTF-8, which a header may not contain.
  EXPECT_THROW(FileDataPadding::SetHeader("\xC3\xA9"), std::invalid_argument);
}

TEST_F(FileDataPaddingTest, ForeignDataComesBackUnchanged) {
  // Fifteen bytes are one short of the reserve, and they do not start with the header either.
  Bytes shortData = Seq(15);
  EXPECT_EQ(FileDataPadding::DeBlock(shortData), shortData);
  Bytes otherMagic = FileDataPadding::Block(Seq(20), 16, 1);
  // Only the last header byte is changed, so a match on the first three is not enough.
  otherMagic[3] = 'X';
  EXPECT_EQ(FileDataPadding::DeBlock(otherMagic), otherMagic);
  Bytes empty;
  EXPECT_EQ(FileDataPadding::DeBlock(empty), empty);
}

TEST_F(FileDataPaddingTest, DamagedStoredLengthIsLoggedAndLeavesTheDataAsItIs) {
  Bytes container = FileDataPadding::Block(Seq(10), 16, 1);
  // The container is 32 bytes with 20 after the length field. The last entry, 21, is therefore the
  // smallest length that is too large.
  const std::int64_t lengths[] = {-1, INT64_MIN, static_cast<std::int64_t>(container.size()), 1LL << 40,
                                  static_cast<std::int64_t>(container.size() - 12 + 1)};
  for (std::int64_t length : lengths) {
    Bytes damaged = container;
    StoreLength(damaged, length);
    Testing::LogCapture log;
    EXPECT_EQ(FileDataPadding::DeBlock(damaged), damaged) << length;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[FileDataPadding] DeBlock: stored payload length")) << length;
  }
  // The largest length that still fits is a valid container.
  Bytes edge = container;
  // The length alone decides what comes back: 20 bytes, the ten of the payload followed by ten
  // padding zeros.
  StoreLength(edge, static_cast<std::int64_t>(container.size() - 12));
  EXPECT_EQ(FileDataPadding::DeBlock(edge).size(), container.size() - 12);
}

TEST_F(FileDataPaddingTest, RefusesImpossibleSizes) {
  EXPECT_THROW(FileDataPadding::Block(Seq(4), 0, 1), std::invalid_argument);
  // Four blocks of 2^30 bytes make 2^32, more than a 32-bit int can hold, and must be refused
  // before the product is used.
  EXPECT_THROW(FileDataPadding::Block(Seq(4), 1 << 30, 4), std::length_error);
}
