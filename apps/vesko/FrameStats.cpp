/*
 * Measures what frames cost and hands the figures to watchers, each with its own window of time.
 * Two render hooks bracket the renderer and add its CPU time and draws to every window; the
 * end-of-frame hook counts the frame, and once a window's interval has passed it computes the
 * figures, calls the watcher and restarts the window. The logged lines are just one such watcher.
 * All of this shares one state without a lock, so watchers have to be added on the main thread,
 * where the hooks run.
 */
#include "FrameStats.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/logging/M.h"
#include "engine/core/CpuTime.h"
#include "engine/core/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/FrameLoop.h"

namespace Vesko::App {

namespace {

// The renderer draws in the Render hook of this order (Graphics).
constexpr int kRendererHookOrder = 1000;

double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One watcher's measuring window.
struct Window {
  double interval = 0.0;
  FrameStats::Watcher watcher;
  double wallStart = 0.0;
  double threadStart = 0.0;
  double processStart = 0.0;
  int frames = 0;
  // The main thread's CPU seconds inside the renderer's hook.
  double renderThreadSeconds = 0.0;
  // Counted in the render hook, while frames is counted at the end of the frame; draws and
  // triangles are divided by this one, so frames that drew nothing do not lower their averages.
  int renderedFrames = 0;
  std::int64_t draws = 0;
  std::int64_t triangles = 0;
  double slowestFrameMs = 0.0;

  void Restart() {
    wallStart = Seconds(CLOCK_MONOTONIC);
    threadStart = Engine::CpuTime::ThreadSeconds();
    processStart = Engine::CpuTime::Seconds();
    frames = 0;
    renderThreadSeconds = 0.0;
    renderedFrames = 0;
    draws = 0;
    triangles = 0;
    slowestFrameMs = 0.0;
  }
};

struct State {
  bool hooked = false;
  std::vector<Window> windows;
  // The main thread's CPU time when the renderer was entered; negative while no render is being
  // timed.
  double renderEnteredAt = -1.0;
  double lastFrameEnd = 0.0;
};

State& S() {
  static State state;
  return state;
}

FrameStats::Figures Measure(const Window& w, double now) {
  FrameStats::Figures f;
  const double wall = now - w.wallStart;
  // At least 1, so that a window without frames does not divide by zero; the reported count stays
  // the true one.
  const int frames = std::max(1, w.frames);
  f.frames = w.frames;
  f.seconds = wall;
  // The end-of-frame hook measures only after the window's interval, which Watch requires to be
  // positive, so wall is above zero here.
  f.framesPerSecond = w.frames / wall;
  f.mainThreadMs = 1000.0 * (Engine::CpuTime::ThreadSeconds() - w.threadStart) / frames;
  // CPU time of all threads against real time, so it can pass 100: 32.5 CPU seconds in a window of
  // 5 s give 650.
  f.processCpuPercent = 100.0 * (Engine::CpuTime::Seconds() - w.processStart) / wall;
  f.rendererMs = 1000.0 * w.renderThreadSeconds / frames;
  // What is left of the main thread's time once the renderer's is taken off, both averaged over
  // the same frames; clamped because the two come from separate clock readings.
  f.gameMs = std::max(0.0, f.mainThreadMs - f.rendererMs);
  const int drawn = std::max(1, w.renderedFrames);
  f.drawsPerFrame = static_cast<double>(w.draws) / drawn;
  f.trianglesPerFrame = static_cast<double>(w.triangles) / drawn;
  f.slowestFrameMs = w.slowestFrameMs;
  const Engine::GpuMemory gpu = Engine::Graphics::device().memory();
  f.textureBytes = static_cast<double>(gpu.textureBytes);
  f.bufferBytes = static_cast<double>(gpu.bufferBytes);
  const Engine::SystemInfo::ResidentMemory resident = Engine::SystemInfo::residentMemory();
  f.residentBytes = static_cast<double>(resident.currentBytes);
  f.peakResidentBytes = static_cast<double>(resident.peakBytes);
  return f;
}

void InstallHooks() {
  State& s = S();
  // One set of hooks serves all windows; a second set would count every frame and draw twice.
  if (s.hooked) return;
  s.hooked = true;
  // Without this start value the first frame would seem to have lasted since the clock's zero and
  // would stand as the slowest.
  s.lastFrameEnd = Seconds(CLOCK_MONOTONIC);
  // Orders 999 and 1001 put these two hooks directly around the renderer's 1000, so the time
  // between them is the renderer's.
  Engine::FrameLoop::AddHook(
      Engine::FrameHook::Render, [] { S().renderEnteredAt = Engine::CpuTime::ThreadSeconds(); },
      kRendererHookOrder - 1);
  Engine::FrameLoop::AddHook(
      Engine::FrameHook::Render,
      [] {
        State& st = S();
        // No entry time was taken for this pass, so there is nothing to subtract from.
        if (st.renderEnteredAt < 0.0) return;
        const double spent = Engine::CpuTime::ThreadSeconds() - st.renderEnteredAt;
        st.renderEnteredAt = -1.0;
        const Engine::FrameStats& drawn = Engine::Graphics::lastFrameStats();
        for (Window& w : st.windows) {
          w.renderThreadSeconds += spent;
          ++w.renderedFrames;
          w.draws += drawn.drawCalls;
          w.triangles += drawn.triangles;
        }
      },
      kRendererHookOrder + 1);
  // The frame hooks run on the main thread, so its clock is the frame loop's.
  Engine::FrameLoop::AddHook(Engine::FrameHook::EndFrame, [] {
    State& st = S();
    const double now = Seconds(CLOCK_MONOTONIC);
    const double frameMs = 1000.0 * (now - st.lastFrameEnd);
    // Taken before the watchers run, so the time they need counts towards the next frame's length.
    st.lastFrameEnd = now;
    for (Window& w : st.windows) {
      ++w.frames;
      w.slowestFrameMs = std::max(w.slowestFrameMs, frameMs);
      // A window closes at the first end of frame past its interval, so it runs a little over: at
      // 60 ms a frame, 0.5 s becomes 9 frames in 0.54 s. The figures divide by the real length.
      if (now - w.wallStart < w.interval) continue;
      const FrameStats::Figures figures = Measure(w, now);
      // A watcher must not call Watch: adding a window can move the vector this loop is walking.
      w.watcher(figures);
      // Restarting after the call keeps the watcher's own cost out of its next window's CPU and
      // wall time.
      w.Restart();
    }
  });
}

// The cameras that drew in the last frame, with their draws and targets.
std::string CameraLine() {
  std::string line = "[FrameStats] cameras:";
  bool first = true;
  for (Engine::Camera* camera : Engine::Camera::allCameras()) {
    if (camera->renderCount() == 0) continue;
    // snprintf cuts an entry that is too long for the buffer, so a long camera name shortens the
    // line's entry instead of overrunning.
    char entry[200];
    std::snprintf(entry, sizeof entry, "%s %s (%s, %dx%d%s%s, %d draws)", first ? "" : ",", camera->name().c_str(),
                  camera->renderType() == Engine::CameraRenderType::Base ? "base" : "overlay", camera->pixelWidth(),
                  camera->pixelHeight(), camera->targetTexture() ? ", into a texture" : "",
                  camera->allowMSAA() ? "" : ", single-sampled", camera->lastDrawCount());
    line += entry;
    first = false;
  }
  return line;
}

}  // namespace

std::string FrameStats::TextureLine(const std::vector<Engine::HeldTexture>& held, std::size_t largest) {
  // The total covers every picture held, not only the ones listed; the list takes the front of
  // held and so relies on the caller's order.
  std::int64_t total = 0;
  for (const Engine::HeldTexture& t : held) total += t.bytes;
  char head[120];
  std::snprintf(head, sizeof head, "[FrameStats] %zu pictures held, %.1f MB; the largest:", held.size(),
                static_cast<double>(total) / 1048576.0);
  std::string line = head;
  for (std::size_t i = 0; i < held.size() && i < largest; ++i) {
    char entry[200];
    std::snprintf(entry, sizeof entry, "%s %s %dx%d %.1f MB", i == 0 ? "" : ",",
                  held[i].name.empty() ? "(unnamed)" : held[i].name.c_str(), held[i].width, held[i].height,
                  static_cast<double>(held[i].bytes) / 1048576.0);
    line += entry;
  }
  return line;
}

std::string FrameStats::Format(const Figures& f) {
  char line[400];
  std::snprintf(line, sizeof line,
                "[FrameStats] %d frames in %.2f s: %.1f a second, main thread %.1f ms a frame, process %.0f %% CPU; "
                "game %.1f ms, renderer %.1f ms a frame; %.0f draws, %.0f triangles a drawn frame; slowest frame "
                "%.0f ms; textures %.1f MB, buffers %.1f MB; resident %.0f MB, peak %.0f MB",
                f.frames, f.seconds, f.framesPerSecond, f.mainThreadMs, f.processCpuPercent, f.gameMs, f.rendererMs,
                f.drawsPerFrame, f.trianglesPerFrame, f.slowestFrameMs, f.textureBytes / 1048576.0,
                f.bufferBytes / 1048576.0, f.residentBytes / 1048576.0, f.peakResidentBytes / 1048576.0);
  return line;
}

void FrameStats::Watch(double seconds, Watcher watcher) {
  // Written as a negation so that a NaN interval is refused along with zero and negative ones.
  if (!watcher || !(seconds > 0.0)) return;
  InstallHooks();
  Window w;
  w.interval = seconds;
  w.watcher = std::move(watcher);
  // Sets the start times to now; left at zero, the first window would span the clocks' whole past
  // and close at once.
  w.Restart();
  S().windows.push_back(std::move(w));
}

void FrameStats::Start(double seconds) {
  Watch(seconds, [](const Figures& f) {
    QztLogger::M::Log("Vesko", Format(f));
    QztLogger::M::Log("Vesko", CameraLine());
    // The pictures held, whenever they changed: what a match loads and when.
    static std::size_t listedCount = 0;
    // No real total is negative, so the first report is logged even when no pictures are held.
    static std::int64_t listedBytes = -1;
    const std::vector<Engine::HeldTexture> held = Engine::Graphics::device().heldTextures();
    std::int64_t bytes = 0;
    for (const Engine::HeldTexture& t : held) bytes += t.bytes;
    // Unchanged means the same count and the same total bytes as last listed.
    if (held.size() == listedCount && bytes == listedBytes) return;
    listedCount = held.size();
    listedBytes = bytes;
    QztLogger::M::Log("Vesko", TextureLine(held, 12));
  });
}

}  // namespace Vesko::App
