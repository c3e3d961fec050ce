#include "content/tools/StageSceneWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "content/tools/FigureRig.h"
#include "engine/geometry/BoardGrid.h"

namespace Vesko::ContentBuild {

namespace {

using Json = nlohmann::ordered_json;
using Engine::Vector3;

constexpr float kFieldOfView = 40.0f;
constexpr int kPriority = 10;
// The hall stands this far beyond the board's far edge, out of every board
// camera's view; the arrest's corner of it lies further along.
constexpr float kFoyerDistance = 30.0f;
// And this far above the board: a camera that looks out level over the
// board (a menu's figure studio, a stage turned to the far side) passes
// under it.
constexpr float kFoyerHeight = 20.0f;
constexpr float kArrestOffsetX = 14.0f;
constexpr float kSeatSpacing = 0.46f;
constexpr const char* kWallColour = "#7a7266";
constexpr double kIntroSeconds = 4.0;
constexpr double kArrestSeconds = 3.5;

double Round(double v) {
  const double r = std::round(v * 10000.0) / 10000.0;
  return r == 0.0 ? 0.0 : r;
}
Json Vec(const Vector3& v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }

Json Object(const std::string& name, const Vector3& at = Vector3(0.0f), const Vector3& euler = Vector3(0.0f)) {
  Json o;
  o["name"] = name;
  if (at != Vector3(0.0f)) o["position"] = Vec(at);
  if (euler != Vector3(0.0f)) o["rotation"] = Vec(euler);
  return o;
}
Json Ref(const std::string& path) { return Json{{"$object", path}}; }
void Child(Json& parent, Json child) { parent["children"].push_back(std::move(child)); }
Json& Component(Json& node, const std::string& type, Json fields = Json::object(), bool enabled = true) {
  Json c;
  c["type"] = type;
  if (!enabled) c["enabled"] = false;
  if (!fields.empty()) c["fields"] = std::move(fields);
  node["components"].push_back(std::move(c));
  return node["components"].back();
}
Json* Find(Json& node, const std::string& name) {
  if (auto it = node.find("children"); it != node.end())
    for (Json& c : *it)
      if (c.value("name", std::string()) == name) return &c;
  return nullptr;
}

Json VirtualCamera(const std::string& name, const Vector3& at, const Vector3& euler, bool enabled = true) {
  Json cam = Object(name, at, euler);
  Component(cam, "VirtualCamera", Json{{"fieldOfView", kFieldOfView}, {"priority", kPriority}}, enabled);
  return cam;
}

// The pitch (degrees below the horizon) and yaw from a point to another,
// facing +Z at yaw 0.
Vector3 Aim(const Vector3& from, const Vector3& to) {
  const Vector3 d = to - from;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  const float pitch = std::atan2(-d.y, flat) * 180.0f / 3.14159265f;
  const float yaw = std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
  return Vector3(pitch, yaw, 0.0f);
}

Json Floor(const std::string& name, const Vector3& at, const Vector3& size, const std::string& modelReference,
           const std::string& colour) {
  Json floor = Object(name, at);
  floor["scale"] = Vec(size);
  Component(floor, "MeshFilter", Json{{"m_Mesh", Json{{"$asset", modelReference + "Slab"}}}});
  Component(floor, "MeshRenderer", Json{{"m_Colours", Json::array({colour})}});
  return floor;
}
// A backdrop behind the figures: its face turns away from the sun, so it
// keeps its own colour unlit.
Json Backdrop(const std::string& name, const Vector3& at, const Vector3& size, const std::string& modelReference) {
  Json wall = Floor(name, at, size, modelReference, kWallColour);
  wall["components"].back()["fields"]["m_Shader"] = "Unlit/Color";
  return wall;
}

// [SECTION] The figures' size
//
// The built figures stand about 1.8 units tall (the rig's head tops out
// there); a room's roof is at 0.9, so every place that holds a figure here
// (stage containers, cutscene slots, the foyer's seats) shrinks it to the
// theatre's size. The shots are laid out for that size, and the points the
// cameras look at are the rig's own joints, scaled.
constexpr float kFigureScale = StageSceneWriter::kFigureScale;
float Joint(int bone) { return FigureRig::RestPosition(bone).y * kFigureScale; }
const Vector3 kScaled(kFigureScale);

Json Holder(const std::string& name, const Vector3& at, const Vector3& euler) {
  Json o = Object(name, at, euler);
  o["scale"] = Vec(kScaled);
  return o;
}

// [SECTION] Stages

// The suspect stands right of the middle turned to the victim, three
// quarters to the shots, so its weapon swings at the victim in plain
// view; the victim sits on its left facing it; the four shots stand
// on the room's near side, under its roof: the overview takes in both, the
// end shot closes in on the deed, the close-ups look at the suspect's head
// and its weapon hand (the steps aim them there).
Json Stage(const BoardArea& area, const Vector3& centre, float yaw) {
  const std::string path = std::string("ReenactmentLocators/") + area.name + "/";
  Json stage = Object(area.name, centre, Vector3(0.0f, yaw, 0.0f));
  const Vector3 suspect(0.22f, 0.0f, 0.0f), victim(-0.28f, 0.0f, 0.12f);
  // The deed's middle, a little above the waist: the weapon swings high.
  const Vector3 deed((suspect.x + victim.x) * 0.5f, Joint(FigureRig::Hips) * 1.15f, 0.06f);
  const Vector3 head(suspect.x, Joint(FigureRig::Head), 0.0f);
  const Vector3 hand(suspect.x + 0.1f, Joint(FigureRig::HandR), 0.0f);
  const Vector3 cameras[4] = {{-0.05f, 0.7f, -1.85f}, {0.38f, 0.62f, -0.78f}, {0.55f, 0.56f, -0.55f},
                              {0.42f, 0.5f, -1.6f}};
  const Vector3 aims[4] = {deed, head, hand, deed};
  Child(stage, Holder("Suspect", suspect, Vector3(0.0f, 235.0f, 0.0f)));
  Child(stage, Holder("Victim", victim, Vector3(0.0f, 90.0f, 0.0f)));
  for (int i = 0; i < 4; ++i)
    Child(stage, Object(StageSceneWriter::kStageContainers[2 + i], cameras[i], Aim(cameras[i], aims[i])));
  Component(stage, "ReenactmentView",
            Json{{"m_RoomName", area.name},
                 {"m_DefaultReenactmentCameraMode", "Reenactment"},
                 {"m_ChangeCameraOnCategorySelection", true},
                 {"m_ChangeCameraOnCardSelection", false},
                 {"OrbitalFollow", false},
                 {"Dolly", false},
                 {"m_SuspectContainer", Ref(path + "Suspect")},
                 {"m_VictimContainer", Ref(path + "Victim")},
                 {"m_OverviewContainer", Ref(path + "Overview")},
                 {"m_SuspectCloseupContainer", Ref(path + "SuspectCloseUp")},
                 {"m_WeaponCloseupContainer", Ref(path + "WeaponCloseUp")},
                 {"m_ReenactmentContainer", Ref(path + "Reenactment")}});
  return stage;
}

// [SECTION] Foyer and cutscenes

// Seat i (0-based) of the hall, relative to its middle: a shallow arc
// facing the hall's cameras, shoulder to shoulder with a little air.
Vector3 Seat(int i) {
  const float x = (static_cast<float>(i) - (StageSceneWriter::kSeats - 1) / 2.0f) * kSeatSpacing;
  return Vector3(x, 0.0f, std::abs(x) * 0.2f);
}
const Vector3 kFacingCamera(0.0f, 180.0f, 0.0f);
// Where the intro and the hall camera look: the row's middle at waist height.
Vector3 RowMiddle() { return Vector3(0.0f, Joint(FigureRig::Hips), Seat(0).z * 0.5f); }
// A seat's own camera: in front of it, at its head's height (it looks at
// the head), close enough for a portrait of head, hat and shoulders with
// the neighbours at its edges.
Vector3 SeatCamera(int i) { return Seat(i) + Vector3(0.0f, Joint(FigureRig::Head) + 0.03f, -0.62f); }
Vector3 SeatHead(int i) { return Seat(i) + Vector3(0.0f, Joint(FigureRig::Head), 0.0f); }

// The arrest's set, relative to its middle: a group portrait, narrow
// enough that the square window of the score sheet's polaroid keeps every
// figure of its middle. The pair in front, two beside them, two behind in
// the gaps (seen over the front row's shoulders); each overflow slot takes
// the place of the one of the pair that stays empty when it is used
// ("ExtraWin" when the winner was the culprit, so nobody stands in
// "Arrested"; "ExtraLoss" when nobody won, so "Winner" is empty).
struct ArrestSlot {
  const char* name;
  Vector3 at;
  float yaw;
};
const ArrestSlot kArrestSlots[] = {
    {"Winner", {-0.22f, 0.0f, 0.0f}, 170.0f},   {"Arrested", {0.22f, 0.0f, 0.0f}, 190.0f},
    {"p1", {-0.64f, 0.0f, 0.14f}, 165.0f},      {"p2", {0.64f, 0.0f, 0.14f}, 195.0f},
    {"p3", {-0.43f, 0.0f, 0.58f}, 172.0f},      {"p4", {0.43f, 0.0f, 0.58f}, 188.0f},
    {"ExtraWin", {0.22f, 0.0f, 0.04f}, 190.0f}, {"ExtraLoss", {-0.22f, 0.0f, 0.04f}, 170.0f},
};
// The arrest's shot, relative to its middle, and where it looks.
const Vector3 kArrestCamera(0.0f, 0.76f, -1.85f);
Vector3 ArrestAim() { return Vector3(0.0f, Joint(FigureRig::Hips), 0.25f); }

Json Timeline(double seconds, const std::string& camera) {
  return Json{{"duration", seconds},
              {"tracks", Json::array({Json{{"kind", "camera"},
                                           {"clips", Json::array({Json{{"start", 0.0},
                                                                       {"end", seconds},
                                                                       {"camera", camera}}})}}})}};
}

Json Cutscenes(const Vector3& foyer, const Vector3& arrestAt) {
  Json cutscenes = Object("Cutscenes");
  Json intro = Object("Intro", foyer);
  intro["active"] = false;
  Component(intro, "TimelineDirector", Timeline(kIntroSeconds, "IntroCamera"));
  const Vector3 introCamera(0.0f, 0.66f, -2.1f);
  Child(intro, VirtualCamera("IntroCamera", introCamera, Aim(introCamera, RowMiddle()), false));
  for (int i = 0; i < StageSceneWriter::kSeats; ++i)
    Child(intro, Holder("p" + std::to_string(i + 1), Seat(i), kFacingCamera));

  Json arrest = Object("Arrest", arrestAt);
  arrest["active"] = false;
  Component(arrest, "TimelineDirector", Timeline(kArrestSeconds, "ArrestCamera"));
  Child(arrest, VirtualCamera("ArrestCamera", kArrestCamera, Aim(kArrestCamera, ArrestAim()), false));
  for (const ArrestSlot& slot : kArrestSlots) Child(arrest, Holder(slot.name, slot.at, Vector3(0.0f, slot.yaw, 0.0f)));

  Component(cutscenes, "CutsceneView", Json{{"m_IntroCutscene", Ref("Cutscenes/Intro")},
                                            {"m_ArrestCutscene", Ref("Cutscenes/Arrest")}});
  Component(cutscenes, "CutsceneViewLink");
  Child(cutscenes, std::move(intro));
  Child(cutscenes, std::move(arrest));
  return cutscenes;
}

Json Foyer(const Vector3& foyer) {
  Json hall = Object("Foyer", foyer);
  Json fields = Json::object();
  for (int i = 0; i < StageSceneWriter::kSeats; ++i) {
    const std::string name = "Seat_" + std::to_string(i + 1);
    Child(hall, Holder(name, Seat(i), kFacingCamera));
    fields["m_Locators[" + std::to_string(i) + "]"] = Ref("Foyer/" + name);
  }
  Component(hall, "AccusationView", fields);
  return hall;
}

// The hall's floor and back wall and the arrest's, apart from the foyer's
// figures (which are hidden and shown as a group): the intro and the
// arrest stand on them too.
Json Hall(const Vector3& foyer, const Vector3& arrestAt, const std::string& modelReference,
          const std::string& floorColour) {
  Json hall = Object("Hall", foyer);
  Child(hall, Floor("Floor", Vector3(0.0f, -0.05f, 0.5f), Vector3(7.0f, 0.1f, 3.5f), modelReference, floorColour));
  Child(hall, Backdrop("Wall", Vector3(0.0f, 0.9f, 1.6f), Vector3(7.0f, 1.9f, 0.1f), modelReference));
  const Vector3 arrest = arrestAt - foyer;
  Child(hall, Floor("ArrestFloor", arrest + Vector3(0.0f, -0.05f, 0.4f), Vector3(6.0f, 0.1f, 3.5f), modelReference,
                    floorColour));
  Child(hall, Backdrop("ArrestWall", arrest + Vector3(0.0f, 0.9f, 1.4f), Vector3(6.0f, 1.9f, 0.1f), modelReference));
  return hall;
}

// [SECTION] Where a stage stands

// The squares the room's furniture stands on: the scene's "Props" groups
// hold it, at world positions.
void FurnishedSquares(const Json& node, const Coord& origin, std::set<std::pair<int, int>>& squares) {
  if (node.value("name", std::string()) == "Props")
    for (const Json& prop : node.value("children", Json::array()))
      if (prop.contains("position")) {
        const float x = prop["position"][0].get<float>(), z = prop["position"][2].get<float>();
        squares.insert({static_cast<int>(std::floor(x)) + origin.x, static_cast<int>(std::floor(-z)) + origin.y});
      }
  for (const Json& child : node.value("children", Json::array())) FurnishedSquares(child, origin, squares);
}

struct StagePlace {
  Coord square;
  float yaw;  // degrees about +Y; 0 puts the shots on the room's near side (towards +y)
};

// The square nearest the room's middle with two unfurnished room squares
// in a line beside it for the shots, the near side preferred, then the
// sides, then the far side; without one, the square nearest the middle.
StagePlace PlaceStage(const BoardArea& room, const std::set<std::pair<int, int>>& furnished) {
  float lowX = 1e9f, lowY = 1e9f, highX = -1e9f, highY = -1e9f;
  for (Coord c : room.spaces) {
    lowX = std::min(lowX, static_cast<float>(c.x)), highX = std::max(highX, static_cast<float>(c.x));
    lowY = std::min(lowY, static_cast<float>(c.y)), highY = std::max(highY, static_cast<float>(c.y));
  }
  const float midX = (lowX + highX) * 0.5f, midY = (lowY + highY) * 0.5f;
  auto clear = [&](int x, int y) {
    const bool inRoom = std::any_of(room.spaces.begin(), room.spaces.end(),
                                    [x, y](const Coord& c) { return c.x == x && c.y == y; });
    return inRoom && !furnished.count({x, y});
  };
  auto distance = [&](const Coord& c) {
    return std::hypot(static_cast<float>(c.x) - midX, static_cast<float>(c.y) - midY);
  };
  // The shots' side in squares and the stage's turn that puts them there.
  const struct {
    int dx, dy;
    float yaw;
  } sides[] = {{0, 1, 0.0f}, {1, 0, 270.0f}, {-1, 0, 90.0f}, {0, -1, 180.0f}};
  for (const auto& side : sides) {
    const Coord* best = nullptr;
    for (const Coord& c : room.spaces)
      if (clear(c.x, c.y) && clear(c.x + side.dx, c.y + side.dy) && clear(c.x + 2 * side.dx, c.y + 2 * side.dy) &&
          (!best || distance(c) < distance(*best)))
        best = &c;
    // A far-off square is worse than a turned stage.
    if (best && distance(*best) <= 1.5f) return {*best, side.yaw};
  }
  const Coord* best = &room.spaces.front();
  for (const Coord& c : room.spaces)
    if (distance(c) < distance(*best)) best = &c;
  return {*best, 0.0f};
}

}  // namespace

void StageSceneWriter::Add(const BoardModel& board, const std::string& modelReference, const std::string& floorColour,
                           Json& root) {
  Json* stages = Find(root, "ReenactmentLocators");
  Json* cameras = Find(root, "CameraParent");
  if (!stages || !cameras) return;  // the scene check names what is missing

  const Coord origin = board.boundsLower;
  const float width = static_cast<float>(board.boundsUpper.x - origin.x + 1);
  std::set<std::pair<int, int>> furnished;
  FurnishedSquares(root, origin, furnished);
  for (const BoardArea& area : board.areas) {
    if (area.isCorridor || area.spaces.empty()) continue;
    const StagePlace place = PlaceStage(area, furnished);
    const Coord c = place.square;
    Child(*stages, Stage(area, Engine::BoardGrid::SquareCenter(c.x - origin.x, c.y - origin.y, 1.0f), place.yaw));
  }

  for (const char* name : kStageCameras) Child(*cameras, VirtualCamera(name, Vector3(0.0f), Vector3(0.0f)));
  // The board's far edge is z = 0; the hall lies beyond it.
  const Vector3 foyer(width / 2.0f, kFoyerHeight, kFoyerDistance);
  const Vector3 arrestAt = foyer + Vector3(kArrestOffsetX, 0.0f, 0.0f);
  for (int i = 0; i < kSeats; ++i) {
    const Vector3 at = foyer + SeatCamera(i);
    Child(*cameras, VirtualCamera("Foyer_p" + std::to_string(i + 1), at, Aim(at, foyer + SeatHead(i))));
  }
  // The shared hall camera sees every seat; the photograph stands where the
  // arrest's own camera does.
  const Vector3 hallCamera = foyer + Vector3(0.0f, 0.75f, -2.4f);
  for (Json& camera : (*cameras)["children"]) {
    const std::string name = camera.value("name", std::string());
    if (name == "Foyer" || name == "Foyer 4:3") {
      camera["position"] = Vec(hallCamera);
      camera["rotation"] = Vec(Aim(hallCamera, foyer + RowMiddle()));
    } else if (name == "SnapshotCamera") {
      const Vector3 at = arrestAt + kArrestCamera;
      camera["position"] = Vec(at);
      camera["rotation"] = Vec(Aim(at, arrestAt + ArrestAim()));
      camera["active"] = false;
      if (!camera.contains("components"))
        Component(camera, "Camera", Json{{"m_FieldOfView", kFieldOfView}, {"m_NearClipPlane", 0.1}, {"m_FarClipPlane", 60.0}});
    }
  }
  Child(root, Foyer(foyer));
  Child(root, Hall(foyer, arrestAt, modelReference, floorColour));
  Child(root, Cutscenes(foyer, arrestAt));
  Child(root, Object("Photographer"));
  Component(root["children"].back(), "ArrestPhotographer", Json{{"m_ScaleFactor", 0.5}});
}

}  // namespace Vesko::ContentBuild
