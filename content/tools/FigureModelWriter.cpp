/*
 * Models the suspects, the victims and the weapons in code and writes them into the bundles as
 * glTF files plus JSON templates that refer to them. For each record Add() picks a costume or
 * weapon shape by name, builds its mesh, writes the template and gathers the mesh under its
 * theme's file; the gathered files are written after the loop. Three agreements hold the output
 * together: the "#mesh" part of a reference equals the mesh's name in the file, the bones keep
 * FigureRig's index order throughout, and colours are listed in the order of the slots in use.
 */
#include "content/tools/FigureModelWriter.h"

#include <nlohmann/json.hpp>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "content/tools/BundleWriter.h"
#include "content/tools/ContentSet.h"
#include "content/tools/FigureClips.h"
#include "content/tools/FigureRig.h"
#include "content/tools/ModelFile.h"
#include "content/tools/TextUtil.h"
#include "engine/json/EnumInfo.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/GltfWriter.h"
#include "engine/render/geometry/Lathe.h"
#include "engine/render/geometry/MeshBuilder.h"
#include "engine/render/geometry/Primitives.h"
#include "game/content/EGameAssetKind.h"
#include "game/content/GameAsset.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/Weapon.h"

namespace Vesko::ContentBuild {

namespace {

using Json = nlohmann::ordered_json;
using Engine::Vector2;
using Engine::Vector3;
using R = FigureRig;
using Slot = FigureSlot;

constexpr const char* kFigureFolder = "GameAssets/3D/Figures";
constexpr const char* kWeaponFolder = "GameAssets/3D/Weapons";
constexpr const char* kSkinTone = "#d9a988";
constexpr const char* kDark = "#2b2722";
constexpr const char* kSilhouetteColour = "#1c1e26";

// [SECTION] Costumes

enum class Hat { None, TopHat, Bowler, Bun, PeakedCap, WideBrim, Deerstalker, Nightcap, Boater, Updo, Hood, SouWester, Bonnet };
// Gown and Cassock reach almost to the floor and are closed underneath; CoatTails and Robe end
// 0.45 and 0.55 below the hips and are open, so the legs show. Limbs() colours the legs by the
// same distinction.
enum class Skirt { None, CoatTails, Gown, Cassock, Robe };
// What is worn at the neck, not to be confused with R::Neck, the bone. Being a scoped enum, its
// values are always written with the Neck:: prefix.
enum class Neck { None, Collar, Ruff, Beard };

// Each suspect's figure as its portrait shows them: the hat and its colour,
// the cut of the clothes, what lies at the neck and the skin.
struct Costume {
  // Both the key CostumeNamed() looks up and the name given to the built mesh.
  const char* name;
  // Goes into the template root's scale and not into the mesh, so code that measures the mesh
  // directly has to multiply by it, as FrontMask() does.
  float scale;            // the whole figure
  // Also thickens the arms and thighs, where Limbs() lets it fall no lower than 0.9.
  float girth;            // torso width
  // Added to the radius before girth multiplies it: Quell's widest waist is (0.135 + 0.07) * 1.3 =
  // 0.2665.
  float belly;            // extra at the waist
  // The value 0.2 is neutral. Limbs() moves the arms outward by the difference, so 0.17 brings
  // them in by 0.03 and 0.24 takes them out by 0.04.
  float shoulders;        // half width of the shoulder bar
  Hat hat;
  Skirt skirt;
  // Brings the row of front buttons along with the shoulder pieces.
  bool epaulettes;
  bool capelet;
  bool scarf;
  Neck neck = Neck::None;
  // Colours whatever is drawn in Slot::Hat, which is hair for Updo, Bun and None.
  const char* hatColour = "#2b2722";
  // Shared by all that is drawn in Slot::Light: the whites of the eyes as well as the collar,
  // ruff, beard, fur or feather.
  const char* lightColour = "#efe8d8";
  const char* skin = "#d9a988";
};

constexpr const char* kStraw = "#d9b45a";
const Costume kCostumes[] = {
    // Madame Vantreece: raven hair piled high, a red gown, a white ruff.
    {"Vantreece", 1.04f, 0.85f, 0.0f, 0.22f, Hat::Updo, Skirt::Gown, false, true, false, Neck::Ruff, "#1e1a1c",
     "#f4f1ea"},
    // Captain Quell: a white peaked cap, a stout ochre coat, a grey beard.
    {"Quell", 0.95f, 1.3f, 0.07f, 0.22f, Hat::PeakedCap, Skirt::None, true, false, false, Neck::Beard, "#f2efe6",
     "#b8b4ac"},
    // Miss Sallow: a wide straw hat, a green dress.
    {"Sallow", 1.0f, 0.82f, 0.0f, 0.17f, Hat::WideBrim, Skirt::Gown, false, false, false, Neck::Collar, kStraw,
     "#f4f1ea"},
    // Dr Fenwright: a tall black hat, a long indigo coat, a white collar.
    {"Fenwright", 1.06f, 1.05f, 0.0f, 0.23f, Hat::TopHat, Skirt::CoatTails, false, false, false, Neck::Collar,
     "#1e1a1c", "#f4f1ea", "#8d5a3b"},
    // Mrs Crane: grey hair in a bun, a long plain dress, a shawl.
    {"Crane", 1.1f, 0.85f, 0.0f, 0.18f, Hat::Bun, Skirt::Cassock, false, true, false, Neck::Collar, "#b9b6b0",
     "#e8e4dc"},
    // Mr Marchbank: a straw boater, a teal jacket, a cream collar.
    {"Marchbank", 0.97f, 0.95f, 0.02f, 0.2f, Hat::Boater, Skirt::None, false, false, true, Neck::Collar, kStraw,
     "#efe3c4"},
};
// At Saltmarsh, a year later and in the storm, each dresses as the second
// set of portraits shows them (the figure keeps its seat colour).
const Costume kStormCostumes[] = {
    // Madame Vantreece: a travelling cloak, its hood up, white fur round the face.
    {"Saltmarsh_Vantreece", 1.04f, 0.9f, 0.0f, 0.22f, Hat::Hood, Skirt::Gown, false, true, false, Neck::None,
     "#a83226", "#f6f3ee"},
    // Captain Quell: an oilskin and sou'wester, its long brim down the back, the grey beard.
    {"Saltmarsh_Quell", 0.95f, 1.35f, 0.07f, 0.23f, Hat::SouWester, Skirt::CoatTails, false, false, false,
     Neck::Beard, "#d4a017", "#b8b4ac"},
    // Miss Sallow: the wide straw hat tied down with a scarf, a shawl over her dress.
    {"Saltmarsh_Sallow", 1.0f, 0.86f, 0.0f, 0.18f, Hat::WideBrim, Skirt::Gown, false, true, true, Neck::None, kStraw,
     "#f4f1ea"},
    // Dr Fenwright: the silk hat, a greatcoat to the shins, a striped muffler.
    {"Saltmarsh_Fenwright", 1.06f, 1.12f, 0.0f, 0.24f, Hat::TopHat, Skirt::Robe, false, false, true, Neck::Collar,
     "#141a1a", "#f4f1ea", "#8d5a3b"},
    // Mrs Crane: a close ivory bonnet tied under the chin, a caped coat.
    {"Saltmarsh_Crane", 1.1f, 0.9f, 0.0f, 0.19f, Hat::Bonnet, Skirt::Cassock, false, true, false, Neck::None,
     "#efe8d8", "#e8e4dc"},
    // Mr Marchbank: a black bowler, a greatcoat, its collar up.
    {"Saltmarsh_Marchbank", 0.97f, 1.0f, 0.02f, 0.21f, Hat::Bowler, Skirt::CoatTails, false, false, false,
     Neck::Ruff, "#141a1a", "#f4f1ea"},
};
// The fallback for a name no costume has. CostumeOf() recognises a miss by this object's address,
// so the lookup must return this very object and not a copy.
const Costume kPlain = {"Plain", 1.0f, 1.0f, 0.0f, 0.2f, Hat::None, Skirt::None, false, false, false};
// The victim and the silhouette leave their colour fields at the defaults, because Add() passes
// their colours itself.
const Costume kVictim = {"Victim", 1.0f, 1.05f, 0.02f, 0.2f, Hat::Nightcap, Skirt::Robe, false, false, false};
const Costume kShade = {"Silhouette", 1.0f, 1.0f, 0.0f, 0.2f, Hat::None, Skirt::Cassock, false, true, false};

// Never fails: an unknown name gives kPlain. The comparison is of text, as the left side is a
// std::string, and the returned references point at constants that last for the whole run.
const Costume& CostumeNamed(const std::string& name) {
  for (const Costume& c : kCostumes)
    if (name == c.name) return c;
  for (const Costume& c : kStormCostumes)
    if (name == c.name) return c;
  if (name == kVictim.name) return kVictim;
  if (name == kShade.name) return kShade;
  return kPlain;
}

// A theme's own dress for the suspect ("<theme>_<name>"), else the first theme's.
const Costume& CostumeOf(const std::string& themeId, const std::string& name) {
  // "Saltmarsh" and "Quell" try "Saltmarsh_Quell" first. A theme without costumes of its own
  // misses there and falls back to plain "Quell"; if that misses as well, the result is kPlain.
  const Costume& own = CostumeNamed(themeId + "_" + name);
  return &own != &kPlain ? own : CostumeNamed(name);
}

// Gives a point in the model space of the rest pose. Offsets are along the model's axes (+Y up, +Z
// to the front), not along the bone. R::RestPosition is the joint's place in the whole model,
// whereas BoneOf().rest is its offset from the parent.
Vector3 At(int bone, float dx = 0.0f, float dy = 0.0f, float dz = 0.0f) {
  return R::RestPosition(bone) + Vector3(dx, dy, dz);
}

// Parts are lathes and sweeps that run into each other and are never welded. A lathe's profile
// pairs a radius with a height from 0 to 1 between its two end points; one that starts and ends at
// radius 0 is a closed solid, the others are open tubes. SetSlot() stays in force until the next
// call, so the order of these calls decides which colour a part gets.
void Head(FigureMeshBuilder& b, const Costume& c) {
  b.SetSlot(Slot::Skin);
  // The tube begins 0.04 below the neck joint and ends 0.02 above the head joint, so both of its
  // ends are buried in the chest and the skull and stay covered when the head tilts.
  b.Lathe({{0.0f, 0.0f}, {0.035f, 0.0f}, {0.035f, 1.0f}, {0.0f, 1.0f}}, At(R::Neck, 0, -0.04f), At(R::Head, 0, 0.02f),
          R::Neck, 10, R::Chest, 0.4f);
  b.Lathe({{0.0f, 0.0f}, {0.05f, 0.04f}, {0.085f, 0.22f}, {0.097f, 0.48f}, {0.09f, 0.72f}, {0.06f, 0.92f}, {0.0f, 1.0f}},
          At(R::Head, 0, 0.0f), At(R::Head, 0, 0.23f, 0.0f), R::Head, 18);
  // The nose, so the figure has a front.
  b.Lathe({{0.0f, 0.0f}, {0.018f, 0.1f}, {0.012f, 0.8f}, {0.0f, 1.0f}}, At(R::Head, 0, 0.1f, 0.08f),
          At(R::Head, 0, 0.09f, 0.125f), R::Head, 8);
  // The face: eyes under their brows, and the mouth.
  b.SetSlot(Slot::Light);
  for (float side : {-1.0f, 1.0f})
    b.Lathe({{0.0f, 0.0f}, {0.02f, 0.4f}, {0.018f, 0.8f}, {0.0f, 1.0f}}, At(R::Head, side * 0.037f, 0.128f, 0.072f),
            At(R::Head, side * 0.037f, 0.128f, 0.094f), R::Head, 10, -1, 0.0f, Vector2(1.2f, 0.8f));
  b.SetSlot(Slot::Dark);
  for (float side : {-1.0f, 1.0f}) {
    // The pupil begins at z 0.088, inside the white that ends at 0.094, and comes out to 0.1, so
    // 0.006 of it shows in front. Pushed further back it would vanish into the white.
    b.Lathe({{0.0f, 0.0f}, {0.011f, 0.4f}, {0.01f, 0.8f}, {0.0f, 1.0f}}, At(R::Head, side * 0.037f, 0.127f, 0.088f),
            At(R::Head, side * 0.037f, 0.127f, 0.1f), R::Head, 8);
    b.Lathe({{0.0f, 0.0f}, {0.008f, 0.1f}, {0.008f, 0.9f}, {0.0f, 1.0f}}, At(R::Head, side * 0.012f, 0.158f, 0.088f),
            At(R::Head, side * 0.062f, 0.152f, 0.078f), R::Head, 6);
  }
  b.Lathe({{0.0f, 0.0f}, {0.02f, 0.3f}, {0.02f, 0.7f}, {0.0f, 1.0f}}, At(R::Head, 0, 0.055f, 0.074f),
          At(R::Head, 0, 0.055f, 0.092f), R::Head, 10, -1, 0.0f, Vector2(1.8f, 0.45f));
  // The skull's lathe ends 0.23 above the head joint, so a hat starting here overlaps the crown by
  // 0.03 and no gap shows under it.
  const Vector3 top = At(R::Head, 0, 0.2f);
  // Each hat sets its slot before adding anything, because the mouth has left the builder on
  // Slot::Dark.
  switch (c.hat) {
    case Hat::TopHat:
      b.SetSlot(Slot::Hat);
      b.Lathe({{0.0f, 0.0f}, {0.17f, 0.0f}, {0.17f, 0.06f}, {0.1f, 0.08f}, {0.1f, 0.9f}, {0.105f, 1.0f}, {0.0f, 1.0f}},
              top, top + Vector3(0, 0.24f, 0), R::Head, 20);
      // The band's radius of 0.102 is just outside the crown's 0.1. At equal radii the two
      // surfaces would coincide and flicker; the straw hats' bands keep a gap of 0.003 for the
      // same reason.
      b.SetSlot(Slot::Trim);
      b.Lathe({{0.102f, 0.0f}, {0.102f, 1.0f}}, top + Vector3(0, 0.03f, 0), top + Vector3(0, 0.07f, 0), R::Head, 20);
      break;
    case Hat::Bowler:
      b.SetSlot(Slot::Dark);
      b.Lathe({{0.0f, 0.0f}, {0.15f, 0.0f}, {0.15f, 0.12f}, {0.11f, 0.18f}, {0.105f, 0.5f}, {0.08f, 0.9f}, {0.0f, 1.0f}},
              top - Vector3(0, 0.01f, 0), top + Vector3(0, 0.13f, 0), R::Head, 20);
      break;
    case Hat::Bun:
      b.SetSlot(Slot::Hat);
      b.Lathe({{0.0f, 0.0f}, {0.1f, 0.1f}, {0.1f, 0.5f}, {0.07f, 0.9f}, {0.0f, 1.0f}}, At(R::Head, 0, 0.1f, -0.02f),
              At(R::Head, 0, 0.25f, -0.03f), R::Head, 16);
      b.Lathe({{0.0f, 0.0f}, {0.055f, 0.3f}, {0.05f, 0.8f}, {0.0f, 1.0f}}, At(R::Head, 0, 0.2f, -0.07f),
              At(R::Head, 0, 0.27f, -0.13f), R::Head, 12);
      break;
    case Hat::PeakedCap:
      b.SetSlot(Slot::Hat);
      b.Lathe({{0.0f, 0.0f}, {0.1f, 0.0f}, {0.105f, 0.5f}, {0.13f, 0.9f}, {0.0f, 1.0f}}, top - Vector3(0, 0.02f, 0),
              top + Vector3(0, 0.09f, 0), R::Head, 20);
      b.SetSlot(Slot::Dark);
      b.Lathe({{0.0f, 0.0f}, {0.07f, 0.0f}, {0.07f, 1.0f}, {0.0f, 1.0f}}, At(R::Head, 0, 0.19f, 0.06f),
              At(R::Head, 0, 0.185f, 0.08f), R::Head, 12, -1, 0.0f, Vector2(1.4f, 0.8f));
      break;
    case Hat::WideBrim:
      b.SetSlot(Slot::Hat);
      b.Lathe({{0.0f, 0.0f}, {0.24f, 0.0f}, {0.24f, 0.08f}, {0.09f, 0.12f}, {0.09f, 0.8f}, {0.0f, 1.0f}},
              top - Vector3(0, 0.02f, 0), top + Vector3(0, 0.1f, 0), R::Head, 24);
      b.SetSlot(Slot::Trim);
      b.Lathe({{0.093f, 0.0f}, {0.093f, 1.0f}}, top + Vector3(0, 0.0f, 0), top + Vector3(0, 0.035f, 0), R::Head, 20);
      break;
    case Hat::Boater:
      // A flat straw crown on a flat brim, a dark band round it.
      b.SetSlot(Slot::Hat);
      b.Lathe({{0.0f, 0.0f}, {0.185f, 0.0f}, {0.185f, 0.1f}, {0.11f, 0.12f}, {0.11f, 0.92f}, {0.105f, 1.0f},
               {0.0f, 1.0f}},
              top - Vector3(0, 0.02f, 0), top + Vector3(0, 0.09f, 0), R::Head, 22);
      b.SetSlot(Slot::Trim);
      b.Lathe({{0.113f, 0.0f}, {0.113f, 1.0f}}, top + Vector3(0, 0.01f, 0), top + Vector3(0, 0.045f, 0), R::Head, 22);
      break;
    case Hat::Updo:
      // Hair piled high and a feather standing out of it.
      b.SetSlot(Slot::Hat);
      b.Lathe({{0.0f, 0.0f}, {0.1f, 0.08f}, {0.105f, 0.4f}, {0.085f, 0.75f}, {0.05f, 0.95f}, {0.0f, 1.0f}},
              At(R::Head, 0, 0.08f, -0.02f), At(R::Head, 0, 0.36f, -0.03f), R::Head, 16);
      b.SetSlot(Slot::Light);
      // A sweep takes one radius and one bone for each point of its path, so the three lists must
      // have the same length.
      b.Sweep({At(R::Head, 0.04f, 0.3f, -0.02f), At(R::Head, 0.08f, 0.4f, -0.04f), At(R::Head, 0.14f, 0.46f, -0.06f)},
              {0.018f, 0.014f, 0.004f}, {R::Head, R::Head, R::Head}, 6);
      break;
    case Hat::Deerstalker:
      b.SetSlot(Slot::Trim);
      b.Lathe({{0.0f, 0.0f}, {0.105f, 0.0f}, {0.11f, 0.4f}, {0.08f, 0.85f}, {0.0f, 1.0f}}, top - Vector3(0, 0.04f, 0),
              top + Vector3(0, 0.1f, 0), R::Head, 18);
      b.Lathe({{0.0f, 0.0f}, {0.05f, 0.0f}, {0.05f, 1.0f}, {0.0f, 1.0f}}, top + Vector3(0, -0.02f, 0.05f),
              top + Vector3(0, -0.03f, 0.14f), R::Head, 10, -1, 0.0f, Vector2(1.6f, 0.4f));
      b.Lathe({{0.0f, 0.0f}, {0.05f, 0.0f}, {0.05f, 1.0f}, {0.0f, 1.0f}}, top + Vector3(0, -0.02f, -0.05f),
              top + Vector3(0, -0.03f, -0.14f), R::Head, 10, -1, 0.0f, Vector2(1.6f, 0.4f));
      break;
    case Hat::Nightcap:
      b.SetSlot(Slot::Hat);
      b.Sweep({top + Vector3(0, -0.03f, 0), top + Vector3(0, 0.08f, -0.02f), top + Vector3(0.04f, 0.14f, -0.08f),
               top + Vector3(0.08f, 0.1f, -0.15f)},
              {0.1f, 0.07f, 0.04f, 0.02f}, {R::Head, R::Head, R::Head, R::Head}, 14);
      break;
    case Hat::Hood: {
      // A hood drawn up from the shoulders over the crown, set back so the
      // face shows, with a roll of fur round its opening.
      b.SetSlot(Slot::Hat);
      b.Lathe({{0.0f, 0.0f}, {0.1f, 0.05f}, {0.128f, 0.35f}, {0.13f, 0.62f}, {0.095f, 0.88f}, {0.0f, 1.0f}},
              At(R::Neck, 0, -0.02f, -0.05f), At(R::Head, 0, 0.29f, -0.06f), R::Head, 18, R::Neck, 0.3f);
      b.SetSlot(Slot::Light);
      std::vector<Vector3> ring;
      // Thirteen points, the last on top of the first, so the roll closes into a ring. It starts
      // at the top, 0.24 above the head joint, passes x = 0.105 at i = 3 and reaches the chin at
      // -0.02 at i = 6. Stopping at i < 12 would leave a gap.
      for (int i = 0; i <= 12; ++i) {
        const float a = glm::two_pi<float>() * i / 12.0f;
        ring.push_back(At(R::Head, 0.105f * std::sin(a), 0.11f + 0.13f * std::cos(a), 0.045f));
      }
      b.Sweep(ring, std::vector<float>(ring.size(), 0.028f), std::vector<int>(ring.size(), R::Head), 8);
      break;
    }
    case Hat::SouWester:
      // A round oilskin crown, a brim all round that runs long down the back.
      b.SetSlot(Slot::Hat);
      b.Lathe({{0.0f, 0.0f}, {0.16f, 0.0f}, {0.16f, 0.08f}, {0.105f, 0.16f}, {0.1f, 0.6f}, {0.06f, 0.92f},
               {0.0f, 1.0f}},
              top - Vector3(0, 0.04f, 0), top + Vector3(0, 0.12f, 0), R::Head, 20);
      b.Sweep({top + Vector3(0, -0.02f, -0.1f), top + Vector3(0, -0.1f, -0.16f), top + Vector3(0, -0.19f, -0.18f)},
              {0.1f, 0.095f, 0.07f}, {R::Head, R::Head, R::Head}, 12);
      break;
    case Hat::Bonnet: {
      // A close bonnet over the bun, its brim framing the face, tied under the chin.
      b.SetSlot(Slot::Hat);
      b.Lathe({{0.0f, 0.0f}, {0.075f, 0.05f}, {0.118f, 0.3f}, {0.12f, 0.62f}, {0.085f, 0.9f}, {0.0f, 1.0f}},
              At(R::Head, 0, 0.0f, -0.05f), At(R::Head, 0, 0.28f, -0.07f), R::Head, 18);
      std::vector<Vector3> brim;
      // The angle runs from -90 to +90 degrees, so the brim is an arch open at the bottom: from x
      // = -0.105 at height 0.1, over 0.24 at i = 4, down to x = 0.105. The two ribbons below carry
      // on from near its ends and meet under the chin.
      for (int i = 0; i <= 8; ++i) {
        const float a = glm::pi<float>() * (i / 8.0f - 0.5f);
        brim.push_back(At(R::Head, 0.105f * std::sin(a), 0.1f + 0.14f * std::cos(a), 0.05f));
      }
      b.Sweep(brim, std::vector<float>(brim.size(), 0.02f), std::vector<int>(brim.size(), R::Head), 8);
      b.SetSlot(Slot::Trim);
      for (float side : {-1.0f, 1.0f})
        b.Sweep({At(R::Head, side * 0.095f, 0.04f, 0.03f), At(R::Head, side * 0.06f, -0.03f, 0.06f),
                 At(R::Head, 0.0f, -0.05f, 0.07f)},
                {0.012f, 0.012f, 0.014f}, {R::Head, R::Head, R::Head}, 6);
      break;
    }
    case Hat::None:
      // Hair close over the crown (every figure fills each of its slots).
      b.SetSlot(Slot::Hat);
      b.Lathe({{0.0f, 0.0f}, {0.09f, 0.15f}, {0.1f, 0.5f}, {0.07f, 0.85f}, {0.0f, 1.0f}}, At(R::Head, 0, 0.1f, -0.015f),
              At(R::Head, 0, 0.245f, -0.01f), R::Head, 16);
      break;
  }
}

// Collar and ruff belong to the neck bone with a share of the chest, so they give when the head
// moves. With Neck::None no geometry is added; the slot set here is then replaced by Torso().
void NeckPiece(FigureMeshBuilder& b, const Costume& c) {
  b.SetSlot(Slot::Light);
  switch (c.neck) {
    case Neck::Collar:
      b.Lathe({{0.05f, 0.0f}, {0.075f, 0.4f}, {0.06f, 1.0f}}, At(R::Neck, 0, -0.03f, 0.005f),
              At(R::Neck, 0, 0.02f, 0.01f), R::Neck, 14, R::Chest, 0.5f);
      break;
    case Neck::Ruff:
      b.Lathe({{0.045f, 0.0f}, {0.1f, 0.35f}, {0.105f, 0.6f}, {0.05f, 1.0f}}, At(R::Neck, 0, -0.03f),
              At(R::Neck, 0, 0.035f), R::Neck, 20, R::Chest, 0.5f);
      break;
    case Neck::Beard:
      // Runs downward, from 0.07 above the head joint to 0.06 below it, and is bound to the head
      // alone so that it moves with the chin.
      b.Lathe({{0.0f, 0.0f}, {0.08f, 0.25f}, {0.085f, 0.55f}, {0.05f, 0.85f}, {0.0f, 1.0f}},
              At(R::Head, 0, 0.07f, 0.045f), At(R::Head, 0, -0.06f, 0.07f), R::Head, 14, -1, 0.0f,
              Vector2(1.0f, 0.7f));
      break;
    case Neck::None: break;
  }
}

// Builds the clothes from the inside out: the body, the belt, then the cape, scarf and skirt lying
// over it. Most widths scale with girth, but neck opening, capelet and skirt hems are fixed, so a
// stout figure differs chiefly round the trunk.
void Torso(FigureMeshBuilder& b, const Costume& c) {
  NeckPiece(b, c);
  const float g = c.girth;
  b.SetSlot(Slot::Costume);
  // Waist to the ribs, then the chest up to the shoulders.
  b.Lathe({{0.0f, 0.0f}, {0.13f * g, 0.0f}, {(0.135f + c.belly) * g, 0.5f}, {(0.13f + c.belly * 0.6f) * g, 1.0f}},
          At(R::Hips, 0, -0.08f), At(R::Spine, 0, 0.04f), R::Spine, 16, R::Hips, 0.5f, Vector2(1.0f, 0.72f));
  // Begins with the radius the waist piece ended on and 0.02 below its end, so the two run into
  // each other without a step. For Quell both are (0.13 + 0.042) * 1.3 = 0.2236; a change to one
  // must be made to the other.
  b.Lathe({{(0.13f + c.belly * 0.6f) * g, 0.0f}, {0.15f * g, 0.4f}, {0.14f * g, 0.8f}, {0.07f, 1.0f}, {0.0f, 1.0f}},
          At(R::Spine, 0, 0.02f), At(R::Neck, 0, 0.0f), R::Chest, 16, R::Spine, 0.3f, Vector2(1.0f, 0.7f));
  // The shoulders, across.
  b.Lathe({{0.0f, 0.0f}, {0.055f, 0.05f}, {0.06f, 0.5f}, {0.055f, 0.95f}, {0.0f, 1.0f}},
          At(R::Chest, -c.shoulders - 0.01f, 0.13f), At(R::Chest, c.shoulders + 0.01f, 0.13f), R::Chest, 12);
  // Trousers and belt.
  b.SetSlot(Slot::Trim);
  // Slightly wider than the coat at the same height, so it shows as a band: at girth 1 and no
  // belly it is 0.14 * 1.03 = 0.144 to the side against the coat's 0.135 at most.
  b.Lathe({{0.0f, 0.0f}, {0.135f * g, 0.0f}, {(0.14f + c.belly) * g, 0.6f}, {(0.136f + c.belly) * g, 1.0f},
           {0.0f, 1.0f}},
          At(R::Hips, 0, -0.05f), At(R::Hips, 0, 0.0f), R::Hips, 16, -1, 0.0f, Vector2(1.03f, 0.75f));
  // No slot is set here: epaulettes and buttons take Slot::Trim from the belt above, and would
  // change colour if that part moved.
  if (c.epaulettes) {
    for (float side : {-1.0f, 1.0f})
      b.Lathe({{0.0f, 0.0f}, {0.075f, 0.1f}, {0.07f, 0.8f}, {0.0f, 1.0f}},
              At(R::Chest, side * (c.shoulders - 0.03f), 0.17f), At(R::Chest, side * (c.shoulders - 0.03f), 0.205f),
              R::Chest, 12);
    // Buttons down the front.
    for (int i = 0; i < 4; ++i)
      b.Lathe({{0.0f, 0.0f}, {0.014f, 0.2f}, {0.012f, 0.8f}, {0.0f, 1.0f}},
              At(R::Spine, 0, 0.02f + 0.08f * i, 0.1f * g), At(R::Spine, 0, 0.02f + 0.08f * i, 0.125f * g), R::Chest, 8);
  }
  if (c.capelet) {
    b.SetSlot(Slot::Trim);
    // The hem is 0.07 wider than the shoulder measure while the shoulder bar ends at 0.01, so the
    // cape hangs clear of it. The profile stops at its widest point, which leaves the cape open
    // below.
    b.Lathe({{0.0f, 0.0f}, {0.07f, 0.0f}, {0.19f, 0.3f}, {c.shoulders + 0.06f, 0.75f}, {c.shoulders + 0.07f, 1.0f}},
            At(R::Neck, 0, 0.04f), At(R::Chest, 0, -0.12f), R::Chest, 22, -1, 0.0f, Vector2(1.0f, 0.8f));
  }
  if (c.scarf) {
    b.SetSlot(Slot::Trim);
    // The fifth point repeats the first, which closes the wrap round the neck.
    b.Sweep({At(R::Neck, -0.06f, 0.0f, -0.02f), At(R::Neck, 0.0f, 0.01f, 0.07f), At(R::Neck, 0.06f, 0.0f, -0.02f),
             At(R::Neck, 0.0f, -0.01f, -0.08f), At(R::Neck, -0.06f, 0.0f, -0.02f)},
            {0.035f, 0.035f, 0.035f, 0.035f, 0.035f}, {R::Neck, R::Neck, R::Neck, R::Neck, R::Neck}, 10);
    // The loose end is pushed forward with girth and belly so that it lies on the front and not
    // inside it: for Marchbank's (0.16 + 0.02) * 0.95 = 0.171.
    b.Sweep({At(R::Neck, 0.02f, -0.02f, 0.07f), At(R::Chest, 0.05f, 0.05f, 0.13f * g), At(R::Spine, 0.06f, 0.08f, (0.16f + c.belly) * g)},
            {0.03f, 0.03f, 0.025f}, {R::Chest, R::Chest, R::Chest}, 8);
  }
  // Skirts are bound to the hips alone, so they keep their shape while the legs move beneath them.
  // Gown and Cassock end at a fixed height above the floor and not at an offset from a bone, which
  // keeps the hem near the ground.
  switch (c.skirt) {
    case Skirt::CoatTails:
      b.SetSlot(Slot::Costume);
      b.Lathe({{0.14f * g, 0.0f}, {0.17f, 0.5f}, {0.21f, 1.0f}}, At(R::Hips, 0, 0.05f), At(R::Hips, 0, -0.45f, -0.01f),
              R::Hips, 18, -1, 0.0f, Vector2(1.0f, 0.85f));
      break;
    case Skirt::Gown:
      b.SetSlot(Slot::Costume);
      b.Lathe({{0.12f * g, 0.0f}, {0.17f, 0.25f}, {0.25f, 0.7f}, {0.31f, 1.0f}, {0.0f, 1.0f}}, At(R::Hips, 0, 0.08f),
              Vector3(0.0f, 0.01f, 0.0f), R::Hips, 24);
      b.SetSlot(Slot::Trim);
      // Lies 0.005 to 0.01 outside the gown's widest radius of 0.31, so the border is not hidden
      // in the cloth.
      b.Lathe({{0.315f, 0.0f}, {0.32f, 0.5f}, {0.315f, 1.0f}}, Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.05f, 0.0f),
              R::Hips, 24);
      break;
    case Skirt::Cassock:
      b.SetSlot(Slot::Costume);
      b.Lathe({{0.13f * g, 0.0f}, {0.16f, 0.3f}, {0.2f, 0.8f}, {0.22f, 1.0f}, {0.0f, 1.0f}}, At(R::Hips, 0, 0.06f),
              Vector3(0.0f, 0.03f, 0.0f), R::Hips, 20, -1, 0.0f, Vector2(1.0f, 0.85f));
      break;
    case Skirt::Robe:
      b.SetSlot(Slot::Costume);
      b.Lathe({{0.14f * g, 0.0f}, {0.17f, 0.5f}, {0.19f, 1.0f}}, At(R::Hips, 0, 0.06f), At(R::Hips, 0, -0.55f),
              R::Hips, 18, -1, 0.0f, Vector2(1.0f, 0.85f));
      break;
    case Skirt::None: break;
  }
}

// Builds both sides with the same steps, picking the L or R bones and mirroring the sideways
// shift. Sleeves, hands, legs and shoes are separate parts, and legs are built even under a long
// skirt.
void Limbs(FigureMeshBuilder& b, const Costume& c) {
  // The floor keeps slim figures from getting stick-thin limbs: a girth of 0.82 counts as 0.9
  // here.
  const float g = std::max(c.girth, 0.9f);
  for (int side = 0; side < 2; ++side) {
    const int shoulder = side == 0 ? R::UpperArmL : R::UpperArmR;
    const int forearm = side == 0 ? R::ForearmL : R::ForearmR;
    const int hand = side == 0 ? R::HandL : R::HandR;
    const float s = side == 0 ? -1.0f : 1.0f;
    // Moves the arm's geometry to meet the end of the shoulder bar; the bones stay where the rig
    // has them, since all figures share one skeleton.
    const float out = c.shoulders - 0.2f;
    const Vector3 top = At(shoulder, s * out, 0.0f), elbow = At(forearm, s * out), wrist = At(hand, s * out);
    b.SetSlot(Slot::Costume);
    // The ring at the elbow still follows the upper arm and the next one follows the forearm, so
    // the bend is spread over the stretch between them. The leg below is divided at the knee in
    // the same way.
    b.Sweep({top + Vector3(0, 0.02f, 0), (top + elbow) * 0.5f, elbow, (elbow + wrist) * 0.5f, wrist + Vector3(0, 0.02f, 0)},
            {0.048f * g, 0.045f * g, 0.04f * g, 0.037f * g, 0.04f * g}, {shoulder, shoulder, shoulder, forearm, forearm}, 10);
    b.SetSlot(Slot::Skin);
    b.Lathe({{0.0f, 0.0f}, {0.032f, 0.15f}, {0.036f, 0.55f}, {0.02f, 0.95f}, {0.0f, 1.0f}}, wrist,
            wrist - Vector3(0, 0.1f, 0), hand, 10, -1, 0.0f, Vector2(1.0f, 0.65f));
    const int thigh = side == 0 ? R::ThighL : R::ThighR;
    const int shin = side == 0 ? R::ShinL : R::ShinR;
    const int foot = side == 0 ? R::FootL : R::FootR;
    const Vector3 hip = At(thigh), knee = At(shin), ankle = At(foot);
    // Under a closed skirt the legs are dark; otherwise they are trousers, in the same slot as the
    // belt.
    b.SetSlot(c.skirt == Skirt::Gown || c.skirt == Skirt::Cassock ? Slot::Dark : Slot::Trim);
    b.Sweep({hip + Vector3(0, 0.04f, 0), (hip + knee) * 0.5f, knee, (knee + ankle) * 0.5f, ankle},
            {0.068f * g, 0.06f * g, 0.05f, 0.045f, 0.04f}, {thigh, thigh, thigh, shin, shin}, 10);
    b.SetSlot(Slot::Dark);
    // Lies along +Z, from 0.04 behind the ankle to the toe 0.15 in front of it.
    b.Lathe({{0.0f, 0.0f}, {0.045f, 0.1f}, {0.05f, 0.6f}, {0.04f, 0.95f}, {0.0f, 1.0f}}, ankle + Vector3(0, -0.04f, -0.04f),
            ankle + Vector3(0, -0.05f, 0.15f), foot, 12, -1, 0.0f, Vector2(1.0f, 0.7f));
  }
}

// The result is in the rest pose and at scale 1. The parts may be added in any order, because each
// function sets its own slots before it adds geometry.
std::shared_ptr<Engine::Mesh> FigureMesh(const Costume& c) {
  FigureMeshBuilder b;
  Head(b, c);
  Torso(b, c);
  Limbs(b, c);
  return b.Build(c.name);
}

// [SECTION] Weapons: held at the origin, pointing along +Z.

// Accent: brass fittings, sand, a flame's colour.
enum WeaponSlot { Metal, Wood, Glass, Accent, kWeaponSlots };

// Collects all parts of one weapon in a single builder, with one submesh per WeaponSlot. Each
// helper makes its part at the origin and then moves just that part into place.
struct WeaponMaker {
  Engine::MeshBuilder b;
  // A lathe along +Z from z0 to z1 (profile heights 0..1 over that span).
  void Along(WeaponSlot slot, const std::vector<Vector2>& profile, float z0, float z1, Vector2 offset = Vector2(0.0f),
             int segments = 16, Vector2 squash = Vector2(1.0f)) {
    // Heights are stretched to the real length before the profile is turned, and not by the matrix
    // afterwards, so that the crease angle is judged on the true slopes.
    std::vector<Vector2> scaled;
    for (const Vector2& p : profile) scaled.emplace_back(p.x, p.y * (z1 - z0));
    b.SetSubmesh(slot);
    // Must be read before the part is added: the transform starts at this vertex, and with a
    // smaller number it would move earlier parts a second time.
    const std::uint32_t first = static_cast<std::uint32_t>(b.vertexCount());
    Engine::LatheOptions options;
    options.segments = segments;
    options.creaseAngleDegrees = 45.0f;
    Engine::Lathe::Revolve(b, scaled, options);
    // Read from right to left: squash the cross-section, turn the lathe's +Y axis onto +Z, then
    // shift it. After the turn the lathe's z lies along the vertical, so squash.y flattens top to
    // bottom: the oar's blade, radius 0.075 with squash (1, 0.25), is 0.15 wide and 0.0375 thick.
    Engine::Matrix4x4 m = glm::translate(Engine::Matrix4x4(1.0f), Vector3(offset.x, offset.y, z0));
    m = m * glm::mat4_cast(glm::angleAxis(glm::half_pi<float>(), Vector3(1, 0, 0)));
    m = glm::scale(m, Vector3(squash.x, 1.0f, squash.y));
    b.Transform(m, first);
  }
  // A lathe standing up (+Y) at a point.
  void Upright(WeaponSlot slot, const std::vector<Vector2>& profile, const Vector3& base, float height, int segments = 20) {
    std::vector<Vector2> scaled;
    for (const Vector2& p : profile) scaled.emplace_back(p.x, p.y * height);
    b.SetSubmesh(slot);
    const std::uint32_t first = static_cast<std::uint32_t>(b.vertexCount());
    Engine::LatheOptions options;
    options.segments = segments;
    Engine::Lathe::Revolve(b, scaled, options);
    b.Transform(glm::translate(Engine::Matrix4x4(1.0f), base), first);
  }
  void Box(WeaponSlot slot, const Vector3& centre, const Vector3& size, float radius = 0.0f) {
    b.SetSubmesh(slot);
    Engine::Primitives::AppendBox(b, centre, size, radius);
  }
  // A square bar from one point to another.
  void Bar(WeaponSlot slot, const Vector3& from, const Vector3& to, float thickness) {
    b.SetSubmesh(slot);
    const std::uint32_t first = static_cast<std::uint32_t>(b.vertexCount());
    // The ends must be different points, because the direction is divided by this length.
    const float length = glm::length(to - from);
    Engine::Primitives::AppendBox(b, Vector3(0.0f), Vector3(thickness, thickness, length), 0.0f);
    // The shortest turn from +Z to the bar's direction. The box is centred on the origin, which is
    // why it is then moved to the midpoint of the two ends.
    const glm::quat turn(Vector3(0, 0, 1), (to - from) / length);
    b.Transform(glm::translate(Engine::Matrix4x4(1.0f), (from + to) * 0.5f) * glm::mat4_cast(turn), first);
  }
};

const std::vector<Vector2> kRod = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
// Scales the unit rod's radius and leaves its heights at 0 to 1, for Along() to stretch over the
// wanted span.
std::vector<Vector2> Rod(float r) {
  std::vector<Vector2> p;
  for (const Vector2& v : kRod) p.emplace_back(v.x * r, v.y);
  return p;
}

// The length of the weapon along +Z (its look-at target sits halfway).
float MakeWeapon(const std::string& name, const std::string& motion, WeaponMaker& w) {
  // The name decides first. A record with no name gets a shape by its motion: an oar for BigStick,
  // a harpoon for Stab, a pistol for Gun, a crock for Misc. Everything else, including a name not
  // listed here whatever its motion, reaches the drawn tubes at the end.
  if (name == "Sextant") {
    // The brass sector standing on its arc: two arms from the apex, the
    // graduated arc, the swinging index arm with its mirror, the sighting
    // telescope across the frame, and the wooden grip behind.
    const Vector3 apex(0.0f, 0.0f, 0.32f);
    constexpr float kReach = 0.25f, kHalfAngle = 0.55f;
    // Angle 0 points from the apex straight back along -Z, to z = 0.32 - 0.25 = 0.07. The ends at
    // 0.55 either way lie about 0.13 above and below the axis at z 0.107.
    auto onArc = [&](float a) { return apex + kReach * Vector3(0.0f, std::sin(a), -std::cos(a)); };
    // Six straight bars stand in for the curve. Each starts where the one before it ended, so
    // there are no gaps.
    for (int i = 0; i < 6; ++i)
      w.Bar(Accent, onArc(-kHalfAngle + 2 * kHalfAngle * i / 6.0f), onArc(-kHalfAngle + 2 * kHalfAngle * (i + 1) / 6.0f),
            0.018f);
    w.Bar(Accent, apex, onArc(-kHalfAngle), 0.014f);
    w.Bar(Accent, apex, onArc(kHalfAngle), 0.014f);
    w.Bar(Accent, onArc(-kHalfAngle * 0.5f), onArc(kHalfAngle * 0.5f) + Vector3(0, 0, 0.12f), 0.01f);  // a brace
    w.Bar(Metal, apex + Vector3(0.012f, 0, 0), onArc(0.18f) + Vector3(0.012f, 0, -0.02f), 0.012f);     // the index arm
    w.Box(Glass, apex + Vector3(0.012f, 0.0f, -0.01f), Vector3(0.008f, 0.05f, 0.035f));                // its mirror
    w.Along(Metal, {{0.0f, 0.0f}, {0.016f, 0.0f}, {0.016f, 0.7f}, {0.021f, 0.72f}, {0.021f, 1.0f}, {0.0f, 1.0f}},
            0.1f, 0.26f, Vector2(-0.022f, 0.05f), 12);
    w.Along(Wood, {{0.0f, 0.0f}, {0.02f, 0.05f}, {0.024f, 0.5f}, {0.02f, 0.95f}, {0.0f, 1.0f}}, -0.06f, 0.08f,
            Vector2(-0.02f, 0.0f), 10);
    return 0.34f;
  }
  if (name == "Hatpin") {
    w.Along(Glass, {{0.0f, 0.0f}, {0.025f, 0.2f}, {0.03f, 0.5f}, {0.02f, 0.85f}, {0.0f, 1.0f}}, -0.06f, 0.0f);
    w.Along(Metal, {{0.006f, 0.0f}, {0.004f, 0.9f}, {0.0f, 1.0f}}, 0.0f, 0.34f, Vector2(0.0f), 8);
    return 0.34f;
  }
  if (name == "Inkwell") {
    w.Upright(Glass, {{0.0f, 0.0f}, {0.07f, 0.0f}, {0.08f, 0.15f}, {0.075f, 0.6f}, {0.03f, 0.78f}, {0.028f, 0.95f},
                      {0.035f, 1.0f}, {0.0f, 1.0f}},
              Vector3(0.0f, -0.06f, 0.05f), 0.14f);
    w.b.SetSubmesh(Wood);
    w.Along(Wood, {{0.0f, 0.0f}, {0.006f, 0.1f}, {0.02f, 0.6f}, {0.0f, 1.0f}}, 0.05f, 0.3f, Vector2(0.0f, 0.12f), 8,
            Vector2(1.0f, 0.3f));
    return 0.2f;
  }
  if (name == "Oar" || (name.empty() && motion == "BigStick")) {
    // The shaft starts 0.3 behind the origin, so the fist closes round it and not on its very end.
    // The returned length counts from the origin forward, which puts the look-at target at z 0.5.
    w.Along(Wood, {{0.0f, 0.0f}, {0.025f, 0.0f}, {0.022f, 0.7f}, {0.03f, 0.76f}, {0.07f, 0.86f}, {0.075f, 0.98f},
                   {0.0f, 1.0f}},
            -0.3f, 1.0f, Vector2(0.0f), 16, Vector2(1.0f, 0.25f));
    w.Along(Metal, Rod(0.028f), 0.0f, 0.04f);
    return 1.0f;
  }
  if (name == "Bellows") {
    w.Along(Wood, {{0.0f, 0.0f}, {0.08f, 0.1f}, {0.11f, 0.45f}, {0.06f, 0.9f}, {0.0f, 1.0f}}, -0.04f, 0.26f, Vector2(0.0f),
            20, Vector2(1.0f, 0.32f));
    w.Along(Metal, {{0.02f, 0.0f}, {0.012f, 0.9f}, {0.0f, 1.0f}}, 0.25f, 0.38f, Vector2(0.0f), 10);
    w.Box(Wood, Vector3(0.0f, 0.0f, -0.08f), Vector3(0.03f, 0.02f, 0.1f), 0.008f);
    return 0.38f;
  }
  if (name == "Hourglass") {
    // Two turned end boards on four spindles round the pinched glass; the
    // glass is drawn with its sand (most of it run through to the bottom).
    const Vector3 c(0.0f, 0.0f, 0.08f);
    const std::vector<Vector2> board = {{0.0f, 0.0f}, {0.068f, 0.0f}, {0.08f, 0.25f}, {0.08f, 0.6f},
                                        {0.07f, 0.8f}, {0.066f, 1.0f}, {0.0f, 1.0f}};
    w.Upright(Wood, board, c + Vector3(0.0f, -0.135f, 0.0f), 0.03f, 24);
    // The upper board is the lower one mirrored. Flipping the heights alone would leave the
    // profile running from top to bottom, so the list is reversed to run upward like the others:
    // (0.068, 0), (0.08, 0.25) ends up as (0.08, 0.75), (0.068, 1).
    std::vector<Vector2> top = board;
    for (Vector2& p : top) p.y = 1.0f - p.y;
    std::reverse(top.begin(), top.end());
    w.Upright(Wood, top, c + Vector3(0.0f, 0.105f, 0.0f), 0.03f, 24);
    // Glass and sand, bottom to top: the sand heaped in the lower bulb, the
    // glass over it, the neck, the last of the sand in the upper bulb.
    w.Upright(Accent, {{0.0f, 0.0f}, {0.03f, 0.0f}, {0.05f, 0.25f}, {0.056f, 0.6f}, {0.05f, 0.85f}, {0.0f, 1.0f}},
              c + Vector3(0.0f, -0.105f, 0.0f), 0.065f, 18);
    // Starts 0.005 below the top of the sand heap, with radius 0.051 against the heap's 0.05, so
    // glass and sand overlap and leave no slit.
    w.Upright(Glass, {{0.051f, 0.0f}, {0.04f, 0.3f}, {0.02f, 0.6f}, {0.01f, 0.85f}, {0.008f, 1.0f}},
              c + Vector3(0.0f, -0.045f, 0.0f), 0.045f, 18);
    w.Upright(Accent, {{0.008f, 0.0f}, {0.012f, 0.25f}, {0.024f, 0.55f}, {0.032f, 0.8f}, {0.0f, 0.9f}},
              c + Vector3(0.0f, 0.0f, 0.0f), 0.04f, 18);
    w.Upright(Glass, {{0.0f, 0.0f}, {0.032f, 0.0f}, {0.048f, 0.25f}, {0.056f, 0.55f}, {0.05f, 0.85f}, {0.03f, 1.0f},
                      {0.0f, 1.0f}},
              c + Vector3(0.0f, 0.034f, 0.0f), 0.071f, 18);
    for (int post = 0; post < 4; ++post) {
      // The quarter-pi offset sets the posts at 45, 135, 225 and 315 degrees. They run from -0.105
      // to 0.105, exactly between the inner faces of the boards, and at 0.064 from the axis stay
      // within the boards' 0.08.
      const float a = glm::half_pi<float>() * post + glm::quarter_pi<float>();
      w.Upright(Wood, {{0.0f, 0.0f}, {0.01f, 0.0f}, {0.012f, 0.1f}, {0.007f, 0.25f}, {0.011f, 0.5f}, {0.007f, 0.75f},
                       {0.012f, 0.9f}, {0.01f, 1.0f}, {0.0f, 1.0f}},
                c + Vector3(0.064f * std::cos(a), -0.105f, 0.064f * std::sin(a)), 0.21f, 8);
    }
    return 0.16f;
  }
  if (name == "Harpoon" || (name.empty() && motion == "Stab")) {
    w.Along(Wood, Rod(0.02f), -0.2f, 0.7f);
    w.Along(Metal, {{0.0f, 0.0f}, {0.045f, 0.05f}, {0.012f, 0.2f}, {0.03f, 0.3f}, {0.0f, 1.0f}}, 0.7f, 0.9f);
    for (float side : {-1.0f, 1.0f})  // the barbs, swept back from the head
      w.Bar(Metal, Vector3(0.0f, 0.0f, 0.8f), Vector3(side * 0.05f, 0.0f, 0.74f), 0.012f);
    w.Box(Accent, Vector3(0.0f, 0.0f, 0.69f), Vector3(0.05f, 0.05f, 0.03f), 0.008f);  // the ferrule
    return 0.9f;
  }
  if (name == "Boathook") {
    w.Along(Wood, Rod(0.022f), -0.3f, 0.95f);
    w.Along(Metal, {{0.025f, 0.0f}, {0.025f, 0.6f}, {0.012f, 1.0f}, {0.0f, 1.0f}}, 0.95f, 1.1f);
    w.Along(Metal, {{0.012f, 0.0f}, {0.01f, 0.9f}, {0.0f, 1.0f}}, 0.0f, 0.12f, Vector2(0.0f, 0.0f));
    w.Box(Metal, Vector3(0.0f, 0.06f, 1.02f), Vector3(0.02f, 0.12f, 0.025f), 0.008f);
    w.Box(Metal, Vector3(0.0f, 0.11f, 0.97f), Vector3(0.02f, 0.025f, 0.1f), 0.008f);
    return 1.1f;
  }
  if (name == "FlarePistol" || (name.empty() && motion == "Gun")) {
    // The last points turn inward and step back to 0.99 of the length, which sinks a shallow
    // muzzle into the front: 0.01 * 0.26 = 0.0026 deep.
    w.Along(Accent, {{0.0f, 0.0f}, {0.04f, 0.0f}, {0.04f, 0.08f}, {0.034f, 0.1f}, {0.034f, 0.92f}, {0.042f, 0.95f},
                    {0.042f, 1.0f}, {0.022f, 1.0f}, {0.022f, 0.99f}, {0.0f, 0.99f}},
            -0.02f, 0.24f, Vector2(0.0f, 0.05f));
    w.Box(Wood, Vector3(0.0f, -0.03f, -0.02f), Vector3(0.045f, 0.13f, 0.06f), 0.015f);
    w.Box(Metal, Vector3(0.0f, -0.005f, 0.045f), Vector3(0.01f, 0.05f, 0.045f), 0.004f);
    return 0.24f;
  }
  if (name == "GlassFloat") {
    w.Upright(Glass, {{0.0f, 0.0f}, {0.06f, 0.07f}, {0.1f, 0.3f}, {0.105f, 0.5f}, {0.1f, 0.7f}, {0.06f, 0.93f},
                      {0.0f, 1.0f}},
              Vector3(0.0f, -0.03f, 0.08f), 0.21f, 24);
    for (float y : {0.035f, 0.075f, 0.115f})
      w.Upright(Wood, {{0.104f, 0.0f}, {0.108f, 0.5f}, {0.104f, 1.0f}}, Vector3(0.0f, -0.03f + y, 0.08f), 0.012f, 24);
    return 0.16f;
  }
  if (name == "SaltCrock" || (name.empty() && motion == "Misc")) {
    w.Upright(Glass, {{0.0f, 0.0f}, {0.07f, 0.0f}, {0.09f, 0.3f}, {0.085f, 0.75f}, {0.065f, 0.85f}, {0.07f, 0.9f},
                      {0.0f, 0.9f}},
              Vector3(0.0f, -0.08f, 0.08f), 0.18f);
    w.Upright(Wood, {{0.0f, 0.0f}, {0.075f, 0.0f}, {0.072f, 0.4f}, {0.02f, 0.5f}, {0.025f, 0.9f}, {0.0f, 1.0f}},
              Vector3(0.0f, 0.082f, 0.08f), 0.05f);
    return 0.16f;
  }
  // Spyglass and every other stick: tubes that draw out, narrower each step.
  w.Along(Metal, {{0.0f, 0.0f}, {0.04f, 0.0f}, {0.04f, 0.04f}, {0.036f, 0.05f}, {0.036f, 0.45f}, {0.03f, 0.46f},
                  {0.03f, 0.72f}, {0.025f, 0.73f}, {0.025f, 0.96f}, {0.02f, 1.0f}, {0.0f, 1.0f}},
          -0.08f, 0.42f);
  w.Along(Wood, {{0.041f, 0.0f}, {0.041f, 1.0f}}, 0.0f, 0.12f);
  w.Along(Glass, {{0.0f, 0.0f}, {0.034f, 0.0f}, {0.034f, 1.0f}, {0.0f, 1.0f}}, -0.082f, -0.078f);
  return 0.42f;
}

// The colours of a weapon's parts in the order its model file holds them:
// the file keeps only the slots a weapon uses, so a weapon with no metal
// would otherwise wear the wood's colour on its glass.
// The same holds for a figure, whose costume may leave a slot unused.
std::vector<std::string> ColoursOfUsedParts(const Engine::Mesh& mesh, const std::vector<std::string>& slotColours) {
  // A harpoon has metal, wood and brass but no glass, so it gets three colours and the third is
  // the brass. The loop ends at the shorter of the two counts, so neither submeshes without a
  // colour nor colours without a submesh are read.
  std::vector<std::string> colours;
  for (int slot = 0; slot < std::min<int>(mesh.subMeshCount(), static_cast<int>(slotColours.size())); ++slot)
    if (!mesh.GetTriangles(slot).empty()) colours.push_back(slotColours[static_cast<std::size_t>(slot)]);
  return colours;
}

std::vector<std::string> WeaponColours(const Engine::Mesh& mesh) {
  // The list must follow the order of WeaponSlot: Metal, Wood, Glass, Accent.
  return ColoursOfUsedParts(mesh, {"#9aa0a6", "#8a5a32", "#b8d4d8", "#c9a04a"});
}

// [SECTION] Templates

Json Ref(const std::string& path) { return {{"$object", path}}; }
// Points into a bundle, as "bundle/file#mesh" in the calls below. Ref() instead names a node of
// the same template by its path below the root.
Json Asset(const std::string& reference) { return {{"$asset", reference}}; }

// Writes the bone and, by calling itself, all bones beneath it, so starting at R::Root yields the
// whole skeleton. Positions are offsets from the parent, as nested nodes need. The recursion ends
// because the parent links form a tree.
Json Bone(int bone) {
  Json node;
  node["name"] = R::BoneOf(bone).name;
  const Vector3 rest = R::BoneOf(bone).rest;
  node["position"] = Json::array({rest.x, rest.y, rest.z});
  Json children = Json::array();
  for (int b = 0; b < R::kBoneCount; ++b)
    if (R::BoneOf(b).parent == bone) children.push_back(Bone(b));
  // The locators are extra nodes and not bones. Their names and the bones they hang on must match
  // the LocatorPath() calls in FigureTemplate(), or the view's references lead nowhere.
  if (bone == R::Head)
    children.push_back({{"name", "SuspectTargetLocator"}, {"position", Json::array({0.0f, 0.11f, 0.04f})}});
  if (bone == R::HandR) {
    // The hand reaches from the wrist to 0.1 below it, so 0.07 down is inside the fist; weapons
    // are modelled with their grip at the origin to suit.
    children.push_back({{"name", "WeaponParentLocator"}, {"position", Json::array({0.0f, -0.07f, 0.01f})}});
    children.push_back({{"name", "WeaponVCamLocator"}, {"position", Json::array({0.0f, -0.07f, 0.2f})}});
  }
  if (!children.empty()) node["children"] = children;
  return node;
}

std::string LocatorPath(int bone, const char* locator) {
  return std::string(FigureClips::kSkeleton) + "/" + R::Path(bone) + "/" + locator;
}

// The template has two branches under a scaled root: "Body" with the skinned renderer and
// "Skeleton" with the bones. The animator sits on the root because the clips' paths start there,
// at "Skeleton/..." and "Body".
Json FigureTemplate(const std::string& name, float scale, const std::string& meshReference, const std::string& shader,
                    const std::vector<std::string>& colours, const Json& controller) {
  Json body;
  body["name"] = FigureClips::kBody;
  Json renderer;
  renderer["type"] = "SkinnedMeshRenderer";
  renderer["fields"]["m_Shader"] = shader;
  renderer["fields"]["m_Colours"] = colours;
  renderer["fields"]["m_Mesh"] = Asset(meshReference);
  renderer["fields"]["m_RootBone"] = Ref(std::string(FigureClips::kSkeleton) + "/" + R::Path(R::Root));
  // Entry b must be the bone that is joint b in the glTF skin, since vertices refer to bones by
  // that number. FiguresFile() fills the joints in the same 0 to kBoneCount order; changing one
  // alone would tie vertices to the wrong bones.
  for (int b = 0; b < R::kBoneCount; ++b)
    renderer["fields"]["m_Bones." + std::to_string(b)] = Ref(std::string(FigureClips::kSkeleton) + "/" + R::Path(b));
  body["components"] = Json::array({renderer});
  Json skeleton;
  skeleton["name"] = FigureClips::kSkeleton;
  skeleton["children"] = Json::array({Bone(R::Root)});
  Json animator;
  animator["type"] = "Animator";
  animator["fields"]["m_Controller"] = controller;
  Json view;
  view["type"] = "ModelSuspectView";
  view["fields"]["m_ModelRenderer"] = Ref(FigureClips::kBody);
  view["fields"]["m_SuspectTargetLocator"] = Ref(LocatorPath(R::Head, "SuspectTargetLocator"));
  view["fields"]["m_WeaponParentLocator"] = Ref(LocatorPath(R::HandR, "WeaponParentLocator"));
  view["fields"]["m_WeaponVCamLocator"] = Ref(LocatorPath(R::HandR, "WeaponVCamLocator"));
  Json root;
  root["name"] = name;
  root["scale"] = Json::array({scale, scale, scale});
  root["components"] = Json::array({animator, view});
  root["children"] = Json::array({body, skeleton});
  Json templ;
  templ["name"] = name;
  templ["root"] = root;
  return templ;
}

// alongTheArm: a weapon that is aimed or thrust (a gun, a blade) points
// out of the fist along the forearm, so it points where the arm does;
// the others stand up out of the fist like a club's handle.
Json WeaponTemplate(const std::string& name, const std::string& meshReference, const std::string& shader,
                    const std::vector<std::string>& colours, float length, bool alongTheArm = false) {
  Json model;
  model["name"] = "Model";
  model["components"] = Json::array(
      {{{"type", "MeshFilter"}, {"fields", {{"m_Mesh", Asset(meshReference)}}}},
       {{"type", "MeshRenderer"}, {"fields", {{"m_Shader", shader}, {"m_Colours", colours}}}}});
  Json target = {{"name", "LookAtTarget"}, {"position", Json::array({0.0f, 0.0f, length * 0.5f})}};
  Json root;
  root["name"] = name;
  // The hand's -Y runs on from the forearm; +Z turned onto it.
  if (alongTheArm) root["rotation"] = Json::array({90.0f, 0.0f, 0.0f});
  root["components"] = Json::array({{{"type", "ModelWeaponView"},
                                     {"fields", {{"m_ModelRenderer", Ref("Model")}, {"m_LookAtTarget", Ref("LookAtTarget")}}}}});
  root["children"] = Json::array({model, target});
  return {{"name", name}, {"root", root}};
}

// [SECTION] Model files

// A glTF of skinned figures sharing one skeleton (and skin), one mesh node each.
std::string FiguresFile(const std::vector<std::pair<std::string, std::shared_ptr<Engine::Mesh>>>& meshes,
                        const std::string& name) {
  Engine::GltfModel model;
  // The bones go in first, so that node b is bone b. The parent links, the joints and the skeleton
  // root below all use bone numbers as node numbers and depend on it.
  for (int b = 0; b < R::kBoneCount; ++b) {
    Engine::GltfNode node;
    node.name = R::BoneOf(b).name;
    node.parent = R::BoneOf(b).parent;
    node.translation = R::BoneOf(b).rest;
    model.nodes.push_back(node);
  }
  // A second pass, because a child can be entered only once its parent's node exists, and this way
  // the order of the bones does not matter.
  for (int b = 0; b < R::kBoneCount; ++b)
    if (model.nodes[b].parent >= 0) model.nodes[model.nodes[b].parent].children.push_back(b);
  model.rootNodes.push_back(R::Root);
  Engine::GltfSkin skin;
  skin.name = "Skeleton";
  skin.skeleton = R::Root;
  for (int b = 0; b < R::kBoneCount; ++b) {
    skin.joints.push_back(b);
    // Undoes the bone's place in the rest pose. The rest pose has no turns, so the inverse is
    // simply the opposite shift: a joint at height 1 gets a translation of -1.
    skin.inverseBindMatrices.push_back(glm::translate(Engine::Matrix4x4(1.0f), -R::RestPosition(b)));
  }
  model.skins.push_back(skin);
  for (const auto& [meshName, mesh] : meshes) {
    Engine::GltfMesh m;
    m.name = meshName;
    m.mesh = mesh;
    // No materials in the file: the colours come from the template's m_Colours.
    m.submeshMaterials.assign(mesh->subMeshCount(), -1);
    Engine::GltfNode node;
    node.name = meshName;
    node.mesh = static_cast<int>(model.meshes.size());
    node.skin = 0;
    // Taken before the push, so the current size is the index the new node is about to get.
    model.rootNodes.push_back(static_cast<int>(model.nodes.size()));
    model.nodes.push_back(node);
    model.meshes.push_back(m);
  }
  const auto bytes = Engine::GltfWriter::WriteToMemory(model, {}, name);
  // A failed write comes back as an empty string, which callers can test for.
  return bytes ? std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()) : std::string();
}

std::string MeshesFile(const std::vector<std::pair<std::string, std::shared_ptr<Engine::Mesh>>>& meshes,
                       const std::string& name) {
  ModelFile model;
  for (const auto& [meshName, mesh] : meshes) model.Add(meshName, mesh);
  return model.Text(name);
}

// Multiplies each channel and drops the fraction: "#8a8a8a" at 0.55 becomes "#4b4b4b", as 138 *
// 0.55 = 75.9 is cut to 75. Text of another length or without the "#" gives kDark. The share must
// lie between 0 and 1, so that each channel still fits two hex digits.
std::string Darker(const std::string& hex, float share) {
  if (hex.size() != 7 || hex[0] != '#') return kDark;
  char out[8];
  int c[3];
  for (int i = 0; i < 3; ++i) c[i] = static_cast<int>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) * share);
  std::snprintf(out, sizeof out, "#%02x%02x%02x", c[0], c[1], c[2]);
  return out;
}

// "#rrggbb" of a record's colour.
std::string Hex(const Engine::Color& colour) {
  // Adds the "#" if it is missing and lowers the case. Callers accept the result if it has seven
  // characters and otherwise use a fixed colour. The cast to unsigned char is needed because
  // std::tolower is undefined for negative values.
  std::string text = colour.ToHtmlRGB();
  if (!text.empty() && text[0] != '#') text = "#" + text;
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The folder and the bare file name of a template. Callers put "GameAssets/" before it and
// ".template.json" after it, and the file name doubles as the template's name.
struct Path {
  std::string dir, file;
};
// Turns an exception from the path lookup into false and a message, so one bad record is reported
// and the rest are still built. After false the path may be half filled and must not be used.
bool TemplatePath(const DataStore::GameAsset& asset, const std::vector<std::string>& variations, Path& path,
                  std::string& error) {
  try {
    path.dir = asset.GetAssetDirectory(DataStore::EGameAssetKind::SceneObjectTemplate, variations);
    path.file = asset.GetAssetFileName(DataStore::EGameAssetKind::SceneObjectTemplate, variations);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

std::string Dump(const Json& j) { return j.dump(1) + "\n"; }

}  // namespace

// Lists the two suspect tables in order. "Plain", "Victim" and "Silhouette" are left out, though
// FrontMask() can still be asked for them by name.
std::vector<std::string> FigureModelWriter::Costumes() {
  std::vector<std::string> names;
  for (const Costume& c : kCostumes) names.push_back(c.name);
  for (const Costume& c : kStormCostumes) names.push_back(c.name);
  return names;
}

// Draws the figure's outline as seen along the z axis: depth is dropped, and a cell is set if its
// centre lies in the projection of some triangle. Cells are stored row by row with row 0 at the
// feet. An unknown costume gives the plain figure's outline.
std::vector<bool> FigureModelWriter::FrontMask(const std::string& costume, int size) {
  const Costume& c = CostumeNamed(costume);
  const auto mesh = FigureMesh(c);
  std::vector<bool> mask(static_cast<std::size_t>(size) * size, false);
  const auto& v = mesh->vertices();
  const auto tris = mesh->triangles();
  // The view covers x from -0.6 to 0.6 and y from 0 to 2, whatever the size, so a cell is taller
  // than it is wide. With size 100 and scale 1 the point (0, 1) lands at (50, 50).
  auto cell = [&](const Vector3& p) {
    return Vector2((p.x * c.scale + 0.6f) / 1.2f * size, p.y * c.scale / 2.0f * size);
  };
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
    const Vector2 a = cell(v[tris[t]]), b = cell(v[tris[t + 1]]), d = cell(v[tris[t + 2]]);
    // The triangle's bounds are clamped to the grid, so parts outside the view are cut off and
    // never index past the mask.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, d.x}))));
    const int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, d.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, d.y}))));
    const int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, d.y}))));
    // Twice the signed area; its sign depends on which way the triangle faces. Dividing the
    // weights by it makes them positive inside for either facing, so front and back both count.
    const float area = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
    // A triangle seen edge-on has no area in this view and would cause a division by zero.
    if (std::abs(area) < 1e-9f) continue;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const Vector2 p(x + 0.5f, y + 0.5f);
        const float w0 = ((b.x - p.x) * (d.y - p.y) - (b.y - p.y) * (d.x - p.x)) / area;
        const float w1 = ((d.x - p.x) * (a.y - p.y) - (d.y - p.y) * (a.x - p.x)) / area;
        // The third weight is 1 - w0 - w1, so the sum test stands for it. Points exactly on an
        // edge count as inside, which leaves no cracks between neighbours.
        if (w0 >= 0.0f && w1 >= 0.0f && w0 + w1 <= 1.0f) mask[static_cast<std::size_t>(y) * size + x] = true;
      }
  }
  return mask;
}

// Works in four stages: suspects, victims, weapons, silhouettes. A record that cannot be placed is
// reported and skipped without stopping the others.
void FigureModelWriter::Add(const ContentSet& content, BundleWriter& out, Diagnostics& diag) {
  // Built once and copied into each figure's template, so suspects, victims and the silhouette all
  // know the same states.
  const Json controller = FigureClips::Controller();
  // Suspects, per theme and bundle.
  struct ThemeFigures {
    std::vector<std::pair<std::string, std::shared_ptr<Engine::Mesh>>> meshes;
    std::string bundle;
  };
  std::map<std::string, ThemeFigures> figures;  // by theme
  for (const BuiltRecord* r : content.RecordsOf("Suspect")) {
    const auto* suspect = dynamic_cast<const DataStore::GameAsset*>(r->record.get());
    if (!suspect) continue;
    const std::string themeId = content.Text(*r, "ThemeId");
    const std::string name = content.Text(*r, "Name");
    const std::string bundle = ToLower(suspect->AssetBundle);
    Path path;
    std::string error;
    if (bundle.empty() || themeId.empty()) {
      diag.Error(r->where, "figures: the suspect " + r->record->UniqueId + " names no AssetBundle or ThemeId");
      continue;
    }
    if (!TemplatePath(*suspect, {}, path, error)) {
      diag.Error(r->where, "figures: no path for " + r->record->UniqueId + ": " + error);
      continue;
    }
    const Costume& costume = CostumeOf(themeId, name);
    const std::string meshName = "Figure_" + name;
    const std::string modelPath = std::string(kFigureFolder) + "/" + themeId + "/Figures.gltf";
    // The key joins theme and bundle, so a theme whose suspects are spread over two bundles gets a
    // file in each. The entry is made only after the checks above, so a rejected suspect leaves no
    // empty group behind.
    ThemeFigures& theme = figures[themeId + "|" + bundle];
    theme.bundle = bundle;
    const std::shared_ptr<Engine::Mesh> mesh = FigureMesh(costume);
    theme.meshes.emplace_back(meshName, mesh);
    const auto* record = dynamic_cast<const DataStore::Suspect*>(r->record.get());
    const std::string colour = record ? Hex(record->Colour) : std::string();
    // A record without a usable colour gets a neutral grey. The trim is derived from this colour
    // at 0.55, so belt and trousers always match the coat.
    const std::string main = colour.size() == 7 ? colour : std::string("#8a8a8a");
    // The template can go out now, although the glTF it names is written after the loop: the
    // reference is just text, made from the same modelPath pattern and mesh name.
    out.Add(bundle, "GameAssets/" + path.dir + "/" + path.file + ".template.json",
            Dump(FigureTemplate(path.file, costume.scale, bundle + "/" + modelPath + "#" + meshName, "Matcap",
                                ColoursOfUsedParts(*mesh, {costume.skin, main, Darker(main, 0.55f), kDark,
                                                           costume.hatColour, costume.lightColour}),
                                controller)));
  }
  // One file per group, with all its figures on one shared skeleton. The theme is cut back out of
  // the key at the first "|".
  for (const auto& [key, theme] : figures) {
    const std::string themeId = key.substr(0, key.find('|'));
    std::string text = FiguresFile(theme.meshes, themeId + " figures");
    if (text.empty()) {
      diag.Error({}, "figures: the figures of " + themeId + " cannot be written as glTF");
      continue;
    }
    out.Add(theme.bundle, std::string(kFigureFolder) + "/" + themeId + "/Figures.gltf", std::move(text));
  }
  // The victim of each theme, in the theme's colour.
  for (const BuiltRecord* r : content.RecordsOf("Theme")) {
    const auto* theme = dynamic_cast<const DataStore::GameAsset*>(r->record.get());
    if (!theme) continue;
    const std::string themeId = r->record->UniqueId;
    // Derived from the theme's id and not read from an AssetBundle field: "Saltmarsh" gives
    // "saltmarsh_3d".
    const std::string bundle = ToLower(themeId) + "_3d";
    Path path;
    std::string error;
    if (!TemplatePath(*theme, {kVictimVariation}, path, error)) {
      diag.Error(r->where, "figures: no victim path for " + themeId + ": " + error);
      continue;
    }
    const std::string modelPath = std::string(kFigureFolder) + "/" + themeId + "/Victim.gltf";
    const std::shared_ptr<Engine::Mesh> victim = FigureMesh(kVictim);
    // Written and tested before anything is added to the bundle, so a failure leaves neither the
    // model nor a template pointing at it.
    std::string text = FiguresFile({{"Victim", victim}}, themeId + " victim");
    if (text.empty()) {
      diag.Error(r->where, "figures: the victim of " + themeId + " cannot be written as glTF");
      continue;
    }
    out.Add(bundle, modelPath, std::move(text));
    const auto* record = dynamic_cast<const DataStore::Theme*>(r->record.get());
    const std::string colour = record ? Hex(record->Colour) : std::string();
    // The robe is the theme's colour at 0.8 of its brightness, with a fixed grey where the record
    // gives none.
    const std::string robe = colour.size() == 7 ? Darker(colour, 0.8f) : std::string("#5a5a66");
    out.Add(bundle, "GameAssets/" + path.dir + "/" + path.file + ".template.json",
            Dump(FigureTemplate(path.file, 1.0f, bundle + "/" + modelPath + "#Victim", "Matcap",
                                ColoursOfUsedParts(*victim, {kSkinTone, robe, "#e6dfd0", "#4a3b30", "#e6dfd0",
                                                             "#efe8d8"}),
                                controller)));
  }
  // Weapons, per theme and bundle.
  std::map<std::string, std::vector<std::pair<std::string, std::shared_ptr<Engine::Mesh>>>> weapons;
  for (const BuiltRecord* r : content.RecordsOf("Weapon")) {
    const auto* weapon = dynamic_cast<const DataStore::GameAsset*>(r->record.get());
    if (!weapon) continue;
    const std::string themeId = content.Text(*r, "ThemeId");
    const std::string name = content.Text(*r, "Name");
    const std::string bundle = ToLower(weapon->AssetBundle);
    Path path;
    std::string error;
    // TemplatePath() runs only if bundle and theme are both present, so in the other case the
    // message ends with an empty reason.
    if (bundle.empty() || themeId.empty() || !TemplatePath(*weapon, {}, path, error)) {
      diag.Error(r->where, "figures: no model path for the weapon " + r->record->UniqueId + " " + error);
      continue;
    }
    WeaponMaker maker;
    // The record's motion kind by name ("Stab").
    const auto* typed = dynamic_cast<const DataStore::Weapon*>(weapon);
    const std::string motion = typed ? Engine::Json::EnumToString(typed->MotionType) : content.Text(*r, "MotionType");
    // Fills the maker, so it must come before Build() below.
    const float length = MakeWeapon(name, motion, maker);
    const std::string meshName = "Weapon_" + name;
    const std::string modelPath = std::string(kWeaponFolder) + "/" + themeId + "/Weapons.gltf";
    const auto mesh = maker.b.Build(meshName);
    // Groups by the full output place. The bundle's name is separated off again at the first
    // slash, so it must contain none itself.
    weapons[bundle + "/" + modelPath].emplace_back(meshName, mesh);
    out.Add(bundle, "GameAssets/" + path.dir + "/" + path.file + ".template.json",
            Dump(WeaponTemplate(path.file, bundle + "/" + modelPath + "#" + meshName, "Matcap", WeaponColours(*mesh),
                                length, motion == "Gun" || motion == "Stab")));
  }
  for (auto& [file, meshes] : weapons) {
    const std::size_t slash = file.find('/');
    std::string text = MeshesFile(meshes, file);
    if (text.empty()) {
      diag.Error({}, "figures: the weapons " + file + " cannot be written as glTF");
      continue;
    }
    out.Add(file.substr(0, slash), file.substr(slash + 1), std::move(text));
  }
  // The silhouettes shown while nothing is picked.
  if (!figures.empty()) {
    const std::string bundle = kSilhouetteBundle;
    const std::string figurePath = std::string(kFigureFolder) + "/Silhouette.gltf";
    const std::string weaponPath = std::string(kFigureFolder) + "/Weapon_Silhouette.gltf";
    out.Add(bundle, figurePath, FiguresFile({{"Silhouette", FigureMesh(kShade)}}, "silhouette"));
    WeaponMaker shroud;
    // A wrapped bundle: no weapon's outline in particular.
    shroud.Along(Metal, {{0.0f, 0.0f}, {0.03f, 0.02f}, {0.07f, 0.2f}, {0.06f, 0.55f}, {0.08f, 0.8f}, {0.03f, 0.97f},
                         {0.0f, 1.0f}},
                 -0.05f, 0.4f, Vector2(0.0f), 16, Vector2(1.0f, 0.8f));
    out.Add(bundle, weaponPath, MeshesFile({{"Weapon_Silhouette", shroud.b.Build("Weapon_Silhouette")}}, "weapon silhouette"));
    // One colour for all slots, so it does not matter which slots the shape uses and the list
    // needs no filtering. The weapon's silhouette below does the same, and its length of 0.4 is
    // where the wrapped shape ends.
    const std::vector<std::string> shade(static_cast<std::size_t>(FigureSlot::kCount), kSilhouetteColour);
    out.Add(bundle, std::string(kSilhouettePath) + ".template.json",
            Dump(FigureTemplate("Silhouette", 1.0f, bundle + "/" + figurePath + "#Silhouette", "Matcap", shade, controller)));
    out.Add(bundle, std::string(kWeaponSilhouettePath) + ".template.json",
            Dump(WeaponTemplate("Weapon_Silhouette", bundle + "/" + weaponPath + "#Weapon_Silhouette", "Matcap",
                                std::vector<std::string>(kWeaponSlots, kSilhouetteColour), 0.4f)));
  }
}

}  // namespace Vesko::ContentBuild
