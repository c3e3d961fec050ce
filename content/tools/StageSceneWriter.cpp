#include "content/tools/StageSceneWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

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
constexpr float kArrestOffsetX = 14.0f;
constexpr float kSeatSpacing = 1.0f;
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

// A figure's standing height the stage is framed for, and where a camera
// looks on it.
constexpr float kFigure = 0.7f;
const Vector3 kChest(0.0f, kFigure * 0.6f, 0.0f);

// [SECTION] Stages

Json Stage(const BoardArea& area, const Vector3& centre) {
  const std::string path = std::string("ReenactmentLocators/") + area.name + "/";
  Json stage = Object(area.name, centre);
  // The suspect faces the shot, the victim lies at its feet; each camera
  // container looks at the suspect's chest (the steps aim them closer).
  const Vector3 suspect(0.3f, 0.0f, 0.0f), victim(-0.45f, 0.0f, 0.25f);
  const Vector3 cameras[4] = {{0.0f, 0.75f, -2.4f}, {0.2f, 0.55f, -1.2f}, {0.75f, 0.42f, -0.8f}, {0.5f, 0.65f, -1.8f}};
  Child(stage, Object("Suspect", suspect, Vector3(0.0f, 200.0f, 0.0f)));
  Child(stage, Object("Victim", victim, Vector3(0.0f, 90.0f, 0.0f)));
  for (int i = 0; i < 4; ++i)
    Child(stage, Object(StageSceneWriter::kStageContainers[2 + i], cameras[i], Aim(cameras[i], suspect + kChest)));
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
// facing the hall's cameras.
Vector3 Seat(int i) {
  const float x = (static_cast<float>(i) - (StageSceneWriter::kSeats - 1) / 2.0f) * kSeatSpacing;
  return Vector3(x, 0.0f, std::abs(x) * 0.15f);
}
const Vector3 kFacingCamera(0.0f, 180.0f, 0.0f);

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
  const Vector3 introCamera(0.0f, 0.9f, -5.0f);
  Child(intro, VirtualCamera("IntroCamera", introCamera, Aim(introCamera, kChest), false));
  for (int i = 0; i < StageSceneWriter::kSeats; ++i)
    Child(intro, Object("p" + std::to_string(i + 1), Seat(i), kFacingCamera));

  Json arrest = Object("Arrest", arrestAt);
  arrest["active"] = false;
  Component(arrest, "TimelineDirector", Timeline(kArrestSeconds, "ArrestCamera"));
  const Vector3 arrestCamera(0.0f, 0.85f, -4.0f);
  Child(arrest, VirtualCamera("ArrestCamera", arrestCamera, Aim(arrestCamera, kChest), false));
  // The pair in the middle, the others round them, the spare one behind.
  Child(arrest, Object("Winner", Vector3(-0.45f, 0.0f, 0.0f), kFacingCamera));
  Child(arrest, Object("Arrested", Vector3(0.45f, 0.0f, 0.0f), kFacingCamera));
  const float sides[StageSceneWriter::kArrestSideSlots] = {-1.3f, 1.3f, -2.1f, 2.1f};
  for (int i = 0; i < StageSceneWriter::kArrestSideSlots; ++i)
    Child(arrest, Object("p" + std::to_string(i + 1), Vector3(sides[i], 0.0f, 0.35f + 0.25f * (i / 2)), kFacingCamera));
  Child(arrest, Object("ExtraWin", Vector3(0.0f, 0.0f, 1.0f), kFacingCamera));
  Child(arrest, Object("ExtraLoss", Vector3(0.0f, 0.0f, 1.0f), kFacingCamera));

  Component(cutscenes, "CutsceneView", Json{{"m_IntroCutscene", Ref("Cutscenes/Intro")},
                                            {"m_ArrestCutscene", Ref("Cutscenes/Arrest")}});
  Component(cutscenes, "CutsceneViewLink");
  Child(cutscenes, std::move(intro));
  Child(cutscenes, std::move(arrest));
  return cutscenes;
}

Json Foyer(const Vector3& foyer, const Vector3& arrestAt, const std::string& modelReference,
           const std::string& floorColour) {
  Json hall = Object("Foyer", foyer);
  Json fields = Json::object();
  for (int i = 0; i < StageSceneWriter::kSeats; ++i) {
    const std::string name = "Seat_" + std::to_string(i + 1);
    Child(hall, Object(name, Seat(i), kFacingCamera));
    fields["m_Locators[" + std::to_string(i) + "]"] = Ref("Foyer/" + name);
  }
  Component(hall, "AccusationView", fields);
  Child(hall, Floor("Floor", Vector3(0.0f, -0.05f, 0.6f), Vector3(8.0f, 0.1f, 4.0f), modelReference, floorColour));
  Child(hall, Floor("ArrestFloor", arrestAt - foyer + Vector3(0.0f, -0.05f, 0.4f), Vector3(6.5f, 0.1f, 3.0f),
                    modelReference, floorColour));
  return hall;
}

}  // namespace

void StageSceneWriter::Add(const BoardModel& board, const std::string& modelReference, const std::string& floorColour,
                           Json& root) {
  Json* stages = Find(root, "ReenactmentLocators");
  Json* cameras = Find(root, "CameraParent");
  if (!stages || !cameras) return;  // the scene check names what is missing

  const Coord origin = board.boundsLower;
  const float width = static_cast<float>(board.boundsUpper.x - origin.x + 1);
  for (const BoardArea& area : board.areas) {
    if (area.isCorridor || area.spaces.empty()) continue;
    Vector3 low(1e9f), high(-1e9f);
    for (Coord c : area.spaces) {
      const Vector3 p = Engine::BoardGrid::SquareCenter(c.x - origin.x, c.y - origin.y, 1.0f);
      low = Vector3(std::min(low.x, p.x), 0.0f, std::min(low.z, p.z));
      high = Vector3(std::max(high.x, p.x), 0.0f, std::max(high.z, p.z));
    }
    Child(*stages, Stage(area, (low + high) * 0.5f));
  }

  for (const char* name : kStageCameras) Child(*cameras, VirtualCamera(name, Vector3(0.0f), Vector3(0.0f)));
  // The board's far edge is z = 0; the hall lies beyond it.
  const Vector3 foyer(width / 2.0f, 0.0f, kFoyerDistance);
  const Vector3 arrestAt = foyer + Vector3(kArrestOffsetX, 0.0f, 0.0f);
  for (int i = 0; i < kSeats; ++i) {
    const Vector3 at = foyer + Seat(i) + Vector3(0.0f, 0.55f, -1.5f);
    Child(*cameras, VirtualCamera("Foyer_p" + std::to_string(i + 1), at, Aim(at, foyer + Seat(i) + kChest)));
  }
  // The shared hall camera sees every seat; the photograph stands where the
  // arrest's own camera does.
  const Vector3 hallCamera = foyer + Vector3(0.0f, 1.1f, -6.0f);
  for (Json& camera : (*cameras)["children"]) {
    const std::string name = camera.value("name", std::string());
    if (name == "Foyer" || name == "Foyer 4:3") {
      camera["position"] = Vec(hallCamera);
      camera["rotation"] = Vec(Aim(hallCamera, foyer + kChest));
    } else if (name == "SnapshotCamera") {
      const Vector3 at = arrestAt + Vector3(0.0f, 0.85f, -4.0f);
      camera["position"] = Vec(at);
      camera["rotation"] = Vec(Aim(at, arrestAt + kChest));
      camera["active"] = false;
      if (!camera.contains("components"))
        Component(camera, "Camera", Json{{"m_FieldOfView", kFieldOfView}, {"m_NearClipPlane", 0.1}, {"m_FarClipPlane", 60.0}});
    }
  }
  Child(root, Foyer(foyer, arrestAt, modelReference, floorColour));
  Child(root, Cutscenes(foyer, arrestAt));
  Child(root, Object("Photographer"));
  Component(root["children"].back(), "ArrestPhotographer", Json{{"m_ScaleFactor", 0.5}});
}

}  // namespace Vesko::ContentBuild
