#pragma once
// Development aid: a picture of the window for every boot phase. A phase is
// a marker line "[VQA: ...]" on the log other than a prompt's ("[VQA: PROMPT
// ...]", "[VQA: TARGETS ...]"); two frames after it (the screen then
// shows what the phase built) the window is written as
// <folder>/<n>-<marker>.png, and the log says where. One more picture can be
// asked for a given number of frames after a given log line.

#include <string>

namespace Vesko::App {

class BootScreenshots {
public:
  static constexpr int kFramesAfterMarker = 2;

  // Starts watching; the hooks stay for the life of the program.
  static void Start(const std::string& folder);
  // Besides the phases: for each of the texts (split at '|'), one picture
  // <n>-LINE-<i>.png that many frames after the first log line holding it
  // (a moment of a match, for instance); "text#k" waits for the k-th such
  // line.
  static void WatchLines(const std::string& texts, int frames);
  // Pictures written so far.
  static int Count();
};

}  // namespace Vesko::App
