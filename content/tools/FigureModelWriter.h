#pragma once
// The 3D figures the reenactments, cutscenes, foyer and studios place,
// made by the content build:
//
// - per suspect a rigged figure in its costume (FigureRig's skeleton, a
//   skinned body of lathed and swept parts, the animator with FigureClips'
//   states) at the suspect's 3D template path, with the locators
//   "SuspectTargetLocator" (head), "WeaponParentLocator" (right hand) and
//   "WeaponVCamLocator"; the meshes of a theme's suspects are
//   <suspects' bundle>/GameAssets/3D/Figures/<theme>/Figures.gltf;
// - per theme its victim, the "Victim" variation of the theme's template
//   path in the theme's bundle (lower-case theme id + "_3d");
// - per weapon its model with the target its close-up camera looks at
//   ("LookAtTarget"), held in the hand at the origin and pointing along +Z
//   (a gun or a blade turned to point on along the forearm);
// - "Prefabs/3D/Silhouette" and "Prefabs/3D/Weapon_Silhouette" in the
//   "ingame" bundle, shown while nothing is picked.
//
// Figures are told apart by costume first (hats, coats, gowns, build),
// colour second: each wears its suspect's colour.

#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class BundleWriter;
class ContentSet;

class FigureModelWriter {
public:
  static constexpr const char* kSilhouettePath = "Prefabs/3D/Silhouette";
  static constexpr const char* kWeaponSilhouettePath = "Prefabs/3D/Weapon_Silhouette";
  static constexpr const char* kSilhouetteBundle = "ingame";
  static constexpr const char* kVictimVariation = "Victim";

  static void Add(const ContentSet& content, BundleWriter& out, Diagnostics& diag);

  // The names of the costumes drawn (a suspect of another name wears the
  // plain one).
  static std::vector<std::string> Costumes();
  // A figure's top-down outline at rest, rasterised on a grid of that size
  // over [-0.6, 0.6] x [0, 2] (front view), for telling costumes apart.
  static std::vector<bool> FrontMask(const std::string& costume, int size);
};

}  // namespace Vesko::ContentBuild
