#pragma once
// The compact layout a recorded throw travels in: little-endian, no header.
//
//   N (1 byte, the dice), then per die: F (1 byte, its frames), then F
//   frames of six single-precision floats: position x, y, z and the Euler
//   angles x, y, z in degrees (turning about z, then x, then y).
//
// The length is therefore 1 + sum(1 + 24 F). Positions come back bit for
// bit, rotations to the precision of the Euler round trip; collision marks
// are not stored. At most 255 dice of at most 255 frames fit.

#include <optional>
#include <string>

#include "engine/codec/Bytes.h"
#include "game/actions/DiceRollReplayData.h"

namespace Vesko::View {

class RollRecordsLayout {
public:
  using Records = DiceRollReplayData::Records;

  static constexpr std::size_t kFrameBytes = 24;
  static constexpr std::size_t kMaxCount = 255;
  static constexpr float kRadToDeg = 57.29578f;
  static constexpr float kDegToRad = 0.017453292f;

  // Whether the layout can carry these records (counts up to 255).
  static bool Fits(const Records& records);
  // Every position and rotation component a finite number.
  static bool AllFinite(const Records& records);
  // The bytes of the layout; none for no dice. Records that do not fit are
  // a caller's fault: asserted, logged, and written as no bytes.
  static Engine::Bytes Write(const Records& records);
  // Nothing, with the reason in why, for bytes that are not a whole layout
  // (ending early or running on).
  static std::optional<Records> Read(Engine::ByteView data, std::string& why);
  // The length the layout gives for these counts.
  static std::size_t LengthOf(const Records& records);

  // The stored angles of a rotation (degrees, each in about [-0.0057, 359.9943)).
  static Engine::Vector3 ToEulerDegrees(const Engine::Quaternion& rotation);
  static Engine::Quaternion FromEulerDegrees(const Engine::Vector3& degrees);
};

}  // namespace Vesko::View
