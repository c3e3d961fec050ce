#pragma once
// The frame-rate overlay: counts frames over half a second of real time
// (unaffected by the time scale) and shows the rate they add up to.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class TextLabel;
}

namespace Qzt::Profiling {

class FPSCounter : public Engine::Cloneable<FPSCounter> {
public:
  static constexpr float MEASURE_INTERVAL = 0.5f;

  void SetFPSText(Engine::UI::TextLabel* label);
  // The memory labels are part of the overlay's layout; nothing measures
  // memory here, so they keep what the scene gave them.
  void SetUsedMemoryText(Engine::UI::TextLabel* label);
  void SetReservedMemoryText(Engine::UI::TextLabel* label);

  // The rate of the last whole interval; 0 before the first.
  int fps() const { return m_FPS; }

protected:
  void Start() override;
  void Update() override;

private:
  Engine::Ref<Engine::UI::TextLabel> m_FPSText;
  Engine::Ref<Engine::UI::TextLabel> m_UsedMemoryText;
  Engine::Ref<Engine::UI::TextLabel> m_ReservedMemoryText;
  int m_Frames = 0;
  float m_NextMeasure = 0.0f;
  int m_FPS = 0;
};

}  // namespace Qzt::Profiling
