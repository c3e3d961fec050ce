#pragma once
// Measures elapsed time on the monotonic clock (never jumps with the wall
// clock or the fake clock of DateTime).

#include <chrono>
#include <cstdint>

namespace Engine {

class Stopwatch {
public:
  using Clock = std::chrono::steady_clock;

  static Stopwatch StartNew();

  void Start();    // resumes; a running watch keeps running
  void Stop();     // pauses, keeping the time so far
  void Reset();    // stops and clears
  void Restart();  // clears and starts
  bool IsRunning() const { return m_Running; }

  Clock::duration Elapsed() const;
  double ElapsedSeconds() const;
  std::int64_t ElapsedMilliseconds() const;

private:
  Clock::duration m_Accumulated{};
  Clock::time_point m_StartedAt{};
  bool m_Running = false;
};

}  // namespace Engine
