#pragma once
// The code-built templates of the in-game views: the card widget, the
// solution card, the suggestion preview, the card option of the pickers,
// the avatar frame, the match presenter itself, the viri sheet, the
// personal score sheet, the comparison of sheets and the in-game UI canvas
// that holds the sheet; and the component that the in-game layout templates
// of the "layout" bundle name.
// The in-game template files name these builders, so the program registers
// them once at start-up, before any match view is made.

#include <string>
#include <vector>

namespace Vesko::View {

class IngameViewTemplates {
public:
  // The template names Register provides.
  static std::vector<std::string> Names();
  // Registers every builder whose name is not registered yet, so that a
  // second call (or a test's own template of that name) changes nothing.
  static void Register();
};

}  // namespace Vesko::View
