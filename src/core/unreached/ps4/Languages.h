#pragma once
// The console's language numbers by language code ("en-GB" is 18). Codes
// are matched exactly, case included.

#include <string_view>

namespace Qzt::PS4 {

class Languages {
public:
  // -1 for a code the console has no number for.
  static int GetLanguageNumberFromLanguageCode(std::string_view languageCode);
};

}  // namespace Qzt::PS4
