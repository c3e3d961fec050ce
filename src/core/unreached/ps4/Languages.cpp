/*
 * Looks a language code up in a small fixed table by scanning it from the front.
 */
#include "core/unreached/ps4/Languages.h"

#include <array>
#include <utility>

namespace Qzt::PS4 {

namespace {

// Codes may share a number ("en" and "en-US" are both 1), so a number does not lead back to one
// code.
constexpr std::array<std::pair<std::string_view, int>, 34> kLanguageNumbers{{
    {"ja", 0},      {"en", 1},       {"en-US", 1},   {"fr", 2},      {"es", 3},  {"es-ES", 3}, {"de", 4},
    {"it", 5},      {"nl", 6},       {"pt", 7},      {"pt-PT", 7},   {"ru", 8},  {"ko", 9},    {"zh-Hant", 10},
    {"zh-Hans", 11}, {"fi", 12},     {"sv", 13},     {"da", 14},     {"no", 15}, {"pl", 16},   {"pt-BR", 17},
    {"en-GB", 18},  {"tr", 19},      {"es-LA", 20},  {"ar", 21},     {"fr-CA", 22}, {"cs", 23}, {"hu", 24},
    {"el", 25},     {"ro", 26},      {"th", 27},     {"vi", 28},     {"id", 29}, {"uk", 30},
}};

}  // namespace

int Languages::GetLanguageNumberFromLanguageCode(std::string_view languageCode) {
  for (const auto& [code, number] : kLanguageNumbers) {
    // The whole code must match, with no fallback to the bare language: "fr-BE" gives -1, not the
    // 2 of "fr".
    if (code == languageCode) return number;
  }
  return -1;
}

}  // namespace Qzt::PS4
