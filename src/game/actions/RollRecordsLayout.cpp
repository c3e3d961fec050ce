/*
 * Turns recorded dice throws into a compact run of bytes and back. Write checks the counts, then
 * stores each frame's position as it is and its rotation as three angles from ToEulerDegrees; Read
 * checks every length before using the bytes and rebuilds the rotation with FromEulerDegrees. The
 * two conversions must keep the same axis order, and Write, Read and LengthOf must agree on the
 * frame size. Nothing is kept between calls.
 */
#include "game/actions/RollRecordsLayout.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>

#include "core/logging/M.h"

namespace Vesko::View {

namespace {

constexpr const char* kLogChannel = "RollRecordsLayout";
// Angles are kept between these (in degrees) once written.
constexpr float kLowestAngle = -0.0057295780f;
// The two bounds lie about one full turn apart, so an angle moved by 360 degrees lands inside
// them. A tiny negative angle is left alone instead of jumping to nearly 360.
constexpr float kHighestAngle = 359.99426f;

// Shifting the bits out makes the order independent of the machine: 1.0f is 0x3F800000 and goes
// out as 00 00 80 3F.
void PutFloat(Engine::Bytes& out, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// The caller must have made sure that four bytes exist from at. Each byte is widened to unsigned
// before the shift, since shifting a promoted int by 24 could reach its sign bit.
float GetFloat(Engine::ByteView data, std::size_t at) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(data[at + static_cast<std::size_t>(i)]) << (8 * i);
  return std::bit_cast<float>(bits);
}

// One correction is enough because asin and atan2 give at most 180 degrees either way: -90 becomes
// 270, while -0.003 stays.
float StoredAngle(float radians) {
  float degrees = radians * RollRecordsLayout::kRadToDeg;
  if (degrees < kLowestAngle) degrees += 360.0f;
  if (degrees > kHighestAngle) degrees -= 360.0f;
  return degrees;
}

}  // namespace

bool RollRecordsLayout::Fits(const Records& records) {
  if (records.size() > kMaxCount) return false;
  return std::all_of(records.begin(), records.end(), [](const auto& die) { return die.size() <= kMaxCount; });
}

// Write does not call this, so a caller that needs finite values has to ask first.
bool RollRecordsLayout::AllFinite(const Records& records) {
  for (const auto& die : records) {
    for (const SDieParameters& pose : die) {
      for (float v : {pose.Position.x, pose.Position.y, pose.Position.z, pose.Rotation.x, pose.Rotation.y,
                      pose.Rotation.z, pose.Rotation.w})
        if (!std::isfinite(v)) return false;
    }
  }
  return true;
}

// Two dice of 10 and 12 frames take 1 + (1 + 240) + (1 + 288) = 531 bytes. No dice gives 1 here,
// although Write then returns no bytes.
std::size_t RollRecordsLayout::LengthOf(const Records& records) {
  std::size_t length = 1;
  for (const auto& die : records) length += 1 + kFrameBytes * die.size();
  return length;
}

Engine::Bytes RollRecordsLayout::Write(const Records& records) {
  Engine::Bytes out;
  if (records.empty()) return out;
  assert(Fits(records) && "a recording of more than 255 dice or frames has no layout");
  // The assert vanishes in builds with NDEBUG, so the test is repeated; otherwise a count of 256
  // would be cut to 0 in its byte.
  if (!Fits(records)) {
    QztLogger::M::LogError(kLogChannel, "A recording of more than 255 dice or frames per die has no layout");
    return out;
  }
  out.reserve(LengthOf(records));
  out.push_back(static_cast<std::uint8_t>(records.size()));
  for (const auto& die : records) {
    out.push_back(static_cast<std::uint8_t>(die.size()));
    for (const SDieParameters& frame : die) {
      PutFloat(out, frame.Position.x);
      PutFloat(out, frame.Position.y);
      PutFloat(out, frame.Position.z);
      const Engine::Vector3 angles = ToEulerDegrees(frame.Rotation);
      PutFloat(out, angles.x);
      PutFloat(out, angles.y);
      PutFloat(out, angles.z);
    }
  }
  return out;
}

std::optional<RollRecordsLayout::Records> RollRecordsLayout::Read(Engine::ByteView data, std::string& why) {
  if (data.empty()) {
    why = "no dice count";
    return std::nullopt;
  }
  Records records(data[0]);
  std::size_t at = 1;
  for (std::size_t die = 0; die < records.size(); ++die) {
    if (at >= data.size()) {
      why = "the recording ends before die " + std::to_string(die);
      return std::nullopt;
    }
    const std::size_t frames = data[at++];
    // Here at is no larger than the data's size, so the subtraction cannot wrap. Testing before
    // the resize means a frame count the data cannot back allocates nothing: 2 frames need 48
    // bytes left.
    if (data.size() - at < frames * kFrameBytes) {
      why = "the recording ends inside the frames of die " + std::to_string(die);
      return std::nullopt;
    }
    auto& list = records[die];
    list.resize(frames);
    for (SDieParameters& frame : list) {
      frame.Position = Engine::Vector3(GetFloat(data, at), GetFloat(data, at + 4), GetFloat(data, at + 8));
      frame.Rotation =
          FromEulerDegrees(Engine::Vector3(GetFloat(data, at + 12), GetFloat(data, at + 16), GetFloat(data, at + 20)));
      // The layout has no collision mark, so every frame read back starts without one.
      frame.Collided = false;
      at += kFrameBytes;
    }
  }
  if (at != data.size()) {
    why = std::to_string(data.size() - at) + " bytes run on after the last die";
    return std::nullopt;
  }
  return records;
}

Engine::Vector3 RollRecordsLayout::ToEulerDegrees(const Engine::Quaternion& input) {
  // The formulas below hold only for a unit quaternion, so the input is scaled first. A zero or
  // non-finite length becomes the identity, which avoids dividing by it.
  const float length = std::sqrt(input.w * input.w + input.x * input.x + input.y * input.y + input.z * input.z);
  const Engine::Quaternion q = length > 0.0f && std::isfinite(length)
                                   ? Engine::Quaternion(input.w / length, input.x / length, input.y / length,
                                                        input.z / length)
                                   : Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  // Elements of the rotation matrix R = Ry * Rx * Rz (row, column).
  const float sinX = std::clamp(-2.0f * (y * z - w * x), -1.0f, 1.0f);
  float ex = std::asin(sinX);
  float ey = 0.0f;
  float ez = 0.0f;
  // This is within about 0.26 degrees of a quarter turn, where both arguments of the other
  // branch's atan2 calls shrink towards zero and the angles become noise. Example: x 90, y 30, z
  // 10 is stored as 90, 20, 0, the same rotation.
  if (std::fabs(sinX) > 0.99999f) {
    // Turned a quarter about x: y and z turn about the same axis, all of it
    // goes into y.
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
  } else {
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  }
  return Engine::Vector3(StoredAngle(ex), StoredAngle(ey), StoredAngle(ez));
}

Engine::Quaternion RollRecordsLayout::FromEulerDegrees(const Engine::Vector3& degrees) {
  // A quaternion holds the half angle. A stored 270 about x gives w -0.707 and x 0.707, the
  // negative of what -90 gives, so a rotation may come back with all signs flipped and still be
  // the same turn.
  const Engine::Vector3 half = degrees * (kDegToRad * 0.5f);
  const Engine::Quaternion qx(std::cos(half.x), std::sin(half.x), 0.0f, 0.0f);
  const Engine::Quaternion qy(std::cos(half.y), 0.0f, std::sin(half.y), 0.0f);
  const Engine::Quaternion qz(std::cos(half.z), 0.0f, 0.0f, std::sin(half.z));
  // The order has to match the matrix that ToEulerDegrees takes apart; another order would give a
  // different rotation.
  return qy * qx * qz;
}

}  // namespace Vesko::View
