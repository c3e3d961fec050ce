/*
 * Gathers one square picture per control, then draws them into a grid and writes that atlas with a
 * JSON description for each layout. The order of ControlNames ties it together: a control's
 * position there gives its cell, its glyph entry and the glyph index of its character. A picture
 * that cannot be used is replaced by a plain key, so the grid never has a hole.
 */
#include "content/tools/InputGlyphs.h"

#include <nlohmann/json.hpp>

#include "content/tools/ArtAtlases.h"
#include "content/tools/ArtLibrary.h"
#include "content/tools/Canvas.h"
#include "content/tools/ContactSheet.h"

namespace Vesko::ContentBuild {

// Reordering or inserting a name moves the cells and glyph indices after it; both are rebuilt
// together from this list.
std::vector<std::string> InputGlyphs::ControlNames() {
  return {"buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "leftShoulder", "rightShoulder", "leftTrigger",
          "rightTrigger", "leftStick", "rightStick", "leftStickPress", "rightStickPress", "dpad", "up", "down",
          "left", "right", "start", "select"};
}

namespace {

// The cell of a control whose drawing is missing: a plain round key.
AtlasPacker::Picture PlainKey() {
  Canvas key(InputGlyphs::kCell, InputGlyphs::kCell);
  const float mid = InputGlyphs::kCell / 2.0f;
  key.Disc(mid, mid, mid - 4, {0.14f, 0.09f, 0.07f, 1});
  key.Ring(mid, mid, mid - 6, 2, {0.79f, 0.64f, 0.29f, 1});
  AtlasPacker::Picture picture;
  std::string error;
  // The canvas goes through PNG and back so that the plain key has the same form as a decoded
  // drawing.
  ArtAtlases::Decode(key.EncodePng(), picture, error);
  return picture;
}

// The control's drawing, decoded; the plain key when it has none or it is unusable.
AtlasPacker::Picture Cell(const std::string& control, const ArtLibrary& art, Diagnostics& diag) {
  // A control without a drawing is no error, unlike one whose drawing is unreadable or of the
  // wrong size.
  const ArtLibrary::Picture* drawn = art.Take(InputGlyphs::kRole, control);
  if (!drawn) return PlainKey();
  AtlasPacker::Picture picture;
  std::string error;
  if (!ArtAtlases::Decode(drawn->reference, picture, error)) {
    diag.Error({drawn->source, 0}, "the glyph " + control + " cannot be read: " + error);
    return PlainKey();
  }
  // Add copies the pixels as a kCell square, so another size must not get through.
  if (picture.width != InputGlyphs::kCell || picture.height != InputGlyphs::kCell) {
    diag.Error({drawn->source, 0}, "the glyph " + control + " is " + std::to_string(picture.width) + " x " +
                                       std::to_string(picture.height) + ": every glyph fills one " +
                                       std::to_string(InputGlyphs::kCell) + " px square cell");
    return PlainKey();
  }
  return picture;
}

}  // namespace

void InputGlyphs::Add(BundleWriter& out, const ArtLibrary& art, Diagnostics& diag, ContactSheet* review) {
  const std::vector<std::string> controls = ControlNames();
  std::vector<AtlasPacker::Picture> cells;
  // Decoded once ahead of the layouts, so a bad drawing is reported once however many layouts
  // there are.
  for (const std::string& control : controls) cells.push_back(Cell(control, art, diag));

  // Rounds up to whole rows: 19 controls give (19 + 5) / 6 = 4, so the atlas is 6 * 104 = 624 wide
  // and 4 * 104 = 416 high.
  const int rows = (static_cast<int>(controls.size()) + kColumns - 1) / kColumns;
  const int pitch = kCell + 2 * kGap;
  const int width = kColumns * pitch, height = rows * pitch;
  for (const std::string& layout : Layouts()) {
    Canvas atlas(width, height);
    nlohmann::json glyphs = nlohmann::json::array(), characters = nlohmann::json::array();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      // Control 7 falls in column 1 of row 1, so left and top are both 104 + 4 = 108, and its
      // rectangle's y below is 416 - 108 - 96 = 212.
      const int left = static_cast<int>(i) % kColumns * pitch + kGap;
      const int top = static_cast<int>(i) / kColumns * pitch + kGap;
      atlas.Image(cells[i].rgba, kCell, kCell, left, top);
      // Glyph rectangles count from the texture's bottom-left corner.
      glyphs.push_back({{"rect", {left, height - top - kCell, kCell, kCell}}, {"bearingX", 2}, {"advance", kCell + 4}});
      characters.push_back({{"name", layout + "_" + controls[i]}, {"glyph", static_cast<int>(i)}});
      if (review) review->Add(kBundle, layout + "_" + controls[i], cells[i]);
    }
    const nlohmann::json asset = {
        {"texture", layout + "_Atlas.png"}, {"pointSize", kCell}, {"glyphs", glyphs}, {"characters", characters}};
    out.Add(kBundle, std::string(kFolder) + "/" + layout + ".json", asset.dump(2) + "\n");
    out.Add(kBundle, std::string(kFolder) + "/" + layout + "_Atlas.png", atlas.EncodePng());
  }
}

}  // namespace Vesko::ContentBuild
