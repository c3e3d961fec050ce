#pragma once
// A die's faces as one texture for its model: the die mesh (engine Dice)
// maps face n (the face whose pips it would carry) into cell n - 1 of a
// 3 x 2 atlas, 1 to 3 in the top row and 4 to 6 below, left to right. A
// die's face records list its faces in axis order (+z, +y, +x, -x, -y,
// -z, checked by DiceSceneWriter), so the cell of face n takes the drawn
// picture of the record on the axis where the model has face n: the
// variant die's 1, 1, 2, 2, 3, 3 land where the model would draw pips.
//   dice/GameAssets/3D/Dice/<die>/DieFaces_<die>.png

#include <map>
#include <string>
#include <vector>

#include "content/tools/ArtLibrary.h"

namespace Vesko::ContentBuild {

class ContentSet;

class DieFaceAtlas {
public:
  static constexpr int kColumns = 3;
  static constexpr int kRows = 2;

  static std::string Path(const std::string& die);
  // Per die with six face records all drawn: the drawings (PNG bytes) in
  // cell order, face 1 first.
  static std::map<std::string, std::vector<std::string>> DrawnFaces(const ContentSet& content, const ArtLibrary& art);
  // The six cell pictures, all of one size, laid out as the atlas; false
  // with the reason in error.
  static bool Compose(const std::vector<std::string>& cells, std::string& png, std::string& error);
};

}  // namespace Vesko::ContentBuild
