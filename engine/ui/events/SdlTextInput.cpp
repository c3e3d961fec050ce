#include "engine/ui/events/SdlTextInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Screen.h"

namespace Engine::UI {

namespace {

class CompositionListener : public SdlEventListener {
public:
  void OnSdlEvent(const SDL_Event& e) override {
    // Compositions belong to the field being edited; none is, while off.
    if (!active) return;
    if (e.type == SDL_TEXTEDITING) {
      composition.assign(e.edit.text);
      cursor = std::max(0, static_cast<int>(e.edit.start));
    } else if (e.type == SDL_TEXTINPUT) {
      composition.clear();
      cursor = 0;
    }
  }
  std::string composition;
  int cursor = 0;
  bool active = false;
};

struct State {
  CompositionListener listener;
  bool listening = false;
  std::string localClipboard;
};

State& S() {
  static State state;
  return state;
}

bool VideoRuns() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void SdlTextInput::Start(const Rect& screenRect) {
  State& s = S();
  if (!s.listening) {
    // Before the input layer (order 0), so a commit clears the composition
    // in the same pump that delivers its text.
    PlatformEvents::AddListener(&s.listener, -10);
    s.listening = true;
  }
  s.listener.active = true;
  s.listener.composition.clear();
  s.listener.cursor = 0;
  if (!VideoRuns()) return;
  // SDL measures from the window's top-left corner.
  SDL_Rect r;
  r.x = static_cast<int>(std::floor(screenRect.x));
  r.y = static_cast<int>(std::floor(static_cast<float>(Screen::height()) - screenRect.yMax()));
  r.w = std::max(1, static_cast<int>(std::ceil(screenRect.width)));
  r.h = std::max(1, static_cast<int>(std::ceil(screenRect.height)));
  SDL_SetTextInputRect(&r);
  SDL_StartTextInput();
}

void SdlTextInput::Stop() {
  State& s = S();
  s.listener.active = false;
  s.listener.composition.clear();
  s.listener.cursor = 0;
  // Text input stays on between fields: the keyboard's typed text feeds the
  // legacy input string, which other readers may rely on.
}

bool SdlTextInput::isActive() { return S().listener.active; }

const std::string& SdlTextInput::compositionString() { return S().listener.composition; }

int SdlTextInput::compositionCursor() { return S().listener.cursor; }

std::string SdlTextInput::clipboard() {
  if (VideoRuns()) {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  }
  return S().localClipboard;
}

void SdlTextInput::SetClipboard(const std::string& text) {
  if (VideoRuns()) {
    SDL_SetClipboardText(text.c_str());
    return;
  }
  S().localClipboard = text;
}

void SdlTextInput::ResetForTests() {
  State& s = S();
  if (s.listening) PlatformEvents::RemoveListener(&s.listener);
  s.listening = false;
  s.listener.active = false;
  s.listener.composition.clear();
  s.listener.cursor = 0;
  s.localClipboard.clear();
}

}  // namespace Engine::UI
