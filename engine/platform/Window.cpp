/*
 * Owns an SDL window, its OpenGL context and one reference to SDL's video subsystem, taken in
 * Create and given back in the destructor. When a step of Create fails, the earlier steps are
 * undone in reverse, so a null result leaves nothing held. Mode changes run through SetResolution,
 * which records the new mode only after SDL has accepted the full-screen state. Sizes and display
 * are asked of SDL on each call; the stored windowed size serves only for returning from full
 * screen.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// The header keeps the handles as void* and so needs no SDL include; this casts them back.
SDL_Window* W(void* w) { return static_cast<SDL_Window*>(w); }

// Windowed and maximised both give 0, which tells SDL_SetWindowFullscreen to leave full screen.
Uint32 FullScreenFlags(FullScreenMode mode) {
  switch (mode) {
    case FullScreenMode::ExclusiveFullScreen: return SDL_WINDOW_FULLSCREEN;
    case FullScreenMode::FullScreenWindow: return SDL_WINDOW_FULLSCREEN_DESKTOP;
    default: return 0;
  }
}

void SetFailure(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SetFailure(error, std::string("SDL video could not start: ") + SDL_GetError());
    return nullptr;
  }
  // SDL reads these attributes when it makes the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The scene is drawn into our own targets; the window's buffer only shows them.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

  int display = settings.displayIndex;
  const int displays = SDL_GetNumVideoDisplays();
  // The max keeps display 0 acceptable when SDL reports no displays or an error. With two
  // displays, -1 or 2 is replaced by 0 with a warning.
  if (display < 0 || display >= std::max(1, displays)) {
    Log::Warning("Display " + std::to_string(display) + " does not exist; using display 0");
    display = 0;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.fullScreenMode == FullScreenMode::MaximizedWindow) flags |= SDL_WINDOW_MAXIMIZED;
  const int w = std::clamp(settings.width, 1, 16384), h = std::clamp(settings.height, 1, 16384);
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                        SDL_WINDOWPOS_CENTERED_DISPLAY(display), w, h, flags);
  if (window == nullptr) {
    SetFailure(error, std::string("window could not be made: ") + SDL_GetError());
    // Balances the SDL_InitSubSystem above; SDL counts these calls, so other users of video keep
    // running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    SetFailure(error, std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, context);
  // Needs the context made current just before. epoxy gives the version as major * 10 + minor, so
  // 3.3 is 33.
  if (epoxy_gl_version() < 33) {
    SetFailure(error, "OpenGL " + std::to_string(epoxy_gl_version()) + " is older than 3.3");
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  std::unique_ptr<Window> result(new Window());
  result->m_Window = window;
  result->m_Context = context;
  result->m_Id = SDL_GetWindowID(window);
  result->m_Title = settings.title;
  // Set before the full-screen switch below, which does not touch them, so a window that starts
  // full screen still has a size to return to.
  result->m_WindowedWidth = w;
  result->m_WindowedHeight = h;
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  result->m_GlDescription = std::string(version ? version : "?") + " | " + (renderer ? renderer : "?");
  if (settings.fullScreenMode == FullScreenMode::ExclusiveFullScreen ||
      settings.fullScreenMode == FullScreenMode::FullScreenWindow) {
    // The window was created windowed and switches only now. The result is not checked: after a
    // refusal the window is still returned, with m_Mode at its default, Windowed.
    result->SetResolution(w, h, settings.fullScreenMode);
  } else {
    result->m_Mode = settings.fullScreenMode;
  }
  return result;
}

Window::~Window() {
  // The context goes before its window, and video is released last because both depend on it.
  if (m_Context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_Context));
  if (m_Window) {
    SDL_DestroyWindow(W(m_Window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void Window::SetTitle(const std::string& title) {
  m_Title = title;
  SDL_SetWindowTitle(W(m_Window), title.c_str());
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(W(m_Window), &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(W(m_Window), &w, &h);
  return h;
}

void Window::SetSize(int width, int height) {
  // Recorded in every mode but applied only outside full screen; in full screen it takes effect on
  // the way back.
  m_WindowedWidth = std::clamp(width, 1, 16384);
  m_WindowedHeight = std::clamp(height, 1, 16384);
  if (m_Mode == FullScreenMode::Windowed || m_Mode == FullScreenMode::MaximizedWindow) {
    SDL_SetWindowSize(W(m_Window), m_WindowedWidth, m_WindowedHeight);
  }
}

// Exclusive full screen first needs a display mode chosen, then comes the full-screen switch, then
// the windowed size. Each failure returns before m_Mode is written, so fullScreenMode() keeps
// naming the mode in effect.
bool Window::SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
  SDL_Window* w = W(m_Window);
  width = std::clamp(width, 1, 16384);
  height = std::clamp(height, 1, 16384);
  if (mode == FullScreenMode::ExclusiveFullScreen) {
    SDL_DisplayMode want{};
    want.w = width;
    want.h = height;
    want.refresh_rate = refreshRate;
    SDL_DisplayMode closest{};
    // SDL picks the nearest mode the display offers, so the result may be larger than requested;
    // null means that no mode is big enough.
    if (SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(w), &want, &closest) == nullptr ||
        SDL_SetWindowDisplayMode(w, &closest) != 0) {
      Log::Warning("Full-screen resolution " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not available: " + SDL_GetError());
      return false;
    }
  }
  if (SDL_SetWindowFullscreen(w, FullScreenFlags(mode)) != 0) {
    Log::Warning(std::string("Full-screen mode could not be set: ") + SDL_GetError());
    return false;
  }
  // Full-screen modes leave the stored size alone: 1280x720 windowed, then 1920x1080 exclusive,
  // then SetFullScreenMode(Windowed) gives 1280x720 again.
  if (mode == FullScreenMode::Windowed || mode == FullScreenMode::MaximizedWindow) {
    m_WindowedWidth = width;
    m_WindowedHeight = height;
    if (mode == FullScreenMode::MaximizedWindow) {
      SDL_MaximizeWindow(w);
    } else {
      // Restored first, since a window that is still maximised may not take the new size.
      SDL_RestoreWindow(w);
      SDL_SetWindowSize(w, width, height);
    }
  }
  m_Mode = mode;
  return true;
}

bool Window::SetFullScreenMode(FullScreenMode mode) {
  if (mode == FullScreenMode::Windowed || mode == FullScreenMode::MaximizedWindow) {
    return SetResolution(m_WindowedWidth, m_WindowedHeight, mode);
  }
  return SetResolution(width(), height(), mode);
}

// SDL returns a negative index on failure, which becomes display 0 so that callers can pass the
// result straight on.
int Window::displayIndex() const { return std::max(0, SDL_GetWindowDisplayIndex(W(m_Window))); }

bool Window::SetDisplayIndex(int index) {
  if (index < 0 || index >= SDL_GetNumVideoDisplays()) {
    Log::Warning("Display " + std::to_string(index) + " does not exist");
    return false;
  }
  SDL_SetWindowPosition(W(m_Window), SDL_WINDOWPOS_CENTERED_DISPLAY(index), SDL_WINDOWPOS_CENTERED_DISPLAY(index));
  return true;
}

float Window::dpi() const {
  float ddpi = 0.0f;
  // Written as !(ddpi > 0) so that NaN falls back to 96 as well as zero and negative values.
  if (SDL_GetDisplayDPI(displayIndex(), &ddpi, nullptr, nullptr) != 0 || !(ddpi > 0.0f)) return 96.0f;
  return ddpi;
}

void Window::Show() { SDL_ShowWindow(W(m_Window)); }
void Window::Hide() { SDL_HideWindow(W(m_Window)); }
bool Window::visible() const { return (SDL_GetWindowFlags(W(m_Window)) & SDL_WINDOW_SHOWN) != 0; }

bool Window::SetSwapInterval(int interval) {
  // Negative intervals become 0, so SDL's adaptive sync (-1) cannot be requested here.
  interval = std::clamp(interval, 0, 4);
  if (SDL_GL_SetSwapInterval(interval) == 0) return true;
  // A refused interval of 2 or more drops to every refresh; the answer is still false because the
  // request itself was not met.
  if (interval > 1 && SDL_GL_SetSwapInterval(1) == 0) return false;
  return false;
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(W(m_Window), static_cast<SDL_GLContext>(m_Context)); }
void Window::SwapBuffers() { SDL_GL_SwapWindow(W(m_Window)); }

std::string Window::videoDriver() {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

int Window::displayCount() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return 0;
  return std::max(0, SDL_GetNumVideoDisplays());
}

std::vector<Resolution> Window::SupportedResolutions(int displayIndex) {
  std::vector<Resolution> out;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return out;
  const int n = SDL_GetNumDisplayModes(displayIndex);
  // Ordered by width, then height, both descending: 1920x1200 comes before 1920x1080, and both
  // before 1680x1050.
  std::map<std::pair<int, int>, int, std::greater<>> sizes;
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(displayIndex, i, &mode) != 0) continue;
    // A new key starts at rate 0, so 1920x1080 offered at 60 and 144 Hz ends as one entry with
    // 144. If the mode count was a negative error code, the loop never runs and the list is empty.
    int& rate = sizes[{mode.w, mode.h}];
    rate = std::max(rate, mode.refresh_rate);
  }
  for (const auto& [size, rate] : sizes) out.push_back(Resolution{size.first, size.second, rate});
  return out;
}

Resolution Window::DesktopResolution(int displayIndex) {
  SDL_DisplayMode mode{};
  // Failure gives a default Resolution, not an error; Screen::currentResolution tests the width to
  // notice it.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(displayIndex, &mode) != 0) return Resolution{};
  return Resolution{mode.w, mode.h, mode.refresh_rate};
}

}  // namespace Engine
