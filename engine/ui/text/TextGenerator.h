#pragma once
// TextGenerator: lays text out (markup, fonts and fallbacks, shaping, line
// breaking, alignment, overflow, autosize) and builds its quads.
//
// Line breaking is greedy: lines break after white space and hyphens,
// around ideographs, never inside <nobr>; a word wider than the line is
// broken between characters (TextInfo::brokeWord). Right-to-left runs are
// laid out right to left within their line; the line itself runs left to
// right.

#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/ui/text/TextGenerationSettings.h"
#include "engine/ui/text/TextInfo.h"

namespace Engine::UI {

struct ParsedText;

class TextGenerator {
public:
  static void Generate(std::string_view text, const TextGenerationSettings& settings, TextInfo& out);
  static TextInfo Generate(std::string_view text, const TextGenerationSettings& settings);
  // The same for text already parsed (its sprite assets must outlive the call).
  static void Generate(const ParsedText& parsed, const TextGenerationSettings& settings, TextInfo& out);

  // The size the text asks for, margins included: the width of its longest
  // line unwrapped, and its height wrapped at width (unwrapped when width
  // is unbounded or wrapping is off). With autoSize, at fontSizeMax.
  static Vector2 GetPreferredValues(std::string_view text, const TextGenerationSettings& settings,
                                    float width = TextGenerationSettings::kUnbounded);
  static Vector2 GetPreferredValues(const ParsedText& parsed, const TextGenerationSettings& settings,
                                    float width = TextGenerationSettings::kUnbounded);

  // The font size autoSize would pick for these settings.
  static float FindAutoSize(const ParsedText& parsed, const TextGenerationSettings& settings);
};

}  // namespace Engine::UI
