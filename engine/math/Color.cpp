/*
 * Converts colours between float channels, bytes and HTML-style text, and blends them. Parsing
 * goes from text to a Color32 and then to floats, while output goes through ToByte, which clamps
 * and rounds each channel. A byte colour therefore survives the trip to floats and back unchanged.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  Color32 value;
};

// Names must be lower case, because ParseHtml lowers only the caller's text before comparing. Some
// names differ from the Color presets: "green" here is half-bright (0, 128, 0), and it is "lime"
// that equals Color::green().
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"red", {255, 0, 0}},        {"cyan", {0, 255, 255}},    {"blue", {0, 0, 255}},
    {"darkblue", {0, 0, 160}},   {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
    {"yellow", {255, 255, 0}},   {"lime", {0, 255, 0}},      {"fuchsia", {255, 0, 255}},
    {"white", {255, 255, 255}},  {"silver", {192, 192, 192}}, {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},   {"black", {0, 0, 0}},       {"orange", {255, 165, 0}},
    {"brown", {165, 42, 42}},    {"maroon", {128, 0, 0}},    {"green", {0, 128, 0}},
    {"olive", {128, 128, 0}},    {"navy", {0, 0, 128}},      {"teal", {0, 128, 128}},
    {"magenta", {255, 0, 255}},
}};

// Clamping comes first because a value outside 0..255 would wrap in the cast. lround takes halves
// away from zero, so 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

void AppendHex(std::string& out, std::uint8_t v) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out.push_back(kDigits[v >> 4]);
  out.push_back(kDigits[v & 15]);
}

}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    for (const NamedColor& named : kNamedColors) {
      if (named.name.size() != text.size()) continue;
      bool same = true;
      for (std::size_t i = 0; i < text.size() && same; ++i) {
        // tolower is defined only for unsigned char values and EOF, so a negative char has to be
        // converted first.
        same = std::tolower(static_cast<unsigned char>(text[i])) == named.name[i];
      }
      if (same) return named.value.ToColor();
    }
    return std::nullopt;
  }
  const std::string_view hex = text.substr(1);
  std::array<int, 8> d{};
  // This length check also keeps the loop below within the eight slots of d.
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  for (std::size_t i = 0; i < hex.size(); ++i) {
    d[i] = HexDigit(hex[i]);
    if (d[i] < 0) return std::nullopt;
  }
  Color32 c;
  if (hex.size() <= 4) {
    // Short forms repeat each digit: "#F80" is "#FF8800".
    c.r = static_cast<std::uint8_t>(d[0] * 17);
    // 17 is 16 + 1, so one digit fills both halves of the byte: 8 * 17 = 136, which is 0x88.
    c.g = static_cast<std::uint8_t>(d[1] * 17);
    c.b = static_cast<std::uint8_t>(d[2] * 17);
    c.a = hex.size() == 4 ? static_cast<std::uint8_t>(d[3] * 17) : 255;
  } else {
    c.r = static_cast<std::uint8_t>(d[0] * 16 + d[1]);
    c.g = static_cast<std::uint8_t>(d[2] * 16 + d[3]);
    c.b = static_cast<std::uint8_t>(d[4] * 16 + d[5]);
    c.a = hex.size() == 8 ? static_cast<std::uint8_t>(d[6] * 16 + d[7]) : 255;
  }
  return c.ToColor();
}

// Leaves out untouched on failure, so a caller can preset a fallback colour.
bool Color::TryParseHtml(std::string_view text, Color& out) {
  const std::optional<Color> parsed = ParseHtml(text);
  if (!parsed) return false;
  out = *parsed;
  return true;
}

// The result needs a '#' in front before ParseHtml can read it back; without one it would be
// looked up as a colour name.
std::string Color::ToHtmlRGB() const {
  std::string s;
  AppendHex(s, ToByte(r));
  AppendHex(s, ToByte(g));
  AppendHex(s, ToByte(b));
  return s;
}

std::string Color::ToHtmlRGBA() const {
  std::string s = ToHtmlRGB();
  AppendHex(s, ToByte(a));
  return s;
}

Color Color::Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& x, const Color& y, float t) {
  return Color(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t);
}

// Alpha takes no part. The result can exceed 1, as the channels are not clamped.
float Color::maxColorComponent() const { return std::max(r, std::max(g, b)); }

Color32 Color::ToColor32() const { return Color32(ToByte(r), ToByte(g), ToByte(b), ToByte(a)); }

}  // namespace Engine
