#pragma once
// The hover cursor the game's controls share: a picture over the element
// that is shown larger than the element and shrinks onto it (a size tween),
// with the hover sound. It exists only on the menu variant with a pointer
// cursor.

#include <string>

namespace Engine::UI {
class Image;
}

namespace Vesko {
struct UIControlSettings;
}

namespace Vesko::UI {

class HoverUtils {
public:
  // The value a tween id holds while no tween ran yet.
  static constexpr int kNoTween = -2147483648;

  // True only while a menu factory exists and its variant is Steam.
  static bool IsCursorAvailableForCurrentPlatform();
  // Nothing without a cursor. Off: cancels the tween of tweenId (which
  // becomes 0) and hides the cursor. On: shows it, restarts its tween and
  // plays the hover sound (when named and hover sounds are on).
  static void ToggleHoverCursor(Engine::UI::Image* cursor, const UIControlSettings* settings, bool state,
                                const std::string& hoverAudioName, int& tweenId);
  // Cancels the previous tween. Without settings or with the tween off the
  // cursor takes its element's size at once and prevTweenId comes back;
  // else it starts at HoverCursorStartSizeDelta and shrinks to it, and the
  // new tween's id comes back.
  static int StartHoverTween(Engine::UI::Image* cursor, const UIControlSettings* settings, int prevTweenId);
  static void StopHoverTween(int hoverTweenId);
};

}  // namespace Vesko::UI
