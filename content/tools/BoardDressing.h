#pragma once
// The furnishing of a generated board: a floor texture per room and one for
// the corridors (wood, tile, carpet or stone, painted from seeded noise in
// the theme's palette and the room's colour), the trim capping the room
// walls, and the furniture of each room, chosen by what the room's name
// says it is (a cellar gets casks, an observatory a telescope). Props stand
// only on squares no token, door, label or passage uses, and stay low, so
// they neither hide a token from the board cameras nor change a path.
//
// Textures tile: a room's repeats every two squares, the corridors' once per
// square (each corridor tile one flagstone).
//   <bundle>/GameAssets/3D/Boards/<theme>/Textures/<name>.png

#include <cstdint>
#include <string>
#include <vector>

#include "content/tools/RgbaColour.h"
#include "engine/geometry/BoardGrid.h"
#include "engine/math/MathTypes.h"

namespace Engine {
class Mesh;
}

namespace Vesko::ContentBuild {

class ModelFile;

enum class FloorKind { Wood, Tile, Carpet, Stone };

// The palette a board is dressed in (BoardSceneTheme's slots).
struct DressingPalette {
  RgbaColour ground, ink, ivory, ochre, grey;
  std::vector<RgbaColour> accents;  // at least one
};

struct PropPlacement {
  std::string mesh;                  // a mesh AddMeshes made
  Engine::Vector3 position;          // on the floor, world units
  float yaw = 0.0f;                  // degrees about +Y
  std::vector<std::string> colours;  // "#rrggbb", one per submesh of the mesh
};

class BoardDressing {
public:
  static constexpr int kTextureSize = 128;
  static constexpr int kMinPropsPerRoom = 4;
  // No prop rises above this, so the overview's pitch never loses a token behind one.
  static constexpr float kMaxPropHeight = 0.62f;
  // Squares per repeat of a room's floor texture.
  static constexpr float kRoomTextureSquares = 2.0f;

  static FloorKind FloorOf(const std::string& roomName);
  static const char* FloorName(FloorKind kind);

  // A seamless floor texture as PNG bytes: base is the room's own colour.
  static std::string PaintFloor(FloorKind kind, const RgbaColour& base, const DressingPalette& palette,
                                std::uint32_t seed);
  // One flagstone filling the picture, its bevelled edge darker, for the corridor tiles.
  static std::string PaintCorridor(const DressingPalette& palette, std::uint32_t seed);

  static std::string TexturePath(const std::string& modelFolder, const std::string& themeId, const std::string& name) {
    return modelFolder + "/" + themeId + "/Textures/" + name + ".png";
  }

  // The flagstone of a doorway's square: a sill worn pale in the middle where
  // feet cross it, a brass strip inlaid round it and a diamond of one of the
  // accents at its heart: a square pattern, so it reads alike for a door on
  // any side of its square.
  static std::string PaintThreshold(const DressingPalette& palette, std::uint32_t seed);

  // The door standing in a doorway, local +Z into the room, its foot on the
  // floor at y 0 and its opening kDoorOpening wide: a wooden frame (two
  // jambs, a lintel and a sill across the floor) with brass hinges on its +X
  // jamb (submeshes: 0 the frame, 1 the brass), and apart from it the
  // panelled leaf (kDoorLeafMesh) about its hinge line, drawn open: reaching
  // into the room along +Z; standing at DoorHinge() in the frame's space and
  // turned -90 degrees about Y it closes the opening (submeshes: 0 the leaf,
  // 1 the sunk panels, 2 the brass knobs).
  static constexpr const char* kDoorMesh = "Door";
  static constexpr const char* kDoorLeafMesh = "DoorLeaf";
  static constexpr float kDoorOpening = 0.86f;
  static constexpr float kDoorHeight = 0.44f;
  static constexpr float kDoorFrameDepth = 0.12f;
  static constexpr float kDoorLeafThickness = 0.035f;
  // The frame's and the leaf's colours, one per submesh.
  static std::vector<std::string> DoorColours(const DressingPalette& palette);
  static std::vector<std::string> DoorLeafColours(const DressingPalette& palette);
  // Where the leaf's hinge line stands in the frame's space.
  static Engine::Vector3 DoorHinge();

  // Every prop mesh ("Prop_<kind>"), the door (kDoorMesh, kDoorLeafMesh) and, from the grid's walls, "WallCaps".
  static void AddMeshes(ModelFile& model, const Engine::BoardGrid& grid, float wallHeight, float wallThickness);
  // The height of a prop mesh (0 for one not made here).
  static float PropHeight(const std::string& mesh);

  // The furniture of a room on its free squares (world centres), at least
  // kMinPropsPerRoom of them while there are squares for them.
  static std::vector<PropPlacement> PropsOf(const std::string& roomName,
                                            const std::vector<Engine::Vector3>& freeSquares,
                                            const DressingPalette& palette, const RgbaColour& roomColour,
                                            std::size_t roomIndex);

  // Replaces the mesh's uv0 by its uv1 (one unit a square) divided by squares.
  static void TileByWorld(Engine::Mesh& mesh, float squares);
};

}  // namespace Vesko::ContentBuild
