// The matcaps take their theme's palette and light: each room its own
// accent, the staged scenes their named colours, the key light where the
// palette says the art is lit from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "content/tools/ArtPalette.h"
#include "content/tools/MatcapPalette.h"
#include "engine/assets/Texture2D.h"

namespace Vesko::ContentBuild {
namespace {

ArtPalette Palette(const std::string& light) {
  Diagnostics diag;
  ArtPalette palette = ArtPalette::Parse(
      "light = " + light + "\nline = 6\n"
      "ground #2b1d16\nink #1a120d\npaper #efe3c4\nbrass #c9a24a\nlake #3e6e8e\nwhite #ffffff\ngrey #a0a0a0\n"
      "vermilion #c0392b\nochre #d4a017\nsage #7d9a4f\nindigo #3b3f8f\nivory #e8e0c8\n",
      "palette.txt", diag);
  EXPECT_FALSE(diag.HasErrors());
  return palette;
}

std::string Hex(const RgbaColour& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                static_cast<int>(c.b * 255 + 0.5f));
  return text;
}

TEST(MatcapPalette, RoomsScenesAndTokensTakeTheirColoursFromThePalette) {
  const ArtPalette palette = Palette("-0.6 -0.8");
  // Ground, ink and the greys only shade: never a room's colour.
  const std::vector<std::string> accents = MatcapPalette::RoomAccents(palette);
  EXPECT_EQ(accents.size(), 8u);
  for (const char* shade : {"#2b1d16", "#1a120d", "#ffffff", "#a0a0a0"})
    EXPECT_EQ(std::count(accents.begin(), accents.end(), shade), 0) << shade;
  const std::vector<std::string> rooms{"Chapel", "Gallery", "Aviary", "Boathouse"};
  std::set<std::string> seen;
  for (const std::string& room : rooms) {
    const auto light = MatcapPalette::For("Manor_" + room, "Manor", rooms, palette);
    EXPECT_TRUE(seen.insert(Hex(light.base)).second) << room << " shares its colour";
    EXPECT_NE(std::find(accents.begin(), accents.end(), Hex(light.base)), accents.end()) << room;
  }
  const struct {
    const char* reference;
    const char* base;
  } named[] = {{"Manor", "#e8e0c8"},           {"Manor_Suggestion", "#c9a24a"}, {"Manor_Accusation", "#c0392b"},
               {"Manor_IntroCutscene", "#3e6e8e"}, {"Manor_ArrestCutscene", "#f7f1e2"}, {"Manor_Nowhere", "#e8e0c8"}};
  for (const auto& n : named) EXPECT_EQ(Hex(MatcapPalette::For(n.reference, "Manor", rooms, palette).base), n.base) << n.reference;
}

// The brightest side of the sphere faces the palette's light; outside the sphere stays clear.
TEST(MatcapPalette, TheSphereIsLitFromThePalettesLightDirection) {
  const struct {
    const char* light;
    bool left, top;  // in picture axes (y down)
  } cases[] = {{"-0.6 -0.8", true, true}, {"0.7 -0.7", false, true}, {"-0.5 0.8", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.light);
    const std::string png = MatcapPalette::Paint(MatcapPalette::For("Manor_Accusation", "Manor", {}, Palette(c.light)));
    Engine::Texture2D texture(0, 0);
    std::string error;
    ASSERT_TRUE(texture.TryLoadImage(Engine::Bytes(png.begin(), png.end()), error)) << error;
    const int size = MatcapPalette::kSize;
    ASSERT_EQ(texture.width(), size);
    // Texture rows run from the bottom: picture row y is texture row size - 1 - y.
    auto brightness = [&](int x, int y) {
      const Engine::Color32 p = texture.GetPixel(x, size - 1 - y);
      return p.r + p.g + p.b;
    };
    const int near = size / 4, far = size * 3 / 4;
    const int lx = c.left ? near : far, ly = c.top ? near : far;
    const int ox = c.left ? far : near, oy = c.top ? far : near;
    EXPECT_GT(brightness(lx, ly), brightness(ox, oy) + 60);
    // Opaque to the corners, which take the edge's colour on their diagonal.
    EXPECT_EQ(texture.GetPixel(size / 2, size / 2).a, 255);
    const Engine::Color32 corner = texture.GetPixel(0, 0), outside = texture.GetPixel(3, 3);
    EXPECT_EQ(corner.a, 255);
    EXPECT_TRUE(corner.r == outside.r && corner.g == outside.g && corner.b == outside.b);
  }
}

}  // namespace
}  // namespace Vesko::ContentBuild
