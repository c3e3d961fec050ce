#pragma once
// A die's faces as one texture for its model: the die mesh (engine Dice)
// maps face n (the face whose pips it would carry) into cell n - 1 of a
// 3 x 2 atlas, 1 to 3 in the top row and 4 to 6 below, left to right. A
// die's face records list its faces in axis order (+z, +y, +x, -x, -y,
// -z, checked by DiceSceneWriter), so the cell of face n takes the drawn
// picture of the record on the axis where the model has face n: the
// variant die's 1, 1, 2, 2, 3, 3 land where the model would draw pips.
//   dice/GameAssets/3D/Dice/<die>/DieFaces_<die>.png
// A dice skin that frames its drawn faces (DiceSkinLook) has its own copy,
// each cell's border in the skin's body colour round the drawn face:
//   dice/GameAssets/3D/Dice/<die>/DieFaces_<die>_<skin>.png

#include <map>
#include <string>
#include <vector>

#include "content/tools/ArtLibrary.h"
#include "content/tools/RgbaColour.h"

namespace Vesko::ContentBuild {

class ContentSet;

class DieFaceAtlas {
public:
  static constexpr int kColumns = 3;
  static constexpr int kRows = 2;

  static std::string Path(const std::string& die);
  static std::string Path(const std::string& die, const std::string& skin);
  // Per die with six face records all drawn: the drawings (PNG bytes) in
  // cell order, face 1 first.
  static std::map<std::string, std::vector<std::string>> DrawnFaces(const ContentSet& content, const ArtLibrary& art);
  // The six cell pictures, all of one size, laid out as the atlas; false
  // with the reason in error.
  static bool Compose(const std::vector<std::string>& cells, std::string& png, std::string& error);
  // The atlas with each cell's border, a share of its edge wide, painted
  // in colour up to a rounded inner edge with a darker seam; false with the
  // reason in error.
  static bool Framed(const std::string& atlas, const RgbaColour& colour, float share, std::string& png,
                     std::string& error);
};

}  // namespace Vesko::ContentBuild
