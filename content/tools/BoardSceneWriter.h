#pragma once
// The 3D board of every theme, made from its board map: the board scene
// (a template the game's scene loader instantiates, named by the theme id,
// in the theme's bundle), the board-data template with one square object
// per board square (bundle "ingame"), and the meshes both use as one glTF
// file in the theme's bundle. Squares stand where the game's board
// navigation puts them: square (x, y) at the grid's centre of
// (x - left column, y - top row), one world unit per square.
//
//   <bundle>/Scenes/<theme>.template.json
//   <bundle>/GameAssets/3D/Boards/<theme>/Board.gltf
//   <bundle>/GameAssets/3D/Boards/<theme>/Textures/*.png  (floors, BoardDressing)
//   ingame/GameAssets/3D/BoardData/<board id>.template.json
//
// Every name the game looks up is checked (BoardSceneCheck) before anything
// is written; a miss fails the build, naming the board and the object.

#include <map>
#include <string>
#include <vector>

#include "content/tools/BoardModel.h"
#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class BundleWriter;
class ContentSet;

struct BoardSceneFiles {
  std::string scene;      // the scene template's text
  std::string boardData;  // the board-data template's text
  std::string model;      // the glTF text of the meshes
  std::vector<std::pair<std::string, std::string>> textures;  // floor textures: path in the bundle, PNG bytes
};

struct BoardSceneTheme {
  std::string themeId;
  std::string bundle;                 // the theme's bundle (lower case)
  std::vector<std::string> palette;   // "#rrggbb": ground, ink, ivory, ochre, grey, white, teal, then accents
  // Where the light comes from on the drawings (x right, y down): the sun
  // of the scene shines from the same side.
  double lightX = -0.6, lightY = -0.8;
  // Each room's name as its plate on the floor shows it (by the room's
  // name in the board), set in the font family titleFont (bold); a board
  // with neither lays no plates.
  std::map<std::string, std::string> roomTitles;
  std::string titleFont;
  // The names in each further language (by language code), drawn on a
  // picture of their own that the board shows while that language is
  // chosen; a room a language does not name keeps its first-language name.
  std::map<std::string, std::map<std::string, std::string>> localRoomTitles;
};

class BoardSceneWriter {
public:
  static constexpr const char* kSceneFolder = "Scenes";
  static constexpr const char* kBoardDataFolder = "GameAssets/3D/BoardData";
  static constexpr const char* kBoardDataBundle = "ingame";
  static constexpr const char* kModelFolder = "GameAssets/3D/Boards";

  // The files of one board; nothing (faults in diag) when a check fails.
  static bool Make(const BoardModel& board, const BoardSceneTheme& theme, BoardSceneFiles& out, Diagnostics& diag);

  // Every theme with a board, into content.boardScenes: its palette from
  // paletteFolder/<theme>/palette.txt.
  static void Generate(ContentSet& content, const std::string& paletteFolder, const std::string& titleFont,
                       Diagnostics& diag);
  // The generated files into their bundles.
  static void Write(const ContentSet& content, BundleWriter& out);

  // The scene template's name for a theme (the scene itself is named by
  // the theme id).
  static std::string SceneTemplateName(const std::string& themeId) { return "BoardScene_" + themeId; }
  static std::string BoardDataTemplateName(const std::string& boardId) { return "BoardData_" + boardId; }
};

}  // namespace Vesko::ContentBuild
