#pragma once
// PlatformEvents: drains SDL's event queue once a frame (in the frame
// loop's BeginFrame hooks) and acts on what concerns the application and
// its window: a quit request quits, focus changes reach components as
// OnApplicationFocus, minimising pauses (OnApplicationPause), size changes
// raise Screen::sizeChanged. Every event, those included, is then handed to
// the listeners, in order (the input layer is one).

#include <cstdint>

union SDL_Event;

namespace Engine {

class SdlEventListener {
public:
  virtual ~SdlEventListener() = default;
  virtual void OnSdlEvent(const SDL_Event& event) = 0;
};

class PlatformEvents {
public:
  // Lower orders hear events first; equal orders in the order added. A
  // listener added twice is kept once.
  static void AddListener(SdlEventListener* listener, int order = 0);
  static void RemoveListener(SdlEventListener* listener);
  static int listenerCount();

  // Registers Pump as a BeginFrame hook, replacing an earlier registration
  // (call it again after a frame loop reset).
  static void Install();
  static void Uninstall();
  static bool isInstalled();

  // Handles every pending event; returns how many there were. Does nothing
  // while SDL's event system is not running.
  static int Pump();
  // Handles one event as Pump would (tests inject events with it).
  static void Dispatch(const SDL_Event& event);

  // Window id whose window events are the application's (0: any).
  static void SetMainWindowId(std::uint32_t id);

  static void ResetForTests();
};

}  // namespace Engine
