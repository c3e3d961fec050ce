#include "game/actions/DiceRollReplayData.h"

#include <cmath>

#include "engine/json/Archive.h"

namespace Vesko::View {

namespace {
// Ten seconds at 60 steps per second is far more than any throw takes.
constexpr std::size_t kMaxFramesPerDie = 600;
constexpr std::size_t kMaxDice = 6;
}  // namespace

void DiceRollReplayData::DieFrame::Reflect(Engine::Json::Archive& a) {
  a("PosX", PosX);
  a("PosY", PosY);
  a("PosZ", PosZ);
  a("RotX", RotX);
  a("RotY", RotY);
  a("RotZ", RotZ);
  a("RotW", RotW);
}

bool DiceRollReplayData::IsPlayable() const {
  if (!std::isfinite(m_StepTime) || m_StepTime <= 0.0f || m_Frames.size() > kMaxDice) return false;
  for (const auto& die : m_Frames) {
    if (die.size() > kMaxFramesPerDie) return false;
    for (const DieFrame& f : die) {
      for (float v : {f.PosX, f.PosY, f.PosZ, f.RotX, f.RotY, f.RotZ, f.RotW})
        if (!std::isfinite(v)) return false;
    }
  }
  return true;
}

void DiceRollReplayData::Reflect(Engine::Json::Archive& a) {
  a("m_StepTime", m_StepTime);
  a("m_Frames", m_Frames);
}

}  // namespace Vesko::View
