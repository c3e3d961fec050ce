// The compact layout of a recorded throw: its byte counts, positions bit
// for bit, the Euler angles' stored range and their round trip (also with a
// face straight along z), zero-frame dice, and bytes that are no layout.
// The JSON side: a Base64 string, and "Invalid Format" for anything else.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/codec/Base64.h"
#include "engine/json/Archive.h"
#include "engine/math/Quat.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/actions/RollRecordsLayout.h"

namespace {

using Vesko::View::DiceRollReplayData;
using Vesko::View::RollRecordsLayout;
using Vesko::View::SDieParameters;
using Records = DiceRollReplayData::Records;

// The values depend only on die and frame, so two calls give equal records. Die 1, frame 2 has t =
// 0.74 + 1 = 1.74 and so the angles 69.6, 130.5 and 191.4 degrees. Frames 0, 3, 6 and so on are
// marked as collided.
Records Tumble(std::size_t dice, std::size_t frames) {
  Records records(dice);
  for (std::size_t d = 0; d < dice; ++d) {
    for (std::size_t f = 0; f < frames; ++f) {
      const float t = static_cast<float>(f) * 0.37f + static_cast<float>(d);
      records[d].push_back({Engine::Vector3(std::sin(t) * 3.1f, 0.5f + t * 0.01f, -t / 7.0f),
                            Engine::Quat::Euler(t * 40.0f, t * 75.0f, t * 110.0f), f % 3 == 0});
    }
  }
  return records;
}

// The angle between two rotations, in degrees (from the chord, which keeps
// its precision for nearly equal rotations where an arc cosine does not).
double Apart(const Engine::Quaternion& a, const Engine::Quaternion& b) {
  const double dot = double(a.w) * b.w + double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
  // A quaternion and its negative are the same rotation, so b is flipped when the two point apart;
  // otherwise equal rotations could measure as a full turn.
  const double sign = dot < 0 ? -1.0 : 1.0;
  const double dw = a.w - sign * b.w, dx = a.x - sign * b.x, dy = a.y - sign * b.y, dz = a.z - sign * b.z;
  // For unit quaternions the chord is 2 sin(angle / 4), hence the factor 4 and the halving. At 90
  // degrees apart the chord is about 0.765, half of it 0.383, its arc sine 22.5 degrees, and four
  // times that is 90. The min keeps asin in its domain if an input is not quite of unit length.
  return 4.0 * std::asin(std::min(1.0, std::sqrt(dw * dw + dx * dx + dy * dy + dz * dz) / 2.0)) * 57.295779513;
}

TEST(RollRecordsLayout, TwoDiceOfAHundredFramesAre4803BytesAnd6404Base64Characters) {
  const Records records = Tumble(2, 100);
  const Engine::Bytes bytes = RollRecordsLayout::Write(records);
  // A frame is six floats, 24 bytes. A die is its count byte plus 100 * 24 = 2401 bytes, and two
  // dice plus the leading dice count make 4803. That divides evenly by 3, so Base64 needs no
  // padding: 1601 * 4 = 6404.
  EXPECT_EQ(bytes.size(), 4803u);
  EXPECT_EQ(RollRecordsLayout::LengthOf(records), 4803u);
  EXPECT_EQ(Engine::Base64::Encode(bytes).size(), 6404u);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[1], 100);
  EXPECT_EQ(bytes[1 + 1 + 2400], 100) << "the second die's frame count follows the first die's frames";
  // Little-endian floats: position x of the first frame.
  const auto x = std::bit_cast<std::uint32_t>(records[0][0].Position.x);
  EXPECT_EQ(bytes[2], x & 0xFFu);
  EXPECT_EQ(bytes[5], x >> 24);

  std::string why;
  const auto back = RollRecordsLayout::Read(bytes, why);
  // An ASSERT, because the lines below dereference the result.
  ASSERT_TRUE(back) << why;
  ASSERT_EQ(back->size(), 2u);
  for (std::size_t d = 0; d < 2; ++d) {
    ASSERT_EQ((*back)[d].size(), 100u);
    for (std::size_t f = 0; f < 100; ++f) {
      const SDieParameters& in = records[d][f];
      const SDieParameters& out = (*back)[d][f];
      // Comparing bits is stricter than comparing floats: frame 0 of die 0 has z = -0.0, which
      // would equal +0.0 as a float but has another bit pattern.
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(out.Position[axis]), std::bit_cast<std::uint32_t>(in.Position[axis]));
      // Rotations are stored as angles and rebuilt, so they come back close and not bit for bit.
      EXPECT_LT(Apart(out.Rotation, in.Rotation), 0.01f) << "die " << d << " frame " << f;
      // The collision flag has no place in the 24 bytes of a frame; frame 0 went in as true and
      // still reads back false.
      EXPECT_FALSE(out.Collided);
    }
  }
}

TEST(RollRecordsLayout, AnglesAreStoredBetweenJustBelowZeroAndJustBelow360) {
  struct Case {
    const char* name;
    Engine::Vector3 degrees;
    Engine::Vector3 stored;
  };
  // The angles pass through a quaternion, which forgets whole turns, so 359.995 and -0.005 are the
  // same input. Values just below zero are kept as they are, while -30 is lifted by 360 to 330.
  const Case cases[] = {
      {"tiny negative z stays negative", {0.0f, 0.0f, -0.001f}, {0.0f, 0.0f, -0.001f}},
      {"just under a turn comes out negative", {0.0f, 0.0f, 359.995f}, {0.0f, 0.0f, -0.005f}},
      {"a clear negative angle wraps", {0.0f, -30.0f, 0.0f}, {0.0f, 330.0f, 0.0f}},
      {"a plain turn", {20.0f, 40.0f, 60.0f}, {20.0f, 40.0f, 60.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Engine::Vector3 stored = RollRecordsLayout::ToEulerDegrees(RollRecordsLayout::FromEulerDegrees(c.degrees));
    // The tolerance is well below 0.001, so the first case would fail if the small negative angle
    // were rounded to zero.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(stored[axis], c.stored[axis], 2e-4f) << axis;
  }
}

TEST(RollRecordsLayout, AFaceAlongZTurnedUpOrDownGivesNoNaNAndComesBack) {
  // +z or -z straight up: the x angle is a quarter turn, where the asin
  // argument may stray past 1 by rounding.
  for (const Engine::Vector3 up : {Engine::Vector3(0, 0, 1), Engine::Vector3(0, 0, -1)}) {
    for (float yaw : {0.0f, 33.0f, 290.0f}) {
      // The right-hand rotation acts first: it brings the face to +y, and the yaw then turns about
      // that same axis. The face therefore points up for every yaw.
      const Engine::Quaternion q =
          Engine::Quat::AngleAxis(yaw, Engine::Vector3(0, 1, 0)) * Engine::Quat::FromToRotation(up, Engine::Vector3(0, 1, 0));
      const Engine::Vector3 stored = RollRecordsLayout::ToEulerDegrees(q);
      for (int axis = 0; axis < 3; ++axis) ASSERT_TRUE(std::isfinite(stored[axis])) << yaw;
      const Engine::Quaternion back = RollRecordsLayout::FromEulerDegrees(stored);
      // With x at a quarter turn, several angle triples describe one rotation, so the rotations
      // are compared and not the angles.
      EXPECT_LT(Apart(back, q), 0.05f) << yaw;
      EXPECT_NEAR(Engine::Quat::Rotate(back, up).y, 1.0f, 1e-5f);
    }
  }
}

TEST(RollRecordsLayout, ZeroFrameDiceAreOneByteAndNoDiceAreNoBytes) {
  const Records twoEmpty(2);
  // One byte for the dice count and one zero frame count for each die. With no dice even the
  // leading count is left out.
  EXPECT_EQ(RollRecordsLayout::Write(twoEmpty), (Engine::Bytes{2, 0, 0}));
  EXPECT_TRUE(RollRecordsLayout::Write({}).empty());
  std::string why;
  const auto back = RollRecordsLayout::Read(Engine::Bytes{2, 0, 0}, why);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), 2u);
  EXPECT_TRUE((*back)[0].empty() && (*back)[1].empty());
  // A die's frame count is a single byte, so 255 frames are the most that fit.
  EXPECT_TRUE(RollRecordsLayout::Fits(Tumble(1, 255)));
  EXPECT_FALSE(RollRecordsLayout::Fits(Tumble(1, 256)));
}

TEST(RollRecordsLayout, BytesThatAreNoWholeLayoutAreRefusedWithTheReason) {
  const Engine::Bytes whole = RollRecordsLayout::Write(Tumble(2, 3));
  struct Case {
    const char* name;
    Engine::Bytes bytes;
    const char* reason;
  };
  Engine::Bytes longer = whole;
  longer.push_back(0);
  // The whole layout is 1 + 2 * (1 + 3 * 24) = 147 bytes. The second case stops after 74, just
  // where the count of die 1 belongs; the third keeps 142 and ends within the last frame; the
  // fourth has 148. Dice are numbered from 0 in the reasons.
  const Case cases[] = {
      {"nothing", {}, "no dice count"},
      {"a die short", Engine::Bytes(whole.begin(), whole.begin() + 1 + 1 + 3 * 24), "before die 1"},
      {"a frame cut", Engine::Bytes(whole.begin(), whole.end() - 5), "inside the frames of die 1"},
      {"a byte over", longer, "run on"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(RollRecordsLayout::Read(c.bytes, why)) << c.name;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
  }
}

TEST(DiceRollReplayDataJson, TheRecordsAreOneBase64StringAndAnythingElseIsInvalidFormat) {
  const DiceRollReplayData data(true, Tumble(2, 4));
  const std::string text = Engine::Json::Write(data);
  const std::string encoded = Engine::Base64::Encode(RollRecordsLayout::Write(data.RollRecords()));
  EXPECT_NE(text.find("\"m_RollRecords\":\"" + encoded + "\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"m_RollValid\":true"), std::string::npos) << text;

  DiceRollReplayData back;
  Engine::Json::Read(text, back);
  EXPECT_TRUE(back.RollValid());
  EXPECT_EQ(back.RollRecords().size(), 2u);

  DiceRollReplayData empty(true, {});
  DiceRollReplayData emptyBack;
  // Read refuses bare empty bytes, as the test above shows, yet a throw without dice must still
  // survive its trip through JSON.
  Engine::Json::Read(Engine::Json::Write(empty), emptyBack);
  EXPECT_TRUE(emptyBack.RollRecords().empty());

  for (const char* records : {"5", "[1,2]", "null", "\"not base64!\"", "\"AgA=\""}) {
    SCOPED_TRACE(records);
    DiceRollReplayData bad;
    try {
      Engine::Json::Read(std::string("{\"m_RollValid\":true,\"m_RollRecords\":") + records + "}", bad);
      // Reached only if the read did not throw. An exception of another type is not caught below
      // and fails the test too.
      ADD_FAILURE() << "read";
    } catch (const Engine::Json::Error& error) {
      EXPECT_NE(std::string(error.what()).find("Invalid Format"), std::string::npos) << error.what();
    }
  }
}

// A throw as the physics leaves it (any rotation, not one the angles give
// back exactly) is written once; reading that and writing it again, on
// another device or after a save, gives the same text each time.
TEST(DiceRollReplayDataJson, WhatWasReadIsWrittenAgainToTheByte) {
  Records tumble = Tumble(2, 100);
  for (auto& die : tumble)
    for (std::size_t f = 0; f < die.size(); ++f) {
      // The rotations depend on the frame alone, so both dice get the same ones; the positions
      // stay as Tumble made them.
      const float t = static_cast<float>(f) * 0.91f;
      Engine::Quaternion q(std::cos(t), std::sin(t * 1.3f), std::cos(t * 0.7f) * 0.4f, std::sin(t * 2.9f) * 0.8f);
      // The mixed sines and cosines are not of unit length, and a rotation has to be.
      const float length = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
      die[f].Rotation = Engine::Quaternion(q.w / length, q.x / length, q.y / length, q.z / length);
    }
  const std::string first = Engine::Json::Write(DiceRollReplayData(true, tumble));
  DiceRollReplayData once;
  Engine::Json::Read(first, once);
  // The angles rebuilt from the rotations read are another layout.
  EXPECT_NE(RollRecordsLayout::Write(once.RollRecords()), RollRecordsLayout::Write(tumble));
  const std::string second = Engine::Json::Write(once);
  EXPECT_EQ(second, first);
  DiceRollReplayData twice;
  Engine::Json::Read(second, twice);
  EXPECT_EQ(Engine::Json::Write(twice), first);
  EXPECT_EQ(twice.Layout(), once.Layout());
}

}  // namespace
