#pragma once
// Shrinks a label until no word of it is broken across two lines: the font
// size goes down by 0.1 while the laid-out text begins a line inside a
// word. It gives up at half the starting size or after 200 steps,
// whichever comes first (a label too narrow for one of its words, or of no
// width at all, would otherwise shrink for ever), and then warns once.

#include <functional>

namespace Engine::UI {
class TextLabel;
}

namespace Vesko::Suspects {

struct FitResult {
  float fontSize = 0.0f;
  int steps = 0;
  // Still splitting a word at the last size tried.
  bool gaveUp = false;
};

class LabelFitting {
public:
  static constexpr float kStep = 0.1f;
  static constexpr int kMaxSteps = 200;
  static constexpr const char* kChannel = "SuspectSelection";

  // splitsAt(size): whether the text laid out at that size breaks a word.
  static FitResult Fit(float startSize, const std::function<bool(float)>& splitsAt);
  // Fits the label, leaving it at the size found.
  static FitResult FitLabel(Engine::UI::TextLabel& label);
  // Whether the label's current layout begins a line inside a word.
  static bool BreaksAWord(Engine::UI::TextLabel& label);
};

}  // namespace Vesko::Suspects
