#pragma once
// Cardinal plural categories of the languages the game ships, after the
// common plural rules: which form of a counted text ("1 card", "5 cards")
// a language uses for a whole count.
//
//   English, German                one: 1; other
//   French, Portuguese (pt, pt-BR) one: 0 and 1; many: whole millions; other
//   Portuguese (pt-PT)             one: 1; many: whole millions; other
//   Italian, Spanish               one: 1; many: whole millions; other
// Any other language uses the English rule.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine::Localization {

enum class PluralCategory { Zero, One, Two, Few, Many, Other };
inline constexpr int kPluralCategoryCount = 6;

// "zero", "one", "two", "few", "many", "other".
std::string_view PluralCategoryName(PluralCategory category);
std::optional<PluralCategory> PluralCategoryFromName(std::string_view name);

// The category of a count in a language code ("fr", "fr-CA", "pt_BR"...). A
// negative count takes the category of its magnitude.
PluralCategory CardinalCategory(std::string_view languageCode, std::int64_t count);
// Every category the language's rule can give, "other" last.
std::vector<PluralCategory> CardinalCategories(std::string_view languageCode);

}  // namespace Engine::Localization
