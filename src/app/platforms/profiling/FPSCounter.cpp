/*
 * Counts Update calls until real time passes m_NextMeasure, then turns the count into a rate,
 * shows it and starts the next interval. Start sets the first deadline.
 */
#include "app/platforms/profiling/FPSCounter.h"

#include <string>

#include "engine/runtime/Time.h"
#include "engine/ui/text/TextLabel.h"

namespace Qzt::Profiling {

namespace {
float Now() { return static_cast<float>(Engine::Time::realtimeSinceStartup()); }
}  // namespace

void FPSCounter::SetFPSText(Engine::UI::TextLabel* label) { m_FPSText = label; }
void FPSCounter::SetUsedMemoryText(Engine::UI::TextLabel* label) { m_UsedMemoryText = label; }
void FPSCounter::SetReservedMemoryText(Engine::UI::TextLabel* label) { m_ReservedMemoryText = label; }

void FPSCounter::Start() { m_NextMeasure = Now() + MEASURE_INTERVAL; }

void FPSCounter::Update() {
  ++m_Frames;
  if (Now() <= m_NextMeasure) return;
  // 30 frames in an interval give 30 / 0.5 = 60, and 31 give 62, so the shown rate moves in steps
  // of 2.
  m_FPS = static_cast<int>(static_cast<float>(m_Frames) / MEASURE_INTERVAL);
  m_Frames = 0;
  // Counted on from the old deadline, not from now, so a frame that comes late does not push back
  // the intervals after it.
  m_NextMeasure += MEASURE_INTERVAL;
  if (Engine::UI::TextLabel* label = m_FPSText.get()) label->SetText(std::to_string(m_FPS));
}

}  // namespace Qzt::Profiling
