#include "content/tools/InputGlyphs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/tools/Canvas.h"

namespace Vesko::ContentBuild {

namespace {

// Every glyph is drawn in a square cell of this many pixels, with a gap
// around it in the atlas so that filtering never bleeds between glyphs.
constexpr int kCell = 96;
constexpr int kGap = 4;
constexpr int kColumns = 6;

const RgbaColour kShadow{0, 0, 0, 0.35f};
const RgbaColour kBody{0.19f, 0.20f, 0.23f, 1};
const RgbaColour kBodyDeep{0.12f, 0.13f, 0.15f, 1};
const RgbaColour kRim{0.38f, 0.40f, 0.45f, 1};
const RgbaColour kSheen{1, 1, 1, 0.07f};
const RgbaColour kLabel{0.93f, 0.94f, 0.96f, 1};
const RgbaColour kArrow{0.58f, 0.60f, 0.65f, 1};
const RgbaColour kAccent{0.42f, 0.74f, 1.00f, 1};

using Distance = std::function<float(float x, float y)>;

// --- signed distances, in pixels, negative inside ---------------------------

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float Segment(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * h, py - dy * h) - halfWidth;
}

float RoundedBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
  const float qx = std::fabs(x - cx) - halfW + radius, qy = std::fabs(y - cy) - halfH + radius;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The right half of a circle as a stroke (the bowls of B and R).
float RightArc(float x, float y, float cx, float cy, float r, float halfWidth) {
  if (x >= cx) return std::fabs(std::hypot(x - cx, y - cy) - r) - halfWidth;
  return std::min(std::hypot(x - cx, y - (cy - r)), std::hypot(x - cx, y - (cy + r))) - halfWidth;
}

Distance Union(std::vector<Distance> parts) {
  return [parts = std::move(parts)](float x, float y) {
    float d = 1e9f;
    for (const Distance& p : parts) d = std::min(d, p(x, y));
    return d;
  };
}

// A band of the given half width along a shape's edge.
Distance Outline(Distance shape, float halfWidth) {
  return [shape = std::move(shape), halfWidth](float x, float y) { return std::fabs(shape(x, y)) - halfWidth; };
}

Distance Shifted(Distance shape, float dx, float dy) {
  return [shape = std::move(shape), dx, dy](float x, float y) { return shape(x - dx, y - dy); };
}

Distance Grown(Distance shape, float by) {
  return [shape = std::move(shape), by](float x, float y) { return shape(x, y) - by; };
}

// --- letters as strokes ------------------------------------------------------

// A letter of the given height centred on (cx, cy), drawn with strokes of
// the given width. Coordinates below are in letter heights, y down.
Distance Letter(char letter, float cx, float cy, float height, float stroke) {
  const float w = stroke / 2;
  auto seg = [=](float ax, float ay, float bx, float by) -> Distance {
    return [=](float x, float y) {
      return Segment(x, y, cx + ax * height, cy + ay * height, cx + bx * height, cy + by * height, w);
    };
  };
  auto arc = [=](float ax, float ay, float r) -> Distance {
    return [=](float x, float y) { return RightArc(x, y, cx + ax * height, cy + ay * height, r * height, w); };
  };
  switch (letter) {
    case 'A':
      return Union({seg(-0.40f, 0.5f, 0, -0.5f), seg(0, -0.5f, 0.40f, 0.5f), seg(-0.22f, 0.16f, 0.22f, 0.16f)});
    case 'B':
      return Union({seg(-0.30f, -0.5f, -0.30f, 0.5f), seg(-0.30f, -0.5f, 0.04f, -0.5f), arc(0.04f, -0.25f, 0.25f),
                    seg(-0.30f, 0, 0.08f, 0), arc(0.08f, 0.25f, 0.25f), seg(-0.30f, 0.5f, 0.08f, 0.5f)});
    case 'X': return Union({seg(-0.36f, -0.5f, 0.36f, 0.5f), seg(0.36f, -0.5f, -0.36f, 0.5f)});
    case 'Y': return Union({seg(-0.38f, -0.5f, 0, 0.02f), seg(0.38f, -0.5f, 0, 0.02f), seg(0, 0.02f, 0, 0.5f)});
    case 'L': return Union({seg(-0.24f, -0.5f, -0.24f, 0.5f), seg(-0.24f, 0.5f, 0.28f, 0.5f)});
    case 'R':
      return Union({seg(-0.28f, -0.5f, -0.28f, 0.5f), seg(-0.28f, -0.5f, 0.04f, -0.5f), arc(0.04f, -0.25f, 0.25f),
                    seg(-0.28f, 0, 0.04f, 0), seg(0.0f, 0, 0.32f, 0.5f)});
    case 'T': return Union({seg(-0.34f, -0.5f, 0.34f, -0.5f), seg(0, -0.5f, 0, 0.5f)});
    default: return [](float, float) { return 1e9f; };
  }
}

// Two letters side by side ("LB").
Distance Label(const std::string& text, float cx, float cy, float height, float stroke) {
  if (text.size() == 1) return Letter(text[0], cx, cy, height, stroke);
  const float half = height * 0.46f;
  return Union({Letter(text[0], cx - half, cy, height, stroke), Letter(text[1], cx + half, cy, height, stroke)});
}

// --- glyphs -----------------------------------------------------------------

// Draws a glyph into the cell whose top-left corner is (ox, oy).
class GlyphPainter {
public:
  GlyphPainter(Canvas& canvas, int ox, int oy) : m_Canvas(canvas), m_Ox(ox), m_Oy(oy) {}

  // A shape in cell coordinates.
  void Fill(const Distance& shape, const RgbaColour& colour) {
    const float ox = static_cast<float>(m_Ox), oy = static_cast<float>(m_Oy);
    m_Canvas.Shape(m_Ox, m_Oy, m_Ox + kCell, m_Oy + kCell, [&](float x, float y) { return shape(x - ox, y - oy); },
                   colour);
  }
  // A raised part: a soft shadow below it, the body, a sheen on its upper
  // half and a lighter rim.
  void Raised(const Distance& shape, const RgbaColour& body) {
    Fill(Grown(Shifted(shape, 0, 3), 1), kShadow);
    Fill(shape, body);
    Fill([shape](float x, float y) { return std::max(shape(x, y + 6) + 3, y - kCell * 0.5f); }, kSheen);
    Fill(Outline(shape, 1.25f), kRim);
  }
  void Triangle(float cx, float cy, float r, float rotation, const RgbaColour& colour) {
    m_Canvas.Polygon(m_Ox + cx, m_Oy + cy, r, 3, rotation, colour);
  }

private:
  Canvas& m_Canvas;
  int m_Ox, m_Oy;
};

constexpr float kMid = kCell / 2.0f;

void FaceButton(GlyphPainter& p, char letter, const RgbaColour& colour) {
  const Distance disc = [](float x, float y) { return Circle(x, y, kMid, kMid, 40); };
  p.Raised(disc, kBody);
  p.Fill(Outline([](float x, float y) { return Circle(x, y, kMid, kMid, 34); }, 1.0f),
         {colour.r, colour.g, colour.b, 0.45f});
  p.Fill(Letter(letter, kMid, kMid + 1, 38, 7.5f), colour);
}

void Shoulder(GlyphPainter& p, const std::string& label, bool left) {
  // A bumper: a wide bar with an arched top that rises towards the outer end.
  const float arch = left ? kMid + 26 : kMid - 26;
  const Distance body = [arch](float x, float y) {
    return std::max(RoundedBox(x, y, kMid, 52, 42, 22, 12), Circle(x, y, arch, 150, 120));
  };
  p.Raised(body, kBody);
  p.Fill(Label(label, kMid, 56, 20, 4.0f), kLabel);
}

void Trigger(GlyphPainter& p, const std::string& label) {
  // A trigger: rounded on top, narrower and squarer at the foot.
  const Distance body = Union({[](float x, float y) { return Circle(x, y, kMid, 38, 28); },
                               [](float x, float y) { return RoundedBox(x, y, kMid, 62, 24, 26, 9); }});
  p.Raised(body, kBody);
  p.Fill(Label(label, kMid, 54, 20, 4.0f), kLabel);
}

void Stick(GlyphPainter& p, char letter, bool pressed) {
  p.Raised([](float x, float y) { return Circle(x, y, kMid, kMid, 40); }, kBodyDeep);
  const Distance cap = [](float x, float y) { return Circle(x, y, kMid, kMid, 27); };
  if (pressed) p.Fill(Outline([](float x, float y) { return Circle(x, y, kMid, kMid, 33.5f); }, 2.5f), kAccent);
  p.Raised(cap, kBody);
  p.Fill(Outline([](float x, float y) { return Circle(x, y, kMid, kMid, 21); }, 0.75f), {1, 1, 1, 0.18f});
  p.Fill(Letter(letter, kMid, kMid, 22, 5), pressed ? kAccent : kLabel);
}

// The d-pad: a cross with an arrow on each arm; one arm lit (0 up, 1 down,
// 2 left, 3 right) or none (-1).
void Dpad(GlyphPainter& p, int lit) {
  const Distance cross = Union({[](float x, float y) { return RoundedBox(x, y, kMid, kMid, 40, 14, 6); },
                                [](float x, float y) { return RoundedBox(x, y, kMid, kMid, 14, 40, 6); }});
  p.Raised(cross, kBody);
  struct Arm {
    float cx, cy, halfW, halfH, arrowX, arrowY, rotation;
  };
  const float pi = 3.14159265f;
  const Arm arms[] = {{kMid, 27, 14, 19, kMid, 20, 0},
                      {kMid, 69, 14, 19, kMid, 76, pi},
                      {27, kMid, 19, 14, 20, kMid, -pi / 2},
                      {69, kMid, 19, 14, 76, kMid, pi / 2}};
  for (int i = 0; i < 4; ++i) {
    const Arm& a = arms[i];
    if (i == lit) {
      p.Fill([a](float x, float y) { return RoundedBox(x, y, a.cx, a.cy, a.halfW - 2, a.halfH - 2, 5); }, kAccent);
    }
    p.Triangle(a.arrowX, a.arrowY, 7, a.rotation, i == lit ? kLabel : kArrow);
  }
  p.Fill([](float x, float y) { return Circle(x, y, kMid, kMid, 8); }, {0, 0, 0, 0.22f});
}

// The small round menu button: three lines.
void MenuButton(GlyphPainter& p) {
  p.Raised([](float x, float y) { return Circle(x, y, kMid, kMid, 28); }, kBody);
  for (float dy : {-8.0f, 0.0f, 8.0f})
    p.Fill([dy](float x, float y) { return Segment(x, y, kMid - 11, kMid + dy, kMid + 11, kMid + dy, 2.0f); }, kLabel);
}

// The small round view button: two overlapping windows.
void ViewButton(GlyphPainter& p) {
  p.Raised([](float x, float y) { return Circle(x, y, kMid, kMid, 28); }, kBody);
  p.Fill(Outline([](float x, float y) { return RoundedBox(x, y, kMid - 4, kMid - 4, 10, 7.5f, 2.5f); }, 1.5f), kLabel);
  p.Fill([](float x, float y) { return RoundedBox(x, y, kMid + 4, kMid + 4, 11.5f, 9, 3); }, kBody);
  p.Fill([](float x, float y) { return RoundedBox(x, y, kMid + 4, kMid + 4, 10, 7.5f, 2.5f); }, kLabel);
}

struct GlyphDrawing {
  std::string control;
  std::function<void(GlyphPainter&)> draw;
};

std::vector<GlyphDrawing> Drawings() {
  const RgbaColour green{0.38f, 0.76f, 0.24f, 1}, red{0.90f, 0.25f, 0.22f, 1}, blue{0.20f, 0.50f, 0.92f, 1},
      yellow{0.98f, 0.78f, 0.16f, 1};
  return {
      {"buttonSouth", [=](GlyphPainter& p) { FaceButton(p, 'A', green); }},
      {"buttonEast", [=](GlyphPainter& p) { FaceButton(p, 'B', red); }},
      {"buttonWest", [=](GlyphPainter& p) { FaceButton(p, 'X', blue); }},
      {"buttonNorth", [=](GlyphPainter& p) { FaceButton(p, 'Y', yellow); }},
      {"leftShoulder", [](GlyphPainter& p) { Shoulder(p, "LB", true); }},
      {"rightShoulder", [](GlyphPainter& p) { Shoulder(p, "RB", false); }},
      {"leftTrigger", [](GlyphPainter& p) { Trigger(p, "LT"); }},
      {"rightTrigger", [](GlyphPainter& p) { Trigger(p, "RT"); }},
      {"leftStick", [](GlyphPainter& p) { Stick(p, 'L', false); }},
      {"rightStick", [](GlyphPainter& p) { Stick(p, 'R', false); }},
      {"leftStickPress", [](GlyphPainter& p) { Stick(p, 'L', true); }},
      {"rightStickPress", [](GlyphPainter& p) { Stick(p, 'R', true); }},
      {"dpad", [](GlyphPainter& p) { Dpad(p, -1); }},
      {"up", [](GlyphPainter& p) { Dpad(p, 0); }},
      {"down", [](GlyphPainter& p) { Dpad(p, 1); }},
      {"left", [](GlyphPainter& p) { Dpad(p, 2); }},
      {"right", [](GlyphPainter& p) { Dpad(p, 3); }},
      {"start", [](GlyphPainter& p) { MenuButton(p); }},
      {"select", [](GlyphPainter& p) { ViewButton(p); }},
  };
}

}  // namespace

std::vector<std::string> InputGlyphs::ControlNames() {
  std::vector<std::string> names;
  for (const GlyphDrawing& d : Drawings()) names.push_back(d.control);
  return names;
}

void InputGlyphs::Add(BundleWriter& out) {
  const std::vector<GlyphDrawing> drawings = Drawings();
  const int rows = (static_cast<int>(drawings.size()) + kColumns - 1) / kColumns;
  const int pitch = kCell + 2 * kGap;
  const int width = kColumns * pitch, height = rows * pitch;
  for (const std::string& layout : Layouts()) {
    Canvas atlas(width, height);
    nlohmann::json glyphs = nlohmann::json::array(), characters = nlohmann::json::array();
    for (std::size_t i = 0; i < drawings.size(); ++i) {
      const int left = static_cast<int>(i) % kColumns * pitch + kGap;
      const int top = static_cast<int>(i) / kColumns * pitch + kGap;
      GlyphPainter painter(atlas, left, top);
      drawings[i].draw(painter);
      // Glyph rectangles count from the texture's bottom-left corner.
      glyphs.push_back({{"rect", {left, height - top - kCell, kCell, kCell}}, {"bearingX", 2}, {"advance", kCell + 4}});
      characters.push_back({{"name", layout + "_" + drawings[i].control}, {"glyph", static_cast<int>(i)}});
    }
    const nlohmann::json asset = {
        {"texture", layout + "_Atlas.png"}, {"pointSize", kCell}, {"glyphs", glyphs}, {"characters", characters}};
    out.Add(kBundle, std::string(kFolder) + "/" + layout + ".json", asset.dump(2) + "\n");
    out.Add(kBundle, std::string(kFolder) + "/" + layout + "_Atlas.png", atlas.EncodePng());
  }
}

}  // namespace Vesko::ContentBuild
