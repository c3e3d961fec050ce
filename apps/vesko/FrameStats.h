#pragma once
// Development aid: what the frames cost, on the log. Every interval it
// writes one line: the frames in it, frames a second, the main thread's CPU
// time a frame (the game's update and the renderer's submission together),
// and the whole process's CPU share (the software renderer's threads
// included), e.g.
//   [FrameStats] 52 frames in 5.00 s: 10.4 a second, main thread 19.8 ms a frame, process 650 % CPU
// The benchmark of the match screen (bench/match_screen_cpu.sh) reads these.

namespace Vesko::App {

class FrameStats {
public:
  // Starts the lines, one every `seconds` of real time; the hook stays for
  // the life of the program.
  static void Start(double seconds);
};

}  // namespace Vesko::App
