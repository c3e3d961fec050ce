#pragma once
// Development aid: the frames' cost on the screen. A line in the window's
// top-left corner, over everything, renewed twice a second of real time:
// frames a second and the main thread's CPU time a frame, split into the
// game's own work and the renderer's submission, e.g.
//   "24 fps  31.0 ms CPU (game 9.2, renderer 21.8)"
// It reads the same figures as the logged frame statistics (FrameStats).

namespace Vesko::App {

class FrameStatsOverlay {
public:
  // Makes the overlay (kept across scenes) and starts the figures.
  static void Show();
};

}  // namespace Vesko::App
