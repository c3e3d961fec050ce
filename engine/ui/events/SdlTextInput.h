#pragma once
// SdlTextInput: SDL's text input for text fields. Start switches it on (the
// IME follows) and tells the IME where the field is; while it is on, the
// IME's uncommitted composition is kept from SDL's editing events and
// cleared when text is committed. Without SDL's video subsystem (headless
// runs) nothing reaches SDL and only the state here changes.
//
// The clipboard is SDL's when video runs, else a process-local string.

#include <string>

#include "engine/math/Rect.h"

namespace Engine::UI {

class SdlTextInput {
public:
  // screenRect: pixels, origin bottom-left.
  static void Start(const Rect& screenRect);
  static void Stop();
  static bool isActive();
  static const std::string& compositionString();
  // Caret inside the composition, in code points.
  static int compositionCursor();

  static std::string clipboard();
  static void SetClipboard(const std::string& text);

  static void ResetForTests();
};

}  // namespace Engine::UI
