/*
 * Computes how strongly two colours contrast and uses that to ring coloured words in rich text
 * with a readable halo. OutlineColourSpans makes a single pass over the text, asks HaloFor for a
 * halo at each colour tag it can parse, and counts open spans so that outlines are closed along
 * with them.
 */
#include "ui/utils/TextContrast.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace Vesko::Utils {

namespace {

float Linear(float channel) {
  const float c = std::clamp(channel, 0.0f, 1.0f);
  // Undoes the sRGB encoding, which is a straight line near black and a power curve above it;
  // luminance weights apply to linear light.
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float TextContrast::RelativeLuminance(const Engine::Color& colour) {
  return 0.2126f * Linear(colour.r) + 0.7152f * Linear(colour.g) + 0.0722f * Linear(colour.b);
}

float TextContrast::ContrastRatio(const Engine::Color& a, const Engine::Color& b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // The added 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Engine::Color TextContrast::HaloFor(const Engine::Color& text) {
  // A tie goes to ivory.
  return ContrastRatio(text, kIvoryHalo) >= ContrastRatio(text, kInkHalo) ? kIvoryHalo : kInkHalo;
}

std::string TextContrast::OutlineColourSpans(const std::string& richText) {
  static constexpr std::string_view kOpen = "<color=#";
  static constexpr std::string_view kClose = "</color>";
  const auto startsAt = [&](std::size_t at, std::string_view what) {
    // The subtraction is unsigned and cannot wrap, because both callers pass a position inside the
    // text.
    if (richText.size() - at < what.size()) return false;
    for (std::size_t i = 0; i < what.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(richText[at + i])) != what[i]) return false;
    return true;
  };
  std::string out;
  out.reserve(richText.size() + 64);
  int open = 0;  // colour spans opened here and not yet closed
  for (std::size_t at = 0; at < richText.size();) {
    if (richText[at] == '<' && startsAt(at, kOpen)) {
      // A tag that has no end or whose colour does not parse falls through and is copied character
      // by character, without an outline.
      const std::size_t end = richText.find('>', at);
      Engine::Color colour;
      if (end != std::string::npos &&
          Engine::Color::TryParseHtml(std::string_view(richText).substr(at + kOpen.size() - 1, end - at - kOpen.size() + 1),
                                      colour)) {
        // The outline opens before the colour tag and closes after its end tag, so the two pairs
        // nest properly.
        out += "<outline=#" + HaloFor(colour).ToHtmlRGB() + ">";
        out.append(richText, at, end + 1 - at);
        ++open;
        at = end + 1;
        continue;
      }
    }
    // With no span counted as open, a closing tag is copied as plain text and brings no outline
    // end.
    if (richText[at] == '<' && open > 0 && startsAt(at, kClose)) {
      out.append(richText, at, kClose.size());
      out += "</outline>";
      --open;
      at += kClose.size();
      continue;
    }
    out += richText[at++];
  }
  return out;
}

}  // namespace Vesko::Utils
