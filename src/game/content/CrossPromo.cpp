/*
 * Chooses the language for a banner's texts from the current language, falling back to English.
 */
#include "game/content/CrossPromo.h"

#include <cctype>

#include "engine/localization/Localizer.h"

namespace Vesko::DataStore {

std::string CrossPromo::GetLangCode() const {
  std::string current = Engine::Localization::Localizer::CurrentLanguageCode();
  // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& c : current) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& code : LangCodes) {
    // An empty entry is found in any text, so it ends the search. Only the current code is
    // lowered, so an entry with capitals never matches.
    if (current.find(code) != std::string::npos) return code.empty() ? "en" : code;
  }
  return "en";
}

}  // namespace Vesko::DataStore
