#pragma once
// A small RGBA drawing surface for the generated pictures: fills, frames,
// discs, regular polygons and stars, gradients, and text in a built-in 5x7
// pixel font, then PNG bytes. Coordinates run from the top-left corner.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/tools/BoardModel.h"
#include "engine/math/Color.h"

namespace Vesko::ContentBuild {

class Canvas {
public:
  Canvas(int width, int height);

  int width() const { return m_Width; }
  int height() const { return m_Height; }

  void Fill(const RgbaColour& c);
  // Top colour to bottom colour.
  void VerticalGradient(const RgbaColour& top, const RgbaColour& bottom);
  void Rect(int x, int y, int w, int h, const RgbaColour& c);
  void Frame(int x, int y, int w, int h, int thickness, const RgbaColour& c);
  void Disc(float cx, float cy, float radius, const RgbaColour& c);
  void Ring(float cx, float cy, float radius, float thickness, const RgbaColour& c);
  // A regular polygon (sides >= 3) or, with inner > 0, a star of that many points.
  void Polygon(float cx, float cy, float radius, int sides, float rotation, const RgbaColour& c, float inner = 0);
  // Any shape given by its signed distance in pixels (negative inside) at a
  // point, drawn with smooth edges over the pixels of [x0, x1) x [y0, y1).
  void Shape(int x0, int y0, int x1, int y1, const std::function<float(float x, float y)>& distance,
             const RgbaColour& c);
  // A sphere lit as the art is, the look of a matcap texture: a key light from (lightX, lightY) in
  // picture axes (y down) warming the base towards key, the far side
  // falling to shadow, a rim of bounce light in rim and a small highlight.
  struct SphereLight {
    RgbaColour base, shadow, key, rim;
    float lightX = -0.6f, lightY = -0.8f;
  };
  // The whole square is painted, opaque: beyond the sphere's edge each pixel
  // takes the edge's colour at its angle, so a lookup at a grazing normal
  // (and the filtering around it) never meets a transparent corner.
  void LitSphere(const SphereLight& light);
  // Faint horizontal rules, as on writing paper.
  void Rules(int spacing, const RgbaColour& c);
  // Deterministic speckle from the seed.
  void Speckle(std::uint32_t seed, float amount);
  // Text in the pixel font, scaled by whole pixels, centred on cx. Letters
  // the font lacks are drawn as blanks. Returns the width drawn.
  int Text(const std::string& text, int cx, int y, int scale, const RgbaColour& c);
  static int TextWidth(const std::string& text, int scale);

  // A picture (rows from the top, four bytes a pixel, straight alpha) laid
  // over the canvas with its top-left corner at (x, y), clipped to the canvas.
  void Image(const std::vector<std::uint8_t>& rgba, int width, int height, int x, int y);

  // The pixels as a Texture2D holds them: rows from the bottom.
  std::vector<Engine::Color32> Pixels32() const;
  std::string EncodePng() const;

private:
  void Blend(int x, int y, const RgbaColour& c, float coverage = 1.0f);

  int m_Width;
  int m_Height;
  std::vector<float> m_Pixels;  // r, g, b, a per pixel, row by row from the top
};

// A stable 32-bit hash of a name (FNV-1a), for picking glyphs and colours.
std::uint32_t NameHash(const std::string& name);
RgbaColour Mix(const RgbaColour& a, const RgbaColour& b, float t);

}  // namespace Vesko::ContentBuild
