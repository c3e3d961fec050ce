#pragma once
// For screens shown in the pseudo-language (PseudoLanguage.h): every
// visible label whose words did not come from the term tables. A label
// counts as visible when its object is active in the hierarchy, the label
// is enabled and its text is not blank. Allowed without a term: numbers and
// scores ("12", "3/5", "0:45"), codes ("AB12", "EN-GB"), resolutions
// ("1920 x 1080"), a glyph of one character (a close button's "X") and the
// names the caller allows (players, the game's name).

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/localization/PseudoLanguage.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"

namespace Testing {

inline bool AllowedWithoutTerm(const std::string& text, const std::set<std::string>& names) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {  // rich-text tags are no words
    if (text[i] == '<' && text.find('>', i) != std::string::npos) {
      i = text.find('>', i);
      continue;
    }
    plain += text[i];
  }
  const auto first = plain.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return true;
  plain = plain.substr(first, plain.find_last_not_of(" \t\r\n") - first + 1);
  if (names.count(plain) || plain.size() == 1) return true;
  static const std::regex number(R"([-+]?[0-9][0-9.,:/%+\- ]*)");
  static const std::regex code(R"([A-Z0-9][A-Z0-9_-]{1,15})");
  static const std::regex resolution(R"([0-9]{3,5} ?(x|×) ?[0-9]{3,5})");
  return std::regex_match(plain, number) || std::regex_match(plain, code) || std::regex_match(plain, resolution);
}

// The visible labels under root (root included) that show a text.
inline std::vector<Engine::UI::TextLabel*> VisibleLabels(const Engine::SceneObject& root) {
  std::vector<Engine::UI::TextLabel*> out;
  for (Engine::UI::TextLabel* label : root.GetComponentsInChildren<Engine::UI::TextLabel>(false))
    if (label->enabled() && label->sceneObject()->activeInHierarchy() &&
        label->text().find_first_not_of(" \t\r\n") != std::string::npos)
      out.push_back(label);
  return out;
}

// How many visible labels show a pseudo-language text: a walk that finds
// nothing unlocalised means something only when this is not zero.
inline int PseudoLabelCount(const Engine::SceneObject& root) {
  int count = 0;
  for (Engine::UI::TextLabel* label : VisibleLabels(root))
    if (Engine::Localization::PseudoLanguage::LooksTransformed(label->text())) ++count;
  return count;
}

// "Path/To/Object: text" for each visible label under root (root included)
// that is neither a pseudo-language text nor allowed.
inline std::vector<std::string> UnlocalisedLabels(const Engine::SceneObject& root,
                                                  const std::set<std::string>& allowedNames = {}) {
  std::vector<std::string> found;
  for (Engine::UI::TextLabel* label : VisibleLabels(root)) {
    const std::string& text = label->text();
    if (Engine::Localization::PseudoLanguage::LooksTransformed(text) || AllowedWithoutTerm(text, allowedNames))
      continue;
    std::string path = label->sceneObject()->name();
    for (const Engine::SceneObject* up = label->sceneObject()->parent(); up && up != &root; up = up->parent())
      path = up->name() + "/" + path;
    found.push_back(path + ": " + text);
  }
  return found;
}

}  // namespace Testing
