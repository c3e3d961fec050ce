/*
 * Builds the text form of a map set by walking the single maps; None gives an empty string.
 */
#include "ui/input/InputEnums.h"

namespace Vesko::UI::Input {

std::string ToString(EInputActionMap set) {
  std::string out;
  for (const EInputActionMap map : kInputActionMapValues) {
    if (!HasFlags(set, map)) continue;
    if (!out.empty()) out += ", ";
    out += std::string(*Engine::Json::EnumName(map));
  }
  return out;
}

}  // namespace Vesko::UI::Input
