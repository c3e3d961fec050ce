#pragma once
// Development aid: a picture of the window for every boot phase. A phase is
// a marker line "[VQA: ...]" on the log; two frames after it (the screen then
// shows what the phase built) the window is written as
// <folder>/<n>-<marker>.png, and the log says where.

#include <string>

namespace Vesko::App {

class BootScreenshots {
public:
  static constexpr int kFramesAfterMarker = 2;

  // Starts watching; the hooks stay for the life of the program.
  static void Start(const std::string& folder);
  // Pictures written so far.
  static int Count();
};

}  // namespace Vesko::App
