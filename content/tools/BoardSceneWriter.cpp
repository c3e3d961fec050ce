#include "content/tools/BoardSceneWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "content/tools/ArtPalette.h"
#include "content/tools/BoardDressing.h"
#include "content/tools/BoardSceneCheck.h"
#include "content/tools/BundleWriter.h"
#include "content/tools/Canvas.h"
#include "content/tools/ContentSet.h"
#include "content/tools/ModelFile.h"
#include "content/tools/RoomNamePlates.h"
#include "content/tools/StageSceneWriter.h"
#include "content/tools/TextUtil.h"
#include "core/datastore/Metadata.h"
#include "engine/geometry/BoardGrid.h"
#include "engine/geometry/WalkableGeometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/BoardMesh.h"
#include "engine/render/geometry/Lathe.h"
#include "engine/render/geometry/MeshBuilder.h"
#include "engine/render/geometry/Primitives.h"

namespace Vesko::ContentBuild {

namespace {

using Json = nlohmann::ordered_json;
using Engine::Vector3;

// Palette slots (BoardSceneTheme::palette).
enum Slot { kGround, kInk, kIvory, kOchre, kGrey, kWhite, kTeal, kFirstAccent };
constexpr const char* kSlotNames[] = {"ground", "ink", "ivory", "ochre", "grey", "white", "teal"};
constexpr const char* kAccentNames[] = {"vermilion", "sage", "indigo"};
constexpr const char* kShader = "Lit/Simple";
constexpr const char* kWalkPathLayer = "WalkPath";

constexpr float kWallHeight = 0.3f;
constexpr float kRoofHeight = 0.9f;
constexpr float kEaveWidth = 0.22f;
constexpr float kEaveThickness = 0.05f;
constexpr float kRoofPostWidth = 0.1f;
// The room marks lie over the floor as washes: the floor stays in view.
constexpr const char* kLitAlpha = "2e";
constexpr const char* kHoverAlpha = "80";
constexpr const char* kDarkAlpha = "b8";
constexpr float kRimWidth = 0.14f;
constexpr float kRimInset = 0.12f;
constexpr float kCameraFov = 40.0f;
constexpr const char* kRoomNamesMesh = "RoomNames";
// Over the floor and over the rooms' darkened, lit and hover slabs (their tops
// reach 0.035), so that a room's name reads whatever the room's state; still
// well under a token's feet.
constexpr float kPlateLift = 0.045f;
constexpr float kCameraBlendSeconds = 1.0f;
constexpr int kCameraPriority = 10;
constexpr const char* kCameraParent = "CameraParent";
constexpr const char* kDoorDetectors = BoardSceneCheck::kDoorDetectors;
constexpr const char* kDoorOpenAudio = BoardSceneCheck::kDoorOpenAudio;
constexpr const char* kDoorCloseAudio = BoardSceneCheck::kDoorCloseAudio;
constexpr float kDoorSwingSeconds = 0.6f;
constexpr float kHatchSeconds = 0.8f;
constexpr float kPassageSinkSeconds = 1.0f;
constexpr float kPassageDepth = 0.6f;

// Numbers as short, stable text: four decimals, no negative zero.
double Round(double v) {
  const double r = std::round(v * 10000.0) / 10000.0;
  return r == 0.0 ? 0.0 : r;
}

Json V3(double x, double y, double z) { return Json::array({Round(x), Round(y), Round(z)}); }
Json V3(const Vector3& v) { return V3(v.x, v.y, v.z); }

Json Node(const std::string& name, const Vector3& position = Vector3(0.0f)) {
  Json n;
  n["name"] = name;
  if (position != Vector3(0.0f)) n["position"] = V3(position);
  return n;
}

void Add(Json& parent, Json child) { parent["children"].push_back(std::move(child)); }

void AddComponent(Json& node, const std::string& type, Json fields = Json()) {
  Json c;
  c["type"] = type;
  if (!fields.is_null()) c["fields"] = std::move(fields);
  node["components"].push_back(std::move(c));
}

class SceneBuilder {
public:
  SceneBuilder(const BoardModel& board, const BoardSceneTheme& theme) : m_Board(board), m_Theme(theme) {
    m_ModelReference = theme.bundle + "/" + ModelPath() + "#";
    BuildGrid();
    m_Dress = {ParseHexColour(Colour(kGround)), ParseHexColour(Colour(kInk)), ParseHexColour(Colour(kIvory)),
               ParseHexColour(Colour(kOchre)), ParseHexColour(Colour(kGrey)), {}};
    for (std::size_t i = kFirstAccent; i < theme.palette.size(); ++i)
      m_Dress.accents.push_back(ParseHexColour(theme.palette[i]));
    if (m_Dress.accents.empty()) m_Dress.accents.push_back(m_Dress.ochre);
  }

  // A floor texture of the board's own (name without extension); its "$asset" reference.
  std::string AddTexture(const std::string& name, std::string png) {
    const std::string path = BoardDressing::TexturePath(BoardSceneWriter::kModelFolder, m_Theme.themeId, name);
    m_Textures.emplace_back(path, std::move(png));
    return m_Theme.bundle + "/" + path;
  }

  std::string ModelPath() const {
    return std::string(BoardSceneWriter::kModelFolder) + "/" + m_Theme.themeId + "/Board.gltf";
  }

  // [SECTION] Grid and placement

  // As the game's board navigation lays the board out: rooms by their
  // position among the non-corridor areas, door squares passed along their
  // door's axis, secret-passage starts marked.
  void BuildGrid() {
    m_Origin = m_Board.boundsLower;
    const int width = m_Board.boundsUpper.x - m_Origin.x + 1, height = m_Board.boundsUpper.y - m_Origin.y + 1;
    m_Grid = Engine::BoardGrid(width, height);
    int room = 0;
    std::map<int, int> roomOfArea;
    for (std::size_t a = 0; a < m_Board.areas.size(); ++a)
      if (!m_Board.areas[a].isCorridor) roomOfArea[static_cast<int>(a)] = room++;
    for (const BoardSquare& s : m_Board.spaces) {
      Engine::BoardSquare square;
      const int area = m_Board.RoomOf(s.id);
      if (area >= 0) {
        square.kind = Engine::BoardSquareKind::Room;
        square.room = roomOfArea[area];
      } else if (s.type & SpaceType::CORRIDOR) {
        square.kind = Engine::BoardSquareKind::Corridor;
      }
      m_Grid.Set(s.id.x - m_Origin.x, s.id.y - m_Origin.y, square);
    }
    for (const BoardArea& area : m_Board.areas) {
      if (area.isCorridor) continue;
      for (const BoardPassage& door : area.doors) {
        const int gx = door.a.x - m_Origin.x, gy = door.a.y - m_Origin.y;
        Engine::BoardSquare square = m_Grid.At(gx, gy);
        if (square.kind != Engine::BoardSquareKind::Room) continue;
        square.kind = Engine::BoardSquareKind::Door;
        square.doorAxis = door.a.x != door.b.x ? Engine::DoorAxis::X : Engine::DoorAxis::Y;
        m_Grid.Set(gx, gy, square);
      }
      for (const BoardPassage& passage : area.passages) {
        Engine::BoardSquare square = m_Grid.At(passage.a.x - m_Origin.x, passage.a.y - m_Origin.y);
        square.secretPassage = true;
        m_Grid.Set(passage.a.x - m_Origin.x, passage.a.y - m_Origin.y, square);
      }
    }
  }

  Vector3 At(Coord c, float lift = 0.0f) const {
    Vector3 p = Engine::BoardGrid::SquareCenter(c.x - m_Origin.x, c.y - m_Origin.y, 1.0f);
    p.y += lift;
    return p;
  }

  struct Box {
    float minX, maxX, minZ, maxZ;
    Vector3 Centre(float y = 0.0f) const { return Vector3((minX + maxX) / 2, y, (minZ + maxZ) / 2); }
    Vector3 Size(float height) const { return Vector3(maxX - minX, height, maxZ - minZ); }
  };
  Box BoundsOf(const std::vector<Coord>& squares) const {
    Box b{1e9f, -1e9f, 1e9f, -1e9f};
    for (Coord c : squares) {
      const Vector3 p = At(c);
      b.minX = std::min(b.minX, p.x - 0.5f), b.maxX = std::max(b.maxX, p.x + 0.5f);
      b.minZ = std::min(b.minZ, p.z - 0.5f), b.maxZ = std::max(b.maxZ, p.z + 0.5f);
    }
    return b;
  }
  Box BoardBounds() const {
    return {0.0f, static_cast<float>(m_Grid.width), -static_cast<float>(m_Grid.height), 0.0f};
  }

  // [SECTION] Meshes

  std::string Colour(int slot) const { return m_Theme.palette[static_cast<std::size_t>(slot)]; }
  std::string Accent(std::size_t i) const {
    const std::size_t accents = m_Theme.palette.size() - kFirstAccent;
    return m_Theme.palette[kFirstAccent + i % accents];
  }
  static std::string Hex(const RgbaColour& c) {
    char text[8];
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
  }

  void AddMesh(const std::string& name, std::shared_ptr<Engine::Mesh> mesh) { m_Model.Add(name, std::move(mesh)); }

  // The triangles of some submeshes of a mesh as a mesh of its own.
  static std::shared_ptr<Engine::Mesh> Pick(const Engine::Mesh& from, const std::vector<std::vector<std::uint32_t>>& parts) {
    auto out = std::make_shared<Engine::Mesh>();
    std::vector<Vector3> positions, normals;
    std::vector<Engine::Vector2> uv0, uv1;
    std::map<std::uint32_t, std::uint32_t> remap;
    std::vector<std::vector<std::uint32_t>> submeshes;
    for (const auto& part : parts) {
      std::vector<std::uint32_t> tris;
      for (std::uint32_t i : part) {
        auto [it, added] = remap.emplace(i, static_cast<std::uint32_t>(positions.size()));
        if (added) {
          positions.push_back(from.vertices()[i]);
          normals.push_back(from.normals().empty() ? Vector3(0, 1, 0) : from.normals()[i]);
          uv0.push_back(from.uv0().empty() ? Engine::Vector2(0.0f) : from.uv0()[i]);
          uv1.push_back(from.uv1().empty() ? Engine::Vector2(0.0f) : from.uv1()[i]);
        }
        tris.push_back(it->second);
      }
      submeshes.push_back(std::move(tris));
    }
    out->SetVertices(std::move(positions));
    out->SetNormals(std::move(normals));
    out->SetUV0(std::move(uv0));
    out->SetUV1(std::move(uv1));
    out->SetSubMeshCount(static_cast<int>(submeshes.size()));
    for (std::size_t s = 0; s < submeshes.size(); ++s) out->SetTriangles(std::move(submeshes[s]), static_cast<int>(s));
    out->RecalculateBounds();
    return out;
  }

  void BuildMeshes() {
    Engine::BoardMeshOptions options;
    options.wallHeight = kWallHeight;
    const Engine::BoardMesh board = Engine::BoardMesh::Build(m_Grid, options);
    const Engine::Mesh& mesh = *board.mesh;
    // Room floors and the walls round each room go to the room; the rest
    // (base, corridor tiles, door tiles, passage marks) is the board's.
    const std::vector<std::uint32_t>& walls = mesh.GetTriangles(Engine::BoardMesh::kWall);
    std::vector<bool> wallTaken(walls.size() / 3, false);
    int room = 0;
    for (const BoardArea& area : m_Board.areas) {
      if (area.isCorridor) continue;
      auto sub = board.roomSubmeshes.find(room++);
      if (sub == board.roomSubmeshes.end()) continue;
      auto floor = Pick(mesh, {mesh.GetTriangles(sub->second)});
      BoardDressing::TileByWorld(*floor, BoardDressing::kRoomTextureSquares);
      AddMesh("Floor_" + area.name, std::move(floor));
      const Box box = BoundsOf(area.spaces);
      std::vector<std::uint32_t> own;
      for (std::size_t t = 0; t < wallTaken.size(); ++t) {
        if (wallTaken[t]) continue;
        Vector3 c(0.0f);
        for (int k = 0; k < 3; ++k) c += mesh.vertices()[walls[t * 3 + static_cast<std::size_t>(k)]];
        c /= 3.0f;
        const float margin = 0.3f;
        if (c.x < box.minX - margin || c.x > box.maxX + margin || c.z < box.minZ - margin || c.z > box.maxZ + margin)
          continue;
        wallTaken[t] = true;
        for (int k = 0; k < 3; ++k) own.push_back(walls[t * 3 + static_cast<std::size_t>(k)]);
      }
      AddMesh("Walls_" + area.name, Pick(mesh, {own}));
    }
    std::vector<std::uint32_t> restWalls;
    for (std::size_t t = 0; t < wallTaken.size(); ++t)
      if (!wallTaken[t])
        for (int k = 0; k < 3; ++k) restWalls.push_back(walls[t * 3 + static_cast<std::size_t>(k)]);
    auto corridor = Pick(mesh, {mesh.GetTriangles(Engine::BoardMesh::kCorridor)});
    BoardDressing::TileByWorld(*corridor, 1.0f);
    AddMesh("Corridor", std::move(corridor));
    AddMesh("Board", Pick(mesh, {mesh.GetTriangles(Engine::BoardMesh::kBase),
                                 mesh.GetTriangles(Engine::BoardMesh::kSecretPassage), restWalls}));
    auto doorTiles = Pick(mesh, {mesh.GetTriangles(Engine::BoardMesh::kDoor)});
    BoardDressing::TileByWorld(*doorTiles, 1.0f);  // one threshold a doorway
    AddMesh("DoorTiles", std::move(doorTiles));

    Engine::WalkableGeometryOptions walkOptions;
    walkOptions.includeWalls = true;
    walkOptions.wallHeight = kWallHeight;
    const Engine::WalkableGeometry walk = Engine::WalkableGeometry::Build(m_Grid, walkOptions);
    auto walkable = std::make_shared<Engine::Mesh>();
    std::vector<Vector3> vertices;
    for (int v = 0; v < walk.vertexCount(); ++v)
      vertices.emplace_back(walk.vertices[v * 3], walk.vertices[v * 3 + 1], walk.vertices[v * 3 + 2]);
    std::vector<std::uint32_t> walkTris;
    for (int t = 0; t < walk.triangleCount(); ++t)
      if (walk.areas[static_cast<std::size_t>(t)] != Engine::WalkableGeometry::kObstacleArea)
        for (int k = 0; k < 3; ++k) walkTris.push_back(static_cast<std::uint32_t>(walk.indices[t * 3 + k]));
    walkable->SetVertices(std::move(vertices));
    walkable->SetTriangles(std::move(walkTris));
    walkable->RecalculateNormals();
    walkable->RecalculateBounds();
    AddMesh("Walkable", Pick(*walkable, {walkable->GetTriangles(0)}));

    // Shared shapes, scaled where they are used.
    AddMesh("Slab", Engine::Primitives::Cube(Vector3(1.0f)));
    BoardDressing::AddMeshes(m_Model, m_Grid, kWallHeight, options.wallThickness);
  }

  void MeshComponents(Json& node, const std::string& mesh, std::vector<std::string> colours,
                      const std::string& texture = {}) const {
    Json filter;
    filter["m_Mesh"] = Json{{"$asset", m_ModelReference + mesh}};
    AddComponent(node, "MeshFilter", filter);
    Json renderer;
    renderer["m_Shader"] = kShader;
    renderer["m_Colours"] = colours;
    if (!texture.empty()) renderer["m_MainTex"] = Json{{"$asset", texture}};
    AddComponent(node, "MeshRenderer", renderer);
  }

  static void AddBox(Json& node, const Vector3& size, bool trigger, const Vector3& centre = Vector3(0.0f)) {
    Json fields;
    fields["center"] = V3(centre);
    fields["size"] = V3(size);
    fields["isTrigger"] = trigger;
    AddComponent(node, "BoxCollider", fields);
  }

  // [SECTION] The scene

  // The game's token spots: the first six squares of the area that end no door.
  static std::vector<Coord> TokenSpots(const BoardArea& area) {
    std::set<Coord> doorEnds;
    for (const BoardPassage& d : area.doors) doorEnds.insert(d.a), doorEnds.insert(d.b);
    std::vector<Coord> spots;
    for (Coord c : area.spaces)
      if (!doorEnds.count(c) && spots.size() < 6) spots.push_back(c);
    return spots;
  }

  // The room square beside the hatch a token lines up on before it steps
  // onto the hatch: of the hatch's neighbours in the room, the one nearest
  // the room's middle (the hatch itself in a room of one square).
  Coord PassageApproach(const BoardArea& area, Coord hatch) const {
    const std::set<Coord> room(area.spaces.begin(), area.spaces.end());
    const Vector3 middle = BoundsOf(area.spaces).Centre(At(hatch).y);
    Coord best = hatch;
    float nearest = 0.0f;
    for (const Coord step : {Coord(0, -1), Coord(1, 0), Coord(0, 1), Coord(-1, 0)}) {
      const Coord c(hatch.x + step.x, hatch.y + step.y);
      if (!room.count(c)) continue;
      const Vector3 apart = At(c) - middle;
      const float distance = apart.x * apart.x + apart.z * apart.z;
      if (best == hatch || distance < nearest) nearest = distance, best = c;
    }
    return best;
  }

  // The rooms' name plates: one mesh and one picture for the whole board,
  // a plate on each room's label square.
  void AddRoomNames(Json& boardRoot) {
    if (m_Theme.titleFont.empty() || m_Theme.roomTitles.empty()) return;
    std::vector<std::string> rooms, titles;
    std::vector<Vector3> places;
    for (const BoardArea& area : m_Board.areas) {
      const auto title = m_Theme.roomTitles.find(area.name);
      if (area.isCorridor || title == m_Theme.roomTitles.end() || area.labelLocation == Coord::UNINITIALISED) continue;
      rooms.push_back(area.name);
      titles.push_back(title->second);
      places.push_back(At(area.labelLocation, kPlateLift));
    }
    if (titles.empty()) return;
    const std::string picture = RoomNamePlates::Paint(titles, m_Theme.titleFont, m_Dress, m_Fault);
    if (picture.empty()) return;
    Engine::MeshBuilder b;
    for (std::size_t i = 0; i < places.size(); ++i)
      RoomNamePlates::AddPlate(b, places[i], static_cast<int>(i), static_cast<int>(places.size()));
    m_Model.Add(kRoomNamesMesh, b.Build(kRoomNamesMesh));
    Json names = Node(kRoomNamesMesh);
    MeshComponents(names, kRoomNamesMesh, {Colour(kWhite)}, AddTexture("RoomNames", picture));
    // The same plates in each further language, in the same rows.
    Json local = Json::object();
    for (const auto& [code, named] : m_Theme.localRoomTitles) {
      std::vector<std::string> localTitles = titles;
      for (std::size_t i = 0; i < rooms.size(); ++i)
        if (const auto title = named.find(rooms[i]); title != named.end() && !title->second.empty())
          localTitles[i] = title->second;
      if (localTitles == titles) continue;
      const std::string localPicture = RoomNamePlates::Paint(localTitles, m_Theme.titleFont, m_Dress, m_Fault);
      if (localPicture.empty()) return;
      local[code] = AddTexture("RoomNames_" + code, localPicture);
    }
    if (!local.empty()) AddComponent(names, "LocalizedMainTexture", Json{{"m_Textures", std::move(local)}});
    Add(boardRoot, names);
  }
  const std::string& Fault() const { return m_Fault; }

  // Room squares no token, door, label or passage uses, for locators and props.
  std::vector<Coord> FreeSquares(const BoardArea& area) const {
    std::set<Coord> used;
    for (Coord c : TokenSpots(area)) used.insert(c);
    for (const BoardPassage& d : area.doors) used.insert(d.a);
    for (const BoardPassage& p : area.passages) used.insert(p.a);
    // The label square and the squares either side, which its name plate covers.
    for (int dx = -1; dx <= 1; ++dx) used.insert(Coord(area.labelLocation.x + dx, area.labelLocation.y));
    std::vector<Coord> free;
    for (Coord c : area.spaces)
      if (!used.count(c)) free.push_back(c);
    return free;
  }

  Json Room(const BoardArea& area, std::size_t roomIndex) {
    Json room = Node("room_" + ToLower(area.name));
    const Box box = BoundsOf(area.spaces);
    const std::string colour = Hex(area.colour);

    Json floor = Node("Floor");
    const FloorKind kind = BoardDressing::FloorOf(area.name);
    const std::string floorTexture =
        AddTexture(std::string("Floor_") + BoardDressing::FloorName(kind) + "_" + area.name,
                   BoardDressing::PaintFloor(kind, area.colour, m_Dress, NameHash(m_Theme.themeId + area.name)));
    // The texture carries the room's colour.
    MeshComponents(floor, "Floor_" + area.name, {Colour(kWhite)}, floorTexture);
    Add(room, floor);
    Json walls = Node("Walls");
    MeshComponents(walls, "Walls_" + area.name, {Colour(kInk)});
    Add(room, walls);

    const std::vector<Coord> free = FreeSquares(area);
    auto pick = [&](std::size_t i, std::size_t of) {
      return free.empty() ? area.spaces.front() : free[(i * free.size()) / of];
    };
    Add(room, Node("Victim", At(pick(1, 3))));
    Add(room, Node("Murderer", At(pick(2, 3))));

    Json props = Node("Props");
    std::vector<Vector3> spots;
    // The furniture keeps off the squares the victim and the murderer are staged on.
    for (Coord c : free)
      if (!(c == pick(1, 3)) && !(c == pick(2, 3))) spots.push_back(At(c));
    const std::vector<PropPlacement> placed = BoardDressing::PropsOf(area.name, spots, m_Dress, area.colour, roomIndex);
    for (std::size_t i = 0; i < placed.size(); ++i) {
      Json prop = Node(placed[i].mesh.substr(5) + "_" + std::to_string(i), placed[i].position);
      prop["rotation"] = V3(0, placed[i].yaw, 0);
      MeshComponents(prop, placed[i].mesh, placed[i].colours);
      Add(props, prop);
    }
    Add(room, props);

    if (!area.passages.empty()) {
      // The passage's hatch, flush on its square: the room's animator slides
      // it aside and back, and its events sound the room's passage.
      Json hatch = Node("Hatch", At(area.passages.front().a, 0.012f));
      hatch["scale"] = V3(0.7, 0.02, 0.7);
      MeshComponents(hatch, "Slab", {Colour(kOchre)});
      Add(room, hatch);
      AddComponent(room, "SecretPassageAudioPlayer", Json{{"m_RoomName", area.name}});
      AddComponent(room, "Animator", Json{{"m_Controller", HatchController(At(area.passages.front().a, 0.012f))}});
    }

    Json doors = Node("Doors");
    const std::string doorsPath = std::string("ROOT_board/") + room.value("name", std::string()) + "/Doors/";
    for (std::size_t i = 0; i < area.doors.size(); ++i)
      Add(doors, Door(area.doors[i], i, doorsPath + "Door_" + std::to_string(i)));
    Add(room, doors);

    // The roof, three levels under the board's root, hidden while a move is chosen.
    Json roof = Node("Roof");
    Add(roof, RoofFrame(box));
    Add(room, roof);
    return room;
  }

  // A lit room's bright edge: four bands round the mark's top, in the mark's
  // own unit box (the mark is scaled to the room's bounds).
  void AddRim(Json& mark, const Box& box) const {
    const float w = box.maxX - box.minX, d = box.maxZ - box.minZ;
    // Inside the walls, which stand on the bounds' edge.
    const float across = kRimWidth / w, along = kRimWidth / d, inX = kRimInset / w, inZ = kRimInset / d;
    const float edgeX = 0.5f - inX - across / 2, edgeZ = 0.5f - inZ - along / 2;
    const std::pair<Vector3, Vector3> bands[] = {
        {{0.0f, 0.5f, -edgeZ}, {1.0f - 2 * inX, 1.0f, along}},
        {{0.0f, 0.5f, edgeZ}, {1.0f - 2 * inX, 1.0f, along}},
        {{-edgeX, 0.5f, 0.0f}, {across, 1.0f, 1.0f - 2 * (inZ + along)}},
        {{edgeX, 0.5f, 0.0f}, {across, 1.0f, 1.0f - 2 * (inZ + along)}}};
    int i = 0;
    for (const auto& [at, size] : bands) {
      Json band = Node("Rim_" + std::to_string(i++), at);
      band["scale"] = V3(size);
      MeshComponents(band, "Slab", {Colour(kWhite)});
      Add(mark, band);
    }
  }

  // An open timber roof: eaves round the room's bounds on a post at each
  // corner. The room's own cameras look down into the room while the roof
  // is up (a suggestion's close-up), so nothing lies over its floor.
  Json RoofFrame(const Box& box) const {
    Json removable = Node("removable", box.Centre(kRoofHeight));
    const float w = box.maxX - box.minX, d = box.maxZ - box.minZ;
    const float post = kRoofPostWidth, drop = kRoofHeight - kWallHeight;
    struct Part {
      const char* name;
      Vector3 at, size;
      int colour;
    };
    const Part parts[] = {
        {"EaveNear", {0.0f, 0.0f, -(d - kEaveWidth) / 2}, {w, kEaveThickness, kEaveWidth}, kOchre},
        {"EaveFar", {0.0f, 0.0f, (d - kEaveWidth) / 2}, {w, kEaveThickness, kEaveWidth}, kOchre},
        {"EaveLeft", {-(w - kEaveWidth) / 2, 0.0f, 0.0f}, {kEaveWidth, kEaveThickness, d - 2 * kEaveWidth}, kOchre},
        {"EaveRight", {(w - kEaveWidth) / 2, 0.0f, 0.0f}, {kEaveWidth, kEaveThickness, d - 2 * kEaveWidth}, kOchre},
        // A darker lip under the eaves' inner edge gives the frame its depth from above.
        {"LipNear", {0.0f, -kEaveThickness, -(d / 2 - kEaveWidth)}, {w - 2 * kEaveWidth, kEaveThickness, 0.04f}, kInk},
        {"LipFar", {0.0f, -kEaveThickness, d / 2 - kEaveWidth}, {w - 2 * kEaveWidth, kEaveThickness, 0.04f}, kInk},
        {"PostNearLeft", {-(w - post) / 2, -drop / 2, -(d - post) / 2}, {post, drop, post}, kInk},
        {"PostNearRight", {(w - post) / 2, -drop / 2, -(d - post) / 2}, {post, drop, post}, kInk},
        {"PostFarLeft", {-(w - post) / 2, -drop / 2, (d - post) / 2}, {post, drop, post}, kInk},
        {"PostFarRight", {(w - post) / 2, -drop / 2, (d - post) / 2}, {post, drop, post}, kInk},
    };
    for (const Part& part : parts) {
      Json beam = Node(part.name, part.at);
      beam["scale"] = V3(part.size);
      MeshComponents(beam, "Slab", {Colour(part.colour)});
      Add(removable, beam);
    }
    return removable;
  }

  // A clip moving one object's local position through the keys [time, x, y, z].
  static Json Slide(const std::string& name, float length, const std::string& path,
                    const std::vector<std::pair<float, Vector3>>& keys, const char* event = nullptr) {
    Json k = Json::array();
    for (const auto& [time, at] : keys) k.push_back(Json::array({time, Round(at.x), Round(at.y), Round(at.z)}));
    Json clip{{"name", name},
              {"length", length},
              {"wrap", "Once"},
              {"curves", Json::array({Json{{"path", path},
                                           {"target", "position"},
                                           {"interpolation", "linear"},
                                           {"keys", k}}})}};
    if (event) clip["events"] = Json::array({Json{{"time", 0.0}, {"function", event}}});
    return clip;
  }

  // A one-layer controller of those clips, its states [state, clip] in
  // order, starting in "idle".
  static Json Controller(const std::string& name, Json clips,
                         const std::vector<std::pair<std::string, std::string>>& states) {
    Json list = Json::array();
    for (const auto& [state, clip] : states) list.push_back(Json{{"name", state}, {"clip", clip}});
    return Json{{"name", name},
                {"clips", std::move(clips)},
                {"layers", Json::array({Json{{"name", "Base Layer"}, {"defaultState", "idle"}, {"states", list}}})}};
  }

  // The room's passage hatch (shut at "shut"): lifted a little and slid
  // aside on opening, back on closing; each plays the room's passage sound
  // as it starts. The open clip comes first: the toggle lasts its length.
  static Json HatchController(const Vector3& shut) {
    const Vector3 lifted = shut + Vector3(0.0f, 0.04f, 0.0f), aside = shut + Vector3(0.65f, 0.04f, 0.0f);
    Json clips = Json::array(
        {Slide("hatch_open", kHatchSeconds, "Hatch", {{0.0f, shut}, {0.2f, lifted}, {kHatchSeconds, aside}},
               "ANIMATION_PlayOpenSound"),
         Slide("hatch_close", kHatchSeconds, "Hatch", {{0.0f, aside}, {0.6f, lifted}, {kHatchSeconds, shut}},
               "ANIMATION_PlayCloseSound"),
         Slide("hatch_shut", 0.0f, "Hatch", {{0.0f, shut}})});
    return Controller("SecretPassageHatch", clips,
                      {{"open_secret_passage", "hatch_open"}, {"close_secret_passage", "hatch_close"}, {"idle", "hatch_shut"}});
  }

  // The passage path's last point (at "end") the token rides: it sinks into
  // the passage on the way in and rises out of it on the way out.
  static Json PassagePathController(const std::string& lastPoint, const Vector3& end) {
    const Vector3 below = end - Vector3(0.0f, kPassageDepth, 0.0f);
    Json clips = Json::array({Slide("passage_sink", kPassageSinkSeconds, lastPoint, {{0.0f, end}, {kPassageSinkSeconds, below}}),
                              Slide("passage_rise", kPassageSinkSeconds, lastPoint, {{0.0f, below}, {kPassageSinkSeconds, end}}),
                              Slide("passage_rest", 0.0f, lastPoint, {{0.0f, end}})});
    return Controller("SecretPassagePath", clips,
                      {{"secret_passage", "passage_sink"}, {"close_secret_passage", "passage_rise"}, {"idle", "passage_rest"}});
  }

  // The leaf's swing from closed (across the opening) to open against its
  // hinge jamb, reaching into the room, with a little overshoot that settles.
  static Json DoorOpenClip() {
    auto turn = [](float time, float degrees) {
      const double half = degrees * 3.14159265358979 / 360.0;
      auto r = [](double v) { return std::round(v * 10000.0) / 10000.0; };
      return Json::array({time, 0.0, r(std::sin(half)), 0.0, r(std::cos(half))});
    };
    Json keys = Json::array({turn(0.0f, -90.0f), turn(0.12f, -78.0f), turn(0.42f, -12.0f), turn(0.5f, 4.0f),
                             turn(kDoorSwingSeconds, 0.0f)});
    return Json{{"name", "door_open"},
                {"length", kDoorSwingSeconds},
                {"wrap", "Once"},
                {"curves", Json::array({Json{{"path", "Leaf"},
                                             {"target", "rotation"},
                                             {"interpolation", "linear"},
                                             {"keys", keys}}})}};
  }

  // One door: the frame with its hinged leaf (closed; the trigger's clip
  // swings it open), and the trigger's volumes under "Detectors", the object
  // the trigger switches on while a move through the door is presented: a
  // token detector either side and two finders over the corridor square the
  // door opens onto, which tell the trigger its squares when the board loads.
  Json Door(const BoardPassage& door, std::size_t index, const std::string& path) {
    const Vector3 inside = At(door.a), outside = At(door.b);
    const Vector3 middle = (inside + outside) * 0.5f;
    const bool alongX = door.a.x != door.b.x;
    Json node = Node("Door_" + std::to_string(index), middle);
    Json model = Node("Model");
    // The door's leaf opens into the room: its mesh's +Z turned towards the inside.
    const Vector3 in = inside - middle;
    model["rotation"] = V3(0, std::round(std::atan2(in.x, in.z) * 180.0 / 3.14159265358979), 0);
    MeshComponents(model, BoardDressing::kDoorMesh, BoardDressing::DoorColours(m_Dress));
    AddComponent(model, "ClipPlayer", Json{{"m_Clip", DoorOpenClip()}});
    Json leaf = Node("Leaf", BoardDressing::DoorHinge());
    leaf["rotation"] = V3(0, -90, 0);
    MeshComponents(leaf, BoardDressing::kDoorLeafMesh, BoardDressing::DoorLeafColours(m_Dress));
    Add(model, leaf);
    Add(node, model);

    Json detectors = Node(kDoorDetectors);
    Json inner = Node("InnerDetector", inside - middle);
    AddBox(inner, Vector3(0.8f, 0.6f, 0.8f), true);
    AddComponent(inner, "DoorPlayerDetector", Json{{"m_InteriorDoor", true}});
    Add(detectors, inner);
    Json outer = Node("OuterDetector", outside - middle);
    AddBox(outer, Vector3(0.8f, 0.6f, 0.8f), true);
    AddComponent(outer, "DoorPlayerDetector", Json{{"m_InteriorDoor", false}});
    Add(detectors, outer);
    // Two finders over the corridor end, one either side of its middle.
    const Vector3 across = alongX ? Vector3(0.0f, 0.0f, 0.2f) : Vector3(0.2f, 0.0f, 0.0f);
    for (int side = 0; side < 2; ++side) {
      Json finder = Node(side == 0 ? "FinderA" : "FinderB", outside - middle + (side == 0 ? across : -across));
      AddBox(finder, Vector3(0.3f, 0.4f, 0.3f), true);
      AddComponent(finder, "DoorAnimationDoorFinder");
      Add(detectors, finder);
    }
    Add(node, detectors);

    const std::string parts = path + "/" + kDoorDetectors + "/";
    AddComponent(node, BoardSceneCheck::kDoorTrigger,
                 Json{{"m_OpenAudio", kDoorOpenAudio},
                      {"m_CloseAudio", kDoorCloseAudio},
                      {"m_Animation", Json{{"$object", path + "/Model"}}},
                      {"m_TriggerObject", Json{{"$object", path + "/" + kDoorDetectors}}},
                      {"m_DoorFinderColliders.0", Json{{"$object", parts + "FinderA"}}},
                      {"m_DoorFinderColliders.1", Json{{"$object", parts + "FinderB"}}},
                      {"m_PlayerDetectors.0", Json{{"$object", parts + "InnerDetector"}}},
                      {"m_PlayerDetectors.1", Json{{"$object", parts + "OuterDetector"}}}});
    return node;
  }

  // Looking down at target from distance along a pitch (degrees below the
  // horizon), facing +Z as the board's map reads.
  static Json Camera(const std::string& name, const Vector3& target, float distance, float pitch) {
    const float rad = pitch * 3.14159265f / 180.0f;
    Json cam = Node(name, target + Vector3(0.0f, std::sin(rad) * distance, -std::cos(rad) * distance));
    cam["rotation"] = V3(pitch, 0, 0);
    return cam;
  }

  // A named camera of the rig: a virtual camera the real one is put on
  // while it is live.
  static Json VirtualCamera(const std::string& name, const Vector3& target, float distance, float pitch,
                            int priority = kCameraPriority) {
    Json cam = Camera(name, target, distance, pitch);
    AddComponent(cam, "VirtualCamera", Json{{"fieldOfView", kCameraFov}, {"priority", priority}});
    return cam;
  }

  // A camera that follows the rig's follow point from above and behind,
  // looking at it.
  static Json FollowCamera(const std::string& name, const std::string& followPath, float distance, float pitch) {
    const float rad = pitch * 3.14159265f / 180.0f;
    Json cam = Node(name);
    AddComponent(cam, "VirtualCamera",
                 Json{{"fieldOfView", kCameraFov},
                      {"followOffset", V3(0.0, std::sin(rad) * distance, -std::cos(rad) * distance)},
                      {"followTarget", Json{{"$object", followPath}}},
                      {"lookAtTarget", Json{{"$object", followPath}}}});
    return cam;
  }

  Json Scene() {
    Json root = Node(BoardSceneWriter::SceneTemplateName(m_Theme.themeId));
    const Box all = BoardBounds();
    const Vector3 centre = all.Centre();
    const float span = std::max(all.maxX - all.minX, all.maxZ - all.minZ);

    Json boardRoot = Node("ROOT_board");
    Json boardMesh = Node("Board");
    MeshComponents(boardMesh, "Board", {Colour(kGround), Colour(kTeal), Colour(kInk)});
    Add(boardRoot, boardMesh);
    Json doorTiles = Node("DoorTiles");
    MeshComponents(doorTiles, "DoorTiles", {Colour(kWhite)},
                   AddTexture("Threshold", BoardDressing::PaintThreshold(m_Dress, NameHash(m_Theme.themeId + "Door"))));
    Add(boardRoot, doorTiles);
    Json corridor = Node("Corridor");
    MeshComponents(corridor, "Corridor", {Colour(kWhite)},
                   AddTexture("Corridor", BoardDressing::PaintCorridor(m_Dress, NameHash(m_Theme.themeId))));
    Add(boardRoot, corridor);
    Json caps = Node("WallCaps");
    MeshComponents(caps, "WallCaps", {Colour(kOchre)});
    Add(boardRoot, caps);
    Json walkable = Node("WalkableGeometry");
    walkable["layer"] = kWalkPathLayer;
    Json walkFilter;
    walkFilter["m_Mesh"] = Json{{"$asset", m_ModelReference + "Walkable"}};
    AddComponent(walkable, "MeshFilter", walkFilter);
    Add(boardRoot, walkable);
    AddRoomNames(boardRoot);

    Json tokens = Node("TokenLocators"), labels = Node("LabelLocators"), passages = Node("SecretPassageLocators");
    Json highlights = Node("RoomsHighlights"), stages = Node("ReenactmentLocators");
    Json cameras = Node(kCameraParent);
    Json mainCamera = Camera("Main Camera", centre, span * 1.7f, 60.0f);
    Json lens;
    lens["m_FieldOfView"] = kCameraFov;
    lens["m_NearClipPlane"] = 0.1;
    lens["m_FarClipPlane"] = 200.0;
    AddComponent(mainCamera, "Camera", lens);
    AddComponent(mainCamera, "CameraFrustumShifter");
    // The real camera goes where the live virtual camera is.
    AddComponent(mainCamera, "CameraBrain", Json{{"m_DefaultBlendSeconds", kCameraBlendSeconds}});
    Add(cameras, mainCamera);
    // The point the token cameras track; the rig hangs it under the acting token.
    const std::string followPath = std::string(kCameraParent) + "/" + BoardSceneCheck::kCameraFollow;
    Add(cameras, Node(BoardSceneCheck::kCameraFollow, centre));
    AddComponent(cameras, BoardSceneCheck::kCameraRig,
                 Json{{"m_VirtualCameraParent", Json{{"$object", kCameraParent}}},
                      {"m_CameraFollow", Json{{"$object", followPath}}},
                      {"m_CameraFrustumShifter", Json{{"$object", std::string(kCameraParent) + "/Main Camera"}}}});
    std::vector<Json> views;
    // Live until the rig starts: the board as loaded is seen from above.
    views.push_back(VirtualCamera("Overview", centre, span * 1.7f, 60.0f, kCameraPriority + 1));
    views.push_back(VirtualCamera("RollDice", centre, span * 0.9f, 70.0f));
    views.push_back(VirtualCamera("Foyer", centre, span * 0.6f, 35.0f));
    views.push_back(FollowCamera("FollowToken", followPath, 6.0f, 45.0f));
    views.push_back(FollowCamera("FollowTokenTopView", followPath, 8.0f, 75.0f));

    std::size_t roomIndex = 0;
    for (const BoardArea& area : m_Board.areas) {
      if (area.isCorridor) continue;
      Add(boardRoot, Room(area, roomIndex));
      const Box box = BoundsOf(area.spaces);

      Json locators = Node(area.name);
      const std::vector<Coord> spots = TokenSpots(area);
      for (std::size_t i = 0; i < spots.size(); ++i) Add(locators, Node("Locator_" + std::to_string(i), At(spots[i])));
      Add(tokens, locators);

      Json label = Node(area.name, At(area.labelLocation, 0.6f));
      Json labelBody = Node("Label");
      Add(labelBody, Node("Highlight"));
      Add(labelBody, Node("Hover"));
      Add(label, labelBody);
      Add(labels, label);

      if (!area.passages.empty()) {
        // The room's own way down: a token leaving by the passage walks to
        // the hatch and sinks there; one arriving rises there.
        const Coord hatch = area.passages.front().a;
        Json path = Node(area.name);
        Add(path, Node("Point_0", At(PassageApproach(area, hatch))));
        Add(path, Node("Point_1", At(hatch)));
        AddComponent(path, "Animator", Json{{"m_Controller", PassagePathController("Point_1", At(hatch))}});
        Add(passages, path);
      }

      Json entry = Node(area.name);
      const std::pair<const char*, std::string> parts[] = {{"Darken", Colour(kInk) + kDarkAlpha},
                                                           {"Highlight", Colour(kWhite) + kLitAlpha},
                                                           {"Hover", Colour(kTeal) + kHoverAlpha}};
      float lift = 0.02f;
      for (const auto& [name, colour] : parts) {
        Json part = Node(name, box.Centre(lift));
        part["active"] = false;
        part["scale"] = V3(box.Size(0.01f));
        MeshComponents(part, "Slab", {colour});
        if (std::string(name) == "Highlight") AddRim(part, box);
        Add(entry, part);
        lift += 0.005f;
      }
      Json tap = Node("Tap", box.Centre(0.1f));
      AddComponent(tap, "BoardRoomHighlight");
      AddBox(tap, box.Size(0.2f), false);
      Add(entry, tap);
      Add(highlights, entry);

      views.push_back(VirtualCamera(area.name, box.Centre(), 7.0f, 50.0f));
      views.push_back(VirtualCamera(area.name + "TopView", box.Centre(), 9.0f, 89.0f));
      ++roomIndex;
    }
    Json exterior = Node("Exterior");
    Json darken = Node("Darken", all.Centre(0.015f));
    darken["active"] = false;
    darken["scale"] = V3(all.Size(0.01f));
    MeshComponents(darken, "Slab", {Colour(kInk) + kDarkAlpha});
    Add(exterior, darken);
    Add(highlights, exterior);

    for (const Json& v : views) Add(cameras, v);
    for (const Json& v : views) {
      Json wide = v;
      wide["name"] = v["name"].get<std::string>() + BoardSceneCheck::kAspectSuffix;
      Add(cameras, wide);
    }
    Add(cameras, Camera(BoardSceneCheck::kSnapshotCamera, centre, span * 1.7f, 60.0f));

    // The sun: from the palette's light side, high over the board.
    Json lighting = Node("Lighting");
    Json sun = Node("Sun", centre + Vector3(0.0f, 10.0f, 0.0f));
    const double yaw = std::atan2(-m_Theme.lightX, m_Theme.lightY) * 180.0 / 3.14159265358979;
    sun["rotation"] = V3(55, yaw, 0);
    Json light;
    light["m_Color"] = Colour(kWhite);
    light["m_Intensity"] = 1.0;
    AddComponent(sun, "Light", light);
    Add(lighting, sun);

    Json grid = Node("GridOverlay");
    grid["active"] = false;
    Add(root, boardRoot);
    for (Json* part : {&tokens, &labels, &passages, &highlights, &grid, &stages, &cameras, &lighting})
      Add(root, *part);
    StageSceneWriter::Add(m_Board, m_ModelReference, Colour(kGrey), root);
    return root;
  }

  Json BoardData() {
    Json root = Node(BoardSceneWriter::BoardDataTemplateName(m_Board.id));
    for (const BoardSquare& s : m_Board.spaces) {
      Json square = Node(s.id.ToString(), At(s.id));
      square["active"] = false;
      square["layer"] = kWalkPathLayer;
      // Thick enough to stand above the exterior's darkening while lit.
      square["scale"] = V3(0.9, 0.05, 0.9);
      const bool corridor = (s.type & SpaceType::AREA_MASK) == SpaceType::CORRIDOR;
      // A lit room square is a wash over the room's floor, a corridor square a tile.
      MeshComponents(square, "Slab", {corridor ? Colour(kWhite) : Colour(kTeal) + kHoverAlpha});
      AddBox(square, Vector3(1.0f), false);
      // The marker the board view binds its square views by.
      AddComponent(square, "BoardSpaceObject", Json{{"m_BoardSpaceId", {{"x", s.id.x}, {"y", s.id.y}}}});
      Add(root, square);
    }
    return root;
  }

  const ModelFile& Model() const { return m_Model; }
  std::vector<std::pair<std::string, std::string>>& Textures() { return m_Textures; }

private:
  const BoardModel& m_Board;
  const BoardSceneTheme& m_Theme;
  std::string m_ModelReference;
  Coord m_Origin;
  Engine::BoardGrid m_Grid;
  ModelFile m_Model;
  DressingPalette m_Dress;
  std::vector<std::pair<std::string, std::string>> m_Textures;  // path in the bundle, PNG bytes
  std::string m_Fault;  // what stopped a part of the scene being made
};

// indent -1: one line (for the machine-made square lists).
std::string TemplateText(const std::string& name, Json root, int indent) {
  Json file;
  file["name"] = name;
  file["root"] = std::move(root);
  return file.dump(indent) + "\n";
}

}  // namespace

bool BoardSceneWriter::Make(const BoardModel& board, const BoardSceneTheme& theme, BoardSceneFiles& out,
                            Diagnostics& diag) {
  if (board.spaces.empty() || board.areas.empty() || theme.palette.size() <= kFirstAccent) {
    diag.Error(board.where, "board scene " + board.id + ": the board has no squares or the palette too few colours");
    return false;
  }
  SceneBuilder builder(board, theme);
  builder.BuildMeshes();
  Json scene = builder.Scene();
  if (!builder.Fault().empty()) {
    diag.Error(board.where, "board scene " + board.id + ": " + builder.Fault());
    return false;
  }
  if (!BoardSceneCheck::Check(board, scene, diag)) return false;
  out.scene = TemplateText(SceneTemplateName(theme.themeId), std::move(scene), 1);
  out.boardData = TemplateText(BoardDataTemplateName(board.id), builder.BoardData(), -1);
  out.model = builder.Model().Text(board.id);
  out.textures = std::move(builder.Textures());
  if (out.model.empty()) {
    diag.Error(board.where, "board scene " + board.id + ": its meshes cannot be written as glTF");
    return false;
  }
  return true;
}

void BoardSceneWriter::Generate(ContentSet& content, const std::string& paletteFolder, const std::string& titleFont,
                                Diagnostics& diag) {
  content.boardScenesMade = true;
  for (const BuiltRecord* theme : content.RecordsOf("Theme")) {
    const std::string themeId = theme->record->UniqueId;
    const std::string boardId = content.Text(*theme, "BoardId");
    const auto board = std::find_if(content.boards.begin(), content.boards.end(),
                                    [&](const BoardModel& b) { return b.id == boardId; });
    if (board == content.boards.end()) continue;  // the validator reports boards that are missing
    BoardSceneTheme t;
    t.themeId = themeId;
    t.bundle = ToLower(content.Text(*theme, "AssetBundle"));
    if (t.bundle.empty()) {
      diag.Error(theme->where, "board scene " + boardId + ": the theme " + themeId +
                                   " names no AssetBundle to hold its board scene");
      continue;
    }
    const std::string palettePath = (std::filesystem::path(paletteFolder) / themeId / "palette.txt").string();
    const ArtPalette palette = ArtPalette::Read(palettePath, diag);
    for (const char* name : kSlotNames) {
      const std::string* colour = palette.Find(name);
      if (!colour) {
        diag.Error({palettePath, 0}, std::string("board scene ") + boardId + ": the palette lacks '" + name + "'");
        break;
      }
      t.palette.push_back(*colour);
    }
    if (t.palette.size() != std::size(kSlotNames)) continue;
    t.lightX = palette.LightX();
    t.lightY = palette.LightY();
    for (const char* name : kAccentNames)
      if (const std::string* colour = palette.Find(name)) t.palette.push_back(*colour);
    // The rooms' names in every language, as their cards name them.
    t.titleFont = titleFont;
    for (const ContentLanguage& language : content.languages) {
      std::map<std::string, std::string>& titles =
          &language == content.Primary() ? t.roomTitles : t.localRoomTitles[language.code];
      for (const BuiltRecord* room : content.RecordsOf("Room")) {
        if (content.Text(*room, "ThemeId") != themeId) continue;
        const auto term = language.texts.Entries().find(content.Text(*room, "LocKey"));
        if (term != language.texts.Entries().end()) titles[content.Text(*room, "Name")] = term->second.text;
      }
    }
    BoardSceneFiles files;
    if (!Make(*board, t, files, diag)) continue;
    GeneratedBoardScene g{themeId, boardId, t.bundle, std::move(files.scene), std::move(files.boardData),
                          std::move(files.model), {}, std::move(files.textures)};
    g.sceneRoot = std::make_shared<const Json>(Json::parse(g.sceneText)["root"]);
    content.boardScenes.push_back(std::move(g));
  }
}

void BoardSceneWriter::Write(const ContentSet& content, BundleWriter& out) {
  for (const GeneratedBoardScene& g : content.boardScenes) {
    out.Add(g.bundle, std::string(kSceneFolder) + "/" + g.themeId + ".template.json", g.sceneText);
    out.Add(kBoardDataBundle, std::string(kBoardDataFolder) + "/" + g.boardId + ".template.json", g.boardDataText);
    out.Add(g.bundle, std::string(kModelFolder) + "/" + g.themeId + "/Board.gltf", g.modelText);
    for (const auto& [path, png] : g.textures) out.Add(g.bundle, path, png);
  }
}

}  // namespace Vesko::ContentBuild
