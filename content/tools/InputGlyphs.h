#pragma once
// The gamepad glyphs: for each glyph layout a rich-text sprite asset (the
// JSON of Engine::UI::TextSpriteAsset::FromJson) and its atlas, drawn here,
// at "Input/InputIndicators/<layout>.json" and
// "Input/InputIndicators/<layout>_Atlas.png" in the bundle
// "ui_inputindicators". Each sprite is named by the layout, "_" and a
// gamepad control name of the engine ("XBoxOne_buttonSouth",
// "XBoxOne_leftStick", "XBoxOne_dpad"); the d-pad's directions take their
// own names ("XBoxOne_up"), as the glyph lookup tries a control's own name
// before its parent's.

#include <string>
#include <vector>

#include "content/tools/BundleWriter.h"

namespace Vesko::ContentBuild {

class InputGlyphs {
public:
  static constexpr const char* kBundle = "ui_inputindicators";
  static constexpr const char* kFolder = "Input/InputIndicators";
  // The layouts drawn; every gamepad uses the first.
  static std::vector<std::string> Layouts() { return {"XBoxOne"}; }
  // The control names that have a sprite, in atlas order.
  static std::vector<std::string> ControlNames();

  static void Add(BundleWriter& out);
};

}  // namespace Vesko::ContentBuild
