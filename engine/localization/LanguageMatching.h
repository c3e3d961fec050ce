#pragma once
// How language names and codes are compared. Codes compare ignoring ASCII
// case, with '_' taken for '-' ("pt_BR" is "pt-BR"); a code's region is what
// follows its first separator. A name's region is its parenthesised tail:
// "English (UK)" is "English" for the UK.

#include <string>
#include <string_view>

namespace Engine::Localization {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// "fr-FR" -> "fr"; a code without a region comes back as it is.
std::string_view CodeWithoutRegion(std::string_view code);
// "fr-FR" -> "FR"; empty when the code has no region.
std::string_view RegionOfCode(std::string_view code);
bool CodesEqual(std::string_view a, std::string_view b);
// Equal codes, or equal once both regions are dropped ("fr" and "fr-FR", also "fr-CA" and "fr-FR").
bool CodesMatchWithoutRegion(std::string_view a, std::string_view b);

// "English (UK)" -> "English"; blanks around the rest are trimmed.
std::string_view NameWithoutRegion(std::string_view name);
bool NamesMatchWithoutRegion(std::string_view a, std::string_view b);

}  // namespace Engine::Localization
