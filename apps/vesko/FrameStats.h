#pragma once
// Development aid: what the frames cost, on the log. Every interval it
// writes one line: the frames in it, frames a second, the main thread's CPU
// time a frame, the whole process's CPU share (the software renderer's
// threads included), then the main thread's time split into the game's own
// work and the renderer's submission (culling, sorting, the draws and the
// swap), the draws and triangles of a drawn frame, the slowest frame, the
// renderer's texture and buffer memory and the process's resident memory
// now and at its peak, e.g.
//   [FrameStats] 52 frames in 5.00 s: 10.4 a second, main thread 19.8 ms a frame, process 650 % CPU;
//   game 8.1 ms, renderer 11.7 ms a frame; 180 draws, 95000 triangles a drawn frame; slowest frame 140 ms;
//   textures 210.0 MB, buffers 30.2 MB; resident 380 MB, peak 420 MB
// (one line). The benchmark of the match screen (bench/match_screen_cpu.sh)
// reads these.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
struct HeldTexture;
}

namespace Vesko::App {

class FrameStats {
public:
  struct Figures {
    int frames = 0;
    double seconds = 0.0;
    double framesPerSecond = 0.0;
    double mainThreadMs = 0.0;
    double processCpuPercent = 0.0;
    double gameMs = 0.0;
    double rendererMs = 0.0;
    double drawsPerFrame = 0.0;
    double trianglesPerFrame = 0.0;
    double slowestFrameMs = 0.0;
    double textureBytes = 0.0;
    double bufferBytes = 0.0;
    double residentBytes = 0.0;
    double peakResidentBytes = 0.0;
  };
  using Watcher = std::function<void(const Figures&)>;
  // Starts the lines, one every `seconds` of real time (and a second one
  // naming the cameras that drew, with their draws); the hooks stay for the
  // life of the program.
  static void Start(double seconds);
  // Gives the watcher the figures of every `seconds` of real time, measured
  // on its own (a zero or negative interval, or no watcher: nothing).
  static void Watch(double seconds, Watcher watcher);
  // The line for these figures.
  static std::string Format(const Figures& figures);
  // The pictures the renderer holds: how many, their bytes, and the
  // `largest` first of them (held sorted largest first) with their sizes;
  // logged by Start whenever they change.
  static std::string TextureLine(const std::vector<Engine::HeldTexture>& held, std::size_t largest);
};

}  // namespace Vesko::App
