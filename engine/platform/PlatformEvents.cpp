/*
 * Drains the SDL event queue once per frame and hands each event on. Install hooks Pump into
 * BeginFrame; Pump passes each event to Dispatch, which first handles quit and window events
 * itself, then calls the listeners in ascending order. The listeners, the hook id, the main window
 * id and the minimized flag share one static state.
 */
#include "engine/platform/PlatformEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"

namespace Engine {

namespace {

struct Entry {
  SdlEventListener* listener;
  int order;
};

struct PumpState {
  std::vector<Entry> listeners;
  int hookId = 0;
  std::uint32_t mainWindow = 0;
  bool minimized = false;
};

PumpState& P() {
  static PumpState state;
  return state;
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
  PumpState& p = P();
  // An id of 0 means no main window is set, and events of any window are then handled.
  if (p.mainWindow != 0 && e.windowID != p.mainWindow) return;
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      Screen::CheckSizeChanged();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      FrameLoop::SendApplicationFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      FrameLoop::SendApplicationFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // The flag pairs pause with resume: a repeated minimize sends nothing, and a restore or
      // maximize resumes only after a minimize.
      if (!p.minimized) {
        p.minimized = true;
        FrameLoop::SendApplicationPause(true);
      }
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (p.minimized) {
        p.minimized = false;
        FrameLoop::SendApplicationPause(false);
      }
      break;
    case SDL_WINDOWEVENT_CLOSE:
      Application::Quit(0);
      break;
    default:
      break;
  }
}

}  // namespace

void PlatformEvents::AddListener(SdlEventListener* listener, int order) {
  if (listener == nullptr) return;
  auto& l = P().listeners;
  if (std::any_of(l.begin(), l.end(), [&](const Entry& e) { return e.listener == listener; })) return;
  // Stops at the first entry with a greater order, so equal orders keep the order they were added
  // in: adding order 0 to 0, 5 puts it between them.
  auto it = std::find_if(l.begin(), l.end(), [&](const Entry& e) { return e.order > order; });
  l.insert(it, Entry{listener, order});
}

void PlatformEvents::RemoveListener(SdlEventListener* listener) {
  std::erase_if(P().listeners, [&](const Entry& e) { return e.listener == listener; });
}

int PlatformEvents::listenerCount() { return static_cast<int>(P().listeners.size()); }

void PlatformEvents::Install() {
  // A frame loop reset drops hooks without telling us: add ours again.
  if (P().hookId != 0) FrameLoop::RemoveHook(P().hookId);
  // Early in BeginFrame, so the input layer's own hooks see this frame's events.
  P().hookId = FrameLoop::AddHook(FrameHook::BeginFrame, [] { Pump(); }, -1000);
}

void PlatformEvents::Uninstall() {
  if (P().hookId == 0) return;
  FrameLoop::RemoveHook(P().hookId);
  P().hookId = 0;
}

bool PlatformEvents::isInstalled() { return P().hookId != 0; }

int PlatformEvents::Pump() {
  // Without SDL's event subsystem there is no queue to poll, and the size check is skipped too.
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return 0;
  int count = 0;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    Dispatch(event);
    ++count;
  }
  // Some drivers change the drawable size without an event.
  Screen::CheckSizeChanged();
  return count;
}

void PlatformEvents::Dispatch(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    Application::Quit(0);
  } else if (event.type == SDL_WINDOWEVENT) {
    HandleWindowEvent(event.window);
  }
  // A listener may remove itself (or others) while it runs.
  const std::vector<Entry> snapshot = P().listeners;
  for (const Entry& e : snapshot) {
    auto& live = P().listeners;
    if (std::none_of(live.begin(), live.end(), [&](const Entry& x) { return x.listener == e.listener; })) continue;
    e.listener->OnSdlEvent(event);
  }
}

void PlatformEvents::SetMainWindowId(std::uint32_t id) { P().mainWindow = id; }

void PlatformEvents::ResetForTests() {
  // Uninstall leaves the listeners and window state alone, so they are cleared separately.
  Uninstall();
  P().listeners.clear();
  P().mainWindow = 0;
  P().minimized = false;
}

}  // namespace Engine
