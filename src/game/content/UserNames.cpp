/*
 * Joins a random adjective, a random noun and a permitted number into a display name. GenerateName
 * takes both words through Pick, then makes sure a number is left before it draws one.
 */
#include "game/content/UserNames.h"

#include <cstdio>
#include <unordered_set>

#include "core/logging/M.h"
#include "engine/core/Random.h"

namespace Vesko::DataStore {

namespace {
constexpr std::string_view kChannel = "UserNames";
constexpr int kLowestNumber = 1;
constexpr int kHighestNumber = 999;

std::string Pick(const std::vector<std::string>& words, const char* listName) {
  if (words.empty()) {
    QztLogger::M::LogError(kChannel, std::string("The ") + listName + " list of the display-name generator is empty");
    return {};
  }
  return words[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(words.size())))];
}
}  // namespace

std::string UserNames::GenerateName() const {
  const std::string adjective = Pick(Adjectives, "adjectives");
  const std::string noun = Pick(Nouns, "nouns");
  std::unordered_set<int> bad(BadNumbers.begin(), BadNumbers.end());
  int excluded = 0;
  // Counting over 1 to 999 ignores repeats in BadNumbers and entries outside the range, such as 0
  // or 1000, so the redraw loop below starts only when at least one number is free.
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) excluded += bad.count(n) ? 1 : 0;
  if (excluded == kHighestNumber - kLowestNumber + 1) {
    QztLogger::M::LogError(kChannel, "Every number of the display-name generator is excluded");
    return adjective + noun;
  }
  int number = 0;
  do {
    number = Engine::Random::Range(kLowestNumber, kHighestNumber + 1);
  } while (bad.count(number));
  char digits[8];
  // Pads with zeros: 7 becomes "007".
  std::snprintf(digits, sizeof digits, "%03d", number);
  return adjective + noun + digits;
}

}  // namespace Vesko::DataStore
