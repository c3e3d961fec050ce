#include "content/tools/DiceSceneWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "content/tools/ArtPalette.h"
#include "content/tools/BundleWriter.h"
#include "content/tools/ContentSet.h"
#include "content/tools/DiceSkinLook.h"
#include "content/tools/DieFaceAtlas.h"
#include "content/tools/ModelFile.h"
#include "content/tools/RgbaColour.h"
#include "core/datastore/Metadata.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/Dice.h"
#include "game/content/EGameAssetKind.h"
#include "game/content/GameAsset.h"
#include "game/content/VanityItem.h"

namespace Vesko::ContentBuild {

namespace {

using Json = nlohmann::ordered_json;

// The die's axes in face-record order.
const Engine::Vector3 kFaceAxes[6] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
constexpr const char* kDefaultBody = "#f3ede0";
// The plain die keeps the generator's sunken pips; a die with faces of its
// own (fewer values, a special face) shows its drawn faces, from its 3 x 2
// atlas, on a die without pits.
constexpr const char* kPitDie = "Regular";
constexpr const char* kDrawnFacesTint = "#ffffff";
constexpr const char* kDefaultPips = "#1e1c22";
// One unit a die's edge (Bullet's collision margins want bodies well above
// a few centimetres): a tray of 10 whose floor's top is at height 0 (the
// resting test reads the die's height), walls up to the camera. The camera
// stands high enough over the tray that a die is a small thing in the
// picture: a die takes about a twelfth of the screen's height, so waiting
// dice fit between the throwing area and the turn banners, and the whole tray stays in
// view in a 4:3 window as in a wide one. The dice wait and are held 17 in
// front of the camera and come 14 close to show a result, a little larger
// at the centre. The controller's tuning follows.
constexpr float kDieEdge = 1.0f;
constexpr float kTrayHalf = 5.0f;
constexpr float kCameraHeight = 20.0f;
constexpr float kWallHeight = kCameraHeight;
constexpr float kFloorThickness = 1.0f;
constexpr float kWallThickness = 1.0f;
constexpr float kDiceWaitingDistance = 17.0f;
constexpr float kDiceResultDistance = 14.0f;
// Where the dice wait, below the screen's centre as a part of its height:
// this device's player's in the throwing area, another seat's a little lower
// and still clear above the turn banners (the bottom sixth of the screen).
constexpr float kLocalWaitingBelowCentre = 0.2f;
constexpr float kOtherWaitingBelowCentre = 0.24f;

Json Component(const char* type, Json fields = Json::object()) {
  Json c;
  c["type"] = type;
  c["fields"] = std::move(fields);
  return c;
}

Json Object(const std::string& name, const Json& position = Json::array({0, 0, 0})) {
  Json o;
  o["name"] = name;
  o["position"] = position;
  o["components"] = Json::array();
  return o;
}

Json Ref(const std::string& path) { return Json{{"$object", path}}; }

Json Box(float x, float y, float z) {
  return Component("BoxCollider", {{"size", Json::array({x, y, z})}, {"friction", 0.6}, {"restitution", 0.25}});
}

Json Wall(const std::string& name, const Json& position, float x, float y, float z) {
  Json wall = Object(name, position);
  wall["tag"] = DiceSceneWriter::kTrayTag;
  wall["components"].push_back(Box(x, y, z));
  return wall;
}

// A skin's colour from its theme's palette, else the fallback.
std::string SkinColour(const ArtPalette& palette, const std::string& name, const char* fallback) {
  const std::string* colour = palette.Find(name);
  return colour ? *colour : fallback;
}

// A skin's colours from its theme's palette (a themed skin "<theme>_..."
// takes its theme's, the others the common one); the defaults without palettes.
std::pair<std::string, std::string> SkinColours(const std::string& skin, const DiceSkinLook& look,
                                                const std::string& paletteFolder, Diagnostics& diag) {
  if (paletteFolder.empty()) return {kDefaultBody, kDefaultPips};
  const ArtPalette palette = ArtPalette::Read(paletteFolder + "/" + DiceSkinLook::Theme(skin) + "/palette.txt", diag);
  return {SkinColour(palette, look.body, kDefaultBody), SkinColour(palette, look.pips, kDefaultPips)};
}

// Each drawn die's faces framed for each skin whose look frames them,
// painted and encoded on every core, then added in order; one that cannot
// be made is a fault of its skin (whose dice then show the plain faces).
void AddFramedAtlases(const ContentSet& content, const std::vector<std::string>& dieNames,
                      const std::string& paletteFolder, BundleWriter& out, Diagnostics& diag) {
  struct Framing {
    const BuiltRecord* skin;
    std::string die;
    RgbaColour body;
    float share;
    std::string png, error;
  };
  std::vector<Framing> framings;
  for (const BuiltRecord* r : content.RecordsOf("VanityItem")) {
    const auto* skin = dynamic_cast<const Data::VanityItem*>(r->record.get());
    if (!skin || skin->Type != DataStore::EVanityItemType::Dice) continue;
    const DiceSkinLook look = DiceSkinLook::For(r->record->UniqueId);
    if (look.frame <= 0.0f) continue;
    Diagnostics told;  // a palette's faults: the skin's dice report them
    const RgbaColour body = ParseHexColour(SkinColours(r->record->UniqueId, look, paletteFolder, told).first);
    for (const std::string& die : dieNames)
      if (die != kPitDie && out.Has(DiceSceneWriter::kBundle, DieFaceAtlas::Path(die)))
        framings.push_back({r, die, body, look.frame, {}, {}});
  }
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < framings.size(); i = next++) {
      Framing& f = framings[i];
      const std::string* plain = out.Find(DiceSceneWriter::kBundle, DieFaceAtlas::Path(f.die));
      DieFaceAtlas::Framed(*plain, f.body, f.share, f.png, f.error);
    }
  };
  const std::size_t threads = std::min<std::size_t>(framings.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  for (Framing& f : framings) {
    if (f.png.empty())
      diag.Error(f.skin->where,
                 "dice: the framed faces of " + f.die + " for " + f.skin->record->UniqueId + ": " + f.error);
    else
      out.Add(DiceSceneWriter::kBundle, DieFaceAtlas::Path(f.die, f.skin->record->UniqueId), std::move(f.png));
  }
}

}  // namespace

const char* const DiceSceneWriter::kSceneObjects[9] = {"Tray",       "WallNorth",   "WallSouth",
                                                        "WallEast",   "WallWest",    "DiceCamera",
                                                        "DiceParent", "InputSurface", "DiceController"};

int DiceSceneWriter::PipsOnAxis(int faceIndex) {
  if (faceIndex < 0 || faceIndex > 5) return 0;
  for (int pips = 1; pips <= 6; ++pips)
    if (glm::dot(Engine::Dice::FaceNormal(pips), kFaceAxes[faceIndex]) > 0.99f) return pips;
  return 0;
}

std::vector<std::pair<int, std::string>> DiceSceneWriter::FaceOrderFaults(const std::string& die,
                                                                         const std::vector<std::string>& ids,
                                                                         const std::vector<int>& values) {
  std::vector<std::pair<int, std::string>> faults;
  if (ids.size() != 6 || values.size() != 6) {
    faults.emplace_back(0, "the die " + die + " has " + std::to_string(ids.size()) + " face records, not 6");
    return faults;
  }
  // A pip die (values 1 to 6) shows its values as the model's pips; any
  // other die names each record after the pips on its axis
  // ("<die>_<pips>"), its values drawn on the face pictures.
  const bool pipDie = std::set<int>(values.begin(), values.end()) == std::set<int>{1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 6; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    const std::string axis = std::to_string(PipsOnAxis(i));
    if (pipDie && values[slot] != PipsOnAxis(i))
      faults.emplace_back(i, "the die " + die + "'s face record " + std::to_string(i) + " has Value " +
                                 std::to_string(values[slot]) + ", but the model shows " + axis + " on that axis");
    if (!pipDie && ids[slot] != die + "_" + axis)
      faults.emplace_back(i, "the die " + die + "'s face record " + std::to_string(i) + " is " + ids[slot] +
                                 ", but the model shows " + axis + " pips on that axis (" + die + "_" + axis + ")");
  }
  return faults;
}

Json DiceSceneWriter::SceneRoot() {
  Json root = Object(kSceneName);
  Json children = Json::array();
  const float outer = 2 * kTrayHalf + 2 * kWallThickness;
  children.push_back(Wall("Tray", Json::array({0, -kFloorThickness / 2, 0}), outer, kFloorThickness, outer));
  const float h = kWallHeight / 2;
  const float at = kTrayHalf + kWallThickness / 2;
  children.push_back(Wall("WallNorth", Json::array({0, h, at}), outer, kWallHeight, kWallThickness));
  children.push_back(Wall("WallSouth", Json::array({0, h, -at}), outer, kWallHeight, kWallThickness));
  children.push_back(Wall("WallEast", Json::array({at, h, 0}), kWallThickness, kWallHeight, outer));
  children.push_back(Wall("WallWest", Json::array({-at, h, 0}), kWallThickness, kWallHeight, outer));
  Json camera = Object("DiceCamera", Json::array({0, kCameraHeight, 0}));
  camera["rotation"] = Json::array({90, 0, 0});
  camera["layer"] = kDiceLayer;
  camera["components"].push_back(
      Component("Camera", {{"m_FieldOfView", 40},
                           {"m_NearClipPlane", 0.3},
                           {"m_FarClipPlane", 40},
                           // Stacked on the board's (or the phone's) camera, it draws the dice alone over it.
                           {"m_RenderType", "Overlay"},
                           {"m_CullingMask", Json::array({kDiceLayer})}}));
  children.push_back(camera);
  Json parent = Object("DiceParent");
  parent["layer"] = kDiceLayer;
  children.push_back(parent);
  // The pointer surface: a canvas of its own over the window, under the
  // match's UI (whose buttons win where they lie over it), with one
  // invisible graphic over the part of the screen the dice wait and are
  // grabbed in (they wait a fifth of the screen's height below its centre,
  // or further for another seat's roll, and the view shifts with the sheet).
  // Its hit test is the dice input switch: off until a human seat rolls.
  Json input = Object("InputSurface");
  input["components"].push_back(Component("RectTransform"));
  input["components"].push_back(
      Component("Canvas", {{"m_RenderMode", "ScreenSpaceOverlay"}, {"m_SortingOrder", kInputSortingOrder}}));
  input["components"].push_back(Component("GraphicRaycaster"));
  input["components"].push_back(Component("DiceControllerInputHandler",
                                          {{"m_RaycastableGraphic", Ref(std::string("InputSurface/") + kGrabArea)}}));
  Json grab = Object(kGrabArea);
  grab["components"].push_back(Component("RectTransform", {{"m_AnchorMin", Json::array({0.2, 0.0})},
                                                           {"m_AnchorMax", Json::array({0.8, 0.62})},
                                                           {"m_SizeDelta", Json::array({0, 0})},
                                                           {"m_AnchoredPosition", Json::array({0, 0})}}));
  grab["components"].push_back(Component("Image", {{"m_Color", "#ffffff00"}, {"m_RaycastTarget", false}}));
  input["children"] = Json::array({grab});
  children.push_back(input);
  Json controller = Object("DiceController");
  controller["components"].push_back(Component("DicePhysicsSimulator"));
  controller["components"].push_back(Component("DiceController", {{"m_DiceCamera", Ref("DiceCamera")},
                                                                   {"m_DiceControllerInputHandler", Ref("InputSurface")},
                                                                   {"m_DicePhysicsSimulator", Ref("DiceController")},
                                                                   {"m_DiceParent", Ref("DiceParent")},
                                                                   {"m_InvalidRollCheck", true},
                                                                   {"m_ThrowForceMult", 3.0},
                                                                   {"m_TorqueMult", 0.5},
                                                                   {"m_DiceResultCameraOffset", kDiceResultDistance},
                                                                   {"m_DiceHoldCameraOffset", kDiceWaitingDistance},
                                                                   {"m_DiceRollReadyCameraOffset", kDiceWaitingDistance},
                                                                   {"m_DiceHorizontalOffset", 1.0},
                                                                   {"m_ScreenSpaceActivePlayerRollOffset",
                                                                    kLocalWaitingBelowCentre},
                                                                   {"m_ScreenSpacePassivePlayerRollOffset",
                                                                    kOtherWaitingBelowCentre}}));
  children.push_back(controller);
  root["children"] = std::move(children);
  return root;
}

namespace {

const Json* ChildNamed(const Json& object, const std::string& name) {
  if (!object.contains("children") || !object["children"].is_array()) return nullptr;
  for (const Json& child : object["children"])
    if (child.value("name", std::string()) == name) return &child;
  return nullptr;
}

const Json* ComponentOf(const Json& object, const std::string& type) {
  if (!object.contains("components") || !object["components"].is_array()) return nullptr;
  for (const Json& c : object["components"])
    if (c.value("type", std::string()) == type) return &c;
  return nullptr;
}

// What keeps the dice from taking the pointer, or "" when the surface is
// whole: a canvas with a raycaster, the input handler, and its graphic a
// child with a rectangle and an image.
std::string InputSurfaceFault(const Json& surface) {
  for (const char* type : {"RectTransform", "Canvas", "GraphicRaycaster", "DiceControllerInputHandler"})
    if (!ComponentOf(surface, type)) return std::string("has no ") + type;
  const Json& handler = *ComponentOf(surface, "DiceControllerInputHandler");
  const Json fields = handler.value("fields", Json::object());
  if (!fields.contains("m_RaycastableGraphic") || !fields["m_RaycastableGraphic"].is_object())
    return "names no graphic to take the pointer (m_RaycastableGraphic)";
  const std::string path = fields["m_RaycastableGraphic"].value("$object", std::string());
  const std::string prefix = "InputSurface/";
  const Json* graphic = path.rfind(prefix, 0) == 0 ? ChildNamed(surface, path.substr(prefix.size())) : nullptr;
  if (!graphic) return "takes the pointer on '" + path + "', which is not a child of it";
  if (!ComponentOf(*graphic, "RectTransform") || !ComponentOf(*graphic, "Image"))
    return "takes the pointer on '" + path + "', which has no RectTransform and Image";
  return "";
}

}  // namespace

bool DiceSceneWriter::CheckScene(const Json& sceneRoot, Diagnostics& diag) {
  bool ok = true;
  for (const char* name : kSceneObjects)
    if (!ChildNamed(sceneRoot, name)) {
      diag.Error({kSceneName, 0}, std::string("the dice scene ") + kSceneName + " has no object " + name);
      ok = false;
    }
  if (const Json* surface = ChildNamed(sceneRoot, "InputSurface")) {
    const std::string fault = InputSurfaceFault(*surface);
    if (!fault.empty()) {
      diag.Error({kSceneName, 0}, std::string("the dice scene ") + kSceneName + "'s InputSurface " + fault +
                                      ": no pointer reaches the dice");
      ok = false;
    }
  }
  return ok;
}

void DiceSceneWriter::Add(const ContentSet& content, const std::string& paletteFolder, BundleWriter& out,
                          Diagnostics& diag) {
  // The die names and their face records, checked against the model's pips.
  std::vector<std::string> dieNames;
  std::map<std::string, std::vector<const BuiltRecord*>> faces;
  for (const BuiltRecord* r : content.RecordsOf("DieFace")) {
    const std::string die = content.Text(*r, "DieName");
    if (!faces.count(die)) dieNames.push_back(die);
    faces[die].push_back(r);
  }
  for (const std::string& die : dieNames) {
    const auto& records = faces[die];
    if (records.size() != 6) {
      diag.Error(records.front()->where,
                 "the die " + die + " has " + std::to_string(records.size()) + " face records, not 6");
      continue;
    }
    std::vector<std::string> ids;
    std::vector<int> values;
    for (const BuiltRecord* record : records) {
      const Engine::Json::Value& json = content.JsonOf(*record);
      ids.push_back(record->record->UniqueId);
      values.push_back(json.contains("Value") && json["Value"].is_number_integer() ? json["Value"].get<int>() : 0);
    }
    for (const auto& [index, fault] : FaceOrderFaults(die, ids, values))
      diag.Error(records[static_cast<std::size_t>(index)]->FieldLocation("Value"), fault);
  }

  const Json root = SceneRoot();
  if (!CheckScene(root, diag)) return;
  Json scene;
  scene["name"] = kSceneName;
  scene["root"] = root;
  out.Add(kBundle, std::string(kSceneFolder) + "/" + kSceneName + ".template.json", scene.dump(1) + "\n");

  AddFramedAtlases(content, dieNames, paletteFolder, out, diag);
  // Every skin's dice are meshes of its look, each look's two in a model
  // file of its own (a skin's dice load only theirs); their renderers give
  // the colours, and a drawn die of a skin that frames its faces shows its
  // own atlas.
  std::map<std::string, std::string> models;  // path by look
  for (const BuiltRecord* r : content.RecordsOf("VanityItem")) {
    const auto* skin = dynamic_cast<const Data::VanityItem*>(r->record.get());
    if (!skin || skin->Type != DataStore::EVanityItemType::Dice) continue;
    const std::string& id = r->record->UniqueId;
    const DiceSkinLook look = DiceSkinLook::For(id);
    if (!models.count(look.name)) {
      const std::string path = std::string(kModelFolder) + "/" + look.Mesh(false) + ".gltf";
      Engine::DiceOptions drawnShape = look.shape;
      drawnShape.pips = false;
      ModelFile model;
      for (const auto& [mesh, shape] :
           {std::pair{look.Mesh(false), look.shape}, std::pair{look.Mesh(true), drawnShape}}) {
        std::shared_ptr<Engine::Mesh> made = Engine::Dice::CreateMesh(shape);
        if (!made || made->vertexCount() == 0) {
          diag.Error(r->where, "dice: the look of " + id + " makes no die mesh " + mesh);
          return;
        }
        model.Add(mesh, std::move(made));
      }
      std::string text = model.Text("dice");
      if (text.empty()) {
        diag.Error(r->where, "dice: the die meshes of " + id + "'s look cannot be written as glTF");
        return;
      }
      out.Add(kBundle, path, std::move(text));
      models[look.name] = path;
    }
    const std::string& modelPath = models[look.name];
    const auto [body, pips] = SkinColours(id, look, paletteFolder, diag);
    for (const std::string& die : dieNames) {
      std::string dir, file;
      try {
        dir = skin->GetAssetDirectory(DataStore::EGameAssetKind::SceneObjectTemplate, {die});
        file = skin->GetAssetFileName(DataStore::EGameAssetKind::SceneObjectTemplate, {die});
      } catch (const std::exception& e) {
        diag.Error(r->where, "dice: no path for " + id + ": " + e.what());
        continue;
      }
      Json dieRoot = Object(file);
      dieRoot["layer"] = kDiceLayer;
      dieRoot["components"].push_back(Component("Rigidbody", {{"mass", 0.0075}}));
      dieRoot["components"].push_back(Box(kDieEdge, kDieEdge, kDieEdge));
      dieRoot["components"].push_back(Component("StaticDie"));
      Json mesh = Object("Model");
      mesh["layer"] = kDiceLayer;
      mesh["scale"] = Json::array({kDieEdge, kDieEdge, kDieEdge});
      std::string atlas = DieFaceAtlas::Path(die);
      const bool drawn = die != kPitDie && out.Has(kBundle, atlas);
      if (drawn && look.frame > 0.0f && out.Has(kBundle, DieFaceAtlas::Path(die, id)))
        atlas = DieFaceAtlas::Path(die, id);
      mesh["components"].push_back(
          Component("MeshFilter", {{"m_Mesh", {{"$asset", "dice/" + modelPath + "#" + look.Mesh(drawn)}}}}));
      Json renderer = {{"m_Shader", "Lit/Simple"}, {"m_Colours", Json::array({drawn ? kDrawnFacesTint : body, pips})}};
      if (drawn) renderer["m_MainTex"] = {{"$asset", std::string(kBundle) + "/" + atlas}};
      mesh["components"].push_back(Component("MeshRenderer", renderer));
      dieRoot["children"] = Json::array({mesh});
      Json templ;
      templ["name"] = file;
      templ["root"] = dieRoot;
      out.Add(kBundle, "GameAssets/" + dir + "/" + file + ".template.json", templ.dump(1) + "\n");
    }
  }
}

}  // namespace Vesko::ContentBuild
