/*
 * Walks a generated scene's JSON tree by object name and gathers its faults in one pass instead of
 * stopping at the first. Lookups go through a Checker, which reports a missing object, clears its
 * verdict and hands back null. That null may be passed on as the parent of further lookups, so one
 * missing parent also brings a fault for the children sought under it. The roots come first
 * because the room checks search beneath them; then follow the rooms with their passages and
 * doors, and last the shared cameras.
 */
#include "content/tools/BoardSceneCheck.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/tools/TextUtil.h"

namespace Vesko::ContentBuild {

// These names have to match the shared views BoardSceneWriter makes, and their number the size
// declared in the header.
const char* const BoardSceneCheck::kSharedCameras[5] = {"Overview", "RollDice", "Foyer", "FollowToken",
                                                        "FollowTokenTopView"};

namespace {

using Json = nlohmann::ordered_json;

// Looks at direct children only and returns the first of that name. The pointer leads into the
// caller's tree, so it holds only while that tree is unchanged.
const Json* Child(const Json& node, const std::string& name) {
  auto it = node.find("children");
  if (it == node.end()) return nullptr;
  for (const Json& c : *it)
    if (c.value("name", std::string()) == name) return &c;
  return nullptr;
}

std::size_t ChildCount(const Json& node) {
  auto it = node.find("children");
  return it == node.end() ? 0 : it->size();
}

const Json* Component(const Json& node, const std::string& type) {
  auto it = node.find("components");
  if (it == node.end()) return nullptr;
  for (const Json& c : *it)
    if (c.value("type", std::string()) == type) return &c;
  return nullptr;
}

bool HasComponent(const Json& node, const std::string& type) { return Component(node, type) != nullptr; }

std::array<double, 3> Vec(const Json& node, const char* key) {
  std::array<double, 3> v{0, 0, 0};
  // The scene writer leaves out a position of zero, so an absent key has to read as the origin and
  // not as a fault. An array of another length also reads as zeros.
  auto it = node.find(key);
  if (it != node.end() && it->is_array() && it->size() == 3)
    for (std::size_t i = 0; i < 3; ++i) v[i] = (*it)[i].get<double>();
  return v;
}

// The first object depth first (the node itself included) carrying the class.
const Json* FirstWith(const Json& node, const std::string& type) {
  // The node is tested before its children, so a Camera on "CameraParent" itself would be the hit
  // and fail the check that the first child holds it.
  if (HasComponent(node, type)) return &node;
  if (auto it = node.find("children"); it != node.end())
    for (const Json& c : *it)
      if (const Json* hit = FirstWith(c, type)) return hit;
  return nullptr;
}

// Carries the verdict of one check: once a fault clears m_Ok nothing sets it again. It keeps
// references to the board and the diagnostics, so both must outlive it.
class Checker {
public:
  Checker(const BoardModel& board, Diagnostics& diag) : m_Board(board), m_Diag(diag) {}

  const Json* Need(const Json* parent, const std::string& parentPath, const std::string& name) {
    const Json* found = parent ? Child(*parent, name) : nullptr;
    // A null parent is reported like a missing child, under the full path: parent "ROOT_board" and
    // name "room_hall" give "ROOT_board/room_hall", while an empty parent path gives the bare
    // name.
    if (found == nullptr) Fail((parentPath.empty() ? "" : parentPath + "/") + name, "is missing");
    return found;
  }
  void Fail(const std::string& path, const std::string& what) {
    m_Diag.Error(m_Board.where, "board scene " + m_Board.id + ": the object '" + path + "' " + what);
    m_Ok = false;
  }
  bool ok() const { return m_Ok; }

private:
  const BoardModel& m_Board;
  Diagnostics& m_Diag;
  bool m_Ok = true;
};

// The node's Animator has each state, its clip calling the event named
// beside it (none for an empty name).
void CheckStates(Checker& c, const Json& node, const std::string& path,
                 const std::vector<std::pair<std::string, std::string>>& wanted) {
  // A missing Animator, a missing "fields" and a missing "m_Controller" all leave controller null
  // and end in one fault, since no state can be looked up without it.
  const Json* animator = Component(node, "Animator");
  const Json* controller = nullptr;
  if (animator) {
    const auto fields = animator->find("fields");
    if (fields != animator->end() && fields->contains("m_Controller")) controller = &(*fields)["m_Controller"];
  }
  if (!controller || !controller->is_object()) {
    c.Fail(path, "has no Animator with a controller");
    return;
  }
  // The fallback for value(): an absent list reads as empty, so its loop simply does not run.
  const Json noList = Json::array();
  for (const auto& [state, event] : wanted) {
    std::string clip;
    bool found = false;
    // The layers are searched in order and the first state of the name decides which clip is
    // judged.
    for (const Json& layer : controller->value("layers", noList))
      for (const Json& s : layer.value("states", noList))
        if (!found && s.value("name", std::string()) == state) found = true, clip = s.value("clip", std::string());
    if (!found) {
      c.Fail(path, "has no Animator state '" + state + "'");
      continue;
    }
    // With no event named, the state's presence is enough and its clip is not looked up.
    if (event.empty()) continue;
    // One matching event anywhere in the clip is enough, whatever its time. For example,
    // "open_secret_passage" leads to the clip "hatch_open", whose event list must hold
    // "ANIMATION_PlayOpenSound".
    bool calls = false;
    for (const Json& k : controller->value("clips", noList))
      if (k.value("name", std::string()) == clip)
        for (const Json& e : k.value("events", noList)) calls = calls || e.value("function", std::string()) == event;
    if (!calls) c.Fail(path, "has an Animator state '" + state + "' whose clip does not call " + event);
  }
}

// Whether the point (x, z on the ground) lies over the square, which spans
// [left, left + 1] along x and [-(top + 1), -top] along z.
bool Over(const BoardModel& board, Coord square, double x, double z) {
  // Rows run towards -Z from the board's lower bound. With a lower bound of (2, 3), square (4, 5)
  // gives left 2 and top 2, so it spans x 2 to 3 and z -3 to -2.
  const double left = square.x - board.boundsLower.x, top = square.y - board.boundsLower.y;
  // The edges count as inside, so a point on a shared edge lies over both squares.
  return x >= left && x <= left + 1 && z >= -(top + 1) && z <= -top;
}

// How far above or below the floor a passage path's point may lie.
constexpr double kPassageFloorReach = 0.25;

// A room's passage path is its own way down: every point on the floor over
// one of the room's squares, the last (where the token sinks and rises)
// over the room's passage square.
void CheckPassagePath(Checker& c, const BoardModel& board, const BoardArea& area, const Json& path,
                      const std::string& pathName) {
  // The points are local to the path object, so its position is added to theirs. The root above it
  // is not added, which holds while that root stands at the origin, as the writer leaves it.
  const auto at = Vec(path, "position");
  const std::size_t count = ChildCount(path);
  // Returning here also protects the lookup of "children" below: indexing a const Json by a key it
  // lacks is undefined.
  if (count == 0) {
    c.Fail(pathName, "has no path points");
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const Json& point = path["children"][i];
    const auto local = Vec(point, "position");
    const double x = at[0] + local[0], z = at[2] + local[2];
    const std::string name = pathName + "/" + point.value("name", std::string());
    bool inRoom = false;
    // Tested square by square rather than against the room's bounds, so a point in the notch of an
    // L-shaped room is caught.
    for (const Coord square : area.spaces) inRoom = inRoom || Over(board, square, x, z);
    if (!inRoom) c.Fail(name, "lies outside the room " + area.name);
    // A token walks the points on the room's floor: one far above or below
    // it is never reached.
    if (std::abs(at[1] + local[1]) > kPassageFloorReach) c.Fail(name, "lies off the room's floor");
    // Only the last point is held to the passage square. front() needs a room with a passage,
    // which the caller has tested.
    if (i + 1 == count && !Over(board, area.passages.front().a, x, z))
      c.Fail(name, "is not over the room's passage square " + area.passages.front().a.ToString());
  }
}

}  // namespace

bool BoardSceneCheck::Check(const BoardModel& board, const Json& root, Diagnostics& diag) {
  Checker c(board, diag);
  const Json* boardRoot = c.Need(&root, "", "ROOT_board");
  const Json* tokens = c.Need(&root, "", "TokenLocators");
  const Json* labels = c.Need(&root, "", "LabelLocators");
  const Json* passages = c.Need(&root, "", "SecretPassageLocators");
  const Json* highlights = c.Need(&root, "", "RoomsHighlights");
  // Only its presence matters, so the result is dropped.
  c.Need(&root, "", "GridOverlay");
  const Json* stages = c.Need(&root, "", "ReenactmentLocators");
  const Json* cameras = c.Need(&root, "", "CameraParent");
  c.Need(highlights, "RoomsHighlights", "Exterior");

  for (const BoardArea& area : board.areas) {
    if (area.isCorridor) continue;
    // Only the room object's name is lower-cased: an area "Hall" is sought as "room_hall" here but
    // as "Hall" under the locators, highlights and cameras.
    const std::string roomPath = "ROOT_board/room_" + ToLower(area.name);
    const Json* room = c.Need(boardRoot, "ROOT_board", "room_" + ToLower(area.name));
    c.Need(room, roomPath, "Victim");
    c.Need(room, roomPath, "Murderer");
    c.Need(room, roomPath, "Floor");
    c.Need(room, roomPath, "Walls");
    const Json* roof = c.Need(room, roomPath, "Roof");
    c.Need(roof, roomPath + "/Roof", "removable");
    // The limit equals BoardDressing::kMinPropsPerRoom but is not tied to it, so a change to one
    // does not reach the other. A room with too few free squares for four props fails here.
    if (const Json* props = c.Need(room, roomPath, "Props"); props && ChildCount(*props) < 4)
      c.Fail(roomPath + "/Props", "holds fewer than four props");

    // The writer places locators on the first six squares that end no door, so a room of eight
    // squares with three of them at doors gets five locators and fails.
    if (const Json* locators = c.Need(tokens, "TokenLocators", area.name); locators && ChildCount(*locators) != 6)
      c.Fail("TokenLocators/" + area.name, "holds " + std::to_string(ChildCount(*locators)) + " locators, not six");
    c.Need(labels, "LabelLocators", area.name);
    if (!area.passages.empty()) {
      if (const Json* path = c.Need(passages, "SecretPassageLocators", area.name)) {
        const std::string pathName = "SecretPassageLocators/" + area.name;
        // The empty event names ask only that the three states exist; this path's clips need not
        // call anything.
        CheckStates(c, *path, pathName, {{"secret_passage", ""}, {"close_secret_passage", ""}, {"idle", ""}});
        CheckPassagePath(c, board, area, *path, pathName);
      }
      // A missing room was reported above, so its components are skipped without a second fault.
      if (room) {
        const Json* player = Component(*room, kPassagePlayer);
        const Json noFields = Json::object();
        // The player must name the room exactly as the area does, not in the lower-cased form of
        // the object's name.
        if (!player || player->value("fields", noFields).value("m_RoomName", std::string()) != area.name)
          c.Fail(roomPath, std::string("has no ") + kPassagePlayer + " for the room " + area.name);
        CheckStates(c, *room, roomPath,
                    {{"open_secret_passage", "ANIMATION_PlayOpenSound"},
                     {"close_secret_passage", "ANIMATION_PlayCloseSound"}});
      }
    }
    if (const Json* entry = c.Need(highlights, "RoomsHighlights", area.name)) {
      static const char* const kParts[] = {"Darken", "Highlight", "Hover"};
      const auto& children = entry->find("children");
      for (std::size_t i = 0; i < 3; ++i) {
        // Position counts as well as name: with "Darken" and "Highlight" swapped, both are faults.
        // Children after the third, such as the writer's "Tap", are not looked at.
        const bool there = children != entry->end() && children->size() > i &&
                           (*children)[i].value("name", std::string()) == kParts[i];
        if (!there)
          c.Fail("RoomsHighlights/" + area.name, std::string("lacks '") + kParts[i] + "' as child " + std::to_string(i));
      }
    }
    c.Need(stages, "ReenactmentLocators", area.name);
    c.Need(cameras, "CameraParent", area.name);
    c.Need(cameras, "CameraParent", area.name + "TopView");
    c.Need(cameras, "CameraParent", area.name + kAspectSuffix);
    c.Need(cameras, "CameraParent", area.name + "TopView" + kAspectSuffix);

    // Doors: a working trigger each, both finders over the square they report.
    const Json* doors = c.Need(room, roomPath, "Doors");
    // Without a "Doors" object the loop does not start, which leaves one fault instead of one per
    // door. Doors pair up by index, so "Door_1" is checked against area.doors[1] and the writer
    // must keep that order.
    for (std::size_t i = 0; doors && i < area.doors.size(); ++i) {
      const std::string doorPath = roomPath + "/Doors/Door_" + std::to_string(i);
      const Json* door = c.Need(doors, roomPath + "/Doors", "Door_" + std::to_string(i));
      if (!door) continue;
      const Json* model = c.Need(door, doorPath, "Model");
      if (model) {
        c.Need(model, doorPath + "/Model", "Leaf");
        const Json* player = Component(*model, "ClipPlayer");
        // The clip only has to be present; its curves and length are not examined.
        if (!player || !player->contains("fields") || !(*player)["fields"].contains("m_Clip"))
          c.Fail(doorPath + "/Model", "has no ClipPlayer with the door's open clip");
      }
      const std::string partsPath = doorPath + "/" + kDoorDetectors;
      const Json* parts = c.Need(door, doorPath, kDoorDetectors);
      const Json* trigger = Component(*door, kDoorTrigger);
      if (!trigger) {
        c.Fail(doorPath, std::string("has no ") + kDoorTrigger);
      } else {
        // An absent "fields" becomes an empty object, so the tests below report what is lacking
        // instead of failing on the lookup.
        const Json fields = trigger->value("fields", Json::object());
        // The type is tested before the text is read because get() throws on a value that is not a
        // string.
        for (const char* sound : {"m_OpenAudio", "m_CloseAudio"})
          if (!fields.contains(sound) || !fields[sound].is_string() || fields[sound].get<std::string>().empty())
            c.Fail(doorPath, std::string("has a ") + kDoorTrigger + " without " + sound);
        // List elements are flat keys with the index after a dot, and the targets are paths that
        // start below the scene's root, such as "ROOT_board/room_hall/Doors/Door_0/Model".
        const std::pair<const char*, std::string> wanted[] = {
            {"m_Animation", doorPath + "/Model"},
            {"m_TriggerObject", partsPath},
            {"m_DoorFinderColliders.0", partsPath + "/FinderA"},
            {"m_DoorFinderColliders.1", partsPath + "/FinderB"},
            {"m_PlayerDetectors.0", partsPath + "/InnerDetector"},
            {"m_PlayerDetectors.1", partsPath + "/OuterDetector"}};
        for (const auto& [field, target] : wanted) {
          // The object test has to come first, since value() throws on any other type.
          const bool points = fields.contains(field) && fields[field].is_object() &&
                              fields[field].value("$object", std::string()) == target;
          if (!points) c.Fail(doorPath, std::string("has a ") + kDoorTrigger + " whose " + field + " is not '" + target + "'");
        }
      }
      for (const char* name : {"InnerDetector", "OuterDetector"}) {
        const Json* detector = c.Need(parts, partsPath, name);
        if (detector && !HasComponent(*detector, "DoorPlayerDetector"))
          c.Fail(partsPath + "/" + name, "has no DoorPlayerDetector");
      }
      // Door, detectors and finder positions are summed to place a finder. Those of the room,
      // "Doors" and "ROOT_board" are left out, so the sum is right only while these stand at the
      // origin.
      const auto doorAt = Vec(*door, "position");
      const auto partsAt = parts ? Vec(*parts, "position") : std::array<double, 3>{0, 0, 0};
      // For a room's door, b is the square outside it, the one the finders must report.
      const Coord square = area.doors[i].b;
      const double left = square.x - board.boundsLower.x, top = square.y - board.boundsLower.y;
      for (const char* finderName : {"FinderA", "FinderB"}) {
        const Json* finder = c.Need(parts, partsPath, finderName);
        if (!finder) continue;
        if (!HasComponent(*finder, "DoorAnimationDoorFinder"))
          c.Fail(partsPath + "/" + finderName, "has no DoorAnimationDoorFinder");
        const auto local = Vec(*finder, "position");
        // The half sizes stay zero without a BoxCollider, which makes the overlap test below fail.
        double half[3] = {0, 0, 0};
        for (const Json& comp : finder->value("components", Json::array()))
          if (comp.value("type", std::string()) == "BoxCollider") {
            // The collider's centre is not read: the box is taken to lie round the finder's own
            // position.
            const auto size = Vec(comp["fields"], "size");
            for (int k = 0; k < 3; ++k) half[k] = size[static_cast<std::size_t>(k)] / 2;
          }
        // A door at (3, -3.5) with FinderA at (0.5, 0.2) puts the finder at (3.5, -3.3). With half
        // sizes of 0.15 it covers x 3.35 to 3.65 and z -3.45 to -3.15, within a square of left 3
        // and top 3.
        const double x = doorAt[0] + partsAt[0] + local[0], z = doorAt[2] + partsAt[2] + local[2];
        // The square spans [left, left + 1] along x and [-(top + 1), -top] along z.
        const bool overlaps = half[0] > 0 && half[2] > 0 && x + half[0] > left && x - half[0] < left + 1 &&
                              z + half[2] > -(top + 1) && z - half[2] < -top;
        // The comparisons are strict, so a box that merely touches the square's edge fails. Height
        // is not compared.
        if (!overlaps) c.Fail(partsPath + "/" + finderName, "does not overlap its square " + square.ToString());
      }
    }
  }
  for (const char* name : kSharedCameras) {
    c.Need(cameras, "CameraParent", name);
    c.Need(cameras, "CameraParent", std::string(name) + kAspectSuffix);
  }
  c.Need(cameras, "CameraParent", kSnapshotCamera);
  c.Need(cameras, "CameraParent", kCameraFollow);
  if (cameras && !HasComponent(*cameras, kCameraRig))
    c.Fail("CameraParent", std::string("carries no camera rig (") + kCameraRig + ")");
  if (cameras) {
    const Json* first = FirstWith(*cameras, "Camera");
    // The count is tested first because an empty or absent list has no element 0 to take.
    const Json* firstChild = ChildCount(*cameras) > 0 ? &(*cameras)["children"][0] : nullptr;
    // Comparing addresses is enough, as both pointers lead into the same tree. A virtual camera
    // placed ahead of the real one fails here even though the real one exists.
    if (first == nullptr || first != firstChild) c.Fail("CameraParent", "does not hold the real camera first");
  }
  return c.ok();
}

}  // namespace Vesko::ContentBuild
