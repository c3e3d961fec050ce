/*
 * Maps a language code and a whole count to a plural category. The code is first reduced to one of
 * three rules; both the answer for a single count and the list of possible categories depend on
 * that rule, so the two must be changed together. Category names are converted to and from the
 * enum by their position in one array.
 */
#include "engine/localization/PluralRules.h"

#include <array>
#include <cctype>
#include <string>

namespace Engine::Localization {

namespace {

// Indexed by the enum's value, so the order must match the declaration of PluralCategory.
constexpr std::array<std::string_view, kPluralCategoryCount> kNames{"zero", "one", "two", "few", "many", "other"};

enum class Rule { OneForOne, OneForZeroAndOneManyMillions, OneForOneManyMillions };

std::string Lower(std::string_view code) {
  std::string out;
  for (char c : code) out += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

Rule RuleOf(std::string_view languageCode) {
  const std::string code = Lower(languageCode);
  // "pt_BR" is "pt-br" by now and gives "pt"; a code without a dash is kept whole, because substr
  // accepts npos as a length. Only Portuguese looks at the rest of the code again.
  const std::string language = code.substr(0, code.find('-'));
  if (language == "fr") return Rule::OneForZeroAndOneManyMillions;
  if (language == "pt") return code == "pt-pt" ? Rule::OneForOneManyMillions : Rule::OneForZeroAndOneManyMillions;
  if (language == "it" || language == "es") return Rule::OneForOneManyMillions;
  return Rule::OneForOne;
}

}  // namespace

std::string_view PluralCategoryName(PluralCategory category) { return kNames[static_cast<std::size_t>(category)]; }

std::optional<PluralCategory> PluralCategoryFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<PluralCategory>(i);
  return std::nullopt;
}

PluralCategory CardinalCategory(std::string_view languageCode, std::int64_t count) {
  // The magnitude as unsigned, so that the lowest value does not overflow.
  const std::uint64_t n = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  // Zero is divisible by a million too, so it is excluded: 2000000 gives true, 1500000 and 0 give
  // false.
  const bool millions = n != 0 && n % 1000000 == 0;
  switch (RuleOf(languageCode)) {
    case Rule::OneForOne: return n == 1 ? PluralCategory::One : PluralCategory::Other;
    case Rule::OneForZeroAndOneManyMillions:
      if (n <= 1) return PluralCategory::One;
      return millions ? PluralCategory::Many : PluralCategory::Other;
    case Rule::OneForOneManyMillions:
      if (n == 1) return PluralCategory::One;
      return millions ? PluralCategory::Many : PluralCategory::Other;
  }
  return PluralCategory::Other;
}

std::vector<PluralCategory> CardinalCategories(std::string_view languageCode) {
  if (RuleOf(languageCode) == Rule::OneForOne) return {PluralCategory::One, PluralCategory::Other};
  return {PluralCategory::One, PluralCategory::Many, PluralCategory::Other};
}

}  // namespace Engine::Localization
