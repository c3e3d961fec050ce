// The board scenes the content build makes from the board maps: what they
// hold, that a fault in them fails the build naming board and object, and
// that the build writes the same bytes every time.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "content/tools/ArtPalette.h"
#include "content/tools/BoardCompiler.h"
#include "content/tools/BoardSceneCheck.h"
#include "content/tools/BoardSceneWriter.h"
#include "content/tools/Inventory.h"
#include "content/tools/RoomNamePlates.h"
#include "content/tools/TextTable.h"
#include "content/tools/TextUtil.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/MathTypes.h"

namespace {

using namespace Vesko::ContentBuild;
using Json = nlohmann::ordered_json;
using Engine::Vector3;

// Read in binary mode so no line ending is translated: the built-bundle test compares these
// strings byte for byte with what the writer makes. A file that cannot be opened gives an empty
// string, not an error, so a missing file shows up later as a failed compile or a failed
// comparison.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A map that does not compile fails the expectation here but does not stop the caller, which goes
// on with an empty model; its later failures then follow from this one. The diagnostics are local
// and are not printed.
BoardModel Board(const std::string& theme) {
  Diagnostics diag;
  const std::string file = std::string(VESKO_CONTENT_SOURCE_DIR) + "/" + theme + "/board.map";
  auto board = BoardCompiler::Compile(ReadText(file), file, diag);
  EXPECT_TRUE(board.has_value());
  return board ? *board : BoardModel{};
}

// Gathers what BoardSceneWriter::Make needs besides the board itself. The bundle is a fixed test
// name, so references in the scenes start with "test_3d/"; a test that compares against real build
// output has to replace it first.
BoardSceneTheme Theme(const std::string& theme) {
  Diagnostics diag;
  const ArtPalette palette =
      ArtPalette::Read(std::string(VESKO_CONTENT_ART_SOURCE_DIR) + "/" + theme + "/palette.txt", diag);
  BoardSceneTheme t;
  t.themeId = theme;
  t.bundle = "test_3d";
  // The palette is a plain list, so the order of these names matters: a colour is known by its
  // position. A name the palette file lacks is skipped, and the colours after it move up by one.
  for (const char* name : {"ground", "ink", "ivory", "ochre", "grey", "white", "teal", "vermilion", "sage", "indigo"})
    if (const std::string* c = palette.Find(name)) t.palette.push_back(*c);
  // The rooms' names as the content build finds them: the terms their cards
  // name, in each language the build ships.
  const std::string prefix = theme + "/Cards/";
  std::istringstream languages(ReadText(std::string(VESKO_CONTENT_SOURCE_DIR) + "/Text/languages.txt"));
  for (std::string line; std::getline(languages, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The code is the text before the first space. With no space, find gives npos and substr keeps
    // the whole line, so a bare code works too.
    const std::string code = line.substr(0, line.find(' '));
    TextTable texts;
    const std::string file = std::string(VESKO_CONTENT_SOURCE_DIR) + "/Text/" + code + "/" + theme + ".txt";
    texts.Parse(ReadText(file), file, diag);
    // British English fills the main titles and each other code its own map. Both sides of the
    // choice are maps of the same type, so the reference binds to the theme's own map and the loop
    // below writes straight into it. A language with no matching terms still leaves an empty map
    // under its code.
    auto& titles = code == "en-GB" ? t.roomTitles : t.localRoomTitles[code];
    for (const auto& [term, entry] : texts.Entries())
      if (term.rfind(prefix, 0) == 0) titles[term.substr(prefix.size())] = entry.text;
  }
  t.titleFont = "EB Garamond";
  return t;
}

// Gives a pointer into the tree itself, so a write through it changes the scene. It stays good
// until the children array is altered. A node without children is no error: indexing adds a null
// "children" member to it, the loop finds nothing, and the result is nullptr.
Json* Child(Json& node, const std::string& name) {
  for (Json& c : node["children"])
    if (c["name"] == name) return &c;
  return nullptr;
}

// Walks down by name from the root and returns the node in place, ready to be edited. A missing
// step throws, which GoogleTest reports as a failure, so a test that names an object the scene no
// longer has cannot pass by editing nothing. An empty list returns the root.
Json& Path(Json& root, std::initializer_list<const char*> names) {
  Json* at = &root;
  for (const char* n : names) {
    at = Child(*at, n);
    if (!at) throw std::runtime_error(std::string("no ") + n);
  }
  return *at;
}

// Drops the first child of that name. It throws when there is none, since otherwise a fault case
// would hand the check an unbroken scene.
void Remove(Json& parent, const std::string& name) {
  Json& children = parent["children"];
  for (std::size_t i = 0; i < children.size(); ++i)
    if (children[i]["name"] == name) {
      // Erasing shifts the later children down, so the loop must not go on with its old index and
      // size; it returns at once.
      children.erase(i);
      return;
    }
  throw std::runtime_error("no " + name);
}

}  // namespace

// Compares two runs on the same board as whole strings, with the theme read afresh for each, so
// anything in the writer that varies from run to run, such as the order of an unordered container,
// would show here. After that it follows the references between the three outputs.
TEST(BoardSceneWriter, EachBoardGivesItsSceneDataAndModelTheSameEveryTime) {
  for (const char* theme : {"Harrowmere", "Saltmarsh"}) {
    SCOPED_TRACE(theme);
    const BoardModel board = Board(theme);
    BoardSceneFiles first, second;
    Diagnostics diag;
    ASSERT_TRUE(BoardSceneWriter::Make(board, Theme(theme), first, diag))
        << (diag.Messages().empty() ? "" : diag.Messages().front().text);
    ASSERT_TRUE(BoardSceneWriter::Make(board, Theme(theme), second, diag));
    EXPECT_EQ(first.scene, second.scene);
    EXPECT_EQ(first.boardData, second.boardData);
    EXPECT_EQ(first.model, second.model);

    const Json scene = Json::parse(first.scene);
    EXPECT_EQ(scene["name"], BoardSceneWriter::SceneTemplateName(theme));
    // Meshes come from the model by bundle path; the model names them.
    const Json model = Json::parse(first.model);
    std::set<std::string> meshes;
    for (const Json& m : model["meshes"]) meshes.insert(m["name"].get<std::string>());
    // A std::function rather than a plain lambda, because the walk calls itself by name for each
    // child. Nodes without components or children fall back to empty arrays and end the descent.
    std::function<void(const Json&)> refs = [&](const Json& node) {
      for (const Json& c : node.value("components", Json::array()))
        if (c["type"] == "MeshFilter") {
          const std::string ref = c["fields"]["m_Mesh"]["$asset"];
          const std::string prefix = "test_3d/GameAssets/3D/Boards/" + std::string(theme) + "/Board.gltf#";
          // The part before '#' must be this theme's model file and the part after it a mesh in
          // that model. For "test_3d/GameAssets/3D/Boards/Harrowmere/Board.gltf#RoomNames" the
          // looked-up name is "RoomNames". A failed ASSERT leaves just this call of the walk; the
          // calls above it carry on.
          ASSERT_EQ(ref.rfind(prefix, 0), 0u) << ref;
          EXPECT_TRUE(meshes.count(ref.substr(prefix.size()))) << ref;
        }
      for (const Json& child : node.value("children", Json::array())) refs(child);
    };
    refs(scene["root"]);
    // One square object per square of the map.
    EXPECT_EQ(Json::parse(first.boardData)["root"]["children"].size(), board.spaces.size());
  }
}

// Makes one good scene, then breaks a fresh copy of it in one way per case and expects
// BoardSceneCheck to refuse it with the exact message. Most edits reach components and children by
// index, so a change to the order in which the writer emits them has to be carried over to these
// cases.
TEST(BoardSceneWriter, AFaultInTheSceneFailsNamingBoardAndObject) {
  const BoardModel board = Board("Harrowmere");
  BoardSceneFiles files;
  Diagnostics made;
  ASSERT_TRUE(BoardSceneWriter::Make(board, Theme("Harrowmere"), files, made));
  // The fields are the trace label, the edit made to the scene, and the end of the expected
  // message; the shared start, with the board's name, is put in front when it is compared.
  struct Case {
    const char* what;
    std::function<void(Json&)> breakIt;
    const char* message;
  };
  const Case cases[] = {
      {"a room without its victim locator",
       [](Json& r) { Remove(Path(r, {"ROOT_board", "room_boathouse"}), "Victim"); },
       "'ROOT_board/room_boathouse/Victim' is missing"},
      {"a roof without its removable part",
       [](Json& r) { Remove(Path(r, {"ROOT_board", "room_chapel", "Roof"}), "removable"); },
       "'ROOT_board/room_chapel/Roof/removable' is missing"},
      {"five token locators", [](Json& r) { Path(r, {"TokenLocators", "Aviary"})["children"].erase(0); },
       "'TokenLocators/Aviary' holds 5 locators, not six"},
      {"highlight parts out of order",
       [](Json& r) {
         // Nothing is missing after the swap; the order alone is wrong. The check goes by child
         // position here, not just by name.
         Json& children = Path(r, {"RoomsHighlights", "Gallery"})["children"];
         std::swap(children[0], children[1]);
       },
       "'RoomsHighlights/Gallery' lacks 'Darken' as child 0"},
      {"no exterior", [](Json& r) { Remove(Path(r, {"RoomsHighlights"}), "Exterior"); },
       "'RoomsHighlights/Exterior' is missing"},
      {"a virtual camera before the real one",
       [](Json& r) {
         Json& children = Path(r, {"CameraParent"})["children"];
         std::swap(children[0], children[1]);
       },
       "'CameraParent' does not hold the real camera first"},
      {"no room top view", [](Json& r) { Remove(Path(r, {"CameraParent"}), "MapRoomTopView"); },
       "'CameraParent/MapRoomTopView' is missing"},
      {"no token camera", [](Json& r) { Remove(Path(r, {"CameraParent"}), "FollowTokenTopView 4:3"); },
       "'CameraParent/FollowTokenTopView 4:3' is missing"},
      {"no follow point", [](Json& r) { Remove(Path(r, {"CameraParent"}), "CameraFollow"); },
       "'CameraParent/CameraFollow' is missing"},
      {"no rig", [](Json& r) { Path(r, {"CameraParent"}).erase("components"); },
       "'CameraParent' carries no camera rig (CameraOverMind)"},
      {"a door finder off its square",
       [](Json& r) {
         // Moves the finder by a whole unit along x, which the expected message treats as off its
         // square. The value is changed relative to where it stands, so the case does not depend
         // on the map's coordinates.
         Json& finder = Path(r, {"ROOT_board", "room_observatory", "Doors", "Door_0", "Detectors", "FinderB"});
         finder["position"][0] = finder["position"][0].get<double>() + 1.0;
       },
       "'ROOT_board/room_observatory/Doors/Door_0/Detectors/FinderB' does not overlap its square"},
      {"a door without its trigger",
       [](Json& r) { Path(r, {"ROOT_board", "room_chapel", "Doors", "Door_0"}).erase("components"); },
       "'ROOT_board/room_chapel/Doors/Door_0' has no DoorAnimationTrigger"},
      {"a trigger whose detector is another door's",
       [](Json& r) {
         Json& trigger = Path(r, {"ROOT_board", "room_chapel", "Doors", "Door_0"})["components"][0];
         // The key "m_PlayerDetectors.1" is one flat name with a dot in it, not a nested path. The
         // new value is a well-formed path to the matching detector of another room's door, so it
         // takes a comparison with the door's own path to find the fault.
         trigger["fields"]["m_PlayerDetectors.1"]["$object"] = "ROOT_board/room_aviary/Doors/Door_0/Detectors/OuterDetector";
       },
       "'ROOT_board/room_chapel/Doors/Door_0' has a DoorAnimationTrigger whose m_PlayerDetectors.1 is not "
       "'ROOT_board/room_chapel/Doors/Door_0/Detectors/OuterDetector'"},
      {"a trigger without its closing sound",
       [](Json& r) {
         Path(r, {"ROOT_board", "room_chapel", "Doors", "Door_0"})["components"][0]["fields"].erase("m_CloseAudio");
       },
       "'ROOT_board/room_chapel/Doors/Door_0' has a DoorAnimationTrigger without m_CloseAudio"},
      {"a door model without its open clip",
       [](Json& r) { Path(r, {"ROOT_board", "room_chapel", "Doors", "Door_0", "Model"})["components"].erase(2); },
       "'ROOT_board/room_chapel/Doors/Door_0/Model' has no ClipPlayer with the door's open clip"},
      {"a finder that is only a box",
       [](Json& r) {
         // Takes away the second component and leaves the first, so the object and its box still
         // exist and the finder component is what the check must miss.
         Path(r, {"ROOT_board", "room_chapel", "Doors", "Door_0", "Detectors", "FinderA"})["components"].erase(1);
       },
       "'ROOT_board/room_chapel/Doors/Door_0/Detectors/FinderA' has no DoorAnimationDoorFinder"},
      {"a passage room without its sound player",
       [](Json& r) {
         // The sound player is the first component of a passage room. The Animator comes second,
         // which is why the next case reaches for index 1.
         Json& components = Path(r, {"ROOT_board", "room_boathouse"})["components"];
         components.erase(components.begin());
       },
       "'ROOT_board/room_boathouse' has no SecretPassageAudioPlayer for the room Boathouse"},
      {"a passage hatch opening in silence",
       [](Json& r) {
         // Keeps the state and its clip and removes just the clip's events, so the check has to
         // look inside the clip to notice that the sound is not called.
         Path(r, {"ROOT_board", "room_boathouse"})["components"][1]["fields"]["m_Controller"]["clips"][0].erase("events");
       },
       "'ROOT_board/room_boathouse' has an Animator state 'open_secret_passage' whose clip does not call "
       "ANIMATION_PlayOpenSound"},
      {"a passage path that cannot rest",
       [](Json& r) {
         // The path's states are a list, and "idle" is the third, as the expected message shows.
         // Reordering them in the writer would make this erase a different state.
         Json& states = Path(r, {"SecretPassageLocators", "Boathouse"})["components"][0]["fields"]["m_Controller"]
                                ["layers"][0]["states"];
         states.erase(2);
       },
       "'SecretPassageLocators/Boathouse' has no Animator state 'idle'"},
      {"a passage path running on into the room at its other end",
       [](Json& r) {
         // Copies the second point of the passage room at the other end. The point is a valid
         // place on the board, so the case shows that the check compares it with the room's own
         // area.
         Path(r, {"SecretPassageLocators", "Boathouse"})["children"][1]["position"] =
             Path(r, {"SecretPassageLocators", "Bathhouse"})["children"][1]["position"];
       },
       "'SecretPassageLocators/Boathouse/Point_1' lies outside the room Boathouse"},
      {"a passage path point under the floor",
       [](Json& r) { Path(r, {"SecretPassageLocators", "Boathouse"})["children"][0]["position"][1] = -0.5; },
       "'SecretPassageLocators/Boathouse/Point_0' lies off the room's floor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Parsed again for each case so that one case's damage does not carry over into the next.
    Json scene = Json::parse(files.scene)["root"];
    c.breakIt(scene);
    Diagnostics diag;
    EXPECT_FALSE(BoardSceneCheck::Check(board, scene, diag));
    // Stops the test when nothing was reported, because the failure text below reads the first
    // message, which an empty list does not have.
    ASSERT_TRUE(diag.HasErrors());
    EXPECT_TRUE(diag.Contains("board scene Harrowmere: the object " + std::string(c.message)))
        << diag.Messages().front().text;
  }
}

namespace {

// The position as written, relative to the node's parent. A node that leaves it out counts as
// standing at its parent's origin.
Vector3 At(const Json& node) {
  const Json p = node.value("position", Json::array({0.0, 0.0, 0.0}));
  return Vector3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
}

// Whether the segment from a to b crosses the box (centre c, size s).
bool Crosses(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& s) {
  // Points on the segment are a + t(b - a) with t from 0 to 1, and each axis narrows the span of t
  // inside the box. From (0,4,0) to (0,0,0) through a box at (0,2,0) of size (2,1,2): x and z are
  // constant and inside, y runs between 1.5 and 2.5, giving t from 0.375 to 0.625, so it crosses.
  float enter = 0.0f, leave = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const float from = a[i], step = b[i] - a[i], lo = c[i] - s[i] / 2, hi = c[i] + s[i] / 2;
    // The segment hardly moves along this axis, and dividing by the step would give huge or
    // undefined values. It is either between the two faces all the way, and the axis sets no
    // limit, or outside them, and it misses the box.
    if (std::abs(step) < 1e-6f) {
      if (from < lo || from > hi) return false;
      continue;
    }
    float t0 = (lo - from) / step, t1 = (hi - from) / step;
    // Going in the negative direction the segment meets the high face first, so the two values
    // come out reversed; in the example above they are 0.625 and 0.375.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0), leave = std::min(leave, t1);
    // The spans of the axes no longer overlap, so no point is inside on all of them at once. Equal
    // values pass, so a segment that just touches an edge counts as crossing.
    if (enter > leave) return false;
  }
  return true;
}

// Every box (centre, size) under the node, the node at the given origin.
void Boxes(const Json& node, const Vector3& origin, std::vector<std::pair<Vector3, Vector3>>& out) {
  // Only positions are added up on the way down; rotations and a parent's scale are not applied. A
  // node counts as a box when it has a scale, and its children are visited either way.
  const Vector3 at = origin + At(node);
  if (node.contains("scale")) {
    const Json& s = node["scale"];
    out.emplace_back(at, Vector3(s[0].get<float>(), s[1].get<float>(), s[2].get<float>()));
  }
  for (const Json& child : node.value("children", Json::array())) Boxes(child, at, out);
}

// True when each colour of the node's own mesh renderers lets the floor show through. Colours are
// text: "#ff000080" passes, while "#ff0000", with no alpha digits, and "#ff0000ff", fully opaque,
// do not. A node without a renderer also gives true, and children are not looked at.
bool Washed(const Json& node) {
  for (const Json& c : node.value("components", Json::array()))
    if (c["type"] == "MeshRenderer")
      for (const Json& colour : c["fields"]["m_Colours"]) {
        const std::string text = colour;
        if (text.size() != 9 || text.substr(7) == "ff") return false;
      }
  return true;
}

}  // namespace

// A suggestion's close-up looks down into the room from the room's camera
// while the roofs are up: the roof leaves the room's floor in sight, and a
// lit, hovered or darkened room keeps its floor showing through the mark.
TEST(BoardSceneWriter, ARoomsCameraSeesItsFloorUnderTheRoofAndThroughItsMarks) {
  for (const char* theme : {"Harrowmere", "Saltmarsh"}) {
    SCOPED_TRACE(theme);
    const BoardModel board = Board(theme);
    BoardSceneFiles files;
    Diagnostics diag;
    ASSERT_TRUE(BoardSceneWriter::Make(board, Theme(theme), files, diag));
    Json scene = Json::parse(files.scene)["root"];
    const Json data = Json::parse(files.boardData)["root"];
    std::map<std::string, Vector3> squares;
    for (const Json& square : data["children"]) {
      squares[square["name"]] = At(square);
      // A square is taken for a corridor when its first colour has no alpha digits: "#808080" is 7
      // characters long, a see-through colour 9. The renderer is read as the square's second
      // component.
      const bool corridor = square["components"][1]["fields"]["m_Colours"][0].get<std::string>().size() == 7;
      if (!corridor) EXPECT_TRUE(Washed(square)) << square["name"] << " hides its room's floor when lit";
    }
    int rooms = 0;
    for (const BoardArea& area : board.areas) {
      if (area.isCorridor) continue;
      SCOPED_TRACE(area.name);
      ++rooms;
      const Vector3 camera = At(Path(scene, {"CameraParent", area.name.c_str()}));
      std::vector<std::pair<Vector3, Vector3>> roof;
      // The roof boxes start from a zero origin, and the camera and squares are read relative to
      // their own parents, so comparing them needs those parents to share one origin.
      Boxes(Path(scene, {"ROOT_board", ("room_" + ToLower(area.name)).c_str(), "Roof"}), Vector3(0.0f), roof);
      // With no boxes nothing could hide a square, and the count below would be zero without
      // having tested anything.
      ASSERT_FALSE(roof.empty());
      float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
      for (Coord c : area.spaces) {
        // Square objects are named by their coordinate's text, which links the map's areas to the
        // scene data. Using at() makes a missing square throw instead of quietly adding one at the
        // origin.
        const Vector3 p = squares.at(c.ToString());
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
      }
      // Every square but the room's outer ring, seen just over the floor's marks.
      int inner = 0, hidden = 0;
      for (Coord c : area.spaces) {
        const Vector3 p = squares.at(c.ToString());
        // The ring is measured on the room's bounding box: squares on its lowest or highest x or z
        // are left out. A full 5 by 4 room keeps 3 by 2, so 6 inner squares.
        if (p.x <= minX || p.x >= maxX || p.z <= minZ || p.z >= maxZ) continue;
        ++inner;
        const Vector3 floor(p.x, 0.05f, p.z);
        for (const auto& [centre, size] : roof)
          if (Crosses(camera, floor, centre, size)) {
            // One box in the way is enough; stopping here counts a square once even when several
            // parts of the roof cover it.
            ++hidden;
            break;
          }
      }
      EXPECT_EQ(hidden, 0) << hidden << " of the room's " << inner << " inner squares are behind its roof";
      for (const char* mark : {"Darken", "Highlight", "Hover"})
        EXPECT_TRUE(Washed(Path(scene, {"RoomsHighlights", area.name.c_str(), mark}))) << mark << " hides the floor";
    }
    // Guards against the loop passing because it found hardly any rooms to look at.
    EXPECT_GT(rooms, 5);
    EXPECT_TRUE(Washed(Path(scene, {"RoomsHighlights", "Exterior", "Darken"})));
  }
}

// Each room's name lies on a plate let into its floor, read from the board's
// near edge: one picture of a plate a room, each with its letters drawn, and
// no furniture standing on a plate.
TEST(BoardSceneWriter, EveryRoomIsNamedOnAPlateOnItsFloorClearOfFurniture) {
  for (const char* theme : {"Harrowmere", "Saltmarsh"}) {
    SCOPED_TRACE(theme);
    const BoardModel board = Board(theme);
    BoardSceneFiles files;
    Diagnostics diag;
    ASSERT_TRUE(BoardSceneWriter::Make(board, Theme(theme), files, diag))
        << (diag.Messages().empty() ? "" : diag.Messages().front().text);
    Json scene = Json::parse(files.scene)["root"];
    Json* names = Child(*Child(scene, "ROOT_board"), "RoomNames");
    ASSERT_NE(names, nullptr) << "the board names no room";
    std::size_t rooms = 0;
    // Adds 1 for each area that is not a corridor. The picture's height and the mesh's vertex
    // count are both measured against this number.
    for (const BoardArea& area : board.areas) rooms += !area.isCorridor;

    std::string png;
    // A further language's file, such as "RoomNames_de.png", does not contain "RoomNames.png", so
    // the picture kept is the first language's.
    for (const auto& [path, bytes] : files.textures)
      if (path.find("RoomNames.png") != std::string::npos) png = bytes;
    Engine::Texture2D picture(0, 0);
    std::string error;
    ASSERT_TRUE(picture.TryLoadImage(Engine::Bytes(png.begin(), png.end()), error)) << error;
    // Plates are stacked one below another, so the height must be an exact multiple, and plate
    // number row starts at row * kPlateHeight. The pixel loop relies on this.
    ASSERT_EQ(picture.height(), static_cast<int>(rooms) * RoomNamePlates::kPlateHeight);
    for (std::size_t row = 0; row < rooms; ++row) {
      // The letters: dark pixels in the plate's middle band.
      int ink = 0, band = 0;
      // Looks at the middle third of the plate's height and leaves 100 pixels free at either side,
      // away from the edges. The inner loop counts the pixels visited in band as it goes.
      for (int y = RoomNamePlates::kPlateHeight / 3; y < 2 * RoomNamePlates::kPlateHeight / 3; ++y)
        for (int x = 100; x < picture.width() - 100; ++x, ++band) {
          const Engine::Color32 c = picture.GetPixel(x, static_cast<int>(row) * RoomNamePlates::kPlateHeight + y);
          // The three channels together must stay under 150: (40,40,40) adds up to 120 and counts
          // as ink, (60,60,60) makes 180 and does not.
          ink += c.r + c.g + c.b < 150;
        }
      // More than a twentieth of the band must be dark; of 10000 pixels, at least 501.
      EXPECT_GT(ink, band / 20) << "plate " << row << " has no name on it";
    }
    const Json model = Json::parse(files.model);
    // Starts at -1 so that a model without a "RoomNames" mesh fails the comparison below.
    // Otherwise it becomes the vertex count of the mesh's first part, four corners to a plate: 9
    // rooms need 36.
    int plates = -1;
    for (const Json& m : model["meshes"])
      if (m["name"] == "RoomNames") plates = model["accessors"][m["primitives"][0]["attributes"]["POSITION"].get<int>()]["count"];
    EXPECT_EQ(plates, static_cast<int>(rooms) * 4);

    for (const BoardArea& area : board.areas) {
      if (area.isCorridor) continue;
      SCOPED_TRACE(area.name);
      const Json& label = (*Child(*Child(scene, "LabelLocators"), area.name))["position"];
      for (const Json& prop : (*Child(*Child(*Child(scene, "ROOT_board"), "room_" + ToLower(area.name)), "Props"))["children"]) {
        const float dx = std::fabs(prop["position"][0].get<float>() - label[0].get<float>());
        const float dz = std::fabs(prop["position"][2].get<float>() - label[2].get<float>());
        // A prop is on the plate when its centre lies within half the plate's width in x and also
        // within 0.5 in z. With dx 0, a dz of 0.4 fails and 0.5 passes. The prop's own size is not
        // taken into account.
        EXPECT_FALSE(dx < RoomNamePlates::kWidth / 2 && dz < 0.5f) << prop["name"] << " stands on the name plate";
      }
    }
  }
}

// A further language's names lie on a picture of their own, which the plates'
// object names by language code; a language naming every room as the first
// one does gets none.
TEST(BoardSceneWriter, EachFurtherLanguageNamesTheRoomsOnAPictureOfItsOwn) {
  BoardSceneTheme theme = Theme("Harrowmere");
  // Drops the languages Theme read from the list, so the number of pictures expected below does
  // not change when the build ships another language.
  theme.localRoomTitles.clear();
  Diagnostics diag;
  TextTable german;
  const std::string file = std::string(VESKO_CONTENT_SOURCE_DIR) + "/Text/de/Harrowmere.txt";
  german.Parse(ReadText(file), file, diag);
  const std::string prefix = "Harrowmere/Cards/";
  for (const auto& [term, entry] : german.Entries())
    if (term.rfind(prefix, 0) == 0) theme.localRoomTitles["de"][term.substr(prefix.size())] = entry.text;
  ASSERT_FALSE(theme.localRoomTitles["de"].empty());
  // An exact copy of the first language's names: the case that must produce neither a picture nor
  // an entry in the plates' component.
  theme.localRoomTitles["en-US"] = theme.roomTitles;

  BoardSceneFiles files;
  ASSERT_TRUE(BoardSceneWriter::Make(Board("Harrowmere"), theme, files, diag))
      << (diag.Messages().empty() ? "" : diag.Messages().front().text);
  std::map<std::string, std::string> pictures;
  for (const auto& [path, bytes] : files.textures)
    if (path.find("RoomNames") != std::string::npos) pictures[path.substr(path.rfind('/') + 1)] = bytes;
  // Two pictures from three sets of names, which shows that the copied en-US names were left out.
  ASSERT_EQ(pictures.size(), 2u) << "the first language's picture and the German one";
  ASSERT_TRUE(pictures.count("RoomNames_de.png"));
  EXPECT_NE(pictures["RoomNames_de.png"], pictures["RoomNames.png"]);

  Json scene = Json::parse(files.scene)["root"];
  Json* names = Child(*Child(scene, "ROOT_board"), "RoomNames");
  ASSERT_NE(names, nullptr);
  // Stays null when the plates carry no LocalizedMainTexture, and the is_object assertion then
  // stops the test before the lookups.
  Json textures;
  for (const Json& c : (*names)["components"])
    if (c["type"] == "LocalizedMainTexture") textures = c["fields"]["m_Textures"];
  ASSERT_TRUE(textures.is_object()) << "the plates name no picture by language";
  // The first language is not listed here, and neither is en-US; German is the one entry, given as
  // a full path that starts with the bundle's name.
  EXPECT_EQ(textures.size(), 1u);
  EXPECT_EQ(textures.value("de", ""), "test_3d/GameAssets/3D/Boards/Harrowmere/Textures/RoomNames_de.png");
}

// The content build's own outputs are what the writer makes of the sources.
TEST(BoardSceneWriter, TheBuiltBundlesHoldEveryThemesBoardScene) {
  // Reads the content build's output folder, so the build must have run on the same sources
  // beforehand. An output that is missing reads as an empty string and fails its comparison.
  const std::string platform = std::string(VESKO_CONTENT_BUILD_DIR) + "/pc";
  for (const char* theme : {"Harrowmere", "Saltmarsh"}) {
    SCOPED_TRACE(theme);
    BoardSceneTheme t = Theme(theme);
    // References inside the scene begin with the bundle's name, so the build's own name,
    // "harrowmere_3d" for example, has to be set before Make or the bytes would differ.
    t.bundle = ToLower(theme) + "_3d";
    BoardSceneFiles files;
    Diagnostics diag;
    ASSERT_TRUE(BoardSceneWriter::Make(Board(theme), t, files, diag));
    EXPECT_EQ(ReadText(platform + "/" + t.bundle + "/Scenes/" + theme + ".template.json"), files.scene);
    // The square data goes to the "ingame" bundle for both themes, while the scene and the model
    // go to the theme's own bundle.
    EXPECT_EQ(ReadText(platform + "/ingame/GameAssets/3D/BoardData/" + theme + ".template.json"), files.boardData);
    EXPECT_EQ(ReadText(platform + "/" + t.bundle + "/GameAssets/3D/Boards/" + theme + "/Board.gltf"), files.model);
  }
}

TEST(BoardSceneWriter, TheInventoryChecksSceneObjectsByPath) {
  ContentSet content;
  BoardSceneFiles files;
  Diagnostics made;
  ASSERT_TRUE(BoardSceneWriter::Make(Board("Harrowmere"), Theme("Harrowmere"), files, made));
  content.boardScenesMade = true;
  // Registers one scene, Harrowmere's, with its parsed root beside the text. Paths in the table
  // start with the scene's name and continue with object names from that root.
  content.boardScenes.push_back({"Harrowmere", "Harrowmere", "test_3d", files.scene, files.boardData, files.model,
                                 std::make_shared<const Json>(Json::parse(files.scene)["root"])});
  Diagnostics diag;
  const auto entries = Inventory::Parse(
      "## Scene\n<!-- check: scene-objects -->\n\n| path | by |\n|---|---|\n"
      "| `Harrowmere/ROOT_board/room_chapel/Roof/removable` | roofs |\n"
      "| `Harrowmere/CameraParent/Overview 4:3` | cameras |\n"
      "| `Harrowmere/ROOT_board/room_nowhere` | nobody |\n"
      "| `Saltmarsh/ROOT_board` | a scene not made |\n",
      "INVENTORY.md", diag);
  // One entry for each data row; the heading and the separator row do not count.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_FALSE(Inventory::Check(entries, content, diag));
  // Both bad rows are reported, so the check does not stop at the first. The same diagnostics also
  // went through Parse, so the exact count shows that the table itself raised no error and that
  // the two real objects were found.
  EXPECT_EQ(diag.ErrorCount(), 2);
  EXPECT_TRUE(diag.Contains("the board scene object 'Harrowmere/ROOT_board/room_nowhere'"));
  EXPECT_TRUE(diag.Contains("the board scene object 'Saltmarsh/ROOT_board'"));
}
