#pragma once
// Plain types of the display: full-screen modes, resolutions and what a
// window is opened with.

#include <string>

namespace Engine {

enum class FullScreenMode {
  ExclusiveFullScreen = 0,  // the display switches to the window's resolution
  FullScreenWindow = 1,     // a borderless window covering the display
  MaximizedWindow = 2,
  Windowed = 3,
};

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  // Hz; 0 when unknown
  friend bool operator==(const Resolution& a, const Resolution& b) {
    return a.width == b.width && a.height == b.height && a.refreshRate == b.refreshRate;
  }
};

struct WindowSettings {
  std::string title = "Vesko";
  int width = 1280;
  int height = 720;
  FullScreenMode fullScreenMode = FullScreenMode::Windowed;
  int displayIndex = 0;
  // Hidden windows still render (tests, offscreen captures).
  bool hidden = false;
  bool resizable = true;
  // Multisampling of the window's scene target when the renderer starts
  // (0, 2, 4 or 8 samples); -1 keeps the quality level's.
  int antiAliasing = -1;
};

}  // namespace Engine
