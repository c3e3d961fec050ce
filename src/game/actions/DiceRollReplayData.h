#pragma once
// A recorded physics throw of the dice, carried inside the roll action so
// that the other devices of a room replay the same tumble. The board scene
// records and plays it; the rules read only the rolled values, never this.
//
// In JSON the records travel as one Base64 string of the compact layout of
// RollRecordsLayout (positions and Euler angles, no collision marks). A
// recording that was read keeps the bytes it was read from and writes them
// again: rebuilding the angles from the rotations read would not give the
// same bytes, and a received throw would then differ on each device and
// after each save.

#include <vector>

#include "engine/codec/Bytes.h"
#include "engine/json/JsonType.h"
#include "engine/math/MathTypes.h"

namespace Vesko::View {

// One recorded pose of one die.
struct SDieParameters {
  Engine::Vector3 Position{0.0f};
  Engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
  // The die hit something other than another die in the step before this
  // pose was taken.
  bool Collided = false;
};

class DiceRollReplayData : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("Vesko.View.DiceRollReplayData, Vesko")

  // Per die, in die order: its poses step by step.
  using Records = std::vector<std::vector<SDieParameters>>;

  DiceRollReplayData() = default;
  DiceRollReplayData(bool rollValid, Records rollRecords)
      : m_RollValid(rollValid), m_RollRecords(std::move(rollRecords)) {}

  // The layout the records are written as: the bytes they were read from,
  // when they were read.
  Engine::Bytes Layout() const;

  bool RollValid() const { return m_RollValid; }
  const Records& RollRecords() const { return m_RollRecords; }

  void Reflect(Engine::Json::Archive& a) override;

private:
  bool m_RollValid = false;
  Records m_RollRecords;
  // Set only by reading.
  Engine::Bytes m_ReadLayout;
  bool m_WasRead = false;
};

}  // namespace Vesko::View
