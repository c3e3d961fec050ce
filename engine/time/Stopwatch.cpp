/*
 * Adds up spans of the steady clock: Stop folds the span since the last start into a running
 * total, and Elapsed adds the span still open, so reading the watch leaves it unchanged.
 */
#include "engine/time/Stopwatch.h"

namespace Engine {

Stopwatch Stopwatch::StartNew() {
  Stopwatch w;
  w.Start();
  return w;
}

void Stopwatch::Start() {
  if (m_Running) return;
  m_StartedAt = Clock::now();
  m_Running = true;
}

void Stopwatch::Stop() {
  if (!m_Running) return;
  m_Accumulated += Clock::now() - m_StartedAt;
  m_Running = false;
}

void Stopwatch::Reset() {
  m_Accumulated = {};
  m_Running = false;
}

void Stopwatch::Restart() {
  m_Accumulated = {};
  m_StartedAt = Clock::now();
  m_Running = true;
}

Stopwatch::Clock::duration Stopwatch::Elapsed() const {
  if (!m_Running) return m_Accumulated;
  return m_Accumulated + (Clock::now() - m_StartedAt);
}

double Stopwatch::ElapsedSeconds() const { return std::chrono::duration<double>(Elapsed()).count(); }

// Drops the fraction: 1.9 ms reads as 1.
std::int64_t Stopwatch::ElapsedMilliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

}  // namespace Engine
