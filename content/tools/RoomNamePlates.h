#pragma once
// The rooms' name plates let into the board's floor: one picture holding a
// plate a row (an ivory ground in a brass rim, the room's name in ink, set
// in the display face and fitted to the plate; drawn as SVG by rsvg-convert,
// which finds the face through fontconfig), and the quads that lay each
// plate flat on its room's label square, reading from the board's near edge.

#include <string>
#include <vector>

#include "content/tools/BoardDressing.h"
#include "engine/math/MathTypes.h"

namespace Engine {
class MeshBuilder;
}

namespace Vesko::ContentBuild {

class RoomNamePlates {
public:
  static constexpr int kPlateWidth = 1024;
  static constexpr int kPlateHeight = 176;
  // On the board, in squares: wide enough for the name to read from the
  // board's camera at 1280 x 720, and no deeper than a square.
  static constexpr float kWidth = 3.4f;
  static constexpr float kDepth = kWidth * kPlateHeight / kPlateWidth;

  // The plates' drawing, titles[i] on row i, in the face of that family.
  static std::string Svg(const std::vector<std::string>& titles, const std::string& fontFamily,
                         const DressingPalette& palette);
  // Its PNG; empty with the reason in error when it cannot be drawn.
  static std::string Paint(const std::vector<std::string>& titles, const std::string& fontFamily,
                           const DressingPalette& palette, std::string& error);
  // Row `row` of `rows` as a quad lying on the floor centred at `centre`.
  static void AddPlate(Engine::MeshBuilder& b, const Engine::Vector3& centre, int row, int rows);
};

}  // namespace Vesko::ContentBuild
