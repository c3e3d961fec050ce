// The furnishing of the generated boards: every room's floor carries a
// texture of the board's own and at least four props of its kind, props
// keep off the squares tokens, staged figures and doors use and stay low
// enough for the cameras, and the corridors are paved.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>

#include "content/tools/ArtPalette.h"
#include "content/tools/BoardCompiler.h"
#include "content/tools/BoardDressing.h"
#include "content/tools/BoardSceneWriter.h"
#include "content/tools/SourceTree.h"
#include "content/tools/TextUtil.h"

namespace {

using namespace Vesko::ContentBuild;
using Json = nlohmann::ordered_json;

std::string ReadText(const std::string& path) {
  std::string text;
  SourceTree::ReadFile(path, text);
  return text;
}

struct Made {
  BoardModel board;
  BoardSceneFiles files;
  Json root;
};

Made Make(const std::string& theme) {
  Made m;
  Diagnostics diag;
  const std::string file = std::string(VESKO_CONTENT_SOURCE_DIR) + "/" + theme + "/board.map";
  auto board = BoardCompiler::Compile(ReadText(file), file, diag);
  EXPECT_TRUE(board.has_value());
  if (!board) return m;
  m.board = *board;
  const ArtPalette palette =
      ArtPalette::Read(std::string(VESKO_CONTENT_ART_SOURCE_DIR) + "/" + theme + "/palette.txt", diag);
  BoardSceneTheme t;
  t.themeId = theme;
  t.bundle = ToLower(theme) + "_3d";
  for (const char* name : {"ground", "ink", "ivory", "ochre", "grey", "white", "teal", "vermilion", "sage", "indigo"})
    if (const std::string* c = palette.Find(name)) t.palette.push_back(*c);
  EXPECT_TRUE(BoardSceneWriter::Make(m.board, t, m.files, diag))
      << (diag.Messages().empty() ? "" : diag.Messages().front().text);
  if (!m.files.scene.empty()) m.root = Json::parse(m.files.scene)["root"];
  return m;
}

const Json* Child(const Json& node, const std::string& name) {
  if (!node.contains("children")) return nullptr;
  for (const Json& c : node["children"])
    if (c["name"] == name) return &c;
  return nullptr;
}

const Json* Component(const Json& node, const std::string& type) {
  if (!node.contains("components")) return nullptr;
  for (const Json& c : node["components"])
    if (c["type"] == type) return &c;
  return nullptr;
}

// The texture a renderer shows, "" for none.
std::string TextureOf(const Json& node) {
  const Json* renderer = Component(node, "MeshRenderer");
  if (!renderer || !renderer->contains("fields") || !(*renderer)["fields"].contains("m_MainTex")) return "";
  return (*renderer)["fields"]["m_MainTex"]["$asset"].get<std::string>();
}

std::string MeshOf(const Json& node) {
  const Json* filter = Component(node, "MeshFilter");
  if (!filter) return "";
  const std::string ref = (*filter)["fields"]["m_Mesh"]["$asset"];
  return ref.substr(ref.rfind('#') + 1);
}

float Distance2D(const Json& a, const Json& b) {
  return std::hypot(a[0].get<float>() - b[0].get<float>(), a[2].get<float>() - b[2].get<float>());
}

}  // namespace

TEST(BoardDressing, EveryRoomHasItsFloorTextureAndFurnitureClearOfTokensAndDoors) {
  for (const char* theme : {"Harrowmere", "Saltmarsh"}) {
    SCOPED_TRACE(theme);
    const Made m = Make(theme);
    ASSERT_FALSE(m.root.is_null());
    std::map<std::string, std::string> textures(m.files.textures.begin(), m.files.textures.end());
    const std::string bundle = ToLower(theme) + "_3d/";
    auto shipped = [&](const std::string& ref) {
      if (ref.rfind(bundle, 0) != 0) return false;
      auto it = textures.find(ref.substr(bundle.size()));
      return it != textures.end() && it->second.rfind("\x89PNG", 0) == 0;
    };
    const Json* boardRoot = Child(m.root, "ROOT_board");
    ASSERT_NE(boardRoot, nullptr);
    const Json* corridor = Child(*boardRoot, "Corridor");
    ASSERT_NE(corridor, nullptr);
    EXPECT_TRUE(shipped(TextureOf(*corridor))) << TextureOf(*corridor);
    EXPECT_NE(Child(*boardRoot, "WallCaps"), nullptr);

    // The parts of each mesh in the model file (it keeps only the parts with triangles).
    std::map<std::string, std::size_t> parts;
    const Json model = Json::parse(m.files.model);
    for (const Json& mesh : model["meshes"]) parts[mesh["name"].get<std::string>()] = mesh["primitives"].size();
    std::set<std::string> kinds;
    for (const BoardArea& area : m.board.areas) {
      if (area.isCorridor) continue;
      SCOPED_TRACE(area.name);
      const Json* room = Child(*boardRoot, "room_" + ToLower(area.name));
      ASSERT_NE(room, nullptr);
      const std::string floor = TextureOf(*Child(*room, "Floor"));
      EXPECT_TRUE(shipped(floor)) << floor;
      kinds.insert(floor.substr(floor.find("Floor_")).substr(6, 4));

      const Json* props = Child(*room, "Props");
      ASSERT_NE(props, nullptr);
      EXPECT_GE((*props)["children"].size(), static_cast<std::size_t>(BoardDressing::kMinPropsPerRoom));
      // The squares tokens stand on, the staged victim and murderer and the door tiles stay clear.
      std::vector<Json> kept;
      for (const Json& locator : (*Child(*Child(m.root, "TokenLocators"), area.name))["children"])
        kept.push_back(locator["position"]);
      for (const char* staged : {"Victim", "Murderer"}) kept.push_back((*Child(*room, staged))["position"]);
      const Json* doors = Child(*room, "Doors");
      for (const Json& door : (*doors)["children"]) {
        const Json& at = door["position"];
        const Json& inner = (*Child(*Child(door, "Detectors"), "InnerDetector"))["position"];
        kept.push_back(
            Json::array({at[0].get<float>() + inner[0].get<float>(), 0, at[2].get<float>() + inner[2].get<float>()}));
      }
      std::set<std::pair<float, float>> squares;
      for (const Json& prop : (*props)["children"]) {
        const std::string mesh = MeshOf(prop);
        EXPECT_GT(BoardDressing::PropHeight(mesh), 0.1f) << mesh;
        EXPECT_LE(BoardDressing::PropHeight(mesh), BoardDressing::kMaxPropHeight) << mesh;
        for (const Json& k : kept) EXPECT_GT(Distance2D(prop["position"], k), 0.5f) << prop["name"];
        const Json* renderer = Component(prop, "MeshRenderer");
        EXPECT_EQ((*renderer)["fields"]["m_Colours"].size(), parts[mesh])
            << mesh;
        EXPECT_TRUE(squares.insert({prop["position"][0].get<float>(), prop["position"][2].get<float>()}).second)
            << "two props on one square: " << prop["name"];
      }
    }
    // The rooms of a board do not all share one floor.
    EXPECT_GE(kinds.size(), 3u);
  }
}

TEST(BoardDressing, RoomsAreFurnishedByWhatTheirNameSays) {
  const struct {
    const char* room;
    FloorKind floor;
    const char* firstProp;
  } cases[] = {
      {"WineCellar", FloorKind::Stone, "Prop_WineRack"},  {"MapRoom", FloorKind::Carpet, "Prop_MapTable"},
      {"Bathhouse", FloorKind::Tile, "Prop_Bath"},        {"Observatory", FloorKind::Wood, "Prop_Telescope"},
      {"TideMill", FloorKind::Stone, "Prop_Millstone"},   {"Conservatory", FloorKind::Wood, "Prop_Table"},
      {"Gallery", FloorKind::Carpet, "Prop_Piano"},       {"Lighthouse", FloorKind::Stone, "Prop_Bed"},
      {"CustomsHouse", FloorKind::Carpet, "Prop_Desk"},   {"SaltWorks", FloorKind::Tile, "Prop_SaltPan"},
      {"Smokehouse", FloorKind::Stone, "Prop_FishRack"},
  };
  DressingPalette palette{{0.1f, 0.1f, 0.1f, 1}, {0, 0, 0, 1},          {1, 1, 0.9f, 1},
                          {0.8f, 0.6f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 1}, {{0.7f, 0.2f, 0.2f, 1}}};
  const std::vector<Engine::Vector3> squares = {{0.5f, 0, -0.5f}, {1.5f, 0, -0.5f}, {2.5f, 0, -0.5f},
                                                {0.5f, 0, -1.5f}, {1.5f, 0, -1.5f}, {2.5f, 0, -1.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    EXPECT_EQ(BoardDressing::FloorOf(c.room), c.floor);
    const auto props = BoardDressing::PropsOf(c.room, squares, palette, palette.accents[0], 0);
    ASSERT_GE(props.size(), 4u);
    EXPECT_EQ(props.front().mesh, c.firstProp);
  }
  // A room with fewer free squares than props gets one prop a square; none, none.
  EXPECT_EQ(BoardDressing::PropsOf("Chapel", {squares[0], squares[1]}, palette, palette.accents[0], 3).size(), 2u);
  EXPECT_TRUE(BoardDressing::PropsOf("Chapel", {}, palette, palette.accents[0], 3).empty());
}

TEST(BoardDressing, TheBuiltBundlesHoldEveryFloorTextureTheSameEveryBuild) {
  for (const char* theme : {"Harrowmere", "Saltmarsh"}) {
    SCOPED_TRACE(theme);
    const Made m = Make(theme);
    ASSERT_FALSE(m.files.textures.empty());
    EXPECT_EQ(Make(theme).files.textures, m.files.textures);  // the same bytes every build
    for (const auto& [path, png] : m.files.textures)
      EXPECT_EQ(ReadText(std::string(VESKO_CONTENT_BUILD_DIR) + "/pc/" + ToLower(theme) + "_3d/" + path), png) << path;
  }
}

// Every doorway: its door square paved with the theme's threshold stone, and
// its door (frame, sill and the leaf) turned so the leaf opens into the room,
// in the door's three colours and never taller than a prop may be.
TEST(BoardDressing, EachDoorwayHasItsThresholdAndADoorOpeningIntoTheRoom) {
  for (const char* theme : {"Harrowmere", "Saltmarsh"}) {
    SCOPED_TRACE(theme);
    const Made m = Make(theme);
    ASSERT_FALSE(m.root.is_null());
    const Json* boardRoot = Child(m.root, "ROOT_board");
    ASSERT_NE(boardRoot, nullptr);
    const Json* tiles = Child(*boardRoot, "DoorTiles");
    ASSERT_NE(tiles, nullptr);
    const std::string threshold = TextureOf(*tiles);
    EXPECT_NE(threshold.find("/Textures/Threshold.png"), std::string::npos) << threshold;
    // The door-tile colour is no longer among the board's own: the tiles are their own mesh.
    EXPECT_EQ((*Component(*Child(*boardRoot, "Board"), "MeshRenderer"))["fields"]["m_Colours"].size(), 3u);
    int doors = 0;
    for (const BoardArea& area : m.board.areas) {
      if (area.isCorridor) continue;
      const Json* room = Child(*boardRoot, "room_" + ToLower(area.name));
      ASSERT_NE(room, nullptr);
      for (const Json& door : (*Child(*room, "Doors"))["children"]) {
        SCOPED_TRACE(door["name"].get<std::string>());
        ++doors;
        const Json* model = Child(door, "Model");
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(MeshOf(*model).substr(MeshOf(*model).rfind('#') + 1), BoardDressing::kDoorMesh);
        EXPECT_EQ((*Component(*model, "MeshRenderer"))["fields"]["m_Colours"].size(), 2u);
        // The leaf hangs on the frame's hinge, shut: turned a quarter across the opening.
        const Json* leaf = Child(*model, "Leaf");
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(MeshOf(*leaf).substr(MeshOf(*leaf).rfind('#') + 1), BoardDressing::kDoorLeafMesh);
        EXPECT_EQ((*Component(*leaf, "MeshRenderer"))["fields"]["m_Colours"].size(), 3u);
        EXPECT_EQ((*leaf)["rotation"][1].get<float>(), -90.0f);
        // The model's +Z, turned by its yaw, points at the inner detector (inside the room).
        const float yaw = model->contains("rotation") ? (*model)["rotation"][1].get<float>() * 3.14159265f / 180 : 0;
        const Json& inner = (*Child(*Child(door, "Detectors"), "InnerDetector"))["position"];
        const float ix = inner[0].get<float>(), iz = inner[2].get<float>();
        EXPECT_GT(std::sin(yaw) * ix + std::cos(yaw) * iz, 0.3f) << "yaw " << yaw;
      }
    }
    EXPECT_GT(doors, 0);
  }
  EXPECT_LE(BoardDressing::kDoorHeight + 0.05f, BoardDressing::kMaxPropHeight);
  // The threshold is painted from its seed alone: the same bytes every build.
  DressingPalette palette{{0.2f, 0.3f, 0.2f, 1}, {0.1f, 0.1f, 0.1f, 1}, {0.9f, 0.9f, 0.8f, 1}, {0.8f, 0.6f, 0.1f, 1},
                          {0.5f, 0.5f, 0.5f, 1}, {{0.7f, 0.2f, 0.2f, 1}}};
  EXPECT_EQ(BoardDressing::PaintThreshold(palette, 7), BoardDressing::PaintThreshold(palette, 7));
}
