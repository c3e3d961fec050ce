#pragma once
// Board scenes come from bundles: the scene template "Scenes/<scene>" of
// the board's bundle, whose root's children become the scene's root
// objects. Register makes SceneManager::LoadScene(Async)(<scene>) build the
// scene that way (a scene already registered by that name is left alone);
// the board-load step registers its source before it loads.
//
// The templates' meshes are "$asset" references to models of a bundle
// ("<bundle>/<path>.gltf#<mesh>"); InstallModelResolver lets templates find
// them through the resource system (context "ingame"), each model file
// read once while its meshes are in use (a scene build lets go of the
// files whose meshes nothing holds any more).
// A reference without "#" to a picture ("<bundle>/<path>.png") is a texture
// of the bundle, and one to "<bundle>/<path>.sprite.json" a sprite of it
// (an atlas picture with its nine-slice border).

#include <string>

namespace Vesko {

struct BoardSceneSource;

class BoardSceneLoader {
public:
  static constexpr const char* kSceneFolder = "Scenes";
  static constexpr const char* kLogChannel = "BoardSceneLoader";
  // The bundle of the dice scene and of the die templates it makes.
  static constexpr const char* kDiceBundle = "dice";

  // False (logged) for a source without scene or bundle.
  static bool Register(const BoardSceneSource& source);
  // Builds the scene's objects into the scene being loaded: false (logged,
  // nothing made) when the bundle lacks the template or it cannot be built.
  static bool BuildInto(const std::string& scene, const std::string& bundle);

  // Makes LoadScene("DiceScene") build the dice scene from the "dice" bundle.
  static bool RegisterDiceScene();

  static void InstallModelResolver();
  // Forgets the models read so far (their meshes stay with their users).
  static void ClearModelCache();
};

}  // namespace Vesko
