#pragma once
// Window: the program's SDL window with its OpenGL 3.3 core context.
// Sizes are in pixels (the drawable size, which differs from the window's
// size in screen units on high-density displays).

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DisplayTypes.h"

namespace Engine {

class Window {
public:
  // Null (with the reason in error) when no window or no GL 3.3 context can
  // be had, e.g. with SDL's dummy video driver or no display.
  static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& title() const { return m_Title; }
  void SetTitle(const std::string& title);

  int width() const;
  int height() const;
  // Windowed size; in full-screen modes the size used when going back.
  void SetSize(int width, int height);
  // Size and mode together; the refresh rate only matters for exclusive
  // full screen (0: the display's). False when the mode could not be set
  // (the window stays as it was, with a logged warning).
  bool SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);
  FullScreenMode fullScreenMode() const { return m_Mode; }
  bool SetFullScreenMode(FullScreenMode mode);

  int displayIndex() const;
  // Moves the window to that display (centred). False for an unknown display.
  bool SetDisplayIndex(int index);
  float dpi() const;

  void Show();
  void Hide();
  bool visible() const;

  // 0: no vertical sync, 1: every refresh, 2: every second refresh. False
  // when the driver refuses (then 1 or 0 is in effect).
  bool SetSwapInterval(int interval);
  void MakeCurrent();
  void SwapBuffers();

  // The SDL window id, for matching window events.
  unsigned id() const { return m_Id; }
  void* sdlWindow() const { return m_Window; }
  void* glContext() const { return m_Context; }
  // "OpenGL 4.5 (Core Profile) Mesa ... | llvmpipe ..."
  const std::string& glDescription() const { return m_GlDescription; }
  // The SDL video driver in use ("x11", "wayland", "offscreen").
  static std::string videoDriver();

  static int displayCount();
  // Distinct sizes the display offers, largest first (refresh rates folded
  // to the highest of each size).
  static std::vector<Resolution> SupportedResolutions(int displayIndex);
  static Resolution DesktopResolution(int displayIndex);

private:
  Window() = default;

  void* m_Window = nullptr;
  void* m_Context = nullptr;
  unsigned m_Id = 0;
  std::string m_Title;
  FullScreenMode m_Mode = FullScreenMode::Windowed;
  int m_WindowedWidth = 0;
  int m_WindowedHeight = 0;
  std::string m_GlDescription;
};

}  // namespace Engine
