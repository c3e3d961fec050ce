/*
 * FitLabel hands Fit a test that sets a font size and asks BreaksAWord about the layout it gives,
 * so Fit does only the arithmetic and knows nothing of labels.
 */
#include "frontend/suspects/LabelFitting.h"

#include <cctype>
#include <string>

#include "core/logging/M.h"
#include "engine/ui/text/TextInfo.h"
#include "engine/ui/text/TextLabel.h"

namespace Vesko::Suspects {

FitResult LabelFitting::Fit(float startSize, const std::function<bool(float)>& splitsAt) {
  FitResult result{startSize, 0, false};
  const float floor = startSize / 2.0f;
  while (splitsAt(result.fontSize)) {
    // Counted from the start, so that a tenth's rounding does not add up.
    const float next = startSize - kStep * static_cast<float>(result.steps + 1);
    // The hundredth of a step lets the half size itself be tried despite float rounding. A start
    // of 32 can go down to 16 in 160 steps; a start of 50 ends at 30, where the 200 steps run out
    // before 25 is reached.
    if (result.steps >= kMaxSteps || next < floor - kStep / 100.0f) {
      result.gaveUp = true;
      break;
    }
    result.fontSize = next;
    ++result.steps;
  }
  return result;
}

bool LabelFitting::BreaksAWord(Engine::UI::TextLabel& label) {
  label.ForceMeshUpdate(true);
  const Engine::UI::TextInfo& info = label.textInfo();
  for (std::size_t line = 1; line < info.lines.size(); ++line) {
    const int first = info.lines[line].firstCharacterIndex;
    if (first <= 0 || first >= info.characterCount()) continue;
    const Engine::UI::TextCharacterInfo& before = info.characters[static_cast<std::size_t>(first - 1)];
    const Engine::UI::TextCharacterInfo& start = info.characters[static_cast<std::size_t>(first)];
    const auto blank = [](char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'-' || c == 0x200B; };
    // A blank, a hyphen or a zero-width space on either side of the break makes it a proper one:
    // "red-" then "haired" passes, "detec" then "tive" counts as broken.
    if (!before.isLineBreak && !blank(before.character) && !blank(start.character)) return true;
  }
  return false;
}

FitResult LabelFitting::FitLabel(Engine::UI::TextLabel& label) {
  const FitResult result = Fit(label.fontSize(), [&label](float size) {
    label.SetFontSize(size);
    return BreaksAWord(label);
  });
  label.SetFontSize(result.fontSize);
  if (result.gaveUp)
    QztLogger::M::LogWarning(kChannel, "the label \"" + label.text() + "\" still breaks a word at font size " +
                                           std::to_string(result.fontSize) + " after " + std::to_string(result.steps) +
                                           " steps; it is left at that size");
  return result;
}

}  // namespace Vesko::Suspects
