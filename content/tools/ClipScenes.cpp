/*
 * Paints the boot pictures back to front on a Canvas that each public method creates and returns,
 * so the order of the calls is the depth order. Time enters only as t and nothing is kept between
 * calls, so frames can be drawn in any order and equal arguments give equal pictures. The title
 * scene moves by sines of whole multiples of one turn a period and by positions that wrap with
 * fmod; the logo runs through overlapping stages of t / duration. Sizes are mostly shares of the
 * width or height, which lets a small clip and a large still use one method.
 */
#include "content/tools/ClipScenes.h"

#include <algorithm>
#include <cmath>

namespace Vesko::ContentBuild {

namespace {

constexpr float kTau = 6.2831853f;

const RgbaColour kNight{0.05f, 0.06f, 0.14f, 1};
const RgbaColour kDusk{0.16f, 0.24f, 0.33f, 1};
const RgbaColour kMoon{0.93f, 0.91f, 0.80f, 1};
const RgbaColour kHill{0.07f, 0.10f, 0.13f, 1};
const RgbaColour kManor{0.03f, 0.04f, 0.06f, 1};
const RgbaColour kAmber{1.00f, 0.72f, 0.32f, 1};
const RgbaColour kFog{0.62f, 0.70f, 0.76f, 1};
const RgbaColour kBrass{0.83f, 0.66f, 0.30f, 1};
const RgbaColour kIvory{0.96f, 0.93f, 0.84f, 1};
const RgbaColour kPlum{0.18f, 0.07f, 0.15f, 1};
const RgbaColour kWax{0.66f, 0.10f, 0.12f, 1};
const RgbaColour kVermilion{0.75f, 0.22f, 0.17f, 1};

RgbaColour WithAlpha(RgbaColour c, float a) {
  c.a = a;
  return c;
}

// Zero up to e0, one from e1 on, with a flat slope at both ends; callers rely on the exact 0 and 1
// to skip a stage. e0 and e1 must differ. Smooth(0.25, 0.6, 0.425) has t = 0.5 and gives 0.25 * 2
// = 0.5.
float Smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Runs from 0 at t = 0 to 1 at t = 1 but passes 1 on the way, peaking at about 1.10 near t = 0.58.
// It does not clamp t, so callers do.
float EaseOutBack(float t) {
  const float c1 = 1.70158f, c3 = c1 + 1;
  return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
}

// A deterministic value in 0..1 for i.
float Hash01(std::uint32_t i) {
  i = (i ^ 61u) ^ (i >> 16);
  i *= 9u;
  i ^= i >> 4;
  i *= 0x27d4eb2du;
  i ^= i >> 15;
  // Only the low 24 bits are used, as a float holds them exactly; both 0 and 1 can come out.
  return (i & 0xffffff) / float(0xffffff);
}

// Ground below a wavy line: y0 + the sum of the waves at x.
void Hills(Canvas& c, float y0, float amplitude, float frequency, float phase, const RgbaColour& colour) {
  const int w = c.width(), h = c.height();
  // The two sines reach at most 1.5 amplitudes above y0, so a box starting 2 amplitudes above it
  // never cuts a crest. The frequency is in radians a pixel: callers divide by the width to keep
  // the same outline at each size.
  c.Shape(0, static_cast<int>(y0 - amplitude * 2), w, h, [&](float x, float y) {
    const float top = y0 + amplitude * (std::sin(x * frequency + phase) + 0.5f * std::sin(x * frequency * 2.3f + phase * 1.7f));
    return top - y;
  }, colour);
}

// A soft glow: discs of falling alpha.
void Glow(Canvas& c, float x, float y, float radius, const RgbaColour& colour, float strength) {
  // The centre lies under all sixteen discs and the rim under just the largest, which makes the
  // falloff.
  for (int i = 16; i >= 1; --i) c.Disc(x, y, radius * i / 16.0f, WithAlpha(colour, strength * 0.05f));
}

// A fog bank: a long, soft ellipse.
void FogBank(Canvas& c, float cx, float cy, float rx, float ry, float alpha) {
  c.Shape(static_cast<int>(cx - rx - 4), static_cast<int>(cy - ry - 4), static_cast<int>(cx + rx + 4),
          static_cast<int>(cy + ry + 4), [&](float x, float y) {
            const float dx = (x - cx) / rx, dy = (y - cy) / ry;
            // The root is 1 on the ellipse, so the value is negative inside. The shorter radius
            // turns it back into rough pixels, and the factor 0.25 makes it change four times as
            // slowly, which spreads the smoothed edge into a blur.
            return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry) * 0.25f;
          }, WithAlpha(kFog, alpha));
}

// Lengths are written for a picture 360 pixels high and scaled by s: at 720 the 180 wide main
// block becomes 360 pixels. They hang from base, the ground line, and from cx, the middle of the
// house.
void Manor(Canvas& c, float t, float period) {
  const int w = c.width(), h = c.height();
  const float base = h * 0.70f, s = h / 360.0f;
  const float cx = w * 0.56f;
  // Main block, wings, towers and roofs.
  c.Rect(static_cast<int>(cx - 90 * s), static_cast<int>(base - 70 * s), static_cast<int>(180 * s),
         static_cast<int>(72 * s), kManor);
  c.Polygon(cx, base - 92 * s, 100 * s, 3, 0, kManor);
  c.Rect(static_cast<int>(cx - 150 * s), static_cast<int>(base - 45 * s), static_cast<int>(62 * s),
         static_cast<int>(47 * s), kManor);
  c.Rect(static_cast<int>(cx + 88 * s), static_cast<int>(base - 50 * s), static_cast<int>(56 * s),
         static_cast<int>(52 * s), kManor);
  for (float tx : {cx - 118 * s, cx + 118 * s}) {
    c.Rect(static_cast<int>(tx - 16 * s), static_cast<int>(base - 118 * s), static_cast<int>(32 * s),
           static_cast<int>(120 * s), kManor);
    c.Polygon(tx, base - 128 * s, 24 * s, 3, 0, kManor);
  }
  c.Rect(static_cast<int>(cx + 40 * s), static_cast<int>(base - 140 * s), static_cast<int>(10 * s),
         static_cast<int>(40 * s), kManor);
  // Lit windows, each flickering at a whole number of cycles a loop.
  const float p = kTau * t / period;
  int i = 0;
  for (float wx : {-70.f, -45.f, -20.f, 20.f, 45.f, 70.f})
    for (float wy : {-55.f, -30.f}) {
      // Counted before the skip, so a window's number, and with it its hash and flicker, depends
      // on its place alone. The hash takes no time, so the same windows stay dark in every frame.
      ++i;
      if (Hash01(i * 7) < 0.35f) continue;
      // The parts add up to between 0.3 and 1.0, which keeps the window's alpha below within 0.685
      // to 1. The multiples 1 to 3 and 5 must stay whole or the loop would jump at its seam.
      const float flicker = 0.65f + 0.25f * std::sin(p * (1 + i % 3) + i) + 0.1f * std::sin(p * 5 + i * 2);
      const int x = static_cast<int>(cx + wx * s - 5 * s), y = static_cast<int>(base + wy * s);
      Glow(c, x + 5 * s, y + 7 * s, 16 * s, kAmber, 0.5f * flicker);
      c.Rect(x, y, static_cast<int>(10 * s), static_cast<int>(14 * s), WithAlpha(kAmber, 0.55f + 0.45f * flicker));
      // Under 360 pixels of height s truncates to 0, so the bar is held to at least one pixel.
      c.Rect(x + static_cast<int>(4.5f * s), y, std::max(1, static_cast<int>(s)), static_cast<int>(14 * s), kManor);
    }
  // The tower's lamp turns: a beam sweeping once a loop.
  const float tx = cx + 118 * s, ty = base - 100 * s;
  // Swings between 0 and 1 once a loop and drives brightness only. The lamp's alpha stays between
  // 0.6 and 1, so it never goes out.
  const float sweep = 0.5f + 0.5f * std::sin(p);
  Glow(c, tx, ty, 28 * s, kAmber, 0.35f + 0.5f * sweep);
  c.Rect(static_cast<int>(tx - 5 * s), static_cast<int>(ty - 6 * s), static_cast<int>(10 * s),
         static_cast<int>(12 * s), WithAlpha(kAmber, 0.6f + 0.4f * sweep));
}

void Figure(Canvas& c) {
  const int w = c.width(), h = c.height();
  const float s = h / 360.0f, fx = w * 0.22f, feet = h * 0.98f;
  const RgbaColour coat = Mix(kVermilion, kManor, 0.55f);
  // Long coat, shoulders, head and a brimmed hat, seen from behind.
  c.Shape(static_cast<int>(fx - 60 * s), static_cast<int>(feet - 200 * s), static_cast<int>(fx + 60 * s),
          static_cast<int>(feet), [&](float x, float y) {
            // v is 0 at the hem and 1 at the shoulders, so the half width narrows from 36 to 22
            // units.
            const float v = (feet - y) / (170 * s);
            const float half = (36 - 14 * v) * s;
            // The largest of the distances keeps only the points inside all the limits: both
            // sides, the feet and the shoulder line.
            return std::max(std::abs(x - fx) - half, std::max(y - feet, feet - 170 * s - y));
          }, coat);
  c.Disc(fx, feet - 186 * s, 17 * s, Mix(coat, kManor, 0.4f));
  c.Rect(static_cast<int>(fx - 30 * s), static_cast<int>(feet - 200 * s), static_cast<int>(60 * s),
         static_cast<int>(6 * s), kManor);
  c.Rect(static_cast<int>(fx - 15 * s), static_cast<int>(feet - 222 * s), static_cast<int>(30 * s),
         static_cast<int>(22 * s), kManor);
  // The lantern in the raised hand.
  c.Rect(static_cast<int>(fx + 30 * s), static_cast<int>(feet - 120 * s), static_cast<int>(6 * s),
         static_cast<int>(40 * s), coat);
  Glow(c, fx + 38 * s, feet - 76 * s, 34 * s, kAmber, 0.8f);
  c.Disc(fx + 38 * s, feet - 76 * s, 6 * s, kIvory);
}

}  // namespace

Canvas ClipScenes::Title(int width, int height, float t, float period, bool figure) {
  Canvas c(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height), p = kTau * t / period;
  c.VerticalGradient(kNight, kDusk);
  // Stars, twinkling a whole number of times a loop.
  for (std::uint32_t i = 0; i < 90; ++i) {
    // Each star takes three seeds of its own (1 to 3, then 4 to 6), so its place and size are
    // unrelated but the same in every frame.
    const float x = Hash01(i * 3 + 1) * w, y = Hash01(i * 3 + 2) * h * 0.55f;
    const float tw = 0.55f + 0.45f * std::sin(p * (1 + i % 4) + i);
    c.Disc(x, y, (0.6f + Hash01(i * 3 + 3) * 0.9f) * h / 360.0f, WithAlpha(kIvory, 0.25f + 0.6f * tw));
  }
  // The moon with its halo, and clouds crossing it once a loop.
  const float mx = w * 0.80f, my = h * 0.20f, mr = h * 0.075f;
  Glow(c, mx, my, mr * 3.2f, kMoon, 0.35f);
  c.Disc(mx, my, mr, kMoon);
  c.Disc(mx - mr * 0.3f, my - mr * 0.2f, mr * 0.22f, WithAlpha(Mix(kMoon, kDusk, 0.4f), 0.5f));
  c.Disc(mx + mr * 0.35f, my + mr * 0.3f, mr * 0.14f, WithAlpha(Mix(kMoon, kDusk, 0.4f), 0.4f));
  for (int i = 0; i < 3; ++i) {
    const float travel = std::fmod(t / period + i / 3.0f, 1.0f);
    // The centre runs from 1.3 to -0.3 widths while the bank reaches 0.16 widths to each side, so
    // it is off the canvas when fmod wraps and the jump back is not seen.
    const float cx = w * 1.3f - travel * w * 1.6f, cy = h * (0.16f + 0.07f * i);
    FogBank(c, cx, cy, w * 0.16f, h * 0.025f, 0.22f);
  }
  // The far hill is paler and goes behind the manor; the darker near one is drawn after it and
  // covers its foot where the two meet.
  Hills(c, h * 0.62f, h * 0.02f, 6.0f / w, 0.0f, Mix(kHill, kDusk, 0.45f));
  Manor(c, t, period);
  Hills(c, h * 0.72f, h * 0.015f, 9.0f / w, 2.0f, kHill);
  // Marsh fog drifting the other way, at the same loop.
  for (int i = 0; i < 4; ++i) {
    const float travel = std::fmod(t / period + i / 4.0f, 1.0f);
    // With a half length of 0.28 widths the bank clears the canvas by only 0.02 widths at the
    // wrap. A longer bank needs a longer run, or it would pop in and out.
    FogBank(c, -w * 0.3f + travel * w * 1.6f, h * (0.74f + 0.05f * (i % 2)), w * 0.28f, h * 0.035f, 0.16f);
  }
  // Reeds in the foreground, swaying.
  for (std::uint32_t i = 0; i < 40; ++i) {
    const float x = Hash01(i + 500) * w, top = h * (0.84f + 0.1f * Hash01(i + 600));
    const float lean = std::sin(p + i * 0.7f) * h * 0.01f;
    // The box must hold the sway: at 720 pixels of height a tip leans up to 7.2 and is 0.6 wide to
    // each side, just inside the 8. A stronger lean or a taller picture needs a wider box.
    c.Shape(static_cast<int>(x - 8), static_cast<int>(top - 4), static_cast<int>(x + 8), height, [&](float px, float py) {
      const float v = (py - top) / (h - top);
      // The lean fades to nothing at the picture's bottom, so the root stays put while the tip
      // moves; the half width grows from 0.6 to 1.8 pixels on the way down.
      return std::abs(px - (x + lean * (1 - v))) - (0.6f + 1.2f * v);
    }, Mix(kHill, kManor, 0.5f));
  }
  if (figure) Figure(c);
  // A vignette towards the corners: the coverage of the dark grows with the distance.
  c.Shape(0, 0, width, height, [&](float x, float y) {
    const float dx = (x - w / 2) / (w / 2), dy = (y - h / 2) / (h / 2);
    // The value goes from 0.5 in the middle to -0.05 in the corners, where the squared distance is
    // 2. It stays close to the shape's edge throughout, so the smoothing yields a gradual shade
    // instead of an outline. It comes last to darken every layer, the figure included.
    return 0.5f - 0.55f * Smooth(0.45f, 1.6f, dx * dx + dy * dy);
  }, kManor);
  return c;
}

// The stages overlap in u: ring 0 to 0.35, stars 0.2 to 0.62, envelope 0.25 to 0.6, keyhole 0.3 to
// 0.5, ribbon 0.45 to 0.7, seal 0.62 to 0.78, glint 0.78 to 1. At t = duration all parts are in
// place and the glint is gone, which suits a still. duration must not be zero.
Canvas ClipScenes::Logo(int width, int height, float t, float duration, bool transparent, bool ribbon) {
  Canvas c(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float u = t / duration;  // 0..1
  if (!transparent) c.VerticalGradient(Mix(kPlum, kNight, 0.3f), kNight);
  const float cx = w / 2, cy = h / 2, r = h * 0.36f;
  // The envelope rises behind the emblem.
  const float rise = Smooth(0.25f, 0.6f, u);
  const float ey = cy + (1 - rise) * h * 0.5f;
  if (rise > 0) {
    const float ew = w * 0.42f, eh = h * 0.5f;
    const RgbaColour paper = WithAlpha(Mix(kIvory, kBrass, 0.2f), rise);
    c.Rect(static_cast<int>(cx - ew / 2), static_cast<int>(ey - eh / 2), static_cast<int>(ew), static_cast<int>(eh),
           paper);
    c.Shape(static_cast<int>(cx - ew / 2), static_cast<int>(ey - eh / 2), static_cast<int>(cx + ew / 2),
            static_cast<int>(ey + eh / 2), [&](float x, float y) {
              // The flap's two edges meeting in the middle.
              const float d = std::abs(std::abs(x - cx) * (eh * 0.55f) / (ew / 2) - (y - (ey - eh / 2)) * 1.0f);
              return d - 1.2f;
            }, WithAlpha(Mix(kBrass, kPlum, 0.4f), rise));
  }
  // The ring draws round.
  const float ring = Smooth(0.0f, 0.35f, u);
  if (ring > 0) {
    c.Shape(static_cast<int>(cx - r - 8), static_cast<int>(cy - r - 8), static_cast<int>(cx + r + 8),
            static_cast<int>(cy + r + 8), [&](float x, float y) {
              // With y pointing down the count starts at the left, passes the top at 0.25 and the
              // right at 0.5, so the ring grows clockwise.
              const float a = std::atan2(y - cy, x - cx) / kTau + 0.5f;  // 0..1 round the ring
              const float band = std::abs(std::hypot(x - cx, y - cy) - r) - h * 0.02f;
              // Points not reached yet are pushed at least a pixel outside and stay unpainted. The
              // band's half width of 0.02 heights is 7.68 pixels at a height of 384, within the
              // box's margin of 8.
              return a <= ring ? band : std::max(band, 1.0f);
            }, kBrass);
  }
  // Seven stars pop in round it.
  for (int i = 0; i < 7; ++i) {
    const float start = 0.2f + i * 0.05f;
    const float pop = std::clamp((u - start) / 0.12f, 0.0f, 1.0f);
    if (pop <= 0) continue;
    // The quarter turn taken off puts the first star at the top.
    const float a = kTau * (i / 7.0f) - kTau / 4;
    const float size = h * 0.05f * EaseOutBack(pop);
    // The centres lie 0.44 heights out and a star peaks at about 0.055 heights, so even the
    // overshoot stays within the half height of 0.5.
    c.Polygon(cx + std::cos(a) * r * 1.22f, cy + std::sin(a) * r * 1.22f, size, 5, a, kIvory, 0.45f);
  }
  // The keyhole in the middle.
  const float key = Smooth(0.3f, 0.5f, u);
  if (key > 0) {
    c.Disc(cx, cy - r * 0.18f, r * 0.22f * key, kPlum);
    c.Polygon(cx, cy + r * 0.18f, r * 0.3f * key, 3, 0, kPlum);
  }
  // The long title's ribbon unrolls beneath the ring.
  const float unroll = ribbon ? Smooth(0.45f, 0.7f, u) : 0.0f;
  if (unroll > 0) {
    const float rw = w * 0.34f * unroll, ry = cy + r * 0.9f, rh = h * 0.11f;
    // Both tails go down before the band, which then covers their inner ends; rw is half the
    // band's length.
    c.Polygon(cx - rw - rh * 0.4f, ry, rh * 0.8f, 3, kTau / 4, Mix(kWax, kManor, 0.35f));
    c.Polygon(cx + rw + rh * 0.4f, ry, rh * 0.8f, 3, -kTau / 4, Mix(kWax, kManor, 0.35f));
    c.Rect(static_cast<int>(cx - rw), static_cast<int>(ry - rh / 2), static_cast<int>(2 * rw), static_cast<int>(rh),
           kWax);
    c.Rect(static_cast<int>(cx - rw), static_cast<int>(ry - rh / 2 + 2), static_cast<int>(2 * rw), 2,
           Mix(kWax, kBrass, 0.6f));
    c.Rect(static_cast<int>(cx - rw), static_cast<int>(ry + rh / 2 - 4), static_cast<int>(2 * rw), 2,
           Mix(kWax, kBrass, 0.6f));
  }
  // The wax seal stamps down with an overshoot.
  const float stamp = std::clamp((u - 0.62f) / 0.16f, 0.0f, 1.0f);
  if (stamp > 0) {
    const float sr = h * 0.1f * EaseOutBack(stamp);
    const float sx = cx + r * 0.95f, sy = cy + r * 0.7f;
    c.Polygon(sx, sy, sr * 1.15f, 12, 0, Mix(kWax, kManor, 0.25f), 0.82f);
    c.Disc(sx, sy, sr, kWax);
    c.Ring(sx, sy, sr * 0.7f, sr * 0.1f, Mix(kWax, kIvory, 0.35f));
  }
  // A glint sweeps across at the end.
  const float glint = Smooth(0.78f, 1.0f, u);
  // The strict bounds leave the finished emblem without a glint, and the sine below fades it in
  // and out between them.
  if (glint > 0 && glint < 1) {
    const float gx = -w * 0.2f + glint * w * 1.4f;
    c.Shape(static_cast<int>(gx - h), 0, static_cast<int>(gx + h), height, [&](float x, float y) {
      return std::abs((x - gx) + (y - cy) * 0.5f) - h * 0.04f;
    }, WithAlpha(kIvory, 0.28f * std::sin(glint * kTau / 2)));
  }
  return c;
}

Canvas ClipScenes::LicensorSplash(int width, int height) {
  Canvas c(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height), cx = w / 2, cy = h / 2;
  c.VerticalGradient(Mix(kWax, kNight, 0.35f), Mix(kWax, kNight, 0.75f));
  // A shield with a chevron and three discs inside a laurel of leaves.
  const float sh = h * 0.42f;
  // The shield's outline: straight sides down to its middle, then an
  // ellipse's curve to its point; sizes are shares of sh.
  const auto shield = [&](float halfWidth, float top, float bottom, const auto& colour) {
    c.Shape(static_cast<int>(cx - sh), static_cast<int>(cy - sh), static_cast<int>(cx + sh), static_cast<int>(cy + sh),
            [&](float x, float y) {
              const float dx = std::abs(x - cx), mid = cy + sh * 0.1f;
              // Above mid the shape is a plain box, bounded by its sides and its top.
              if (y < mid) return std::max(dx - sh * halfWidth, cy - sh * top - y);
              const float r = sh * halfWidth, end = cy + sh * bottom;
              const float k = (y - mid) / (end - mid);
              // The half width follows a quarter ellipse: at k = 0.6 it is 0.8 of r, at k = 1
              // nothing. The inner max keeps the root's argument from going negative below the
              // point, where y - end already puts the pixel outside.
              return std::max(dx - r * std::sqrt(std::max(0.0f, 1 - k * k)), y - end);
            },
            colour);
  };
  shield(0.62f, 0.8f, 0.85f, kBrass);
  // The smaller shield over the brass one leaves a border, 0.08 of sh wide along the sides.
  shield(0.54f, 0.72f, 0.74f, Mix(kWax, kNight, 0.2f));
  c.Shape(static_cast<int>(cx - sh), static_cast<int>(cy - sh * 0.4f), static_cast<int>(cx + sh),
          static_cast<int>(cy + sh * 0.4f), [&](float x, float y) {
            // The arms rise outwards from a low point in the middle, and the box cuts them off 0.4
            // of sh above the centre.
            return std::abs((y - cy) + std::abs(x - cx) * 0.7f) - sh * 0.06f;
          }, kIvory);
  for (int i = -1; i <= 1; ++i) c.Disc(cx + i * sh * 0.26f, cy - sh * 0.38f, sh * 0.07f, kIvory);
  c.Disc(cx, cy + sh * 0.36f, sh * 0.09f, kIvory);
  for (int side : {-1, 1})
    for (int i = 0; i < 9; ++i) {
      // The angles run from 0.30 to 0.66 of a turn, where the cosine is negative, so side 1 gives
      // the left branch and -1 its mirror image; a * side mirrors the leaves' turn as well.
      const float a = kTau * (0.30f + i * 0.045f);
      const float lx = cx + side * std::cos(a) * sh * 1.05f, ly = cy - std::sin(a) * sh * 1.05f;
      c.Polygon(lx, ly, sh * 0.08f, 2 + 2, a * side, Mix(kBrass, kIvory, 0.2f), 0.35f);
    }
  return c;
}

Canvas ClipScenes::MakerSplash(int width, int height) {
  Canvas c(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height), cx = w / 2, cy = h / 2;
  c.VerticalGradient(Mix(kDusk, kIvory, 0.08f), kNight);
  // A cog of twelve teeth around a compass rose: the maker's mark.
  const float r = h * 0.28f;
  c.Polygon(cx, cy, r * 1.18f, 12, 0, Mix(kFog, kNight, 0.35f), 0.86f);
  c.Disc(cx, cy, r, Mix(kFog, kNight, 0.35f));
  c.Disc(cx, cy, r * 0.82f, Mix(kDusk, kNight, 0.4f));
  c.Polygon(cx, cy, r * 0.78f, 4, 0, kIvory, 0.2f);
  // An eighth of a turn sets the brass points between the ivory ones.
  c.Polygon(cx, cy, r * 0.5f, 4, kTau / 8, kBrass, 0.25f);
  c.Disc(cx, cy, r * 0.1f, kManor);
  for (int i = 0; i < 24; ++i) {
    const float a = kTau * i / 24.0f;
    // The marks sit at 0.9 r, on the rim left between the two discs, with every second one half as
    // large.
    c.Disc(cx + std::cos(a) * r * 0.9f, cy + std::sin(a) * r * 0.9f, r * (i % 2 ? 0.015f : 0.03f), kIvory);
  }
  return c;
}

}  // namespace Vesko::ContentBuild
