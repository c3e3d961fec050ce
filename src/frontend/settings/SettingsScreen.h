#pragma once
// The window options of the settings screen: the display mode and the
// resolution, applied to the window at once, and the window's state
// remembered in the player's store so that the next start opens the
// window as it was left (the settings keep dropdown indices only, and a
// first run's index 0 would otherwise mean exclusive full screen).

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/DisplayTypes.h"

namespace Vesko {

class SettingsScreen {
public:
  static constexpr const char* kLogChannel = "Settings";
  // The window as the settings screen last set it; absent until then.
  static constexpr const char* kModeKey = "screen_mode";
  static constexpr const char* kWidthKey = "screen_width";
  static constexpr const char* kHeightKey = "screen_height";

  using ResolutionSource = std::function<std::vector<Engine::Resolution>()>;
  // The display's modes (largest first); a source replaces them (tests).
  static std::vector<Engine::Resolution> SupportedResolutions();
  static void SetResolutionSource(ResolutionSource source);

  // The mode of a display entry, keeping the size; an index without a mode
  // changes nothing. Then remembers the window.
  static void ApplyDisplay(int index);
  // The size, keeping whether the window is full screen; then remembers it.
  static void ApplyResolution(const Engine::Resolution& resolution);
  // Stores the window's mode and windowed size under the keys above.
  static void Remember();
  // At start: the remembered mode and size, when there are any (with
  // keepSize, the size stays as the window was opened).
  static void RestoreRemembered(bool keepSize);
  // The anti-aliasing samples the settings ask for, read from the player's
  // store file before the store is opened (the window is made first): -1
  // (the renderer's own) when the file is missing or does not read.
  static int StoredAntiAliasing(const std::string& storeFile);
};

}  // namespace Vesko
