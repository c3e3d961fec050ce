#pragma once
// The fixed option tables of the settings screen and the rules it applies
// to them: the language list, the volume rounding, the stepper wrap, the
// resolution list and what each display, frame-rate and anti-aliasing entry
// means. Plain functions without a window, so the screen and the program's
// start share them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DisplayTypes.h"

namespace Vesko {

struct SettingsLanguage {
  const char* code;
  const char* englishName;
};

class SettingsOptions {
public:
  static constexpr const char* kLogChannel = "SettingsMenu";

  // In stepper order.
  static const std::array<SettingsLanguage, 7>& Languages();
  // -1 when the code is not in the table.
  static int LanguageIndex(const std::string& code);
  // The term of the language's name, empty for a code without one.
  static std::string LanguageLabelTerm(const std::string& code);
  // The translated name, with "(GB)" or "(US)" after the English ones; a
  // code without a term logs and shows the code itself.
  static std::string LanguageLabel(const std::string& code);

  // index + delta, below 0 to the last entry, at or past count to 0.
  static int Wrap(int index, int delta, int count);
  // Two decimals, a tie going to the even neighbour (0.125 gives 0.12).
  static float RoundVolume(float value);

  // One entry per "{w}x{h}" text, in the engine's order (largest first); a
  // size seen before is left out. texts gets the entries' texts.
  static std::vector<Engine::Resolution> ResolutionEntries(const std::vector<Engine::Resolution>& supported,
                                                           std::vector<std::string>* texts = nullptr);
  static std::string ResolutionText(const Engine::Resolution& resolution);

  // Entry 0 exclusive full screen, 1 the borderless full-screen window, 2
  // windowed; none for any other index.
  static std::optional<Engine::FullScreenMode> DisplayMode(int index);
  // The display entry that shows a mode (the maximised window counts as windowed).
  static int DisplayIndex(Engine::FullScreenMode mode);
  static const std::array<const char*, 3>& DisplayTerms();
  // 30, 60, 120, 144 frames a second; none for any other index.
  static std::optional<int> FrameRate(int index);
  static const std::array<const char*, 4>& FrameRateTexts();
  // 0, 2, 4, 8 samples; none for any other index.
  static std::optional<int> AntiAliasingSamples(int index);
  // The engine's quality levels offered: those whose name lacks "Mobile".
  static std::vector<std::string> GraphicsLevels(const std::vector<std::string>& engineLevels);
  // "GeneralFrontend/Text/" plus the level's name without its blanks.
  static std::string GraphicsTerm(const std::string& levelName);
};

}  // namespace Vesko
