#pragma once
// The input state the game reads each frame. A back-end (SDL events, a test,
// a remote input provider) injects what happened; BeginFrame, called by the
// frame loop's input hook before anything reads input, publishes it as "this
// frame": a key pressed and released between two frames reads as both down
// and up in the next one. Then every enabled action map is updated.
// Main thread only.

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"

namespace Engine {

class Input {
public:
  static bool GetKey(KeyCode key);      // held
  static bool GetKeyDown(KeyCode key);  // pressed this frame
  static bool GetKeyUp(KeyCode key);    // released this frame
  // Any key or mouse button held / pressed this frame.
  static bool anyKey();
  static bool anyKeyDown();

  static bool GetMouseButton(MouseButton button);
  static bool GetMouseButtonDown(MouseButton button);
  static bool GetMouseButtonUp(MouseButton button);
  static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // Pixels, origin bottom-left.
  static glm::vec2 mousePosition();
  static glm::vec2 mousePositionDelta();  // since the previous frame
  static glm::vec2 mouseScrollDelta();    // this frame
  static const std::string& inputString();  // text typed this frame (UTF-8)

  static void BeginFrame();

  // Back-end / test injection. Repeated downs of a held key (auto-repeat) are
  // not new presses.
  static void InjectKey(KeyCode key, bool down);
  static void InjectMouseButton(MouseButton button, bool down);
  static void InjectMousePosition(glm::vec2 position);
  static void InjectMouseScroll(glm::vec2 delta);
  static void InjectText(std::string_view utf8);
  // Everything held goes up, e.g. when the window loses focus and would
  // otherwise never hear the releases.
  static void ReleaseAll();

  static void ResetForTests();
};

}  // namespace Engine
