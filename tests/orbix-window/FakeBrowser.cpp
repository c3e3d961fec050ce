// A stand-in for xdg-open in the window test: "xdg-open <url>". For a URL
// holding "privacy" it does what a browser does, maps a window of its own
// and takes the input focus, for a second and a half; for any other URL it
// does nothing (no app comes up). Either way it writes the URL to
// $ORBIX_FAKE_BROWSER_LOG when that is set.

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  const std::string url = argc > 1 ? argv[1] : "";
  if (const char* log = std::getenv("ORBIX_FAKE_BROWSER_LOG")) std::ofstream(log, std::ios::app) << url << "\n";
  if (url.find("privacy") == std::string::npos) return 0;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("browser", 0, 0, 400, 300, SDL_WINDOW_SHOWN);
  if (window == nullptr) return 1;
  const Uint32 start = SDL_GetTicks();
  bool focused = false;
  while (SDL_GetTicks() - start < 1500) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED && !focused) {
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
        focused = true;
      }
    }
    if (!focused && SDL_GetTicks() - start > 100) {
      SDL_RaiseWindow(window);
      SDL_SetWindowInputFocus(window);
      focused = true;
    }
    SDL_Delay(10);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
