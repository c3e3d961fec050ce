#include "FrameStats.h"

#include <time.h>

#include <cstdio>
#include <string>

#include "core/logging/M.h"
#include "engine/core/CpuTime.h"
#include "engine/runtime/FrameLoop.h"

namespace Vesko::App {

namespace {

double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Window {
  double interval = 0.0;
  double wallStart = 0.0;
  double threadStart = 0.0;
  double processStart = 0.0;
  int frames = 0;
};

Window s_Window;

void Restart() {
  s_Window.wallStart = Seconds(CLOCK_MONOTONIC);
  s_Window.threadStart = Engine::CpuTime::ThreadSeconds();
  s_Window.processStart = Engine::CpuTime::Seconds();
  s_Window.frames = 0;
}

}  // namespace

void FrameStats::Start(double seconds) {
  s_Window.interval = seconds;
  Restart();
  // The frame hooks run on the main thread, so its clock is the frame loop's.
  Engine::FrameLoop::AddHook(Engine::FrameHook::EndFrame, [] {
    ++s_Window.frames;
    const double wall = Seconds(CLOCK_MONOTONIC) - s_Window.wallStart;
    if (wall < s_Window.interval) return;
    const double thread = Engine::CpuTime::ThreadSeconds() - s_Window.threadStart;
    const double process = Engine::CpuTime::Seconds() - s_Window.processStart;
    char line[200];
    std::snprintf(line, sizeof line,
                  "[FrameStats] %d frames in %.2f s: %.1f a second, main thread %.1f ms a frame, process %.0f %% CPU",
                  s_Window.frames, wall, s_Window.frames / wall, 1000.0 * thread / s_Window.frames,
                  100.0 * process / wall);
    QztLogger::M::Log("Vesko", line);
    Restart();
  });
}

}  // namespace Vesko::App
