#include "content/tools/RoomNamePlates.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/tools/Canvas.h"
#include "content/tools/ProgramRunner.h"
#include "engine/render/geometry/MeshBuilder.h"

namespace Vesko::ContentBuild {

namespace {

using Engine::Vector2;
using Engine::Vector3;

std::string Hex(const RgbaColour& c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// The letters (not bytes) of a UTF-8 text.
int Letters(const std::string& text) {
  int n = 0;
  for (unsigned char c : text) n += (c & 0xc0) != 0x80;
  return n;
}

}  // namespace

std::string RoomNamePlates::Svg(const std::vector<std::string>& titles, const std::string& fontFamily,
                                const DressingPalette& palette) {
  const int w = kPlateWidth, h = kPlateHeight;
  const std::string ground = Hex(Mix(palette.ivory, palette.ochre, 0.12f)), brass = Hex(palette.ochre);
  const std::string dark = Hex(Mix(palette.ink, palette.ochre, 0.3f)), line = Hex(Mix(palette.ink, palette.ochre, 0.5f));
  const std::string fine = Hex(Mix(palette.ochre, palette.ivory, 0.35f)), ink = Hex(palette.ink);
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h * titles.size()
      << "\" viewBox=\"0 0 " << w << " " << h * titles.size() << "\">\n";
  for (std::size_t row = 0; row < titles.size(); ++row) {
    const int top = static_cast<int>(row) * h;
    // The brass rim with an ink line either side, the ground inside it, a fine inner rule and two pins.
    svg << "<rect x=\"0\" y=\"" << top << "\" width=\"" << w << "\" height=\"" << h << "\" fill=\"" << dark << "\"/>\n"
        << "<rect x=\"6\" y=\"" << top + 6 << "\" width=\"" << w - 12 << "\" height=\"" << h - 12 << "\" fill=\"" << brass
        << "\"/>\n"
        << "<rect x=\"22\" y=\"" << top + 22 << "\" width=\"" << w - 44 << "\" height=\"" << h - 44 << "\" fill=\"" << line
        << "\"/>\n"
        << "<rect x=\"26\" y=\"" << top + 26 << "\" width=\"" << w - 52 << "\" height=\"" << h - 52 << "\" fill=\""
        << ground << "\"/>\n"
        << "<rect x=\"39.5\" y=\"" << top + 39.5 << "\" width=\"" << w - 79 << "\" height=\"" << h - 79
        << "\" fill=\"none\" stroke=\"" << fine << "\" stroke-width=\"3\"/>\n";
    for (int x : {14, w - 14})
      svg << "<circle cx=\"" << x << "\" cy=\"" << top + h / 2 << "\" r=\"5\" fill=\"" << line << "\"/>\n";
    // The name in spaced capitals, as large as the plate holds (a capital
    // of the face is about three quarters of the em wide, the spacing an eighth).
    const int letters = std::max(1, Letters(titles[row]));
    const float room = static_cast<float>(w - 140);
    const float size = std::min(96.0f, room / (letters * 0.75f + (letters - 1) * 0.125f));
    svg << "<text x=\"" << w / 2 << "\" y=\"" << top + h / 2 + size * 0.34f << "\" font-family=\"" << fontFamily
        << "\" font-weight=\"bold\" font-size=\"" << size << "\" letter-spacing=\"" << size * 0.125f
        << "\" text-anchor=\"middle\" fill=\"" << ink << "\">" << Escaped(titles[row]) << "</text>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}

std::string RoomNamePlates::Paint(const std::vector<std::string>& titles, const std::string& fontFamily,
                                  const DressingPalette& palette, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A folder of this call's own: the content build and the tests draw
  // plates of the same board at the same time.
  std::string pattern = (fs::temp_directory_path(ec) / "vesko-plates-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    error = "no temporary folder for the room names' picture: " + std::string(std::strerror(errno));
    return {};
  }
  const fs::path folder = pattern;
  const std::string svg = (folder / "plates.svg").string(), png = (folder / "plates.png").string();
  std::ofstream(svg, std::ios::binary) << Svg(titles, fontFamily, palette);
  std::string bytes;
  if (RunProgram({"rsvg-convert", "--format=png", "--output=" + png, svg}, (folder / "rsvg.log").string(),
                 "install the Debian package librsvg2-bin", error)) {
    std::ifstream in(png, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    if (bytes.empty()) error = "rsvg-convert drew no picture of the room names";
  }
  fs::remove_all(folder, ec);
  return bytes;
}

void RoomNamePlates::AddPlate(Engine::MeshBuilder& b, const Vector3& centre, int row, int rows) {
  // Row 0 is the picture's top; the plate's top edge lies away from the
  // near edge (+Z), so the name reads from the cameras' side.
  const float v0 = 1.0f - static_cast<float>(row + 1) / static_cast<float>(rows);
  const float v1 = 1.0f - static_cast<float>(row) / static_cast<float>(rows);
  const float hx = kWidth / 2, hz = kDepth / 2;
  const Vector3 up(0.0f, 1.0f, 0.0f);
  const auto a = b.AddVertex(centre + Vector3(-hx, 0, -hz), up, Vector2(0.0f, v0));
  const auto c = b.AddVertex(centre + Vector3(hx, 0, -hz), up, Vector2(1.0f, v0));
  const auto d = b.AddVertex(centre + Vector3(hx, 0, hz), up, Vector2(1.0f, v1));
  const auto e = b.AddVertex(centre + Vector3(-hx, 0, hz), up, Vector2(0.0f, v1));
  b.AddQuadFacing(a, c, d, e, up);
}

}  // namespace Vesko::ContentBuild
