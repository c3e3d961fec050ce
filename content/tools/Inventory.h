#pragma once
// The names the game's code asks the content for, read from INVENTORY.md,
// and the check that the built content has every one of them.
//
// A section of the file is checked when it carries a marker line
//   <!-- check: terms -->
// and its table rows then name one entry each in their first cell (in
// backticks or not). The kinds of check:
//   terms            a text of the first language
//   sounds           an audio record by name (any letter case)
//   thinking-times   an AIThinkingTimes record by name
//   records:<Kind>   a record of that kind by unique id
//   field:<Kind>.<F> a record of that kind whose field F has the value
//   objects          a stored object by path ("DataStore/UserNames")
//   menus            a menu of the menu registry by class name ("GenericPopup")
//   scene-objects    an object of a generated board scene by its path, the
//                    scene's name first ("Harrowmere/ROOT_board/room_chapel");
//                    checked when the build makes the board scenes
//   dice-scene       an object of the dice scene by its path under the scene's
//                    root ("DiceCamera"), optionally with "#layer:<name>",
//                    "#tag:<name>" or "#component:<type>" that it must carry
//   sprites          a picture of a bundle, "<bundle>:<path>" without extension
//                    ("ui_hud:UI/Hud/Banner"), a sprite, a sprite sheet or a single PNG; checked
//                    once the pictures are made (CheckSprites), when the build
//                    has the drawn art
// Names may hold placeholders, expanded over the content: {theme} every
// theme id, {board} every board id (with {theme} its theme), {room},
// {weapon}, {suspect} the Names of the theme's cards, {lowerroom} the room
// Names in lower case, {extracasefile} every extra case file's id.

#include <string>
#include <vector>

#include "content/tools/ContentSet.h"
#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class BundleWriter;

class Inventory {
public:
  struct Entry {
    std::string check;
    std::string name;
    SourceLocation where;
  };

  static std::vector<Entry> Parse(const std::string& text, const std::string& fileName, Diagnostics& diag);
  // Reports every missing name, at its inventory line; true when none is missing.
  static bool Check(const std::vector<Entry>& entries, const ContentSet& content, Diagnostics& diag);
  // The sprites entries against the written bundles.
  static bool CheckSprites(const std::vector<Entry>& entries, const ContentSet& content, const BundleWriter& bundles,
                           Diagnostics& diag);
  // The names a placeholder entry stands for in this content.
  static std::vector<std::string> Expand(const std::string& name, const ContentSet& content);
};

}  // namespace Vesko::ContentBuild
