#pragma once
// The dice scene and the dice of every dice skin, made by the content build
// (bundle "dice"):
//
//   dice/Scenes/DiceScene.template.json        the tray, its walls, the dice
//       camera (layer "Dice"), the dice parent, the input surface (a canvas
//       over the window whose invisible graphic takes the pointer) and the
//       controller with its simulator, wired by object references
//   dice/GameAssets/3D/Dice/<die>/Dice_<die>_<skin>.template.json  one die
//       per die name and skin (the path the dice controller loads)
//   dice/GameAssets/3D/Dice/Die.gltf            the plain die, pitted and
//       with drawn faces ("Die", "DieDrawn"); a skin with a look of its own
//       (DiceSkinLook) has its own, Die_<look>.gltf ("Die_<look>", ...)
//   dice/GameAssets/3D/Dice/<die>/DieFaces_<die>_<skin>.png  a skin's drawn
//       faces in their frame, for a skin that frames them
//
// A die is the engine's rounded, pipped cube; its face records list the
// values on its axes +z, +y, +x, -x, -y, -z, which the build checks against
// the generated pips. The scene's objects the game looks up by name are
// checked before anything is written; a miss fails the build, naming it.

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class BundleWriter;
class ContentSet;

class DiceSceneWriter {
public:
  static constexpr const char* kBundle = "dice";
  static constexpr const char* kSceneName = "DiceScene";
  static constexpr const char* kSceneFolder = "Scenes";
  static constexpr const char* kModelFolder = "GameAssets/3D/Dice";
  static constexpr const char* kDiceLayer = "Dice";
  static constexpr const char* kTrayTag = "Tray";
  // The input surface's graphic (a child of "InputSurface") and its
  // canvas's order: below the match's UI canvas (order 0).
  static constexpr const char* kGrabArea = "GrabArea";
  static constexpr int kInputSortingOrder = -1;
  // Objects of the scene's root the game and the controller's wiring name.
  static const char* const kSceneObjects[9];

  // paletteFolder/<theme>/palette.txt gives a themed skin ("<theme>_...")
  // its look's body and pip colours (the others take "Common"'s).
  static void Add(const ContentSet& content, const std::string& paletteFolder, BundleWriter& out, Diagnostics& diag);

  // The scene template's "root".
  static nlohmann::ordered_json SceneRoot();
  // False (faults in diag) when an object of kSceneObjects is missing, or
  // the input surface is no pointer target (a canvas with a raycaster and
  // the input handler, whose graphic is a child with a rectangle and an
  // image).
  static bool CheckScene(const nlohmann::ordered_json& sceneRoot, Diagnostics& diag);
  // What is wrong with a die's face records (their ids and values, in
  // record order), by record index: none when record i belongs on axis i.
  static std::vector<std::pair<int, std::string>> FaceOrderFaults(const std::string& die,
                                                                  const std::vector<std::string>& ids,
                                                                  const std::vector<int>& values);
  // The generated pip count on face record i's axis (3, 1, 2, 5, 6, 4).
  static int PipsOnAxis(int faceIndex);
};

}  // namespace Vesko::ContentBuild
