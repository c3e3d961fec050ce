/*
 * Measures how well the words of a label tree stand out from a rendered picture of it. For each
 * ink of a label, the pixels closest to that ink are taken as glyphs, and the ones just around
 * them as the ground, whose median luminance gives a contrast ratio. The readings then become test
 * expectations. Screen points are used directly as pixel positions, so the picture must have been
 * rendered at the size and placement the labels still have.
 */
#include "views/support/TextOverPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/utils/TextContrast.h"

namespace Testing {

namespace {

using Engine::Color;

// The largest difference of the three channels, alpha left out: a pixel of 255, 128, 0 against
// white is 1 away, because of its blue.
float Distance(const Engine::Color32& p, const Color& c) {
  return std::max({std::fabs(p.r / 255.0f - c.r), std::fabs(p.g / 255.0f - c.g), std::fabs(p.b / 255.0f - c.b)});
}

// The alpha a label's colour shows with, after the groups above it.
float ShownAlpha(const Engine::UI::TextLabel& label) {
  float alpha = label.color().a;
  for (const Engine::Transform* t = label.transform(); t; t = t->parent()) {
    const auto* group = t->sceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    if (group && group->enabled()) {
      alpha *= group->alpha();
      // A group that ignores its parents still counts itself; only those above it are left out. A
      // label alpha of 0.8 under a group of 0.5 shows with 0.4.
      if (group->ignoreParentGroups()) break;
    }
  }
  return alpha;
}

std::string Words(const std::string& rich) { return std::regex_replace(rich, std::regex("<[^>]*>"), ""); }

// The colours to look for, one per colour tag and repeats included. "Go
// <color=#FF0000>now</color>" gives the label's own colour, then red. A text that opens with a
// colour tag leaves the label's colour out, unless no six-digit colour was found.
std::vector<Color> InksOf(const Engine::UI::TextLabel& label) {
  std::vector<Color> inks;
  const std::string& text = label.text();
  const std::regex span("<color=#([0-9A-Fa-f]{6})", std::regex::icase);
  bool wholeInSpans = text.rfind("<color", 0) == 0 || text.rfind("<COLOR", 0) == 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), span); it != std::sregex_iterator(); ++it) {
    const unsigned value = static_cast<unsigned>(std::stoul((*it)[1].str(), nullptr, 16));
    inks.emplace_back(((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f, 1.0f);
  }
  if (!wholeInSpans || inks.empty()) inks.insert(inks.begin(), Color(label.color().r, label.color().g, label.color().b, 1.0f));
  return inks;
}

}  // namespace

std::string TextReading::Describe() const {
  char line[256];
  // Cuts a line longer than 255 characters instead of overrunning the buffer.
  std::snprintf(line, sizeof line, "%s \"%s\": ink #%s on #%s, %.2f : 1 (%d glyph pixels)", name.c_str(), text.c_str(),
                ink.ToHtmlRGB().c_str(), ground.ToHtmlRGB().c_str(), ratio, glyphPixels);
  return line;
}

std::vector<TextReading> ReadTextsOverPicture(const Engine::Texture2D& picture, Engine::SceneObject* root) {
  std::vector<TextReading> readings;
  const int width = picture.width(), height = picture.height();
  const std::vector<Engine::Color32>& pixels = picture.rawPixels();
  for (const Engine::UI::TextLabel* label : root->GetComponentsInChildren<Engine::UI::TextLabel>(false)) {
    const std::string words = Words(label->text());
    if (words.find_first_not_of(" \t\n") == std::string::npos || !label->enabled()) continue;
    // Words faded below half are mixed too far into the ground for their pixels to be found by ink
    // colour.
    if (ShownAlpha(*label) < 0.5f) continue;
    const auto* rect = label->GetComponent<Engine::UI::RectTransform>();
    if (!rect) continue;
    const auto corners = rect->GetWorldCorners();
    // The bounds start inside out, so the first corner replaces all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& corner : corners) {
      const Engine::Vector2 p = Engine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, corner);
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // A little round the rectangle: glyphs may reach past it.
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - 3);
    const int bottom = std::max(0, static_cast<int>(std::floor(y0)) - 3);
    const int right = std::min(width, static_cast<int>(std::ceil(x1)) + 3);
    const int top = std::min(height, static_cast<int>(std::ceil(y1)) + 3);
    // Also drops labels outside the picture, whose clipped width or height can be negative; the
    // buffer sizes below rely on this.
    if (right - left < 4 || top - bottom < 4) continue;
    const int w = right - left, h = top - bottom;
    for (const Color& ink : InksOf(*label)) {
      // Ground starts as the ink with ratio 1, which is what a reading keeps when no ground pixels
      // are found.
      TextReading reading{label->sceneObject()->name(), words, ink, ink, 1.0f, 0};
      std::vector<char> glyph(static_cast<std::size_t>(w * h), 0), near(static_cast<std::size_t>(w * h), 0);
      const auto at = [&](int x, int y) -> const Engine::Color32& {
        return pixels[static_cast<std::size_t>((bottom + y) * width + left + x)];
      };
      // Small words never reach their full colour in any pixel: the glyphs
      // are the pixels nearest the ink, at least within 0.1 of it, at most
      // within 0.3 (the nearest twentieth of the rectangle).
      std::vector<float> distances;
      distances.reserve(static_cast<std::size_t>(w * h));
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) distances.push_back(Distance(at(x, y), ink));
      std::vector<float> sorted = distances;
      // Only the element at a twentieth of the way has to be in its sorted place: index 20 of 400
      // pixels. A distance of 0.02 there is raised to 0.1, and one of 0.6 lowered to 0.3.
      std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 20), sorted.end());
      const float threshold = std::clamp(sorted[sorted.size() / 20], 0.1f, 0.3f);
      for (std::size_t i = 0; i < distances.size(); ++i) {
        glyph[i] = distances[i] <= threshold ? 1 : 0;
        // The wider band holds the blended edges of glyphs, which are neither ink nor ground. With
        // a threshold of 0.1, a pixel 0.2 away is near but no glyph, and one 0.3 away may be
        // ground.
        near[i] = distances[i] <= threshold + 0.15f ? 1 : 0;
        reading.glyphPixels += glyph[i];
      }
      std::vector<float> ring;
      // When 60 percent or more of the rectangle matches the ink, the ground itself looks like the
      // ink, so no ring is gathered and the ratio stays 1.
      if (reading.glyphPixels > 0 && reading.glyphPixels < w * h * 6 / 10) {
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            if (near[static_cast<std::size_t>(y * w + x)]) continue;
            bool beside = false;
            // Ground pixels are taken only within two pixels of a glyph, across or up, so that
            // distant parts of the picture don't count.
            for (int dy = -2; dy <= 2 && !beside; ++dy)
              for (int dx = -2; dx <= 2 && !beside; ++dx) {
                const int nx = x + dx, ny = y + dy;
                beside = nx >= 0 && ny >= 0 && nx < w && ny < h && glyph[static_cast<std::size_t>(ny * w + nx)];
              }
            if (!beside) continue;
            const Engine::Color32& p = at(x, y);
            ring.push_back(Vesko::Utils::TextContrast::RelativeLuminance(
                Color(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1.0f)));
          }
      }
      if (!ring.empty()) {
        // The median keeps a few stray bright or dark pixels from moving the result, as they would
        // an average.
        std::nth_element(ring.begin(), ring.begin() + static_cast<long>(ring.size() / 2), ring.end());
        const float luminance = ring[ring.size() / 2];
        // A grey of that luminance stands for the ground.
        const float inkLuminance = Vesko::Utils::TextContrast::RelativeLuminance(ink);
        const float lighter = std::max(luminance, inkLuminance), darker = std::min(luminance, inkLuminance);
        // The WCAG contrast ratio: white on black gives 1.05 / 0.05 = 21, and equal luminances
        // give 1.
        reading.ratio = (lighter + 0.05f) / (darker + 0.05f);
        // The sRGB encoding, from linear luminance back to a channel value: 0.214 becomes about
        // 0.5. It serves only the description, as the ratio is already worked out.
        const float grey = luminance <= 0.0031308f ? luminance * 12.92f
                                                   : 1.055f * std::pow(luminance, 1.0f / 2.4f) - 0.055f;
        reading.ground = Color(grey, grey, grey, 1.0f);
      }
      readings.push_back(reading);
    }
  }
  return readings;
}

constexpr int kFewestGlyphPixels = 12;

// Each measurable reading is checked without stopping at a failure, so one run lists every label
// below the ratio. Setting VESKO_TEXT_READINGS to anything prints the readings too.
void ExpectTextsReadable(const Engine::Texture2D& picture, Engine::SceneObject* root, float ratio) {
  const std::vector<TextReading> readings = ReadTextsOverPicture(picture, root);
  int read = 0;
  for (const TextReading& reading : readings) {
    // Words drawn a few pixels high have too few glyph pixels to measure.
    if (reading.glyphPixels < kFewestGlyphPixels) {
      if (std::getenv("VESKO_TEXT_READINGS")) std::printf("[ TOO SMALL] %s\n", reading.Describe().c_str());
      continue;
    }
    ++read;
    if (std::getenv("VESKO_TEXT_READINGS")) std::printf("[ READING  ] %s\n", reading.Describe().c_str());
    EXPECT_GE(reading.ratio, ratio) << reading.Describe();
  }
  // Without this, a picture where no label could be measured would pass with nothing checked.
  EXPECT_GT(read, 0) << "no words found to read";
}

}  // namespace Testing
