#pragma once
// A recorded physics throw of the dice, carried inside the roll action so
// that the other devices of a room replay the same tumble. The board scene
// records and plays it; the rules read only the rolled values, never this.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonType.h"

namespace Vesko::View {

class DiceRollReplayData : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("Vesko.View.DiceRollReplayData, Vesko")

  // One die's pose at one recorded step.
  struct DieFrame {
    ENGINE_JSON_VALUE_TYPE("Vesko.View.DiceRollReplayData+DieFrame, Vesko")
    float PosX = 0, PosY = 0, PosZ = 0;
    float RotX = 0, RotY = 0, RotZ = 0, RotW = 1;
    void Reflect(Engine::Json::Archive& a);
  };

  // Seconds between recorded steps.
  float m_StepTime = 0.0f;
  // Per die (in the order of the roll's values), its poses step by step.
  std::vector<std::vector<DieFrame>> m_Frames;

  // A throw from a peer is only ever replayed: a bounded, finite recording.
  bool IsPlayable() const;

  void Reflect(Engine::Json::Archive& a) override;
};

}  // namespace Vesko::View
