/*
 * Scans text for numbered placeholders without parsing the whole format.
 */
#include "game/utils/StringExtensions.h"

namespace Vesko::StringExtensions {

bool HasPlaceholder(std::string_view text) {
  // A failed brace resumes one character later, so "{a{0}" still matches at its second brace.
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    std::size_t i = open + 1;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i > open + 1 && i < text.size() && text[i] == '}') return true;
  }
  return false;
}

}  // namespace Vesko::StringExtensions
