#pragma once
// The gamepad glyphs: for each glyph layout a rich-text sprite asset (the
// JSON of Engine::UI::TextSpriteAsset::FromJson) and its atlas, at
// "Input/InputIndicators/<layout>.json" and
// "Input/InputIndicators/<layout>_Atlas.png" in the bundle
// "ui_inputindicators". Each sprite is named by the layout, "_" and a
// gamepad control name of the engine ("XBoxOne_buttonSouth",
// "XBoxOne_leftStick", "XBoxOne_dpad"); the d-pad's directions take their
// own names ("XBoxOne_up"), as the glyph lookup tries a control's own name
// before its parent's.
//
// The pictures are the drawn art Glyph/<control> (content/art/Common/Glyph),
// kCell pixels square at the reference size, laid into the atlas cell by
// cell in ControlNames() order, kColumns a row with kGap pixels around each
// cell so that filtering never bleeds between glyphs. A control without its
// drawing (a build without the drawn art) gets a plain key in its cell.

#include <string>
#include <vector>

#include "content/tools/BundleWriter.h"
#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class ArtLibrary;
class ContactSheet;

class InputGlyphs {
public:
  static constexpr const char* kBundle = "ui_inputindicators";
  static constexpr const char* kFolder = "Input/InputIndicators";
  static constexpr const char* kRole = "Glyph";
  static constexpr int kCell = 96;
  static constexpr int kGap = 4;
  static constexpr int kColumns = 6;

  // The layouts written; every gamepad uses the first.
  static std::vector<std::string> Layouts() { return {"XBoxOne"}; }
  // The control names that have a sprite, in atlas order.
  static std::vector<std::string> ControlNames();

  // Writes every layout's sprite asset and atlas, taking the drawings from
  // art; with a review sheet, each glyph is shown on the bundle's page
  // under its sprite name. A drawing not kCell square is an error naming it.
  static void Add(BundleWriter& out, const ArtLibrary& art, Diagnostics& diag, ContactSheet* review = nullptr);
};

}  // namespace Vesko::ContentBuild
