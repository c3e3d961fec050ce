/*
 * Answers size, mode and resolution queries from one shared state: the attached window when there
 * is one, the stored headless values otherwise. Calls here that can change the size end in
 * CheckSizeChanged, which compares width() and height() with the last pair seen and raises the
 * event only on a difference. The window is borrowed, not owned, so AttachWindow(nullptr) has to
 * come before its destruction.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

#include "engine/platform/Window.h"

namespace Engine {

namespace {

struct ScreenState {
  Window* window = nullptr;
  int headlessWidth = 1920;
  int headlessHeight = 1080;
  FullScreenMode headlessMode = FullScreenMode::Windowed;
  std::optional<Rect> safeArea;
  // Starts equal to the headless size, so a first check with nothing altered raises no event.
  int lastWidth = 1920;
  int lastHeight = 1080;
  Event<int, int> sizeChanged;
};

ScreenState& S() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return S().window ? S().window->width() : S().headlessWidth; }
int Screen::height() { return S().window ? S().window->height() : S().headlessHeight; }
float Screen::dpi() { return S().window ? S().window->dpi() : 96.0f; }

Rect Screen::safeArea() {
  if (S().safeArea) return *S().safeArea;
  return Rect(0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height()));
}

void Screen::SetSafeAreaOverride(const Rect& area) { S().safeArea = area; }
void Screen::ClearSafeAreaOverride() { S().safeArea.reset(); }
bool Screen::hasSafeAreaOverride() { return S().safeArea.has_value(); }

Resolution Screen::currentResolution() {
  if (S().window) {
    Resolution r = Window::DesktopResolution(S().window->displayIndex());
    // A width of 0 means the desktop mode could not be read; the headless size then stands in,
    // even with a window attached.
    if (r.width > 0) return r;
  }
  return Resolution{S().headlessWidth, S().headlessHeight, 60};
}

std::vector<Resolution> Screen::resolutions() {
  if (S().window) {
    auto list = Window::SupportedResolutions(S().window->displayIndex());
    if (!list.empty()) return list;
  }
  return {Resolution{S().headlessWidth, S().headlessHeight, 60}};
}

FullScreenMode Screen::fullScreenMode() { return S().window ? S().window->fullScreenMode() : S().headlessMode; }

void Screen::SetFullScreenMode(FullScreenMode mode) {
  if (S().window) {
    S().window->SetFullScreenMode(mode);
  } else {
    S().headlessMode = mode;
  }
  CheckSizeChanged();
}

void Screen::SetFullScreen(bool fullScreen) {
  SetFullScreenMode(fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

void Screen::SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
  if (S().window) {
    S().window->SetResolution(width, height, mode, refreshRate);
  } else {
    // A request for 0x20000 is stored as 1x16384.
    S().headlessWidth = std::clamp(width, 1, 16384);
    S().headlessHeight = std::clamp(height, 1, 16384);
    S().headlessMode = mode;
  }
  CheckSizeChanged();
}

Event<int, int>& Screen::sizeChanged() { return S().sizeChanged; }

void Screen::CheckSizeChanged() {
  ScreenState& s = S();
  const int w = width(), h = height();
  if (w == s.lastWidth && h == s.lastHeight) return;
  // Stored before Invoke, so a listener that causes another check compares with the new size and
  // does not raise the same change again.
  s.lastWidth = w;
  s.lastHeight = h;
  s.sizeChanged.Invoke(w, h);
}

void Screen::SetHeadlessSize(int width, int height) {
  S().headlessWidth = std::clamp(width, 1, 16384);
  S().headlessHeight = std::clamp(height, 1, 16384);
  CheckSizeChanged();
}

void Screen::AttachWindow(Window* window) {
  S().window = window;
  // Switching source can change the size: going from headless 1920x1080 to a 1280x720 window
  // raises sizeChanged(1280, 720).
  CheckSizeChanged();
}

Window* Screen::attachedWindow() { return S().window; }

void Screen::ResetForTests() {
  ScreenState& s = S();
  s.window = nullptr;
  s.headlessWidth = 1920;
  s.headlessHeight = 1080;
  s.headlessMode = FullScreenMode::Windowed;
  s.safeArea.reset();
  s.lastWidth = 1920;
  s.lastHeight = 1080;
  s.sizeChanged.RemoveAll();
}

}  // namespace Engine
