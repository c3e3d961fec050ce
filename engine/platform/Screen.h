#pragma once
// Screen: the size and modes of what the program shows on. With a window
// it reports the window; with none (headless runs, the null renderer) it
// reports a settable headless size, 1920x1080 unless changed.

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/platform/DisplayTypes.h"
#include "engine/runtime/Event.h"

namespace Engine {

class Window;

class Screen {
public:
  static int width();
  static int height();
  static float aspect() { return height() > 0 ? static_cast<float>(width()) / static_cast<float>(height()) : 1.0f; }
  // Dots per inch; 96 when the display does not say.
  static float dpi();

  // The part of the screen free of notches and rounded corners, in pixels
  // from the bottom-left corner: the whole window on the desktop, unless an
  // override is set (tests, device simulation).
  static Rect safeArea();
  static void SetSafeAreaOverride(const Rect& area);
  static void ClearSafeAreaOverride();
  static bool hasSafeAreaOverride();

  // The display's desktop mode (headless: the headless size).
  static Resolution currentResolution();
  // Sizes the display offers, largest first (headless: the headless size).
  static std::vector<Resolution> resolutions();

  static FullScreenMode fullScreenMode();
  static void SetFullScreenMode(FullScreenMode mode);
  static bool fullScreen() { return fullScreenMode() != FullScreenMode::Windowed; }
  // On: the borderless full-screen window; off: windowed.
  static void SetFullScreen(bool fullScreen);
  static void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);
  static void SetResolution(int width, int height, bool fullScreen) {
    SetResolution(width, height, fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
  }

  // Raised with the new width and height whenever the size changes.
  static Event<int, int>& sizeChanged();
  // Compares the size with the last one seen and raises sizeChanged when it
  // moved; the event pump and resolution changes call it.
  static void CheckSizeChanged();

  static void SetHeadlessSize(int width, int height);
  // The window Screen reports (the renderer attaches it); null: headless.
  static void AttachWindow(Window* window);
  static Window* attachedWindow();
  static void ResetForTests();
};

}  // namespace Engine
