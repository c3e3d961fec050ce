/*
 * Holds the fixed choices of the settings screen and translates between a stepper's index and the
 * value it means. The functions are static and keep nothing but constant tables, so they can be
 * called in any order. Some return finished text such as "1920x1080", others a localization term
 * that the caller still has to look up. Several tables are parallel, so an index means the same
 * entry in each and they must change together.
 */
#include "frontend/settings/SettingsOptions.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "core/logging/M.h"
#include "game/utils/ULocalization.h"

namespace Vesko {

const std::array<SettingsLanguage, 7>& SettingsOptions::Languages() {
  static const std::array<SettingsLanguage, 7> kLanguages{{{"en-GB", "English (UK)"},
                                                           {"en-US", "English (US)"},
                                                           {"fr", "French"},
                                                           {"it", "Italian"},
                                                           {"de", "German"},
                                                           {"es", "Spanish"},
                                                           {"pt-BR", "Portuguese (Brazil)"}}};
  return kLanguages;
}

// The match is exact, including case: "fr" gives 2, while "FR" gives -1.
int SettingsOptions::LanguageIndex(const std::string& code) {
  const auto& languages = Languages();
  for (std::size_t i = 0; i < languages.size(); ++i)
    if (code == languages[i].code) return static_cast<int>(i);
  return -1;
}

// Both English codes share one term, and LanguageLabel tells them apart. A language added to
// Languages needs a line here too, or its label falls back to the bare code.
std::string SettingsOptions::LanguageLabelTerm(const std::string& code) {
  if (code == "es") return "GeneralFrontend/Text/Spanish";
  if (code == "it") return "GeneralFrontend/Text/Italian";
  if (code == "fr") return "GeneralFrontend/Text/French";
  if (code == "de") return "GeneralFrontend/Text/German";
  if (code == "pt-BR") return "GeneralFrontend/Text/PortugueseBrazil";
  if (code == "en-GB" || code == "en-US") return "GeneralFrontend/Text/English";
  return {};
}

std::string SettingsOptions::LanguageLabel(const std::string& code) {
  const std::string term = LanguageLabelTerm(code);
  if (term.empty()) {
    QztLogger::M::LogError(kLogChannel, "No loc key for language " + code);
    return code;
  }
  std::string text = U::GetLocalization(term);
  // The suffix follows the translated text without a space, so "English" becomes "English(GB)".
  if (code == "en-GB") text += "(GB)";
  if (code == "en-US") text += "(US)";
  return text;
}

// This is not a modulo: an overshoot of any size lands on the nearest entry of the other end.
// Index 1 with delta -3 and count 5 gives 4, not 3.
int SettingsOptions::Wrap(int index, int delta, int count) {
  if (count <= 0) return 0;
  const int next = index + delta;
  if (next < 0) return count - 1;
  if (next >= count) return 0;
  return next;
}

float SettingsOptions::RoundVolume(float value) {
  // NaN and the infinities have no decimals to round and are returned unchanged.
  if (!std::isfinite(value)) return value;
  // The float's own value, scaled exactly enough in double that 0.125 stays
  // a tie; rint follows the default to-nearest-even mode.
  const int previous = std::fegetround();
  // The rounding mode belongs to the whole thread, so it is set for this one calculation and then
  // restored. As an example, 0.375 becomes the tie 37.5, which goes to 38 and gives 0.38.
  std::fesetround(FE_TONEAREST);
  const double rounded = std::rint(static_cast<double>(value) * 100.0) / 100.0;
  std::fesetround(previous);
  return static_cast<float>(rounded);
}

std::string SettingsOptions::ResolutionText(const Engine::Resolution& resolution) {
  return std::to_string(resolution.width) + "x" + std::to_string(resolution.height);
}

std::vector<Engine::Resolution> SettingsOptions::ResolutionEntries(const std::vector<Engine::Resolution>& supported,
                                                                   std::vector<std::string>* texts) {
  std::vector<Engine::Resolution> entries;
  std::vector<std::string> seen;
  for (const Engine::Resolution& resolution : supported) {
    const std::string text = ResolutionText(resolution);
    // Sizes are compared by text, so only width and height count, and whatever else a resolution
    // holds comes from the first of its size. Both lists grow together, so texts[i] always
    // describes entries[i].
    if (std::find(seen.begin(), seen.end(), text) != seen.end()) continue;
    seen.push_back(text);
    entries.push_back(resolution);
  }
  if (texts) *texts = std::move(seen);
  return entries;
}

std::optional<Engine::FullScreenMode> SettingsOptions::DisplayMode(int index) {
  switch (index) {
    case 0:
      return Engine::FullScreenMode::ExclusiveFullScreen;
    case 1:
      return Engine::FullScreenMode::FullScreenWindow;
    case 2:
      return Engine::FullScreenMode::Windowed;
    default:
      return std::nullopt;
  }
}

// The inverse of DisplayMode for entries 0 to 2; every remaining mode is shown as entry 2.
int SettingsOptions::DisplayIndex(Engine::FullScreenMode mode) {
  switch (mode) {
    case Engine::FullScreenMode::ExclusiveFullScreen:
      return 0;
    case Engine::FullScreenMode::FullScreenWindow:
      return 1;
    default:
      return 2;
  }
}

// The order must match the cases of DisplayMode.
const std::array<const char*, 3>& SettingsOptions::DisplayTerms() {
  static const std::array<const char*, 3> kTerms{"GeneralFrontend/Text/Fullscreen", "GeneralFrontend/Text/Borderless",
                                                 "GeneralFrontend/Text/Windowed"};
  return kTerms;
}

std::optional<int> SettingsOptions::FrameRate(int index) {
  constexpr int kRates[] = {30, 60, 120, 144};
  // The limit is written as a number, so a new rate has to change it as well as kRates and
  // FrameRateTexts.
  if (index < 0 || index >= 4) return std::nullopt;
  return kRates[index];
}

const std::array<const char*, 4>& SettingsOptions::FrameRateTexts() {
  static const std::array<const char*, 4> kTexts{"30", "60", "120", "144"};
  return kTexts;
}

std::optional<int> SettingsOptions::AntiAliasingSamples(int index) {
  constexpr int kSamples[] = {0, 2, 4, 8};
  if (index < 0 || index >= 4) return std::nullopt;
  return kSamples[index];
}

// Leaving levels out shifts the positions: from "Mobile Low" and "High", "High" moves from 1 to 0.
// An index into the result is therefore not an engine level index.
std::vector<std::string> SettingsOptions::GraphicsLevels(const std::vector<std::string>& engineLevels) {
  std::vector<std::string> levels;
  for (const std::string& name : engineLevels)
    if (name.find("Mobile") == std::string::npos) levels.push_back(name);
  return levels;
}

std::string SettingsOptions::GraphicsTerm(const std::string& levelName) {
  std::string name = levelName;
  // Only the space character is removed, so "Very High" ends as "GeneralFrontend/Text/VeryHigh".
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return "GeneralFrontend/Text/" + name;
}

}  // namespace Vesko
