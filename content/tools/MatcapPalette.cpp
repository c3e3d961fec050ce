/*
 * Chooses the colours and light direction of a lit sphere from a theme's palette and paints it as
 * a PNG. For takes the scene's name out of the reference, picks the base colour by it and returns
 * a light, which Paint then draws. Each colour is looked up under several names with a fixed
 * fallback, so a palette without them still gives a full light.
 */
#include "content/tools/MatcapPalette.h"

#include <algorithm>

namespace Vesko::ContentBuild {

namespace {

// Red, green and blue are compared as text: "#4a4a4a" and "#ffffff" are grey, "#4a4a4b" is not.
bool IsGreyHex(const std::string& hex) {
  return hex.size() == 7 && hex.substr(1, 2) == hex.substr(3, 2) && hex.substr(3, 2) == hex.substr(5, 2);
}

// The first of the names the palette has, else fallback.
std::string First(const ArtPalette& palette, std::initializer_list<const char*> names, const char* fallback) {
  for (const char* name : names)
    if (const std::string* hex = palette.Find(name)) return *hex;
  return fallback;
}

}  // namespace

std::vector<std::string> MatcapPalette::RoomAccents(const ArtPalette& palette) {
  std::vector<std::string> out;
  for (const auto& [name, hex] : palette.Colours())
    if (name != "ground" && name != "ink" && !IsGreyHex(hex)) out.push_back(hex);
  return out;
}

Canvas::SphereLight MatcapPalette::For(const std::string& reference, const std::string& themeId,
                                       const std::vector<std::string>& rooms, const ArtPalette& palette) {
  Canvas::SphereLight light;
  light.lightX = static_cast<float>(palette.LightX());
  light.lightY = static_cast<float>(palette.LightY());
  // A direction of zero length gives the light no side to come from, so a fixed one replaces it.
  if (light.lightX == 0 && light.lightY == 0) light.lightX = -0.6f, light.lightY = -0.8f;
  const RgbaColour ink = ParseHexColour(First(palette, {"ink"}, "#1a120d"));
  const RgbaColour ground = ParseHexColour(First(palette, {"ground"}, "#2b1d16"));
  const RgbaColour warm = ParseHexColour(First(palette, {"paper", "salt", "ivory"}, "#efe3c4"));
  const RgbaColour water = ParseHexColour(First(palette, {"lake", "estuary", "teal"}, "#3e6e8e"));
  light.key = warm;
  light.rim = water;
  // The scene is what follows "<theme>_"; rfind at position 0 is a prefix test. The bare theme id
  // leaves it empty, and the base stays the tokens' colour.
  const std::string scene = reference.size() > themeId.size() + 1 && reference.rfind(themeId + "_", 0) == 0
                                ? reference.substr(themeId.size() + 1)
                                : std::string();
  RgbaColour base = ParseHexColour(First(palette, {"ivory", "paper", "salt"}, "#e8e0c8"));  // the tokens
  if (scene == "Suggestion") {
    base = ParseHexColour(First(palette, {"brass", "copper", "ochre"}, "#c9a24a"));
  } else if (scene == "Accusation") {
    base = ParseHexColour(First(palette, {"vermilion", "wine"}, "#c0392b"));
  } else if (scene == "IntroCutscene") {
    base = water;
    // The water colour is the base here, so the rim takes the warm colour to stay distinct from
    // it.
    light.rim = warm;
  } else if (scene == "ArrestCutscene") {
    // A flash photograph: the figures in their own colours under a bright,
    // warm key, the lake's colour only at their edges.
    base = Mix(warm, RgbaColour{1, 1, 1, 1}, 0.5f);
    light.key = RgbaColour{1, 1, 1, 1};
  } else if (!scene.empty()) {
    const std::vector<std::string> accents = RoomAccents(palette);
    const auto room = std::find(rooms.begin(), rooms.end(), scene);
    // Accents repeat when there are more rooms than colours: with 3 accents the room at index 4
    // takes accent 1. A scene that is not in rooms keeps the tokens' colour.
    if (!accents.empty() && room != rooms.end())
      base = ParseHexColour(accents[static_cast<std::size_t>(room - rooms.begin()) % accents.size()]);
  }
  light.base = base;
  light.shadow = Mix(ink, ground, 0.5f);
  return light;
}

std::string MatcapPalette::Paint(const Canvas::SphereLight& light) {
  Canvas canvas(kSize, kSize);
  canvas.LitSphere(light);
  return canvas.EncodePng();
}

}  // namespace Vesko::ContentBuild
